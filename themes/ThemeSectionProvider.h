#pragma once

#include "ThemeLoadContext.h"
#include "ThemeSaveContext.h"

#include <QByteArray>
#include <QStringList>

// One editor panel as the theme library sees it: the panel that owns one section of the
// theme file. Each panel writes its whole section and reads its own payload back; the
// library joins the sections on save (in ThemeSectionTag::kSaveOrder) and, on load,
// splits the file and hands each payload to the panel its tag names: the background
// (144) in a first pass, every other section in a second. A section whose tag has no
// provider is skipped on load and kept as it was (ThemeKeptSections): a save of that
// canvas writes it back in its place.
//
// Panels build their sections with ThemeSectionWriter and read them with
// ThemeSectionReader (plain values first, then apply; counts through boundedCount).
// Everything here is called on the GUI thread.
class ThemeSectionProvider
{
public:
    virtual ~ThemeSectionProvider() = default;

    // ThemeSectionTag value of the section this panel owns.
    virtual int sectionTag() const = 0;

    // The whole section, length field included. An empty array means the section could
    // not be made (a media copy failed): the save then fails and the old theme stays.
    virtual QByteArray saveSection(const ThemeSaveContext& context) = 0;

    // The section's payload (without the length field, tag first), from a file of
    // unknown origin: never trust a count, a length or a name in it.
    virtual void loadSection(const QByteArray& payload, const ThemeLoadContext& context) = 0;

    // The editor is being cleared for a load or a reset, after the canvas dropped its
    // theme items: item panels drop their entries (clearItems); the background and
    // capture panels make sure their item exists again (ensureBackgroundItem,
    // ensureCaptureItem).
    virtual void clearForLoad() {}

    // Another theme is about to be loaded or this theme's media replaced: stop the media
    // decoders (clearThread).
    virtual void stopMedia() {}

    // The rotation index 0..3 in force changed, or was set again after a load (setRotate).
    virtual void setRotation(int index) { (void)index; }

    // The theme just written was built in builtFolder, which now lies at themeFolder:
    // items and fields that name a file below builtFolder (a media copy made by this
    // save) name it below themeFolder from now on.
    virtual void themeMoved(const QString& builtFolder, const QString& themeFolder)
    {
        (void)builtFolder;
        (void)themeFolder;
    }

    // The edited canvas was written as a new theme at base (folder + "/" + name) and is
    // not reloaded: point the panel's items and fields at the copies in that theme's
    // "res" folder (the background panel's updatePathLabel), so the working files the
    // items played can be removed.
    virtual void themeSavedAsNew(const QString& base) { (void)base; }

    // Media files this panel's items play on any canvas, as full paths. Loose working
    // files still named here are never removed.
    virtual QStringList mediaInUse() const { return {}; }
};
