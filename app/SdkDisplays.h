#pragma once

#include "SdkBinding.h"
#include "Transport.h"

#include <QString>

#include <memory>
#include <optional>

class DeviceRegistry;
class DispHomePage;

// The home page's displays of the display SDK library: the library started once through
// its binding and stopped before the page goes, the raw-frame sink the binding hands over,
// and the displays the library announces, which join and leave the device registry as
// serial panels do.
//
// Threads: GUI thread only; the binding queues the library's announcements here.
class SdkDisplays
{
public:
    // binding: null for a page without SDK displays.
    SdkDisplays(std::unique_ptr<SdkBinding> binding, DeviceRegistry& registry);
    ~SdkDisplays();

    // Where the displays' transports hand raw frames. Set by the binding before the first
    // display attaches; without it their frames are dropped.
    void setPictureSink(Transport::SdkPictureSink sink);
    // Starts the library once; the displays it announces reach page.
    void start(DispHomePage* page);
    // Stops the library: no callback runs once this returns.
    void stop();

    // False for a handle the registry holds already: the announcement is dropped.
    bool isNew(uint handle, int w, int h, int count) const;
    // The display joins the registry, set up like a panel that has told its size.
    void attach(uint handle, int w, int h);
    // The registry's name of the display that went; none when it holds no such display.
    std::optional<QString> detached(uint handle) const;

private:
    std::unique_ptr<SdkBinding> m_binding;
    DeviceRegistry& m_registry;
    Transport::SdkPictureSink m_pictureSink;
};
