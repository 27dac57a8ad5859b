/*
 * Makes a button whose look comes entirely from its style sheet; the parent owns it and the caller
 * connects its click.
 */
#include "TitleBarCloseButton.h"

#include <QToolButton>

QToolButton* TitleBarCloseButton::make(QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setFixedSize(16, 16);
    button->setStyleSheet(
        QStringLiteral("QToolButton{border-image: url(:/images/home/setting_close.png);}"
                       "QToolButton:pressed, QToolButton:checked{border-image: "
                       "url(:/images/home/setting_close_pressed.png);}"));
    return button;
}
