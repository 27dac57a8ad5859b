/*
 * Formats messages into a current log file and moves on to a new one when the configured count is
 * reached. The constructor opens the first file, and write() opens each later one through
 * open_new_log() while holding m_lock. Each file gets a fresh FileLogger, so its buffers and
 * verbosity start anew.
 */
#include "LogWriter.h"

#include "AutoLock.h"
#include "StringStorage.h"
#include "platform/SdkPlatform.h"

#include <cstdio>

namespace vexa {

// An empty clock is replaced by the platform's local time, because open_new_log() calls the clock
// at once to name the file.
LogWriter::LogWriter(int logLevel, std::string folder, LogCountSource logCount, Clock clock)
    : m_logLevel(logLevel)
    , m_folder(std::move(folder))
    , m_logCount(std::move(logCount))
    , m_clock(clock ? std::move(clock) : Clock(&platform::localTimeMs))
{
    AutoLock lock(m_lock);
    open_new_log();
}

LogWriter::~LogWriter() = default;

std::string LogWriter::defaultFolder()
{
    const std::string data = platform::userDataDir();
    if (data.empty())
        return std::string();
    return data + "/WinVelquin/";
}

uint8_t LogWriter::verbosityFor(int logLevel)
{
    switch (logLevel) {
    case 0:
        return 1;
    case 1:
        return 2;
    case 2:
        return 4;
    default:
        return 9;
    }
}

std::string LogWriter::fileNameFor(int64_t localMs)
{
    const platform::CalendarTime t = platform::calendarFromMs(localMs);
    char name[64];
    // The name resolves to seconds, so two files started within the same second share a path, and
    // the account then reuses the existing file.
    std::snprintf(name, sizeof name, "winvelquin %04d-%02d-%02d %02d.%02d.%02d", t.year, t.month,
                  t.day, t.hour, t.minute, t.second);
    return name;
}

void LogWriter::open_new_log()
{
    const uint8_t verbosity = verbosityFor(m_logLevel);
    m_logger = std::make_unique<FileLogger>(fileNameFor(m_clock()), m_clock);
    ++m_filesStarted;
    try {
        m_logger->account().setProperties(verbosity, m_folder);
    } catch (...) {
        // The file cannot be opened: messages are counted but not written.
    }
    // Comes after setProperties(), which replays the tail. From here on, once the head is full
    // too, acceptsLevel() depends only on the open file and its verbosity.
    m_logger->account().dropTail();
    m_messageCount = 0;
}

void LogWriter::write(int level, const char* format, va_list arguments)
{
    AutoLock lock(m_lock);
    // Asked before formatting, so a message nobody wants costs no formatting and is not counted.
    if (!m_logger || !m_logger->acceptsLevel(level))
        return;
    StringStorage text;
    text.formatList(format, arguments);
    m_logger->print(level, text.text());
    ++m_messageCount;
    // A missing configuration (between Stop and the next Start) means the default count.
    const int limit = m_logCount ? m_logCount() : kDefaultLogCount;
    // With a limit of 3, the third counted message still goes to the old file and the fourth to
    // the new one. A limit of 0 or less changes file after every message.
    if (m_messageCount >= limit) {
        m_logger.reset();
        open_new_log();
    }
}

void LogWriter::writeText(int level, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    write(level, format, arguments);
    va_end(arguments);
}

std::string LogWriter::currentFilePath()
{
    AutoLock lock(m_lock);
    return m_logger ? m_logger->account().filePath() : std::string();
}

int LogWriter::messageCount()
{
    AutoLock lock(m_lock);
    return m_messageCount;
}

int LogWriter::filesStarted()
{
    AutoLock lock(m_lock);
    return m_filesStarted;
}

} // namespace vexa
