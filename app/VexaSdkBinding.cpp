#include "VexaSdkBinding.h"

#include "DebugLog.h"
#include "DispHomePage.h"

#include <QMetaObject>

#include <cstring>

std::atomic<VexaSdkBinding*> VexaSdkBinding::s_relay{nullptr};

namespace {

constexpr int kLogLevel = 1;
constexpr int kBytesPerPixel = 4;

} // namespace

VexaSdkBinding::VexaSdkBinding(QObject* parent)
    : QObject(parent)
{
}

VexaSdkBinding::~VexaSdkBinding()
{
    stop();
}

bool VexaSdkBinding::start(DispHomePage* page)
{
    if (m_started)
        return true;
    s_relay.store(this);
    if (page)
        page->setSdkPictureSink(pictureSink());
    Wrraper_VexaDisplayRegisterCallback(&VexaSdkBinding::sdkAttachedCallback,
                                        &VexaSdkBinding::sdkDetachedCallback);
    StartConfig config;
    std::memset(&config, 0, sizeof config);
    if (Wrraper_VexaDisplayStart(kLogLevel, &config) != 0) {
        DebugLog::write(QStringLiteral("VexaDisplayStart fail"));
        return false;
    }
    m_started = true;
    Wrraper_VexaDisplayEnableSDKScreenProcessor(1);
    int version[4] = {0, 0, 0, 0};
    Wrraper_VexaDisplayGetSDKVersion(version);
    DebugLog::write(QStringLiteral("VexaDisplay Version: %1.%2.%3.%4")
                        .arg(version[0])
                        .arg(version[1])
                        .arg(version[2])
                        .arg(version[3]));
    return true;
}

void VexaSdkBinding::stop()
{
    if (m_started) {
        // Removals the library reports while it stops are queued here and dropped with
        // this object, or find no home page.
        Wrraper_VexaDisplayStop();
        m_started = false;
    }
    // Every library thread has ended: no callback can reach this object any more.
    VexaSdkBinding* self = this;
    s_relay.compare_exchange_strong(self, nullptr);
}

void VexaSdkBinding::sdkAttachedCallback(uint32_t id, const DisplayMode* modes, int count)
{
    const int w = modes && count > 0 ? modes[0].width : 0;
    const int h = modes && count > 0 ? modes[0].height : 0;
    if (!currentHomePage.load())
        return;
    VexaSdkBinding* relay = s_relay.load();
    if (!relay)
        return;
    const uint handle = id;
    QMetaObject::invokeMethod(
        relay, [relay, handle, w, h, count] { relay->deliverAttached(handle, w, h, count); },
        Qt::QueuedConnection);
}

void VexaSdkBinding::sdkDetachedCallback(uint32_t id)
{
    if (!currentHomePage.load())
        return;
    VexaSdkBinding* relay = s_relay.load();
    if (!relay)
        return;
    const uint handle = id;
    QMetaObject::invokeMethod(
        relay, [relay, handle] { relay->deliverDetached(handle); }, Qt::QueuedConnection);
}

void VexaSdkBinding::deliverAttached(uint handle, int w, int h, int count)
{
    // The GUI thread destroys the page too: here it is either whole or already gone.
    if (DispHomePage* page = currentHomePage.load())
        page->onVexaDisplayAttached(handle, w, h, count);
}

void VexaSdkBinding::deliverDetached(uint handle)
{
    if (DispHomePage* page = currentHomePage.load())
        page->onVexaDisplayDetached(handle);
}

Transport::SdkPictureSink VexaSdkBinding::pictureSink()
{
    return [](uint displayId, int width, int height, const QByteArray& pixels) {
        // The frame describes itself: a padded frame goes out with its own (padded) width,
        // so its rows are read as they were laid out.
        if (width <= 0 || height <= 0
            || pixels.size() < qint64(width) * qint64(height) * kBytesPerPixel)
            return;
        const PictureDesc picture{width, height,
                                  reinterpret_cast<const uint8_t*>(pixels.constData())};
        Wrraper_VexaDisplaySendPicture(displayId, &picture, 0);
    };
}
