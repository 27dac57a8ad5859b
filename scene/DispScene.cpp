// DispScene's construction, the operations it passes on to its frame tick, item factory,
// item finder and cover check, and what the canvas does itself: the edit lock, the keys
// that restack or delete the selected item, the mouse that selects and drags items, the
// drops that make items, and the removal of a theme's items.
#include "DispScene.h"

#include "DebugLog.h"
#include "DispWidget.h"
#include "DropPayload.h"
#include "SceneItemName.h"
#include "StackingOrder.h"
#include "Transport.h"

#include <QGraphicsObject>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsWidget>
#include <QKeyEvent>
#include <QMap>
#include <QMimeData>
#include <QVariant>

namespace {

// The MIME type Qt's item views give to dragged model entries. Enter, move and drop all test for
// this one format, so a drag taken on entry is also one that dropEvent knows how to read.
const QString kModelListFormat = QStringLiteral("application/x-qabstractitemmodeldatalist");

// Names an item for the debug log by its address in hexadecimal and its object name, for example
// "0x1f40 text_1". An item that is no QGraphicsObject has no object name, so its text ends after
// the address and a space.
QString itemText(const QGraphicsItem* item)
{
    if (!item)
        return QStringLiteral("none");
    const QGraphicsObject* object = item->toGraphicsObject();
    const QString name = object ? object->objectName() : QString();
    return QStringLiteral("0x%1 %2").arg(quintptr(item), 0, 16).arg(name);
}

// What removeAllItems does with an item, by the first fragment its name contains.
enum class RemovalStep { RemoveOnly, StopWorkersFirst };

// One row of the removal table: an item whose name contains the fragment is removed in the given
// way.
struct RemovalRule
{
    const char* fragment;
    RemovalStep step;
};

// The first matching row wins, and the fragment may stand anywhere in the name. A name that
// matches no row, such as "time_1" or "screen_capture_display", keeps its item on the canvas. The
// image rows ask for the workers to be stopped first because image items run a decoder thread.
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

// Walks the table in order and returns a pointer into it, valid for the whole run. Null means that
// the item is to stay.
const RemovalRule* removalRuleFor(const QString& name)
{
    for (const RemovalRule& rule : kThemeItemRules) {
        // The comparison is case-sensitive and needs the underscore: "text_3" matches "text_",
        // while "Text_3" and "text3" do not.
        if (name.contains(QLatin1String(rule.fragment)))
            return &rule;
    }
    return nullptr;
}

// Takes the item off the canvas and deletes it once control is back in the event loop.
void removeAndDelete(QGraphicsScene& canvas, QGraphicsItem* item)
{
    // removeItem hands ownership back to the caller, so the item has to be deleted here.
    canvas.removeItem(item);
    // An item that is a QObject may still be in the middle of an event or signal, hence the
    // deferred deletion. A plain item has no deleteLater and goes at once, so its pointer must not
    // be used after this call.
    if (QGraphicsObject* object = item->toGraphicsObject())
        object->deleteLater();
    else
        delete item;
}

} // namespace

// The transport and the cover are made before the tick because the tick's constructor takes both.
// The helpers receive a reference to a canvas that is still under construction.
DispScene::DispScene(DispSensorManager* sensorManager, bool sdkDisplay, QObject* parent)
    : QGraphicsScene(parent)
    , m_transport(new Transport(this, sdkDisplay ? TransportKind::Sdk : TransportKind::Serial))
    , m_cover(*this)
    , m_tick(*this, m_transport, m_cover)
    , m_factory(*this, sensorManager)
    , m_finder(*this)
{
    // Without an index, Qt looks through the items one by one and has no search tree to keep up to
    // date while items are dragged, added and removed.
    setItemIndexMethod(QGraphicsScene::NoIndex);
    // Signal to signal: the tick's frames go out again as the canvas's own signal, so listeners
    // need not know the tick.
    connect(&m_tick, &FrameTick::frameHandedOver, this, &DispScene::frameHandedOver);
    // Started last, when the helpers exist and the connection above is in place.
    m_transport->start(QThread::InheritPriority);
}

// The transport is a child object, deleted by the QObject base after this body has run and the
// tick member is gone. It has to be stopped here, since destroying a QThread that still runs ends
// the program.
DispScene::~DispScene()
{
    DebugLog::write(QStringLiteral("DispScene::~DispScene......"));
    m_tick.shutDown();
}

// ---------------------------------------------------------------- accessors

int DispScene::rotation() const
{
    return m_tick.rotation();
}

void DispScene::setRotation(int index)
{
    m_tick.setRotation(index);
}

// The factory holds the manager and the canvas keeps no copy, so the getter and the setter both go
// through it.
DispSensorManager* DispScene::sensorManager() const
{
    return m_factory.sensorManager();
}

void DispScene::setSensorManager(DispSensorManager* manager)
{
    m_factory.setSensorManager(manager);
}

// The canvas keeps ownership; callers must not delete the thread object.
Transport* DispScene::transport() const
{
    return m_transport;
}

// ---------------------------------------------------------------- frame tick

void DispScene::initScene(int width, int height)
{
    m_tick.initScene(width, height);
}

void DispScene::resizeScene(int width, int height)
{
    m_tick.resizeScene(width, height);
}

void DispScene::startSelectionFlash()
{
    m_tick.startSelectionFlash();
}

bool DispScene::selectionFlashActive() const
{
    return m_tick.selectionFlashActive();
}

void DispScene::clearThread()
{
    m_tick.clearThread();
}

void DispScene::restartTransport()
{
    m_tick.restartTransport();
}

bool DispScene::isFrameTickRunning() const
{
    return m_tick.isRunning();
}

QImage DispScene::renderedFrame() const
{
    return m_tick.renderedFrame();
}

bool DispScene::isCoveredOpaquely() const
{
    return m_cover.isCovered();
}

void DispScene::renderFrame()
{
    m_tick.renderFrame();
}

// ---------------------------------------------------------------- factories and finders

DispTextWidget* DispScene::addTextWidget(const QString& name, const QPointF& pos)
{
    return m_factory.addTextWidget(name, pos);
}

DispNumberWidget* DispScene::addNumberWidget(const QString& name, const QPointF& pos)
{
    return m_factory.addNumberWidget(name, pos);
}

DispArcWidget* DispScene::addArcWidget(const QPointF& pos)
{
    return m_factory.addArcWidget(pos);
}

DispProgressBarWidget* DispScene::addProgressBarWidget(const QPointF& pos)
{
    return m_factory.addProgressBarWidget(pos);
}

DispDateWidget* DispScene::addDateWidget(const QString& name, const QPointF& pos)
{
    return m_factory.addDateWidget(name, pos);
}

DispTimeWidget* DispScene::addTimeWidget(const QString& name, const QPointF& pos)
{
    return m_factory.addTimeWidget(name, pos);
}

DispWeekdayWidget* DispScene::addWeekdayWidget(const QString& name, const QPointF& pos)
{
    return m_factory.addWeekdayWidget(name, pos);
}

DispImageWidget* DispScene::addImageWidget(const QString& nameSuffix, const QPointF& pos)
{
    return m_factory.addImageWidget(nameSuffix, pos);
}

DispScreenCaptureWidget* DispScene::addScreenCaptureWidget(const QString& nameSuffix, const QPointF& pos)
{
    return m_factory.addScreenCaptureWidget(nameSuffix, pos);
}

void DispScene::addDroppedItem(QGraphicsItem* item, const QPointF& pos)
{
    m_factory.addDroppedItem(item, pos);
}

QList<DispWidget*> DispScene::arcItems() const
{
    return m_finder.arcItems();
}

QList<DispWidget*> DispScene::barItems() const
{
    return m_finder.barItems();
}

QList<DispWidget*> DispScene::dateItems() const
{
    return m_finder.dateItems();
}

QList<DispWidget*> DispScene::iconItems() const
{
    return m_finder.iconItems();
}

QList<DispWidget*> DispScene::maskItems() const
{
    return m_finder.maskItems();
}

QList<DispWidget*> DispScene::dataItems() const
{
    return m_finder.dataItems();
}

QList<DispTextWidget*> DispScene::textItems() const
{
    return m_finder.textItems();
}

QGraphicsObject* DispScene::findItem(const QString& name) const
{
    return m_finder.findItem(name);
}

// ---------------------------------------------------------------- removal

void DispScene::removeAllItems()
{
    // The list is a snapshot, so taking items off the canvas inside the loop does not disturb the
    // walk. Deferred deletion also keeps the children of a removed object alive, and their entries
    // in the list readable, until the loop is over.
    const QList<QGraphicsItem*> all = StackingOrder::topmostFirst(*this);
    for (QGraphicsItem* item : all) {
        const RemovalRule* rule = removalRuleFor(SceneItemName::of(item));
        if (!rule)
            continue;
        if (rule->step == RemovalStep::StopWorkersFirst) {
            // The cast gives null for anything that is not a DispWidget. Such an item has no
            // workers to stop here and is still removed below.
            if (auto* widget = qobject_cast<DispWidget*>(item->toGraphicsObject()))
                widget->stopWorkers();
        }
        removeAndDelete(*this, item);
    }
}

// Works in two passes: first every selected item is announced while it is still on the canvas,
// then the remaining ones are removed. Receivers of deleteSelectItem can therefore still read the
// item they are given.
void DispScene::deleteSelectedItems()
{
    const QList<QGraphicsItem*> selected = selectedItems();
    // The references are taken before the first signal goes out, while every pointer is known to
    // be good.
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

// ---------------------------------------------------------------- edit lock

void DispScene::setEditable(bool editable)
{
    m_editable = editable;
    // Unlocking gives the flag back just to the items recorded when locking, so an item that was
    // fixed before stays fixed. With A movable and B not, locking records A alone and unlocking
    // makes A movable again. On a new canvas the list is empty and no flag changes.
    if (editable) {
        for (const SceneItemRef& ref : qAsConst(m_lockedItems)) {
            // Items deleted or taken off the canvas meanwhile are skipped.
            if (QGraphicsItem* item = ref.get(this))
                item->setFlag(QGraphicsItem::ItemIsMovable, true);
        }
        m_lockedItems.clear();
        return;
    }
    m_lockedItems.clear();
    const QList<QGraphicsItem*> all = StackingOrder::topmostFirst(*this);
    for (QGraphicsItem* item : all) {
        if (item->flags() & QGraphicsItem::ItemIsMovable) {
            item->setFlag(QGraphicsItem::ItemIsMovable, false);
            m_lockedItems.append(SceneItemRef(item));
        }
    }
}

bool DispScene::isEditable() const
{
    return m_editable;
}

// ---------------------------------------------------------------- keys and restacking

// The sibling just above (Descending) or below (Ascending) the one selected item, found by
// walking the stack from the far end; null when the item is already at that end.
QGraphicsItem* DispScene::stackNeighbour(QGraphicsItem* self, Qt::SortOrder fromFarEnd) const
{
    // The last sibling met before self is its direct neighbour. With C, B, A from the top down and
    // self being A, the candidate becomes C, then B, and the walk stops at A with B as the result.
    // For C it stops at once and the result is null.
    QGraphicsItem* candidate = nullptr;
    // The rectangle around all items takes in the whole stack. Qt leaves hidden items out of this
    // list, so they do not count as neighbours.
    const QList<QGraphicsItem*> stack = items(itemsBoundingRect(), Qt::IntersectsItemBoundingRect, fromFarEnd);
    for (QGraphicsItem* item : stack) {
        if (item == self)
            break;
        // Items under another parent, such as the inner parts of a widget, are passed over because
        // stackBefore works among siblings alone.
        if (item->parentItem() == self->parentItem())
            candidate = item;
    }
    return candidate;
}

void DispScene::raiseItem()
{
    const QList<QGraphicsItem*> selected = selectedItems();
    // With none or several selected there is no single item to move, so nothing happens.
    if (selected.size() != 1)
        return;
    QGraphicsItem* self = selected.first();
    QGraphicsItem* upper = stackNeighbour(self, Qt::DescendingOrder);
    DebugLog::write(QStringLiteral("itself: ") + itemText(self));
    DebugLog::write(QStringLiteral("upper: ") + itemText(upper));
    if (!upper) {
        DebugLog::write(QStringLiteral("all ready topmost"));
        return;
    }
    // Puts the upper neighbour beneath self, which lifts self by one step: A, B, C from the bottom
    // becomes B, A, C when A is raised. Qt ignores the call when the two have different Z values.
    upper->stackBefore(self);
}

void DispScene::lowerItem()
{
    const QList<QGraphicsItem*> selected = selectedItems();
    if (selected.size() != 1)
        return;
    QGraphicsItem* self = selected.first();
    QGraphicsItem* lower = stackNeighbour(self, Qt::AscendingOrder);
    DebugLog::write(QStringLiteral("itself: ") + itemText(self));
    DebugLog::write(QStringLiteral("lower: ") + itemText(lower));
    if (!lower) {
        DebugLog::write(QStringLiteral("all ready topmost"));
        return;
    }
    // The mirror of raising, with self as the one that moves: A, B, C from the bottom becomes A,
    // C, B when C is lowered. Equal Z values are needed here too.
    self->stackBefore(lower);
}

// The three editing keys report a position change even when nothing could be moved or deleted, for
// instance with an empty selection.
void DispScene::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        raiseItem();
        emit widgetPosChanged();
        break;
    case Qt::Key_Down:
        lowerItem();
        emit widgetPosChanged();
        break;
    case Qt::Key_Delete:
        deleteSelectedItems();
        emit widgetPosChanged();
        break;
    default:
        break;
    }
    // Sent for every key, including those the switch does not handle.
    emit widgetListUpdated();
    // The base class passes the key to the item with focus. It runs last, so it sees the canvas as
    // the restack or removal left it.
    QGraphicsScene::keyPressEvent(event);
}

// ---------------------------------------------------------------- mouse

bool DispScene::draggedPosition(QGraphicsItem* item, QPointF* position) const
{
    // A named item answers for itself. An unnamed one is taken as the inner part of a widget, and
    // the nearest parent widget's position is used instead. When the result is false, *position is
    // left untouched.
    if (!SceneItemName::of(item).isEmpty()) {
        *position = item->pos();
        return true;
    }
    const QGraphicsWidget* parent = item->parentWidget();
    if (!parent || parent->objectName().contains(QLatin1String("background")))
        return false;
    *position = parent->pos();
    return true;
}

void DispScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_editable) {
        QGraphicsScene::mousePressEvent(event);
        return;
    }
    // While editing, other buttons stop here and do not reach the base class, so a right press
    // changes neither the selection nor any item.
    if (event->button() != Qt::LeftButton)
        return;
    if (QGraphicsItem* item = itemAt(event->scenePos(), QTransform())) {
        QPointF position;
        if (draggedPosition(item, &position)) {
            // The starting position is stored with the flag, so a move event that finds the item
            // still in place reports nothing.
            m_dragging = true;
            m_lastItemPos = position;
        }
        // Goes out before the base class handles the press, so receivers still see the previous
        // selection. The item may be an unnamed inner part.
        emit currentSelectItem(item);
    }
    QGraphicsScene::mousePressEvent(event);
}

void DispScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_editable) {
        QGraphicsScene::mouseMoveEvent(event);
        return;
    }
    if (QGraphicsItem* item = itemAt(event->scenePos(), QTransform())) {
        QPointF position;
        // The base class moves the item after this check, so a change is noticed one event later.
        // Pressed at (10,10), the first move still reads (10,10) and sends nothing, then the item
        // goes to (14,10), and the next move reads that and sends the signal.
        if (draggedPosition(item, &position) && position != m_lastItemPos) {
            m_lastItemPos = position;
            // Without a drag under way the position under the cursor is recorded silently.
            if (m_dragging)
                emit widgetPosChanged();
        }
    }
    QGraphicsScene::mouseMoveEvent(event);
}

void DispScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_editable) {
        QGraphicsScene::mouseReleaseEvent(event);
        return;
    }
    m_dragging = false;
    // Restarts the hold, so the selection outline stays for its full number of frames after the
    // mouse is let go.
    startSelectionFlash();
    QGraphicsScene::mouseReleaseEvent(event);
}

void DispScene::focusOutEvent(QFocusEvent* event)
{
    QGraphicsScene::focusOutEvent(event);
}

// ---------------------------------------------------------------- drag and drop

void DispScene::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    // Accepted here, the drag is taken anywhere on the canvas, whether or not the item under the
    // cursor accepts drops. Other formats get the base class's handling.
    if (event->mimeData() && event->mimeData()->hasFormat(kModelListFormat)) {
        event->acceptProposedAction();
        return;
    }
    QGraphicsScene::dragEnterEvent(event);
}

// Qt asks again on every move, and a refused move would keep the drop from arriving, so the test
// from dragEnterEvent is repeated.
void DispScene::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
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
    const QMap<int, QVariant> roles = DropPayload::firstEntryRoles(event->mimeData()->data(kModelListFormat));
    // A payload that yields no roles makes no item and sends no signals, but the drop is still
    // accepted below.
    if (!roles.isEmpty()) {
        // A missing display text gives an empty kind, which is passed to the factory as it is.
        const QString kind = roles.value(Qt::DisplayRole).toString();
        DebugLog::write(QStringLiteral("DispScene::dropEvent ") + kind);
        m_factory.addForDrop(kind, *event);
        // Both signals follow the factory call, so receivers that read the canvas find the result
        // of the drop.
        emit widgetPosChanged();
        emit widgetListUpdated();
    }
    event->acceptProposedAction();
}
