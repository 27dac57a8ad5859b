#pragma once

#include "ThemeDialogs.h"

#include <QStringList>

// Records every box and answers the dialogs from prepared values.
class FakeThemeDialogs : public ThemeDialogs
{
public:
    void warning(const QString& title, const QString& text) override { shown << title + QStringLiteral("|") + text; }
    void information(const QString& title, const QString& text) override
    {
        shown << title + QStringLiteral("|") + text;
    }
    Answer askOkCancel(const QString& title, const QString& text, const QString&, const QString&) override
    {
        shown << title + QStringLiteral("|") + text;
        return okCancelAnswer;
    }
    QString saveFileName(const QString&, const QString& folder, const QString&) override
    {
        lastDialogFolder = folder;
        return saveAnswer;
    }
    QString openFileName(const QString&, const QString& folder, const QString&) override
    {
        lastDialogFolder = folder;
        return openAnswer;
    }

    QStringList shown;
    Answer okCancelAnswer = Answer::Ok;
    QString saveAnswer;
    QString openAnswer;
    QString lastDialogFolder;
};
