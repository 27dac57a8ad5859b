#pragma once

#include "BackgroundSection.h"

#include <QByteArray>
#include <QColor>
#include <QString>

class ThemeMediaNames;

// The background panel's theme section (144), written and read. Writing copies the file
// in use into the theme's "res" folder under the name the save gives it there (its own
// unless another file of the save took it first) and names that copy; reading takes a
// section of unknown origin into values the panel may apply, with the file it names
// inside the theme. The name the last save gave its file is remembered, so that the
// panel still finds the copy once the working file has gone.
// GUI thread only.
class BackgroundThemeSection
{
public:
    // A section as the panel applies it.
    struct Loaded
    {
        int type = BackgroundSection::Colour; // never a screen capture: that is the user's to start
        QColor colour = Qt::black;
        bool visible = true;
        QString path; // the picture or video inside the theme; empty when the section names none
    };

    // values, their file name aside, and source: the picture or video in use (empty for
    // a colour). The whole section, length included; empty when the copy failed: the save
    // must fail, and *failureReason (when given) says why in the system's words.
    QByteArray write(BackgroundSection values, const QString& source, const QString& resFolder,
                     ThemeMediaNames& names, QString* failureReason);
    // A section payload (tag first) from the theme in themeFolder.
    static Loaded read(const QString& themeFolder, const QByteArray& payload);

    // Where the theme written at themePath (folder + "/" + name) keeps source; empty when
    // it holds no such file.
    QString copyIn(const QString& themePath, const QString& source) const;

private:
    // The name the file gets in resFolder, reserved in names.
    QString mediaName(const QString& source, const QString& resFolder, ThemeMediaNames& names) const;
    // The name the last save gave source in "res" (its own unless that was taken).
    QString savedNameOf(const QString& source) const;

    // The file the last section written named, and the name it has in that theme's "res".
    struct SavedMedia
    {
        QString source;
        QString name;
    };
    SavedMedia m_saved;
};
