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
    // The path as the process opens it.
    std::string hostPath(const std::string& path) const;

private:
    std::string m_root;
};
