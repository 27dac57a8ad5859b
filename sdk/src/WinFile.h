#pragma once

#include "StringStorage.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace vexa {

// An open file descriptor and its path. The owner opens the descriptor and hands it over;
// the object closes it. Reads and writes throw IOException (EOFException at the end).
// Used by one thread at a time (its owner's lock decides which).
class WinFile
{
public:
    WinFile(int fd, const std::string& path);
    virtual ~WinFile();
    WinFile(const WinFile&) = delete;
    WinFile& operator=(const WinFile&) = delete;

    // Opens an existing file for reading; nullptr when it cannot be opened.
    static WinFile* openForReading(const std::string& path);

    // Returns the bytes read (maybe fewer than size); EOFException when none are left.
    virtual size_t read(void* buffer, size_t size);
    // Returns the bytes written.
    virtual size_t write(const void* buffer, size_t size);

    int64_t size() const;
    bool seekToEnd();
    bool truncate();
    bool isOpen() const { return m_fd >= 0; }
    const StringStorage& path() const { return m_path; }

private:
    int m_fd = -1;
    StringStorage m_path;
};

} // namespace vexa
