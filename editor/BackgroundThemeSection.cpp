#include "BackgroundThemeSection.h"

#include "BackgroundItemAndTypes.h"
#include "DebugLog.h"
#include "ThemeMediaCopy.h"
#include "ThemeMediaNames.h"
#include "ThemeNames.h"
#include "ThemeSectionTag.h"

#include <QFileInfo>

QString BackgroundThemeSection::savedNameOf(const QString& source) const
{
    return m_saved.source == source ? m_saved.name : QFileInfo(source).fileName();
}

QString BackgroundThemeSection::mediaName(const QString& source, const QString& resFolder,
                                          ThemeMediaNames& names) const
{
    // The file lies in "res" already (a theme loaded from there): it keeps its name.
    const QString ownName = QFileInfo(source).fileName();
    if (ThemeMediaCopy::sameFile(source, resFolder + QLatin1Char('/') + ownName)) {
        names.keep(ownName, resFolder);
        return ownName;
    }
    // A source gone since the last save (the resolution folder is cleared after a theme
    // is written): the copy that save made in "res" is all that is left and stays.
    const QString lastName = savedNameOf(source);
    if (!QFileInfo(source).isFile() && QFileInfo(resFolder + QLatin1Char('/') + lastName).isFile()) {
        names.keep(lastName, resFolder);
        return lastName;
    }
    // An icon's file of the same name keeps its copy: this one takes a free name.
    return names.nameFor(source, ThemeSectionTag::kBackground);
}

QByteArray BackgroundThemeSection::write(BackgroundSection values, const QString& source, const QString& resFolder,
                                         ThemeMediaNames& names, QString* failureReason)
{
    // No file: an empty name, as the format has it, not a null one.
    values.fileName = QString(QLatin1String(""));
    if (!source.isEmpty()) {
        const QString name = mediaName(source, resFolder, names);
        const ThemeMediaCopy::Result copy = ThemeMediaCopy::copyInto(source, resFolder, name);
        // A source that is no regular file (a folder, a link in a theme's "res") or cannot
        // be read is left out, the rest of the theme saved; only a failed write fails the
        // save. A source that is gone keeps its name, as does one already in "res".
        if (copy.leftOut()) {
            DebugLog::write(QStringLiteral("DispBackgroundBox::saveData: left out ") + source);
        } else if (!copy.ok()) {
            DebugLog::write(QStringLiteral("DispBackgroundBox::saveData: cannot copy ") + source);
            if (failureReason)
                *failureReason = copy.error;
            return QByteArray();
        }
        // A name the section could not hold (a hidden file's) is not stored.
        if (ThemeNames::isSafeName(name))
            values.fileName = name;
        m_saved = {source, name};
    }
    return values.toSection();
}

BackgroundThemeSection::Loaded BackgroundThemeSection::read(const QString& themeFolder, const QByteArray& payload)
{
    const BackgroundSection values = BackgroundSection::fromPayload(payload);
    Loaded loaded;
    loaded.type = BackgroundItemAndTypes::loadableType(values.type);
    loaded.colour = values.colour;
    loaded.visible = values.visible;
    // A name with a folder in it would reach outside the theme: no file then.
    if (BackgroundItemAndTypes::isMediaType(loaded.type))
        loaded.path = ThemeNames::mediaPath(themeFolder, values.fileName);
    return loaded;
}

QString BackgroundThemeSection::copyIn(const QString& themePath, const QString& source) const
{
    // The theme's folder as the theme library names it: a name with dots in it is whole.
    const QString copy = ThemeNames::mediaPath(ThemeNames::themeFolderFor(themePath), savedNameOf(source));
    return !copy.isEmpty() && QFileInfo(copy).isFile() ? copy : QString();
}
