#pragma once

#include "FileLogger.h"
#include "LocalMutex.h"

#include <cstdarg>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vexa {

// The process's log: formats messages, hands them to the current file and starts a new
// file after LOG_COUNT counted messages. Threads: write() from any thread; the writer's
// lock guards the current file, the count and the change of file.
class LogWriter
{
public:
    using LogCountSource = std::function<int()>;
    using Clock = FileLogger::Clock;

    static constexpr int kDefaultLogCount = 20000;

    // folder: where the files go, ending with '/'; empty means no file is written.
    // logCount: LOG_COUNT of the current configuration at each message.
    LogWriter(int logLevel, std::string folder, LogCountSource logCount, Clock clock = Clock());
    ~LogWriter();
    LogWriter(const LogWriter&) = delete;
    LogWriter& operator=(const LogWriter&) = delete;

    // "<user data folder>/WinVelquin/", or empty when the data folder is unknown.
    static std::string defaultFolder();
    // 0 gives 1, 1 gives 2, 2 gives 4, anything else 9.
    static uint8_t verbosityFor(int logLevel);
    // "winvelquin yyyy-mm-dd hh.mm.ss" for a local time in ms since 1601.
    static std::string fileNameFor(int64_t localMs);

    void write(int level, const char* format, va_list arguments);
    void writeText(int level, const char* format, ...) __attribute__((format(printf, 3, 4)));

    const std::string& folder() const { return m_folder; }
    int logLevel() const { return m_logLevel; }
    std::string currentFilePath();
    int messageCount();
    int filesStarted();

private:
    void open_new_log();

    LocalMutex m_lock;
    int m_messageCount = 0;
    int m_logLevel = 0;
    std::string m_folder;
    LogCountSource m_logCount;
    Clock m_clock;
    std::unique_ptr<FileLogger> m_logger;
    int m_filesStarted = 0;
};

} // namespace vexa
