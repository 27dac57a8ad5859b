// A machine's /proc and /sys files described by bytes, written as a real tree and read by
// the sensor library: its scan, a refresh, and every reading as the program asks for it.
// Whatever the files hold ("N/A", nothing, huge numbers, text, missing labels, gaps in
// channel numbers), every record comes out terminated and finite, and within a sensor no
// two readings look the same to the program, which finds them again by their texts.
//
// Input: NUL-separated pairs of a path below the root and the file's contents.
#include "SensorLibrary.h"
#include "SensorRecordDecoder.h"

#include <QSet>
#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxEntries = 256;
constexpr std::size_t kMaxPathBytes = 200;
constexpr std::size_t kMaxContentBytes = 4096;

// One folder for the whole run, emptied before each input and removed at exit.
class ScratchRoot
{
public:
    ScratchRoot()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/sensor-tree-XXXXXX";
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~ScratchRoot()
    {
        std::error_code ignored;
        if (!m_path.empty())
            fs::remove_all(m_path, ignored);
    }
    const std::string& path() const { return m_path; }
    void empty() const
    {
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(m_path, ignored))
            fs::remove_all(entry.path(), ignored);
    }

private:
    std::string m_path;
};

// A relative path without "..", empty or overlong parts; false for anything else.
bool safeRelativePath(std::string_view path)
{
    if (path.empty() || path.size() > kMaxPathBytes || path.front() == '/')
        return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == ".." || part.size() > 64)
            return false;
        start = end + 1;
    }
    return true;
}

void writeTree(const std::string& root, std::string_view bytes)
{
    std::vector<std::string_view> fields;
    while (!bytes.empty() && fields.size() < 2 * kMaxEntries) {
        const std::size_t end = bytes.find('\0');
        fields.push_back(bytes.substr(0, end));
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    }
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
        if (!safeRelativePath(fields[i]))
            continue;
        const fs::path file = fs::path(root) / std::string(fields[i]);
        std::error_code error;
        fs::create_directories(file.parent_path(), error);
        if (error)
            continue;
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        const std::string_view content = fields[i + 1].substr(0, kMaxContentBytes);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
    }
}

bool terminated(const char* field, std::size_t size)
{
    return std::memchr(field, '\0', size) != nullptr;
}

void checkEveryReading(SensorLibrary* library)
{
    SensorReadingRecord record;
    char name[kSensorNameBytes];
    const int sensors = library->sensorCount();
    for (int i = 0; i < sensors; ++i) {
        library->selectSensor(i);
        std::memset(name, 'x', sizeof name);
        library->sensorName(i, name, sizeof name);
        if (!terminated(name, sizeof name))
            __builtin_trap();
        QSet<QString> labels;
        // Filled with non-zero bytes, so an unterminated field shows; refilled after each
        // record the library wrote.
        std::memset(&record, 'x', sizeof record);
        for (int j = 0; j < 512; ++j) {
            for (int t = 1; t <= 8; ++t) {
                if (!library->reading(t, i, j, &record))
                    continue;
                if (record.valid != 1 || record.readingType != t || !std::isfinite(record.value)
                    || !terminated(record.unit, sizeof record.unit)
                    || !terminated(record.sensorLabel, sizeof record.sensorLabel)
                    || !terminated(record.readingLabel, sizeof record.readingLabel))
                    __builtin_trap();
                const QString label = SensorRecordDecoder::text(record.readingLabel, sizeof record.readingLabel);
                if (labels.contains(label))
                    __builtin_trap(); // the program would refresh only the first of the two
                labels.insert(label);
                std::memset(&record, 'x', sizeof record);
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const ScratchRoot root;
    if (root.path().empty())
        return 0;
    root.empty();
    writeTree(root.path(), std::string_view(reinterpret_cast<const char*>(data), size));

    SensorLibrary library;
    if (library.init(0x200840, root.path()) != 0)
        return 0;
    library.refresh();
    checkEveryReading(&library);
    library.close();
    return 0;
}
