/*
 * Builds a theme in a hidden folder beside its final place and swaps it in by renaming. begin()
 * makes that folder and links or copies the old files into it, the caller then writes into
 * builtFolder() and resFolder(), and putInPlace() exchanges it with the old theme or, where that
 * is unsupported, renames the old one aside first. m_builtFolder and m_inPlace carry the state
 * between these steps, and the destructor removes a folder that was not put in place.
 * cleanLeftovers() needs no object and knows a killed save's folders by their names.
 */
#include "ThemeSaveFolder.h"

#include "DebugLog.h"
#include "FileSystemCalls.h"
#include "ThemeMediaCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

// ".theme-build-" and six letters or digits: a theme being built.
const QString kBuildPrefix = QStringLiteral(".theme-build-");
// "." + the theme folder's name + ".aside-" and six letters or digits: an old theme set
// aside while the new one takes its name (file systems that cannot exchange two names).
const QString kAsideInfix = QStringLiteral(".aside-");
// cleanLeftovers() takes this length into its patterns but spells out the prefixes and the
// characters itself; a change to those has to be made there too.
constexpr int kSuffixLength = 6;
constexpr int kNameAttempts = 64;

QString randomSuffix()
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    // sizeof counts the closing zero byte: 37 - 1 = 36 letters and digits, and bounded(36) gives 0
    // to 35.
    for (int i = 0; i < kSuffixLength; ++i)
        suffix += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
    return suffix;
}

// exists() is false for a link whose target is missing, yet the name is in use, so links are asked
// for separately.
bool taken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// A link or a file goes as itself; a real folder with what it holds (links inside are
// removed as links).
bool removeEntry(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

bool makeFolderWithParents(const QString& path, QString* reason)
{
    const QFileInfo info(path);
    if (info.isDir())
        return true;
    const QString parent = info.absolutePath();
    if (parent != info.absoluteFilePath() && !makeFolderWithParents(parent, reason))
        return false;
    // Another program may make the folder between the check above and this call; a folder that is
    // there now counts as success.
    return FileSystemCalls::makeFolder(path, reason) || QFileInfo(path).isDir();
}

// parent + "/" + prefix + a suffix no entry has, made as a folder.
QString makeFreshFolder(const QString& parent, const QString& prefix, QString* reason)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString path = parent + QLatin1Char('/') + prefix + randomSuffix();
        if (FileSystemCalls::makeFolder(path, reason))
            return path;
        // A failure with the name in use calls for another suffix; with the name free it has some
        // other cause, such as a missing permission, that a new name would not cure.
        if (!taken(path))
            return QString();
    }
    return QString();
}

// Only finds a name and does not hold it; the rename that follows must refuse one taken meanwhile.
QString freeName(const QString& parent, const QString& prefix)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString path = parent + QLatin1Char('/') + prefix + randomSuffix();
        if (!taken(path))
            return path;
    }
    return QString();
}

} // namespace

// cleanPath() drops a closing slash: for "/t/theme_a/" absolutePath() would otherwise give the
// folder itself as its parent.
ThemeSaveFolder::ThemeSaveFolder(const QString& themeFolder)
    : m_themeFolder(QDir::cleanPath(QFileInfo(themeFolder).absoluteFilePath()))
{
}

ThemeSaveFolder::~ThemeSaveFolder()
{
    if (!m_inPlace && !m_builtFolder.isEmpty() && !removeEntry(m_builtFolder))
        DebugLog::write(QStringLiteral("ThemeSaveFolder: cannot remove ") + m_builtFolder);
}

// After a failure past makeFreshFolder() m_builtFolder stays set, and the destructor removes what
// was made.
bool ThemeSaveFolder::begin(QString* reason)
{
    const QString parent = QFileInfo(m_themeFolder).absolutePath();
    const QFileInfo old(m_themeFolder);
    const bool realOld = old.isDir() && !old.isSymLink();
    // A theme folder the user made read-only keeps its theme: its parent may still let
    // the folder be replaced, but the user asked for it to stay as it is.
    if (realOld && !FileSystemCalls::mayWriteInto(m_themeFolder, reason)) {
        DebugLog::write(QStringLiteral("ThemeSaveFolder: cannot write into ") + m_themeFolder);
        return false;
    }
    if (!makeFolderWithParents(parent, reason)) {
        DebugLog::write(QStringLiteral("Cannot create directory:") + parent);
        return false;
    }
    m_builtFolder = makeFreshFolder(parent, kBuildPrefix, reason);
    if (m_builtFolder.isEmpty() || !FileSystemCalls::makeFolder(resFolder(), reason)) {
        DebugLog::write(QStringLiteral("ThemeSaveFolder: cannot make a folder to build the theme in beside ")
                        + m_themeFolder);
        return false;
    }
    return !realOld || takeOldFiles(m_themeFolder, m_builtFolder, reason);
}

QString ThemeSaveFolder::builtFolder() const
{
    return m_builtFolder;
}

QString ThemeSaveFolder::resFolder() const
{
    return m_builtFolder + QStringLiteral("/res");
}

// Works down through real subfolders by calling itself. A hard-linked file shares its bytes with
// the old theme, so a writer has to put a new file in its place, as QSaveFile does; writing into
// it would change both.
bool ThemeSaveFolder::takeOldFiles(const QString& from, const QString& to, QString* reason) const
{
    const QFileInfoList entries =
        QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isSymLink() || (!entry.isDir() && !entry.isFile())) {
            // What a link names is not the theme's; a FIFO or a device is no media.
            DebugLog::write(QStringLiteral("ThemeSaveFolder: not taken into the new theme: ") + entry.filePath());
        } else if (entry.isDir()) {
            // begin() has already made "res", so the old theme's "res" is merged into it.
            const bool made = QFileInfo(target).isDir() || FileSystemCalls::makeFolder(target, reason);
            if (!made || !takeOldFiles(entry.filePath(), target, reason))
                return false;
        } else if (!FileSystemCalls::hardLink(entry.filePath(), target, nullptr)) {
            const ThemeMediaCopy::Result copy = ThemeMediaCopy::copyInto(entry.filePath(), to, entry.fileName());
            // Only a failed write ends the save; a file that is gone or cannot be read is left out
            // of the new theme.
            if (copy.status == ThemeMediaCopy::Status::Failed) {
                if (reason)
                    *reason = copy.error;
                return false;
            }
        }
    }
    return true;
}

bool ThemeSaveFolder::putInPlace(QString* reason)
{
    if (m_builtFolder.isEmpty())
        return false;
    if (!taken(m_themeFolder)) {
        m_inPlace = FileSystemCalls::renameNoReplace(m_builtFolder, m_themeFolder, reason);
        return m_inPlace;
    }
    switch (FileSystemCalls::exchange(m_builtFolder, m_themeFolder, reason)) {
    case FileSystemCalls::Swap::Failed:
        DebugLog::write(QStringLiteral("ThemeSaveFolder: cannot put the new theme in place of ") + m_themeFolder);
        return false;
    case FileSystemCalls::Swap::Unsupported:
        return putAsideAndRename(reason);
    case FileSystemCalls::Swap::Done:
        break;
    }
    // Set before the removal, since the new theme is already in place: an old one that cannot be
    // removed is only logged.
    m_inPlace = true;
    // The built folder's name holds the old theme now.
    if (!removeEntry(m_builtFolder))
        DebugLog::write(QStringLiteral("ThemeSaveFolder: cannot remove the old theme at ") + m_builtFolder);
    return true;
}

// Between the two renames no theme has the folder's name; a save killed there leaves the old theme
// under the aside name.
bool ThemeSaveFolder::putAsideAndRename(QString* reason)
{
    const QString parent = QFileInfo(m_themeFolder).absolutePath();
    const QString aside = freeName(parent, QLatin1Char('.') + QFileInfo(m_themeFolder).fileName() + kAsideInfix);
    if (aside.isEmpty() || !FileSystemCalls::renameNoReplace(m_themeFolder, aside, reason))
        return false;
    if (!FileSystemCalls::renameNoReplace(m_builtFolder, m_themeFolder, reason)) {
        // No reason is asked for here, so that the one from the failed rename stays for the user.
        if (!FileSystemCalls::renameNoReplace(aside, m_themeFolder, nullptr))
            DebugLog::write(QStringLiteral("ThemeSaveFolder: cannot put back ") + aside);
        return false;
    }
    m_inPlace = true;
    if (!removeEntry(aside))
        DebugLog::write(QStringLiteral("ThemeSaveFolder: cannot remove the old theme at ") + aside);
    return true;
}

// Must not run while a save into listFolder is under way, since its built folder matches by name
// too.
void ThemeSaveFolder::cleanLeftovers(const QString& listFolder)
{
    static const QRegularExpression build(QStringLiteral("^\\.theme-build-[a-z0-9]{%1}$").arg(kSuffixLength));
    static const QRegularExpression aside(QStringLiteral("^\\.(theme_.+)\\.aside-[a-z0-9]{%1}$").arg(kSuffixLength));
    const QFileInfoList entries =
        QDir(listFolder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (build.match(name).hasMatch()) {
            DebugLog::write(QStringLiteral("ThemeSaveFolder: removing an interrupted save: ") + entry.filePath());
            removeEntry(entry.filePath());
            continue;
        }
        const QRegularExpressionMatch asideMatch = aside.match(name);
        if (!asideMatch.hasMatch())
            continue;
        // The captured group is the theme folder's own name: ".theme_blue.aside-x7k2p9" gives
        // "theme_blue".
        const QString themeFolder = listFolder + QLatin1Char('/') + asideMatch.captured(1);
        if (!taken(themeFolder) && FileSystemCalls::renameNoReplace(entry.filePath(), themeFolder, nullptr)) {
            DebugLog::write(QStringLiteral("ThemeSaveFolder: an interrupted save's old theme put back: ") + themeFolder);
            continue;
        }
        DebugLog::write(QStringLiteral("ThemeSaveFolder: removing an interrupted save's old theme: ") + entry.filePath());
        removeEntry(entry.filePath());
    }
}
