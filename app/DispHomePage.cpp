#include "DispHomePage.h"

#include "AcceptedDeviceTable.h"
#include "ColorAdjustWidget.h"
#include "ActivePanelRule.h"
#include "AppPaths.h"
#include "DebugLog.h"
#include "DispArcBox.h"
#include "DispBackgroundBox.h"
#include "DispBarBox.h"
#include "DispClippingWidget.h"
#include "DispCaptureBox.h"
#include "DispCustomTextBox.h"
#include "DispIconBox.h"
#include "DispScene.h"
#include "DispSceneView.h"
#include "DispSensorManager.h"
#include "DispSettingWidget.h"
#include "DispSystemInfoBox.h"
#include "DispSystemInfoView.h"
#include "DispThemeList.h"
#include "DispTimeBox.h"
#include "DispVideoDecoder.h"
#include "DownloadThemeManager.h"
#include "SegParamInfo.h"
#include "SegScene.h"
#include "SerialPortList.h"
#include "ShellPictures.h"
#include "ThemeDialogs.h"
#include "ThemeFolders.h"
#include "UpdaterLauncher.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

std::atomic<DispHomePage*> currentHomePage{nullptr};

namespace {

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

DispCaptureBox* captureBoxOf(const DispHomePage& page)
{
    return qobject_cast<DispCaptureBox*>(page.editorPanel(EditorPanelKind::Capture));
}

// The capture panel edits the canvas shown, and its item covers that canvas.
void followWithCapture(const DispHomePage& page, DispScene* scene)
{
    if (DispCaptureBox* capture = captureBoxOf(page)) {
        capture->setScene(scene);
        capture->updateCaptureGeometry();
    }
}

// A quarter turn lays the canvas on its side: it takes the panel's size swapped.
void layCanvasOutForItsAngle(DispScene* canvas, int width, int height)
{
    const bool turned = canvas->rotation() == 1 || canvas->rotation() == 3;
    const QSize size = turned ? QSize(height, width) : QSize(width, height);
    if (canvas->sceneRect().size().toSize() != size)
        canvas->resizeScene(size.width(), size.height());
}

OrientationChoice::Panel panelOf(const DeviceRecord& record)
{
    return record.landscape ? OrientationChoice::Panel::Landscape : OrientationChoice::Panel::Portrait;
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
    , m_library(std::make_unique<ThemeLibrary>(&m_config, services.themeDialogs))
    , m_themeDownloader(std::make_unique<DownloadThemeManager>())
    , m_sdk(std::move(services.sdk))
{
    ShellPictures::load();
    currentHomePage.store(this);
    m_sensorManager->setSaveFileChooser(
        [dialogs = services.themeDialogs](const QString& caption, const QString& proposedName, const QString& filter) {
            return dialogs ? dialogs->saveFileName(caption, proposedName, filter)
                           : QFileDialog::getSaveFileName(nullptr, caption, proposedName, filter);
        });
    if (m_defaultScene)
        m_defaultScene->setSensorManager(m_sensorManager.get());
    m_segmentLedScene = new SegScene(m_sensorManager.get(), this);
    m_sensorManager->start();

    SettingWindowServices settingServices;
    settingServices.dialogs = services.themeDialogs;
    settingServices.autoStart = services.autoStart;
    settingServices.converter = services.mediaConverter;
    m_settingWidget = std::make_unique<DispSettingWidget>(m_sensorManager.get(), settingServices, nullptr);
    m_settingWidget->setAttribute(Qt::WA_ShowModal);
    m_settingWidget->hide();
    // The one clipping dialog, shared by the background and the icon panel.
    m_clippingDialog = std::make_unique<DispClippingWidget>(nullptr, QString(), 480, 480);
    m_clippingDialog->setAttribute(Qt::WA_ShowModal);
    m_clippingDialog->hide();

    buildEditorPanels(services.themeDialogs);
    m_colorAdjust = new ColorAdjustWidget(m_segmentLedScene, nullptr);
    m_widgets = HomePageLayout::build(this, m_defaultScene, m_sensorManager.get(), m_panels, m_colorAdjust);
    connect(m_colorAdjust, &ColorAdjustWidget::updateCurrentParam, this, &DispHomePage::updateCurrentSegParamInfo);
    connect(m_colorAdjust, &ColorAdjustWidget::updateCurrentParam, m_segmentLedScene, &SegScene::updateEffectParam);
    connectThemeLibrary();
    connectControls();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setStyleSheet(QStringLiteral("font-family: 'Arial';"));

    connect(this, &DispHomePage::vexaDisplayAttached, this, &DispHomePage::DisplayAttachedSlot);
    connect(this, &DispHomePage::deviceInserted, this, &DispHomePage::onDevInserted);
    connect(this, &DispHomePage::deviceRemoved, this, &DispHomePage::clearDeviceInfo);
    connect(m_settingWidget.get(), &DispSettingWidget::updatePanelBrightness, this,
            &DispHomePage::onPanelBrightness);
    connect(this, &DispHomePage::deviceVersionText, m_settingWidget.get(), &DispSettingWidget::setVersionText);
    connect(this, &DispHomePage::upgradeFinished, m_settingWidget.get(), &DispSettingWidget::showUpdateFinish);

    m_pollTimer = new QTimer(this);
    connect(m_pollTimer, &QTimer::timeout, this, &DispHomePage::pollSerialPorts);
    m_pollTimer->start(kPollIntervalMs);

    showDisplayEditor();
    UpdaterLauncher::launch();
}

DispHomePage::~DispHomePage()
{
    DispHomePage* self = this;
    currentHomePage.compare_exchange_strong(self, nullptr);
    // Its catalogue replies and running download are aborted; it reports nothing more.
    m_themeDownloader.reset();
    m_pollTimer->stop();
    m_settingWidget->hide();
    m_settingWidget->setScene(nullptr);
    // The clipping dialog's preview thread ends before the dialog goes.
    m_clippingDialog->hide();
    m_clippingDialog->previewDecoder()->shutDown();
    m_clippingDialog.reset();
    // Every display's frame tick and transport thread stop first.
    releaseAllDevices();
    // The SDK displays' transports have stopped: nothing calls into the library while it
    // stops, and the removals it reports find no home page.
    if (m_sdk)
        m_sdk->stop();
    // Segment-LED devices stop their effect timers and close their ports.
    m_currentSegmentDevice = nullptr;
    qDeleteAll(m_segmentDevices);
    m_segmentDevices.clear();
    // The editor panels, the theme library and the view leave the device canvases, which
    // then go (kept after their devices went, they refer to the sensor manager) before the
    // sensor thread is stopped.
    parkEditorPanels(m_defaultScene);
    m_library->setScene(m_defaultScene);
    showScene(m_defaultScene);
    // The colour editor and the preview read the sensor manager's lists: they go first.
    delete m_colorAdjust;
    m_colorAdjust = nullptr;
    delete m_segmentLedScene;
    m_segmentLedScene = nullptr;
    const QList<DispScene*> canvases = findChildren<DispScene*>(QString(), Qt::FindDirectChildrenOnly);
    qDeleteAll(canvases);
    if (m_defaultScene)
        m_defaultScene->setSensorManager(nullptr);
    delete m_widgets.view;
    m_widgets.view = nullptr;
    delete m_widgets.systemInfo;
    m_widgets.systemInfo = nullptr;
    m_settingWidget.reset();
    m_library.reset();
    m_sensorManager->stop();
    m_sensorManager.reset();
}

// ---------------------------------------------------------------- building

void DispHomePage::buildEditorPanels(ThemeDialogs* dialogs)
{
    // Each panel starts on the default canvas; a kind the program does not have yet
    // keeps its place empty.
    auto* background = new DispBackgroundBox(m_defaultScene, m_clippingDialog.get(), this);
    background->setDialogs(dialogs);
    connect(background, &DispBackgroundBox::hideMainWindow, this, &DispHomePage::hideMainWindow);
    connect(background, &DispBackgroundBox::updateTheme, m_library.get(), &ThemeLibrary::saveCurrentTheme);
    m_panels[size_t(ActivePanelRule::propertyTab(EditorPanelKind::Background))] = background;
    m_arcBox = new DispArcBox(m_defaultScene, this);
    m_panels[size_t(ActivePanelRule::propertyTab(EditorPanelKind::Arc))] = m_arcBox;
    m_panels[size_t(ActivePanelRule::propertyTab(EditorPanelKind::CustomText))] =
        new DispCustomTextBox(m_defaultScene, this);
    m_panels[size_t(ActivePanelRule::propertyTab(EditorPanelKind::SystemInfo))] =
        new DispSystemInfoBox(m_defaultScene, this);
    m_panels[size_t(ActivePanelRule::propertyTab(EditorPanelKind::DateTime))] = new DispTimeBox(m_defaultScene, this);
    m_panels[size_t(ActivePanelRule::propertyTab(EditorPanelKind::Bar))] = new DispBarBox(m_defaultScene, this);
    m_panels[size_t(ActivePanelRule::propertyTab(EditorPanelKind::Capture))] = new DispCaptureBox(m_defaultScene, this);
    m_panels[size_t(ActivePanelRule::propertyTab(EditorPanelKind::Icon))] =
        new DispIconBox(m_defaultScene, m_clippingDialog.get(), this);
    // Every panel that owns a section of the theme file.
    QList<ThemeSectionProvider*> providers;
    for (DispEditorPanel* panel : m_panels) {
        if (auto* provider = dynamic_cast<ThemeSectionProvider*>(panel))
            providers.append(provider);
    }
    m_library->setProviders(providers);
}

DispBackgroundBox* DispHomePage::backgroundBox() const
{
    return qobject_cast<DispBackgroundBox*>(editorPanel(EditorPanelKind::Background));
}

DispIconBox* DispHomePage::iconBox() const
{
    return qobject_cast<DispIconBox*>(editorPanel(EditorPanelKind::Icon));
}

QList<DispItemPanel*> DispHomePage::itemPanels() const
{
    QList<DispItemPanel*> panels;
    for (DispEditorPanel* panel : m_panels) {
        if (auto* itemPanel = qobject_cast<DispItemPanel*>(panel))
            panels.append(itemPanel);
    }
    return panels;
}

void DispHomePage::connectControls()
{
    connect(m_widgets.previewEditGroup, &QButtonGroup::idClicked, this, &DispHomePage::homePageStackSelect);
    connect(m_widgets.panelList, &QListWidget::itemClicked, this, &DispHomePage::selectEditorBox);
    for (EditorPanelKind kind : ActivePanelRule::allKinds()) {
        DispEditorPanel* panel = editorPanel(kind);
        if (panel)
            connect(panel, &DispEditorPanel::updateAttribute, this, [this, kind] { activatePanel(kind); });
    }
    // At start the custom text and the background panel are the active ones and the
    // property tabs show the background page.
    for (EditorPanelKind kind : {EditorPanelKind::CustomText, EditorPanelKind::Background}) {
        if (DispEditorPanel* panel = editorPanel(kind))
            panel->setPressed(true);
    }
    m_widgets.propertyTabs->setCurrentIndex(ActivePanelRule::propertyTab(EditorPanelKind::Background));
}

void DispHomePage::connectThemeLibrary()
{
    ThemeLibrary* library = m_library.get();
    library->setThemeLists(m_widgets.landscapeList, m_widgets.portraitList);

    connect(m_widgets.orientationGroup, &QButtonGroup::idClicked, library, &ThemeLibrary::switchOrientation);
    connect(library, &ThemeLibrary::shownListChanged, this, [this](int id) {
        m_widgets.themeListStack->setCurrentIndex(id);
        if (QAbstractButton* button = m_widgets.orientationGroup->button(id))
            button->setChecked(true);
    });
    connect(m_widgets.angleCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DispHomePage::onAngleChosen);
    connect(library, &ThemeLibrary::angleShown, m_widgets.angleCombo, &QComboBox::setCurrentIndex);
    connect(m_widgets.topicNameEdit, &QLineEdit::textChanged, library, &ThemeLibrary::setTopicName);
    connect(library, &ThemeLibrary::topicNameShown, m_widgets.topicNameEdit, &QLineEdit::setText);
    connect(m_widgets.saveButton, &QToolButton::clicked, library, &ThemeLibrary::saveThemeAs);
    connect(m_widgets.importButton, &QToolButton::clicked, library, &ThemeLibrary::importTheme);
    connect(m_widgets.exportButton, &QToolButton::clicked, library, &ThemeLibrary::exportTheme);
    connect(library, &ThemeLibrary::activeSurfaceChanged, this, [this](ThemeLibrary::Surface surface) {
        activatePanel(surface == ThemeLibrary::Surface::Background ? EditorPanelKind::Background
                                                                    : EditorPanelKind::Capture);
    });
    connect(library, &ThemeLibrary::lastThemeChanged, this, [this](const QString& name, const QString& file) {
        if (DeviceRecord* record = recordNamed(name))
            record->lastTheme = file;
    });
    DownloadThemeManager* downloader = m_themeDownloader.get();
    connect(library, &ThemeLibrary::themeDownloadRequested, downloader, &DownloadThemeManager::requestThemeInfo);
    connect(downloader, &DownloadThemeManager::addAllTaskFinished, downloader, &DownloadThemeManager::startNextTask);
    connect(downloader, &DownloadThemeManager::taskFinished, library, &ThemeLibrary::onThemeDownloaded);
    connect(downloader, &DownloadThemeManager::allFinished, library, &ThemeLibrary::onThemeDownloadFinished);
}

void DispHomePage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        HomePageLayout::retranslate(m_widgets);
    QWidget::changeEvent(event);
}

// ---------------------------------------------------------------- the page's own operations

bool DispHomePage::restoreMinimize()
{
    return m_settingWidget->restoreMinimize();
}

void DispHomePage::showSettingPopup()
{
    if (!m_currentDevice)
        return;
    const Transport* transport = m_currentDevice->scene->transport();
    m_settingWidget->setBrightness(
        BaseInfoConfig::brightnessPercent(m_config.brightness(m_currentDevice->resolutionGroup())));
    const int expansionMode = transport->expansionMode();
    m_settingWidget->setScene(m_currentDevice->scene);
    m_settingWidget->setExpansionChecked(expansionMode != 0);
    m_settingWidget->show();
}

void DispHomePage::onPanelBrightness(int value)
{
    if (!m_currentDevice)
        return;
    m_config.setBrightness(m_currentDevice->resolutionGroup(), value + 100);
    m_currentDevice->scene->transport()->setBrightness(value);
}

void DispHomePage::homePageStackSelect(int index)
{
    m_widgets.view->horizontalScrollBar()->setValue(0);
    m_widgets.view->verticalScrollBar()->setValue(0);
    if (m_currentDevice)
        m_currentDevice->scene->setEditable(index != 0);
    m_library->setEditMode(index == 0 ? ThemeLibrary::EditMode::Preview : ThemeLibrary::EditMode::Edit);
    m_widgets.previewEditStack->setCurrentIndex(index);
}

void DispHomePage::selectEditorBox(QListWidgetItem* item)
{
    if (!item)
        return;
    if (const std::optional<EditorPanelKind> kind = ActivePanelRule::kindOfRow(item->text()))
        activatePanel(*kind);
}

void DispHomePage::activatePanel(EditorPanelKind kind)
{
    for (EditorPanelKind each : ActivePanelRule::allKinds()) {
        DispEditorPanel* panel = editorPanel(each);
        // The item panels and the background/capture pair never change each other.
        if (!panel || ActivePanelRule::isSurface(each) != ActivePanelRule::isSurface(kind))
            continue;
        panel->setPressed(ActivePanelRule::pressedAfter(kind, each, panel->isPressed()));
    }
    m_widgets.propertyTabs->setCurrentIndex(ActivePanelRule::propertyTab(kind));
    if (kind == EditorPanelKind::Capture)
        followWithCapture(*this, m_currentScene);
}

void DispHomePage::onAngleChosen(int index)
{
    // The background panel lays the canvas on its side for a quarter turn.
    m_library->onAngleChanged(index);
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

SegScene* DispHomePage::segmentLedScene() const
{
    return m_segmentLedScene;
}

ColorAdjustWidget* DispHomePage::colorAdjustWidget() const
{
    return m_colorAdjust;
}

DispSensorManager* DispHomePage::sensorManager() const
{
    return m_sensorManager.get();
}

ThemeLibrary* DispHomePage::themeLibrary() const
{
    return m_library.get();
}

DownloadThemeManager* DispHomePage::themeDownloader() const
{
    return m_themeDownloader.get();
}

DispSettingWidget* DispHomePage::settingWidget() const
{
    return m_settingWidget.get();
}

DispClippingWidget* DispHomePage::clippingDialog() const
{
    return m_clippingDialog.get();
}

DispSceneView* DispHomePage::sceneView() const
{
    return m_widgets.view;
}

const HomePageWidgets& DispHomePage::widgets() const
{
    return m_widgets;
}

DispEditorPanel* DispHomePage::editorPanel(EditorPanelKind kind) const
{
    return m_panels[size_t(ActivePanelRule::propertyTab(kind))];
}

DispArcBox* DispHomePage::arcBox() const
{
    return m_arcBox;
}

int DispHomePage::angleIndex() const
{
    return m_widgets.angleCombo->currentIndex();
}

int DispHomePage::editorTabIndex() const
{
    return m_widgets.rightTabs->currentIndex();
}

int DispHomePage::themeTabIndex() const
{
    return m_widgets.themeListStack->currentIndex();
}

int DispHomePage::propertyTabIndex() const
{
    return m_widgets.propertyTabs->currentIndex();
}

bool DispHomePage::landscapeButtonChecked() const
{
    return m_widgets.landscapeButton->isChecked();
}

bool DispHomePage::portraitButtonChecked() const
{
    return m_widgets.portraitButton->isChecked();
}

bool DispHomePage::displayToolStripShown() const
{
    return !m_widgets.angleRow->isHidden();
}

QString DispHomePage::themeName() const
{
    return m_widgets.topicNameEdit->text();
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

ThemeDevice DispHomePage::themeDevice(const DeviceRecord* record)
{
    return ThemeDevice{record->name, record->width, record->height, record->lastTheme};
}

// ---------------------------------------------------------------- poll and insertion

void DispHomePage::pollSerialPorts()
{
    const PortChanges changes = m_portWatch.poll(SerialPortList::available());
    for (const PortEntry& port : changes.inserted)
        emit deviceInserted(port.portName, port.vendorId, port.productId);
    for (const PortEntry& port : changes.retried)
        openDevice(port.portName, port.vendorId, port.productId);
    for (const PortEntry& port : changes.removed)
        emit deviceRemoved(port.portName, port.vendorId, port.productId);
}

void DispHomePage::onDevInserted(QString com, int vid, int pid)
{
    DebugLog::write(QStringLiteral("insert com: ") + com);
    if (!openDevice(com, vid, pid) && AcceptedDeviceTable::isPanel(vid, pid))
        clearDeviceInfo(com, vid, pid);
}

bool DispHomePage::openDevice(const QString& com, int vid, int pid)
{
    const AcceptedDevice* row = AcceptedDeviceTable::find(vid, pid);
    if (!row)
        return true;

    if (row->kind == AcceptedDeviceKind::SegmentLed) {
        auto* device = new SegParamInfo(m_segmentLedScene, this);
        if (!device->openPort(com)) {
            delete device;
            if (m_portWatch.openFailed(com, QString()))
                DebugLog::write(QStringLiteral("onDevInserted: cannot open segment-LED port ") + com
                                + QStringLiteral(", tried again while it is listed"));
            return false;
        }
        m_portWatch.opened(com);
        m_segmentDevices.append(device);
        m_currentSegmentDevice = device;
        showSegmentDevice(device);
        emit updateDeviceList(true, com, 0, 0);
        return true;
    }

    // A panel that comes back gets the canvas it had: its items and editor state are
    // still there, and plugging in again and again costs no new canvas each time.
    DispScene* scene = m_keptCanvases.take(com);
    const bool kept = scene != nullptr;
    if (!scene) {
        scene = new DispScene(m_sensorManager.get(), false, this);
        if (!scene->transport()) {
            qCritical("onDevInserted: failed to create scene/transport for %s", qPrintable(com));
            DebugLog::write(QStringLiteral("onDevInserted: failed to create scene/transport for ") + com);
            delete scene;
            return true;
        }
    }
    Transport* transport = scene->transport();
    if (!transport->openPort(com, vid, pid)) {
        // Kept, with its transport thread stopped, for the next try of the same port.
        if (!kept)
            scene->clearThread();
        m_keptCanvases.insert(com, scene);
        if (m_portWatch.openFailed(com, transport->openError()))
            DebugLog::write(QStringLiteral("onDevInserted: cannot open ") + com + QStringLiteral(": ")
                            + transport->openError() + QStringLiteral(", tried again while it is listed"));
        return false;
    }
    m_portWatch.opened(com);
    if (kept)
        scene->restartTransport();
    auto record = std::make_unique<DeviceRecord>();
    record->name = com;
    record->vid = vid;
    record->pid = pid;
    record->scene = scene;
    m_devices.push_back(std::move(record));
    connectTransport(m_devices.back().get());
    return true;
}

void DispHomePage::connectTransport(DeviceRecord* record)
{
    Transport* transport = record->scene->transport();
    connect(transport, &Transport::searchDeviceFinish, this, &DispHomePage::onSearchDeviceFinish);
    // The settings window shows the version of its own panel only.
    connect(transport, &Transport::deviceInfo, this, [this, scene = record->scene](QString text) {
        if (m_settingWidget->scene() == scene)
            emit deviceVersionText(text);
    });
    if (transport->kind() != TransportKind::Serial)
        return;
    connect(transport, &Transport::updateFirmwareState, this, &DispHomePage::upgradeFinished);
    connect(transport, &Transport::cdcErrorSignal, this, [this](QString com, int vid, int pid) {
        clearDeviceInfo(com, vid, pid);
        m_portWatch.lost(com);
    });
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
    record->officialDir = ThemeFolders::officialFolder(width, height);
    record->personalDir = ThemeFolders::personalFolder(width, height);
}

void DispHomePage::setUpDevice(DeviceRecord* record, int width, int height)
{
    Transport* transport = record->scene->transport();
    assignThemeFolders(record, width, height);
    record->scene->initScene(width, height);
    record->landscape = width >= height;
    record->width = width;
    record->height = height;
    record->setUp = true;

    showScene(record->scene);
    attachEditorPanels(record->scene, width, height);
    m_currentDevice = record;

    transport->setBrightness(
        BaseInfoConfig::brightnessPercent(m_config.brightness(record->resolutionGroup())));

    // The last theme: the one stored for the device, else the landscape list's first.
    const QSize landscape = landscapeOrder(width, height);
    m_widgets.landscapeList->loadThemes(record->officialDir, landscape.width(), landscape.height());
    const QString stored = m_config.path(record->deviceGroup());
    record->lastTheme = fileExists(stored) ? stored : m_widgets.landscapeList->firstThemePath();

    // The list and the angle are in place before the theme loads: the canvas is sized
    // for the angle while the theme is read.
    OrientationChoice choice;
    if (fileExists(record->lastTheme)) {
        m_widgets.topicNameEdit->setText(themeNameOf(record->lastTheme));
        choice = orientationFor(record);
        if (lastThemeInOfficialFolder(*record))
            m_config.setLandscapeTheme(record->deviceGroup(), record->lastTheme);
        else
            m_config.setPortraitTheme(record->deviceGroup(), record->lastTheme);
    } else {
        choice = OrientationChoice::withoutTheme(panelOf(*record));
    }
    showOrientation(record->scene, choice.themeTab, choice.angle);
    // Both lists, the theme loaded (or the editor reset), loose working files dropped and
    // a theme download queued for the panel's size.
    m_library->setUpDevice(themeDevice(record), record->scene);
    followWithCapture(*this, record->scene);

    showDisplayEditor();
    emit updateDeviceList(true, record->name, width, height);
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
    // The background panel lays the edited canvas out for its angle. Another one keeps
    // its angle too: a canvas on its side takes the new size swapped, or its turned frames
    // would not have the panel's size until it is edited again.
    if (record == m_currentDevice) {
        showScene(record->scene);
        switchEditorPanels(record->scene, width, height);
        m_library->selectDevice(themeDevice(record), record->scene);
    } else {
        layCanvasOutForItsAngle(record->scene, width, height);
    }
    emit updateDeviceList(false, record->name, oldWidth, oldHeight);
    emit updateDeviceList(true, record->name, width, height);
}

OrientationChoice DispHomePage::orientationFor(const DeviceRecord* record) const
{
    const bool official = lastThemeInOfficialFolder(*record);
    const int storedAngle = official ? m_config.landscape(record->deviceGroup())
                                     : m_config.portrait(record->resolutionGroup());
    return OrientationChoice::choose(panelOf(*record),
                                     official ? OrientationChoice::Folder::Official
                                              : OrientationChoice::Folder::Personal,
                                     storedAngle);
}

void DispHomePage::showOrientation(DispScene* scene, int themeTab, int angle)
{
    // The theme library acts for its current device when the shown list or the angle
    // changes (it stores the angle for that device, or loads that list's theme on it).
    // The device about to be shown is not that device yet: both are set while the library
    // has no current device, and the one it had comes back right after.
    const std::optional<ThemeDevice> previous = m_library->currentDevice();
    DispScene* previousScene = m_library->scene();
    m_library->clearCurrentDevice();
    m_library->setScene(scene);
    m_library->switchOrientation(themeTab);
    m_widgets.angleCombo->setCurrentIndex(angle);
    m_library->onAngleChanged(angle);
    if (previous)
        m_library->setCurrentDevice(*previous, previousScene);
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
        // Gone from the listing without an error on its port, the device node may still be
        // there: its descriptor and lock would keep the panel from opening when it returns.
        record->scene->transport()->closePort();
        m_keptCanvases.insert(com, record->scene);
        m_library->deviceGone(com);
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
        m_currentDevice = record;
        if (record->setUp) {
            // The angle stored for the folder of its last theme; the list shown stays.
            showOrientation(record->scene, int(m_library->shownList()), orientationFor(record).angle);
            m_library->selectDevice(themeDevice(record), record->scene);
        } else {
            m_library->setScene(record->scene);
        }
        showDisplayEditor();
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
    m_library->setScene(m_defaultScene);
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
    m_widgets.topicNameEdit->setText(themeNameOf(record->lastTheme));
    showScene(record->scene);
    switchEditorPanels(record->scene, record->width, record->height);
    m_currentDevice = record;
    if (record->setUp) {
        if (fileExists(record->lastTheme)) {
            const OrientationChoice choice = orientationFor(record);
            showOrientation(record->scene, choice.themeTab, choice.angle);
        }
        // Both lists reloaded; the background or the capture panel made the active one.
        m_library->selectDevice(themeDevice(record), record->scene);
    } else {
        m_library->setScene(record->scene);
    }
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
        record->scene->transport()->closePort();
    }
    for (const auto& record : m_devices)
        m_library->deviceGone(record->name, ThemeLibrary::ThemeLists::Keep);
    m_library->setScene(m_defaultScene);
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
    // A display that comes back gets the canvas it had, as a serial panel does.
    DispScene* scene = m_keptCanvases.take(record->name);
    if (scene)
        scene->restartTransport();
    else
        scene = new DispScene(m_sensorManager.get(), true, this);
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
    m_widgets.view->setSceneAndFit(scene);
    if (m_segmentLedScene)
        m_segmentLedScene->setShown(false);
}

// The device's own values go to the preview and the editor; the editor's announcements
// that follow reach this device, which is already the current one.
void DispHomePage::showSegmentDevice(SegParamInfo* device)
{
    m_widgets.view->setSceneAndFit(m_segmentLedScene);
    m_segmentLedScene->setShown(true);
    m_widgets.rightTabs->setCurrentIndex(HomePageLayout::kLedEditorTab);
    m_segmentLedScene->setAllColor(QColor(QRgb(device->color)));
    m_segmentLedScene->updateEffectParam(device->type, device->onoff, device->color, device->light,
                                         device->function, device->angle);
    m_colorAdjust->setCurrentParam(device->type, device->onoff, device->color, device->light, device->function,
                                   device->angle);
    m_widgets.angleRow->hide();
}

void DispHomePage::showDisplayEditor()
{
    m_widgets.rightTabs->setCurrentIndex(HomePageLayout::kDisplayTab);
    m_widgets.angleRow->show();
}

// ---------------------------------------------------------------- editor panels

void DispHomePage::attachEditorPanels(DispScene* scene, int width, int height)
{
    for (DispItemPanel* panel : itemPanels())
        panel->connectScene(scene);
    if (DispBackgroundBox* background = backgroundBox()) {
        background->switchScene(scene);
        background->setPanelSize(width, height);
    }
    if (DispIconBox* icons = iconBox())
        icons->setPanelSize(width, height);
    m_settingWidget->setScene(scene);
    followWithCapture(*this, scene);
}

void DispHomePage::switchEditorPanels(DispScene* scene, int width, int height)
{
    for (DispItemPanel* panel : itemPanels())
        panel->switchScene(scene);
    if (DispBackgroundBox* background = backgroundBox()) {
        background->switchScene(scene);
        background->setPanelSize(width, height);
        background->setRotate(background->rotate());
    }
    if (DispIconBox* icons = iconBox())
        icons->setPanelSize(width, height);
    followWithCapture(*this, scene);
}

void DispHomePage::parkEditorPanels(DispScene* scene)
{
    for (DispItemPanel* panel : itemPanels())
        panel->setScene(scene);
    if (DispBackgroundBox* background = backgroundBox())
        background->switchScene(scene);
    if (DispCaptureBox* capture = captureBoxOf(*this))
        capture->setScene(scene);
}

void DispHomePage::releaseEditorPanelsBeforeStop()
{
    // The panels that show media stop their items' decoder threads (the icon panel's
    // clearThread) before the canvas and its items go.
    for (DispEditorPanel* panel : m_panels) {
        if (auto* provider = dynamic_cast<ThemeSectionProvider*>(panel))
            provider->stopMedia();
    }
    // The going canvas's capture item stops grabbing the screen.
    if (DispCaptureBox* capture = captureBoxOf(*this))
        capture->stopCapture();
}

void DispHomePage::releaseEditorPanelsAfterStop()
{
    for (DispItemPanel* panel : itemPanels())
        panel->clearItems();
}
