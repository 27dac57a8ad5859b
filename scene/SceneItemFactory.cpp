/*
 * Turns the display text of a dropped list entry into items on the canvas. addForDrop finds the
 * text's row in a constant table and calls that row's maker, which calls back into the factory or,
 * for the date and time trio, works on the canvas itself. The factories and addDroppedItem share
 * one path: the earlier selection is cleared, then placeItem adds, moves and selects the item. The
 * sensor manager held here is read when an item is made, so replacing it touches no item already
 * made.
 */
#include "SceneItemFactory.h"

#include "DebugLog.h"
#include "Disp3DWidget.h"
#include "DispAnalogClockWidget.h"
#include "DispArcWidget.h"
#include "DispChartWidget.h"
#include "DispDateTimeComp.h"
#include "DispDateWidget.h"
#include "DispGaugeWidget.h"
#include "DispImageWidget.h"
#include "DispNumberWidget.h"
#include "DispProgressBarWidget.h"
#include "DispScreenCaptureWidget.h"
#include "DispTextWidget.h"
#include "DispTimeWidget.h"
#include "DispWeekdayWidget.h"

#include <QGraphicsScene>
#include <QGraphicsSceneDragDropEvent>

namespace {

QString pointText(const QPointF& p)
{
    // The first arg fills %1 and the second %2, so a drop at x 12.5, y 40 is logged as (12.5, 40).
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

// One kind of item a drop onto the canvas can make, by the display text of the dropped
// entry. Kinds without a maker are known and make nothing.
struct DropKind
{
    const char* name;
    // Null for a kind that is known but makes nothing, so it is tested before the call. The canvas
    // is passed beside the factory because a maker is a plain function and cannot reach m_canvas.
    void (*make)(SceneItemFactory& factory, QGraphicsScene& canvas, const QGraphicsSceneDragDropEvent& event);
};

void dropText(SceneItemFactory& factory, QGraphicsScene&, const QGraphicsSceneDragDropEvent& event)
{
    // All three positions go to the log, but the scene position alone places the item.
    DebugLog::write(QStringLiteral("screen:") + pointText(event.screenPos()));
    DebugLog::write(QStringLiteral("scene:") + pointText(event.scenePos()));
    DebugLog::write(QStringLiteral("pos:") + pointText(event.pos()));
    factory.addTextWidget(QString(), event.scenePos());
}

void dropNumber(SceneItemFactory& factory, QGraphicsScene&, const QGraphicsSceneDragDropEvent& event)
{
    factory.addNumberWidget(QString(), event.scenePos());
}

void dropBar(SceneItemFactory& factory, QGraphicsScene&, const QGraphicsSceneDragDropEvent& event)
{
    factory.addProgressBarWidget(event.scenePos());
}

void dropArc(SceneItemFactory& factory, QGraphicsScene&, const QGraphicsSceneDragDropEvent& event)
{
    factory.addArcWidget(event.scenePos());
}

// A date, a time and a weekday item stacked at the drop, the date item selected.
void dropDateTime(SceneItemFactory&, QGraphicsScene& canvas, const QGraphicsSceneDragDropEvent& event)
{
    // This maker does not go through placeItem, so it clears the earlier selection itself before
    // trio.select() runs. trio is a local and is gone when the maker returns; its items have to be
    // on the canvas before that.
    canvas.clearSelection();
    DispDateTimeComp trio(nullptr, event.scenePos());
    trio.addToScene(&canvas);
    trio.select();
}

void dropImage(SceneItemFactory& factory, QGraphicsScene&, const QGraphicsSceneDragDropEvent& event)
{
    factory.addImageWidget(QString(), event.scenePos());
}

void drop3D(SceneItemFactory& factory, QGraphicsScene&, const QGraphicsSceneDragDropEvent& event)
{
    // The sensor manager is the one the factory holds at the moment of the drop. The new item is
    // owned by nobody until addDroppedItem has put it on the canvas.
    factory.addDroppedItem(new Disp3DWidget(nullptr, factory.sensorManager()), event.scenePos());
}

void dropGauge(SceneItemFactory& factory, QGraphicsScene&, const QGraphicsSceneDragDropEvent& event)
{
    factory.addDroppedItem(new DispGaugeWidget(nullptr, factory.sensorManager()), event.scenePos());
}

void dropChart(SceneItemFactory& factory, QGraphicsScene&, const QGraphicsSceneDragDropEvent& event)
{
    factory.addDroppedItem(new DispChartWidget(nullptr, factory.sensorManager()), event.scenePos());
}

void dropClock(SceneItemFactory& factory, QGraphicsScene&, const QGraphicsSceneDragDropEvent& event)
{
    factory.addDroppedItem(new DispAnalogClockWidget(nullptr), event.scenePos());
}

// One row per kind; the kinds of later items join here.
const DropKind kDropKinds[] = {
    {"Text", dropText},
    {"Number", dropNumber},
    {"Arc", dropArc},
    {"Bar", dropBar},
    {"DateTime", dropDateTime},
    {"Weather", nullptr},
    {"3D", drop3D},
    {"Image", dropImage},
    {"Gauge", dropGauge},
    {"Chart", dropChart},
    {"Clock", dropClock},
};

} // namespace

SceneItemFactory::SceneItemFactory(QGraphicsScene& canvas, DispSensorManager* sensorManager)
    : m_canvas(canvas)
    , m_sensorManager(sensorManager)
{
}

DispSensorManager* SceneItemFactory::sensorManager() const
{
    return m_sensorManager;
}

void SceneItemFactory::setSensorManager(DispSensorManager* manager)
{
    m_sensorManager = manager;
}

// The canvas takes ownership in addItem, so callers need not delete the pointers the factories
// return. setPos works in parent coordinates, which for an item without a parent are the scene's,
// so a drop's scenePos fits as it stands. Qt ignores setSelected(true) on an item that is hidden,
// disabled or not selectable. The item must not be null, as it is used right after the add.
void SceneItemFactory::placeItem(QGraphicsItem* item, const QPointF& pos)
{
    m_canvas.addItem(item);
    item->setPos(pos);
    item->setSelected(true);
}

DispTextWidget* SceneItemFactory::addTextWidget(const QString& name, const QPointF& pos)
{
    m_canvas.clearSelection();
    auto* item = new DispTextWidget(nullptr, name);
    placeItem(item, pos);
    return item;
}

DispNumberWidget* SceneItemFactory::addNumberWidget(const QString& name, const QPointF& pos)
{
    m_canvas.clearSelection();
    auto* item = new DispNumberWidget(nullptr, m_sensorManager, name);
    placeItem(item, pos);
    return item;
}

DispArcWidget* SceneItemFactory::addArcWidget(const QPointF& pos)
{
    m_canvas.clearSelection();
    auto* item = new DispArcWidget(nullptr, m_sensorManager);
    placeItem(item, pos);
    return item;
}

DispProgressBarWidget* SceneItemFactory::addProgressBarWidget(const QPointF& pos)
{
    m_canvas.clearSelection();
    auto* item = new DispProgressBarWidget(nullptr, m_sensorManager);
    placeItem(item, pos);
    return item;
}

DispDateWidget* SceneItemFactory::addDateWidget(const QString& name, const QPointF& pos)
{
    m_canvas.clearSelection();
    auto* item = new DispDateWidget(nullptr, name);
    placeItem(item, pos);
    return item;
}

DispTimeWidget* SceneItemFactory::addTimeWidget(const QString& name, const QPointF& pos)
{
    m_canvas.clearSelection();
    auto* item = new DispTimeWidget(nullptr, name);
    placeItem(item, pos);
    return item;
}

DispWeekdayWidget* SceneItemFactory::addWeekdayWidget(const QString& name, const QPointF& pos)
{
    m_canvas.clearSelection();
    auto* item = new DispWeekdayWidget(nullptr, name);
    placeItem(item, pos);
    return item;
}

DispImageWidget* SceneItemFactory::addImageWidget(const QString& nameSuffix, const QPointF& pos)
{
    m_canvas.clearSelection();
    auto* item = new DispImageWidget(nullptr, nameSuffix);
    placeItem(item, pos);
    return item;
}

DispScreenCaptureWidget* SceneItemFactory::addScreenCaptureWidget(const QString& nameSuffix, const QPointF& pos)
{
    m_canvas.clearSelection();
    auto* item = new DispScreenCaptureWidget(nullptr, nameSuffix);
    placeItem(item, pos);
    return item;
}

void SceneItemFactory::addDroppedItem(QGraphicsItem* item, const QPointF& pos)
{
    m_canvas.clearSelection();
    placeItem(item, pos);
}

// The first row whose name equals the kind, case included, ends the search. "Clock" runs
// dropClock; "Weather" matches a row without a maker and returns; "clock" matches no row and falls
// out of the loop. In the last two cases no maker runs, so the selection stays as it was.
void SceneItemFactory::addForDrop(const QString& kind, const QGraphicsSceneDragDropEvent& event)
{
    for (const DropKind& row : kDropKinds) {
        if (kind == QLatin1String(row.name)) {
            if (row.make)
                row.make(*this, m_canvas, event);
            return;
        }
    }
}
