// DispHomePage: its construction and destruction, the settings window's operations, what
// it shows for the edited device, its controls' wiring and the accessors the main window
// and the tests read. Its roles are the member objects DeviceRegistry, EditorPanels,
// EditorActivation and SdkDisplays.
#include "DispHomePage.h"

#include "ColorAdjustWidget.h"
#include "DeviceRegistry.h"
#include "DispBackgroundBox.h"
#include "DispClippingWidget.h"
#include "DispScene.h"
#include "DispSceneView.h"
#include "DispSensorManager.h"
#include "DispSettingWidget.h"
#include "DispSystemInfoView.h"
#include "DispThemeList.h"
#include "DispVideoDecoder.h"
#include "DownloadThemeManager.h"
#include "EditorActivation.h"
#include "EditorPanels.h"
#include "OrientationRule.h"
#include "SdkDisplays.h"
#include "SegParamInfo.h"
#include "SegScene.h"
#include "ShellPictures.h"
#include "ThemeDialogs.h"
#include "UpdaterLauncher.h"
#include "WindowPlacement.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

// Set near the start of the page's construction, before most of its parts exist, and cleared at
// the start of its destruction. Readers must expect null.
std::atomic<DispHomePage*> currentHomePage{nullptr};

// The page and the registry both publish the polling interval; the build fails if the two values
// drift apart.
static_assert(DispHomePage::kPollIntervalMs == DeviceRegistry::kPollIntervalMs);

// Default services mean, among others, the Linux sensor platform and Qt's own file dialogs.
DispHomePage::DispHomePage(DispScene* defaultScene, QWidget* parent)
    : DispHomePage(defaultScene, HomePageServices(), parent)
{
}

// The services come by value because parts of them are moved out: the sensors in the initializer
// list and the SDK part further down. Neither may be read again after its move.
DispHomePage::DispHomePage(DispScene* defaultScene, HomePageServices services, QWidget* parent)
    : QWidget(parent)
    , m_defaultScene(defaultScene)
    , m_currentScene(defaultScene)
    , m_sensorManager(std::make_unique<DispSensorManager>(
          services.sensors ? std::move(*services.sensors) : SensorPlatform::linuxDefaults()))
    , m_library(std::make_unique<ThemeLibrary>(&m_config, services.themeDialogs))
    , m_themeDownloader(std::make_unique<DownloadThemeManager>())
{
    ShellPictures::load();
    currentHomePage.store(this);
    // The chooser outlives the services parameter, so it captures its own copy of the dialogs
    // handle. Without dialogs it opens Qt's save dialog.
    m_sensorManager->setSaveFileChooser(
        [dialogs = services.themeDialogs](const QString& caption, const QString& proposedName, const QString& filter) {
            return dialogs ? dialogs->saveFileName(caption, proposedName, filter)
                           : QFileDialog::getSaveFileName(nullptr, caption, proposedName, filter);
        });
    // The page also works without a default scene, hence the check here and in the destructor.
    if (m_defaultScene)
        m_defaultScene->setSensorManager(m_sensorManager.get());
    m_segmentLedScene = new SegScene(m_sensorManager.get(), this);
    // The default scene and the segment preview are given the manager before it starts, so they
    // are in place for its first pass.
    m_sensorManager->start();

    SettingWindowServices settingServices;
    settingServices.dialogs = services.themeDialogs;
    settingServices.autoStart = services.autoStart;
    settingServices.converter = services.mediaConverter;
    // Without a parent the settings widget is a window of its own. The unique_ptr is its sole
    // owner, and the destructor resets it before the sensor manager it was given.
    m_settingWidget = std::make_unique<DispSettingWidget>(m_sensorManager.get(), settingServices, nullptr);
    m_settingWidget->setAttribute(Qt::WA_ShowModal);
    m_settingWidget->hide();
    // The one clipping dialog, shared by the background and the icon panel.
    m_clippingDialog = std::make_unique<DispClippingWidget>(nullptr, QString(), 480, 480);
    m_clippingDialog->setAttribute(Qt::WA_ShowModal);
    m_clippingDialog->hide();

    // The panels are handed the clipping dialog and the library, so both must exist by now.
    m_editorPanels = std::make_unique<EditorPanels>(this, m_defaultScene, m_clippingDialog.get(),
                                                    services.themeDialogs, m_library.get());
    if (DispBackgroundBox* background = m_editorPanels->backgroundBox())
        connect(background, &DispBackgroundBox::hideMainWindow, this, &DispHomePage::hideMainWindow);
    // Created without a parent and handed to the layout next. The destructor deletes it by hand,
    // since it has to go before the sensor manager.
    m_colorAdjust = new ColorAdjustWidget(m_segmentLedScene, nullptr);
    // Fills m_widgets, which the activation, the registry's parts and the connections below read;
    // nothing that touches a control may come before this.
    m_widgets = HomePageLayout::build(this, m_defaultScene, m_sensorManager.get(), m_editorPanels->all(),
                                      m_colorAdjust);
    m_activation = std::make_unique<EditorActivation>(*this, *m_editorPanels, m_widgets, m_library.get());
    // One change in the colour editor goes two ways: into the current segment device's stored
    // values, then into the preview. Slots run in the order they were connected.
    connect(m_colorAdjust, &ColorAdjustWidget::updateCurrentParam, this, &DispHomePage::updateCurrentSegParamInfo);
    connect(m_colorAdjust, &ColorAdjustWidget::updateCurrentParam, m_segmentLedScene, &SegScene::updateEffectParam);

    // The registry receives the page in two roles: as owner of the device canvases, which the
    // destructor later finds among the page's children, and as the view it shows devices through.
    DeviceRegistry::Parts parts;
    parts.canvasOwner = this;
    parts.defaultScene = m_defaultScene;
    parts.sensorManager = m_sensorManager.get();
    parts.segmentLedScene = m_segmentLedScene;
    parts.config = &m_config;
    parts.library = m_library.get();
    parts.landscapeList = m_widgets.landscapeList;
    parts.view = this;
    m_registry = std::make_unique<DeviceRegistry>(parts, this);
    // Takes a reference to the registry, so it is created after it.
    m_sdkDisplays = std::make_unique<SdkDisplays>(std::move(services.sdk), *m_registry);

    // The library's lists, texts and signals are set up before connectControls, which ends by
    // showing the start state through the activation.
    connectThemeLibrary();
    connectControls();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setStyleSheet(QStringLiteral("font-family: 'Arial';"));

    connectRegistry();
    connect(m_settingWidget.get(), &DispSettingWidget::updatePanelBrightness, this,
            &DispHomePage::onPanelBrightness);
    connect(this, &DispHomePage::deviceVersionText, m_settingWidget.get(), &DispSettingWidget::setVersionText);
    connect(this, &DispHomePage::upgradeFinished, m_settingWidget.get(), &DispSettingWidget::showUpdateFinish);

    // Polling waits until the registry's signals and the settings window are connected; a device
    // reported earlier would reach no slot.
    m_registry->startPolling();

    showDisplayEditor();
    UpdaterLauncher::launch();
}

DispHomePage::~DispHomePage()
{
    // The exchange clears the pointer only if it still names this page, so a newer page that has
    // stored itself stays current. A local copy is needed because a failed exchange overwrites its
    // first argument.
    DispHomePage* self = this;
    currentHomePage.compare_exchange_strong(self, nullptr);
    // Its catalogue replies and running download are aborted; it reports nothing more.
    m_themeDownloader.reset();
    // With polling stopped, no device is added while the existing ones are being released.
    m_registry->stopPolling();
    m_settingWidget->hide();
    // The settings window drops its scene now, as the canvases are deleted further down.
    m_settingWidget->setScene(nullptr);
    // The clipping dialog's preview thread ends before the dialog goes.
    m_clippingDialog->hide();
    m_clippingDialog->previewDecoder()->shutDown();
    m_clippingDialog.reset();
    // Every display's frame tick and transport thread stop first.
    m_registry->releaseAllDevices();
    // The SDK displays' transports have stopped: nothing calls into the library while it
    // stops, and the removals it reports find no home page.
    m_sdkDisplays->stop();
    // Segment-LED devices stop their effect timers and close their ports.
    m_registry->releaseSegmentDevices();
    // The editor panels, the theme library and the view leave the device canvases, which
    // then go (kept after their devices went, they refer to the sensor manager) before the
    // sensor thread is stopped.
    parkEditorPanels(m_defaultScene);
    // The library and the view move to the default scene before the device canvases are deleted,
    // so neither keeps a pointer to a deleted canvas. showCanvas also calls the segment preview,
    // so it has to run before the preview is deleted.
    m_library->setScene(m_defaultScene);
    showCanvas(m_defaultScene);
    // The colour editor and the preview read the sensor manager's lists: they go first.
    delete m_colorAdjust;
    // The pointer is cleared because the page's methods test or use it; Qt has already removed the
    // deleted object from its parent.
    m_colorAdjust = nullptr;
    delete m_segmentLedScene;
    m_segmentLedScene = nullptr;
    // The canvases are direct children of the page. The list is gathered before the first
    // deletion, so the changing child list does not disturb the loop.
    const QList<DispScene*> canvases = findChildren<DispScene*>(QString(), Qt::FindDirectChildrenOnly);
    qDeleteAll(canvases);
    // The default scene is not deleted here, so it must let go of the sensor manager that is about
    // to be destroyed.
    if (m_defaultScene)
        m_defaultScene->setSensorManager(nullptr);
    // The view and the system information view go by hand, ahead of the sensor manager, instead of
    // waiting for QWidget's destructor to delete the children.
    delete m_widgets.view;
    m_widgets.view = nullptr;
    delete m_widgets.systemInfo;
    m_widgets.systemInfo = nullptr;
    m_settingWidget.reset();
    m_library.reset();
    // Stopped and destroyed last: the preview, the settings window and the layout were all given
    // its pointer.
    m_sensorManager->stop();
    m_sensorManager.reset();
}

void DispHomePage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        HomePageLayout::retranslate(m_widgets);
    QWidget::changeEvent(event);
}

// ---------------------------------------------------------------- wiring

void DispHomePage::connectControls()
{
    // idClicked reports the user's clicks and not checks made by the program, so setting a button
    // from code does not select a page again.
    connect(m_widgets.previewEditGroup, &QButtonGroup::idClicked, this, &DispHomePage::homePageStackSelect);
    connect(m_widgets.panelList, &QListWidget::itemClicked, this, &DispHomePage::selectEditorBox);
    for (EditorPanelKind kind : ActivePanelRule::allKinds()) {
        // A kind without a panel is skipped. The lambda copies kind, since the loop variable is
        // gone when the signal arrives.
        if (DispEditorPanel* panel = editorPanel(kind))
            connect(panel, &DispEditorPanel::updateAttribute, this, [this, kind] { m_activation->activatePanel(kind); });
    }
    // Comes last, so what the start state sets off already finds the controls connected.
    m_activation->showStartState();
}

void DispHomePage::connectThemeLibrary()
{
    ThemeLibrary* library = m_library.get();
    library->setThemeLists(m_widgets.landscapeList, m_widgets.portraitList);
    // The library's boxes for the page's Save As, Export and Import speak in the page's texts.
    library->setHomePageTexts([](const char* text) { return DispHomePage::tr(text); });

    // The click asks the library to switch, and the library answers with shownListChanged.
    // Checking the button in that handler emits no idClicked, so the two do not call each other in
    // a circle.
    connect(m_widgets.orientationGroup, &QButtonGroup::idClicked, library, &ThemeLibrary::switchOrientation);
    connect(library, &ThemeLibrary::shownListChanged, this, [this](int id) {
        // The same id serves as the page of the list stack and as the id of the orientation
        // button.
        m_widgets.themeListStack->setCurrentIndex(id);
        if (QAbstractButton* button = m_widgets.orientationGroup->button(id))
            button->setChecked(true);
        // The allowed angles depend on the shown list, which has just changed.
        m_widgets.angleCombo->markAllowed();
    });
    // The angles the shown list allows for the panel being edited; any without a panel.
    m_widgets.angleCombo->setAllowedAngle([library](int index) {
        // Asked on every call, so the answer follows the library's present list and device and
        // needs no updating here.
        const std::optional<ThemeDevice> device = library->currentDevice();
        return !device || OrientationRule::isAllowed(library->shownList(), device->isLandscape(), index);
    });
    // This signal also fires when the program sets the index. An angle shown by the library
    // therefore returns to it through onAngleChosen, and the exchange ends there because setting
    // an unchanged index emits nothing.
    connect(m_widgets.angleCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DispHomePage::onAngleChosen);
    connect(library, &ThemeLibrary::angleShown, m_widgets.angleCombo, &QComboBox::setCurrentIndex);
    // The name travels both ways: typing reaches the library, and a name the library shows reaches
    // the field. Setting an equal text emits no textChanged, which ends the echo.
    connect(m_widgets.topicNameEdit, &QLineEdit::textChanged, library, &ThemeLibrary::setTopicName);
    connect(library, &ThemeLibrary::topicNameShown, m_widgets.topicNameEdit, &QLineEdit::setText);
    // Saving ends the editing of the selected item: its outline leaves the panel first.
    for (QToolButton* save : {m_widgets.saveButton, m_widgets.exportButton})
        connect(save, &QToolButton::clicked, this, [this] { m_activation->endItemSelection(); });
    // Connected after endItemSelection, and Qt runs slots in connection order; the other way round
    // the theme would be saved with the item still selected. The export button follows the same
    // order, while import does not end the selection.
    connect(m_widgets.saveButton, &QToolButton::clicked, library, &ThemeLibrary::saveThemeAs);
    connect(m_widgets.importButton, &QToolButton::clicked, library, &ThemeLibrary::importTheme);
    connect(m_widgets.exportButton, &QToolButton::clicked, library, &ThemeLibrary::exportTheme);
    // When the library changes the active surface, the matching panel is activated the same way as
    // by its own updateAttribute.
    connect(library, &ThemeLibrary::activeSurfaceChanged, this, [this](ThemeLibrary::Surface surface) {
        m_activation->activatePanel(surface == ThemeLibrary::Surface::Background ? EditorPanelKind::Background
                                                                                 : EditorPanelKind::Capture);
    });
    DownloadThemeManager* downloader = m_themeDownloader.get();
    // A download runs as a chain: the library's request goes to requestThemeInfo, the end of
    // adding tasks starts the first one, and each finished task and the end of the whole run are
    // reported to the library.
    connect(library, &ThemeLibrary::themeDownloadRequested, downloader, &DownloadThemeManager::requestThemeInfo);
    connect(downloader, &DownloadThemeManager::addAllTaskFinished, downloader, &DownloadThemeManager::startNextTask);
    connect(downloader, &DownloadThemeManager::taskFinished, library, &ThemeLibrary::onThemeDownloaded);
    connect(downloader, &DownloadThemeManager::allFinished, library, &ThemeLibrary::onThemeDownloadFinished);
}

void DispHomePage::connectRegistry()
{
    DeviceRegistry* registry = m_registry.get();
    // The page listens to its own signals, so a display announced through onVexaDisplayAttached is
    // handled by a slot of the page. With Qt's automatic connection type an emission from another
    // thread is queued to the page's thread.
    connect(this, &DispHomePage::vexaDisplayAttached, this, &DispHomePage::DisplayAttachedSlot);
    connect(this, &DispHomePage::deviceInserted, this, &DispHomePage::onDevInserted);
    connect(this, &DispHomePage::deviceRemoved, this, &DispHomePage::clearDeviceInfo);
    // The registry's finds are repeated as the page's own signals, whose slots call insertDevice
    // and removeDevice back on the registry. A removal emitted by onVexaDisplayDetached thus takes
    // the same path as one the registry noticed.
    connect(registry, &DeviceRegistry::deviceInserted, this, &DispHomePage::deviceInserted);
    connect(registry, &DeviceRegistry::deviceRemoved, this, &DispHomePage::deviceRemoved);
    connect(registry, &DeviceRegistry::updateDeviceList, this, &DispHomePage::updateDeviceList);
    connect(registry, &DeviceRegistry::editedDeviceShown, this, &DispHomePage::editedDeviceShown);
    connect(registry, &DeviceRegistry::upgradeFinished, this, &DispHomePage::upgradeFinished);
    // The settings window shows the version of its own panel only.
    connect(registry, &DeviceRegistry::deviceVersionText, this, [this](DispScene* scene, QString text) {
        // A version text from another panel is dropped, as the window may be set to a different
        // scene when it arrives.
        if (m_settingWidget->scene() == scene)
            emit deviceVersionText(text);
    });
}

// ---------------------------------------------------------------- the settings window

bool DispHomePage::restoreMinimize()
{
    return m_settingWidget->restoreMinimize();
}

void DispHomePage::showSettingPopup()
{
    const DeviceRecord* device = currentDevice();
    // Without a current device the window is not shown. A segment-LED device does not count here:
    // it is kept apart, under currentSegmentDevice.
    if (!device)
        return;
    const Transport* transport = device->scene->transport();
    // Brightness is stored per resolution group, so panels of one group share the value shown
    // here.
    m_settingWidget->setBrightness(
        BaseInfoConfig::brightnessPercent(m_config.brightness(device->resolutionGroup())));
    const int expansionMode = transport->expansionMode();
    m_settingWidget->setScene(device->scene);
    // Whatever the transport's mode number, a nonzero one shows as checked.
    m_settingWidget->setExpansionChecked(expansionMode != 0);
    // Placed before it is shown, so the window does not appear in one spot and jump to another.
    WindowPlacement::placeOver(m_settingWidget.get(), this);
    m_settingWidget->show();
}

void DispHomePage::onPanelBrightness(int value)
{
    const DeviceRecord* device = currentDevice();
    if (!device)
        return;
    // The stored number is the slider value plus 100, while the transport gets the plain value: 50
    // is stored as 150 and sent as 50. showSettingPopup converts the stored number with
    // brightnessPercent.
    m_config.setBrightness(device->resolutionGroup(), value + 100);
    device->scene->transport()->setBrightness(value);
}

void DispHomePage::onAngleChosen(int index)
{
    // The background panel lays the canvas on its side for a quarter turn.
    m_library->onAngleChanged(index);
}

// ---------------------------------------------------------------- the device registry's operations

void DispHomePage::pollSerialPorts()
{
    m_registry->pollSerialPorts();
}

void DispHomePage::releaseAllDevices()
{
    m_registry->releaseAllDevices();
}

void DispHomePage::onDevInserted(QString com, int vid, int pid)
{
    m_registry->insertDevice(com, vid, pid);
}

void DispHomePage::onSearchDeviceFinish(QString com)
{
    m_registry->onSearchDeviceFinish(com);
}

void DispHomePage::clearDeviceInfo(QString com, int vid, int pid)
{
    m_registry->removeDevice(com, vid, pid);
}

void DispHomePage::updateSelectDevice(QString com, bool type)
{
    m_registry->selectDevice(com, type);
}

void DispHomePage::onDevRemoved(QString com)
{
    m_registry->noteRemoved(com);
}

void DispHomePage::updateCurrentSegParamInfo(int type, int onOff, int color, int light, int function,
                                             double angle)
{
    // Without a current segment device the values go no further than the preview, which is
    // connected to the same signal.
    if (SegParamInfo* device = currentSegmentDevice())
        device->setEffectParam(type, onOff, color, light, function, angle);
}

// ---------------------------------------------------------------- SDK displays

void DispHomePage::setSdkPictureSink(Transport::SdkPictureSink sink)
{
    m_sdkDisplays->setPictureSink(std::move(sink));
}

void DispHomePage::startSdk()
{
    m_sdkDisplays->start(this);
}

void DispHomePage::onVexaDisplayAttached(uint handle, int w, int h, int count)
{
    // A report that is not new ends here. The count serves this check and is not passed on with
    // the signal.
    if (m_sdkDisplays->isNew(handle, w, h, count))
        emit vexaDisplayAttached(handle, w, h);
}

void DispHomePage::DisplayAttachedSlot(uint handle, int w, int h)
{
    m_sdkDisplays->attach(handle, w, h);
}

void DispHomePage::onVexaDisplayDetached(uint handle)
{
    // A handle without a name emits nothing. The two zeros fill the vid and pid places of the
    // signal, which an SDK display reports by name alone.
    if (const std::optional<QString> name = m_sdkDisplays->detached(handle))
        emit deviceRemoved(*name, 0, 0);
}

// ---------------------------------------------------------------- the editor

void DispHomePage::homePageStackSelect(int index)
{
    m_activation->selectPage(index);
}

void DispHomePage::selectEditorBox(QListWidgetItem* item)
{
    m_activation->selectRow(item);
}

// ---------------------------------------------------------------- what the page shows

void DispHomePage::showCanvas(DispScene* scene)
{
    // Changes together with the view here, but showSegmentDevice leaves it alone: while the
    // segment preview shows, currentScene still names the canvas shown before it.
    m_currentScene = scene;
    m_widgets.view->setSceneAndFit(scene);
    // Turns the preview's shown state off again, the counterpart of setShown(true) in
    // showSegmentDevice.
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
    // QColor built from a QRgb ignores the alpha byte, so a stored 0x00FF8000 gives an opaque
    // colour with red 255, green 128 and blue 0.
    m_segmentLedScene->setAllColor(QColor(QRgb(device->color)));
    m_segmentLedScene->updateEffectParam(device->type, device->onoff, device->color, device->light,
                                         device->function, device->angle);
    // Set after the device has become current: if the editor announces these values,
    // updateCurrentSegParamInfo writes the same ones back to the same device.
    m_colorAdjust->setCurrentParam(device->type, device->onoff, device->color, device->light, device->function,
                                   device->angle);
    // Stays hidden until showDisplayEditor shows it again; displayToolStripShown reads this state.
    m_widgets.angleRow->hide();
}

void DispHomePage::showDisplayEditor()
{
    m_widgets.rightTabs->setCurrentIndex(HomePageLayout::kDisplayTab);
    m_widgets.angleRow->show();
}

bool DispHomePage::segmentDeviceShown() const
{
    // Read from the view itself, so there is no separate flag to keep in step with showCanvas and
    // showSegmentDevice.
    return m_widgets.view->scene() == m_segmentLedScene;
}

// Besides the editor panels this moves the settings window to the scene and lets the capture
// follow it. switchEditorPanels does neither, so its caller has to call followCapture separately
// where it is wanted.
void DispHomePage::attachEditorPanels(DispScene* scene, int width, int height)
{
    m_editorPanels->attach(scene, width, height);
    m_settingWidget->setScene(scene);
    m_editorPanels->followCapture(scene);
}

void DispHomePage::switchEditorPanels(DispScene* scene, int width, int height)
{
    m_editorPanels->switchTo(scene, width, height);
}

void DispHomePage::parkEditorPanels(DispScene* scene)
{
    m_editorPanels->park(scene);
}

void DispHomePage::releaseEditorPanelsBeforeStop()
{
    m_editorPanels->releaseBeforeStop();
}

void DispHomePage::releaseEditorPanelsAfterStop()
{
    m_editorPanels->releaseAfterStop();
}

void DispHomePage::followCapture(DispScene* scene)
{
    m_editorPanels->followCapture(scene);
}

void DispHomePage::showThemeName(const QString& name)
{
    // A changed text emits textChanged, so the library's topic name follows what is shown here;
    // clearThemeName reaches it the same way with an empty text.
    m_widgets.topicNameEdit->setText(name);
}

void DispHomePage::clearThemeName()
{
    m_widgets.topicNameEdit->clear();
}

void DispHomePage::showAngle(int index)
{
    // An index that differs from the present one runs onAngleChosen, so showing an angle also
    // passes it to the library.
    m_widgets.angleCombo->setCurrentIndex(index);
}

// ---------------------------------------------------------------- accessors

const std::vector<std::unique_ptr<DeviceRecord>>& DispHomePage::devices() const
{
    return m_registry->devices();
}

const DeviceRecord* DispHomePage::findDevice(const QString& name) const
{
    return m_registry->findDevice(name);
}

const DeviceRecord* DispHomePage::currentDevice() const
{
    return m_registry->currentDevice();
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
    return m_registry->segmentDevices();
}

// Null while no segment-LED device is current; callers have to check.
SegParamInfo* DispHomePage::currentSegmentDevice() const
{
    return m_registry->currentSegmentDevice();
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

// The destructor resets the downloader first, so this is null for the rest of the teardown.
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
    return m_editorPanels->panel(kind);
}

DispArcBox* DispHomePage::arcBox() const
{
    return m_editorPanels->arcBox();
}

DispBackgroundBox* DispHomePage::backgroundBox() const
{
    return m_editorPanels->backgroundBox();
}

DispIconBox* DispHomePage::iconBox() const
{
    return m_editorPanels->iconBox();
}

int DispHomePage::angleIndex() const
{
    // The position in the list 0, 90, 180, 270, so index 2 means 180 degrees; QComboBox reports -1
    // when nothing is chosen.
    return m_widgets.angleCombo->currentIndex();
}

int DispHomePage::editorTabIndex() const
{
    return m_widgets.rightTabs->currentIndex();
}

int DispHomePage::themeTabIndex() const
{
    // Equal to the id of the last shownListChanged, which sets this stack.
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
    // isHidden tells whether the row itself was hidden. isVisible would also be false while the
    // page is not on screen, and would give a wrong answer before the first show.
    return !m_widgets.angleRow->isHidden();
}

QString DispHomePage::themeName() const
{
    return m_widgets.topicNameEdit->text();
}
