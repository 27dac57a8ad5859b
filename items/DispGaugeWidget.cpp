/*
 * Puts a dial on the canvas and drives its needle from one sensor type at a time. The manager's
 * dataChanged signal ends in updateData, which lets through values of m_sensorType; setSensorType
 * and detachSensor change that type and release the old one first. A number entered in the
 * attribute grid detaches the sensor, so later sensor values do not move the needle. The record
 * holds name, geometry and sensor type, but not the needle's value.
 */
#include "DispGaugeWidget.h"

#include "DebugLog.h"
#include "DispSensorManager.h"
#include "ItemNaming.h"
#include "PixelSize.h"
#include "QcArcItem.h"
#include "QcBackgroundItem.h"
#include "QcColorBand.h"
#include "QcDegreesItem.h"
#include "QcGaugeWidget.h"
#include "QcLabelItem.h"
#include "QcNeedleItem.h"
#include "QcValuesItem.h"
#include "RecordStream.h"

#include <QComboBox>
#include <QDataStream>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include <cmath>

namespace {

int s_nameCounter = 0;

constexpr int kFirstWatchedType = 1;
constexpr int kStartSide = 80;
constexpr int kMaxFixedValue = 5000;

// Shared by the constructor's naming and the check in loadData, so a name made here passes there.
const QString& namePrefix()
{
    static const QString prefix = QStringLiteral("gauge_");
    return prefix;
}

bool isFinite(const QRectF& r)
{
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height());
}

// A disc of one colour: the class's stops replaced by one at the rim.
void shadeDisc(QcBackgroundItem* disc, const QColor& color)
{
    disc->clearColors();
    disc->addColor(1.0f, color);
}

} // namespace

DispGaugeWidget::DispGaugeWidget(QGraphicsItem* parent, DispSensorManager* sensors)
    : DispWidget(parent)
    , m_sensorManager(sensors)
{
    setObjectName(ItemNaming::numbered(namePrefix() + QStringLiteral("%1"), s_nameCounter));
    m_gauge = new QcGaugeWidget();
    // The dial comes before setSensorType, which writes to the needle. The connection below also
    // precedes it, so a value emitted during acquire is not missed.
    buildDial();
    m_gauge->setAttribute(Qt::WA_TranslucentBackground);
    m_gauge->resize(kStartSide, kStartSide);
    setContentWidget(m_gauge);
    if (sensors) {
        // Automatic: a value emitted on another thread must reach the dial on this one.
        connect(sensors, &DispSensorManager::dataChanged, this, &DispGaugeWidget::updateData,
                Qt::AutoConnection);
    }
    setSensorType(kFirstWatchedType);
}

void DispGaugeWidget::buildDial()
{
    m_gauge->addBackground(99);
    shadeDisc(m_gauge->addBackground(97), Qt::black);
    shadeDisc(m_gauge->addBackground(20), Qt::white);
    shadeDisc(m_gauge->addBackground(19), QColor(0, 26, 43));
    shadeDisc(m_gauge->addBackground(7), Qt::white);
    m_gauge->addArc(96);
    m_gauge->addColorBand(85);
    m_gauge->addDegrees(65)->setValueRange(0, 100);
    m_gauge->addValues(50)->setValueRange(0, 100);
    m_unitLabel = m_gauge->addLabel(70);
    m_unitLabel->setText(QStringLiteral("MHz"));
    m_valueLabel = m_gauge->addLabel(40);
    m_valueLabel->setText(QStringLiteral("0"));
    m_needle = m_gauge->addNeedle(70);
    // The needle gets the value label here; updateData itself writes only to the needle and the
    // unit label.
    m_needle->setLabel(m_valueLabel);
    m_needle->setColor(QColor(243, 83, 50));
    m_needle->setValueRange(0, 100);
    m_needle->setNeedle(1);
}

QcGaugeWidget* DispGaugeWidget::gauge() const
{
    return m_gauge;
}

QcNeedleItem* DispGaugeWidget::needle() const
{
    return m_needle;
}

QcLabelItem* DispGaugeWidget::unitLabel() const
{
    return m_unitLabel;
}

QcLabelItem* DispGaugeWidget::valueLabel() const
{
    return m_valueLabel;
}

int DispGaugeWidget::sensorType() const
{
    return m_sensorType;
}

void DispGaugeWidget::setSensorType(int type)
{
    // Has to come before m_sensorType is overwritten, as that member tells which type to release.
    // Setting the same type again releases it and acquires it anew.
    if (m_sensorType > 0 && m_sensorManager)
        m_sensorManager->release(m_sensorType);
    m_sensorType = type;
    // Without a manager the type is stored all the same, but the needle keeps its range.
    if (!m_sensorManager)
        return;
    double min = 0.0;
    double max = 0.0;
    DispSensorManager::defaultRange(type, &min, &max);
    m_needle->setValueRange(float(min), float(max));
    // Types outside 1..6 are refused by the manager, with its own log line.
    m_sensorManager->acquire(type);
}

void DispGaugeWidget::detachSensor()
{
    if (m_sensorType > 0 && m_sensorManager)
        m_sensorManager->release(m_sensorType);
    // With 0 stored, updateData drops whatever arrives until setSensorType picks a type again.
    m_sensorType = 0;
    if (!m_sensorManager)
        return;
    double min = 0.0;
    double max = 0.0;
    DispSensorManager::defaultRange(0, &min, &max);
    m_needle->setValueRange(float(min), float(max));
    m_sensorManager->acquire(0);
}

void DispGaugeWidget::updateData(int type, double value, const QString& unitStr)
{
    // A value of the former type may still be queued when the type changes; the comparison drops
    // it. The test for 0 keeps a detached needle still even for a value sent with type 0.
    if (m_sensorType == 0 || type != m_sensorType)
        return;
    m_needle->setCurrentValue(float(value));
    m_unitLabel->setText(unitStr);
    update();
}

QGridLayout* DispGaugeWidget::createAttributeLayout()
{
    QGridLayout* grid = DispWidget::createAttributeLayout();
    const int row = grid->rowCount() > 0 ? grid->rowCount() - 1 : 0;
    grid->setRowStretch(row, 0);

    auto* valueBox = new QSpinBox();
    // Range and value are set before the signal is connected, so opening the grid does not detach
    // the sensor. A needle value above 5000 shows as 5000.
    valueBox->setRange(0, kMaxFixedValue);
    valueBox->setValue(int(m_needle->currentValue()));
    grid->addWidget(new QLabel(tr("value:")), row + 1, 0);
    grid->addWidget(valueBox, row + 1, 1, 1, -1);
    connect(valueBox, qOverload<int>(&QSpinBox::valueChanged), this, [this](int value) {
        detachSensor();
        m_needle->setCurrentValue(float(value));
    });

    auto* sensorList = new QComboBox();
    // The first entries move an empty box's index from -1 to 0. Done before the connection, this
    // does not switch the item to type 1.
    if (m_sensorManager)
        sensorList->addItems(m_sensorManager->displayNames());
    grid->addWidget(new QLabel(tr("sensor:")), row + 2, 0);
    grid->addWidget(sensorList, row + 2, 1, 1, -1);
    connect(sensorList, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        // Index 0 selects type 1 and index 2 type 3; -1 means that no entry is current.
        if (index >= 0)
            setSensorType(index + 1);
    });

    grid->setRowStretch(row + 3, 1);
    return grid;
}

void DispGaugeWidget::resizeContent(qreal w, qreal h)
{
    m_gauge->resize(PixelSize::fromDouble(w), PixelSize::fromDouble(h));
}

QByteArray DispGaugeWidget::saveData(const QString&)
{
    QByteArray record;
    QDataStream out(&record, QIODevice::WriteOnly);
    RecordStream::pin(out);
    RecordStream::writeLengthPlaceholder(out);
    out << qint32(kRecordType) << objectName() << QRectF(pos(), QSizeF(m_gauge->size())) << qint32(m_sensorType);
    RecordStream::patchLength(record);
    return record;
}

void DispGaugeWidget::loadData(const QByteArray& record, const QString&)
{
    QDataStream in(record);
    RecordStream::pin(in);
    qint32 type = 0;
    QString name;
    QRectF geometry;
    qint32 sensorType = 0;
    in >> type >> name >> geometry >> sensorType;
    DebugLog::write(QStringLiteral("type=%1 rect=(%2, %3, %4, %5)")
                        .arg(type).arg(geometry.x()).arg(geometry.y()).arg(geometry.width()).arg(geometry.height()));
    // The log line above is written for refused records too. Nothing on the item changes until all
    // four fields have been read.
    if (in.status() != QDataStream::Ok || !name.startsWith(namePrefix()) || !isFinite(geometry))
        return;
    // The dial, not the item: the item follows its content at the next paint.
    resizeContent(geometry.width(), geometry.height());
    moveBy(geometry.x(), geometry.y());
    setObjectName(name);
    // Also releases the type acquired in the constructor; a stored 0 brings the item back
    // detached.
    setSensorType(sensorType);
}
