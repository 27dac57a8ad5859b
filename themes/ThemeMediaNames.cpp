/*
 * Gives each source of a save a name by its identity: nameFor() first looks for a name already
 * given to that identity, then asks for a free one and records it in m_given. A name counts as
 * taken when m_given holds it or when m_inUse lists a panel other than the one asking, so keep()
 * and reserveInUse() have to run before the names they protect are asked for.
 */
#include "ThemeMediaNames.h"

#include "FileSystemCalls.h"
#include "ThemeMediaFile.h"

#include <QDir>
#include <QFileInfo>

QString ThemeMediaNames::identityOf(const QString& path)
{
    // A save builds the theme beside the old one from the old one's files under second
    // names (hard links): a file is known by what it is, not by which name it is reached.
    const QString id = FileSystemCalls::fileId(path);
    if (!id.isEmpty())
        return id;
    const QFileInfo file(path);
    // The folder is resolved, not the file, since canonicalFilePath() is empty for a file that
    // does not exist.
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    if (!folder.isEmpty())
        return folder + QLatin1Char('/') + file.fileName();
    return QDir::cleanPath(file.absoluteFilePath());
}

void ThemeMediaNames::reserveInUse(int owner, const QStringList& paths, const QString& resFolder)
{
    for (const QString& path : paths) {
        const QString name = QFileInfo(path).fileName();
        if (!name.isEmpty() && FileSystemCalls::sameFile(resFolder + QLatin1Char('/') + name, path))
            m_inUse[name].insert(owner);
    }
}

void ThemeMediaNames::keep(const QString& fileName, const QString& resFolder)
{
    m_given.insert(fileName, identityOf(resFolder + QLatin1Char('/') + fileName));
}

bool ThemeMediaNames::takenFor(const QString& name, int owner) const
{
    if (m_given.contains(name))
        return true;
    // With players {3}, owner 3 may use the name while 5 and kNoPanel may not; with {3, 5} none of
    // them may.
    const auto players = m_inUse.constFind(name);
    return players != m_inUse.constEnd() && !(players->size() == 1 && players->contains(owner));
}

QString ThemeMediaNames::nameFor(const QString& source, int owner)
{
    const QString identity = identityOf(source);
    for (auto given = m_given.constBegin(); given != m_given.constEnd(); ++given) {
        if (given.value() == identity)
            return given.key();
    }
    const QString name = ThemeMediaFile::freeName(QFileInfo(source).fileName(),
                                                  [&](const QString& candidate) { return takenFor(candidate, owner); });
    m_given.insert(name, identity);
    return name;
}
