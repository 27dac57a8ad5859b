#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vexa {

// The library's settings: built-in defaults, then "config.ini" beside the host program.
// The reader keeps only letters, digits, ',', ':' and '_', treats ';' as the start of a
// comment and CR or LF as a line end; "KEY:value" lines set LOG_COUNT, MAX_WIDTH,
// MAX_HEIGHT and HARDWARE. Threads: made, loaded and read by the thread running Start.
class Configurator
{
public:
    static constexpr int kDefaultLogCount = 20000;
    static constexpr int kDefaultMaxWidth = 1920;
    static constexpr int kDefaultMaxHeight = 1080;
    // The library's own EDID manufacturer id, "VXD" packed as EDID packs it.
    static constexpr int kDefaultHardware = ('V' - 64) * 1024 + ('X' - 64) * 32 + ('D' - 64);
    // A line keeps at most this many characters; the rest of a longer line is dropped.
    static constexpr size_t kMaxLineChars = 255;

    Configurator() = default;

    // Reads config.ini from the host program's folder; a missing or unreadable file, or a
    // malformed line, leaves the settings as they are.
    void load();
    void loadFile(const std::string& path);
    // Parses a whole file's bytes.
    void parseBytes(const uint8_t* data, size_t size);
    // 0 used or ignored, -1 shorter than 4 characters, -2 without a value.
    int parse_line(const char* line, size_t length);

    int logCount() const { return m_logCount; }
    int maxWidth() const { return m_maxWidth; }
    int maxHeight() const { return m_maxHeight; }
    int hardware() const { return m_hardware; }

    static std::string configPath();

private:
    int m_logCount = kDefaultLogCount;
    int m_maxWidth = kDefaultMaxWidth;
    int m_maxHeight = kDefaultMaxHeight;
    int m_hardware = kDefaultHardware;
};

} // namespace vexa
