/*
 * Turns the text of a settings file into four integer settings. loadFile and parseBytes push raw
 * bytes through a LineCollector, which filters them and calls parse_line once per finished line. A
 * recognised key overwrites its setting, so the last usable line wins when a key is repeated.
 */
#include "Configurator.h"

#include "EOFException.h"
#include "Exception.h"
#include "WinFile.h"
#include "platform/SdkPlatform.h"

#include <climits>
#include <cstring>
#include <memory>

namespace vexa {

namespace {

// Spaces, tabs, quotes and signs are dropped, so "MAX_WIDTH : 1 280" reaches parse_line as
// "MAX_WIDTH:1280".
bool isKept(uint8_t byte)
{
    return byte == ',' || (byte >= '0' && byte <= '9') || byte == ':' || (byte >= 'A' && byte <= 'Z')
           || byte == '_' || (byte >= 'a' && byte <= 'z');
}

bool isUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

// Leading decimal digits, as atoi reads them, but clamped instead of overflowing.
int parseClamped(const char* text, size_t length)
{
    long long value = 0;
    for (size_t i = 0; i < length && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Checked after every digit, so value is at most INT_MAX before the next multiplication
        // and long long cannot overflow; 99999999999 gives INT_MAX.
        if (value > INT_MAX)
            return INT_MAX;
    }
    return static_cast<int>(value);
}

bool keyIs(const char* key, size_t keyLength, const char* name)
{
    // The key ends at a colon, not at a zero, so the lengths must match before memcmp may compare
    // that many bytes.
    return keyLength == std::strlen(name) && std::memcmp(key, name, keyLength) == 0;
}

// Collects the kept characters of one line and hands each finished line to the parser.
class LineCollector
{
public:
    explicit LineCollector(Configurator& configurator)
        : m_configurator(configurator)
    {
    }

    void feed(uint8_t byte)
    {
        // CR LF ends the line twice; parse_line turns the second, empty line away by its length
        // check.
        if (byte == '\r' || byte == '\n') {
            finish();
            return;
        }
        if (m_comment)
            return;
        if (byte == ';') {
            m_comment = true;
            return;
        }
        if (isKept(byte) && m_length < Configurator::kMaxLineChars)
            m_line[m_length++] = static_cast<char>(byte);
    }

    void finish()
    {
        m_line[m_length] = '\0';
        m_configurator.parse_line(m_line, m_length);
        m_length = 0;
        m_comment = false;
    }

private:
    Configurator& m_configurator;
    // The extra element holds the zero that finish() writes after a full line.
    char m_line[Configurator::kMaxLineChars + 1] = {};
    size_t m_length = 0;
    bool m_comment = false;
};

} // namespace

std::string Configurator::configPath()
{
    const std::string folder = platform::hostProgramDir();
    if (folder.empty())
        return std::string();
    return folder == "/" ? std::string("/config.ini") : folder + "/config.ini";
}

void Configurator::load()
{
    const std::string path = configPath();
    if (!path.empty())
        loadFile(path);
}

void Configurator::loadFile(const std::string& path)
{
    try {
        std::unique_ptr<WinFile> file(WinFile::openForReading(path));
        if (!file || file->size() <= 0)
            return;
        LineCollector collector(*this);
        uint8_t buffer[4096];
        for (;;) {
            size_t got = 0;
            try {
                got = file->read(buffer, sizeof buffer);
            } catch (const EOFException&) {
                break;
            }
            for (size_t i = 0; i < got; ++i)
                collector.feed(buffer[i]);
        }
        // The last line may lack a line end, so it is finished here. A read error other than end
        // of file skips this step and drops the unfinished line.
        collector.finish();
    } catch (...) {
        // A read error keeps what was read so far and the defaults for the rest.
    }
}

void Configurator::parseBytes(const uint8_t* data, size_t size)
{
    LineCollector collector(*this);
    for (size_t i = 0; i < size; ++i)
        collector.feed(data[i]);
    collector.finish();
}

int Configurator::parse_line(const char* line, size_t length)
{
    if (!line || length < 4)
        return -1;
    const char* colon = static_cast<const char*>(std::memchr(line, ':', length));
    if (!colon || colon == line + length - 1)
        return -2;
    const size_t keyLength = static_cast<size_t>(colon - line);
    const char* value = colon + 1;
    // For "LOG_COUNT:500" the length is 13 and the key takes 9, leaving 13 - 9 - 1 = 3 value
    // characters.
    const size_t valueLength = length - keyLength - 1;
    if (keyIs(line, keyLength, "LOG_COUNT")) {
        m_logCount = parseClamped(value, valueLength);
    } else if (keyIs(line, keyLength, "MAX_WIDTH")) {
        m_maxWidth = parseClamped(value, valueLength);
    } else if (keyIs(line, keyLength, "MAX_HEIGHT")) {
        m_maxHeight = parseClamped(value, valueLength);
    } else if (keyIs(line, keyLength, "HARDWARE")) {
        // Three capitals pack into five bits each: "ABC" gives 1 * 1024 + 2 * 32 + 3 = 1091. Any
        // other start keeps the current id.
        if (valueLength >= 3 && isUpper(value[0]) && isUpper(value[1]) && isUpper(value[2]))
            m_hardware = (value[0] - 64) * 1024 + (value[1] - 64) * 32 + (value[2] - 64);
    }
    return 0;
}

} // namespace vexa
