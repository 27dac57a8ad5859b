#pragma once

// What a failed libusb 0.1 call means for a display chip. The chip rules know two kinds of
// failure besides the ordinary one: the device is gone or unusable (the device leaves
// service at once, without waiting for ten failures in a row), and a transfer ran out of
// time (logged as such). Each platform's libusb reports them with its own numbers; only
// the file of this folder that implements usbFailureOf knows them.
// Pure; any thread.
namespace vexa::platform {

enum class UsbFailure
{
    None,       // the call succeeded (0 or more)
    DeviceGone, // unplugged, or no longer answering at all
    TimedOut,   // the transfer did not complete within its time-out
    Other,      // any other failure; only a run of them takes the device out of service
};

UsbFailure usbFailureOf(int result);

} // namespace vexa::platform
