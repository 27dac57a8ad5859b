#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where the program's own windows without a parent (the settings window, the sensor
// table) open: centred over the main window and whole on its screen's free area. A
// window manager places a window that names no position of its own by its own rule,
// which for these windows is the screen's top-left corner, far from the window that
// opened them.
//
// GUI thread only (placeOver); centredOver is pure.
class WindowPlacement
{
public:
    // The top-left of a window of size centred over anchor and moved to lie within
    // available (its top-left corner first when it is larger).
    static QPoint centredOver(const QRect& anchor, const QSize& size, const QRect& available);
    // Moves window centred over anchor's window, on the screen that shows most of it.
    static void placeOver(QWidget* window, const QWidget* anchor);
};
