// DispHomePage's device registry: the port poll, plugging a device in (a serial panel's
// canvas and transport, or a segment-LED device), the set-up that a panel's size reply
// starts, the removal of a device that goes, the selection of the device being edited and
// the release of them all.
#include "DispHomePage.h"

#include "AcceptedDeviceTable.h"
#include "DebugLog.h"
#include "DispScene.h"
#include "DispSceneView.h"
#include "DispSettingWidget.h"
#include "DispThemeList.h"
#include "HomePageCapturePanel.h"
#include "SegParamInfo.h"
#include "SegScene.h"
#include "SerialPortList.h"
#include "ThemeFolders.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>

#include <algorithm>

namespace {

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

// ---------------------------------------------------------------- finding devices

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
        announceEditedDevice();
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
        // Another panel's theme name left in the field would name this panel's next save:
        // a save, or the silent one after a screenshot, would write over that theme.
        m_widgets.topicNameEdit->clear();
        choice = OrientationChoice::withoutTheme(panelOf(*record));
    }
    showOrientation(record->scene, choice.themeTab, choice.angle);
    // Both lists, the theme loaded (or the editor reset), loose working files dropped and
    // a theme download queued for the panel's size.
    m_library->setUpDevice(themeDevice(record), record->scene);
    HomePageCapturePanel::follow(*this, record->scene);

    showDisplayEditor();
    emit updateDeviceList(true, record->name, width, height);
    announceEditedDevice();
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
    announceEditedDevice();
}

int DispHomePage::angleToShow(const DeviceRecord* record) const
{
    if (fileExists(record->lastTheme))
        return orientationFor(record).angle;
    // No theme to fit: the angle its canvas streams at already, the one it was set up
    // with or the user chose since. The angle stored for the personal folder would turn
    // a panel that nobody asked to turn (a landscape panel to 90, on its side).
    return record->scene->rotation();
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

DeviceRecord* DispHomePage::recordToReselect() const
{
    // A display that has not told its size yet is not listed and has nothing to show.
    for (auto record = m_devices.rbegin(); record != m_devices.rend(); ++record) {
        if ((*record)->setUp)
            return record->get();
    }
    return m_devices.empty() ? nullptr : m_devices.back().get();
}

// The list, the preview and the topic name show the same device: the list cannot know
// which one the page picked.
void DispHomePage::announceEditedDevice()
{
    if (m_widgets.view->scene() == m_segmentLedScene && m_currentSegmentDevice)
        emit editedDeviceShown(m_currentSegmentDevice->com, 0, 0);
    else if (m_currentDevice && m_currentDevice->setUp)
        emit editedDeviceShown(m_currentDevice->name, m_currentDevice->width, m_currentDevice->height);
}

void DispHomePage::reselect()
{
    if (DeviceRecord* record = recordToReselect()) {
        m_widgets.topicNameEdit->setText(themeNameOf(record->lastTheme));
        showScene(record->scene);
        switchEditorPanels(record->scene, record->width, record->height);
        m_currentDevice = record;
        if (record->setUp) {
            // The angle stored for the folder of its last theme; the list shown stays.
            showOrientation(record->scene, int(m_library->shownList()), angleToShow(record));
            m_library->selectDevice(themeDevice(record), record->scene);
        } else {
            m_library->setScene(record->scene);
        }
        showDisplayEditor();
        announceEditedDevice();
        return;
    }
    if (!m_segmentDevices.isEmpty()) {
        m_currentDevice = nullptr;
        m_currentSegmentDevice = m_segmentDevices.last();
        showSegmentDevice(m_currentSegmentDevice);
        announceEditedDevice();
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
        } else {
            // The "Angle:" list shows this panel's angle, not the one shown before.
            showOrientation(record->scene, int(m_library->shownList()), angleToShow(record));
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
        // The panels stay plugged in for the next start: none may be left inside a packet,
        // or it takes that start's search packet for the rest of it and never answers.
        record->scene->transport()->closePort(PortClosing::FinishWriting);
    }
    for (const auto& record : m_devices)
        m_library->deviceGone(record->name, ThemeLibrary::ThemeLists::Keep);
    m_library->setScene(m_defaultScene);
    m_currentDevice = nullptr;
    m_devices.clear();
}
