/*
 * Writes log entries to one file as UTF-16LE lines and decides when that file is opened, reused or
 * closed. print() first stores an entry in the inherited head and tail buffers and then writes it
 * if a file is open and the verbosity admits it. setProperties() drives opening; the first
 * successful open after a folder change also replays the tail, so messages logged before the file
 * existed reach it. The public methods that touch this state take the recursive m_lock, which lets
 * them call one another.
 */
#include "FileAccount.h"

#include "AutoLock.h"
#include "Exception.h"
#include "SystemException.h"
#include "platform/SdkPlatform.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace vexa {

namespace {

// Sixteen characters, one for each value that levelCharacter() can index.
const char kLevelCharacters[] = "@!*+-:    xxxxxx";

std::string withoutTrailingSlash(std::string path)
{
    // Stops at one character, so the root folder "/" is not reduced to an empty path.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

LogEntry stampedEntry(int level, const std::string& textUtf8)
{
    LogEntry entry;
    entry.processId = platform::processId();
    entry.threadId = platform::threadId();
    entry.timeMs = platform::localTimeMs();
    entry.level = level;
    entry.text = StringStorage::fromUtf8(textUtf8);
    return entry;
}

} // namespace

FileAccount::FileAccount(const std::string& fileName)
    : m_fileName(fileName)
{
}

FileAccount::~FileAccount() = default;

char FileAccount::levelCharacter(int level)
{
    // The mask keeps the index in 0 to 15 whatever the level: 17 becomes 1 and gives '!', and -1
    // becomes 15 and gives 'x'.
    return kLevelCharacters[level & 15];
}

std::u16string FileAccount::format_line(const LogEntry& entry)
{
    const platform::CalendarTime t = platform::calendarFromMs(entry.timeMs);
    char prefix[128];
    std::snprintf(prefix, sizeof prefix, "[%5d/%5d] %.4d-%.2d-%.2d %.2d:%.2d:%.2d:%.3d %c ",
                  entry.processId, entry.threadId, t.year, t.month, t.day, t.hour, t.minute,
                  t.second, t.millisecond, levelCharacter(entry.level));
    std::u16string line = StringStorage::fromUtf8(prefix);
    line.reserve(line.size() + entry.text.size());
    for (char16_t c : entry.text) {
        // Line breaks inside the message are dropped so that one entry stays one line; write()
        // adds the only CR LF.
        if (c != u'\r' && c != u'\n')
            line.push_back(c);
    }
    return line;
}

bool FileAccount::acceptsLevel(int level)
{
    AutoLock lock(m_lock);
    // While a buffer has room an entry is wanted at any level, even with no file open, since the
    // verbosity that will apply at replay may not be known yet.
    if (tailHasRoom() || headHasRoom())
        return true;
    return m_file && level <= m_verbosity;
}

void FileAccount::print(const LogEntry& entry)
{
    AutoLock lock(m_lock);
    keep(entry);
    write(entry);
}

void FileAccount::write(const LogEntry& entry)
{
    AutoLock lock(m_lock);
    // Entries above the verbosity are skipped here, so replayed entries pass the same filter as
    // new ones.
    if (!m_file || entry.level > m_verbosity)
        return;
    std::u16string line = format_line(entry);
    line += u"\r\n";
    // One write per line, so a line is never split by a concurrent writer or a failure.
    writeBytes(line);
}

bool FileAccount::writeBytes(const std::u16string& text)
{
    std::string bytes;
    bytes.resize(text.size() * 2);
    for (size_t i = 0; i < text.size(); ++i) {
        // Low byte first, which makes the stream little-endian: U+FEFF becomes the bytes FF FE.
        bytes[2 * i] = static_cast<char>(text[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<char>(text[i] >> 8);
    }
    try {
        m_file->write(bytes.data(), bytes.size());
        return true;
    } catch (const Exception&) {
        // A failed write becomes a result instead of an exception; write() ignores it and loses
        // the line, while open_log_file() closes the file.
        return false;
    }
}

void FileAccount::setProperties(uint8_t verbosity, const std::string& directory)
{
    AutoLock lock(m_lock);
    const uint8_t oldVerbosity = m_verbosity;
    const std::string oldDirectory = m_directory;
    const bool verbosityChanged = verbosity != oldVerbosity;
    const bool directoryChanged = directory != oldDirectory;
    // Announced before the members change, so the message goes to the old file under the old
    // verbosity. During first setup there is no earlier setting worth reporting.
    if (verbosityChanged && !m_setupPending) {
        StringStorage text;
        text.format("Log verbosity level has been changed from %d to %d", oldVerbosity, verbosity);
        print(stampedEntry(1, text.toUtf8()));
    }
    if (directoryChanged && !m_setupPending) {
        StringStorage text;
        text.format("Log directory has been changed from \"%s\" to \"%s\"", oldDirectory.c_str(),
                    directory.c_str());
        print(stampedEntry(1, text.toUtf8()));
    }
    // Both members must be set before open_log_file(), which builds the path from the folder and
    // may replay the tail through the verbosity filter.
    m_verbosity = verbosity;
    m_directory = directory;
    if (verbosity == 0) {
        closeFile();
        return;
    }
    if (!m_file || directoryChanged) {
        closeFile();
        // Makes open_log_file() create the new folder and replay whatever the tail still holds.
        if (directoryChanged)
            m_setupPending = true;
        open_log_file();
        // With the old verbosity at 0 no file was open for the message above, so it is printed
        // again now that one is.
        if (oldVerbosity == 0 && !directoryChanged && m_file) {
            StringStorage text;
            text.format("Log verbosity level has been changed from 0 to %d", verbosity);
            print(stampedEntry(1, text.toUtf8()));
        }
    }
}

void FileAccount::dropTail()
{
    AutoLock lock(m_lock);
    closeTail();
}

bool FileAccount::hasOpenFile()
{
    AutoLock lock(m_lock);
    return m_file != nullptr;
}

std::string FileAccount::filePath() const
{
    return m_directory + m_fileName + ".log";
}

void FileAccount::closeFile()
{
    m_file.reset();
}

void FileAccount::open_log_file()
{
    closeFile();
    // Without a known folder nothing is written: a relative or root path would be a guess.
    if (m_directory.empty() || m_directory[0] != '/')
        return;
    // Remembered locally because the flag is cleared before the replay at the end.
    const bool setup = m_setupPending;
    if (setup) {
        platform::makeDirectory(withoutTrailingSlash(m_directory));
        m_setupPending = false;
    }
    const std::string path = filePath();
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        throw SystemException(errno);
    auto file = std::make_unique<WinFile>(fd, path);
    int64_t size = file->size();
    // A file of exactly 1048576 bytes is still appended to; one byte more and it is emptied and
    // started afresh.
    if (size > kMaxReusedFileBytes) {
        if (!file->truncate())
            throw SystemException(errno);
        size = 0;
    }
    if (!file->seekToEnd())
        throw SystemException(errno);
    // Has to precede the byte-order mark, because writeBytes() writes through m_file.
    m_file = std::move(file);
    if (size == 0 && !writeBytes(std::u16string(1, u'\uFEFF'))) {
        closeFile();
        return;
    }
    if (setup)
        replayTail();
}

} // namespace vexa
