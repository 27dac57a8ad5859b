/*
 * Registers or removes the window's own resources, then does the same for the two other picture
 * sets.
 */
#include "ShellPictures.h"

#include "EditorPictures.h"
#include "SegLedPictures.h"

#include <QtGlobal>

void ShellPictures::load()
{
    // The static initialiser runs once per process, however often load is called.
    static const bool loaded = [] {
        Q_INIT_RESOURCE(app);
        return true;
    }();
    Q_UNUSED(loaded);
    EditorPictures::load();
    SegLedPictures::load();
}

void ShellPictures::unload()
{
    Q_CLEANUP_RESOURCE(app);
    SegLedPictures::unload();
    EditorPictures::unload();
}
