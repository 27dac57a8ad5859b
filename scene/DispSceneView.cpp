#include "DispSceneView.h"

#include "DispScene.h"
#include "FramePane.h"
#include "FrameShrinker.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// Below half size a bilinear resampling skips source pixels: thin lines and small text of
// the frame would break up, where the items draw them whole at the view's scale. The pane
// shrinks the frame with every pixel counted instead.
constexpr qreal kLeastFrameScale = 0.5;
// Frames that stop coming for this many intervals (the tick stopped, the panel went, or
// the machine is too busy) hand the drawing back to the items.
constexpr int kFrameWaitIntervals = 4;
// How far from a whole device pixel a canvas edge may fall and still count as on it.
constexpr qreal kPixelTolerance = 1e-3;
// What reaches past the canvas is repainted with every this many frames while the pane
// shows them (ten times a second at the panels' rate).
constexpr int kBeyondCanvasFrames = 3;

} // namespace

DispSceneView::DispSceneView(QGraphicsScene* scene)
    : QGraphicsView(scene, nullptr)
{
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    m_holdTimer = new QTimer(this);
    m_holdTimer->setSingleShot(true);
    m_holdTimer->setInterval(DispScene::kFrameIntervalMs);
    connect(m_holdTimer, &QTimer::timeout, this, &DispSceneView::releaseUpdates);
    m_frameWatch = new QTimer(this);
    m_frameWatch->setSingleShot(true);
    m_frameWatch->setInterval(kFrameWaitIntervals * DispScene::kFrameIntervalMs);
    connect(m_frameWatch, &QTimer::timeout, this, [this] { setShowingFrames(false); });
    followFrames();
}

DispSceneView::~DispSceneView()
{
    // A held request is the window's only one: without it the window would never repaint.
    releaseUpdates();
}

void DispSceneView::paintEvent(QPaintEvent* event)
{
    watchWindow();
    // Below half size only the pane shows frames; until it is placed, the items draw.
    const bool framed = m_showingFrames && (!isBelowLeastFrameScale() || isPaneShown());
    const QImage frame = framed ? lastFrame() : QImage();
    if (frame.isNull()) {
        QGraphicsView::paintEvent(event);
        return;
    }
    QPainter painter(viewport());
    if (!isPaneShown())
        drawFrame(painter, frame, QPoint());
    paintBeyondCanvas(painter, event->region());
}

void DispSceneView::drawBackground(QPainter* painter, const QRectF& rect)
{
    // The panel's frames start from this colour: an empty canvas (a panel without a
    // theme) must not look dark here while the panel shows white.
    if (qobject_cast<const DispScene*>(scene()))
        painter->fillRect(rect & scene()->sceneRect(), DispScene::kUnderlayColor);
    QGraphicsView::drawBackground(painter, rect);
}

void DispSceneView::drawFrame(QPainter& painter, const QImage& frame, const QPoint& origin)
{
    // Through the transform and hints the items would be drawn with: the frame's edge
    // blends with what lies under the viewport as the background item's own edge would.
    painter.setRenderHints(renderHints());
    painter.setTransform(viewportTransform() * QTransform::fromTranslate(-origin.x(), -origin.y()));
    painter.drawImage(scene()->sceneRect(), frame);
}

void DispSceneView::paintBeyondCanvas(QPainter& painter, const QRegion& exposed)
{
    // Items reaching past the canvas (a long scrolling line) show beside it as they would
    // without the frame.
    const QRectF canvas = scene()->sceneRect();
    const QRectF reach = scene()->itemsBoundingRect();
    if (canvas.contains(reach))
        return;
    painter.resetTransform();
    const QTransform toViewport = viewportTransform();
    const QTransform toScene = toViewport.inverted();
    // Painted here now: to be cleared once nothing reaches there any more.
    m_beyondCanvas += QRegion(toViewport.mapRect(reach).toAlignedRect()) & exposed;
    for (const QRect& strip : exposed - toViewport.mapRect(canvas).toAlignedRect()) {
        const QRectF sceneStrip = toScene.mapRect(QRectF(strip));
        if (!sceneStrip.intersects(reach))
            continue;
        painter.setClipRect(strip);
        scene()->render(&painter, QRectF(strip), sceneStrip, Qt::IgnoreAspectRatio);
    }
}

void DispSceneView::paintPane(QPainter& painter)
{
    const QImage frame = lastFrame();
    if (!frame.isNull() && !isBelowLeastFrameScale()) {
        drawFrame(painter, frame, m_pane->pos());
        return;
    }
    if (!frame.isNull()) {
        // Shrunk once per frame: a repaint without a new frame (exposure, a grab) reuses it.
        const qreal ratio = m_pane->devicePixelRatioF();
        const QSize deviceSize = (QSizeF(m_pane->size()) * ratio).toSize();
        if (m_shrunkFrom != frame.cacheKey() || m_shrinker.shrunk().size() != deviceSize) {
            m_shrinker.shrink(frame, deviceSize);
            m_shrunkFrom = frame.cacheKey();
        }
        // Device pixel for device pixel.
        painter.drawImage(QRectF(m_pane->rect()), m_shrinker.shrunk());
        return;
    }
    // The canvas changed size since the last frame: until the next, the items draw
    // themselves in the pane.
    const QRectF canvas = scene()->sceneRect();
    painter.setRenderHints(renderHints());
    painter.setTransform(viewportTransform() * QTransform::fromTranslate(-m_pane->x(), -m_pane->y()));
    painter.fillRect(canvas, DispScene::kUnderlayColor);
    scene()->render(&painter, canvas, canvas, Qt::IgnoreAspectRatio);
}

// The pane needs the canvas on whole device pixels: where an edge falls inside a pixel,
// that pixel blends the frame with what lies under it, and an opaque pane has no under.
QRect DispSceneView::canvasOnWholePixels() const
{
    if (!scene())
        return QRect();
    const QRectF mapped = viewportTransform().mapRect(scene()->sceneRect());
    const qreal ratio = viewport()->devicePixelRatioF();
    for (const qreal edge : {mapped.left(), mapped.top(), mapped.right(), mapped.bottom()}) {
        for (const qreal scale : {qreal(1), ratio}) {
            if (std::abs(edge * scale - std::round(edge * scale)) > kPixelTolerance)
                return QRect();
        }
    }
    const QRect whole = mapped.toRect();
    return whole.isEmpty() ? QRect() : whole;
}

bool DispSceneView::isBelowLeastFrameScale() const
{
    return std::min(transform().m11(), transform().m22()) < kLeastFrameScale;
}

bool DispSceneView::isPaneShown() const
{
    return m_pane && m_pane->isVisible() && m_pane->geometry() == canvasOnWholePixels();
}

void DispSceneView::placePane()
{
    watchWindow();
    const QRect area = m_showingFrames ? canvasOnWholePixels() : QRect();
    if (area.isNull()) {
        if (m_pane)
            m_pane->hide();
        return;
    }
    if (!m_pane)
        m_pane = new FramePane(viewport(), [this](QPainter& painter) { paintPane(painter); });
    m_pane->setGeometry(area);
    m_pane->show();
}

bool DispSceneView::isSeen() const
{
    if (!isVisible())
        return false;
    const QWindow* shownIn = window()->windowHandle();
    return shownIn && shownIn->isExposed();
}

bool DispSceneView::isShowingFrames() const
{
    return m_showingFrames;
}

void DispSceneView::followFrames()
{
    if (m_frameSource == scene())
        return;
    if (m_frameSource)
        disconnect(m_frameSource, nullptr, this, nullptr);
    m_frameSource = scene();
    setShowingFrames(false);
    if (auto* canvas = qobject_cast<DispScene*>(scene())) {
        connect(canvas, &DispScene::frameHandedOver, this, &DispSceneView::showNewFrame);
        // Outlines show at once, not at the next frame.
        connect(canvas, &QGraphicsScene::selectionChanged, this, [this] {
            if (!scene()->selectedItems().isEmpty())
                setShowingFrames(false);
        });
    }
}

void DispSceneView::showNewFrame()
{
    // A hidden or minimised window (closed to the tray, most of the time) shows nothing:
    // the frames pass it by until it shows again, and the window then paints afresh.
    if (!isSeen()) {
        setShowingFrames(false);
        return;
    }
    const bool showing = !frameShowingCanvas().isNull();
    setShowingFrames(showing);
    if (!showing)
        return;
    m_frameWatch->start();
    placePane();
    if (!isPaneShown()) {
        viewport()->update();
        return;
    }
    m_pane->update();
    updateBeyondCanvas();
}

// Only the viewport's part where items reach past the canvas changes with them, and that
// part is not on the panel: it is repainted with every few frames only. Each repaint of
// it paints every widget under the transparent viewport there too, which costs more than
// the pane with the whole frame.
void DispSceneView::updateBeyondCanvas()
{
    if (++m_framesSinceBeyond < kBeyondCanvasFrames)
        return;
    m_framesSinceBeyond = 0;
    const QRectF canvas = scene()->sceneRect();
    const QRectF reach = scene()->itemsBoundingRect();
    const QRegion beyond = canvas.contains(reach)
                               ? QRegion()
                               : QRegion(viewportTransform().mapRect(reach).toAlignedRect()) - m_pane->geometry();
    // Where an item reached before and no longer does must be cleared as well.
    const QRegion changed = (beyond + m_beyondCanvas) - m_pane->geometry();
    m_beyondCanvas = beyond;
    if (!changed.isEmpty())
        viewport()->update(changed);
}

void DispSceneView::setShowingFrames(bool showing)
{
    if (showing == m_showingFrames)
        return;
    m_showingFrames = showing;
    // The items' own repaint requests go unheard while the frames carry every change.
    setViewportUpdateMode(showing ? QGraphicsView::NoViewportUpdate : QGraphicsView::FullViewportUpdate);
    if (showing) {
        // Beside the canvas the viewport shows the items as it last drew them all: the
        // first repaint there with the frames covers the whole of it.
        m_beyondCanvas = QRegion(viewport()->rect());
        m_framesSinceBeyond = kBeyondCanvasFrames - 1;
    } else {
        m_frameWatch->stop();
        placePane();
        viewport()->update();
    }
}

// Whether the frames suit the preview is decided once per frame (frameShowingCanvas
// walks every item); a press and a selection end the frames at once, anything else at
// the next frame.
QImage DispSceneView::lastFrame() const
{
    const auto* canvas = qobject_cast<const DispScene*>(scene());
    if (!canvas || !m_showingFrames)
        return QImage();
    const QImage frame = canvas->renderedFrame();
    return QSizeF(frame.size()) == canvas->sceneRect().size() ? frame : QImage();
}

QImage DispSceneView::frameShowingCanvas() const
{
    const auto* canvas = qobject_cast<const DispScene*>(scene());
    if (!canvas || QGuiApplication::mouseButtons() != Qt::NoButton || !canvas->selectedItems().isEmpty())
        return QImage();
    if (transform().type() > QTransform::TxScale || (isBelowLeastFrameScale() && canvasOnWholePixels().isNull())
        || backgroundBrush().style() != Qt::NoBrush || foregroundBrush().style() != Qt::NoBrush
        || canvas->backgroundBrush().style() != Qt::NoBrush || canvas->foregroundBrush().style() != Qt::NoBrush)
        return QImage();
    const QImage frame = canvas->renderedFrame();
    const QRectF area = canvas->sceneRect();
    if (frame.isNull() || QSizeF(frame.size()) != area.size() || !canvas->isCoveredOpaquely())
        return QImage();
    return frame;
}

// The view is made without parent and placed later: it follows the window it is shown in.
void DispSceneView::watchWindow()
{
    QWidget* shownIn = window();
    if (shownIn == m_window)
        return;
    releaseUpdates();
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = shownIn;
    m_window->installEventFilter(this);
}

bool DispSceneView::eventFilter(QObject* watched, QEvent* event)
{
    // The window repaints what became dirty when it takes a repaint request; one taken
    // starts an interval in which further requests wait for its end.
    if (watched == m_window && event->type() == QEvent::UpdateRequest) {
        if (m_holdTimer->isActive()) {
            m_requestHeld = true;
            return true;
        }
        m_holdTimer->start();
        // Before the window paints: a zoom, a scroll or a new size moved the canvas.
        placePane();
    }
    return QGraphicsView::eventFilter(watched, event);
}

void DispSceneView::releaseUpdates()
{
    if (!m_requestHeld || !m_window)
        return;
    m_requestHeld = false;
    QCoreApplication::postEvent(m_window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

void DispSceneView::setSceneAndFit(QGraphicsScene* scene)
{
    setScene(scene);
    followFrames();
    resetTransform();
    fitSceneRect();
}

QGraphicsItem* DispSceneView::contextItem() const
{
    return m_contextItem.get(scene());
}

void DispSceneView::fitSceneRect()
{
    if (scene() && !scene()->sceneRect().isEmpty())
        fitInView(scene()->sceneRect(), Qt::KeepAspectRatio);
}

void DispSceneView::resizeEvent(QResizeEvent* event)
{
    fitSceneRect();
    // The plain widget handling, not the graphics view's, which would re-anchor the view.
    QWidget::resizeEvent(event);
    placePane();
}

void DispSceneView::scrollContentsBy(int dx, int dy)
{
    QGraphicsView::scrollContentsBy(dx, dy);
    // The graphics view repaints nothing for a scroll while the items' updates go unheard.
    if (m_showingFrames) {
        placePane();
        viewport()->update();
    }
}

void DispSceneView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        if (QGraphicsItem* item = itemAt(event->pos())) {
            QGraphicsItem* target = item->parentItem() ? item->parentItem() : item;
            m_contextItem = SceneItemRef(target);
        }
        QGraphicsView::mousePressEvent(event);
        return;
    }
    if (event->button() == Qt::MiddleButton) {
        setDragMode(QGraphicsView::ScrollHandDrag);
        viewport()->setCursor(Qt::ClosedHandCursor);
        // The hand drag works on the left button: hand the view a left press instead.
        QMouseEvent leftPress(QEvent::MouseButtonPress, event->localPos(), event->windowPos(),
                              event->screenPos(), Qt::LeftButton, Qt::LeftButton, event->modifiers());
        QGraphicsView::mousePressEvent(&leftPress);
        return;
    }
    QGraphicsView::mousePressEvent(event);
}

bool DispSceneView::viewportEvent(QEvent* event)
{
    // A press may start a drag: from here on the items draw themselves, at once.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        setShowingFrames(false);
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
        setDragMode(QGraphicsView::NoDrag);
        viewport()->setCursor(Qt::ArrowCursor);
    }
    return QGraphicsView::viewportEvent(event);
}

void DispSceneView::contextMenuEvent(QContextMenuEvent* event)
{
    if (itemAt(event->pos())) {
        QMenu menu(this);
        menu.setStyleSheet(QStringLiteral("QMenu { background-color: gray}"));
        QAction* raise = menu.addAction(tr("Raise"));
        QAction* lower = menu.addAction(tr("Lower"));
        connect(raise, &QAction::triggered, this, &DispSceneView::raiseAction);
        connect(lower, &QAction::triggered, this, &DispSceneView::lowerAction);
        menu.exec(event->globalPos());
    }
    QGraphicsView::contextMenuEvent(event);
}

void DispSceneView::raiseAction()
{
    QGraphicsScene* canvas = scene();
    QGraphicsItem* target = contextItem();
    if (!canvas || !target)
        return;
    bool restacked = false;
    const QList<QGraphicsItem*> stack =
        canvas->items(canvas->itemsBoundingRect(), Qt::IntersectsItemBoundingRect, Qt::DescendingOrder);
    for (QGraphicsItem* item : stack) {
        if (item == target)
            break;
        if (item->parentItem() == target->parentItem()) {
            item->stackBefore(target);
            restacked = true;
        }
    }
    if (restacked)
        canvas->update();
}

void DispSceneView::lowerAction()
{
    QGraphicsScene* canvas = scene();
    QGraphicsItem* target = contextItem();
    if (!canvas || !target)
        return;
    bool passed = false;
    const QList<QGraphicsItem*> stack =
        canvas->items(canvas->itemsBoundingRect(), Qt::IntersectsItemBoundingRect, Qt::AscendingOrder);
    for (QGraphicsItem* item : stack) {
        if (item == target)
            break;
        if (item->parentItem() == target->parentItem()) {
            // Once the target stands below a sibling, restacking it below a higher one
            // changes nothing: Qt only ever moves an item down here.
            target->stackBefore(item);
            passed = true;
        }
    }
    if (passed)
        canvas->update();
}

void DispSceneView::update()
{
    viewport()->update();
}
