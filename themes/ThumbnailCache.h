#pragma once

#include <QPixmap>
#include <QString>

// The one process-wide map from a background media path to its thumbnail, shared by both
// theme lists. A thumbnail stays until clearThemes drops the paths of its list, even when
// the file behind it is replaced. Colour thumbnails are not kept here (Qt's pixmap cache
// holds them).
// GUI thread only.
class ThumbnailCache
{
public:
    static bool contains(const QString& mediaPath);
    static QPixmap find(const QString& mediaPath);
    static void insert(const QString& mediaPath, const QPixmap& thumbnail);
    static void remove(const QString& mediaPath);
    static int size();
    // Test seam: every entry dropped.
    static void clear();
};
