#include "ThemeMediaNames.h"

#include "ThemeMediaFile.h"

#include <QDir>
#include <QFileInfo>

QString ThemeMediaNames::identityOf(const QString& path)
{
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    if (!folder.isEmpty())
        return folder + QLatin1Char('/') + file.fileName();
    return QDir::cleanPath(file.absoluteFilePath());
}

void ThemeMediaNames::reserveInUse(int owner, const QStringList& paths, const QString& resFolder)
{
    for (const QString& path : paths) {
        const QString name = QFileInfo(path).fileName();
        const QString inRes = QFileInfo(resFolder + QLatin1Char('/') + name).canonicalFilePath();
        if (!name.isEmpty() && !inRes.isEmpty() && inRes == QFileInfo(path).canonicalFilePath())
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
