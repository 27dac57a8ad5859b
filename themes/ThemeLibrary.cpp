#include "ThemeLibrary.h"

#include "BaseInfoConfig.h"
#include "DebugLog.h"
#include "DispScene.h"
#include "DispThemeList.h"
#include "ThemeDialogs.h"
#include "ThemeDirectory.h"
#include "ThemeFileReader.h"
#include "ThemeFolders.h"
#include "ThemeMessageDialogs.h"
#include "ThemeNames.h"
#include "ThemeSectionDispatcher.h"
#include "ThemeSectionProvider.h"
#include "ThemeSectionTag.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const char* const kHomeContext = "DispHomePage";
const char* const kBackgroundItemName = "image_background";

QString homeText(const char* text)
{
    return QCoreApplication::translate(kHomeContext, text);
}

QString plainText(const char* text)
{
    return QObject::tr(text);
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

ThemeLibrary::ThemeLibrary(BaseInfoConfig* settings, ThemeDialogs* dialogs, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_ownDialogs(dialogs ? nullptr : std::make_unique<ThemeMessageDialogs>())
    , m_dialogs(dialogs ? dialogs : m_ownDialogs.get())
{
    qRegisterMetaType<ThemeLibrary::Surface>("ThemeLibrary::Surface");
}

ThemeLibrary::~ThemeLibrary() = default;

// ---------------------------------------------------------------- wiring

void ThemeLibrary::setProviders(const QList<ThemeSectionProvider*>& providers)
{
    m_providers = providers;
}

void ThemeLibrary::setThemeLists(DispThemeList* landscape, DispThemeList* portrait)
{
    m_landscapeList = landscape;
    m_portraitList = portrait;
    for (DispThemeList* list : {landscape, portrait}) {
        if (!list)
            continue;
        list->setDialogs(m_dialogs);
        list->setLoadedThemeCheck([this](const QString& themeFile) { return isThemeLoaded(themeFile); });
        connect(list, &DispThemeList::updateThemeName, this, &ThemeLibrary::applyTheme);
    }
}

void ThemeLibrary::setCurrentDevice(const ThemeDevice& device, DispScene* scene)
{
    m_device = device;
    m_scene = scene;
    m_lastThemes.insert(device.name, device.lastTheme);
    updateOpenThemeNames();
}

void ThemeLibrary::setUpDevice(const ThemeDevice& device, DispScene* scene)
{
    setCurrentDevice(device, scene);
    reloadLists();
    QString theme = m_settings->path(deviceGroup());
    if (!QFileInfo(theme).isFile() && m_landscapeList)
        theme = m_landscapeList->firstThemePath();
    if (!theme.isEmpty() && QFileInfo(theme).isFile()) {
        setLastTheme(theme);
        loadTheme(theme);
    } else {
        resetTheme();
    }
    removeFilesInDir(resolutionFolder());
    queueThemeDownload(device.width, device.height, device.name);
}

void ThemeLibrary::selectDevice(const ThemeDevice& device, DispScene* scene)
{
    setCurrentDevice(device, scene);
    announceActiveSurface();
    reloadLists();
}

void ThemeLibrary::deviceGone(const QString& deviceName, ThemeLists lists)
{
    m_lastThemes.remove(deviceName);
    if (!m_device || m_device->name != deviceName)
        return;
    m_device.reset();
    if (lists == ThemeLists::Keep)
        return;
    for (DispThemeList* list : {m_landscapeList.data(), m_portraitList.data()}) {
        if (list) {
            list->clearThemes();
            list->setOpenThemeName(QString());
        }
    }
}

void ThemeLibrary::clearCurrentDevice()
{
    m_device.reset();
}

void ThemeLibrary::setScene(DispScene* scene)
{
    m_scene = scene;
}

bool ThemeLibrary::hasCurrentDevice() const
{
    return m_device.has_value();
}

std::optional<ThemeDevice> ThemeLibrary::currentDevice() const
{
    return m_device;
}

DispScene* ThemeLibrary::scene() const
{
    return m_scene;
}

QString ThemeLibrary::lastTheme() const
{
    return m_device ? m_device->lastTheme : QString();
}

bool ThemeLibrary::isThemeLoaded(const QString& themeFile) const
{
    for (const QString& loaded : m_lastThemes) {
        if (!loaded.isEmpty() && sameTheme(loaded, themeFile))
            return true;
    }
    return false;
}

QString ThemeLibrary::topicName() const
{
    return m_topicName;
}

int ThemeLibrary::angle() const
{
    return m_angle;
}

OrientationRule::List ThemeLibrary::shownList() const
{
    return m_shownList;
}

void ThemeLibrary::setEditMode(EditMode mode)
{
    m_editMode = mode;
}

QString ThemeLibrary::officialFolder() const
{
    return m_device ? ThemeFolders::officialFolder(m_device->width, m_device->height) : QString();
}

QString ThemeLibrary::personalFolder() const
{
    return m_device ? ThemeFolders::personalFolder(m_device->width, m_device->height) : QString();
}

QString ThemeLibrary::resolutionFolder() const
{
    return m_device ? ThemeFolders::resolutionFolder(m_device->width, m_device->height) : QString();
}

QString ThemeLibrary::shownFolder() const
{
    return m_shownList == OrientationRule::List::Landscape ? officialFolder() : personalFolder();
}

QString ThemeLibrary::deviceGroup() const
{
    return m_device ? ThemeFolders::deviceGroup(m_device->width, m_device->height, m_device->name) : QString();
}

QString ThemeLibrary::resolutionGroup() const
{
    return m_device ? ThemeFolders::resolutionGroup(m_device->width, m_device->height) : QString();
}

DispThemeList* ThemeLibrary::shownListWidget() const
{
    return m_shownList == OrientationRule::List::Landscape ? m_landscapeList.data() : m_portraitList.data();
}

QList<ThemeSectionProvider*> ThemeLibrary::providersInSaveOrder() const
{
    QList<ThemeSectionProvider*> ordered;
    for (int tag : ThemeSectionTag::kSaveOrder) {
        if (ThemeSectionProvider* provider = providerFor(tag))
            ordered.append(provider);
    }
    return ordered;
}

ThemeSectionProvider* ThemeLibrary::providerFor(int tag) const
{
    return ThemeSectionDispatcher::providerFor(m_providers, tag);
}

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

// ---------------------------------------------------------------- state kept in step

void ThemeLibrary::setLastTheme(const QString& themeFile)
{
    if (!m_device)
        return;
    m_device->lastTheme = themeFile;
    m_lastThemes.insert(m_device->name, themeFile);
    updateOpenThemeNames();
    emit lastThemeChanged(m_device->name, themeFile);
}

void ThemeLibrary::rememberForShownList(const QString& themeFile)
{
    if (m_shownList == OrientationRule::List::Landscape)
        m_settings->setLandscapeTheme(deviceGroup(), themeFile);
    else
        m_settings->setPortraitTheme(deviceGroup(), themeFile);
}

void ThemeLibrary::updateOpenThemeNames()
{
    const QString theme = lastTheme();
    const QString themeListFolder = QFileInfo(QFileInfo(theme).absolutePath()).absolutePath();
    for (DispThemeList* list : {m_landscapeList.data(), m_portraitList.data()}) {
        if (!list)
            continue;
        const bool fromThisList = !theme.isEmpty() && !list->folder().isEmpty()
                                  && ThemeDirectory::resolvedPath(list->folder())
                                         == ThemeDirectory::resolvedPath(themeListFolder);
        list->setOpenThemeName(fromThisList ? ThemeNames::themeNameOf(theme) : QString());
    }
}

void ThemeLibrary::showTopicName(const QString& name)
{
    m_topicName = name;
    emit topicNameShown(name);
}

void ThemeLibrary::setTopicName(const QString& name)
{
    m_topicName = name;
}

void ThemeLibrary::showAngle(int index)
{
    if (index == m_angle)
        return;
    emit angleShown(index);
    // The control may or may not have reported the change back already.
    if (m_angle != index)
        onAngleChanged(index);
}

void ThemeLibrary::applyRotationToCanvas(int index)
{
    if (m_scene)
        m_scene->setRotation(index);
    for (ThemeSectionProvider* provider : providersInSaveOrder())
        provider->setRotation(index);
}

void ThemeLibrary::stopMedia()
{
    for (ThemeSectionProvider* provider : providersInSaveOrder())
        provider->stopMedia();
}

bool ThemeLibrary::sameTheme(const QString& a, const QString& b) const
{
    if (a == b)
        return true;
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

// ---------------------------------------------------------------- user operations

void ThemeLibrary::applyTheme(const QString& themeFile)
{
    if (!m_device || themeFile == m_device->lastTheme)
        return;
    showTopicName(ThemeNames::themeNameOf(themeFile));
    stopMedia();
    setLastTheme(themeFile);
    m_settings->setPath(deviceGroup(), themeFile);
    rememberForShownList(themeFile);
    loadTheme(themeFile);
    applyRotationToCanvas(m_angle);
    if (m_scene)
        m_scene->setEditable(false);
}

void ThemeLibrary::switchOrientation(int id)
{
    if (id != int(OrientationRule::List::Landscape) && id != int(OrientationRule::List::Portrait))
        return;
    m_shownList = OrientationRule::List(id);
    emit shownListChanged(id);
    if (!m_device)
        return;

    const bool landscapeList = m_shownList == OrientationRule::List::Landscape;
    const int stored = landscapeList ? m_settings->landscape(deviceGroup()) : m_settings->portrait(resolutionGroup());
    const int rotation = OrientationRule::fitted(m_shownList, m_device->isLandscape(), stored);
    if (rotation != stored) {
        if (landscapeList)
            m_settings->setLandscape(deviceGroup(), rotation);
        else
            m_settings->setPortrait(resolutionGroup(), rotation);
    }
    showAngle(rotation);

    QString theme = landscapeList ? m_settings->landscapeTheme(deviceGroup()) : m_settings->portraitTheme(deviceGroup());
    if (!QFileInfo(theme).isFile() && shownListWidget())
        theme = shownListWidget()->firstThemePath();
    if (theme.isEmpty() || !QFileInfo(theme).isFile()) {
        resetTheme();
        setLastTheme(QString());
        return;
    }
    if (theme != m_device->lastTheme) {
        stopMedia();
        setLastTheme(theme);
        m_settings->setPath(deviceGroup(), theme);
        rememberForShownList(theme);
        loadTheme(theme);
        applyRotationToCanvas(m_angle);
        if (m_scene)
            m_scene->setEditable(false);
        showTopicName(ThemeNames::themeNameOf(theme));
    }
    // The angle may not have changed here (a panel picked without a theme keeps the angle
    // shown before), so nothing has laid the canvas on its side for it yet: the canvas
    // turns with the rotation, or the frames would not have the panel's size.
    applyRotationToCanvas(m_angle);
}

void ThemeLibrary::onAngleChanged(int index)
{
    if (index < 0 || index > 3)
        return;
    m_angle = index;
    if (ThemeSectionProvider* background = providerFor(ThemeSectionTag::kBackground))
        background->setRotation(index);
    if (m_scene)
        m_scene->setRotation(index);
    for (ThemeSectionProvider* provider : providersInSaveOrder()) {
        if (provider->sectionTag() != ThemeSectionTag::kBackground)
            provider->setRotation(index);
    }
    if (!m_device)
        return;

    const bool landscapeList = m_shownList == OrientationRule::List::Landscape;
    if (OrientationRule::isAllowed(m_shownList, m_device->isLandscape(), index)) {
        if (landscapeList)
            m_settings->setLandscape(deviceGroup(), index);
        else
            m_settings->setPortrait(resolutionGroup(), index);
        return;
    }
    const int stored = landscapeList ? m_settings->landscape(deviceGroup()) : m_settings->portrait(resolutionGroup());
    showAngle(OrientationRule::fitted(m_shownList, m_device->isLandscape(), stored));
}

void ThemeLibrary::saveThemeAs()
{
    if (!m_device)
        return;
    const QString name = m_topicName;
    if (name.isEmpty()) {
        m_dialogs->warning(plainText("Warning"), plainText("Theme Name Is Empty"));
        return;
    }
    if (!ThemeNames::isSafeName(name)) {
        m_dialogs->warning(plainText("Warning"), plainText("Theme Name Is Invalid"));
        return;
    }
    const QString base = shownFolder() + QLatin1Char('/') + name;
    const QString folder = ThemeNames::themeFolderFor(base);
    DebugLog::write(QStringLiteral("save path: ") + folder);

    bool saved = false;
    if (QFileInfo::exists(folder)) {
        const ThemeDialogs::Answer answer = m_dialogs->askOkCancel(
            homeText("Info"), homeText("Theme Name Is Exist, Overlay?"), homeText("OK"), homeText("Cancel"));
        if (answer == ThemeDialogs::Answer::Cancel)
            return;
        saved = overwriteTheme(base);
    } else {
        saved = saveNewTheme(base);
    }
    // The loose working files were copied into the theme only when it was written.
    if (saved)
        removeFilesInDir(resolutionFolder());
    reloadLists();
}

bool ThemeLibrary::overwriteTheme(const QString& base)
{
    const QString themeFile = ThemeNames::themeFileFor(base);
    // The media writers replace the theme's files by renaming over them, so the items may
    // go on playing: a save that fails leaves them as they were.
    if (ThemeSectionProvider* background = providerFor(ThemeSectionTag::kBackground))
        background->setRotation(m_angle);
    if (!saveTheme(base)) {
        m_dialogs->warning(plainText("Warning"), plainText("Save Failed"));
        return false;
    }
    if (themeFile != lastTheme()) {
        setLastTheme(themeFile);
        m_settings->setPath(deviceGroup(), themeFile);
    }
    loadTheme(themeFile);
    applyRotationToCanvas(m_angle);
    if (m_scene && m_editMode == EditMode::Preview)
        m_scene->setEditable(false);
    return true;
}

bool ThemeLibrary::saveNewTheme(const QString& base)
{
    if (!saveTheme(base)) {
        m_dialogs->warning(plainText("Warning"), plainText("Save Failed"));
        return false;
    }
    for (ThemeSectionProvider* provider : providersInSaveOrder())
        provider->themeSavedAsNew(base);
    const QString themeFile = ThemeNames::themeFileFor(base);
    setLastTheme(themeFile);
    m_settings->setPath(deviceGroup(), themeFile);
    m_dialogs->information(plainText("Information"), plainText("Save Finish"));
    return true;
}

void ThemeLibrary::exportTheme()
{
    if (!m_device)
        return;
    const QString answer = m_dialogs->saveFileName(homeText("Export"), shownFolder(), homeText("theme folder(*)"));
    if (answer.isEmpty())
        return;
    if (!ThemeNames::isSafeName(QFileInfo(answer).fileName())) {
        m_dialogs->warning(plainText("Warning"), plainText("Theme Name Is Invalid"));
        return;
    }
    const QString folder = ThemeNames::themeFolderFor(answer);
    if (QFileInfo::exists(folder) || QFileInfo(folder).isSymLink()) {
        m_dialogs->warning(plainText("Warning"), plainText("theme name is exist"));
        return;
    }
    // The exported copy is not the theme shown on the panel: the last theme stays.
    if (!saveTheme(answer))
        m_dialogs->warning(plainText("Warning"), plainText("Save Failed"));
    reloadLists();
}

void ThemeLibrary::importTheme()
{
    if (!m_device)
        return;
    const QString answer = m_dialogs->openFileName(homeText("Import"), shownFolder(), QStringLiteral("*.theme"));
    if (answer.isEmpty() || sameTheme(answer, m_device->lastTheme))
        return;
    if (shownListWidget() && shownListWidget()->containsThemeFile(answer)) {
        m_dialogs->warning(plainText("Warning"), plainText("Import Theme is exist"));
        return;
    }
    const QString source = QFileInfo(answer).absolutePath();
    const QString sourceName = QFileInfo(source).fileName();
    const QString target = shownFolder() + QLatin1Char('/') + sourceName;
    const QString newFile = target + QLatin1Char('/') + QFileInfo(answer).fileName();
    if (!ThemeNames::isSafeName(sourceName) || ThemeDirectory::isSameOrInside(target, source)) {
        DebugLog::write(QStringLiteral("ThemeLibrary::importTheme: refused ") + source + QStringLiteral(" => ")
                        + target);
        m_dialogs->warning(plainText("Warning"), plainText("Import Failed"));
        return;
    }
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        m_dialogs->warning(plainText("Warning"), plainText("Import Theme is exist"));
        return;
    }
    if (!copyDir(source, target) || !QFileInfo(newFile).isFile()) {
        QDir(target).removeRecursively();
        m_dialogs->warning(plainText("Warning"), plainText("Import Failed"));
        return;
    }
    showTopicName(ThemeNames::themeNameOf(answer));
    stopMedia();
    setLastTheme(newFile);
    m_settings->setPath(deviceGroup(), newFile);
    reloadLists();
    loadTheme(newFile);
    // A theme without a background section leaves the canvas as it was: it turns here.
    applyRotationToCanvas(m_angle);
    if (m_scene)
        m_scene->setEditable(false);
}

void ThemeLibrary::saveCurrentTheme()
{
    if (!m_device || !ThemeNames::isSafeName(m_topicName))
        return;
    const QString base = shownFolder() + QLatin1Char('/') + m_topicName;
    if (!QFileInfo::exists(ThemeNames::themeFolderFor(base)))
        return;
    if (!saveTheme(base))
        m_dialogs->warning(plainText("Warning"), plainText("Save Failed"));
    reloadLists();
}

// ---------------------------------------------------------------- downloads

void ThemeLibrary::queueThemeDownload(int width, int height, const QString& deviceName)
{
    const std::optional<ThemeDownloadQueue::Request> start = m_downloads.enqueue({width, height, deviceName});
    if (start)
        emit themeDownloadRequested(start->width, start->height);
}

void ThemeLibrary::onThemeDownloadFinished()
{
    DebugLog::write(QStringLiteral("m_downloadThemeManager allFinished"));
    reloadListsForDownloadTarget();
    const std::optional<ThemeDownloadQueue::Request> next = m_downloads.finishTarget();
    if (next)
        emit themeDownloadRequested(next->width, next->height);
    else
        DebugLog::write(QStringLiteral("m_downloadThemeDeviceQueue is empty"));
}

void ThemeLibrary::onThemeDownloaded()
{
    reloadListsForDownloadTarget();
}

void ThemeLibrary::reloadListsForDownloadTarget()
{
    const std::optional<ThemeDownloadQueue::Request> served = m_downloads.target();
    if (served && m_device && served->deviceName == m_device->name)
        reloadLists();
}
