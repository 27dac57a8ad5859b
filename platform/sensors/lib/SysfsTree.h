#pragma once

#include <string>
#include <vector>

// Reads the kernel's files below a root folder: "/" on a real machine, a fixture tree in
// tests (SENSORLIB_SYSROOT). Paths given to it are absolute paths of the real machine.
class SysfsTree
{
public:
    explicit SysfsTree(std::string root);

    // The whole file (capped, sysfs and /proc files are small); false when unreadable.
    bool readText(const std::string& path, std::string* text) const;
    // A file holding one integer.
    bool readInteger(const std::string& path, long long* value) const;
    // The first line of a file, trimmed; empty when unreadable.
    std::string readLine(const std::string& path) const;
    bool exists(const std::string& path) const;
    bool isReadable(const std::string& path) const;
    // Entry names of a folder, sorted naturally (card2 before card10); empty when absent.
    std::vector<std::string> list(const std::string& path) const;
    // Entry names of a class folder (/sys/class/hwmon, /sys/class/drm) in an order that
    // survives a reboot: the kernel numbers hwmonN and cardN in probe order, which changes
    // between boots, and the program keys the user's choices by reading position. Entries
    // go by the path their `device` link resolves to, then by their `name` file; entries
    // without a device follow, by name. The natural order breaks the remaining ties.
    std::vector<std::string> listByDevice(const std::string& classPath) const;
    // The path a link (or a chain of them) leads to, as a path of the real machine; empty
    // when it leads nowhere.
    std::string resolve(const std::string& path) const;
    // The path as the process opens it.
    std::string hostPath(const std::string& path) const;

private:
    std::string m_root;
};
