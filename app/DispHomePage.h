#pragma once

#include "BaseInfoConfig.h"
#include "DeviceRecord.h"
#include "SdkBinding.h"
#include "SensorPlatform.h"
#include "SerialPortWatch.h"
#include "ThemeDownloadEntry.h"
#include "ThemeService.h"
#include "Transport.h"

#include <QList>
#include <QSet>
#include <QSize>
#include <QString>
#include <QWidget>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class DispScene;
class DispSceneView;
class DispSensorManager;
class QButtonGroup;
class QComboBox;
class QLineEdit;
class QStackedWidget;
class QTabWidget;
class QTimer;
class QToolButton;
class SegParamInfo;

// What the home page is built with. Tests hand in doubles; the program takes the defaults.
struct HomePageServices
{
    std::optional<SensorPlatform> sensors; // none: SensorPlatform::linuxDefaults()
    std::unique_ptr<ThemeService> themes;  // null: UnavailableThemeService
    std::unique_ptr<SdkBinding> sdk;       // null: no SDK displays
};

// The main window's working area and the owner of the program's devices. It holds the
// sensor manager, the canvas view and the widgets the device registry drives (editor tabs,
// display tool strip with the "Angle:" list and the theme name, theme tabs), and runs the
// device registry: a 500 ms poll of the serial ports finds serial panels and segment-LED
// devices; each panel gets a DeviceRecord, a canvas with its transport thread and an open
// port; the panel's size reply sets the canvas up (size, theme folders, brightness and
// last theme from the settings store, device list, theme download). A device that goes is
// removed (its transport thread stopped, its record freed) and another one is selected.
//
// The editor panels, the settings page, the segment-LED preview and its colour editor
// join the page later; the places where they plug in are the private editor hooks.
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
    // Releases every device, stops every thread of the page (transports, sensor thread)
    // and removes the canvases before the sensor manager goes.
    ~DispHomePage() override;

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
    const QList<ThemeDownloadEntry>& themeDownloadQueue() const;
    std::optional<ThemeDownloadEntry> themeDownloadTarget() const;
    DispSensorManager* sensorManager() const;
    ThemeService* themeService() const;
    DispSceneView* sceneView() const;
    int angleIndex() const;
    int editorTabIndex() const;
    int themeTabIndex() const;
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
    void vexaDisplayAttached(uint handle, int w, int h);
    // Relays of the device being edited, for the settings page.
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
    // The theme downloader finished one panel size: serve the next one.
    void onThemeDownloadFinished();

private:
    void buildLayout();
    DeviceRecord* recordNamed(const QString& name) const;
    SegParamInfo* segmentDeviceNamed(const QString& name) const;
    void connectTransport(DeviceRecord* record);
    void setUpDevice(DeviceRecord* record, int width, int height);
    void resizeDevice(DeviceRecord* record, int width, int height);
    void assignThemeFolders(DeviceRecord* record, int width, int height) const;
    void loadThemeLists(const DeviceRecord* record, int width, int height);
    void applyOrientation(const DeviceRecord* record);
    void showOrientation(int themeTab, bool landscapeOn, bool portraitOn);
    // Until the theme library's angle handling (which also fits the background) is part
    // of the page, the registry keeps the canvas in step with its rotation itself.
    void fitCanvasToRotation(const DeviceRecord* record);
    void queueThemeDownload(const DeviceRecord* record);
    void stopDeviceCanvas(DispScene* scene);
    void reselect();
    void showScene(DispScene* scene);
    void showSegmentDevice(SegParamInfo* device);
    void showDisplayEditor();

    // Editor hooks: the editor panels and the settings page follow the device being
    // edited. They have nothing to do until those join the page.
    void attachEditorPanels(DispScene* scene, int width, int height);
    void switchEditorPanels(DispScene* scene, int width, int height);
    void parkEditorPanels(DispScene* scene);
    void releaseEditorPanelsBeforeStop();
    void releaseEditorPanelsAfterStop();

    DispScene* m_defaultScene = nullptr;
    DispScene* m_currentScene = nullptr;
    std::unique_ptr<DispSensorManager> m_sensorManager;
    std::unique_ptr<ThemeService> m_themes;
    BaseInfoConfig m_config;

    // Widgets the registry drives.
    DispSceneView* m_view = nullptr;
    QWidget* m_displayToolStrip = nullptr;
    QComboBox* m_angleCombo = nullptr;
    QLineEdit* m_themeNameEdit = nullptr;
    QTabWidget* m_editorTabs = nullptr;
    QStackedWidget* m_themeStack = nullptr;
    QButtonGroup* m_orientationGroup = nullptr;
    QToolButton* m_landscapeButton = nullptr;
    QToolButton* m_portraitButton = nullptr;

    // Device registry state.
    QTimer* m_pollTimer = nullptr;
    SerialPortWatch m_portWatch;
    std::vector<std::unique_ptr<DeviceRecord>> m_devices;
    DeviceRecord* m_currentDevice = nullptr;
    QList<SegParamInfo*> m_segmentDevices;
    SegParamInfo* m_currentSegmentDevice = nullptr;
    // The segment-LED preview canvas that hands devices temperature and usage; none yet.
    QObject* m_segmentLedScene = nullptr;
    QSet<QString> m_clearing;
    QList<ThemeDownloadEntry> m_downloadThemeDeviceQueue;
    bool m_downloadBusy = false;
    std::optional<ThemeDownloadEntry> m_downloadTarget;
    Transport::SdkPictureSink m_sdkPictureSink;
    std::unique_ptr<SdkBinding> m_sdk;
};

// The one home page, for the SDK callbacks that run on library threads; null while none.
// Set by the page's constructor, cleared by its destructor.
extern std::atomic<DispHomePage*> currentHomePage;
