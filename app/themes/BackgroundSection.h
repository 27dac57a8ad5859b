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

    int type = Colour;
    QColor colour;
    int rotation = 0; // 0..3, clamped when read
    bool visible = false;
    QString fileName; // the media's file name in the theme's "res" folder; empty for 0, 3

    QByteArray toSection() const;

    // Fields missing at the payload's end keep the values above; the first bad stream
    // status ends the reading. A rotation outside 0..3 is clamped.
    static BackgroundSection fromPayload(const QByteArray& payload);
};
