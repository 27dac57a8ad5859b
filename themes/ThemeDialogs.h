#pragma once

#include <QString>

// The boxes and file dialogs of the theme library and the theme lists, behind one small
// interface so the library runs headless in tests. ThemeMessageDialogs is the real one.
// GUI thread.
class ThemeDialogs
{
public:
    enum class Answer { Ok, Cancel };

    virtual ~ThemeDialogs() = default;

    virtual void warning(const QString& title, const QString& text) = 0;
    virtual void information(const QString& title, const QString& text) = 0;
    // An information box that can only be answered with its two buttons.
    virtual Answer askOkCancel(const QString& title, const QString& text, const QString& okText,
                               const QString& cancelText) = 0;
    // Empty when cancelled.
    virtual QString saveFileName(const QString& caption, const QString& folder, const QString& filter) = 0;
    virtual QString openFileName(const QString& caption, const QString& folder, const QString& filter) = 0;
};
