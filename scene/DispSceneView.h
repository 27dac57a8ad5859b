#pragma once

#include "FrameShrinker.h"
#include "SceneItemRef.h"

#include <QGraphicsView>
#include <QPointer>
#include <QRegion>

class FramePane;
class QGraphicsItem;
class QTimer;

// The editor's window onto the canvas being edited: shows the whole canvas scaled to fit,
// offers "Raise"/"Lower" for the item under a right click, and lets the middle button drag
// the view like a hand. Drops reach the canvas's own drop handling.
//
// The whole viewport is repainted on every change, at most once per frame interval of the
// canvas: items ask for repaints far more often than a panel takes frames (a scrolling
// text every 15 ms, a video at its own rate, each on its own timer), and every repaint
// also paints the widgets under the viewport. The view holds back the repaint requests of
// its window for the rest of an interval after each one, and asks again when the interval
// ends if one came meanwhile: the window's widgets repaint at most once per interval too.
// Paints the window system asks for (exposure) and grabs are not held.
//
// While the canvas streams, the view shows the frame the tick has just drawn for the
// panel, scaled, rather than drawing every item a second time; each new frame repaints it.
// Where the canvas lies on whole device pixels, an opaque pane over it shows the frames:
// a new frame then repaints the pane alone, not the viewport and the styled widgets the
// viewport lets through. Below half size the pane shows the frame shrunk with every pixel
// counted (a plain resampling would break up thin lines). Items reaching past the canvas
// still draw themselves beside it, with every third frame: that part is not on the panel,
// and each repaint of it repaints the widgets under the viewport there. The view draws all
// the items whenever the frame's picture would differ from theirs: while a mouse button is
// down (an item may be dragged) or an item is selected (outlines), when white could show
// through the frame, when the canvas shows below half size off whole pixels, and as soon
// as the frames stop. A hidden or minimised window does no preview work at all: nobody
// sees it.
// GUI thread only.
class DispSceneView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit DispSceneView(QGraphicsScene* scene);
    ~DispSceneView() override;

    // Shows scene, fitted with its aspect ratio kept.
    void setSceneAndFit(QGraphicsScene* scene);

    // The item "Raise"/"Lower" act on while it is still on the shown canvas; else null.
    QGraphicsItem* contextItem() const;

public slots:
    void raiseAction();
    void lowerAction();
    void update();

    // True while the view shows the tick's frames instead of drawing the items.
    bool isShowingFrames() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Under a panel canvas, the colour its panel shows where no item covers it.
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void fitSceneRect();
    void watchWindow();
    void releaseUpdates();
    void followFrames();
    void showNewFrame();
    void updateBeyondCanvas();
    // Whether the view can be seen at all: shown, in a window that is not minimised.
    bool isSeen() const;
    void setShowingFrames(bool showing);
    void drawFrame(QPainter& painter, const QImage& frame, const QPoint& origin);
    void paintBeyondCanvas(QPainter& painter, const QRegion& exposed);
    void paintPane(QPainter& painter);
    QRect canvasOnWholePixels() const;
    bool isBelowLeastFrameScale() const;
    bool isPaneShown() const;
    void placePane();
    // The tick's last frame while the view shows frames and it has the canvas's size.
    QImage lastFrame() const;
    // The tick's last frame when it shows the canvas as the items would draw it here;
    // else null.
    QImage frameShowingCanvas() const;

    SceneItemRef m_contextItem;
    QTimer* m_holdTimer = nullptr;
    QPointer<QWidget> m_window; // whose repaint requests are held
    bool m_requestHeld = false;
    QPointer<QGraphicsScene> m_frameSource; // whose new frames the view hears of
    QTimer* m_frameWatch = nullptr;         // ends showing frames when they stop coming
    bool m_showingFrames = false;
    QPointer<FramePane> m_pane; // shows the frames where the canvas lies on whole pixels
    FrameShrinker m_shrinker;   // holds the frame as the pane shows it below half size
    qint64 m_shrunkFrom = 0;    // cache key of the frame it was shrunk from
    int m_framesSinceBeyond = 0; // frames since what reaches past the canvas was repainted
    QRegion m_beyondCanvas;      // where it was repainted then, in viewport pixels
};
