// DispScene's frame tick: sizing the canvas and its frame, rendering each tick into the
// frame handed to the transport, the selection hold, and stopping and restarting the
// transport thread.
#include "DispScene.h"

#include "DebugLog.h"
#include "DispWidget.h"
#include "FrameShaper.h"
#include "PanelProducts.h"
#include "PixelGrid.h"
#include "Transport.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>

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

namespace {

// Whether one item paints every pixel of the canvas with an opaque colour of its own.
bool coversCanvas(const QGraphicsItem* item, const QRectF& canvas)
{
    // Only a whole panel item counts: a parent's opacity, effect or clip would change what
    // a child paints, and the opaque area of Qt's own shape items takes in their pen,
    // translucent or not.
    if (item->parentItem() || !item->isVisible() || item->opacity() < 1.0 || item->graphicsEffect()
        || (item->flags() & (QGraphicsItem::ItemClipsToShape | QGraphicsItem::ItemClipsChildrenToShape)))
        return false;
    const QGraphicsObject* object = const_cast<QGraphicsItem*>(item)->toGraphicsObject();
    if (!qobject_cast<const DispWidget*>(object))
        return false;
    const QTransform toScene = item->sceneTransform();
    if (!PixelGrid::isWholePixelShift(toScene))
        return false;
    // What an item paints lies within its own and its children's bounds: a smaller item
    // (a label, a gauge) is passed by without asking for its opaque area.
    if (!toScene.mapRect(item->boundingRect() | item->childrenBoundingRect()).contains(canvas))
        return false;
    // Only a rectangle counts: QPainterPath::contains takes a shared edge for a crossing,
    // and a curved area's edge pixels are blended.
    const QPainterPath opaque = toScene.map(item->opaqueArea());
    QPainterPath box;
    box.addRect(opaque.boundingRect());
    return !opaque.isEmpty() && opaque == box && box.boundingRect().contains(canvas);
}

} // namespace

bool DispScene::isCoveredOpaquely() const
{
    const QRectF canvas = sceneRect();
    if (canvas.isEmpty())
        return false;
    // Asked at every tick, by the tick and by the preview. The item that covered the canvas
    // at the last look nearly always still does (a background is there for good): it alone
    // is asked again, every time, since a video's picture changes with every frame and a
    // frame painted over a cover that went would keep the last frame's pixels where white
    // belongs. The other items are looked at only once it no longer covers.
    if (QGraphicsItem* last = m_coverItem.get(this); last && coversCanvas(last, canvas))
        return true;
    m_coverItem = SceneItemRef();
    const QList<QGraphicsItem*> all = items(Qt::AscendingOrder);
    for (QGraphicsItem* item : all) {
        if (coversCanvas(item, canvas)) {
            m_coverItem = SceneItemRef(item);
            return true;
        }
    }
    return false;
}

void DispScene::startSelectionFlash()
{
    m_selectionFlash = true;
    m_flashTicks = 0;
    updateFrameTick();
}

// The frame tick draws the outline of a selected item into the panel's frames: a
// selection that no hold counts would stay on the panel for good.
void DispScene::followSelection()
{
    if (!selectedItems().isEmpty()) {
        startSelectionFlash();
        return;
    }
    if (!m_selectionFlash)
        return;
    m_selectionFlash = false;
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
        m_frame.fill(kUnderlayColor);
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
