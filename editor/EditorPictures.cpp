/*
 * Registers the editor's compiled-in pictures once, however often load() is called, and passes
 * each call on to ItemPictures.
 */
#include "EditorPictures.h"

#include "ItemPictures.h"

#include <QtGlobal>

void EditorPictures::load()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(editor);
        return true;
    }();
    Q_UNUSED(loaded);
    ItemPictures::load();
}

void EditorPictures::unload()
{
    Q_CLEANUP_RESOURCE(editor);
    ItemPictures::unload();
}
