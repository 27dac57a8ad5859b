// ThemeLibrary, part two: writing the edited canvas as a theme and reading a theme into
// it, the sections no panel reads, clearing the editor, and the loose working files.
#include "ThemeLibrary.h"

#include "DebugLog.h"
#include "DispScene.h"
#include "DispThemeList.h"
#include "HomePageText.h"
#include "ThemeDialogs.h"
#include "ThemeDirectory.h"
#include "ThemeFileReader.h"
#include "ThemeNames.h"
#include "ThemeSectionDispatcher.h"
#include "ThemeSectionProvider.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

using HomePageText::homeText;

const char* const kBackgroundItemName = "image_background";

// True when the length field of every section in bytes matches the section it opens.
bool sectionLengthsHold(const QByteArray& sections)
{
    const ThemeFileContent content = ThemeFileReader::parse(sections);
    qint64 counted = 0;
    for (const ThemeSectionBlock& block : content.sections)
        counted += 4 + block.payload.size();
    return content.outcome == ThemeFileContent::Outcome::Whole && counted == sections.size();
}

} // namespace

// ---------------------------------------------------------------- save and load

bool ThemeLibrary::saveTheme(const QString& base)
{
    const QString name = QFileInfo(base).fileName();
    if (!ThemeNames::isSafeName(name)) {
        DebugLog::write(QStringLiteral("ThemeLibrary::saveTheme: refused name ") + name);
        return false;
    }
    const QString folder = ThemeNames::themeFolderFor(base);
    const QString resFolder = folder + QStringLiteral("/res");
    const bool existed = QFileInfo::exists(folder) || QFileInfo(folder).isSymLink();
    const auto dropNewFolder = [&]() {
        if (!existed)
            QDir(folder).removeRecursively();
    };

    if (!QDir().mkpath(resFolder) || !QFileInfo(resFolder).isDir()) {
        DebugLog::write(QStringLiteral("ThemeLibrary::saveTheme: cannot create ") + resFolder);
        dropNewFolder();
        return false;
    }
    bool sectionsOk = false;
    const QByteArray sections = collectSections(resFolder, &sectionsOk);
    if (!sectionsOk) {
        dropNewFolder();
        return false;
    }
    if (!writeThemeFile(ThemeNames::themeFileFor(base), sections)) {
        dropNewFolder();
        return false;
    }
    DebugLog::write(QStringLiteral("save done: ") + QString::number(sections.size()) + QStringLiteral("bytes=>")
                    + folder);
    return true;
}

QByteArray ThemeLibrary::collectSections(const QString& resFolder, bool* ok)
{
    *ok = false;
    ThemeSaveContext context;
    context.resFolder = resFolder;
    // A file in "res" that one panel plays (a theme saved over itself) keeps its name: a
    // panel that saves earlier does not copy another file of that name over it.
    for (ThemeSectionProvider* provider : providersInSaveOrder())
        context.mediaNames->reserveInUse(provider->sectionTag(), provider->mediaInUse(), resFolder);
    QList<ThemeKeptSections::Written> written;
    for (ThemeSectionProvider* provider : providersInSaveOrder()) {
        const QByteArray section = provider->saveSection(context);
        if (section.isEmpty() || !sectionLengthsHold(section)) {
            DebugLog::write(QStringLiteral("ThemeLibrary::saveTheme: section %1 not written")
                                .arg(provider->sectionTag()));
            return QByteArray();
        }
        written.append({provider->sectionTag(), section});
    }
    *ok = true;
    return m_kept.value(m_scene.data()).join(written);
}

bool ThemeLibrary::writeThemeFile(const QString& themeFile, const QByteArray& bytes)
{
    QSaveFile file(themeFile);
    // QSaveFile::commit() renames even when flushing its buffer failed (a full disk
    // cuts the file short), so the flush is checked on its own first.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()
        || file.error() != QFileDevice::NoError || !file.commit()) {
        DebugLog::write(QStringLiteral("ThemeLibrary::saveTheme: cannot write ") + themeFile + QStringLiteral(": ")
                        + file.errorString());
        file.cancelWriting();
        return false;
    }
    return true;
}

bool ThemeLibrary::loadTheme(const QString& themeFile)
{
    if (!QFileInfo::exists(themeFile)) {
        m_dialogs->warning(homeText("Error"), homeText("file %1 not found").arg(themeFile));
        return false;
    }
    if (!m_scene)
        return false;
    clearEditor();
    const ThemeFileContent content = ThemeFileReader::readFile(themeFile);
    keepUnreadSections(content);
    ThemeLoadContext context;
    context.themeFolder = QFileInfo(themeFile).absolutePath();
    context.rotation = m_angle;
    ThemeSectionDispatcher::dispatch(content, m_providers, context);
    announceActiveSurface();
    m_scene->clearSelection();
    return true;
}

void ThemeLibrary::keepUnreadSections(const ThemeFileContent& content)
{
    QList<int> writtenTags;
    for (ThemeSectionProvider* provider : providersInSaveOrder())
        writtenTags.append(provider->sectionTag());
    const ThemeKeptSections kept = ThemeKeptSections::collect(content, writtenTags);
    if (kept.isEmpty())
        return;
    DebugLog::write(QStringLiteral("theme sections kept unread: %1").arg(kept.size()));
    DispScene* scene = m_scene.data();
    if (!m_kept.contains(scene))
        connect(scene, &QObject::destroyed, this, [this, scene]() { m_kept.remove(scene); });
    m_kept.insert(scene, kept);
}

void ThemeLibrary::resetTheme()
{
    if (!m_scene)
        return;
    clearEditor();
    m_scene->clearSelection();
}

void ThemeLibrary::clearEditor()
{
    const auto kept = m_kept.find(m_scene.data());
    if (kept != m_kept.end())
        *kept = ThemeKeptSections();
    m_scene->clearSelection();
    m_scene->removeAllItems();
    for (PanelItemBlock* block : {&m_scene->customTextBlock, &m_scene->systemInfoBlock, &m_scene->dateTimeBlock,
                                  &m_scene->iconBlock, &m_scene->spareBlock, &m_scene->arcBlock,
                                  &m_scene->barBlock})
        block->itemCount = 0;
    for (ThemeSectionProvider* provider : providersInSaveOrder())
        provider->clearForLoad();
}

void ThemeLibrary::announceActiveSurface()
{
    if (!m_scene)
        return;
    QGraphicsObject* background = m_scene->findItem(QString::fromLatin1(kBackgroundItemName));
    if (!background)
        return;
    emit activeSurfaceChanged(background->isVisible() ? Surface::Background : Surface::Capture);
}

bool ThemeLibrary::copyDir(const QString& source, const QString& target)
{
    return ThemeDirectory::copyDir(source, target);
}

void ThemeLibrary::removeFilesInDir(const QString& folder)
{
    ThemeDirectory::removeFilesInDir(folder, mediaInUse());
}

QSet<QString> ThemeLibrary::mediaInUse() const
{
    QSet<QString> used;
    for (ThemeSectionProvider* provider : m_providers) {
        for (const QString& path : provider->mediaInUse()) {
            const QString canonical = QFileInfo(path).canonicalFilePath();
            if (!canonical.isEmpty())
                used.insert(canonical);
        }
    }
    return used;
}

void ThemeLibrary::reloadLists()
{
    if (!m_device)
        return;
    const int longSide = std::max(m_device->width, m_device->height);
    const int shortSide = std::min(m_device->width, m_device->height);
    if (m_landscapeList)
        m_landscapeList->loadThemes(officialFolder(), longSide, shortSide);
    if (m_portraitList)
        m_portraitList->loadThemes(personalFolder(), shortSide, longSide);
    updateOpenThemeNames();
}
