/*
 * Works out a top-left position from an anchor rectangle, a window size and a free screen area,
 * then moves the window there. placeOver gathers the three from live widgets and leaves the
 * arithmetic to centredOver.
 */
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QPoint WindowPlacement::centredOver(const QRect& anchor, const QSize& size, const QRect& available)
{
    const QPoint centred(anchor.x() + (anchor.width() - size.width()) / 2,
                         anchor.y() + (anchor.height() - size.height()) / 2);
    if (available.isEmpty())
        return centred;
    // QRect::right() is left + width - 1, hence the + 1. On an area 0 to 1919 wide, a 400 wide
    // window centred at 1700 is pulled back to 1520.
    const int x = std::max(std::min(centred.x(), available.right() + 1 - size.width()), available.left());
    const int y = std::max(std::min(centred.y(), available.bottom() + 1 - size.height()), available.top());
    return QPoint(x, y);
}

void WindowPlacement::placeOver(QWidget* window, const QWidget* anchor)
{
    if (!window || !anchor)
        return;
    const QWidget* main = anchor->window();
    const QRect area = main->frameGeometry();
    const QScreen* screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    // The frame's size where the window has been shown before, its own size otherwise
    // (these windows are frameless: the two agree).
    const QSize size = window->frameGeometry().size().expandedTo(window->size());
    window->move(centredOver(area, size, available));
}
