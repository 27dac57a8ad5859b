#pragma once

#include "BaseInfoConfig.h"
#include "DeviceRecord.h"
#include "EditorPanelTraits.h"
#include "HomePageLayout.h"
#include "OrientationChoice.h"
#include "SdkBinding.h"
#include "SensorPlatform.h"
#include "SerialPortWatch.h"
#include "ThemeLibrary.h"
#include "Transport.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QSize>
#include <QString>
#include <QWidget>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class AutoStartPlatform;
class ColorAdjustWidget;
class DispArcBox;
class DispBackgroundBox;
class DispClippingWidget;
class DispEditorPanel;
class DispIconBox;
class DispItemPanel;
class DispScene;
class DispSceneView;
class DispSensorManager;
class DispSettingWidget;
class DispThemeList;
class DownloadThemeManager;
class MediaConverter;
class QListWidgetItem;
class QTimer;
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
// window, and the device registry. The registry polls the serial ports every 500 ms;
// each panel gets a DeviceRecord, a canvas with its transport thread and an open port;
// the panel's size reply sets the canvas up (size, brightness from the settings store,
// orientation and angle, then the theme library loads its last theme and queues a theme
// download, which the page's theme downloader serves one panel size at a time, reloading
// the lists as themes arrive). A device that goes is removed (its transport thread stopped,
// its port closed, its record freed; its canvas kept for its return under the same port
// name) and another one is selected. A listed port that fails to open is tried again by
// later polls. The editor panels follow the device being edited.
//
// Besides, the page decides which editor panel is the active one, switches between the
// theme lists (preview) and the editor panels (edit), opens the settings window for the
// panel being edited and stores its brightness, forwards the LED editor's choices to the
// current segment-LED device and launches the external updater.
//
// Destruction stops every thread the page owns before what it refers to goes: every
// display's transport, the segment-LED devices, the device canvases, then the sensor
// thread.
//
// Threads: GUI thread only. Transports run their own threads; their signals that the
// registry handles are emitted on the GUI thread.
class DispHomePage : public QWidget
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

    static QSize landscapeOrder(int width, int height); // larger side first
    static QSize portraitOrder(int width, int height);  // smaller side first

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
    void buildEditorPanels(ThemeDialogs* dialogs);
    // The panels of the six item kinds that exist, in property-tab order.
    QList<DispItemPanel*> itemPanels() const;
    void connectControls();
    void connectThemeLibrary();
    void activatePanel(EditorPanelKind kind);
    // The edited canvas's selection goes, and with it the outline in its panel's frames.
    void endItemSelection();
    void onPanelBrightness(int value);
    void onAngleChosen(int index);

    DeviceRecord* recordNamed(const QString& name) const;
    SegParamInfo* segmentDeviceNamed(const QString& name) const;
    // Opens a listed port's device; false when it could not be opened (tried again later).
    bool openDevice(const QString& com, int vid, int pid);
    void connectTransport(DeviceRecord* record);
    void setUpDevice(DeviceRecord* record, int width, int height);
    void resizeDevice(DeviceRecord* record, int width, int height);
    void assignThemeFolders(DeviceRecord* record, int width, int height) const;
    // What the orientation choice makes of a device's last theme and stored angles.
    OrientationChoice orientationFor(const DeviceRecord* record) const;
    // The "Angle:" index a set-up device is shown at when it becomes the edited one again.
    int angleToShow(const DeviceRecord* record) const;
    void showOrientation(DispScene* scene, int themeTab, int angle);
    static ThemeDevice themeDevice(const DeviceRecord* record);
    void stopDeviceCanvas(DispScene* scene);
    void reselect();
    // The display a removal leaves shown: the last one set up (it is listed), else the last.
    DeviceRecord* recordToReselect() const;
    void announceEditedDevice();
    void showScene(DispScene* scene);
    void showSegmentDevice(SegParamInfo* device);
    void showDisplayEditor();

    // The editor panels follow the device being edited.
    void attachEditorPanels(DispScene* scene, int width, int height);
    void switchEditorPanels(DispScene* scene, int width, int height);
    void parkEditorPanels(DispScene* scene);
    void releaseEditorPanelsBeforeStop();
    void releaseEditorPanelsAfterStop();

    DispScene* m_defaultScene = nullptr;
    DispScene* m_currentScene = nullptr;
    std::unique_ptr<DispSensorManager> m_sensorManager;
    BaseInfoConfig m_config;
    std::unique_ptr<ThemeLibrary> m_library;
    std::unique_ptr<DownloadThemeManager> m_themeDownloader;
    std::unique_ptr<DispSettingWidget> m_settingWidget;
    std::unique_ptr<DispClippingWidget> m_clippingDialog;

    EditorPanelSet m_panels{};
    DispArcBox* m_arcBox = nullptr;
    HomePageWidgets m_widgets;

    // Device registry state.
    QTimer* m_pollTimer = nullptr;
    SerialPortWatch m_portWatch;
    std::vector<std::unique_ptr<DeviceRecord>> m_devices;
    // Canvases of displays that went (or serial panels that failed to open), by name,
    // stopped and with their ports closed, for the display's return. Children of the page.
    QHash<QString, DispScene*> m_keptCanvases;
    DeviceRecord* m_currentDevice = nullptr;
    QList<SegParamInfo*> m_segmentDevices;
    SegParamInfo* m_currentSegmentDevice = nullptr;
    // The segment-LED preview canvas, which hands every device its temperature and usage,
    // and the colour editor (tab 0) that drives it and the current device.
    SegScene* m_segmentLedScene = nullptr;
    ColorAdjustWidget* m_colorAdjust = nullptr;
    QSet<QString> m_clearing;
    Transport::SdkPictureSink m_sdkPictureSink;
    std::unique_ptr<SdkBinding> m_sdk;
};

// The one home page, for the SDK callbacks that run on library threads; null while none.
// Set by the page's constructor, cleared by its destructor.
extern std::atomic<DispHomePage*> currentHomePage;
