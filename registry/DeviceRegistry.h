#pragma once

#include "DeviceRecord.h"
#include "OrientationChoice.h"
#include "SerialPortWatch.h"
#include "Transport.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

class BaseInfoConfig;
class DispScene;
class DispSensorManager;
class DispThemeList;
class EditedDeviceView;
class QTimer;
class SegParamInfo;
class SegScene;
class ThemeLibrary;
struct ThemeDevice;

// The device registry: it keeps track of every attached device and points the editor at
// the one being edited. It polls the serial ports every 500 ms; each panel gets a
// DeviceRecord, a canvas with its transport thread and an open port; the panel's size
// reply sets the canvas up (size, brightness from the settings store, orientation and
// angle, then the theme library loads its last theme and queues a theme download). A
// display of the display SDK library joins the same way. A device that goes is removed
// (its transport thread stopped, its port closed, its record freed; its canvas kept for
// its return under the same port name) and another one is selected. A listed port that
// fails to open is tried again by later polls. A segment-LED device gets its SegParamInfo
// on the preview canvas.
//
// The canvases and segment-LED devices it makes are children of the canvas owner (the
// home page), which deletes the canvases when it goes; the registry frees the records.
// What the edited device looks like is left to the EditedDeviceView.
//
// Threads: GUI thread only. Transports run their own threads; their signals that the
// registry handles are emitted on the GUI thread.
class DeviceRegistry : public QObject
{
    Q_OBJECT
public:
    static constexpr int kPollIntervalMs = 500;

    // What the registry works with; every pointer outlives the registry.
    struct Parts
    {
        QObject* canvasOwner = nullptr;
        DispScene* defaultScene = nullptr; // shown while no device is
        DispSensorManager* sensorManager = nullptr;
        SegScene* segmentLedScene = nullptr;
        BaseInfoConfig* config = nullptr;
        ThemeLibrary* library = nullptr;
        DispThemeList* landscapeList = nullptr;
        EditedDeviceView* view = nullptr;
    };

    explicit DeviceRegistry(const Parts& parts, QObject* parent = nullptr);
    ~DeviceRegistry() override;

    void startPolling();
    void stopPolling();

    // Body of the 500 ms timer: lists the ports, emits deviceInserted / deviceRemoved and
    // tries again the listed ports that failed to open.
    void pollSerialPorts();
    // A port the poll found: its device is made and opened. A panel whose port cannot be
    // opened is removed again (its port is tried by later polls).
    void insertDevice(const QString& com, int vid, int pid);
    // A display has told its size: it is set up, or resized when it was set up already.
    void onSearchDeviceFinish(const QString& com);
    // A device went; another one becomes the edited one. A second call for the same device
    // while the first runs does nothing.
    void removeDevice(const QString& com, int vid, int pid);
    // The display (display true) or segment-LED device named com becomes the edited one.
    void selectDevice(const QString& com, bool display);
    // Logs a removal the poll announced.
    void noteRemoved(const QString& com) const;
    // The tray's "Exit": stops every display's frame tick and transport thread and frees
    // the records. No reselection.
    void releaseAllDevices();
    // Closes the segment-LED devices' ports and frees them.
    void releaseSegmentDevices();

    // A display of the display SDK library joins; its transport hands its frames to sink.
    // Its record, set up as a panel that has told its size; null when it has no transport.
    const DeviceRecord* attachSdkDisplay(uint handle, int w, int h, const Transport::SdkPictureSink& sink);
    // The SDK display of a handle; null when there is none.
    const DeviceRecord* sdkDisplay(uint handle) const;

    const std::vector<std::unique_ptr<DeviceRecord>>& devices() const;
    const DeviceRecord* findDevice(const QString& name) const;
    const DeviceRecord* currentDevice() const;
    const QList<SegParamInfo*>& segmentDevices() const;
    SegParamInfo* currentSegmentDevice() const;

    static QSize landscapeOrder(int width, int height); // larger side first
    static QSize portraitOrder(int width, int height);  // smaller side first

signals:
    void deviceInserted(QString com, int vid, int pid);
    void deviceRemoved(QString com, int vid, int pid);
    // To the main window's device list: w and h are 0 for a segment-LED device.
    void updateDeviceList(bool state, QString com, int w, int h);
    // The device the page now shows and edits (w and h 0 for a segment-LED device), after
    // every change of it that the user did not pick in the list: a set-up, a new size, a
    // removal's reselection.
    void editedDeviceShown(QString com, int w, int h);
    // Relays of the displays' transports: the version text of the display of a canvas, and
    // the end of a serial panel's firmware upgrade.
    void deviceVersionText(DispScene* scene, QString text);
    void upgradeFinished(bool state);

private:
    DeviceRecord* recordNamed(const QString& name) const;
    SegParamInfo* segmentDeviceNamed(const QString& name) const;
    // Opens a listed port's device; false when it could not be opened (tried again later).
    bool openDevice(const QString& com, int vid, int pid);
    bool openSegmentDevice(const QString& com);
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
    void removeDisplay(DeviceRecord* record);
    // Which list a display that becomes the edited one shows: the one of its last theme's
    // folder (picked by the user), or the one shown now (a removal's reselection).
    enum class ShownList { OfLastTheme, Keep };
    void editDisplay(DeviceRecord* record, ShownList list);
    void reselect();
    // The display a removal leaves shown: the last one set up (it is listed), else the last.
    DeviceRecord* recordToReselect() const;
    void announceEditedDevice();

    Parts m_parts;
    QTimer* m_pollTimer = nullptr;
    SerialPortWatch m_portWatch;
    std::vector<std::unique_ptr<DeviceRecord>> m_devices;
    // Canvases of displays that went (or serial panels that failed to open), by name,
    // stopped and with their ports closed, for the display's return. Children of the
    // canvas owner.
    QHash<QString, DispScene*> m_keptCanvases;
    DeviceRecord* m_currentDevice = nullptr;
    QList<SegParamInfo*> m_segmentDevices;
    SegParamInfo* m_currentSegmentDevice = nullptr;
    QSet<QString> m_clearing;
};
