#pragma once

#include "LocalMutex.h"
#include "LogDump.h"
#include "WinFile.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vexa {

// One log file: its folder, its name, the verbosity it writes, the open file. Lines are
// UTF-16LE, CR LF ended, and a new (empty) file starts with a byte-order mark.
// Threads: every method may be called from any thread; the account's lock guards it and is
// always taken inside the log writer's lock, never the other way round.
class FileAccount : public LogDump
{
public:
    static constexpr int64_t kMaxReusedFileBytes = 1048576;

    explicit FileAccount(const std::string& fileName);
    ~FileAccount() override;

    void write(const LogEntry& entry) override;
    void print(const LogEntry& entry);
    bool acceptsLevel(int level);

    // Sets the verbosity (0 closes the file) and the folder (ending with '/'); opens the
    // file. Throws SystemException when the file cannot be opened.
    void setProperties(uint8_t verbosity, const std::string& directory);
    void dropTail();

    bool hasOpenFile();
    std::string filePath() const;

    // "[pid/tid] yyyy-mm-dd hh:mm:ss:mmm c text" without CR or LF.
    static std::u16string format_line(const LogEntry& entry);
    static char levelCharacter(int level);

private:
    void open_log_file();
    void closeFile();
    bool writeBytes(const std::u16string& text);

    std::string m_directory;
    std::string m_fileName;
    uint8_t m_verbosity = 0;
    bool m_setupPending = true;
    std::unique_ptr<WinFile> m_file;
    LocalMutex m_lock;
};

} // namespace vexa
