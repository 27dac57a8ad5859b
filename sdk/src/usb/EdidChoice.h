#pragma once
// Which EDID describes the screen of a chip: the host's (replace mode), a built-in one chosen
// by video port, frame memory and USB speed, or the screen's own, read through the chip.
// Pure functions for the device thread.
#include "BuiltinEdids.h"

namespace vexa {

struct EdidChoice {
    enum class Source { HostEdid, Builtin, Screen };

    Source source = Source::Screen;
    BuiltinEdid builtin = BuiltinEdid::Vga;
    const char* logLine = "";

    // mode is the start configuration's mode (1 = replace the screen's EDID).
    static EdidChoice choose(int mode, int videoPort, int sdramType, int usbSpeed);
    // What stands in for a screen EDID that could not be read.
    static EdidChoice screenUnreadable(int usbSpeed);
    // What stands in for an EDID that gave no mode the chip can drive.
    static EdidChoice noValidResolution(int usbSpeed);
};

} // namespace vexa
