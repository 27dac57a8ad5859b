#pragma once

#include <ctime>
#include <string>
#include <sys/types.h>
#include <vector>

namespace vexa::platform {

// Whether the USB devices libusb 0.1 would list may have changed since the last look.
// libusb 0.1 finds devices by listing the folder it settles on at usb_init
// (USB_DEVFS_PATH, else /dev/bus/usb, else /proc/bus/usb) and a folder per bus in it,
// opening and reading every device's file there, and with no such folder it formats an
// error text at each try. A device that comes or goes adds or removes its file in its
// bus's folder and so moves that folder's times; a new bus moves the top folder's. Looking
// at those times costs a stat call per bus. A look within two seconds of a change cannot
// tell a second change in the same tick of the file system's clock: until the times are
// older, every look answers yes.
// One thread at a time (the device manager's).
class UsbBusWatch
{
public:
    // True at the first look, and whenever the folders' times moved since the last one.
    bool mayHaveChanged();

private:
    struct FolderTimes
    {
        std::string path;
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        timespec modified {};
        timespec changed {};

        bool operator==(const FolderTimes& other) const;
        bool isRecent(time_t now) const;
    };

    static FolderTimes timesOf(const std::string& path);
    static std::string devicesFolder();
    std::vector<std::string> busFolders() const;

    bool m_looked = false;
    bool m_unsettled = false;
    FolderTimes m_top;
    std::vector<FolderTimes> m_buses;
};

} // namespace vexa::platform
