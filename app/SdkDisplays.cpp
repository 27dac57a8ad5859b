/*
 * Passes start and stop to an optional binding and matches the library's announcements against the
 * device registry by handle. isNew and detached only look a handle up and change nothing; attach
 * adds the display, passing on the sink held at that moment, so setPictureSink has to come first.
 */
#include "SdkDisplays.h"

#include "DebugLog.h"
#include "DeviceRegistry.h"
#include "DispScene.h"

namespace {

const char* const kSdkVersionText = "Ruvir Arirada VX v1.0.0";

} // namespace

SdkDisplays::SdkDisplays(std::unique_ptr<SdkBinding> binding, DeviceRegistry& registry)
    : m_binding(std::move(binding))
    , m_registry(registry)
{
}

SdkDisplays::~SdkDisplays() = default;

void SdkDisplays::setPictureSink(Transport::SdkPictureSink sink)
{
    m_pictureSink = std::move(sink);
}

void SdkDisplays::start(DispHomePage* page)
{
    if (m_binding)
        m_binding->start(page);
}

void SdkDisplays::stop()
{
    if (m_binding)
        m_binding->stop();
}

bool SdkDisplays::isNew(uint handle, int w, int h, int count) const
{
    // Logged before the lookup, so a repeated announcement leaves a trace too; the size and count
    // serve only this line.
    DebugLog::write(QStringLiteral("[Qt thread] VexaDisplay attached, handle=%1 res=%2x%3 count=%4")
                        .arg(handle)
                        .arg(w)
                        .arg(h)
                        .arg(count));
    if (m_registry.sdkDisplay(handle)) {
        DebugLog::write(QStringLiteral("onVexaDisplayAttached: handle %1 already present, skip").arg(handle));
        return false;
    }
    return true;
}

void SdkDisplays::attach(uint handle, int w, int h)
{
    // The version goes out as the transport's own signal, and only when the registry returned a
    // record to reach that transport through.
    if (const DeviceRecord* record = m_registry.attachSdkDisplay(handle, w, h, m_pictureSink))
        emit record->scene->transport()->deviceInfo(QString::fromLatin1(kSdkVersionText));
}

std::optional<QString> SdkDisplays::detached(uint handle) const
{
    DebugLog::write(QStringLiteral("[Qt thread] VexaDisplay detached, handle=%1").arg(handle));
    if (const DeviceRecord* record = m_registry.sdkDisplay(handle))
        return record->name;
    return std::nullopt;
}
