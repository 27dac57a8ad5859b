#pragma once

#include <QPoint>
#include <QRect>
#include <Qt>

class QEvent;
class QObject;
class QWidget;

// Moves and resizes a frameless window with the mouse, by FramelessGeometry's rules: a
// left press on the border resizes it (aspect ratio kept), one in the top strip moves it,
// and over the border the edge's resize cursor shows through the application's override
// cursor. The window hands it its own mouse events and, through an application event
// filter, those of its children, so the border and the top strip work over them too.
// GUI thread only.
class FramelessWindowDrag
{
public:
    explicit FramelessWindowDrag(QWidget* window);
    FramelessWindowDrag(const FramelessWindowDrag&) = delete;
    FramelessWindowDrag& operator=(const FramelessWindowDrag&) = delete;

    // The edge code of a position in window coordinates (FramelessGeometry::edgeAt).
    int edgeAt(QPoint pos) const;
    // Shows the resize cursor of an edge code; any other code removes this window's
    // override.
    void setEdgeCursor(int edge);
    bool hasOverrideCursor() const;
    void clearOverrideCursor();

    // Press, move and release in window coordinates.
    void pressAt(QPoint pos, QPoint globalPos, Qt::MouseButton button);
    void moveAt(QPoint pos, QPoint globalPos, Qt::MouseButtons buttons);
    void releaseAt(QPoint pos);

    // A mouse event or a leave of a child widget of the window, as the window's event
    // filter sees it; buttons keep their own presses and only drop the resize cursor.
    void childEvent(QObject* watched, QEvent* event);

private:
    QWidget* m_window;
    bool m_resizing = false;
    int m_resizeEdge = 0;
    QPoint m_pressGlobalPos;
    QRect m_pressGeometry;
    bool m_dragging = false;
    QPoint m_dragOffset;
    bool m_cursorOverridden = false;
};
