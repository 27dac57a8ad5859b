// DispScene's construction, its accessors and its editing by hand: the edit lock, the keys
// that restack or delete the selected item, and the mouse that selects and drags items.
// Making, finding and removing items is in DispSceneItems.cpp, the frame tick in
// DispSceneFrameTick.cpp.
#include "DispScene.h"

#include "DebugLog.h"
#include "SceneItemName.h"
#include "StackingOrder.h"
#include "Transport.h"

#include <QGraphicsObject>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsWidget>
#include <QKeyEvent>
#include <QTimer>

namespace {

QString itemText(const QGraphicsItem* item)
{
    if (!item)
        return QStringLiteral("none");
    const QGraphicsObject* object = item->toGraphicsObject();
    const QString name = object ? object->objectName() : QString();
    return QStringLiteral("0x%1 %2").arg(quintptr(item), 0, 16).arg(name);
}

} // namespace

DispScene::DispScene(DispSensorManager* sensorManager, bool sdkDisplay, QObject* parent)
    : QGraphicsScene(parent)
    , m_sensorManager(sensorManager)
{
    setItemIndexMethod(QGraphicsScene::NoIndex);
    m_transport = new Transport(this, sdkDisplay ? TransportKind::Sdk : TransportKind::Serial);
    connect(m_transport, &Transport::connectedChanged, this, &DispScene::updateFrameTick);
    connect(this, &QGraphicsScene::selectionChanged, this, &DispScene::followSelection);
    m_transport->start(QThread::InheritPriority);
}

DispScene::~DispScene()
{
    DebugLog::write(QStringLiteral("DispScene::~DispScene......"));
    // The base scene removes the items after this canvas is gone: a selected one would
    // announce its leaving selection to a canvas that no longer is one.
    disconnect(this, &QGraphicsScene::selectionChanged, this, &DispScene::followSelection);
    if (m_frameTimer)
        m_frameTimer->stop();
    // The transport is a child object: its thread must end before it is destroyed.
    if (m_transport && m_transport->isRunning())
        stopTransport();
}

// ---------------------------------------------------------------- accessors

int DispScene::rotation() const
{
    return m_rotation;
}

void DispScene::setRotation(int index)
{
    m_rotation = index;
}

DispSensorManager* DispScene::sensorManager() const
{
    return m_sensorManager;
}

void DispScene::setSensorManager(DispSensorManager* manager)
{
    m_sensorManager = manager;
}

Transport* DispScene::transport() const
{
    return m_transport;
}

// ---------------------------------------------------------------- edit lock

void DispScene::setEditable(bool editable)
{
    m_editable = editable;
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
    QGraphicsItem* candidate = nullptr;
    const QList<QGraphicsItem*> stack = items(itemsBoundingRect(), Qt::IntersectsItemBoundingRect, fromFarEnd);
    for (QGraphicsItem* item : stack) {
        if (item == self)
            break;
        if (item->parentItem() == self->parentItem())
            candidate = item;
    }
    return candidate;
}

void DispScene::raiseItem()
{
    const QList<QGraphicsItem*> selected = selectedItems();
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
    self->stackBefore(lower);
}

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
    emit widgetListUpdated();
    QGraphicsScene::keyPressEvent(event);
}

// ---------------------------------------------------------------- mouse

bool DispScene::draggedPosition(QGraphicsItem* item, QPointF* position) const
{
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
    if (event->button() != Qt::LeftButton)
        return;
    if (QGraphicsItem* item = itemAt(event->scenePos(), QTransform())) {
        QPointF position;
        if (draggedPosition(item, &position)) {
            m_dragging = true;
            m_lastItemPos = position;
        }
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
        if (draggedPosition(item, &position) && position != m_lastItemPos) {
            m_lastItemPos = position;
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
    startSelectionFlash();
    QGraphicsScene::mouseReleaseEvent(event);
}

void DispScene::focusOutEvent(QFocusEvent* event)
{
    QGraphicsScene::focusOutEvent(event);
}
