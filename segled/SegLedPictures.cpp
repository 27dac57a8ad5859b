/*
 * Registers the compiled-in picture resources once, however often load() is called.
 */
#include "SegLedPictures.h"

#include <QtGlobal>

void SegLedPictures::load()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(segled);
        return true;
    }();
    Q_UNUSED(loaded);
}

void SegLedPictures::unload()
{
    Q_CLEANUP_RESOURCE(segled);
}
