#pragma once

#include <QString>

// The look of the program's popups, written out in full so that none takes colours from
// the style sheets of the widgets it opens over: a popup is a child of the widget that
// opens it (a menu of its button, a tool tip of its widget), and a dark background or a
// white label text meant for the window would otherwise make it a dark box without
// readable text, or white text on a light tip.
// GUI thread.
class PopupLook
{
public:
    // Context menus: black text on white, the entry under the pointer white on grey,
    // disabled entries grey.
    static QString menu();
    // Tool tips: black text on white in a grey frame. Goes into the style sheet of every
    // window whose sheet colours its labels, after that rule (a tip is a label).
    static QString toolTip();
};
