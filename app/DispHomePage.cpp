// DispHomePage's construction and destruction, the settings window's operations and the
// accessors the main window and the tests read. The device registry, the editor panels and
// the display SDK hand-off are in DispHomePageDevices.cpp, DispHomePageEditors.cpp and
// DispHomePageSdk.cpp.
#include "DispHomePage.h"

#include "ActivePanelRule.h"
#include "ColorAdjustWidget.h"
#include "DispClippingWidget.h"
#include "DispScene.h"
#include "DispSceneView.h"
#include "DispSensorManager.h"
#include "DispSettingWidget.h"
#include "DispSystemInfoView.h"
#include "DispVideoDecoder.h"
#include "DownloadThemeManager.h"
#include "SegParamInfo.h"
#include "SegScene.h"
#include "ShellPictures.h"
#include "ThemeDialogs.h"
#include "UpdaterLauncher.h"
#include "WindowPlacement.h"

#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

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

void DispHomePage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        HomePageLayout::retranslate(m_widgets);
    QWidget::changeEvent(event);
}

// ---------------------------------------------------------------- the settings window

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
    WindowPlacement::placeOver(m_settingWidget.get(), this);
    m_settingWidget->show();
}

void DispHomePage::onPanelBrightness(int value)
{
    if (!m_currentDevice)
        return;
    m_config.setBrightness(m_currentDevice->resolutionGroup(), value + 100);
    m_currentDevice->scene->transport()->setBrightness(value);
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
