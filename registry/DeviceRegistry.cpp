// A few lines over 600: attaching, setting up, removing and reselecting devices all work
// on the one list of records and the device being edited; the records, the accepted
// devices, the port watch and the orientation choice live apart.
#include "DeviceRegistry.h"

#include "AcceptedDeviceTable.h"
#include "BaseInfoConfig.h"
#include "DebugLog.h"
#include "DispScene.h"
#include "DispThemeList.h"
#include "EditedDeviceView.h"
#include "SegParamInfo.h"
#include "SegScene.h"
#include "SerialPortList.h"
#include "ThemeDevice.h"
#include "ThemeFolders.h"
#include "ThemeLibrary.h"

#include <QFileInfo>
#include <QTimer>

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

DeviceRegistry::DeviceRegistry(const Parts& parts, QObject* parent)
    : QObject(parent)
    , m_parts(parts)
{
    m_pollTimer = new QTimer(this);
    connect(m_pollTimer, &QTimer::timeout, this, &DeviceRegistry::pollSerialPorts);
    connect(m_parts.library, &ThemeLibrary::lastThemeChanged, this,
            [this](const QString& name, const QString& file) {
                if (DeviceRecord* record = recordNamed(name))
                    record->lastTheme = file;
            });
}

DeviceRegistry::~DeviceRegistry() = default;

void DeviceRegistry::startPolling()
{
    m_pollTimer->start(kPollIntervalMs);
}

void DeviceRegistry::stopPolling()
{
    m_pollTimer->stop();
}

// ---------------------------------------------------------------- finding devices

QSize DeviceRegistry::landscapeOrder(int width, int height)
{
    return QSize(std::max(width, height), std::min(width, height));
}

QSize DeviceRegistry::portraitOrder(int width, int height)
{
    return QSize(std::min(width, height), std::max(width, height));
}

DeviceRecord* DeviceRegistry::recordNamed(const QString& name) const
{
    for (const auto& record : m_devices) {
        if (record->name == name)
            return record.get();
    }
    return nullptr;
}

SegParamInfo* DeviceRegistry::segmentDeviceNamed(const QString& name) const
{
    for (SegParamInfo* device : m_segmentDevices) {
        if (device->com == name)
            return device;
    }
    return nullptr;
}

ThemeDevice DeviceRegistry::themeDevice(const DeviceRecord* record)
{
    return ThemeDevice{record->name, record->width, record->height, record->lastTheme};
}

const std::vector<std::unique_ptr<DeviceRecord>>& DeviceRegistry::devices() const
{
    return m_devices;
}

const DeviceRecord* DeviceRegistry::findDevice(const QString& name) const
{
    return recordNamed(name);
}

const DeviceRecord* DeviceRegistry::currentDevice() const
{
    return m_currentDevice;
}

const QList<SegParamInfo*>& DeviceRegistry::segmentDevices() const
{
    return m_segmentDevices;
}

SegParamInfo* DeviceRegistry::currentSegmentDevice() const
{
    return m_currentSegmentDevice;
}

const DeviceRecord* DeviceRegistry::sdkDisplay(uint handle) const
{
    for (const auto& record : m_devices) {
        if (record->handle == handle && record->vid == 0 && record->pid == 0)
            return record.get();
    }
    return nullptr;
}

// ---------------------------------------------------------------- poll and insertion

void DeviceRegistry::pollSerialPorts()
{
    const PortChanges changes = m_portWatch.poll(SerialPortList::available());
    for (const PortEntry& port : changes.inserted)
        emit deviceInserted(port.portName, port.vendorId, port.productId);
    for (const PortEntry& port : changes.retried)
        openDevice(port.portName, port.vendorId, port.productId);
    for (const PortEntry& port : changes.removed)
        emit deviceRemoved(port.portName, port.vendorId, port.productId);
}

void DeviceRegistry::insertDevice(const QString& com, int vid, int pid)
{
    DebugLog::write(QStringLiteral("insert com: ") + com);
    if (!openDevice(com, vid, pid) && AcceptedDeviceTable::isPanel(vid, pid))
        removeDevice(com, vid, pid);
}

bool DeviceRegistry::openSegmentDevice(const QString& com)
{
    auto* device = new SegParamInfo(m_parts.segmentLedScene, m_parts.canvasOwner);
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
    m_parts.view->showSegmentDevice(device);
    emit updateDeviceList(true, com, 0, 0);
    announceEditedDevice();
    return true;
}

bool DeviceRegistry::openDevice(const QString& com, int vid, int pid)
{
    const AcceptedDevice* row = AcceptedDeviceTable::find(vid, pid);
    if (!row)
        return true;
    if (row->kind == AcceptedDeviceKind::SegmentLed)
        return openSegmentDevice(com);

    // A panel that comes back gets the canvas it had: its items and editor state are
    // still there, and plugging in again and again costs no new canvas each time.
    DispScene* scene = m_keptCanvases.take(com);
    const bool kept = scene != nullptr;
    if (!scene) {
        scene = new DispScene(m_parts.sensorManager, false, m_parts.canvasOwner);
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

const DeviceRecord* DeviceRegistry::attachSdkDisplay(uint handle, int w, int h,
                                                   const Transport::SdkPictureSink& sink)
{
    auto record = std::make_unique<DeviceRecord>();
    record->name = QStringLiteral("VXD_%1").arg(handle);
    record->handle = handle;
    // A display that comes back gets the canvas it had, as a serial panel does.
    DispScene* scene = m_keptCanvases.take(record->name);
    if (scene)
        scene->restartTransport();
    else
        scene = new DispScene(m_parts.sensorManager, true, m_parts.canvasOwner);
    Transport* transport = scene->transport();
    if (!transport) {
        qCritical("onVexaDisplayAttached: failed to create scene/transport for handle %u", handle);
        DebugLog::write(
            QStringLiteral("onVexaDisplayAttached: failed to create scene/transport for handle %1")
                .arg(handle));
        delete scene;
        return nullptr;
    }
    record->scene = scene;
    if (sink)
        transport->setSdkPictureSink(sink);
    transport->attachSdkDisplay(handle, w, h);
    m_devices.push_back(std::move(record));
    DeviceRecord* attached = m_devices.back().get();
    connectTransport(attached);
    emit transport->searchDeviceFinish(attached->name);
    return attached;
}

void DeviceRegistry::connectTransport(DeviceRecord* record)
{
    Transport* transport = record->scene->transport();
    connect(transport, &Transport::searchDeviceFinish, this, &DeviceRegistry::onSearchDeviceFinish);
    connect(transport, &Transport::deviceInfo, this,
            [this, scene = record->scene](QString text) { emit deviceVersionText(scene, text); });
    if (transport->kind() != TransportKind::Serial)
        return;
    connect(transport, &Transport::updateFirmwareState, this, &DeviceRegistry::upgradeFinished);
    connect(transport, &Transport::cdcErrorSignal, this, [this](QString com, int vid, int pid) {
        removeDevice(com, vid, pid);
        m_portWatch.lost(com);
    });
}

// ---------------------------------------------------------------- set-up

void DeviceRegistry::onSearchDeviceFinish(const QString& com)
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

void DeviceRegistry::assignThemeFolders(DeviceRecord* record, int width, int height) const
{
    record->officialDir = ThemeFolders::officialFolder(width, height);
    record->personalDir = ThemeFolders::personalFolder(width, height);
}

void DeviceRegistry::setUpDevice(DeviceRecord* record, int width, int height)
{
    Transport* transport = record->scene->transport();
    EditedDeviceView* view = m_parts.view;
    BaseInfoConfig& config = *m_parts.config;
    assignThemeFolders(record, width, height);
    record->scene->initScene(width, height);
    record->landscape = width >= height;
    record->width = width;
    record->height = height;
    record->setUp = true;

    view->showCanvas(record->scene);
    view->attachEditorPanels(record->scene, width, height);
    m_currentDevice = record;

    transport->setBrightness(BaseInfoConfig::brightnessPercent(config.brightness(record->resolutionGroup())));

    // The last theme: the one stored for the device, else the landscape list's first.
    const QSize landscape = landscapeOrder(width, height);
    m_parts.landscapeList->loadThemes(record->officialDir, landscape.width(), landscape.height());
    const QString stored = config.path(record->deviceGroup());
    record->lastTheme = fileExists(stored) ? stored : m_parts.landscapeList->firstThemePath();

    // The list and the angle are in place before the theme loads: the canvas is sized
    // for the angle while the theme is read.
    OrientationChoice choice;
    if (fileExists(record->lastTheme)) {
        view->showThemeName(themeNameOf(record->lastTheme));
        choice = orientationFor(record);
        if (lastThemeInOfficialFolder(*record))
            config.setLandscapeTheme(record->deviceGroup(), record->lastTheme);
        else
            config.setPortraitTheme(record->deviceGroup(), record->lastTheme);
    } else {
        // Another panel's theme name left in the field would name this panel's next save:
        // a save, or the silent one after a screenshot, would write over that theme.
        view->clearThemeName();
        choice = OrientationChoice::withoutTheme(panelOf(*record));
    }
    showOrientation(record->scene, choice.themeTab, choice.angle);
    // Both lists, the theme loaded (or the editor reset), loose working files dropped and
    // a theme download queued for the panel's size.
    m_parts.library->setUpDevice(themeDevice(record), record->scene);
    view->followCapture(record->scene);

    view->showDisplayEditor();
    emit updateDeviceList(true, record->name, width, height);
    announceEditedDevice();
    if (m_currentDevice)
        m_currentDevice->scene->setEditable(false);
}

void DeviceRegistry::resizeDevice(DeviceRecord* record, int width, int height)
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
        m_parts.view->showCanvas(record->scene);
        m_parts.view->switchEditorPanels(record->scene, width, height);
        m_parts.library->selectDevice(themeDevice(record), record->scene);
    } else {
        layCanvasOutForItsAngle(record->scene, width, height);
    }
    emit updateDeviceList(false, record->name, oldWidth, oldHeight);
    emit updateDeviceList(true, record->name, width, height);
    announceEditedDevice();
}

int DeviceRegistry::angleToShow(const DeviceRecord* record) const
{
    if (fileExists(record->lastTheme))
        return orientationFor(record).angle;
    // No theme to fit: the angle its canvas streams at already, the one it was set up
    // with or the user chose since. The angle stored for the personal folder would turn
    // a panel that nobody asked to turn (a landscape panel to 90, on its side).
    return record->scene->rotation();
}

OrientationChoice DeviceRegistry::orientationFor(const DeviceRecord* record) const
{
    const bool official = lastThemeInOfficialFolder(*record);
    const int storedAngle = official ? m_parts.config->landscape(record->deviceGroup())
                                     : m_parts.config->portrait(record->resolutionGroup());
    return OrientationChoice::choose(panelOf(*record),
                                     official ? OrientationChoice::Folder::Official
                                              : OrientationChoice::Folder::Personal,
                                     storedAngle);
}

void DeviceRegistry::showOrientation(DispScene* scene, int themeTab, int angle)
{
    // The theme library acts for its current device when the shown list or the angle
    // changes (it stores the angle for that device, or loads that list's theme on it).
    // The device about to be shown is not that device yet: both are set while the library
    // has no current device, and the one it had comes back right after.
    ThemeLibrary* library = m_parts.library;
    const std::optional<ThemeDevice> previous = library->currentDevice();
    DispScene* previousScene = library->scene();
    library->clearCurrentDevice();
    library->setScene(scene);
    library->switchOrientation(themeTab);
    m_parts.view->showAngle(angle);
    library->onAngleChanged(angle);
    if (previous)
        library->setCurrentDevice(*previous, previousScene);
}

// ---------------------------------------------------------------- removal and selection

void DeviceRegistry::stopDeviceCanvas(DispScene* scene)
{
    m_parts.view->parkEditorPanels(scene);
    m_parts.view->releaseEditorPanelsBeforeStop();
    scene->clearThread();
    m_parts.view->releaseEditorPanelsAfterStop();
}

void DeviceRegistry::removeDevice(const QString& com, int vid, int pid)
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
    if (DeviceRecord* record = display ? recordNamed(com) : nullptr)
        removeDisplay(record);
    reselect();
}

void DeviceRegistry::removeDisplay(DeviceRecord* record)
{
    const QString com = record->name;
    m_clearing.insert(com);
    DebugLog::write(QStringLiteral("remove com: ") + com);
    disconnect(record->scene->transport(), nullptr, this, nullptr);
    stopDeviceCanvas(record->scene);
    // Gone from the listing without an error on its port, the device node may still be
    // there: its descriptor and lock would keep the panel from opening when it returns.
    record->scene->transport()->closePort();
    m_keptCanvases.insert(com, record->scene);
    m_parts.library->deviceGone(com);
    const int width = record->width;
    const int height = record->height;
    if (record == m_currentDevice)
        m_currentDevice = nullptr;
    m_devices.erase(std::find_if(m_devices.begin(), m_devices.end(),
                                 [&](const auto& entry) { return entry.get() == record; }));
    m_clearing.remove(com);
    emit updateDeviceList(false, com, width, height);
}

DeviceRecord* DeviceRegistry::recordToReselect() const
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
void DeviceRegistry::announceEditedDevice()
{
    if (m_parts.view->segmentDeviceShown() && m_currentSegmentDevice)
        emit editedDeviceShown(m_currentSegmentDevice->com, 0, 0);
    else if (m_currentDevice && m_currentDevice->setUp)
        emit editedDeviceShown(m_currentDevice->name, m_currentDevice->width, m_currentDevice->height);
}

void DeviceRegistry::reselect()
{
    EditedDeviceView* view = m_parts.view;
    if (DeviceRecord* record = recordToReselect()) {
        // The angle stored for the folder of its last theme, or the one it streams at
        // without a theme; the list shown stays.
        editDisplay(record, ShownList::Keep);
        announceEditedDevice();
        return;
    }
    if (!m_segmentDevices.isEmpty()) {
        m_currentDevice = nullptr;
        m_currentSegmentDevice = m_segmentDevices.last();
        view->showSegmentDevice(m_currentSegmentDevice);
        announceEditedDevice();
        return;
    }
    view->showCanvas(m_parts.defaultScene);
    view->parkEditorPanels(m_parts.defaultScene);
    m_parts.library->setScene(m_parts.defaultScene);
    m_currentDevice = nullptr;
    view->showDisplayEditor();
}

void DeviceRegistry::selectDevice(const QString& com, bool display)
{
    if (!display) {
        SegParamInfo* device = segmentDeviceNamed(com);
        if (!device)
            return;
        m_currentSegmentDevice = device;
        m_parts.view->showSegmentDevice(device);
        return;
    }
    if (DeviceRecord* record = recordNamed(com))
        editDisplay(record, ShownList::OfLastTheme);
}

void DeviceRegistry::editDisplay(DeviceRecord* record, ShownList list)
{
    EditedDeviceView* view = m_parts.view;
    view->showThemeName(themeNameOf(record->lastTheme));
    view->showCanvas(record->scene);
    view->switchEditorPanels(record->scene, record->width, record->height);
    m_currentDevice = record;
    if (record->setUp) {
        if (list == ShownList::OfLastTheme && fileExists(record->lastTheme)) {
            const OrientationChoice choice = orientationFor(record);
            showOrientation(record->scene, choice.themeTab, choice.angle);
        } else {
            // The "Angle:" list shows this panel's angle, not the one shown before.
            showOrientation(record->scene, int(m_parts.library->shownList()), angleToShow(record));
        }
        // Both lists reloaded; the background or the capture panel made the active one.
        m_parts.library->selectDevice(themeDevice(record), record->scene);
    } else {
        m_parts.library->setScene(record->scene);
    }
    view->showDisplayEditor();
}

void DeviceRegistry::noteRemoved(const QString& com) const
{
    if (recordNamed(com))
        DebugLog::write(QStringLiteral("removed device, com: ") + com);
}

void DeviceRegistry::releaseAllDevices()
{
    for (const auto& record : m_devices) {
        disconnect(record->scene->transport(), nullptr, this, nullptr);
        stopDeviceCanvas(record->scene);
        // The panels stay plugged in for the next start: none may be left inside a packet,
        // or it takes that start's search packet for the rest of it and never answers.
        record->scene->transport()->closePort(PortClosing::FinishWriting);
    }
    for (const auto& record : m_devices)
        m_parts.library->deviceGone(record->name, ThemeLibrary::ThemeLists::Keep);
    m_parts.library->setScene(m_parts.defaultScene);
    m_currentDevice = nullptr;
    m_devices.clear();
}

void DeviceRegistry::releaseSegmentDevices()
{
    // Each device stops its effect timer and closes its port.
    m_currentSegmentDevice = nullptr;
    qDeleteAll(m_segmentDevices);
    m_segmentDevices.clear();
}
