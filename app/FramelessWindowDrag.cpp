/*
 * Turns mouse events into moves, resizes and cursor changes of one window. A press stores the
 * starting geometry or grab offset and sets a flag, moves apply FramelessGeometry's result while
 * the left button is held, and a release clears the flags. Events over child widgets reach the
 * same three handlers through childEvent, converted to window coordinates. The override cursor is
 * shared by the whole application, so a flag records whether this object has one in place.
 */
#include "FramelessWindowDrag.h"

#include "FramelessGeometry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>

#include <optional>

namespace {

bool isMouseEvent(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
           || type == QEvent::MouseMove;
}

} // namespace

FramelessWindowDrag::FramelessWindowDrag(QWidget* window)
    : m_window(window)
{
}

int FramelessWindowDrag::edgeAt(QPoint pos) const
{
    return FramelessGeometry::edgeAt(m_window->size(), pos);
}

void FramelessWindowDrag::setEdgeCursor(int edge)
{
    const std::optional<Qt::CursorShape> shape = FramelessGeometry::cursorFor(edge);
    if (!shape) {
        clearOverrideCursor();
        return;
    }
    // Qt keeps override cursors on a stack. Changing the top entry while ours is there keeps it at
    // one entry, so the single restore in clearOverrideCursor is enough.
    if (m_cursorOverridden) {
        QApplication::changeOverrideCursor(QCursor(*shape));
        return;
    }
    QApplication::setOverrideCursor(QCursor(*shape));
    m_cursorOverridden = true;
}

bool FramelessWindowDrag::hasOverrideCursor() const
{
    return m_cursorOverridden;
}

void FramelessWindowDrag::clearOverrideCursor()
{
    if (!m_cursorOverridden)
        return;
    QApplication::restoreOverrideCursor();
    m_cursorOverridden = false;
}

void FramelessWindowDrag::pressAt(QPoint pos, QPoint globalPos, Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return;
    const auto state = m_window->isMaximized() ? FramelessGeometry::WindowState::Maximised
                                               : FramelessGeometry::WindowState::Normal;
    switch (FramelessGeometry::pressAction(m_window->size(), pos, state)) {
    case FramelessGeometry::PressAction::Resize:
        m_resizing = true;
        m_resizeEdge = edgeAt(pos);
        m_pressGlobalPos = globalPos;
        // Each move is worked out from this geometry and not from the last one, so rounding errors
        // do not add up during a resize.
        m_pressGeometry = m_window->geometry();
        setEdgeCursor(m_resizeEdge);
        break;
    case FramelessGeometry::PressAction::Drag:
        m_dragging = true;
        // Keeps the grabbed point under the mouse: a press at 500 on a window at 420 stores 80,
        // and each move subtracts it again.
        m_dragOffset = globalPos - m_window->pos();
        break;
    case FramelessGeometry::PressAction::None:
        break;
    }
}

void FramelessWindowDrag::moveAt(QPoint pos, QPoint globalPos, Qt::MouseButtons buttons)
{
    // The held button is checked besides the flags, so a move without it is treated as plain
    // hovering even if a flag is still set.
    const bool leftHeld = buttons.testFlag(Qt::LeftButton);
    if (m_resizing && leftHeld) {
        m_window->setGeometry(FramelessGeometry::resized(m_pressGeometry, m_resizeEdge,
                                                         globalPos - m_pressGlobalPos, m_window->minimumSize()));
        return;
    }
    if (m_dragging && leftHeld) {
        m_window->move(FramelessGeometry::dragged(globalPos, m_dragOffset));
        return;
    }
    if (m_window->isMaximized())
        clearOverrideCursor();
    else
        setEdgeCursor(edgeAt(pos));
}

void FramelessWindowDrag::releaseAt(QPoint pos)
{
    // The pointer may have left the border during the resize, so the cursor is chosen again from
    // the release position.
    if (m_resizing) {
        m_resizing = false;
        m_resizeEdge = FramelessGeometry::kEdgeNone;
        if (m_window->isMaximized())
            clearOverrideCursor();
        else
            setEdgeCursor(edgeAt(pos));
    }
    m_dragging = false;
}

void FramelessWindowDrag::childEvent(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (!isMouseEvent(type) && type != QEvent::Leave)
        return;
    // The window passes its own events to the handlers itself; taking them here too would handle
    // them twice. The widget check also makes the cast below valid.
    if (watched == m_window || !watched->isWidgetType())
        return;
    auto* child = static_cast<QWidget*>(watched);
    // An application-wide filter also sees dialogs and other windows, whose events must not move
    // this one.
    if (child->window() != m_window)
        return;

    if (type == QEvent::Leave) {
        clearOverrideCursor();
        return;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Buttons near the border or in the top strip stay clickable, because their presses never
    // reach pressAt.
    if (qobject_cast<QAbstractButton*>(child)) {
        if (type == QEvent::MouseMove)
            clearOverrideCursor();
        return;
    }
    // The event's own position is relative to the child, so the window position is derived from
    // the global one.
    const QPoint pos = m_window->mapFromGlobal(mouse->globalPos());
    if (type == QEvent::MouseButtonPress)
        pressAt(pos, mouse->globalPos(), mouse->button());
    else if (type == QEvent::MouseButtonRelease)
        releaseAt(pos);
    else
        moveAt(pos, mouse->globalPos(), mouse->buttons());
}
