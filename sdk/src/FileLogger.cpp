/*
 * Turns a level and a text into a LogEntry, timed by the clock given at construction, and passes
 * it to the FileAccount it owns, which decides whether to keep it, write it or both.
 */
#include "FileLogger.h"

#include "platform/SdkPlatform.h"

namespace vexa {

FileLogger::FileLogger(const std::string& fileName, Clock clock)
    : m_account(std::make_unique<FileAccount>(fileName))
    , m_clock(std::move(clock))
{
}

FileLogger::~FileLogger() = default;

void FileLogger::print(int level, const std::u16string& text)
{
    try {
        LogEntry entry;
        entry.processId = platform::processId();
        entry.threadId = platform::threadId();
        entry.timeMs = m_clock();
        entry.level = level;
        entry.text = text;
        m_account->print(entry);
    } catch (...) {
    }
}

bool FileLogger::acceptsLevel(int level)
{
    return m_account->acceptsLevel(level);
}

} // namespace vexa
