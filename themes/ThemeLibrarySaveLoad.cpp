// ThemeLibrary, part two: writing the edited canvas as a theme and reading a theme into
// it, the sections no panel reads, clearing the editor, and the loose working files.
#include "ThemeLibrary.h"

#include "DebugLog.h"
#include "DispScene.h"
#include "DispThemeList.h"
#include "FileSystemCalls.h"
#include "HomePageText.h"
#include "ThemeDialogs.h"
#include "ThemeDirectory.h"
#include "ThemeFileReader.h"
#include "ThemeNames.h"
#include "ThemeSaveFolder.h"
#include "ThemeSectionDispatcher.h"
#include "ThemeSectionProvider.h"
#include "WholeFileWrite.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace {

using HomePageText::homeText;

const char* const kBackgroundItemName = "image_background";

// True when the reader takes every one of the sections in file: nothing past a limit.
bool readsBackWhole(const QByteArray& file, int writtenSections)
{
    const ThemeFileContent content = ThemeFileReader::parse(file);
    return content.outcome == ThemeFileContent::Outcome::Whole && content.sections.size() >= writtenSections;
}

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

bool ThemeLibrary::saveTheme(const QString& base, QString* failureReason)
{
    const QString name = QFileInfo(base).fileName();
    if (!ThemeNames::isSafeName(name)) {
        DebugLog::write(QStringLiteral("ThemeLibrary::saveTheme: refused name ") + name);
        return false;
    }
    QString reason;
    const QString themeFolder = ThemeNames::themeFolderFor(base);
    ThemeSaveFolder folder(themeFolder);
    bool sectionsOk = false;
    QByteArray sections;
    if (folder.begin(&reason))
        sections = collectSections(folder.resFolder(), &sectionsOk, &reason);
    const bool saved = sectionsOk
        && writeThemeFile(folder.builtFolder() + QLatin1Char('/') + QFileInfo(ThemeNames::themeFileFor(base)).fileName(),
                          sections, &reason)
        && folder.putInPlace(&reason);
    if (!saved) {
        // The built folder goes with its copies; the items' decoders keep the files they
        // have open, and the next save or load names them again.
        DebugLog::write(QStringLiteral("ThemeLibrary::saveTheme: not saved: ") + themeFolder + QStringLiteral(": ")
                        + reason);
        if (failureReason)
            *failureReason = reason;
        return false;
    }
    // Items that play a copy this save made play it where the theme lies now.
    for (ThemeSectionProvider* provider : providersInSaveOrder())
        provider->themeMoved(folder.builtFolder(), themeFolder);
    DebugLog::write(QStringLiteral("save done: ") + QString::number(sections.size()) + QStringLiteral("bytes=>")
                    + themeFolder);
    return true;
}

QByteArray ThemeLibrary::collectSections(const QString& resFolder, bool* ok, QString* reason)
{
    *ok = false;
    ThemeSaveContext context;
    context.resFolder = resFolder;
    context.failureReason = reason;
    // A file in "res" that one panel plays (a theme saved over itself) keeps its name: a
    // panel that saves earlier does not copy another file of that name over it.
    for (ThemeSectionProvider* provider : providersInSaveOrder())
        context.mediaNames->reserveInUse(provider->sectionTag(), provider->mediaInUse(), resFolder);
    QList<ThemeKeptSections::Written> written;
    qint64 writtenPayload = 0;
    for (ThemeSectionProvider* provider : providersInSaveOrder()) {
        const QByteArray section = provider->saveSection(context);
        if (section.isEmpty() || !sectionLengthsHold(section)) {
            DebugLog::write(QStringLiteral("ThemeLibrary::saveTheme: section %1 not written")
                                .arg(provider->sectionTag()));
            return QByteArray();
        }
        written.append({provider->sectionTag(), section});
        writtenPayload += section.size() - 4;
    }
    const QByteArray file = keptSectionsThatFit(written.size(), writtenPayload).join(written);
    // The file is read back as the next load will read it: a save never writes what its
    // own reader would stop short of.
    if (!readsBackWhole(file, written.size())) {
        DebugLog::write(QStringLiteral("ThemeLibrary::saveTheme: the theme would not read back whole"));
        *reason = FileSystemCalls::reasonOf(EFBIG);
        return QByteArray();
    }
    *ok = true;
    return file;
}

ThemeKeptSections ThemeLibrary::keptSectionsThatFit(int writtenSections, qint64 writtenPayload) const
{
    const ThemeKeptSections kept = m_kept.value(m_scene.data());
    const ThemeKeptSections fit = kept.fitting(ThemeFileReader::kMaxSections - writtenSections,
                                               ThemeFileReader::kMaxKeptBytes - writtenPayload);
    if (fit.size() < kept.size())
        DebugLog::write(QStringLiteral("theme sections kept unread: %1 dropped, the reader takes no more")
                            .arg(kept.size() - fit.size()));
    return fit;
}

bool ThemeLibrary::writeThemeFile(const QString& themeFile, const QByteArray& bytes, QString* reason)
{
    QSaveFile file(themeFile);
    // Unbuffered and written whole, so that a full disk is reported with its reason; the
    // error is still checked before commit(), which renames whatever was written.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        || !WholeFileWrite::write(file, bytes.constData(), bytes.size()) || file.error() != QFileDevice::NoError
        || !file.commit()) {
        *reason = file.errorString();
        DebugLog::write(QStringLiteral("ThemeLibrary::saveTheme: cannot write ") + themeFile + QStringLiteral(": ")
                        + *reason);
        file.cancelWriting();
        return false;
    }
    return true;
}

std::optional<ThemeFileContent> ThemeLibrary::readTheme(const QString& themeFile)
{
    if (!QFileInfo::exists(themeFile)) {
        m_dialogs->warning(homeText("Error"), homeText("file %1 not found").arg(themeFile));
        return std::nullopt;
    }
    ThemeFileContent content = ThemeFileReader::readFile(themeFile);
    if (content.outcome == ThemeFileContent::Outcome::Unreadable) {
        m_dialogs->warning(homeText("Error"),
                           homeText("file %1 cannot be read").arg(themeFile) + QStringLiteral(": ") + content.error);
        return std::nullopt;
    }
    return content;
}

bool ThemeLibrary::loadTheme(const QString& themeFile)
{
    const std::optional<ThemeFileContent> content = readTheme(themeFile);
    if (!content || !m_scene)
        return false;
    showTheme(*content, themeFile);
    return true;
}

void ThemeLibrary::showTheme(const ThemeFileContent& content, const QString& themeFile)
{
    if (!m_scene)
        return;
    clearEditor();
    keepUnreadSections(content);
    ThemeLoadContext context;
    context.themeFolder = QFileInfo(themeFile).absolutePath();
    context.rotation = m_angle;
    ThemeSectionDispatcher::dispatch(content, m_providers, context);
    announceActiveSurface();
    m_scene->clearSelection();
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
    // The canvas is left with a new background item that shows: as after a load, the
    // background is the active one of the pair, not the capture the panel edited before
    // (its button pressed, its frame offered, for a capture item hidden and idle).
    announceActiveSurface();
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
