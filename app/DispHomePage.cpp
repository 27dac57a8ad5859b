#include "DispHomePage.h"

#include "AcceptedDeviceTable.h"
#include "DebugLog.h"
#include "DispScene.h"
#include "DispSceneView.h"
#include "DispSensorManager.h"
#include "OrientationChoice.h"
#include "SegParamInfo.h"
#include "SerialPortList.h"
#include "UnavailableThemeService.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

std::atomic<DispHomePage*> currentHomePage{nullptr};

namespace {

constexpr int kSegmentLedTab = 0;
constexpr int kDisplayTab = 1;
constexpr int kOfficialThemeTab = 0;
constexpr int kPortraitThemeTab = 1;
const char* const kSdkVersionText = "Ruvir Arirada VX v1.0.0";

bool fileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

QString themeNameOf(const QString& themeFile)
{
    return QFileInfo(themeFile).completeBaseName();
}

bool lastThemeInOfficialFolder(const DeviceRecord& record)
{
    return !record.officialDir.isEmpty() && record.lastTheme.contains(record.officialDir);
}

} // namespace

DispHomePage::DispHomePage(DispScene* defaultScene, QWidget* parent)
    : DispHomePage(defaultScene, HomePageServices(), parent)
{
}

DispHomePage::DispHomePage(DispScene* defaultScene, HomePageServices services, QWidget* parent)
    : QWidget(parent)
    , m_defaultScene(defaultScene)
    , m_currentScene(defaultScene)
    , m_sensorManager(std::make_unique<DispSensorManager>(
          services.sensors ? std::move(*services.sensors) : SensorPlatform::linuxDefaults()))
    , m_themes(services.themes ? std::move(services.themes)
                               : std::make_unique<UnavailableThemeService>())
    , m_sdk(std::move(services.sdk))
{
    currentHomePage.store(this);
    m_sensorManager->setSaveFileChooser(
        [](const QString& caption, const QString& proposedName, const QString& filter) {
            return QFileDialog::getSaveFileName(nullptr, caption, proposedName, filter);
        });
    if (m_defaultScene)
        m_defaultScene->setSensorManager(m_sensorManager.get());
    m_sensorManager->start();

    buildLayout();

    connect(this, &DispHomePage::vexaDisplayAttached, this, &DispHomePage::DisplayAttachedSlot);
    connect(this, &DispHomePage::deviceInserted, this, &DispHomePage::onDevInserted);
    connect(this, &DispHomePage::deviceRemoved, this, &DispHomePage::clearDeviceInfo);
    connect(m_themes.get(), &ThemeService::downloadsFinished, this,
            &DispHomePage::onThemeDownloadFinished);

    m_pollTimer = new QTimer(this);
    connect(m_pollTimer, &QTimer::timeout, this, &DispHomePage::pollSerialPorts);
    m_pollTimer->start(kPollIntervalMs);

    showDisplayEditor();
}

DispHomePage::~DispHomePage()
{
    DispHomePage* self = this;
    currentHomePage.compare_exchange_strong(self, nullptr);
    m_pollTimer->stop();
    releaseAllDevices();
    // The SDK displays' transports have stopped: nothing calls into the library while it
    // stops, and the removals it reports find no home page.
    if (m_sdk)
        m_sdk->stop();
    // Segment-LED devices stop their effect timers and close their ports.
    m_currentSegmentDevice = nullptr;
    qDeleteAll(m_segmentDevices);
    m_segmentDevices.clear();
    // The device canvases (kept after their devices went) refer to the sensor manager:
    // they go, with their stopped transports, before it does.
    m_view->setScene(m_defaultScene);
    const QList<DispScene*> canvases = findChildren<DispScene*>(QString(), Qt::FindDirectChildrenOnly);
    qDeleteAll(canvases);
    m_currentScene = m_defaultScene;
    if (m_defaultScene)
        m_defaultScene->setSensorManager(nullptr);
    delete m_view;
    m_view = nullptr;
    m_sensorManager->stop();
    m_sensorManager.reset();
}

// ---------------------------------------------------------------- layout

void DispHomePage::buildLayout()
{
    auto* page = new QHBoxLayout(this);
    page->setSpacing(20);
    page->setContentsMargins(5, 0, 0, 0);

    auto* left = new QWidget(this);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);

    m_displayToolStrip = new QWidget(left);
    auto* strip = new QHBoxLayout(m_displayToolStrip);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->addWidget(new QLabel(tr("Angle:"), m_displayToolStrip));
    m_angleCombo = new QComboBox(m_displayToolStrip);
    m_angleCombo->addItems({QStringLiteral("0"), QStringLiteral("90"), QStringLiteral("180"),
                            QStringLiteral("270")});
    strip->addWidget(m_angleCombo);
    strip->addWidget(new QLabel(tr("Topic Name:"), m_displayToolStrip));
    m_themeNameEdit = new QLineEdit(m_displayToolStrip);
    strip->addWidget(m_themeNameEdit);
    strip->addStretch(1);
    leftColumn->addWidget(m_displayToolStrip);

    m_view = new DispSceneView(m_defaultScene);
    m_view->setObjectName(QStringLiteral("cont_1"));
    m_view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    leftColumn->addWidget(m_view, 1);
    page->addWidget(left, 1);

    // Tab 0 the segment-LED editor, tab 1 the display editing area; the registry switches.
    m_editorTabs = new QTabWidget(this);
    m_editorTabs->tabBar()->hide();
    m_editorTabs->addTab(new QWidget(m_editorTabs), QString());

    auto* displayArea = new QWidget(m_editorTabs);
    auto* displayColumn = new QVBoxLayout(displayArea);
    displayColumn->setContentsMargins(0, 0, 0, 0);
    auto* themeBar = new QHBoxLayout();
    m_landscapeButton = new QToolButton(displayArea);
    m_landscapeButton->setText(tr("Landscape Theme"));
    m_landscapeButton->setCheckable(true);
    m_landscapeButton->setChecked(true);
    m_portraitButton = new QToolButton(displayArea);
    m_portraitButton->setText(tr("Portrait Theme"));
    m_portraitButton->setCheckable(true);
    m_orientationGroup = new QButtonGroup(this);
    m_orientationGroup->addButton(m_landscapeButton, kOfficialThemeTab);
    m_orientationGroup->addButton(m_portraitButton, kPortraitThemeTab);
    themeBar->addWidget(m_landscapeButton);
    themeBar->addWidget(m_portraitButton);
    themeBar->addStretch(1);
    displayColumn->addLayout(themeBar);
    // Page 0 the landscape theme list, page 1 the portrait one; the theme library fills them.
    m_themeStack = new QStackedWidget(displayArea);
    m_themeStack->addWidget(new QWidget(m_themeStack));
    m_themeStack->addWidget(new QWidget(m_themeStack));
    displayColumn->addWidget(m_themeStack, 1);
    m_editorTabs->addTab(displayArea, QString());
    page->addWidget(m_editorTabs, 1);

    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// ---------------------------------------------------------------- accessors

const std::vector<std::unique_ptr<DeviceRecord>>& DispHomePage::devices() const
{
    return m_devices;
}

const DeviceRecord* DispHomePage::findDevice(const QString& name) const
{
    return recordNamed(name);
}

const DeviceRecord* DispHomePage::currentDevice() const
{
    return m_currentDevice;
}

DispScene* DispHomePage::currentScene() const
{
    return m_currentScene;
}

DispScene* DispHomePage::defaultScene() const
{
    return m_defaultScene;
}

const QList<SegParamInfo*>& DispHomePage::segmentDevices() const
{
    return m_segmentDevices;
}

SegParamInfo* DispHomePage::currentSegmentDevice() const
{
    return m_currentSegmentDevice;
}

const QList<ThemeDownloadEntry>& DispHomePage::themeDownloadQueue() const
{
    return m_downloadThemeDeviceQueue;
}

std::optional<ThemeDownloadEntry> DispHomePage::themeDownloadTarget() const
{
    return m_downloadTarget;
}

DispSensorManager* DispHomePage::sensorManager() const
{
    return m_sensorManager.get();
}

ThemeService* DispHomePage::themeService() const
{
    return m_themes.get();
}

DispSceneView* DispHomePage::sceneView() const
{
    return m_view;
}

int DispHomePage::angleIndex() const
{
    return m_angleCombo->currentIndex();
}

int DispHomePage::editorTabIndex() const
{
    return m_editorTabs->currentIndex();
}

int DispHomePage::themeTabIndex() const
{
    return m_themeStack->currentIndex();
}

bool DispHomePage::landscapeButtonChecked() const
{
    return m_landscapeButton->isChecked();
}

bool DispHomePage::portraitButtonChecked() const
{
    return m_portraitButton->isChecked();
}

bool DispHomePage::displayToolStripShown() const
{
    return !m_displayToolStrip->isHidden();
}

QString DispHomePage::themeName() const
{
    return m_themeNameEdit->text();
}

void DispHomePage::setSdkPictureSink(Transport::SdkPictureSink sink)
{
    m_sdkPictureSink = std::move(sink);
}

void DispHomePage::startSdk()
{
    if (m_sdk)
        m_sdk->start(this);
}

QSize DispHomePage::landscapeOrder(int width, int height)
{
    return QSize(std::max(width, height), std::min(width, height));
}

QSize DispHomePage::portraitOrder(int width, int height)
{
    return QSize(std::min(width, height), std::max(width, height));
}

DeviceRecord* DispHomePage::recordNamed(const QString& name) const
{
    for (const auto& record : m_devices) {
        if (record->name == name)
            return record.get();
    }
    return nullptr;
}

SegParamInfo* DispHomePage::segmentDeviceNamed(const QString& name) const
{
    for (SegParamInfo* device : m_segmentDevices) {
        if (device->com == name)
            return device;
    }
    return nullptr;
}

// ---------------------------------------------------------------- poll and insertion

void DispHomePage::pollSerialPorts()
{
    const PortChanges changes = m_portWatch.poll(SerialPortList::available());
    for (const PortEntry& port : changes.inserted)
        emit deviceInserted(port.portName, port.vendorId, port.productId);
    for (const PortEntry& port : changes.removed)
        emit deviceRemoved(port.portName, port.vendorId, port.productId);
}

void DispHomePage::onDevInserted(QString com, int vid, int pid)
{
    DebugLog::write(QStringLiteral("insert com: ") + com);
    const AcceptedDevice* row = AcceptedDeviceTable::find(vid, pid);
    if (!row)
        return;

    if (row->kind == AcceptedDeviceKind::SegmentLed) {
        auto* device = new SegParamInfo(m_segmentLedScene, this);
        if (!device->openPort(com)) {
            DebugLog::write(QStringLiteral("onDevInserted: cannot open segment-LED port ") + com);
            delete device;
            return;
        }
        m_segmentDevices.append(device);
        m_currentSegmentDevice = device;
        showSegmentDevice(device);
        emit updateDeviceList(true, com, 0, 0);
        return;
    }

    auto record = std::make_unique<DeviceRecord>();
    record->name = com;
    record->vid = vid;
    record->pid = pid;
    auto* scene = new DispScene(m_sensorManager.get(), false, this);
    if (!scene->transport()) {
        qCritical("onDevInserted: failed to create scene/transport for %s", qPrintable(com));
        DebugLog::write(QStringLiteral("onDevInserted: failed to create scene/transport for ") + com);
        delete scene;
        return;
    }
    record->scene = scene;
    if (!scene->transport()->openPort(com, vid, pid)) {
        // The canvas was made for this port alone: its transport thread stops and the
        // canvas goes with the record, instead of running until the page goes.
        DebugLog::write(QStringLiteral("onDevInserted: cannot open ") + com
                        + QStringLiteral(", canvas released"));
        scene->clearThread();
        delete scene;
        record.reset();
        clearDeviceInfo(com, vid, pid);
        return;
    }
    m_devices.push_back(std::move(record));
    connectTransport(m_devices.back().get());
}

void DispHomePage::connectTransport(DeviceRecord* record)
{
    Transport* transport = record->scene->transport();
    connect(transport, &Transport::searchDeviceFinish, this, &DispHomePage::onSearchDeviceFinish);
    connect(transport, &Transport::deviceInfo, this, &DispHomePage::deviceVersionText);
    if (transport->kind() != TransportKind::Serial)
        return;
    connect(transport, &Transport::updateFirmwareState, this, &DispHomePage::upgradeFinished);
    connect(transport, &Transport::cdcErrorSignal, this,
            [this](QString com, int vid, int pid) { clearDeviceInfo(com, vid, pid); });
}

// ---------------------------------------------------------------- set-up

void DispHomePage::onSearchDeviceFinish(QString com)
{
    DebugLog::write(QStringLiteral("onSearchDeviceFinish: ") + com);
    DeviceRecord* record = recordNamed(com);
    if (!record)
        return;
    const Transport* transport = record->scene->transport();
    const int width = transport->panelWidth();
    const int height = transport->panelHeight();
    if (record->setUp) {
        // A panel may answer the search again; setting it up twice would double its
        // frame tick and its device list entry.
        if (width == record->width && height == record->height) {
            DebugLog::write(QStringLiteral("onSearchDeviceFinish: %1 is set up already at %2x%3, "
                                           "repeated reply ignored")
                                .arg(com)
                                .arg(width)
                                .arg(height));
            return;
        }
        resizeDevice(record, width, height);
        return;
    }
    setUpDevice(record, width, height);
}

void DispHomePage::assignThemeFolders(DeviceRecord* record, int width, int height) const
{
    const QString resolutionDir = m_themes->themesRoot() + QLatin1Char('/')
                                  + QString::number(width) + QString::number(height);
    record->officialDir = resolutionDir + QStringLiteral("/official");
    record->personalDir = resolutionDir + QStringLiteral("/personal");
}

void DispHomePage::loadThemeLists(const DeviceRecord* record, int width, int height)
{
    const QSize landscape = landscapeOrder(width, height);
    const QSize portrait = portraitOrder(width, height);
    m_themes->loadOfficialList(record->officialDir, landscape.width(), landscape.height());
    m_themes->loadPersonalList(record->personalDir, portrait.width(), portrait.height());
}

void DispHomePage::setUpDevice(DeviceRecord* record, int width, int height)
{
    Transport* transport = record->scene->transport();
    assignThemeFolders(record, width, height);
    record->scene->initScene(width, height);
    record->landscape = width >= height;
    loadThemeLists(record, width, height);
    record->lastTheme = m_themes->firstOfficialThemePath();
    record->width = width;
    record->height = height;
    record->setUp = true;

    showScene(record->scene);
    attachEditorPanels(record->scene, width, height);
    m_currentDevice = record;

    transport->setBrightness(
        BaseInfoConfig::brightnessPercent(m_config.brightness(record->resolutionGroup())));

    const QString stored = m_config.path(record->deviceGroup());
    const bool storedExists = fileExists(stored);
    if (storedExists) {
        record->lastTheme = stored;
        m_themeNameEdit->setText(themeNameOf(stored));
    } else if (fileExists(record->lastTheme)) {
        m_themeNameEdit->setText(themeNameOf(record->lastTheme));
    } else {
        m_themes->resetTheme(record->scene);
    }

    if (fileExists(record->lastTheme)) {
        applyOrientation(record);
        if (lastThemeInOfficialFolder(*record))
            m_config.setLandscapeTheme(record->deviceGroup(), record->lastTheme);
        else
            m_config.setPortraitTheme(record->deviceGroup(), record->lastTheme);
    } else {
        const OrientationChoice choice = OrientationChoice::withoutTheme(
            record->landscape ? OrientationChoice::Panel::Landscape
                              : OrientationChoice::Panel::Portrait);
        showOrientation(choice.themeTab, choice.landscapeButtonOn, choice.portraitButtonOn);
        m_angleCombo->setCurrentIndex(choice.angle);
    }
    record->scene->setRotation(m_angleCombo->currentIndex());
    fitCanvasToRotation(record);

    const QString themeToLoad =
        storedExists ? stored : (fileExists(record->lastTheme) ? record->lastTheme : QString());
    if (!themeToLoad.isEmpty())
        m_themes->loadTheme(record->scene, themeToLoad);

    m_themes->removeLooseFiles(m_themes->themesRoot() + QLatin1Char('/')
                               + record->resolutionGroup());
    showDisplayEditor();
    emit updateDeviceList(true, record->name, width, height);
    queueThemeDownload(record);
    if (m_currentDevice)
        m_currentDevice->scene->setEditable(false);
}

void DispHomePage::resizeDevice(DeviceRecord* record, int width, int height)
{
    DebugLog::write(QStringLiteral("onSearchDeviceFinish: %1 now reports %2x%3, was %4x%5")
                        .arg(record->name)
                        .arg(width)
                        .arg(height)
                        .arg(record->width)
                        .arg(record->height));
    const int oldWidth = record->width;
    const int oldHeight = record->height;
    assignThemeFolders(record, width, height);
    // A second sizing of the canvas resizes it and hands the transport the new size.
    record->scene->initScene(width, height);
    record->width = width;
    record->height = height;
    record->landscape = width >= height;
    fitCanvasToRotation(record);
    if (record == m_currentDevice) {
        showScene(record->scene);
        switchEditorPanels(record->scene, width, height);
        loadThemeLists(record, width, height);
    }
    emit updateDeviceList(false, record->name, oldWidth, oldHeight);
    emit updateDeviceList(true, record->name, width, height);
}

void DispHomePage::applyOrientation(const DeviceRecord* record)
{
    const bool official = lastThemeInOfficialFolder(*record);
    const int storedAngle = official ? m_config.landscape(record->deviceGroup())
                                     : m_config.portrait(record->resolutionGroup());
    const OrientationChoice choice = OrientationChoice::choose(
        record->landscape ? OrientationChoice::Panel::Landscape : OrientationChoice::Panel::Portrait,
        official ? OrientationChoice::Folder::Official : OrientationChoice::Folder::Personal,
        storedAngle);
    showOrientation(choice.themeTab, choice.landscapeButtonOn, choice.portraitButtonOn);
    m_angleCombo->setCurrentIndex(choice.angle);
}

void DispHomePage::showOrientation(int themeTab, bool landscapeOn, bool portraitOn)
{
    m_themeStack->setCurrentIndex(themeTab);
    // The two buttons are in an exclusive group: set the one that goes on.
    m_orientationGroup->setExclusive(false);
    m_landscapeButton->setChecked(landscapeOn);
    m_portraitButton->setChecked(portraitOn);
    m_orientationGroup->setExclusive(true);
}

void DispHomePage::queueThemeDownload(const DeviceRecord* record)
{
    const bool queued = std::any_of(m_downloadThemeDeviceQueue.cbegin(),
                                    m_downloadThemeDeviceQueue.cend(),
                                    [&](const ThemeDownloadEntry& entry) {
                                        return entry.width == record->width
                                               && entry.height == record->height;
                                    });
    if (!queued)
        m_downloadThemeDeviceQueue.append(
            ThemeDownloadEntry{record->width, record->height, record->name});
    if (m_downloadBusy || m_downloadThemeDeviceQueue.isEmpty())
        return;
    m_downloadBusy = true;
    m_downloadTarget = m_downloadThemeDeviceQueue.takeFirst();
    m_themes->requestThemeInfo(m_downloadTarget->width, m_downloadTarget->height);
}

void DispHomePage::onThemeDownloadFinished()
{
    if (m_downloadTarget && m_currentDevice && m_downloadTarget->name == m_currentDevice->name) {
        const Transport* transport = m_currentDevice->scene->transport();
        loadThemeLists(m_currentDevice, transport->panelWidth(), transport->panelHeight());
    }
    m_downloadTarget.reset();
    if (m_downloadThemeDeviceQueue.isEmpty()) {
        DebugLog::write(QStringLiteral("m_downloadThemeDeviceQueue is empty"));
        // Free for the next panel that asks; a flag left set would stop every later
        // download.
        m_downloadBusy = false;
        return;
    }
    m_downloadTarget = m_downloadThemeDeviceQueue.takeFirst();
    m_themes->requestThemeInfo(m_downloadTarget->width, m_downloadTarget->height);
}

// ---------------------------------------------------------------- removal and selection

void DispHomePage::stopDeviceCanvas(DispScene* scene)
{
    parkEditorPanels(scene);
    releaseEditorPanelsBeforeStop();
    scene->clearThread();
    releaseEditorPanelsAfterStop();
}

void DispHomePage::clearDeviceInfo(QString com, int vid, int pid)
{
    DebugLog::write(QStringLiteral("clearDeviceInfo: %1, %2, %3").arg(com).arg(vid).arg(pid));
    if (m_clearing.contains(com)) {
        DebugLog::write(QStringLiteral("clearDeviceInfo: already clearing ") + com
                        + QStringLiteral(", skip"));
        return;
    }

    if (AcceptedDeviceTable::isSegmentLed(vid, pid)) {
        if (SegParamInfo* device = segmentDeviceNamed(com)) {
            m_segmentDevices.removeOne(device);
            emit updateDeviceList(false, com, 0, 0);
            if (device == m_currentSegmentDevice)
                m_currentSegmentDevice = nullptr;
            delete device;
        }
        reselect();
        return;
    }

    const bool display = AcceptedDeviceTable::isPanel(vid, pid) || (vid == 0 && pid == 0);
    DeviceRecord* record = display ? recordNamed(com) : nullptr;
    if (record) {
        m_clearing.insert(com);
        DebugLog::write(QStringLiteral("remove com: ") + com);
        disconnect(record->scene->transport(), nullptr, this, nullptr);
        stopDeviceCanvas(record->scene);
        m_themes->clearThemeLists();
        const int width = record->width;
        const int height = record->height;
        if (record == m_currentDevice)
            m_currentDevice = nullptr;
        m_devices.erase(std::find_if(m_devices.begin(), m_devices.end(),
                                     [&](const auto& entry) { return entry.get() == record; }));
        m_clearing.remove(com);
        emit updateDeviceList(false, com, width, height);
    }
    reselect();
}

void DispHomePage::reselect()
{
    if (!m_devices.empty()) {
        DeviceRecord* record = m_devices.back().get();
        showScene(record->scene);
        switchEditorPanels(record->scene, record->width, record->height);
        int angle = m_angleCombo->currentIndex();
        if (record->setUp) {
            const bool official = lastThemeInOfficialFolder(*record);
            const OrientationChoice choice = OrientationChoice::choose(
                record->landscape ? OrientationChoice::Panel::Landscape
                                  : OrientationChoice::Panel::Portrait,
                official ? OrientationChoice::Folder::Official : OrientationChoice::Folder::Personal,
                official ? m_config.landscape(record->deviceGroup())
                         : m_config.portrait(record->resolutionGroup()));
            angle = choice.angle;
            if (official) {
                const QSize size = landscapeOrder(record->width, record->height);
                m_themes->loadOfficialList(record->officialDir, size.width(), size.height());
            } else {
                const QSize size = portraitOrder(record->width, record->height);
                m_themes->loadPersonalList(record->personalDir, size.width(), size.height());
            }
        }
        m_currentDevice = record;
        showDisplayEditor();
        m_angleCombo->setCurrentIndex(angle);
        return;
    }
    if (!m_segmentDevices.isEmpty()) {
        m_currentDevice = nullptr;
        m_currentSegmentDevice = m_segmentDevices.last();
        showSegmentDevice(m_currentSegmentDevice);
        return;
    }
    showScene(m_defaultScene);
    parkEditorPanels(m_defaultScene);
    m_currentDevice = nullptr;
    showDisplayEditor();
}

void DispHomePage::updateSelectDevice(QString com, bool type)
{
    if (!type) {
        SegParamInfo* device = segmentDeviceNamed(com);
        if (!device)
            return;
        m_currentSegmentDevice = device;
        showSegmentDevice(device);
        return;
    }
    DeviceRecord* record = recordNamed(com);
    if (!record)
        return;
    m_themeNameEdit->setText(themeNameOf(record->lastTheme));
    showScene(record->scene);
    switchEditorPanels(record->scene, record->width, record->height);
    const Transport* transport = record->scene->transport();
    if (record->setUp)
        loadThemeLists(record, transport->panelWidth(), transport->panelHeight());
    m_currentDevice = record;
    if (fileExists(record->lastTheme))
        applyOrientation(record);
    showDisplayEditor();
}

void DispHomePage::onDevRemoved(QString com)
{
    if (recordNamed(com))
        DebugLog::write(QStringLiteral("removed device, com: ") + com);
}

void DispHomePage::releaseAllDevices()
{
    for (const auto& record : m_devices) {
        disconnect(record->scene->transport(), nullptr, this, nullptr);
        stopDeviceCanvas(record->scene);
    }
    m_currentDevice = nullptr;
    m_devices.clear();
}

void DispHomePage::updateCurrentSegParamInfo(int type, int onOff, int color, int light,
                                             int function, double angle)
{
    if (!m_currentSegmentDevice)
        return;
    m_currentSegmentDevice->setEffectParam(type, onOff, color, light, function, angle);
}

// ---------------------------------------------------------------- SDK displays

void DispHomePage::onVexaDisplayAttached(uint handle, int w, int h, int count)
{
    DebugLog::write(QStringLiteral("[Qt thread] VexaDisplay attached, handle=%1 res=%2x%3 count=%4")
                        .arg(handle)
                        .arg(w)
                        .arg(h)
                        .arg(count));
    for (const auto& record : m_devices) {
        if (record->handle == handle && record->vid == 0 && record->pid == 0) {
            DebugLog::write(QStringLiteral("onVexaDisplayAttached: handle %1 already present, skip")
                                .arg(handle));
            return;
        }
    }
    emit vexaDisplayAttached(handle, w, h);
}

void DispHomePage::DisplayAttachedSlot(uint handle, int w, int h)
{
    auto record = std::make_unique<DeviceRecord>();
    record->name = QStringLiteral("VXD_%1").arg(handle);
    record->handle = handle;
    auto* scene = new DispScene(m_sensorManager.get(), true, this);
    Transport* transport = scene->transport();
    if (!transport) {
        qCritical("onVexaDisplayAttached: failed to create scene/transport for handle %u", handle);
        DebugLog::write(
            QStringLiteral("onVexaDisplayAttached: failed to create scene/transport for handle %1")
                .arg(handle));
        delete scene;
        return;
    }
    record->scene = scene;
    if (m_sdkPictureSink)
        transport->setSdkPictureSink(m_sdkPictureSink);
    transport->attachSdkDisplay(handle, w, h);
    m_devices.push_back(std::move(record));
    const QString name = m_devices.back()->name;
    connectTransport(m_devices.back().get());
    emit transport->searchDeviceFinish(name);
    emit transport->deviceInfo(QString::fromLatin1(kSdkVersionText));
}

void DispHomePage::onVexaDisplayDetached(uint handle)
{
    DebugLog::write(QStringLiteral("[Qt thread] VexaDisplay detached, handle=%1").arg(handle));
    for (const auto& record : m_devices) {
        if (record->handle == handle && record->vid == 0 && record->pid == 0) {
            emit deviceRemoved(record->name, 0, 0);
            return;
        }
    }
}

// ---------------------------------------------------------------- what the page shows

void DispHomePage::showScene(DispScene* scene)
{
    m_currentScene = scene;
    m_view->setSceneAndFit(scene);
}

void DispHomePage::showSegmentDevice(SegParamInfo* device)
{
    Q_UNUSED(device);
    // The segment-LED preview canvas and the colour editor take the device's effect
    // values here once they are part of the page.
    m_editorTabs->setCurrentIndex(kSegmentLedTab);
    m_displayToolStrip->hide();
}

void DispHomePage::showDisplayEditor()
{
    m_editorTabs->setCurrentIndex(kDisplayTab);
    m_displayToolStrip->show();
}

void DispHomePage::fitCanvasToRotation(const DeviceRecord* record)
{
    // A quarter turn lays the canvas on its side: it takes the panel's size swapped, so
    // the turned frame is the panel's size again.
    const int rotation = record->scene->rotation();
    const bool turned = rotation == 1 || rotation == 3;
    const QSize canvas = turned ? QSize(record->height, record->width)
                                : QSize(record->width, record->height);
    if (record->scene->sceneRect().size().toSize() != canvas)
        record->scene->resizeScene(canvas.width(), canvas.height());
}

// ---------------------------------------------------------------- editor hooks

void DispHomePage::attachEditorPanels(DispScene* scene, int width, int height)
{
    Q_UNUSED(scene);
    Q_UNUSED(width);
    Q_UNUSED(height);
}

void DispHomePage::switchEditorPanels(DispScene* scene, int width, int height)
{
    Q_UNUSED(scene);
    Q_UNUSED(width);
    Q_UNUSED(height);
}

void DispHomePage::parkEditorPanels(DispScene* scene)
{
    Q_UNUSED(scene);
}

void DispHomePage::releaseEditorPanelsBeforeStop() {}

void DispHomePage::releaseEditorPanelsAfterStop() {}
