/*
 * Stands in for libusb 0.1 by defining its functions and forwarding them to one process-wide bus.
 * Tests plug and unplug devices, which updates flags and files at once, while the list the library
 * walks changes only in findDevices(). busses() returns that list once findBusses() has run, and
 * open() turns one of its records into a handle. Claims and transfers then go through the handle
 * to the emulated device, after checks for unplugging and scripted failures. The bus mutex guards
 * the list and counters but is not held during transfers.
 */
#include "FakeUsbBus.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Completes the type that usb.h leaves opaque, hence its place in the global namespace. The shared
// pointer keeps the device alive for open handles after findDevices() has dropped its bus entry.
struct usb_dev_handle
{
    std::shared_ptr<vexa::test::EmulatedUsbDevice> device;
};

namespace vexa::test {

FakeUsbBus& FakeUsbBus::instance()
{
    // Never deleted, so library threads still running at process exit find a live bus.
    static FakeUsbBus* bus = new FakeUsbBus();
    return *bus;
}

FakeUsbBus::FakeUsbBus()
{
    std::strcpy(m_bus.dirname, "001");
    // In the test's own temporary folder, which goes with the test.
    const char* temporary = std::getenv("TMPDIR");
    // An unset or empty TMPDIR falls back to /tmp. mkdtemp() replaces the X characters in place,
    // so the string must be writable.
    std::string pattern = std::string(temporary && *temporary ? temporary : "/tmp") + "/usb-XXXXXX";
    if (::mkdtemp(pattern.data())) {
        // m_folder stays empty if the folder could not be made, and plug() then creates no files.
        m_folder = pattern;
        ::mkdir((m_folder + "/" + m_bus.dirname).c_str(), 0700);
        ::setenv("USB_DEVFS_PATH", m_folder.c_str(), 1);
    }
}

// Plug id 7 gives "007" in the bus folder, the same name findDevices() puts in the device record.
std::string FakeUsbBus::deviceFile(int plugId) const
{
    char name[16];
    std::snprintf(name, sizeof name, "%03d", plugId);
    return m_folder + "/" + m_bus.dirname + "/" + name;
}

int FakeUsbBus::plug(std::shared_ptr<EmulatedUsbDevice> device)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    device->setPlugged(true);
    Plugged entry;
    // Ids rise from 1 and are not reused, so a device plugged in again gets a new id and a new
    // record.
    entry.plugId = m_nextPlugId++;
    entry.device = std::move(device);
    m_plugged.push_back(std::move(entry));
    // Creating the file changes the bus folder's modification time, which tells the library to
    // refresh.
    if (!m_folder.empty())
        ::close(::open(deviceFile(m_plugged.back().plugId).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600));
    return m_plugged.back().plugId;
}

void FakeUsbBus::unplug(int plugId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (Plugged& entry : m_plugged) {
        // The entry and its record stay until findDevices(), as the library may still be walking
        // the list. Checking wantPlugged makes a repeated unplug harmless: without it, an old id
        // could switch off a device since plugged in again under a new one.
        if (entry.plugId == plugId && entry.wantPlugged) {
            entry.wantPlugged = false;
            entry.device->setPlugged(false);
            ::unlink(deviceFile(entry.plugId).c_str());
        }
    }
}

void FakeUsbBus::unplugAll()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (Plugged& entry : m_plugged) {
        if (!entry.wantPlugged)
            continue;
        entry.wantPlugged = false;
        entry.device->setPlugged(false);
        ::unlink(deviceFile(entry.plugId).c_str());
    }
}

int FakeUsbBus::refreshes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_refreshes;
}

int FakeUsbBus::scans() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_scans;
}

bool FakeUsbBus::waitForScans(int count, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Relative to the scans so far: after 5 scans, a count of 2 waits for the seventh.
    const int target = m_scans + count;
    return m_scanned.wait_for(lock, timeout, [&] { return m_scans >= target; });
}

int FakeUsbBus::openHandles() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_openHandles;
}

// The bus keeps ownership; the pointer dies in the first findDevices() after the unplug. An
// unknown id also gives null.
struct usb_device* FakeUsbBus::recordOf(int plugId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const Plugged& entry : m_plugged) {
        if (entry.plugId == plugId)
            return entry.record.get();
    }
    return nullptr;
}

void FakeUsbBus::init()
{
}

// Reports one change the first time and none afterwards. Until it has run, busses() returns null.
int FakeUsbBus::findBusses()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const int changes = m_busListed ? 0 : 1;
    m_busListed = true;
    return changes;
}

// Drops unplugged entries, gives new ones a record, then relinks the list. Returns removals plus
// additions: one device gone and one new make 2.
int FakeUsbBus::findDevices()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_refreshes;
    int changes = 0;
    for (auto it = m_plugged.begin(); it != m_plugged.end();) {
        if (!it->wantPlugged) {
            it = m_plugged.erase(it);
            ++changes;
            continue;
        }
        // A record is made once and kept at the same address across scans, because open() finds
        // the device by that pointer.
        if (!it->record) {
            it->record = std::make_unique<struct usb_device>();
            std::memset(it->record.get(), 0, sizeof(struct usb_device));
            std::snprintf(it->record->filename, sizeof it->record->filename, "%03d", it->plugId);
            it->record->bus = &m_bus;
            it->record->descriptor.bLength = 18;
            it->record->descriptor.bDescriptorType = 1;
            it->record->descriptor.bcdUSB = it->device->bcdUsb();
            it->record->descriptor.idVendor = it->device->vendorId();
            it->record->descriptor.idProduct = it->device->productId();
            it->record->descriptor.bNumConfigurations = 1;
            // Keeps seven bits, the range of a USB address, so id 130 becomes 2. Numbers can
            // repeat after many plugs; file names do not.
            it->record->devnum = static_cast<uint8_t>(it->plugId & 0x7F);
            ++changes;
        }
        ++it;
    }
    struct usb_device* previous = nullptr;
    // Rebuilt from scratch, since surviving records may still point to neighbours freed above.
    // With no devices the head stays null.
    m_bus.devices = nullptr;
    for (Plugged& entry : m_plugged) {
        struct usb_device* record = entry.record.get();
        record->prev = previous;
        record->next = nullptr;
        if (previous)
            previous->next = record;
        else
            m_bus.devices = record;
        previous = record;
    }
    return changes;
}

struct usb_bus* FakeUsbBus::busses()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Counts every call, even before the bus is listed, and wakes waitForScans().
    ++m_scans;
    m_scanned.notify_all();
    return m_busListed ? &m_bus : nullptr;
}

usb_dev_handle* FakeUsbBus::open(struct usb_device* record)
{
    std::shared_ptr<EmulatedUsbDevice> device;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const Plugged& entry : m_plugged) {
            // An unplugged device can still be in the library's list, but opening it fails.
            if (entry.record.get() == record && entry.wantPlugged)
                device = entry.device;
        }
        if (!device)
            return nullptr;
        // Counted before the scripted failure, so the device sees failed attempts too, while
        // m_openHandles counts successes.
        device->countOpen();
        if (device->takeOpenFailure())
            return nullptr;
        ++m_openHandles;
    }
    return new usb_dev_handle { device };
}

// Works for unplugged devices as well. The device is told before the delete, which may drop the
// last reference to it.
int FakeUsbBus::close(usb_dev_handle* handle)
{
    if (!handle)
        return -EINVAL;
    handle->device->countClose();
    delete handle;
    std::lock_guard<std::mutex> lock(m_mutex);
    --m_openHandles;
    return 0;
}

std::shared_ptr<EmulatedUsbDevice> FakeUsbBus::deviceOf(usb_dev_handle* handle) const
{
    return handle ? handle->device : nullptr;
}

// Unplugging is checked first, so such a claim returns -ENODEV, is not counted and leaves a
// scripted failure unused.
int FakeUsbBus::claimInterface(usb_dev_handle* handle, int interfaceNumber)
{
    auto device = deviceOf(handle);
    if (!device)
        return -EINVAL;
    if (!device->plugged())
        return -ENODEV;
    device->countClaim();
    int code = 0;
    if (device->takeClaimFailure(code))
        return code;
    return device->claimInterface(interfaceNumber);
}

int FakeUsbBus::releaseInterface(usb_dev_handle* handle, int interfaceNumber)
{
    auto device = deviceOf(handle);
    if (!device)
        return -EINVAL;
    // Counted even when the device is gone, unlike a claim, so a test can see that the library
    // released after an unplug.
    device->countRelease();
    if (!device->plugged())
        return -ENODEV;
    return device->releaseInterface(interfaceNumber);
}

// The bus mutex is not held here, so a slow transfer does not block plug() or unplug().
int FakeUsbBus::controlMessage(usb_dev_handle* handle, int requestType, int request, int value,
                               int index, char* bytes, int size, int timeoutMs)
{
    auto device = deviceOf(handle);
    if (!device)
        return -EINVAL;
    if (!device->plugged())
        return -ENODEV;
    int code = 0;
    if (device->takeControlFailure(code))
        return code;
    return device->controlTransfer(requestType, request, value, index, bytes, size, timeoutMs);
}

// Checks in the same order as controlMessage(), with its own scripted failure.
int FakeUsbBus::bulkWrite(usb_dev_handle* handle, int endpoint, const char* bytes, int size, int timeoutMs)
{
    auto device = deviceOf(handle);
    if (!device)
        return -EINVAL;
    if (!device->plugged())
        return -ENODEV;
    int code = 0;
    if (device->takeBulkFailure(code))
        return code;
    return device->bulkWrite(endpoint, bytes, size, timeoutMs);
}

} // namespace vexa::test

// The ten libusb 0.1 calls the library makes, in place of libusb.
using vexa::test::FakeUsbBus;

// init() does nothing itself, but instance() builds the bus and sets USB_DEVFS_PATH if this is the
// first use.
void usb_init(void)
{
    FakeUsbBus::instance().init();
}

int usb_find_busses(void)
{
    return FakeUsbBus::instance().findBusses();
}

int usb_find_devices(void)
{
    return FakeUsbBus::instance().findDevices();
}

// Each call counts as one scan, so the library should fetch the list once per round for
// waitForScans() to count rounds.
struct usb_bus* usb_get_busses(void)
{
    return FakeUsbBus::instance().busses();
}

usb_dev_handle* usb_open(struct usb_device* dev)
{
    return FakeUsbBus::instance().open(dev);
}

int usb_close(usb_dev_handle* dev)
{
    return FakeUsbBus::instance().close(dev);
}

int usb_claim_interface(usb_dev_handle* dev, int interface)
{
    return FakeUsbBus::instance().claimInterface(dev, interface);
}

int usb_release_interface(usb_dev_handle* dev, int interface)
{
    return FakeUsbBus::instance().releaseInterface(dev, interface);
}

int usb_control_msg(usb_dev_handle* dev, int requesttype, int request, int value, int index,
                    char* bytes, int size, int timeout)
{
    return FakeUsbBus::instance().controlMessage(dev, requesttype, request, value, index, bytes, size, timeout);
}

// Refusals by the fake come back as negative errno values, the form libusb 0.1 uses.
int usb_bulk_write(usb_dev_handle* dev, int ep, const char* bytes, int size, int timeout)
{
    return FakeUsbBus::instance().bulkWrite(dev, ep, bytes, size, timeout);
}
