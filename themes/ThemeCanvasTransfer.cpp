#include "ThemeCanvasTransfer.h"

#include "DebugLog.h"
#include "DispScene.h"
#include "FileSystemCalls.h"
#include "ThemeFileReader.h"
#include "ThemeNames.h"
#include "ThemeSaveFolder.h"
#include "ThemeSectionDispatcher.h"
#include "ThemeSectionProvider.h"
#include "ThemeSectionTag.h"
#include "WholeFileWrite.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace {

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

// ---------------------------------------------------------------- the panels and the canvas

void ThemeCanvasTransfer::setProviders(const QList<ThemeSectionProvider*>& providers)
{
    m_providers = providers;
}

QList<ThemeSectionProvider*> ThemeCanvasTransfer::providersInSaveOrder() const
{
    QList<ThemeSectionProvider*> ordered;
    for (int tag : ThemeSectionTag::kSaveOrder) {
        if (ThemeSectionProvider* provider = providerFor(tag))
            ordered.append(provider);
    }
    return ordered;
}

ThemeSectionProvider* ThemeCanvasTransfer::providerFor(int tag) const
{
    return ThemeSectionDispatcher::providerFor(m_providers, tag);
}

void ThemeCanvasTransfer::setScene(DispScene* scene)
{
    m_scene = scene;
}

DispScene* ThemeCanvasTransfer::scene() const
{
    return m_scene;
}

// ---------------------------------------------------------------- save

bool ThemeCanvasTransfer::save(const QString& base, QString* failureReason)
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

QByteArray ThemeCanvasTransfer::collectSections(const QString& resFolder, bool* ok, QString* reason)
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

ThemeKeptSections ThemeCanvasTransfer::keptSectionsThatFit(int writtenSections, qint64 writtenPayload) const
{
    const ThemeKeptSections kept = m_kept.value(m_scene.data());
    const ThemeKeptSections fit = kept.fitting(ThemeFileReader::kMaxSections - writtenSections,
                                               ThemeFileReader::kMaxKeptBytes - writtenPayload);
    if (fit.size() < kept.size())
        DebugLog::write(QStringLiteral("theme sections kept unread: %1 dropped, the reader takes no more")
                            .arg(kept.size() - fit.size()));
    return fit;
}

bool ThemeCanvasTransfer::writeThemeFile(const QString& themeFile, const QByteArray& bytes, QString* reason)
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

// ---------------------------------------------------------------- load and clear

void ThemeCanvasTransfer::show(const ThemeFileContent& content, const QString& themeFile, int rotation)
{
    if (!m_scene)
        return;
    clearEditor();
    keepUnreadSections(content);
    ThemeLoadContext context;
    context.themeFolder = QFileInfo(themeFile).absolutePath();
    context.rotation = rotation;
    ThemeSectionDispatcher::dispatch(content, m_providers, context);
    announceActiveSurface();
    m_scene->clearSelection();
}

void ThemeCanvasTransfer::keepUnreadSections(const ThemeFileContent& content)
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

void ThemeCanvasTransfer::reset()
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

void ThemeCanvasTransfer::clearEditor()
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

void ThemeCanvasTransfer::announceActiveSurface()
{
    if (!m_scene)
        return;
    QGraphicsObject* background = m_scene->findItem(QString::fromLatin1(kBackgroundItemName));
    if (!background)
        return;
    emit activeSurfaceFound(background->isVisible());
}

// ---------------------------------------------------------------- the panels' media and rotation

void ThemeCanvasTransfer::stopMedia()
{
    for (ThemeSectionProvider* provider : providersInSaveOrder())
        provider->stopMedia();
}

void ThemeCanvasTransfer::turn(int index)
{
    if (m_scene)
        m_scene->setRotation(index);
    for (ThemeSectionProvider* provider : providersInSaveOrder())
        provider->setRotation(index);
}

void ThemeCanvasTransfer::turnBackgroundFirst(int index)
{
    turnBackground(index);
    if (m_scene)
        m_scene->setRotation(index);
    for (ThemeSectionProvider* provider : providersInSaveOrder()) {
        if (provider->sectionTag() != ThemeSectionTag::kBackground)
            provider->setRotation(index);
    }
}

void ThemeCanvasTransfer::turnBackground(int index)
{
    if (ThemeSectionProvider* background = providerFor(ThemeSectionTag::kBackground))
        background->setRotation(index);
}

void ThemeCanvasTransfer::tellSavedAsNew(const QString& base)
{
    for (ThemeSectionProvider* provider : providersInSaveOrder())
        provider->themeSavedAsNew(base);
}

QSet<QString> ThemeCanvasTransfer::mediaInUse() const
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
