/*
 * Registers the compiled-in pictures once per process, so a later load() does not undo unload().
 */
#include "ItemPictures.h"

#include <QtGlobal>

void ItemPictures::load()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(items);
        return true;
    }();
    Q_UNUSED(loaded);
}

void ItemPictures::unload()
{
    Q_CLEANUP_RESOURCE(items);
}
