#include "FrameTick.h"

#include "DebugLog.h"
#include "FrameShaper.h"
#include "OpaqueCover.h"
#include "PanelProducts.h"
#include "Transport.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QTimer>

FrameTick::FrameTick(QGraphicsScene& canvas, Transport* transport, const OpaqueCover& cover)
    : m_canvas(canvas)
    , m_transport(transport)
    , m_cover(cover)
{
    if (m_transport)
        connect(m_transport, &Transport::connectedChanged, this, &FrameTick::updateFrameTick);
    connect(&m_canvas, &QGraphicsScene::selectionChanged, this, &FrameTick::followSelection);
}

void FrameTick::shutDown()
{
    // The base scene removes the items after the canvas is gone: a selected one would
    // announce its leaving selection to a tick whose canvas no longer is one.
    disconnect(&m_canvas, &QGraphicsScene::selectionChanged, this, &FrameTick::followSelection);
    if (m_frameTimer)
        m_frameTimer->stop();
    // The transport is a child object of the canvas: its thread must end before it is
    // destroyed.
    if (m_transport && m_transport->isRunning())
        stopTransport();
}

// ---------------------------------------------------------------- sizing

void FrameTick::makeFrame(int width, int height)
{
    m_frame = QImage(width, height, FrameShaper::kFrameFormat);
    m_frameDrawn = false;
}

void FrameTick::takeFreeFrame()
{
    QImage spent = m_transport ? m_transport->takeSpentFrame(m_frame.size()) : QImage();
    // A listener of frameHandedOver (this thread) may still hold it.
    if (spent.isDetached())
        m_frame = std::move(spent);
    else
        makeFrame(m_frame.width(), m_frame.height());
}

bool FrameTick::frameTickWanted() const
{
    // Frames of a canvas without a connected panel go nowhere (the editor's preview shows
    // the canvas itself, not the frames), so only the selection hold needs the tick then.
    return (m_transport && m_transport->isConnected()) || m_selectionFlash;
}

void FrameTick::updateFrameTick()
{
    if (!m_frameTimer)
        return; // unsized or stopped: initScene decides
    if (!frameTickWanted())
        m_frameTimer->stop();
    else if (!m_frameTimer->isActive())
        m_frameTimer->start(kFrameIntervalMs);
}

void FrameTick::initScene(int width, int height)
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
    m_canvas.setSceneRect(0, 0, width, height);
    const QRectF canvas = m_canvas.sceneRect();
    m_transportPanelSize = QSize(int(canvas.width()), int(canvas.height()));
    if (m_transport)
        m_transport->setPanelSize(m_transportPanelSize.width(), m_transportPanelSize.height());
    makeFrame(width, height);
    m_frameTimer = new QTimer(&m_canvas);
    m_frameTimer->setInterval(kFrameIntervalMs);
    connect(m_frameTimer, &QTimer::timeout, this, &FrameTick::renderFrame);
    updateFrameTick();
}

void FrameTick::resizeScene(int width, int height)
{
    if (m_frameTimer)
        m_frameTimer->stop();
    m_canvas.setSceneRect(0, 0, width, height);
    makeFrame(width, height);
    // An unsized canvas gets its tick from initScene.
    updateFrameTick();
}

bool FrameTick::isRunning() const
{
    return m_frameTimer && m_frameTimer->isActive();
}

QImage FrameTick::renderedFrame() const
{
    return m_frameDrawn ? m_frame : QImage();
}

int FrameTick::rotation() const
{
    return m_rotation;
}

void FrameTick::setRotation(int index)
{
    m_rotation = index;
}

// ---------------------------------------------------------------- selection hold

void FrameTick::startSelectionFlash()
{
    m_selectionFlash = true;
    m_flashTicks = 0;
    updateFrameTick();
}

// The frame tick draws the outline of a selected item into the panel's frames: a
// selection that no hold counts would stay on the panel for good.
void FrameTick::followSelection()
{
    if (!m_canvas.selectedItems().isEmpty()) {
        startSelectionFlash();
        return;
    }
    if (!m_selectionFlash)
        return;
    m_selectionFlash = false;
    m_flashTicks = 0;
    updateFrameTick();
}

bool FrameTick::selectionFlashActive() const
{
    return m_selectionFlash;
}

// ---------------------------------------------------------------- the tick

QImage FrameTick::shapeForTransport(const QImage& frame) const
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

void FrameTick::renderFrame()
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
    const QRectF canvas = m_canvas.sceneRect();
    const bool drawnOneToOne = canvas == QRectF(QPointF(0, 0), QSizeF(m_frame.size()));
    if (!drawnOneToOne || !m_cover.isCovered())
        m_frame.fill(kUnderlayColor);
    {
        QPainter painter(&m_frame);
        m_canvas.render(&painter, QRectF(m_frame.rect()), canvas, Qt::KeepAspectRatio);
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
        m_canvas.clearSelection();
        updateFrameTick();
    }
}

// ---------------------------------------------------------------- transport thread

void FrameTick::stopTransport()
{
    // Interruption, a wake-up of the transport's pause and a bounded wait.
    if (!m_transport->stop(kTransportStopWaitMs))
        DebugLog::write(QStringLiteral("clearThread: transport wait timeout, may be stuck"));
    DebugLog::write(QStringLiteral("DispScene::clearThread finish"));
}

void FrameTick::clearThread()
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

void FrameTick::restartTransport()
{
    if (m_transport && !m_transport->isRunning())
        m_transport->start(QThread::InheritPriority);
}
