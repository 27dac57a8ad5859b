/*
 * A press stores the grab point, moves reapply it to the cursor position, and release ends the
 * drag.
 */
#include "TitleBandDrag.h"

#include "FramelessGeometry.h"

#include <QMouseEvent>
#include <QWidget>

TitleBandDrag::TitleBandDrag(int firstRowPx, int lastRowPx)
    : m_firstRowPx(firstRowPx)
    , m_lastRowPx(lastRowPx)
{
}

bool TitleBandDrag::press(QWidget* window, QMouseEvent* event)
{
    const int y = event->pos().y();
    if (event->button() != Qt::LeftButton || y < m_firstRowPx || y > m_lastRowPx)
        return false;
    // Measured from the frame's corner in screen coordinates: a press at (510, 305) on a window at
    // (500, 300) stores (10, 5).
    m_grabOffset = event->globalPos() - window->frameGeometry().topLeft();
    m_dragging = true;
    event->accept();
    return true;
}

bool TitleBandDrag::move(QWidget* window, QMouseEvent* event)
{
    // The button is checked as well, so a missed release does not leave the window following the
    // cursor.
    if (!m_dragging || !(event->buttons() & Qt::LeftButton))
        return false;
    window->move(FramelessGeometry::dragged(event->globalPos(), m_grabOffset));
    event->accept();
    return true;
}

void TitleBandDrag::release()
{
    m_dragging = false;
}
