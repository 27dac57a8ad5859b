#pragma once

#include <QImage>
#include <QObject>
#include <QSize>

class OpaqueCover;
class QGraphicsScene;
class QTimer;
class Transport;

// The frame tick of one panel canvas: sizes the canvas and its frame, renders the canvas
// every 33 ms into the frame it hands to the canvas's transport, keeps a selection for the
// selection hold, and stops and restarts the transport thread.
//
// The tick runs only while the transport is connected, or while the selection hold counts:
// the default canvas, whose transport never connects, renders nothing at idle, and a
// canvas streams from the moment its panel connects.
//
// Its timer is a child of the canvas, not of the tick: whoever looks at the canvas's own
// timers (a benchmark that drives the ticks itself) finds it there.
//
// Threads: everything here runs on the GUI thread. The transport's thread never touches
// the canvas: frames cross as image values through Transport::send.
class FrameTick : public QObject
{
    Q_OBJECT

public:
    static constexpr int kFrameIntervalMs = 33;
    static constexpr int kSelectionHoldFrames = 100;
    static constexpr int kTransportStopWaitMs = 3000;
    // What a panel shows where no item covers its canvas.
    static constexpr Qt::GlobalColor kUnderlayColor = Qt::white;

    // The canvas, its transport (may be null) and the canvas's cover check outlive the tick.
    FrameTick(QGraphicsScene& canvas, Transport* transport, const OpaqueCover& cover);

    // First sizing: canvas rectangle, the transport's panel size, the frame and the tick.
    // A second call resizes instead, telling the transport a new panel size when it differs.
    void initScene(int width, int height);
    // A new canvas size with the tick kept running; the transport is not told.
    void resizeScene(int width, int height);

    int rotation() const;
    void setRotation(int index);

    // Keeps the current selection for 100 more frames, then clears it.
    void startSelectionFlash();
    bool selectionFlashActive() const;

    // Stops the tick and the transport thread and lets the frame go: unsized again.
    void clearThread();
    void restartTransport();
    // The canvas is going: its selection no longer reaches the tick, the tick stops and
    // the transport thread ends before the canvas destroys it.
    void shutDown();

    bool isRunning() const;
    QImage renderedFrame() const;

public slots:
    // One tick: render, rotate, pad, hand to the transport, count the selection hold.
    void renderFrame();

signals:
    // Every frame handed to the transport, as handed (after rotation and padding).
    void frameHandedOver(const QImage& frame);

private:
    void makeFrame(int width, int height);
    void takeFreeFrame();
    bool frameTickWanted() const;
    void followSelection();
    // Runs the tick while frames have somewhere to go or the selection hold counts.
    void updateFrameTick();
    void stopTransport();
    QImage shapeForTransport(const QImage& frame) const;

    QGraphicsScene& m_canvas;
    Transport* m_transport = nullptr;
    const OpaqueCover& m_cover;
    QImage m_frame;
    bool m_frameDrawn = false; // m_frame holds the last tick's picture
    QTimer* m_frameTimer = nullptr;
    int m_rotation = 0;
    bool m_selectionFlash = false;
    int m_flashTicks = 0;
    QSize m_transportPanelSize;
};
