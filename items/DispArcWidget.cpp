/*
 * Shows one sensor value on a ring and saves the ring as a record. A sensor pass, a change of kind
 * and a change of maximum all go through showLookup, which turns a lookup result into a ring
 * value. m_showsLookup remembers whether the ring holds such a value, so that a switch to a kind
 * without one clears a stale reading but leaves a loaded value alone.
 */
#include "DispArcWidget.h"

#include "DebugLog.h"
#include "DispCircularProgressBar.h"
#include "DispSensorManager.h"
#include "ItemNaming.h"
#include "PixelSize.h"
#include "RecordStream.h"
#include "SensorValueLookup.h"

#include <QDataStream>

#include <cmath>

namespace {

int s_nameCounter = 0;

const QString& namePrefix()
{
    static const QString prefix = QStringLiteral("arc_");
    return prefix;
}

bool isFinite(const QRectF& r)
{
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height());
}

} // namespace

DispArcWidget::DispArcWidget(QGraphicsItem* parent, DispSensorManager* sensors)
    : DispWidget(parent)
{
    setObjectName(ItemNaming::numbered(namePrefix() + QStringLiteral("%1"), s_nameCounter));
    m_ring = new DispCircularProgressBar();
    setContentWidget(m_ring);
    // Without a manager no passes arrive; the value is then looked up just when the kind or the
    // maximum is set.
    if (sensors)
        connect(sensors, &DispSensorManager::updateDisplayData, this, &DispArcWidget::updateData);
}

DispCircularProgressBar* DispArcWidget::progressBar() const
{
    return m_ring;
}

void DispArcWidget::setSensorItem(int kind)
{
    if (kind == m_sensorItem)
        return;
    // Stored first because showLookup reads the kind from this member.
    m_sensorItem = kind;
    // Waiting for the next pass would show the old kind's value and unit for a second or more.
    if (showLookup() || !m_showsLookup)
        return;
    m_ring->setValue(0.0f, QString());
    m_showsLookup = false;
}

int DispArcWidget::sensorItem() const
{
    return m_sensorItem;
}

void DispArcWidget::setMaxValue(int v)
{
    m_ring->setRange(0.0f, float(v));
    // The sweep of the value shown follows the new range at once, not at the next pass.
    showLookup();
}

void DispArcWidget::updateData()
{
    showLookup();
}

bool DispArcWidget::showLookup()
{
    const SensorValueLookup::Result result = SensorValueLookup::lookup(m_sensorItem);
    switch (result.outcome) {
    case SensorValueLookup::Outcome::Unchanged:
        // The flag stays as it was, so setSensorItem can still tell whether an older lookup's
        // value is on the ring.
        return false;
    case SensorValueLookup::Outcome::TextOnly:
    case SensorValueLookup::Outcome::NotFound:
        m_ring->setValue(0.0f, QString());
        break;
    case SensorValueLookup::Outcome::Reading:
    case SensorValueLookup::Outcome::Sum:
        // A reading of 47.9 shows as 47 and one of -3.7 as -3, with the unit the lookup gave.
        m_ring->setValue(float(SensorValueLookup::truncated(result.value)), result.unit);
        break;
    }
    m_showsLookup = true;
    return true;
}

void DispArcWidget::resizeContent(qreal w, qreal h)
{
    m_ring->resize(PixelSize::fromDouble(w), PixelSize::fromDouble(h));
}

QByteArray DispArcWidget::saveData(const QString&)
{
    QByteArray record;
    QDataStream out(&record, QIODevice::WriteOnly);
    RecordStream::pin(out);
    RecordStream::writeLengthPlaceholder(out);
    out << qint32(kRecordType) << objectName() << QRectF(pos(), QSizeF(m_ring->size()))
        << qint32(m_sensorItem) << m_ring->saveSettings(QStringLiteral("res/"));
    RecordStream::patchLength(record);
    return record;
}

void DispArcWidget::loadData(const QByteArray& record, const QString&)
{
    // As the type is the first field read, the length that saveData writes ahead of it must
    // already be cut off.
    QDataStream in(record);
    RecordStream::pin(in);
    qint32 type = 0;
    QString name;
    QRectF geometry;
    qint32 kind = 0;
    QByteArray style;
    in >> type >> name >> geometry >> kind >> style;
    DebugLog::write(QStringLiteral("type=%1 rect=(%2, %3, %4, %5)")
                        .arg(type).arg(geometry.x()).arg(geometry.y()).arg(geometry.width()).arg(geometry.height()));
    if (in.status() != QDataStream::Ok || !name.startsWith(namePrefix()) || !isFinite(geometry))
        return;
    resizeContent(geometry.width(), geometry.height());
    moveBy(geometry.x(), geometry.y());
    setObjectName(name);
    // The style first: its range decides the sweep of the value shown for the kind.
    m_ring->loadSettings(style, QStringLiteral("res/"));
    // A kind equal to the bound one, such as 0 on a new item, returns early there, and the ring
    // keeps what loadSettings left until the next pass.
    setSensorItem(kind);
}
