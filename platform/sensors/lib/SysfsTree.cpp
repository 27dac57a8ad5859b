/*
 * Reads files and folders below a root prefix with plain POSIX calls. Callers pass absolute paths,
 * and hostPath puts the root in front just before the system call. readText does the looped
 * reading for readLine, and for readInteger when its small buffer fills up. Descriptors and folder
 * handles are held by closers, so early returns need no clean-up of their own.
 */
#include "SysfsTree.h"

#include "ProcParser.h"

#include <algorithm>
#include <cctype>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

constexpr std::size_t kMaxFileBytes = 1 << 20;

struct FdCloser
{
    int fd;
    ~FdCloser()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

struct DirCloser
{
    void operator()(DIR* dir) const { ::closedir(dir); }
};

// Orders names so that embedded numbers compare by value: hwmon2 before hwmon10.
bool naturalLess(const std::string& a, const std::string& b)
{
    // Two positions, since digit runs of different length can match: "01" and "1" leave i and j
    // apart.
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
            std::size_t ei = i, ej = j;
            while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei])))
                ++ei;
            while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej])))
                ++ej;
            std::string na = a.substr(i, ei - i), nb = b.substr(j, ej - j);
            // Without leading zeros the longer run is the larger number, so no conversion can
            // overflow. A run of zeros becomes empty and sorts before 1.
            na.erase(0, std::min(na.find_first_not_of('0'), na.size()));
            nb.erase(0, std::min(nb.find_first_not_of('0'), nb.size()));
            if (na.size() != nb.size())
                return na.size() < nb.size();
            if (na != nb)
                return na < nb;
            i = ei;
            j = ej;
        } else {
            if (a[i] != b[j])
                return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // One name has run out: the one with less left goes first, "temp1" before "temp1_input".
    return a.size() - i < b.size() - j;
}

} // namespace

SysfsTree::SysfsTree(std::string root)
    : m_root(std::move(root))
{
    // Paths bring their own leading slash, so "/" becomes an empty prefix and "/sys" stays "/sys".
    while (!m_root.empty() && m_root.back() == '/')
        m_root.pop_back();
}

std::string SysfsTree::hostPath(const std::string& path) const
{
    return m_root + path;
}

bool SysfsTree::readText(const std::string& path, std::string* text) const
{
    FdCloser file{::open(hostPath(path).c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0)
        return false;
    // Cleared only once the file is open: a failed open leaves the caller's text as it was, a
    // failed read leaves a part of the file. Use the text only after true.
    text->clear();
    char buffer[4096];
    // The cap is tested before each read, so a text can exceed it by less than one buffer. A
    // longer file is cut and still counts as read.
    while (text->size() < kMaxFileBytes) {
        const ssize_t got = ::read(file.fd, buffer, sizeof buffer);
        if (got < 0)
            return false;
        if (got == 0)
            break;
        text->append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

bool SysfsTree::readInteger(const std::string& path, long long* value) const
{
    // Most of a refresh is these reads: sysfs hands out an attribute whole in one read, so
    // a short file costs open, one read and close.
    FdCloser file{::open(hostPath(path).c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0)
        return false;
    char buffer[64];
    const ssize_t got = ::read(file.fd, buffer, sizeof buffer);
    if (got < 0)
        return false;
    // A completely filled buffer may hold only the start of the file, so 64 bytes or more are read
    // again from the beginning instead of parsing a cut number.
    if (static_cast<std::size_t>(got) < sizeof buffer)
        return ProcParser::parseInteger(std::string_view(buffer, static_cast<std::size_t>(got)), value);
    std::string text;
    return readText(path, &text) && ProcParser::parseInteger(text, value);
}

std::string SysfsTree::readLine(const std::string& path) const
{
    std::string text;
    if (!readText(path, &text))
        return std::string();
    return ProcParser::firstLine(text);
}

bool SysfsTree::exists(const std::string& path) const
{
    return ::access(hostPath(path).c_str(), F_OK) == 0;
}

bool SysfsTree::isReadable(const std::string& path) const
{
    // Tells about permission only, judged for the real user id; the read itself can still fail.
    return ::access(hostPath(path).c_str(), R_OK) == 0;
}

std::vector<std::string> SysfsTree::list(const std::string& path) const
{
    std::vector<std::string> names;
    std::unique_ptr<DIR, DirCloser> dir(::opendir(hostPath(path).c_str()));
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir.get())) {
        // Copied because the next readdir may overwrite the entry.
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(), naturalLess);
    return names;
}
