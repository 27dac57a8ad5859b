#pragma once

// What the capture-area panel's tests share: the canvas's background item as the theme
// library finds it, the boxes that say a desktop gives no pictures, mouse events on the
// frame window, and a section's payload as the theme library hands it over.
#include "DispCaptureBox.h"
#include "DispScene.h"
#include "DispWidget.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QWidget>

inline constexpr int kWaitMs = 60000;

// The canvas's background item as the theme library finds it: only its name and
// visibility matter here.
inline DispWidget* addBackground(DispScene& canvas, bool visible)
{
    auto* background = new DispWidget();
    background->setObjectName(QStringLiteral("image_background"));
    canvas.addItem(background);
    background->setVisible(visible);
    return background;
}

inline QList<QMessageBox*> unavailableBoxes()
{
    QList<QMessageBox*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box && box->isVisible() && box->text() == QLatin1String(DispCaptureBox::kUnavailableText))
            found.append(box);
    }
    return found;
}

inline void sendMouse(QWidget& window, QEvent::Type type, const QPoint& global, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(global - window.pos()), QPointF(global), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

// The section's payload as the theme library hands it over (tag first, no length).
inline QByteArray payloadOf(const QByteArray& section)
{
    return section.mid(4);
}
