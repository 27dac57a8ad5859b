#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

// The values of the background section (144), as plain data. The background panel fills
// one and writes it; on load, and for a theme list's thumbnail, the payload is parsed
// into one before anything is applied.
// GUI thread (a plain value).
struct BackgroundSection
{
    enum Type { Colour = 0, Picture = 1, Video = 2, ScreenCapture = 3 };

    // A new canvas's background: a black colour, shown. A section that is refused or cut
    // short never hides it, which would hand the panel over to the screen capture and
    // stream the user's desktop.
    int type = Colour;
    QColor colour = Qt::black;
    int rotation = 0; // 0..3, clamped when read
    bool visible = true;
    QString fileName; // the media's file name in the theme's "res" folder; empty for 0, 3

    QByteArray toSection() const;

    // Every field is checked (StoredFields) before the values are handed out: a type
    // outside 0..3, a colour of unknown kind, a visibility byte other than 0 or 1 or a file
    // name that is not a plain name refuses the whole section (one log line names the
    // field) and gives the values above, the background shown. Fields missing at the
    // payload's end keep the values above. A rotation outside 0..3 is clamped (the stored one is not used on load).
    static BackgroundSection fromPayload(const QByteArray& payload);
};
