/*
 * Supplies fixed style sheets for menus and tool tips, black on white; the selected and disabled
 * item rules override the general item colours in those states.
 */
#include "PopupLook.h"

QString PopupLook::menu()
{
    return QStringLiteral("QMenu{background-color: white; color: black;}"
                          "QMenu::item{background-color: white; color: black;}"
                          "QMenu::item:selected{background-color: gray; color: white;}"
                          "QMenu::item:disabled{background-color: transparent; color: gray;}");
}

QString PopupLook::toolTip()
{
    return QStringLiteral("QToolTip{color: black; background-color: white; border: 1px solid gray;}");
}
