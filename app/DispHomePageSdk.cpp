// DispHomePage's display SDK hand-off: the page the library's callbacks reach, starting the
// library, and the displays it announces, which join and leave the device registry as
// serial panels do.
#include "DispHomePage.h"

#include "DebugLog.h"
#include "DispScene.h"

// Turns the display library's attach and detach calls into entries of the page's device list. An
// attach is logged, dropped if that handle is already listed, and otherwise passed on as a signal;
// DisplayAttachedSlot does the building of record, canvas and transport. A detach only looks the
// record up by handle and announces its name.
std::atomic<DispHomePage*> currentHomePage{nullptr};

namespace {

const char* const kSdkVersionText = "Ruvir Arirada VX v1.0.0";

} // namespace

// ---------------------------------------------------------------- SDK displays

void DispHomePage::setSdkPictureSink(Transport::SdkPictureSink sink)
{
    m_sdkPictureSink = std::move(sink);
}

void DispHomePage::startSdk()
{
    if (m_sdk)
        m_sdk->start(this);
}

void DispHomePage::onVexaDisplayAttached(uint handle, int w, int h, int count)
{
    DebugLog::write(QStringLiteral("[Qt thread] VexaDisplay attached, handle=%1 res=%2x%3 count=%4")
                        .arg(handle)
                        .arg(w)
                        .arg(h)
                        .arg(count));
    for (const auto& record : m_devices) {
        // The handle alone does not decide: a record with a non-zero vid or pid is another kind of
        // device, even with an equal number.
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
    // Handle 7 gives "VXD_7", which is also the key its kept canvas is found under.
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
        // Nothing has been listed or announced yet, so dropping the canvas and the record undoes
        // everything.
        delete scene;
        return;
    }
    record->scene = scene;
    if (m_sdkPictureSink)
        transport->setSdkPictureSink(m_sdkPictureSink);
    transport->attachSdkDisplay(handle, w, h);
    m_devices.push_back(std::move(record));
    // The move above emptied the local pointer, so the name is copied from the list.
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
            // The return must follow at once: a receiver may change m_devices, which would
            // invalidate this loop.
            emit deviceRemoved(record->name, 0, 0);
            return;
        }
    }
}
