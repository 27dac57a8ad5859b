#pragma once

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QWidget>

// The window with which the user picks the capture region on the desktop: frameless,
// see-through and as large as the primary screen, with a red rectangle at its origin.
// Dragging with the left button moves the window (so the rectangle), the wheel scales the
// rectangle by 1.1 or 0.9, a double click or Escape hides it; every move or scaling is
// reported in screen coordinates.
//
// Screen coordinates are the primary screen's own pixels, its top-left at 0, 0, as the
// grab takes them: with several monitors the primary one need not sit at the desktop's
// origin, and the window is placed on the desktop by adding the screen's top-left.
//
// The rectangle is always kept whole on the screen, whatever it is asked to show: the
// capture panel shows this window application-modal, and a rectangle off the screen would
// leave nothing to double-click while the program takes no input. Without a compositing
// manager X11 windows are not see-through, so the window is masked to the rectangle's
// outline band and leaves the rest of the screen visible.
//
// GUI thread only.
class DispFrameWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kInitialSide = 480;
    static constexpr int kMinimumSide = 16;
    // How far into the rectangle the window takes the mouse and shows itself.
    static constexpr int kOutlineBand = 4;

    explicit DispFrameWidget(QWidget* parent = nullptr);

    // Unless the user is scaling with the wheel: the window moves to rect's position and
    // the rectangle takes its size; a side of 0 or less shows the distance to the screen's
    // edge. Held on the screen (heldOnScreen).
    void setCaptureRect(const QRectF& rect);
    // The red rectangle in window coordinates (its top-left is the origin).
    QRectF frameRect() const;
    // What the rectangle covers on the screen.
    QRect screenRect() const;
    bool isScaling() const;

    // One wheel step of a side: at least one pixel more up to the screen's side, or less
    // down to the minimum (a side already below it stays).
    static int stepSide(int side, bool grow, int screenSide);
    // The rectangle's side for a requested one: a side of 0 or less reaches from start to
    // the screen's edge; then between 1 and the screen's side.
    static int fittedSide(qreal requested, int start, int screenSide);
    // The top-left that keeps a rectangle of size whole on the screen.
    static QPoint keptOnScreen(const QPoint& topLeft, const QSize& size, const QRect& screen);
    // Where the rectangle shows rect on a screen of size: its start on the screen, its
    // sides fitted (fittedSide), then moved to lie whole on it.
    static QRect heldOnScreen(const QRectF& rect, const QSize& screen);

signals:
    void updateCaptureRect(const QRectF& rect);
    void closeFrame();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // A requested left or top edge on the screen (not a number: 0).
    static int startOnScreen(qreal requested, int screenSide);
    // topLeft in screen coordinates.
    void placeRectangle(const QPoint& topLeft, const QSize& size);
    void closeByUser();
    void updateMask();

    QRectF m_frameRect{0, 0, kInitialSide, kInitialSide};
    QPoint m_dragOffset;
    bool m_scaling = false;
};
