/*
 * Shows each request in a modal Qt dialog and returns once the user has closed it, so the caller
 * waits while other events may still be handled.
 */
#include "ThemeMessageDialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

void ThemeMessageDialogs::warning(const QString& title, const QString& text)
{
    QMessageBox::warning(nullptr, title, text);
}

void ThemeMessageDialogs::information(const QString& title, const QString& text)
{
    QMessageBox::information(nullptr, title, text);
}

ThemeDialogs::Answer ThemeMessageDialogs::askOkCancel(const QString& title, const QString& text,
                                                      const QString& okText, const QString& cancelText)
{
    QMessageBox box(QMessageBox::Information, title, text);
    QPushButton* ok = box.addButton(okText, QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(cancelText, QMessageBox::RejectRole);
    // Names the button that Esc and closing the window stand for, so both come back as Cancel.
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == ok ? Answer::Ok : Answer::Cancel;
}

QString ThemeMessageDialogs::saveFileName(const QString& caption, const QString& folder, const QString& filter)
{
    // An empty string comes back when the user cancels, so callers have to test for it.
    return QFileDialog::getSaveFileName(nullptr, caption, folder, filter);
}

QString ThemeMessageDialogs::openFileName(const QString& caption, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(nullptr, caption, folder, filter);
}
