/*
 * Ties together the current panel, its two theme lists, the canvas and the download queue behind
 * one object, mostly by forwarding calls and signals. A device has to be current before its
 * folders, lists and remembered theme mean anything, so setting up or selecting a panel starts
 * with setCurrentDevice. User actions go to m_operations, which works on the same panel and canvas
 * as this class. Downloads are requested one at a time by signal, and each finished one must be
 * reported back before the next is requested.
 */
#include "ThemeLibrary.h"

#include "DebugLog.h"
#include "DispThemeList.h"
#include "ThemeDirectory.h"
#include "ThemeSaveFolder.h"

#include <QFileInfo>

ThemeLibrary::ThemeLibrary(BaseInfoConfig* settings, ThemeDialogs* dialogs, QObject* parent)
    : QObject(parent)
    , m_dialogs(dialogs)
    , m_panel(settings)
    , m_operations(m_panel, m_lists, m_canvas, m_dialogs)
{
    // Queued connections need the type registered under this name to carry a Surface argument.
    qRegisterMetaType<ThemeLibrary::Surface>("ThemeLibrary::Surface");
    connect(&m_panel, &ThemeCurrentPanel::lastThemeChanged, this,
            [this](const QString& deviceName, const QString& themeFile) {
                // The signal may concern a panel other than the current one, so the mark is taken
                // from m_panel and not from themeFile. It is set before the signal goes on, so
                // receivers find the lists already marked.
                m_lists.markOpenTheme(m_panel.lastTheme());
                emit lastThemeChanged(deviceName, themeFile);
            });
    connect(&m_panel, &ThemeCurrentPanel::topicNameShown, this, &ThemeLibrary::topicNameShown);
    connect(&m_canvas, &ThemeCanvasTransfer::activeSurfaceFound, this, [this](bool background) {
        emit activeSurfaceChanged(background ? Surface::Background : Surface::Capture);
    });
    connect(&m_operations, &ThemeUserOperations::angleShown, this, &ThemeLibrary::angleShown);
    connect(&m_operations, &ThemeUserOperations::shownListChanged, this, &ThemeLibrary::shownListChanged);
}

ThemeLibrary::~ThemeLibrary() = default;

// ---------------------------------------------------------------- wiring

void ThemeLibrary::setProviders(const QList<ThemeSectionProvider*>& providers)
{
    m_canvas.setProviders(providers);
}

// Either list may be null. Call it once per list: every call adds another connection, and a list
// connected twice would run applyTheme twice for one choice.
void ThemeLibrary::setThemeLists(DispThemeList* landscape, DispThemeList* portrait)
{
    m_lists.set(landscape, portrait);
    for (DispThemeList* list : {landscape, portrait}) {
        if (!list)
            continue;
        list->setDialogs(m_dialogs.dialogs());
        // The check captures this, so a list must not run it after the library is destroyed.
        list->setLoadedThemeCheck([this](const QString& themeFile) { return isThemeLoaded(themeFile); });
        connect(list, &DispThemeList::updateThemeName, this, &ThemeLibrary::applyTheme);
    }
}

void ThemeLibrary::setHomePageTexts(ThemeLibraryDialogs::Translation homePageText)
{
    m_dialogs.setHomePageTexts(std::move(homePageText));
}

// ---------------------------------------------------------------- the panel being edited

void ThemeLibrary::setCurrentDevice(const ThemeDevice& device, DispScene* scene)
{
    m_panel.setDevice(device);
    m_canvas.setScene(scene);
    // Needs setDevice to have run, because lastTheme() answers for the current device.
    m_lists.markOpenTheme(m_panel.lastTheme());
}

// Brings a newly attached panel into use: makes it current, fills the lists, puts a theme on the
// canvas and queues the download for its size. The order matters, since the folders come from the
// current device and the fallback theme comes from the reloaded lists.
void ThemeLibrary::setUpDevice(const ThemeDevice& device, DispScene* scene)
{
    setCurrentDevice(device, scene);
    // A save killed before its theme took its place left a hidden folder behind.
    ThemeSaveFolder::cleanLeftovers(officialFolder());
    ThemeSaveFolder::cleanLeftovers(personalFolder());
    reloadLists();
    QString theme = m_panel.rememberedTheme();
    // Falls back to the first landscape theme when the remembered file is missing or none was
    // remembered. If that yields no file either, the canvas is reset below.
    if (!QFileInfo(theme).isFile() && m_lists.landscape())
        theme = m_lists.landscape()->firstThemePath();
    if (!theme.isEmpty() && QFileInfo(theme).isFile()) {
        m_panel.setLastTheme(theme);
        loadTheme(theme);
    } else {
        resetTheme();
    }
    // Runs after the theme is loaded, so that the files to keep are those of the new canvas
    // content and not of the previous panel's.
    removeFilesInDir(resolutionFolder());
    queueThemeDownload(device.width, device.height, device.name);
}

// Switches to a panel that is already set up: unlike setUpDevice it loads no theme, cleans no
// folder and queues no download.
void ThemeLibrary::selectDevice(const ThemeDevice& device, DispScene* scene)
{
    setCurrentDevice(device, scene);
    m_canvas.announceActiveSurface();
    reloadLists();
}

void ThemeLibrary::deviceGone(const QString& deviceName, ThemeLists lists)
{
    // forget() stands first so that it runs whatever lists says; the lists are cleared only if the
    // panel was the current one and the caller asked for it.
    if (m_panel.forget(deviceName) && lists == ThemeLists::Clear)
        m_lists.clear();
}

void ThemeLibrary::clearCurrentDevice()
{
    m_panel.clearDevice();
}

void ThemeLibrary::setScene(DispScene* scene)
{
    m_canvas.setScene(scene);
}

bool ThemeLibrary::hasCurrentDevice() const
{
    return m_panel.hasDevice();
}

std::optional<ThemeDevice> ThemeLibrary::currentDevice() const
{
    return m_panel.device();
}

DispScene* ThemeLibrary::scene() const
{
    return m_canvas.scene();
}

QString ThemeLibrary::lastTheme() const
{
    return m_panel.lastTheme();
}

bool ThemeLibrary::isThemeLoaded(const QString& themeFile) const
{
    return m_panel.isThemeLoaded(themeFile);
}

QString ThemeLibrary::topicName() const
{
    return m_panel.topicName();
}

int ThemeLibrary::angle() const
{
    return m_panel.angle();
}

OrientationRule::List ThemeLibrary::shownList() const
{
    return m_panel.shownList();
}

void ThemeLibrary::setEditMode(EditMode mode)
{
    m_panel.setEditMode(mode);
}

QString ThemeLibrary::officialFolder() const
{
    return m_panel.officialFolder();
}

QString ThemeLibrary::personalFolder() const
{
    return m_panel.personalFolder();
}

QString ThemeLibrary::resolutionFolder() const
{
    return m_panel.resolutionFolder();
}

QString ThemeLibrary::shownFolder() const
{
    return m_panel.shownFolder();
}

// ---------------------------------------------------------------- the operations

bool ThemeLibrary::saveTheme(const QString& base, QString* failureReason)
{
    return m_canvas.save(base, failureReason);
}

bool ThemeLibrary::loadTheme(const QString& themeFile)
{
    return m_operations.loadTheme(themeFile);
}

// Goes straight to the canvas; the theme recorded for the panel in m_panel is not changed here.
void ThemeLibrary::resetTheme()
{
    m_canvas.reset();
}

bool ThemeLibrary::copyDir(const QString& source, const QString& target)
{
    return ThemeDirectory::copyDir(source, target);
}

void ThemeLibrary::removeFilesInDir(const QString& folder)
{
    // Asks the canvas for its media at the moment of the call, so files belonging to a theme that
    // is no longer loaded are not spared.
    ThemeDirectory::removeFilesInDir(folder, m_canvas.mediaInUse());
}

void ThemeLibrary::reloadLists()
{
    m_lists.reload(m_panel);
}

void ThemeLibrary::applyTheme(const QString& themeFile)
{
    m_operations.applyTheme(themeFile);
}

void ThemeLibrary::switchOrientation(int id)
{
    m_operations.switchOrientation(id);
}

void ThemeLibrary::onAngleChanged(int index)
{
    m_operations.onAngleChanged(index);
}

void ThemeLibrary::setTopicName(const QString& name)
{
    m_panel.setTopicName(name);
}

void ThemeLibrary::saveThemeAs()
{
    m_operations.saveThemeAs();
}

void ThemeLibrary::exportTheme()
{
    m_operations.exportTheme();
}

void ThemeLibrary::importTheme()
{
    m_operations.importTheme();
}

void ThemeLibrary::saveCurrentTheme()
{
    m_operations.saveCurrentTheme();
}

// ---------------------------------------------------------------- downloads

void ThemeLibrary::queueThemeDownload(int width, int height, const QString& deviceName)
{
    // On an idle queue, a 480x480 panel starts at once. A 320x240 panel added meanwhile gets no
    // value back and no signal; its request goes out from onThemeDownloadFinished.
    const std::optional<ThemeDownloadQueue::Request> start = m_downloads.enqueue({width, height, deviceName});
    if (start)
        emit themeDownloadRequested(start->width, start->height);
}

void ThemeLibrary::onThemeDownloadFinished()
{
    DebugLog::write(QStringLiteral("m_downloadThemeManager allFinished"));
    // Has to precede finishTarget(), which replaces the target this reload compares with the
    // current device.
    reloadListsForDownloadTarget();
    const std::optional<ThemeDownloadQueue::Request> next = m_downloads.finishTarget();
    if (next)
        emit themeDownloadRequested(next->width, next->height);
    else
        DebugLog::write(QStringLiteral("m_downloadThemeDeviceQueue is empty"));
}

// The target stays in place here, so this can run repeatedly while one size is still being served.
void ThemeLibrary::onThemeDownloaded()
{
    reloadListsForDownloadTarget();
}

void ThemeLibrary::reloadListsForDownloadTarget()
{
    const std::optional<ThemeDownloadQueue::Request> served = m_downloads.target();
    const std::optional<ThemeDevice>& device = m_panel.device();
    // Skipped when another panel is current, whose lists show its own folders. The served panel's
    // lists are read afresh when selectDevice makes it current.
    if (served && device && served->deviceName == device->name)
        reloadLists();
}
