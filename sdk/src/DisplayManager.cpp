/*
 * Keeps a table of USB displays and a table of driver displays in step with what is plugged in,
 * and serves the host's calls from them. The manager's thread repeats round(), which alone fills
 * slots and, until destruction, frees them. Host calls look a display up by id and use it while
 * holding that table's lock, so the display cannot be deleted under them. The id itself tells
 * which table to search. One sequence counter numbers the displays of both tables.
 */
#include "DisplayManager.h"

#include "AutoLock.h"
#include "SdkLog.h"
#include "UsbIdTable.h"
#include "platform/SdkPlatform.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace vexa {

namespace {

// Copies the whole 32-byte field, so both buffers must have that size, then ends the text: a
// length of 8 puts the zero at index 8, a length of 40 at index 31 and a negative one at index 0.
void copySerial(char* target, const uint8_t* serial, int serialLength)
{
    std::memcpy(target, serial, 32);
    // The length comes from the device or the driver: keep the zero inside the field.
    target[std::clamp(serialLength, 0, 31)] = '\0';
}

} // namespace

DisplayManager::DisplayManager(const Settings& settings, std::unique_ptr<IddPort> iddPort)
    : m_maxWidth(settings.maxWidth)
    , m_maxHeight(settings.maxHeight)
    , m_forceYuv(settings.forceYuv)
    , m_startConfig(settings.startConfig)
    , m_manufacturerId(settings.manufacturerId)
    , m_idd(iddPort ? std::move(iddPort) : makePlatformIddPort())
{
}

DisplayManager::~DisplayManager()
{
    // Comes first because the manager's thread reads the slots without a lock in places; they may
    // be emptied only after its loop has ended.
    stopAndJoin();
    {
        AutoLock lock(m_usbLock);
        for (UsbSlot& slot : m_usbSlots) {
            if (!slot.used)
                continue;
            slot.used = false;
            slot.device.reset();
            slot.usbDevice = nullptr;
        }
    }
    {
        AutoLock lock(m_virtualLock);
        for (VirtualSlot& slot : m_virtualSlots) {
            if (!slot.used)
                continue;
            slot.used = false;
            // A driver display is withdrawn before its object goes, and all of them before the
            // driver is closed below.
            slot.display->withdraw();
            slot.display.reset();
        }
        if (m_driverOpen)
            close_driver();
    }
    log1("Bye Display Manager!");
}

// The id is the low 32 bits of the libusb record's address: on a 64-bit system 0x7f1234567890
// becomes 0x34567890. The record is not read, so this also works for one that libusb has already
// freed.
uint32_t DisplayManager::idOf(const struct usb_device* usbDevice)
{
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(usbDevice));
}

void DisplayManager::execute()
{
    log1("start display manager!");
    // libusb 0.1 must be initialised before its first bus search, which happens in round().
    usb_init();
    log1("LIBUSB_INITed!");
    while (!stopRequested()) {
        // While the thread is not set running, no round is made and the flag is looked at again
        // after a second. A stop request is noticed between rounds, not in the middle of one.
        if (!isRunning()) {
            waitMs(kIdleSleepMs);
            continue;
        }
        round();
        waitMs(kRoundSleepMs);
    }
    log1("exit device manager!");
}

// Recovery goes first so that the slot of a failed display is free again when the scan and the
// driver poll run; a display that is still present can then get a new object in the same round.
void DisplayManager::round()
{
    recover_failed_displays();
    scan_usb_devices();
    poll_driver();
}

void DisplayManager::recover_failed_displays()
{
    for (UsbSlot& slot : m_usbSlots) {
        // The check needs no lock because only this thread changes the slots. The lock is taken
        // for the deletion, which must not happen while a host call is using the device.
        if (!slot.used || slot.device->state() != VelquinDevice::kStateError)
            continue;
        log1("device %d error, recovery!!!!!!!!!!", slot.sequence);
        AutoLock lock(m_usbLock);
        slot.used = false;
        slot.device.reset();
        slot.usbDevice = nullptr;
    }
    for (VirtualSlot& slot : m_virtualSlots) {
        if (!slot.used || slot.display->state() != ExtDisplayDevice::kStateError)
            continue;
        log1("ext device %d error, recovery!!!!!!!!!!", slot.sequence);
        AutoLock lock(m_virtualLock);
        slot.used = false;
        slot.display->withdraw();
        slot.display.reset();
    }
}

void DisplayManager::scan_usb_devices()
{
    // libusb 0.1 refreshes its lists by reading the file of every device on every bus. With
    // nothing come or gone since the last refresh its lists stand: a device still plugged
    // keeps its record, so the walk below finds it again (and makes a new device for it
    // after a recovery) as a refresh would.
    if (m_busWatch.mayHaveChanged()) {
        usb_find_busses();
        usb_find_devices();
    }
    // The list stops at the table's size, so matching devices beyond the first 16 found are left
    // out.
    std::vector<struct usb_device*> found;
    for (struct usb_bus* bus = usb_get_busses(); bus && found.size() < kUsbSlots; bus = bus->next) {
        for (struct usb_device* device = bus->devices; device && found.size() < kUsbSlots;
             device = device->next) {
            if (isAcceptedUsbId(device->descriptor.idVendor, device->descriptor.idProduct))
                found.push_back(device);
        }
    }

    // Removal comes before adding, so a slot freed here can take a new device in the same round.
    for (UsbSlot& slot : m_usbSlots) {
        if (!slot.used || std::find(found.begin(), found.end(), slot.usbDevice) != found.end())
            continue;
        log1("remove usb device id %d, dev 0x%x", slot.sequence, idOf(slot.usbDevice));
        AutoLock lock(m_usbLock);
        slot.used = false;
        slot.device.reset();
        slot.usbDevice = nullptr;
    }

    for (struct usb_device* device : found) {
        // A device that already has a slot keeps its object and its state; only unknown records go
        // on to the next step.
        const bool held = std::any_of(std::begin(m_usbSlots), std::end(m_usbSlots),
                                      [&](const UsbSlot& slot) { return slot.used && slot.usbDevice == device; });
        if (held)
            continue;
        auto freeSlot = std::find_if(std::begin(m_usbSlots), std::end(m_usbSlots),
                                     [](const UsbSlot& slot) { return !slot.used; });
        if (freeSlot == std::end(m_usbSlots))
            continue;
        const int sequence = m_nextSequence.load();
        log1("add usb device id %d, dev 0x%x", sequence, idOf(device));
        // Held until the device is built and resumed, so a host call sees either no device or a
        // finished one.
        AutoLock lock(m_usbLock);
        freeSlot->usbDevice = device;
        freeSlot->device = std::make_unique<VelquinDevice>(static_cast<unsigned>(sequence), device,
                                                           &m_startConfig, m_manufacturerId,
                                                           m_maxWidth, m_maxHeight, m_forceYuv);
        freeSlot->sequence = sequence;
        // Counted only once the device exists, so a constructor that throws uses up no number.
        ++m_nextSequence;
        freeSlot->used = true;
        // A device that fails to resume keeps its slot but is marked as not running.
        const bool resumed = freeSlot->device->resume();
        freeSlot->device->setRunning(resumed);
    }
}

// Follows the host's screen processor switch: on opens the driver and updates its displays, off
// closes it. An open that fails is tried again in the next round.
void DisplayManager::poll_driver()
{
    if (m_screenProcessor) {
        if (!m_driverOpen) {
            AutoLock lock(m_virtualLock);
            uint64_t version = 0;
            if (m_idd.IddIoctlInit(version) == 0) {
                // The version is stored before the open flag, because get_driver_version takes no
                // lock and reads the version as soon as it sees the flag set.
                m_driverVersion = version;
                m_driverOpen = true;
            }
        }
        if (m_driverOpen)
            update_ext_devices();
    } else if (m_driverOpen) {
        AutoLock lock(m_virtualLock);
        close_driver();
    }
}

// The callers hold virtualLock. The virtual slots stay filled; while the driver is closed,
// get_device_list leaves them out and display_send_picture answers with a driver error.
void DisplayManager::close_driver()
{
    m_idd.close();
    m_driverOpen = false;
}

// Bit i of the topology mask stands for slot i, so a mask of 0x5 wants displays in slots 0 and 2
// and none in the others. The lock is taken anew for each step, which lets host calls in between.
void DisplayManager::update_ext_devices()
{
    uint16_t mask = 0;
    int topologyResult;
    {
        AutoLock lock(m_virtualLock);
        topologyResult = m_idd.getTopology(mask);
    }
    // A failed topology request defines no mask: adding or removing on it would withdraw
    // every display, so this round only refreshes the states.
    if (topologyResult == 0) {
        for (uint16_t i = 0; i < kVirtualSlots; ++i) {
            VirtualSlot& slot = m_virtualSlots[i];
            if (!slot.used || (mask & (1u << i)))
                continue;
            AutoLock lock(m_virtualLock);
            slot.used = false;
            slot.display->withdraw();
            slot.display.reset();
        }
        for (uint16_t i = 0; i < kVirtualSlots; ++i) {
            VirtualSlot& slot = m_virtualSlots[i];
            if (slot.used || !(mask & (1u << i)))
                continue;
            const int sequence = m_nextSequence.load();
            log2("add ext device id %d, index %d", sequence, i);
            AutoLock lock(m_virtualLock);
            // Built outside the table first: if its base information cannot be read, the object is
            // dropped, the slot stays free and the next round tries again with the same sequence
            // number.
            auto display = std::make_unique<ExtDisplayDevice>(i, sequence);
            if (display->update_base_info(m_idd) != 0) {
                log1("update_base_info failed, index %d", i);
                continue;
            }
            display->setSequence(sequence);
            ++m_nextSequence;
            slot.display = std::move(display);
            slot.sequence = sequence;
            slot.used = true;
        }
    }
    // Covers the displays added just above too, so a new one has its state updated in the round
    // that created it.
    for (uint16_t i = 0; i < kVirtualSlots; ++i) {
        VirtualSlot& slot = m_virtualSlots[i];
        if (!slot.used)
            continue;
        AutoLock lock(m_virtualLock);
        if (slot.display->update_state(m_idd) != 0)
            log1("ExtDisplayDevice update_state failed, index %d", i);
    }
}

// The caller must hold usbLock for as long as it uses the returned slot; otherwise the manager's
// thread could empty it.
DisplayManager::UsbSlot* DisplayManager::find_usb_slot(uint32_t id)
{
    for (UsbSlot& slot : m_usbSlots) {
        if (slot.used && slot.device && idOf(slot.usbDevice) == id)
            return &slot;
    }
    return nullptr;
}

// The low byte of a virtual id is the slot index, so base + 3 means slot 3, and an index of 6 or
// more finds nothing. The caller must hold virtualLock while it uses the slot.
DisplayManager::VirtualSlot* DisplayManager::find_virtual_slot(uint32_t id)
{
    const uint32_t index = id & 0xFFu;
    if (!isVirtualId(id) || index >= kVirtualSlots)
        return nullptr;
    VirtualSlot& slot = m_virtualSlots[index];
    return slot.used && slot.display ? &slot : nullptr;
}

int DisplayManager::with_usb_device(uint32_t id, const std::function<int(VelquinDevice&)>& operation)
{
    // Held for the whole operation, so a long transfer also delays other calls on USB displays and
    // the manager's next change to the table.
    AutoLock lock(m_usbLock);
    UsbSlot* slot = find_usb_slot(id);
    if (!slot)
        return VEXA_ERROR_NO_DISPLAY;
    return operation(*slot->device);
}

int DisplayManager::get_device_list(DeviceListEntry* entries, int capacity, int& count)
{
    // Has room for both tables when full, 16 + 6 = 22 entries. The two locks are taken one after
    // the other, never together.
    DeviceListEntry list[kUsbSlots + kVirtualSlots];
    int found = 0;
    {
        AutoLock lock(m_usbLock);
        for (const UsbSlot& slot : m_usbSlots) {
            if (slot.used && slot.device)
                list[found++] = DeviceListEntry { idOf(slot.usbDevice), slot.device->state() };
        }
    }
    if (m_screenProcessor && m_driverOpen) {
        AutoLock lock(m_virtualLock);
        for (const VirtualSlot& slot : m_virtualSlots) {
            if (slot.used && slot.display)
                list[found++] = DeviceListEntry { slot.display->id(), slot.display->state() };
        }
    }
    // Reports what was found, not what was copied: with 3 displays and a capacity of 2, two
    // entries are written and count is 3. Capacity 0 therefore asks for the number alone.
    count = found;
    const int copied = std::min(std::max(capacity, 0), found);
    if (copied > 0 && entries)
        std::memcpy(entries, list, sizeof(DeviceListEntry) * static_cast<size_t>(copied));
    return VEXA_OK;
}

// The higher the state, the more is filled in: above 0 the identity, above 1 the mode list, above
// 2 the current mode. Fields not reached keep what the caller put there, so the state must be read
// first.
int DisplayManager::get_device_info(uint32_t id, DeviceInfo& info)
{
    if (isVirtualId(id)) {
        AutoLock lock(m_virtualLock);
        VirtualSlot* slot = find_virtual_slot(id);
        if (!slot)
            return VEXA_ERROR_NO_DISPLAY;
        const ExtDisplayDevice& display = *slot->display;
        info.state = display.state();
        if (info.state > 0) {
            info.productId = static_cast<int32_t>(display.productId());
            info.usbGeneration = static_cast<int32_t>(display.usbGeneration());
            copySerial(info.serial, display.serial(), display.serialLength());
            info.flags = display.flag() ? 1 : 0;
        }
        if (info.state > 1) {
            info.modeCount = display.modeCount();
            for (int i = 0; i < info.modeCount; ++i)
                info.modes[i] = display.mode(i);
        }
        if (info.state > 2) {
            info.width = display.currentWidth();
            info.height = display.currentHeight();
            info.refreshHz = display.currentRefreshHz();
        }
        return VEXA_OK;
    }
    return with_usb_device(id, [&](VelquinDevice& device) {
        info.state = device.state();
        if (info.state > 0) {
            info.productId = device.chipId();
            info.usbGeneration = device.usbSpeed();
            copySerial(info.serial, device.serial(), device.serialLength());
            info.flags = device.jpegCapable() ? 1 : 0;
        }
        if (info.state > 1) {
            info.modeCount = device.copyModes(info.modes);
        }
        if (info.state > 2) {
            info.width = device.outWidth();
            info.height = device.outHeight();
            // A fixed value on this path, unlike the driver displays, which report their own rate.
            info.refreshHz = 60;
        }
        return VEXA_OK;
    });
}

int DisplayManager::set_video_param(uint32_t id, int width, int height)
{
    if (isVirtualId(id)) {
        AutoLock lock(m_virtualLock);
        // For a driver display only its existence is checked; width and height are not used.
        return find_virtual_slot(id) ? VEXA_OK : VEXA_ERROR_NO_DISPLAY;
    }
    return with_usb_device(id, [&](VelquinDevice& device) { return device.set_video_param(width, height); });
}

int DisplayManager::display_send_picture(uint32_t id, const uint8_t* pixels, int width, int height, uint8_t flag)
{
    platform::debugOutput("display_send_picture\n");
    if (isVirtualId(id)) {
        AutoLock lock(m_virtualLock);
        VirtualSlot* slot = find_virtual_slot(id);
        if (!slot)
            return VEXA_ERROR_NO_DISPLAY;
        // A slot can outlive the driver connection, so finding the display does not prove that the
        // driver is open.
        if (!m_driverOpen)
            return VEXA_ERROR_DRIVER;
        // The driver takes 16-bit sides; the exported function lets through only 1 to 65535, so
        // the casts lose nothing.
        const int sent = m_idd.sendPicture(slot->display->index(), static_cast<uint16_t>(width),
                                           static_cast<uint16_t>(height), flag, pixels);
        return sent == 0 ? VEXA_OK : VEXA_ERROR_DRIVER;
    }
    return with_usb_device(id, [&](VelquinDevice& device) {
        return device.send_picture(pixels, width, height, flag);
    });
}

// Returns the serial's length, from 1 to 30, after copying the full 32-byte field, so the target
// must hold 32 bytes. Any other length returns 0 and leaves the target untouched, and a state of 0
// or below is an error.
int DisplayManager::read_sn(uint32_t id, char* serial)
{
    auto copy = [serial](int state, int length, const uint8_t* field) {
        if (state <= 0)
            return static_cast<int>(VEXA_ERROR_STATE);
        if (length < 1 || length > 30)
            return 0;
        std::memcpy(serial, field, 32);
        return length;
    };
    if (isVirtualId(id)) {
        AutoLock lock(m_virtualLock);
        VirtualSlot* slot = find_virtual_slot(id);
        if (!slot)
            return VEXA_ERROR_NO_DISPLAY;
        return copy(slot->display->state(), slot->display->serialLength(), slot->display->serial());
    }
    return with_usb_device(id, [&](VelquinDevice& device) {
        return copy(device.state(), device.serialLength(), device.serial());
    });
}

int DisplayManager::flash_erase(uint32_t id, int sector)
{
    return with_usb_device(id, [&](VelquinDevice& device) { return device.flash_erase(sector); });
}

int DisplayManager::pause_devices()
{
    AutoLock lock(m_usbLock);
    for (UsbSlot& slot : m_usbSlots) {
        if (!slot.used)
            continue;
        log1("pause device %d!", slot.sequence);
        const bool paused = slot.device->suspend();
        // A device whose suspend fails stays marked as running. The call still returns VEXA_OK,
        // and displays of the driver are not affected.
        slot.device->setRunning(!paused);
    }
    return VEXA_OK;
}

int DisplayManager::resume_devices()
{
    AutoLock lock(m_usbLock);
    for (UsbSlot& slot : m_usbSlots) {
        if (!slot.used)
            continue;
        log1("resume device %d!", slot.sequence);
        const bool resumed = slot.device->resume();
        slot.device->setRunning(resumed);
    }
    return VEXA_OK;
}

// Only a driver display gives 1. With the processor on, an id outside the virtual range gives
// VEXA_OK and 0 without being looked up.
int DisplayManager::check_screen_capability(uint32_t id, uint8_t& capable)
{
    capable = 0;
    if (!m_screenProcessor)
        return VEXA_ERROR_NOT_AVAILABLE;
    if (!isVirtualId(id))
        return VEXA_OK;
    AutoLock lock(m_virtualLock);
    if (!find_virtual_slot(id))
        return VEXA_ERROR_NO_DISPLAY;
    capable = 1;
    return VEXA_OK;
}

int DisplayManager::get_driver_version(uint32_t version[4])
{
    if (!m_driverOpen)
        return VEXA_ERROR_NOT_AVAILABLE;
    // Four 16-bit parts, lowest first: 0x0004000300020001 becomes 1, 2, 3, 4.
    const uint64_t value = m_driverVersion.load();
    for (int i = 0; i < 4; ++i)
        version[i] = static_cast<uint32_t>((value >> (16 * i)) & 0xFFFF);
    return VEXA_OK;
}

} // namespace vexa
