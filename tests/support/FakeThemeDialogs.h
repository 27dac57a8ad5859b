/*
 * Plays the part of message boxes and file dialogs without opening a window: calls note their
 * texts in string lists, joined by a bar, and those that need an answer return one from a public
 * field set beforehand.
 */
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
    Answer askOkCancel(const QString& title, const QString& text, const QString& okText,
                       const QString& cancelText) override
    {
        shown << title + QStringLiteral("|") + text;
        // One question adds to both lists: title and text to shown, the button labels here.
        asked << okText + QStringLiteral("|") + cancelText;
        return okCancelAnswer;
    }
    QString saveFileName(const QString& caption, const QString& folder, const QString& filter) override
    {
        lastDialogFolder = folder;
        asked << caption + QStringLiteral("|") + filter;
        return saveAnswer;
    }
    QString openFileName(const QString& caption, const QString& folder, const QString& filter) override
    {
        lastDialogFolder = folder;
        asked << caption + QStringLiteral("|") + filter;
        return openAnswer;
    }

    QStringList shown;
    // The buttons of each question and the caption and filter of each file dialog.
    QStringList asked;
    Answer okCancelAnswer = Answer::Ok;
    // Null until a test sets it, which is also what Qt's own file dialogs return on cancel.
    QString saveAnswer;
    QString openAnswer;
    QString lastDialogFolder;
};
