#pragma once

class DispHomePage;

// The home page's link to the display SDK library: started once after start-up, stopped
// when the page goes. The program uses VexaSdkBinding; a page built without a binding has
// no SDK displays.
//
// Threads: GUI thread only.
class SdkBinding
{
public:
    virtual ~SdkBinding() = default;

    // Registers the callbacks, starts the library and, when it started, turns its screen
    // processor on; SDK displays then arrive through the page's onVexaDisplayAttached.
    // False when the library did not start.
    virtual bool start(DispHomePage* page) = 0;
    // Stops the library; no callback runs once this returns. Harmless when not started.
    virtual void stop() = 0;
};
