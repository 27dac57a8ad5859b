#include "PictureCache.h"

#include "DebugLog.h"

#include <QHash>

namespace {

struct Cache
{
    QHash<QString, QPixmap> pictures;
    int decodes = 0;
};

Cache& cache()
{
    static Cache instance;
    return instance;
}

} // namespace

QPixmap PictureCache::pixmap(const QString& path)
{
    Cache& store = cache();
    const auto found = store.pictures.constFind(path);
    if (found != store.pictures.constEnd())
        return found.value();
    ++store.decodes;
    QPixmap picture(path);
    if (picture.isNull())
        DebugLog::write(QStringLiteral("PictureCache: cannot load picture ") + path);
    // A failed path stays in the cache as a null pixmap, so it is reported once.
    store.pictures.insert(path, picture);
    return picture;
}

QSize PictureCache::size(const QString& path)
{
    return pixmap(path).size();
}

QIcon PictureCache::icon(const QString& path)
{
    QIcon result;
    const QPixmap picture = pixmap(path);
    if (!picture.isNull())
        result.addPixmap(picture);
    return result;
}

QIcon PictureCache::checkedIcon(const QString& normal, const QString& checked)
{
    QIcon result = icon(normal);
    const QPixmap picture = pixmap(checked);
    if (!picture.isNull())
        result.addPixmap(picture, QIcon::Normal, QIcon::On);
    return result;
}

QIcon PictureCache::activeIcon(const QString& normal, const QString& active)
{
    QIcon result = icon(normal);
    const QPixmap picture = pixmap(active);
    if (!picture.isNull())
        result.addPixmap(picture, QIcon::Active);
    return result;
}

int PictureCache::decodeCount()
{
    return cache().decodes;
}
