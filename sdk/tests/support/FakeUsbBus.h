#pragma once

#include "EmulatedUsbDevice.h"

#include <chrono>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <usb.h>
#include <vector>

namespace vexa::test {

// The emulated USB bus behind the fake libusb 0.1 calls (usb_init, usb_find_busses,
// usb_find_devices, usb_get_busses, usb_open, usb_close, usb_claim_interface,
// usb_release_interface, usb_control_msg, usb_bulk_write), which test executables link in
// place of libusb. One bus, process-wide.
//
// A device plugged in appears in the bus list at the next usb_find_devices, with a new
// device record; one unplugged disappears there and its record is freed, as libusb does.
// Its open handles stay valid, but every transfer on them fails with -ENODEV. Like the
// kernel's USB folder that libusb reads, a folder of its own (named by USB_DEVFS_PATH,
// which the bus sets) holds a file per plugged device in its bus's folder, from the plug
// to the unplug: the library looks at that folder's times to tell whether to refresh.
//
// Threads: plug, unplug and the waits from the test thread; the fake calls from library
// threads. usb_find_devices and the walk of usb_get_busses belong to one thread (the
// device manager's), as in libusb.
class FakeUsbBus
{
public:
    static FakeUsbBus& instance();

    // Returns the plug id naming the device until it is unplugged.
    int plug(std::shared_ptr<EmulatedUsbDevice> device);
    void unplug(int plugId);
    void unplugAll();

    // The calls of usb_find_devices so far, each a refresh of libusb's lists.
    int refreshes() const;
    // The walks of the bus list so far: the device manager walks it once a round, whether
    // or not it had libusb refresh the list first.
    int scans() const;
    // Waits until the bus list has been walked count more times than when called.
    bool waitForScans(int count, std::chrono::milliseconds timeout = std::chrono::seconds(120));
    int openHandles() const;
    // The record the library got for a plugged device (null before the scan that adds it).
    struct usb_device* recordOf(int plugId) const;

    // The fake calls.
    void init();
    int findBusses();
    int findDevices();
    struct usb_bus* busses();
    usb_dev_handle* open(struct usb_device* record);
    int close(usb_dev_handle* handle);
    int claimInterface(usb_dev_handle* handle, int interfaceNumber);
    int releaseInterface(usb_dev_handle* handle, int interfaceNumber);
    int controlMessage(usb_dev_handle* handle, int requestType, int request, int value, int index,
                       char* bytes, int size, int timeoutMs);
    int bulkWrite(usb_dev_handle* handle, int endpoint, const char* bytes, int size, int timeoutMs);

private:
    struct Plugged
    {
        int plugId = 0;
        std::shared_ptr<EmulatedUsbDevice> device;
        bool wantPlugged = true;
        std::unique_ptr<struct usb_device> record;
    };

    FakeUsbBus();
    std::shared_ptr<EmulatedUsbDevice> deviceOf(usb_dev_handle* handle) const;
    std::string deviceFile(int plugId) const;

    mutable std::mutex m_mutex;
    std::condition_variable m_scanned;
    std::list<Plugged> m_plugged;
    int m_nextPlugId = 1;
    int m_scans = 0;
    int m_refreshes = 0;
    std::string m_folder; // the bus's device files, as libusb's folder holds them
    int m_openHandles = 0;
    struct usb_bus m_bus {};
    bool m_busListed = false;
};

} // namespace vexa::test
