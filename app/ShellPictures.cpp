#include "ShellPictures.h"

#include "EditorPictures.h"

#include <QtGlobal>

void ShellPictures::load()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(app);
        Q_INIT_RESOURCE(segled);
        return true;
    }();
    Q_UNUSED(loaded);
    EditorPictures::load();
}

void ShellPictures::unload()
{
    Q_CLEANUP_RESOURCE(app);
    Q_CLEANUP_RESOURCE(segled);
    EditorPictures::unload();
}
