#pragma once

class QToolButton;
class QWidget;

// The 16 x 16 close button of the program's frameless windows' title bars, drawn with
// ":/images/home/setting_close.png" (the "_pressed" picture while pressed or checked).
// GUI thread.
class TitleBarCloseButton
{
public:
    static QToolButton* make(QWidget* parent);
};
