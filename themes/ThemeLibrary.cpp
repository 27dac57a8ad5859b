// ThemeLibrary, part one: construction, the wiring to the panels and theme lists, the
// current device with its folders and settings groups, the state kept in step with the
// home page's controls, and the queue of theme downloads. Saving and loading are in
// ThemeLibrarySaveLoad.cpp, what the user asks for in ThemeLibraryUserOperations.cpp.
#include "ThemeLibrary.h"

#include "BaseInfoConfig.h"
#include "DebugLog.h"
#include "DispScene.h"
#include "DispThemeList.h"
#include "ThemeDirectory.h"
#include "ThemeFolders.h"
#include "ThemeMessageDialogs.h"
#include "ThemeNames.h"
#include "ThemeSaveFolder.h"
#include "ThemeSectionDispatcher.h"
#include "ThemeSectionProvider.h"
#include "ThemeSectionTag.h"

#include <QFileInfo>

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
    // A save killed before its theme took its place left a hidden folder behind.
    ThemeSaveFolder::cleanLeftovers(officialFolder());
    ThemeSaveFolder::cleanLeftovers(personalFolder());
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
