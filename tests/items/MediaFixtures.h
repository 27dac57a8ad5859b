#pragma once

// The media files of tests/data/media (made by its make-media.sh) and how their frames
// tell which frame they are.
#include <QColor>
#include <QImage>
#include <QString>

#include <cmath>

inline QString mediaFixture(const QString& name)
{
    return qEnvironmentVariable("TREVKA_SOURCE_DIR") + QStringLiteral("/tests/data/media/") + name;
}

// The indexed videos give frame i the luma 16 + 2 i (limited range grey).
inline int lumaFrameIndex(const QImage& picture)
{
    const QColor centre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    return int(std::lround(centre.red() * 219.0 / 255.0 / 2.0));
}

// The three-frame GIF: red, green, blue.
inline int colourFrameIndex(const QImage& picture)
{
    const QColor centre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    if (centre.red() > 200 && centre.green() < 50 && centre.blue() < 50)
        return 0;
    if (centre.green() > 200 && centre.red() < 50 && centre.blue() < 50)
        return 1;
    if (centre.blue() > 200 && centre.red() < 50 && centre.green() < 50)
        return 2;
    return -1;
}
