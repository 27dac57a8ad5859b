#pragma once

#include "ThemeDialogs.h"

// The dialogs as the user sees them: message boxes and file dialogs without a parent.
// GUI thread.
class ThemeMessageDialogs : public ThemeDialogs
{
public:
    void warning(const QString& title, const QString& text) override;
    void information(const QString& title, const QString& text) override;
    Answer askOkCancel(const QString& title, const QString& text, const QString& okText,
                       const QString& cancelText) override;
    QString saveFileName(const QString& caption, const QString& folder, const QString& filter) override;
    QString openFileName(const QString& caption, const QString& folder, const QString& filter) override;
};
