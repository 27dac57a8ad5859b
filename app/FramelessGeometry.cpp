/*
 * Works out from plain numbers which border a point lies on, what a press there starts and where
 * the window goes. The code from edgeAt serves the whole gesture: pressAction tests it, resized
 * reads its bits and cursorFor maps it to a cursor. resized expects the geometry at the press and
 * the whole travel since then, not the last step.
 */
#include "FramelessGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// To the nearest integer, halves away from zero.
int nearest(double value)
{
    return int(std::lround(value));
}

bool has(int edge, int bit)
{
    return (edge & bit) != 0;
}

// Where the new span starts: the far end kept, the near end kept, or the centre kept.
int placeSpan(int start, int oldLength, int newLength, bool keepEnd, bool keepStart)
{
    // With start 100 and a length going from 800 to 700, keeping the near end gives 100, keeping
    // the far end 200 and keeping the centre 150.
    if (keepStart)
        return start;
    if (keepEnd)
        return start + oldLength - newLength;
    return start + nearest((oldLength - newLength) / 2.0);
}

} // namespace

int FramelessGeometry::edgeAt(QSize window, QPoint pos)
{
    // Both limits are inclusive. In a window 800 wide, x from 0 to 6 is left and from 794 to 799
    // is right.
    const bool left = pos.x() <= kBorderPx;
    const bool right = pos.x() >= window.width() - kBorderPx;
    const bool top = pos.y() <= kBorderPx;
    const bool bottom = pos.y() >= window.height() - kBorderPx;
    if (top && left)
        return kEdgeTop | kEdgeLeft;
    if (top && right)
        return kEdgeTop | kEdgeRight;
    if (bottom && left)
        return kEdgeBottom | kEdgeLeft;
    if (bottom && right)
        return kEdgeBottom | kEdgeRight;
    if (left)
        return kEdgeLeft;
    if (right)
        return kEdgeRight;
    if (top)
        return kEdgeTop;
    if (bottom)
        return kEdgeBottom;
    return kEdgeNone;
}

FramelessGeometry::PressAction FramelessGeometry::pressAction(QSize window, QPoint pos,
                                                              WindowState state)
{
    if (state == WindowState::Maximised)
        return PressAction::None;
    // The edge test comes first, so away from the sides y from 0 to 6 resizes and 7 to 59 drags.
    if (edgeAt(window, pos) != kEdgeNone)
        return PressAction::Resize;
    if (pos.y() < kDragStripPx)
        return PressAction::Drag;
    return PressAction::None;
}

QRect FramelessGeometry::resized(QRect pressGeometry, int edge, QPoint travel, QSize minimum)
{
    // At least 1, because both lengths are used as divisors below.
    const int oldWidth = std::max(1, pressGeometry.width());
    const int oldHeight = std::max(1, pressGeometry.height());
    int width = 0;
    int height = 0;
    // Width leads for the sides and the corners, so a corner ignores vertical travel. Pulling the
    // right edge of 800 x 600 by 80 gives 880 x 660.
    if (has(edge, kEdgeLeft) || has(edge, kEdgeRight)) {
        width = has(edge, kEdgeLeft) ? oldWidth - travel.x() : oldWidth + travel.x();
        width = std::max(1, width);
        height = nearest(width * double(oldHeight) / oldWidth);
    } else {
        height = has(edge, kEdgeTop) ? oldHeight - travel.y() : oldHeight + travel.y();
        height = std::max(1, height);
        width = nearest(height * double(oldWidth) / oldHeight);
    }
    if (width < minimum.width() || height < minimum.height()) {
        // The larger factor satisfies both minimums. For 800 x 600 with a minimum of 640 x 450 the
        // factors are 0.75 and 0.8, so the result is 640 x 480.
        const double factor = std::max(double(minimum.height()) / oldHeight,
                                       double(minimum.width()) / oldWidth);
        width = nearest(oldWidth * factor);
        height = nearest(oldHeight * factor);
    }
    const int x = placeSpan(pressGeometry.x(), oldWidth, width, has(edge, kEdgeLeft),
                            has(edge, kEdgeRight));
    const int y = placeSpan(pressGeometry.y(), oldHeight, height, has(edge, kEdgeTop),
                            has(edge, kEdgeBottom));
    // Clamping y moves the rectangle down and leaves its size alone.
    return QRect(x, std::max(0, y), width, height);
}

QPoint FramelessGeometry::dragged(QPoint globalMouse, QPoint grabOffset)
{
    const QPoint topLeft = globalMouse - grabOffset;
    // Only y is limited; x may be negative, so the window can hang over the left side.
    return QPoint(topLeft.x(), std::max(0, topLeft.y()));
}

std::optional<Qt::CursorShape> FramelessGeometry::cursorFor(int edge)
{
    switch (edge) {
    case kEdgeLeft:
    case kEdgeRight:
        return Qt::SizeHorCursor;
    case kEdgeTop:
    case kEdgeBottom:
        return Qt::SizeVerCursor;
    case kEdgeTop | kEdgeLeft:
    case kEdgeBottom | kEdgeRight:
        return Qt::SizeFDiagCursor;
    case kEdgeTop | kEdgeRight:
    case kEdgeBottom | kEdgeLeft:
        return Qt::SizeBDiagCursor;
    default:
        return std::nullopt;
    }
}
