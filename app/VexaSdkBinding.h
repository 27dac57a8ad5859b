#pragma once

#include "SdkBinding.h"
#include "Transport.h"

#include "VexaDisplaySdk.h"

#include <QObject>

#include <atomic>

// The control program's side of the display SDK library: it registers the two callbacks,
// starts the library with log level 1 and a plain start configuration, turns the screen
// processor on, gives the home page the picture function for its SDK displays, and stops
// the library when the home page goes.
//
// The callbacks run on the library's threads. They only queue the announcement to this
// object, which lives on the GUI thread until the library has stopped (so until no
// callback can run any more); the queued call looks up the home page there, on the thread
// that destroys the page, and finds it either whole or gone. A callback never touches the
// page itself.
//
// Threads: start(), stop() and the destructor on the GUI thread; the callbacks on library
// threads; the picture sink on each SDK display's transport thread.
class VexaSdkBinding : public QObject, public SdkBinding
{
    Q_OBJECT
public:
    explicit VexaSdkBinding(QObject* parent = nullptr);
    ~VexaSdkBinding() override;

    bool start(DispHomePage* page) override;
    void stop() override;

    // The DisplayAddedCallback and DisplayRemovedCallback given to the library.
    static void sdkAttachedCallback(uint32_t id, const DisplayMode* modes, int count);
    static void sdkDetachedCallback(uint32_t id);

    // Sends one raw frame (rows packed, B G R A) to a display with the library's picture
    // function; the library's answer is not looked at, so a refused picture is lost.
    static Transport::SdkPictureSink pictureSink();

private:
    void deliverAttached(uint handle, int w, int h, int count);
    void deliverDetached(uint handle);

    static std::atomic<VexaSdkBinding*> s_relay;
    bool m_started = false;
};
