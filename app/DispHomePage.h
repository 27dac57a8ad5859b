#pragma once

#include "BaseInfoConfig.h"
#include "DeviceRecord.h"
#include "EditedDeviceView.h"
#include "EditorPanelTraits.h"
#include "HomePageLayout.h"
#include "SdkBinding.h"
#include "SensorPlatform.h"
#include "ThemeLibrary.h"
#include "Transport.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class AutoStartPlatform;
class ColorAdjustWidget;
class DispArcBox;
class DeviceRegistry;
class DispBackgroundBox;
class DispClippingWidget;
class DispEditorPanel;
class DispIconBox;
class DispScene;
class DispSceneView;
class DispSensorManager;
class DispSettingWidget;
class DispThemeList;
class DownloadThemeManager;
class EditorActivation;
class EditorPanels;
class MediaConverter;
class QListWidgetItem;
class SdkDisplays;
class SegParamInfo;
class SegScene;
class ThemeDialogs;

// What the home page is built with. Tests hand in doubles; the program takes the defaults.
struct HomePageServices
{
    std::optional<SensorPlatform> sensors; // none: SensorPlatform::linuxDefaults()
    // The theme library's boxes and file dialogs; null: the real ones. Must outlive the page.
    ThemeDialogs* themeDialogs = nullptr;
    std::unique_ptr<SdkBinding> sdk; // null: no SDK displays
    // The settings window's start at log-in and media converter; null: the real ones.
    // Must outlive the page.
    AutoStartPlatform* autoStart = nullptr;
    MediaConverter* mediaConverter = nullptr;
};

// The main window's working area and the owner of the program's long-lived parts: the
// sensor manager (its thread started here), the canvas view, the editor panels with their
// property pages, the theme library with its landscape and portrait lists, the settings
// window, the device registry and the display SDK library's displays. The page shows what
// the registry points it at (a display's canvas or the segment-LED editor), opens the
// settings window for the panel being edited and stores its brightness, forwards the LED
// editor's choices to the current segment-LED device and launches the external updater.
// Its roles are members: the device registry (DeviceRegistry) finds, sets up, selects and
// removes the devices; the editor panels (EditorPanels) follow the edited canvas;
// EditorActivation decides which editor panel is the active one and switches between the
// theme lists (preview) and the editor panels (edit); SdkDisplays starts the display SDK
// library and hands its displays to the registry. The operations below are the page's own
// and hand over to them.
//
// Destruction stops every thread the page owns before what it refers to goes: every
// display's transport, the segment-LED devices, the device canvases, then the sensor
// thread.
//
// Threads: GUI thread only. Transports run their own threads; their signals that the
// registry handles are emitted on the GUI thread.
class DispHomePage : public QWidget, private EditedDeviceView
{
    Q_OBJECT
public:
    static constexpr int kPollIntervalMs = 500;
    static constexpr int kAngleCount = 4;

    explicit DispHomePage(DispScene* defaultScene, QWidget* parent = nullptr);
    DispHomePage(DispScene* defaultScene, HomePageServices services, QWidget* parent = nullptr);
    ~DispHomePage() override;

    // --- main window
    // Sets the settings window's "Minimize:" box from the store; returns the stored choice.
    bool restoreMinimize();
    // Opens the settings window for the display being edited; nothing while none is.
    void showSettingPopup();

    // --- device registry
    // Body of the 500 ms timer: lists the ports, emits deviceInserted / deviceRemoved.
    void pollSerialPorts();
    // The tray's "Exit": stops every display's frame tick and transport thread and frees
    // the records. No reselection.
    void releaseAllDevices();

    // Read by the main window and by tests.
    const std::vector<std::unique_ptr<DeviceRecord>>& devices() const;
    const DeviceRecord* findDevice(const QString& name) const;
    const DeviceRecord* currentDevice() const;
    DispScene* currentScene() const;
    DispScene* defaultScene() const;
    const QList<SegParamInfo*>& segmentDevices() const;
    SegParamInfo* currentSegmentDevice() const;
    SegScene* segmentLedScene() const;
    ColorAdjustWidget* colorAdjustWidget() const;
    DispSensorManager* sensorManager() const;
    ThemeLibrary* themeLibrary() const;
    DownloadThemeManager* themeDownloader() const;
    DispSettingWidget* settingWidget() const;
    DispClippingWidget* clippingDialog() const;
    DispSceneView* sceneView() const;
    const HomePageWidgets& widgets() const;
    // The editor panel of a kind; null while the program has none of that kind.
    DispEditorPanel* editorPanel(EditorPanelKind kind) const;
    DispArcBox* arcBox() const;
    DispBackgroundBox* backgroundBox() const;
    DispIconBox* iconBox() const;
    int angleIndex() const;
    int editorTabIndex() const;
    int themeTabIndex() const;
    int propertyTabIndex() const;
    bool landscapeButtonChecked() const;
    bool portraitButtonChecked() const;
    bool displayToolStripShown() const;
    QString themeName() const;

    // SDK displays: where their transports hand raw frames. Set by the SDK binding before
    // the first display attaches; without it their frames are dropped.
    void setSdkPictureSink(Transport::SdkPictureSink sink);
    // Starts the display SDK library once (the main window's start-up timer calls it).
    void startSdk();

signals:
    void deviceInserted(QString com, int vid, int pid);
    void deviceRemoved(QString com, int vid, int pid);
    // To the main window's device list: w and h are 0 for a segment-LED device.
    void updateDeviceList(bool state, QString com, int w, int h);
    // To the main window's device list: the device the page now shows and edits (w and h
    // 0 for a segment-LED device), after every change of it that the user did not pick in
    // the list: a set-up, a new size, a removal's reselection.
    void editedDeviceShown(QString com, int w, int h);
    void vexaDisplayAttached(uint handle, int w, int h);
    // To the main window: true shows it, false hides it (the background panel asks).
    void hideMainWindow(bool state);
    // Relays of the panels' transports, for the settings window.
    void deviceVersionText(QString text);
    void upgradeFinished(bool state);

public slots:
    void onDevInserted(QString com, int vid, int pid);
    void onSearchDeviceFinish(QString com);
    void clearDeviceInfo(QString com, int vid, int pid);
    void updateSelectDevice(QString com, bool type);
    void onDevRemoved(QString com);
    // The colour editor's choice goes to the current segment-LED device.
    void updateCurrentSegParamInfo(int type, int onOff, int color, int light, int function,
                                   double angle);
    // SDK displays: the SDK binding queues the library's announcements into these.
    void onVexaDisplayAttached(uint handle, int w, int h, int count);
    void onVexaDisplayDetached(uint handle);
    void DisplayAttachedSlot(uint handle, int w, int h);
    // 0 shows the theme lists (preview: the edited canvas's items are locked), 1 the
    // editor panels (edit).
    void homePageStackSelect(int index);
    // A click on a row of the panel list makes that row's panel the active one.
    void selectEditorBox(QListWidgetItem* item);

protected:
    void changeEvent(QEvent* event) override;

private:
    void connectControls();
    void connectThemeLibrary();
    void connectRegistry();
    void onPanelBrightness(int value);
    void onAngleChosen(int index);

    // What the registry asks of the page showing the edited device.
    void showCanvas(DispScene* scene) override;
    void showSegmentDevice(SegParamInfo* device) override;
    void showDisplayEditor() override;
    bool segmentDeviceShown() const override;
    void attachEditorPanels(DispScene* scene, int width, int height) override;
    void switchEditorPanels(DispScene* scene, int width, int height) override;
    void parkEditorPanels(DispScene* scene) override;
    void releaseEditorPanelsBeforeStop() override;
    void releaseEditorPanelsAfterStop() override;
    void followCapture(DispScene* scene) override;
    void showThemeName(const QString& name) override;
    void clearThemeName() override;
    void showAngle(int index) override;

    DispScene* m_defaultScene = nullptr;
    DispScene* m_currentScene = nullptr;
    std::unique_ptr<DispSensorManager> m_sensorManager;
    BaseInfoConfig m_config;
    std::unique_ptr<ThemeLibrary> m_library;
    std::unique_ptr<DownloadThemeManager> m_themeDownloader;
    std::unique_ptr<DispSettingWidget> m_settingWidget;
    std::unique_ptr<DispClippingWidget> m_clippingDialog;

    std::unique_ptr<EditorPanels> m_editorPanels;
    HomePageWidgets m_widgets;
    std::unique_ptr<EditorActivation> m_activation;

    // The segment-LED preview canvas, which hands every device its temperature and usage,
    // and the colour editor (tab 0) that drives it and the current device.
    SegScene* m_segmentLedScene = nullptr;
    ColorAdjustWidget* m_colorAdjust = nullptr;
    // A child of the page, so that its poll timer is one of the page's timers.
    std::unique_ptr<DeviceRegistry> m_registry;
    std::unique_ptr<SdkDisplays> m_sdkDisplays;
};

// The one home page, for the SDK callbacks that run on library threads; null while none.
// Set by the page's constructor, cleared by its destructor.
extern std::atomic<DispHomePage*> currentHomePage;
