/*
 * Wraps one hash map, reached through cache(), behind static functions, so all callers share the
 * same entries. The key is the path string exactly as given; two spellings of one path are two
 * entries.
 */
#include "ThumbnailCache.h"

#include <QHash>

namespace {

QHash<QString, QPixmap>& cache()
{
    // Created on the first call and kept until the program ends.
    static QHash<QString, QPixmap> thumbnails;
    return thumbnails;
}

} // namespace

bool ThumbnailCache::contains(const QString& mediaPath)
{
    return cache().contains(mediaPath);
}

QPixmap ThumbnailCache::find(const QString& mediaPath)
{
    // A path not in the map gives a null pixmap.
    return cache().value(mediaPath);
}

void ThumbnailCache::insert(const QString& mediaPath, const QPixmap& thumbnail)
{
    cache().insert(mediaPath, thumbnail);
}

void ThumbnailCache::remove(const QString& mediaPath)
{
    cache().remove(mediaPath);
}

int ThumbnailCache::size()
{
    return cache().size();
}

void ThumbnailCache::clear()
{
    cache().clear();
}
