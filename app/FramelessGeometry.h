#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

#include <optional>

// The move and resize rules of the frameless main window, as pure functions of sizes and
// positions, so they can be checked without a window manager.
//
// Edge codes are bit sets: left 1, right 2, top 4, bottom 8; corners combine two (5
// top-left, 6 top-right, 9 bottom-left, 10 bottom-right); 0 is inside.
//
// Threads: any (no state).
class FramelessGeometry
{
public:
    static constexpr int kEdgeNone = 0;
    static constexpr int kEdgeLeft = 1;
    static constexpr int kEdgeRight = 2;
    static constexpr int kEdgeTop = 4;
    static constexpr int kEdgeBottom = 8;
    // Width of the resize border and height of the strip that moves the window, in pixels.
    static constexpr int kBorderPx = 6;
    static constexpr int kDragStripPx = 60;

    enum class WindowState
    {
        Normal,
        Maximised,
    };

    enum class PressAction
    {
        None,
        Resize,
        Drag,
    };

    // The edge code of a position in window coordinates; corners take precedence.
    static int edgeAt(QSize window, QPoint pos);

    // What a left-button press at pos starts: a resize on an edge, a move in the top strip
    // away from the edges, nothing elsewhere or while maximised.
    static PressAction pressAction(QSize window, QPoint pos, WindowState state);

    // The window's rectangle while an edge is dragged: the aspect ratio of the geometry at
    // the press is kept, the size does not shrink below minimum (scaled up as a whole),
    // the opposite edge or the old centre stays in place and the top stays on screen.
    static QRect resized(QRect pressGeometry, int edge, QPoint travel, QSize minimum);

    // The window's top-left while it is moved: the mouse minus the offset it was grabbed
    // at, never above the screen's top.
    static QPoint dragged(QPoint globalMouse, QPoint grabOffset);

    // The resize cursor of an edge code; none for inside or an unknown code.
    static std::optional<Qt::CursorShape> cursorFor(int edge);
};
