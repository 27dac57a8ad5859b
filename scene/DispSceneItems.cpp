// DispScene's items: the factories that make and place them, the drops that make them, the
// finders, and their removal (a theme's items, or the selected ones).
#include "DispScene.h"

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
#include "DispWidget.h"
#include "DropPayload.h"
#include "SceneItemName.h"
#include "StackingOrder.h"

#include <QGraphicsObject>
#include <QGraphicsSceneDragDropEvent>
#include <QMap>
#include <QMimeData>
#include <QVariant>

namespace {

// This is the format Qt's item models give their drag data by default, so a drag from an item view
// carries it. The enter, move and drop handlers test for the same string and must stay in step.
const QString kModelListFormat = QStringLiteral("application/x-qabstractitemmodeldatalist");

QString pointText(const QPointF& p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

// One kind of item a drop onto the canvas can make, by the display text of the dropped
// entry. Kinds without a maker are known and make nothing.
struct DropKind
{
    // Compared whole and case-sensitively with the dropped entry's display text: "3D" matches,
    // "3d" does not.
    const char* name;
    // Null for a known kind without a maker, so dropEvent tests it before calling. A maker places
    // its item at the event's scene position.
    void (*make)(DispScene& canvas, const QGraphicsSceneDragDropEvent& event);
};

void dropText(DispScene& canvas, const QGraphicsSceneDragDropEvent& event)
{
    DebugLog::write(QStringLiteral("screen:") + pointText(event.screenPos()));
    DebugLog::write(QStringLiteral("scene:") + pointText(event.scenePos()));
    DebugLog::write(QStringLiteral("pos:") + pointText(event.pos()));
    canvas.addTextWidget(QString(), event.scenePos());
}

void dropNumber(DispScene& canvas, const QGraphicsSceneDragDropEvent& event)
{
    canvas.addNumberWidget(QString(), event.scenePos());
}

void dropBar(DispScene& canvas, const QGraphicsSceneDragDropEvent& event)
{
    canvas.addProgressBarWidget(event.scenePos());
}

void dropArc(DispScene& canvas, const QGraphicsSceneDragDropEvent& event)
{
    canvas.addArcWidget(event.scenePos());
}

// A date, a time and a weekday item stacked at the drop, the date item selected.
void dropDateTime(DispScene& canvas, const QGraphicsSceneDragDropEvent& event)
{
    // Cleared here because this maker hands the canvas to the trio's own addToScene instead of
    // going through addDroppedItem, which would have cleared the old selection.
    canvas.clearSelection();
    DispDateTimeComp trio(nullptr, event.scenePos());
    trio.addToScene(&canvas);
    trio.select();
}

void dropImage(DispScene& canvas, const QGraphicsSceneDragDropEvent& event)
{
    canvas.addImageWidget(QString(), event.scenePos());
}

void drop3D(DispScene& canvas, const QGraphicsSceneDragDropEvent& event)
{
    // Made without a parent, so the item stands at the top level and the drop's scene position can
    // serve as its position unchanged.
    canvas.addDroppedItem(new Disp3DWidget(nullptr, canvas.sensorManager()), event.scenePos());
}

void dropGauge(DispScene& canvas, const QGraphicsSceneDragDropEvent& event)
{
    canvas.addDroppedItem(new DispGaugeWidget(nullptr, canvas.sensorManager()), event.scenePos());
}

void dropChart(DispScene& canvas, const QGraphicsSceneDragDropEvent& event)
{
    canvas.addDroppedItem(new DispChartWidget(nullptr, canvas.sensorManager()), event.scenePos());
}

void dropClock(DispScene& canvas, const QGraphicsSceneDragDropEvent& event)
{
    canvas.addDroppedItem(new DispAnalogClockWidget(nullptr), event.scenePos());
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

// What removeAllItems does with an item, by the first fragment its name contains.
enum class RemovalStep { RemoveOnly, StopWorkersFirst };

struct RemovalRule
{
    const char* fragment;
    RemovalStep step;
};

// Row order matters, since the first matching row wins: a name holding both "data_" and
// "image_ico" would take the "data_" row and be removed without stopWorkers. A new row belongs
// before any row whose fragment its names may also contain.
const RemovalRule kThemeItemRules[] = {
    {"text_", RemovalStep::RemoveOnly},
    {"data_", RemovalStep::RemoveOnly},
    {"date_", RemovalStep::RemoveOnly},
    {"image_ico", RemovalStep::StopWorkersFirst},
    {"image_mask", RemovalStep::StopWorkersFirst},
    {"arc_", RemovalStep::RemoveOnly},
    {"progress_bar_", RemovalStep::RemoveOnly},
    {"image_background", RemovalStep::StopWorkersFirst},
};

// The result points into the static table, so it stays valid and must not be deleted. Null means
// that no row matches, and removeAllItems then leaves the item on the canvas.
const RemovalRule* removalRuleFor(const QString& name)
{
    for (const RemovalRule& rule : kThemeItemRules) {
        // The fragment may stand anywhere in the name, not just at its start; case counts.
        if (name.contains(QLatin1String(rule.fragment)))
            return &rule;
    }
    return nullptr;
}

// Takes the item off the canvas and deletes it once control is back in the event loop.
void removeAndDelete(QGraphicsScene& canvas, QGraphicsItem* item)
{
    // removeItem gives ownership back to the caller, so the item has to be deleted here or it
    // would leak. An object item goes through deleteLater, as one of its own handlers may still be
    // on the call stack; a plain item has no such call and is gone at once, so callers must not
    // touch the item afterwards.
    canvas.removeItem(item);
    if (QGraphicsObject* object = item->toGraphicsObject())
        object->deleteLater();
    else
        delete item;
}

} // namespace

// ---------------------------------------------------------------- factories and finders

void DispScene::placeItem(QGraphicsItem* item, const QPointF& pos)
{
    // From here on the scene owns the item. It is selected last, so whoever hears of the selection
    // change finds it on the canvas and already in position. The other selected items are not
    // cleared here: callers do that first, which leaves the new item as the sole selection.
    addItem(item);
    item->setPos(pos);
    item->setSelected(true);
}

// The returned pointer is for further setup; the canvas owns the item, so the caller must not
// delete it. The other add methods below follow the same sequence: clear the selection, make the
// item without a parent, place it.
DispTextWidget* DispScene::addTextWidget(const QString& name, const QPointF& pos)
{
    clearSelection();
    auto* item = new DispTextWidget(nullptr, name);
    placeItem(item, pos);
    return item;
}

DispNumberWidget* DispScene::addNumberWidget(const QString& name, const QPointF& pos)
{
    clearSelection();
    auto* item = new DispNumberWidget(nullptr, m_sensorManager, name);
    placeItem(item, pos);
    return item;
}

DispArcWidget* DispScene::addArcWidget(const QPointF& pos)
{
    clearSelection();
    auto* item = new DispArcWidget(nullptr, m_sensorManager);
    placeItem(item, pos);
    return item;
}

DispProgressBarWidget* DispScene::addProgressBarWidget(const QPointF& pos)
{
    clearSelection();
    auto* item = new DispProgressBarWidget(nullptr, m_sensorManager);
    placeItem(item, pos);
    return item;
}

DispDateWidget* DispScene::addDateWidget(const QString& name, const QPointF& pos)
{
    clearSelection();
    auto* item = new DispDateWidget(nullptr, name);
    placeItem(item, pos);
    return item;
}

DispTimeWidget* DispScene::addTimeWidget(const QString& name, const QPointF& pos)
{
    clearSelection();
    auto* item = new DispTimeWidget(nullptr, name);
    placeItem(item, pos);
    return item;
}

DispWeekdayWidget* DispScene::addWeekdayWidget(const QString& name, const QPointF& pos)
{
    clearSelection();
    auto* item = new DispWeekdayWidget(nullptr, name);
    placeItem(item, pos);
    return item;
}

DispImageWidget* DispScene::addImageWidget(const QString& nameSuffix, const QPointF& pos)
{
    clearSelection();
    auto* item = new DispImageWidget(nullptr, nameSuffix);
    placeItem(item, pos);
    return item;
}

DispScreenCaptureWidget* DispScene::addScreenCaptureWidget(const QString& nameSuffix, const QPointF& pos)
{
    clearSelection();
    auto* item = new DispScreenCaptureWidget(nullptr, nameSuffix);
    placeItem(item, pos);
    return item;
}

// For items the caller has already made: ownership passes to the canvas, and the item replaces the
// current selection as with the add methods.
void DispScene::addDroppedItem(QGraphicsItem* item, const QPointF& pos)
{
    clearSelection();
    placeItem(item, pos);
}

// Collects object items whose name contains the fragment, topmost first. The list may hold null
// entries, so callers must check before using one.
template <class T>
QList<T*> DispScene::itemsNamedLike(const QString& fragment, int requiredType) const
{
    QList<T*> found;
    const QList<QGraphicsItem*> all = StackingOrder::topmostFirst(*this);
    for (QGraphicsItem* item : all) {
        QGraphicsObject* object = item->toGraphicsObject();
        if (!object || !object->objectName().contains(fragment))
            continue;
        // A name match of another type still takes its place in the list, as null: three matching
        // names with one of the wrong type give three entries, one of them null. The list's size
        // therefore counts names, not usable items.
        found.append(item->type() == requiredType ? qobject_cast<T*>(object) : nullptr);
    }
    return found;
}

QList<DispWidget*> DispScene::arcItems() const
{
    return itemsNamedLike<DispWidget>(QStringLiteral("arc_"), QGraphicsWidget::Type);
}

QList<DispWidget*> DispScene::barItems() const
{
    // "bar_" is also part of "progress_bar_", the fragment the removal table uses, so names of
    // that form are found here.
    return itemsNamedLike<DispWidget>(QStringLiteral("bar_"), QGraphicsWidget::Type);
}

QList<DispWidget*> DispScene::dateItems() const
{
    return itemsNamedLike<DispWidget>(QStringLiteral("date_"), QGraphicsWidget::Type);
}

QList<DispWidget*> DispScene::iconItems() const
{
    return itemsNamedLike<DispWidget>(QStringLiteral("image_ico"), QGraphicsWidget::Type);
}

QList<DispWidget*> DispScene::maskItems() const
{
    return itemsNamedLike<DispWidget>(QStringLiteral("image_mask"), QGraphicsWidget::Type);
}

QList<DispWidget*> DispScene::dataItems() const
{
    return itemsNamedLike<DispWidget>(QStringLiteral("data_"), QGraphicsWidget::Type);
}

QList<DispTextWidget*> DispScene::textItems() const
{
    // Text items are checked against their own type number, not the general QGraphicsWidget one
    // the other finders use; another widget named "text_..." yields a null entry.
    return itemsNamedLike<DispTextWidget>(QStringLiteral("text_"), DispTextWidget::Type);
}

// Wants the whole name, unlike the finders above. With duplicate names the topmost item wins, and
// an empty name finds the topmost unnamed object. Null when nothing matches.
QGraphicsObject* DispScene::findItem(const QString& name) const
{
    const QList<QGraphicsItem*> all = StackingOrder::topmostFirst(*this);
    for (QGraphicsItem* item : all) {
        QGraphicsObject* object = item->toGraphicsObject();
        if (object && object->objectName() == name)
            return object;
    }
    return nullptr;
}

// Despite its name, it spares items that no row of kThemeItemRules matches; a new kind of theme
// item needs a row there to be removed.
void DispScene::removeAllItems()
{
    // The list is a copy, so taking items off the canvas inside the loop does not disturb the
    // walk.
    const QList<QGraphicsItem*> all = StackingOrder::topmostFirst(*this);
    for (QGraphicsItem* item : all) {
        const RemovalRule* rule = removalRuleFor(SceneItemName::of(item));
        if (!rule)
            continue;
        if (rule->step == RemovalStep::StopWorkersFirst) {
            // For a plain item toGraphicsObject gives null, which qobject_cast passes on, so it
            // goes straight to removal.
            if (auto* widget = qobject_cast<DispWidget*>(item->toGraphicsObject()))
                widget->stopWorkers();
        }
        removeAndDelete(*this, item);
    }
}

// Works in two rounds, telling the receivers about the whole selection first and removing
// afterwards. The name rules of removeAllItems play no part: a selected item goes whatever it is
// called.
void DispScene::deleteSelectedItems()
{
    const QList<QGraphicsItem*> selected = selectedItems();
    // Taken before the first signal, while the pointers are still good. After the signals a raw
    // pointer could be dangling, so the removal loop goes by these references.
    QList<SceneItemRef> refs;
    for (QGraphicsItem* item : selected)
        refs.append(SceneItemRef(item));
    for (QGraphicsItem* item : selected)
        emit deleteSelectItem(item);
    // A receiver may have taken an item away already: only what is still here goes, its
    // own threads stopped first.
    for (const SceneItemRef& ref : qAsConst(refs)) {
        if (QGraphicsItem* item = ref.get(this)) {
            if (auto* widget = qobject_cast<DispWidget*>(item->toGraphicsObject()))
                widget->stopWorkers();
            removeAndDelete(*this, item);
        }
    }
}

// ---------------------------------------------------------------- drag and drop

void DispScene::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    // Just the format is checked; the data is not decoded until the drop. Without acceptance here
    // Qt would send neither the moves nor the drop.
    if (event->mimeData() && event->mimeData()->hasFormat(kModelListFormat)) {
        event->acceptProposedAction();
        return;
    }
    QGraphicsScene::dragEnterEvent(event);
}

void DispScene::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    // The base class would offer the move to the items under the cursor and ignore it where none
    // takes drops, which would forbid a drop on bare canvas. Model drags are therefore accepted
    // before it is asked.
    if (event->mimeData() && event->mimeData()->hasFormat(kModelListFormat)) {
        event->acceptProposedAction();
        return;
    }
    QGraphicsScene::dragMoveEvent(event);
}

void DispScene::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    if (!event->mimeData() || !event->mimeData()->hasFormat(kModelListFormat)) {
        QGraphicsScene::dropEvent(event);
        return;
    }
    // One drop makes at most one kind: of several dragged entries, the first alone is read.
    const QMap<int, QVariant> roles = DropPayload::firstEntryRoles(event->mimeData()->data(kModelListFormat));
    if (!roles.isEmpty()) {
        // Without a display role this is an empty string, which matches no row.
        const QString kind = roles.value(Qt::DisplayRole).toString();
        DebugLog::write(QStringLiteral("DispScene::dropEvent ") + kind);
        // "Gauge" runs dropGauge, which places a gauge at the cursor. "Weather" matches a row with
        // no maker, so the search ends with nothing made.
        for (const DropKind& row : kDropKinds) {
            if (kind == QLatin1String(row.name)) {
                if (row.make)
                    row.make(*this, *event);
                break;
            }
        }
        // Both signals go out whenever the entry had roles, even for "Weather" or an unknown kind,
        // so receivers cannot take them as proof of a new item.
        emit widgetPosChanged();
        emit widgetListUpdated();
    }
    // Reached with an empty or unknown entry too: a drop in the model format counts as handled
    // here and is not passed on to the base class.
    event->acceptProposedAction();
}
