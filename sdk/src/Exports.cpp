// The 22 exported functions: argument checks, then the library state and the display id
// routing of SdkRuntime and DisplayManager. Nothing is thrown across this boundary.
#include "VexaDisplaySdk.h"

#include "DisplayManager.h"
#include "HostNotify.h"
#include "SdkRuntime.h"

#include <cstdint>
#include <functional>

using vexa::DisplayManager;
using vexa::SdkRuntime;
using vexa::VelquinDevice;

namespace {

// The driver path narrows each side to 16 bits, where 65536 would turn into 0, so larger sides are
// refused here.
constexpr int kMaxPictureSide = 65535;

// Any internal failure (memory exhausted) is reported as the display not being ready.
int guarded(const std::function<int()>& body)
{
    try {
        return body();
    } catch (...) {
        return VEXA_ERROR_STATE;
    }
}

// Common path of the calls that need the manager: withManager decides whether operation runs, and
// guarded turns anything thrown into an error code. Argument checks sit inside operation, so they
// are reached only once there is a manager to work with.
int onManager(const std::function<int(DisplayManager&)>& operation)
{
    return guarded([&] { return SdkRuntime::instance().withManager(operation); });
}

// Reads of chip memory need a device that has passed initialisation (state above 1).
int readMemory(uint32_t id, int length, uint8_t* buffer,
               int (VelquinDevice::*command)(int, int, uint8_t*), int address)
{
    return onManager([&](DisplayManager& manager) {
        // A null buffer passes when length is 0 or less; the device command then gets that length
        // as it is.
        if (!buffer && length > 0)
            return static_cast<int>(VEXA_ERROR_INVALID_ARGUMENT);
        return manager.with_usb_device(id, [&](VelquinDevice& device) {
            // Tested inside with_usb_device, so usbLock is held and the device cannot be deleted
            // between the state check and the command.
            if (device.state() <= 1)
                return static_cast<int>(VEXA_ERROR_STATE);
            // The member pointer picks the memory: xdata_read, flash_read or eeprom_read, which
            // share one signature.
            return (device.*command)(address, length, buffer);
        });
    });
}

// The write side of readMemory, with the same rule for a null pointer. It tests no state itself
// and hands back the command's own result.
int writeMemory(uint32_t id, int length, const uint8_t* data,
                int (VelquinDevice::*command)(int, int, const uint8_t*), int address)
{
    return onManager([&](DisplayManager& manager) {
        if (!data && length > 0)
            return static_cast<int>(VEXA_ERROR_INVALID_ARGUMENT);
        return manager.with_usb_device(id, [&](VelquinDevice& device) {
            return (device.*command)(address, length, data);
        });
    });
}

bool validPictureSide(int32_t side)
{
    return side > 0 && side <= kMaxPictureSide;
}

} // namespace

extern "C" {

// Start and stop go to the runtime directly rather than through onManager, since they are not
// operations on an existing manager.
int Wrraper_VexaDisplayStart(int logLevel, const StartConfig* config)
{
    return guarded([&] { return SdkRuntime::instance().start(logLevel, config); });
}

int Wrraper_VexaDisplayStop(void)
{
    return guarded([] { return SdkRuntime::instance().stop(); });
}

// Uses neither the runtime nor the manager, so a host can register its callbacks before calling
// start.
void Wrraper_VexaDisplayRegisterCallback(DisplayAddedCallback added, DisplayRemovedCallback removed)
{
    vexa::storeCallbacks(added, removed);
}

// Copies constants, so it also works before start; a null array is ignored because there is no
// result to report it with.
void Wrraper_VexaDisplayGetSDKVersion(int version[4])
{
    if (!version)
        return;
    for (int i = 0; i < 4; ++i)
        version[i] = SdkRuntime::kVersion[i];
}

int Wrraper_VexaDisplayGetDeviceList(DeviceListEntry* entries, int capacity, int* count)
{
    return onManager([&](DisplayManager& manager) {
        if (!count || (!entries && capacity > 0))
            return static_cast<int>(VEXA_ERROR_INVALID_ARGUMENT);
        // The count goes through a local variable, so the host's value is written once, after the
        // list is complete.
        int found = 0;
        const int result = manager.get_device_list(entries, capacity, found);
        *count = found;
        return result;
    });
}

int Wrraper_VexaDisplayGetDeviceInfo(uint32_t id, DeviceInfo* info)
{
    return onManager([&](DisplayManager& manager) {
        if (!info)
            return static_cast<int>(VEXA_ERROR_INVALID_ARGUMENT);
        return manager.get_device_info(id, *info);
    });
}

// size[0] is the width and size[1] the height; their range is not checked at this level.
int Wrraper_VexaDisplaySetVideoParam(uint32_t id, const int size[2])
{
    return onManager([&](DisplayManager& manager) {
        if (!size)
            return static_cast<int>(VEXA_ERROR_INVALID_ARGUMENT);
        return manager.set_video_param(id, size[0], size[1]);
    });
}

int Wrraper_VexaDisplaySendPicture(uint32_t id, const PictureDesc* picture, uint8_t flag)
{
    return onManager([&](DisplayManager& manager) {
        // The order matters: picture must be known to be non-null before its fields are read. The
        // size of the pixel buffer is not passed, so the host must supply one that fits width and
        // height.
        if (!picture || !picture->pixels || !validPictureSide(picture->width)
            || !validPictureSide(picture->height))
            return static_cast<int>(VEXA_ERROR_INVALID_ARGUMENT);
        return manager.display_send_picture(id, picture->pixels, picture->width, picture->height, flag);
    });
}

int Wrraper_VexaDisplayReadXdata(uint32_t id, int address, int length, uint8_t* buffer)
{
    return readMemory(id, length, buffer, &VelquinDevice::xdata_read, address);
}

int Wrraper_VexaDisplayReadFlash(uint32_t id, int address, int length, uint8_t* buffer)
{
    return readMemory(id, length, buffer, &VelquinDevice::flash_read, address);
}

int Wrraper_VexaDisplayReadEEPROM(uint32_t id, int address, int length, uint8_t* buffer)
{
    return readMemory(id, length, buffer, &VelquinDevice::eeprom_read, address);
}

int Wrraper_VexaDisplayWriteXdata(uint32_t id, int address, int length, const uint8_t* data)
{
    return writeMemory(id, length, data, &VelquinDevice::xdata_write, address);
}

int Wrraper_VexaDisplayWriteFlash(uint32_t id, int address, int length, const uint8_t* data)
{
    return writeMemory(id, length, data, &VelquinDevice::flash_write, address);
}

int Wrraper_VexaDisplayWriteEEPROM(uint32_t id, int address, int length, const uint8_t* data)
{
    return writeMemory(id, length, data, &VelquinDevice::eeprom_write, address);
}

// Takes a sector rather than an address and, unlike the reads, sets no state condition here.
int Wrraper_VexaDisplayFlashErase(uint32_t id, int sector)
{
    return onManager([&](DisplayManager& manager) { return manager.flash_erase(id, sector); });
}

int Wrraper_VexaDisplayInitFlashGpio(uint32_t id)
{
    return onManager([&](DisplayManager& manager) {
        return manager.with_usb_device(id, [](VelquinDevice& device) { return device.init_flash_gpio(); });
    });
}

// A positive result is the length of the serial, not an error code; the array must have all 32
// bytes because the whole field is copied.
int Wrraper_VexaDisplayReadSN(uint32_t id, char serial[32])
{
    return onManager([&](DisplayManager& manager) {
        if (!serial)
            return static_cast<int>(VEXA_ERROR_INVALID_ARGUMENT);
        return manager.read_sn(id, serial);
    });
}

int Wrraper_VexaDisplayPause(void)
{
    return onManager([](DisplayManager& manager) { return manager.pause_devices(); });
}

int Wrraper_VexaDisplayResume(void)
{
    return onManager([](DisplayManager& manager) { return manager.resume_devices(); });
}

int Wrraper_VexaDisplayEnableSDKScreenProcessor(uint8_t enable)
{
    return onManager([&](DisplayManager& manager) {
        // Only sets the switch. The manager's thread opens or closes the driver in a later round,
        // so driver displays and the driver version may not be available right after this call
        // returns.
        manager.set_screen_processor(enable != 0);
        return static_cast<int>(VEXA_OK);
    });
}

int Wrraper_VexaDisplayCheckDeviceScreenCapability(uint32_t id, uint8_t* capable)
{
    return onManager([&](DisplayManager& manager) {
        if (!capable)
            return static_cast<int>(VEXA_ERROR_INVALID_ARGUMENT);
        // Starts at 0 and is written back whatever the result, so the host reads a defined value
        // after an error from the manager too.
        uint8_t value = 0;
        const int result = manager.check_screen_capability(id, value);
        *capable = value;
        return result;
    });
}

// Gives an error until the manager has opened the driver, which needs the screen processor
// switched on first.
int Wrraper_VexaDisplayGetDriverVersion(uint32_t version[4])
{
    return onManager([&](DisplayManager& manager) {
        if (!version)
            return static_cast<int>(VEXA_ERROR_INVALID_ARGUMENT);
        return manager.get_driver_version(version);
    });
}

} // extern "C"
