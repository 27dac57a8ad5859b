#pragma once

#include <QPoint>

class QMouseEvent;
class QWidget;

// Moves a frameless window by a band along its top: a left press whose position lies
// within the band grabs the window at that point, moves with the left button held carry
// it so the point stays under the cursor, and a release lets it go. Presses elsewhere,
// other buttons and moves without a grab do nothing.
//
// GUI thread; the window forwards its mouse events.
class TitleBandDrag
{
public:
    // The band's rows, in pixels below the window's top edge, both included.
    TitleBandDrag(int firstRowPx, int lastRowPx);

    // True when the press grabbed the window (the event is then accepted).
    bool press(QWidget* window, QMouseEvent* event);
    // True when the move carried the window.
    bool move(QWidget* window, QMouseEvent* event);
    void release();
    bool dragging() const { return m_dragging; }

private:
    int m_firstRowPx;
    int m_lastRowPx;
    bool m_dragging = false;
    QPoint m_grabOffset;
};
