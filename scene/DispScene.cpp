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
#include "FrameShaper.h"
#include "PanelProducts.h"
#include "PixelGrid.h"
#include "StackingOrder.h"
#include "Transport.h"

#include <QDataStream>
#include <QGraphicsObject>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QMap>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <QVariant>

namespace {

const QString kModelListFormat = QStringLiteral("application/x-qabstractitemmodeldatalist");

QString pointText(const QPointF& p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

QString itemText(const QGraphicsItem* item)
{
    if (!item)
        return QStringLiteral("none");
    const QGraphicsObject* object = item->toGraphicsObject();
    const QString name = object ? object->objectName() : QString();
    return QStringLiteral("0x%1 %2").arg(quintptr(item), 0, 16).arg(name);
}

// One kind of item a drop onto the canvas can make, by the display text of the dropped
// entry. Kinds without a maker are known and make nothing.
struct DropKind
{
    const char* name;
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

const RemovalRule* removalRuleFor(const QString& name)
{
    for (const RemovalRule& rule : kThemeItemRules) {
        if (name.contains(QLatin1String(rule.fragment)))
            return &rule;
    }
    return nullptr;
}

QString objectNameOf(const QGraphicsItem* item)
{
    const QGraphicsObject* object = item->toGraphicsObject();
    return object ? object->objectName() : QString();
}

// Takes the item off the canvas and deletes it once control is back in the event loop.
void removeAndDelete(QGraphicsScene& canvas, QGraphicsItem* item)
{
    canvas.removeItem(item);
    if (QGraphicsObject* object = item->toGraphicsObject())
        object->deleteLater();
    else
        delete item;
}

} // namespace

DispScene::DispScene(DispSensorManager* sensorManager, bool sdkDisplay, QObject* parent)
    : QGraphicsScene(parent)
    , m_sensorManager(sensorManager)
{
    setItemIndexMethod(QGraphicsScene::NoIndex);
    m_transport = new Transport(this, sdkDisplay ? TransportKind::Sdk : TransportKind::Serial);
    connect(m_transport, &Transport::connectedChanged, this, &DispScene::updateFrameTick);
    m_transport->start(QThread::InheritPriority);
}

DispScene::~DispScene()
{
    DebugLog::write(QStringLiteral("DispScene::~DispScene......"));
    if (m_frameTimer)
        m_frameTimer->stop();
    // The transport is a child object: its thread must end before it is destroyed.
    if (m_transport && m_transport->isRunning())
        stopTransport();
}

// ---------------------------------------------------------------- factories and finders

void DispScene::placeItem(QGraphicsItem* item, const QPointF& pos)
{
    addItem(item);
    item->setPos(pos);
    item->setSelected(true);
}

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

void DispScene::addDroppedItem(QGraphicsItem* item, const QPointF& pos)
{
    clearSelection();
    placeItem(item, pos);
}

template <class T>
QList<T*> DispScene::itemsNamedLike(const QString& fragment, int requiredType) const
{
    QList<T*> found;
    const QList<QGraphicsItem*> all = StackingOrder::topmostFirst(*this);
    for (QGraphicsItem* item : all) {
        QGraphicsObject* object = item->toGraphicsObject();
        if (!object || !object->objectName().contains(fragment))
            continue;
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
    return itemsNamedLike<DispTextWidget>(QStringLiteral("text_"), DispTextWidget::Type);
}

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

void DispScene::removeAllItems()
{
    const QList<QGraphicsItem*> all = StackingOrder::topmostFirst(*this);
    for (QGraphicsItem* item : all) {
        const RemovalRule* rule = removalRuleFor(objectNameOf(item));
        if (!rule)
            continue;
        if (rule->step == RemovalStep::StopWorkersFirst) {
            if (auto* widget = qobject_cast<DispWidget*>(item->toGraphicsObject()))
                widget->stopWorkers();
        }
        removeAndDelete(*this, item);
    }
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

void DispScene::deleteSelectedItems()
{
    const QList<QGraphicsItem*> selected = selectedItems();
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
    if (!objectNameOf(item).isEmpty()) {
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

// ---------------------------------------------------------------- drag and drop

void DispScene::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    if (event->mimeData() && event->mimeData()->hasFormat(kModelListFormat)) {
        event->acceptProposedAction();
        return;
    }
    QGraphicsScene::dragEnterEvent(event);
}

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
    if (!roles.isEmpty()) {
        const QString kind = roles.value(Qt::DisplayRole).toString();
        DebugLog::write(QStringLiteral("DispScene::dropEvent ") + kind);
        for (const DropKind& row : kDropKinds) {
            if (kind == QLatin1String(row.name)) {
                if (row.make)
                    row.make(*this, *event);
                break;
            }
        }
        emit widgetPosChanged();
        emit widgetListUpdated();
    }
    event->acceptProposedAction();
}

// ---------------------------------------------------------------- frame tick

void DispScene::makeFrame(int width, int height)
{
    m_frame = QImage(width, height, FrameShaper::kFrameFormat);
    m_frameDrawn = false;
}

void DispScene::takeFreeFrame()
{
    QImage spent = m_transport ? m_transport->takeSpentFrame(m_frame.size()) : QImage();
    // A listener of frameHandedOver (this thread) may still hold it.
    if (spent.isDetached())
        m_frame = std::move(spent);
    else
        makeFrame(m_frame.width(), m_frame.height());
}

bool DispScene::frameTickWanted() const
{
    // Frames of a canvas without a connected panel go nowhere (the editor's preview shows
    // the canvas itself, not the frames), so only the selection hold needs the tick then.
    return (m_transport && m_transport->isConnected()) || m_selectionFlash;
}

void DispScene::updateFrameTick()
{
    if (!m_frameTimer)
        return; // unsized or stopped: initScene decides
    if (!frameTickWanted())
        m_frameTimer->stop();
    else if (!m_frameTimer->isActive())
        m_frameTimer->start(kFrameIntervalMs);
}

void DispScene::initScene(int width, int height)
{
    if (m_frameTimer) {
        // Sized before: one tick stays; only a new panel size goes to the transport.
        if (m_transport && QSize(width, height) != m_transportPanelSize) {
            m_transportPanelSize = QSize(width, height);
            m_transport->setPanelSize(width, height);
        }
        resizeScene(width, height);
        return;
    }
    setSceneRect(0, 0, width, height);
    m_transportPanelSize = QSize(int(sceneRect().width()), int(sceneRect().height()));
    if (m_transport)
        m_transport->setPanelSize(m_transportPanelSize.width(), m_transportPanelSize.height());
    makeFrame(width, height);
    m_frameTimer = new QTimer(this);
    m_frameTimer->setInterval(kFrameIntervalMs);
    connect(m_frameTimer, &QTimer::timeout, this, &DispScene::renderFrame);
    updateFrameTick();
}

void DispScene::resizeScene(int width, int height)
{
    if (m_frameTimer)
        m_frameTimer->stop();
    setSceneRect(0, 0, width, height);
    makeFrame(width, height);
    // An unsized canvas gets its tick from initScene.
    updateFrameTick();
}

bool DispScene::isFrameTickRunning() const
{
    return m_frameTimer && m_frameTimer->isActive();
}

QImage DispScene::renderedFrame() const
{
    return m_frameDrawn ? m_frame : QImage();
}

bool DispScene::isCoveredOpaquely() const
{
    const QRectF canvas = sceneRect();
    if (canvas.isEmpty())
        return false;
    for (QGraphicsItem* item : items()) {
        // Only a whole panel item counts: a parent's opacity, effect or clip would change
        // what a child paints, and the opaque area of Qt's own shape items takes in their
        // pen, translucent or not.
        if (item->parentItem() || !qobject_cast<DispWidget*>(item->toGraphicsObject()) || !item->isVisible() || item->opacity() < 1.0 || item->graphicsEffect()
            || (item->flags() & (QGraphicsItem::ItemClipsToShape | QGraphicsItem::ItemClipsChildrenToShape)))
            continue;
        const QTransform toScene = item->sceneTransform();
        if (!PixelGrid::isWholePixelShift(toScene))
            continue;
        // Only a rectangle counts: QPainterPath::contains takes a shared edge for a
        // crossing, and a curved area's edge pixels are blended.
        const QPainterPath opaque = toScene.map(item->opaqueArea());
        QPainterPath box;
        box.addRect(opaque.boundingRect());
        if (!opaque.isEmpty() && opaque == box && box.boundingRect().contains(canvas))
            return true;
    }
    return false;
}

void DispScene::startSelectionFlash()
{
    m_selectionFlash = true;
    m_flashTicks = 0;
    updateFrameTick();
}

bool DispScene::selectionFlashActive() const
{
    return m_selectionFlash;
}

QImage DispScene::shapeForTransport(const QImage& frame) const
{
    if (!m_transport)
        return frame;
    // Each field is read once: the transport thread zeroes the panel size when it ends.
    const QSize panelSize(m_transport->panelWidth(), m_transport->panelHeight());
    const QSize transferSize =
        PanelProducts::transferSize(panelSize, m_transport->vid(), m_transport->pid());
    int offsetX = 0;
    if (!FrameShaper::paddingOffset(panelSize, transferSize, &offsetX))
        return frame;
    return FrameShaper::pad(frame, transferSize, offsetX);
}

void DispScene::renderFrame()
{
    // A panel whose size the encoder refused gets nothing: no frame is drawn for it.
    if (m_frame.isNull() || (m_transport && m_transport->isEncoderRefused()))
        return;
    // The last frame may still wait in the transport's queue: paint into one the
    // transport is done with (or a fresh one) rather than copy the old one only to paint
    // over it. Reusing frames spares the tick fresh pages of memory every 33 ms.
    if (!m_frame.isDetached())
        takeFreeFrame();
    // The white underlay shows only where no opaque item covers the canvas; a video
    // background covers it all, and filling a frame it then paints over costs a pass over
    // every pixel at each tick.
    const bool drawnOneToOne = sceneRect() == QRectF(QPointF(0, 0), QSizeF(m_frame.size()));
    if (!drawnOneToOne || !isCoveredOpaquely())
        m_frame.fill(Qt::white);
    {
        QPainter painter(&m_frame);
        render(&painter, QRectF(m_frame.rect()), sceneRect(), Qt::KeepAspectRatio);
    }
    m_frameDrawn = true;
    const QImage frame = shapeForTransport(FrameShaper::rotate(m_frame, m_rotation));
    if (m_transport)
        m_transport->send(frame);
    // Told once the transport has it: a listener then sees the queue with this frame in
    // it, and a frame it pushed out already counted as dropped.
    emit frameHandedOver(frame);

    if (m_selectionFlash && ++m_flashTicks > kSelectionHoldFrames) {
        m_flashTicks = 0;
        m_selectionFlash = false;
        clearSelection();
        updateFrameTick();
    }
}

void DispScene::stopTransport()
{
    // Interruption, a wake-up of the transport's pause and a bounded wait.
    if (!m_transport->stop(kTransportStopWaitMs))
        DebugLog::write(QStringLiteral("clearThread: transport wait timeout, may be stuck"));
    DebugLog::write(QStringLiteral("DispScene::clearThread finish"));
}

void DispScene::clearThread()
{
    DebugLog::write(QStringLiteral("DispScene::clearThread"));
    // A stopped canvas may be kept for the rest of the run: the frame goes with the tick.
    delete m_frameTimer;
    m_frameTimer = nullptr;
    m_frame = QImage();
    m_frameDrawn = false;
    m_transportPanelSize = QSize();
    if (!m_transport) {
        DebugLog::write(QStringLiteral("clearThread: transport is null, skip"));
        return;
    }
    stopTransport();
}

void DispScene::restartTransport()
{
    if (m_transport && !m_transport->isRunning())
        m_transport->start(QThread::InheritPriority);
}
