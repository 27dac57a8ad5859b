/*
 * Keeps a progress bar on the canvas in step with one sensor kind. The manager's signal, a change
 * of kind and a new maximum lead to showLookup, which hands the lookup's result to the bar. The
 * bar works out its percent only in setValue, so a new range needs a lookup after it to become
 * visible. saveData and loadData wrap the bar's own style record in an outer one with name,
 * geometry and kind, and must keep the same field order.
 */
#include "DispProgressBarWidget.h"

#include "DebugLog.h"
#include "DispProgressBar.h"
#include "DispSensorManager.h"
#include "ItemNaming.h"
#include "PixelSize.h"
#include "RecordStream.h"
#include "SensorValueLookup.h"

#include <QDataStream>
#include <QGraphicsScene>

#include <cfloat>
#include <cmath>

namespace {

int s_nameCounter = 0;

// The constructor numbers names with this prefix and loadData accepts only names that start with
// it, so changing it shuts out records saved before.
const QString& namePrefix()
{
    static const QString prefix = QStringLiteral("progress_bar_");
    return prefix;
}

bool isFinite(const QRectF& r)
{
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height());
}

// A reading beyond float's range would make the conversion undefined; NaN stays NaN (the
// bar shows 0 % for it).
float toFloat(double v)
{
    // fmin and fmax return the other operand when one is NaN, so without this exit a NaN would
    // come out as FLT_MAX.
    if (std::isnan(v))
        return float(v);
    return float(std::fmax(-double(FLT_MAX), std::fmin(v, double(FLT_MAX))));
}

} // namespace

DispProgressBarWidget::DispProgressBarWidget(QGraphicsItem* parent, DispSensorManager* sensors)
    : DispWidget(parent)
{
    setObjectName(ItemNaming::numbered(namePrefix() + QStringLiteral("%1"), s_nameCounter));
    m_bar = new DispProgressBar();
    setContentWidget(m_bar);
    if (sensors)
        connect(sensors, &DispSensorManager::updateDisplayData, this, &DispProgressBarWidget::updateData);
}

DispProgressBar* DispProgressBarWidget::progressBar() const
{
    return m_bar;
}

void DispProgressBarWidget::setSensorItem(int kind)
{
    if (kind == m_sensorItem)
        return;
    // Stored before the lookup, because showLookup reads the kind from this field.
    m_sensorItem = kind;
    // Waiting for the next pass would show the old kind's value for a second or more.
    if (showLookup() || !m_showsLookup)
        return;
    m_bar->setValue(0.0f);
    // Cleared so that a further kind without a value leaves the bar alone; the next lookup with a
    // result sets it again.
    m_showsLookup = false;
}

int DispProgressBarWidget::sensorItem() const
{
    return m_sensorItem;
}

void DispProgressBarWidget::setMaxValue(int v)
{
    m_bar->setRange(0.0f, float(v));
    // The share of the value shown follows the new range at once, not at the next pass.
    showLookup();
}

void DispProgressBarWidget::updateData()
{
    showLookup();
}

bool DispProgressBarWidget::showLookup()
{
    const SensorValueLookup::Result result = SensorValueLookup::lookup(m_sensorItem);
    switch (result.outcome) {
    case SensorValueLookup::Outcome::Unchanged:
        return false;
    case SensorValueLookup::Outcome::TextOnly:
    case SensorValueLookup::Outcome::NotFound:
        m_bar->setValue(0.0f);
        break;
    case SensorValueLookup::Outcome::Reading:
    case SensorValueLookup::Outcome::Sum:
        m_bar->setValue(toFloat(result.value));
        break;
    }
    // Text-only and missing readings count as shown too: their 0 is the lookup's answer for this
    // kind.
    m_showsLookup = true;
    return true;
}

std::optional<QRectF> DispProgressBarWidget::positionBounds() const
{
    const QGraphicsScene* canvas = scene();
    if (!canvas)
        return std::nullopt;
    const QList<QGraphicsItem*> selected = canvas->selectedItems();
    const QGraphicsObject* first = selected.isEmpty() ? nullptr : selected.first()->toGraphicsObject();
    // The item recognises itself by object name; a selected item that is not a QGraphicsObject has
    // none and gives no bounds.
    if (!first || first->objectName() != objectName())
        return std::nullopt;
    const QRectF box = boundingRect();
    const int thickness = m_bar->barHeight();
    const int half = thickness / 2;
    const int angle = m_bar->angle();
    // For a 100 x 100 box, thickness 30 and a canvas 480 high, y runs from 15 - 50 = -35 to 415.
    // The band fills 35 to 65 of the box, so it touches the canvas's top edge at -35 and its
    // bottom edge at 415.
    if (angle == 0 || angle == 180)
        return QRectF(0, half - box.height() * 0.5, canvas->width() - box.width(), canvas->height() - thickness);
    return QRectF(half - box.width() * 0.5, 0, canvas->width() - thickness, canvas->height() - box.height());
}

QByteArray DispProgressBarWidget::saveData(const QString&)
{
    QByteArray record;
    QDataStream out(&record, QIODevice::WriteOnly);
    RecordStream::pin(out);
    RecordStream::writeLengthPlaceholder(out);
    out << qint32(kRecordType) << objectName() << QRectF(pos(), QSizeF(m_bar->size())) << qint32(m_sensorItem)
        << m_bar->saveSettings(QStringLiteral("res/"));
    RecordStream::patchLength(record);
    return record;
}

void DispProgressBarWidget::loadData(const QByteArray& record, const QString&)
{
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
    // The style goes first: a record whose style is refused changes nothing at all.
    if (!m_bar->loadSettings(style, QStringLiteral("res/")))
        return;
    m_bar->resize(PixelSize::fromDouble(geometry.width()), PixelSize::fromDouble(geometry.height()));
    moveBy(geometry.x(), geometry.y());
    setObjectName(name);
    // Comes after the style, since loadSettings leaves the percent to the next setValue. If the
    // kind is the one already bound, nothing is looked up until the next pass.
    setSensorItem(kind);
}
