/*
 * Detects changes by comparing stat results remembered from one look to the next. mayHaveChanged
 * picks the devices folder afresh and compares it with the remembered one, then either lists and
 * stats the bus folders anew or stats again the ones it already holds. Each look stores what it
 * saw, plus a flag for times still too fresh to rely on, and the next look starts from both, so
 * calls must not overlap.
 */
#include "UsbBusWatch.h"

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>

namespace vexa::platform {

namespace {

constexpr time_t kSettledSeconds = 2;

bool sameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool isFolder(const char* path)
{
    struct stat status {};
    return path && *path && ::stat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

bool UsbBusWatch::FolderTimes::operator==(const FolderTimes& other) const
{
    return path == other.path && exists == other.exists && device == other.device && inode == other.inode
           && sameTime(modified, other.modified) && sameTime(changed, other.changed);
}

// A folder changed at second 100 is recent up to second 102 and settled from 103 on. A time ahead
// of the clock stays recent until the clock passes it. A missing folder is never recent.
bool UsbBusWatch::FolderTimes::isRecent(time_t now) const
{
    // The change time cannot be set by hand; the modification time can, also ahead.
    return exists && std::max(modified.tv_sec, changed.tv_sec) + kSettledSeconds >= now;
}

// A path that is empty or cannot be read gives a record with exists false and zero times, so two
// looks at a missing folder compare equal and report no change.
UsbBusWatch::FolderTimes UsbBusWatch::timesOf(const std::string& path)
{
    FolderTimes times;
    times.path = path;
    struct stat status {};
    if (path.empty() || ::stat(path.c_str(), &status) != 0)
        return times;
    times.exists = true;
    times.device = status.st_dev;
    times.inode = status.st_ino;
    times.modified = status.st_mtim;
    times.changed = status.st_ctim;
    return times;
}

// The folder libusb 0.1 settles on, in its order.
std::string UsbBusWatch::devicesFolder()
{
    const char* chosen = std::getenv("USB_DEVFS_PATH");
    if (isFolder(chosen))
        return chosen;
    for (const char* path : {"/dev/bus/usb", "/proc/bus/usb"}) {
        if (isFolder(path))
            return path;
    }
    return std::string();
}

std::vector<std::string> UsbBusWatch::busFolders() const
{
    std::vector<std::string> folders;
    DIR* dir = m_top.exists ? ::opendir(m_top.path.c_str()) : nullptr;
    if (!dir)
        return folders;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] != '.')
            folders.push_back(m_top.path + "/" + entry->d_name);
    }
    ::closedir(dir);
    std::sort(folders.begin(), folders.end());
    return folders;
}

bool UsbBusWatch::mayHaveChanged()
{
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // Looked at before libusb refreshes its lists: a change while it does shows next time.
    const FolderTimes top = timesOf(devicesFolder());
    // With the top folder unchanged no bus folder was added or removed, so the held paths still
    // stand and the listing can be skipped.
    bool changed = !m_looked || m_unsettled || !(top == m_top);
    if (changed) {
        m_top = top;
        m_buses.clear();
        for (const std::string& folder : busFolders())
            m_buses.push_back(timesOf(folder));
    } else {
        for (FolderTimes& bus : m_buses) {
            const FolderTimes current = timesOf(bus.path);
            if (!(current == bus)) {
                bus = current;
                changed = true;
            }
        }
    }
    m_looked = true;
    // Computed from the stored times even when nothing differed, so the yes answers stop by
    // themselves once the folders have aged.
    m_unsettled = m_top.isRecent(now.tv_sec)
                  || std::any_of(m_buses.begin(), m_buses.end(),
                                 [&](const FolderTimes& bus) { return bus.isRecent(now.tv_sec); });
    return changed;
}

} // namespace vexa::platform
