/*
 * Picks the EDID source by a fixed order of tests and pairs each result with a log line. choose
 * decides first; the two other functions supply a built-in EDID later, by USB speed alone, when
 * the screen's EDID turns out to be unusable.
 */
#include "EdidChoice.h"

namespace vexa {

namespace {

constexpr int kReplaceMode = 1;
constexpr int kUsbSpeedSuper = 4;

EdidChoice fromBuiltin(BuiltinEdid which, const char* logLine)
{
    EdidChoice c;
    c.source = EdidChoice::Source::Builtin;
    c.builtin = which;
    // Only the pointer is kept, so the text must outlive the choice; the callers here pass string
    // literals.
    c.logLine = logLine;
    return c;
}

} // namespace

EdidChoice EdidChoice::choose(int mode, int videoPort, int sdramType, int usbSpeed)
{
    if (mode == kReplaceMode) {
        EdidChoice c;
        c.source = Source::HostEdid;
        c.logLine = "edid replace mode!";
        return c;
    }
    // The port outranks the memory type: port 3 with sdramType 0 gives Ypbpr, not Cvbs.
    if (videoPort == 3)
        return fromBuiltin(BuiltinEdid::Ypbpr, "Use default YPBPR edid!");
    if (videoPort == 0 || videoPort == 1 || videoPort == 4)
        return fromBuiltin(BuiltinEdid::Cvbs, "Use default CVBS edid for CVBS video port!");
    if (sdramType == 0)
        return fromBuiltin(BuiltinEdid::Cvbs, "Use default CVBS edid for 2M SDRAM!");
    if (sdramType == 4) {
        if (usbSpeed == kUsbSpeedSuper)
            return fromBuiltin(BuiltinEdid::VgaUsb3, "Use default edidVGA_USB3 edid for USB3 with no SDRAM!");
        return fromBuiltin(BuiltinEdid::Vga, "Use default edidVGA edid for USB2 with no SDRAM!");
    }
    // builtin keeps its default here and carries no meaning, so check source before using it.
    EdidChoice c;
    c.source = Source::Screen;
    c.logLine = "start read edid!";
    return c;
}

EdidChoice EdidChoice::screenUnreadable(int usbSpeed)
{
    if (usbSpeed == kUsbSpeedSuper)
        return fromBuiltin(BuiltinEdid::VgaUsb3, "EDID not ready, Use default edidVGA_USB3 edid!");
    return fromBuiltin(BuiltinEdid::Vga, "EDID not ready, Use default edidVGA edid!");
}

EdidChoice EdidChoice::noValidResolution(int usbSpeed)
{
    if (usbSpeed == kUsbSpeedSuper)
        return fromBuiltin(BuiltinEdid::VgaUsb3, "Use default edidVGA_USB3 edid for USB3 with no valid resolution!");
    return fromBuiltin(BuiltinEdid::Vga, "Use default edidVGA edid for USB2 with no valid resolution!");
}

} // namespace vexa
