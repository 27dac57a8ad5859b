/*
 * Writes messages through LogWriter into throwaway folders and reads the files back to check
 * encoding, line layout, level filtering, rollover, reuse of existing files and behaviour under
 * threads. Most tests inject a fixed or stepping clock and a per-file message count, which makes
 * file names and rollover points predictable. Each message passes the level check, is counted, and
 * may start the next file once the count is reached. LevelCharacters checks the formatting helpers
 * directly, and the last test covers the choice of the default folder.
 */
#include "FileAccount.h"
#include "LogFileReader.h"
#include "LogWriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace vexa;
using namespace vexa::test;

namespace {

// 2024-05-06 07:08:09.123 local time, in milliseconds since 1601.
constexpr int64_t kUnixMs = 1714979289123LL;
// Adding 11644473600000 ms moves the origin from 1970 to 1601. The instant is 07:08:09 in UTC, so
// the expected names and times fit a process whose local time is UTC.
constexpr int64_t kBaseMs = kUnixMs + 11644473600000LL;

// Deletes what an earlier run left but does not create the folder, so the writer has to make it.
// The trailing slash is needed because file names are appended directly.
std::string freshFolder(const std::string& name)
{
    const char* tmp = std::getenv("TMPDIR");
    const std::string folder = std::string(tmp ? tmp : "/tmp") + "/" + name + "/";
    std::filesystem::remove_all(folder);
    return folder;
}

// Supplies the number of messages a file takes before the next one is started.
LogWriter::LogCountSource fixedCount(int count)
{
    return [count] { return count; };
}

LogWriter::Clock fixedClock(int64_t ms = kBaseMs)
{
    return [ms] { return ms; };
}

// A clock that moves one second on at every reading, so every file gets its own name.
LogWriter::Clock steppingClock()
{
    // The counter sits behind a shared pointer because std::function needs a copyable callable and
    // an atomic cannot be copied; all copies advance the same counter. Readings run kBaseMs, then
    // 1000 ms later, then 2000 ms later.
    auto step = std::make_shared<std::atomic<int64_t>>(0);
    return [step] { return kBaseMs + 1000 * step->fetch_add(1); };
}

std::vector<std::string> messagesOf(const LogFile& file)
{
    std::vector<std::string> messages;
    for (const LogLine& line : file.lines)
        messages.push_back(line.message);
    return messages;
}

} // namespace

TEST(LogWriter, FileIsUtf16WithBomAndCrLfLines)
{
    const std::string folder = freshFolder("log-format");
    // Setting 7 stands for verbosity 9, so the level 9 message below is just inside the limit and
    // level 17 is outside it.
    LogWriter writer(7, folder, fixedCount(20000), fixedClock());
    writer.writeText(1, "first %d", 1);
    writer.writeText(2, "second %s", "\xc3\xa4");
    writer.writeText(4, "third\r\nwith breaks\n");
    writer.writeText(9, "fourth");
    writer.writeText(17, "above every verbosity");

    EXPECT_EQ(writer.currentFilePath(), folder + "winvelquin 2024-05-06 07.08.09.log");
    const std::vector<LogFile> files = readLogFolder(folder);
    ASSERT_EQ(files.size(), 1u);
    const LogFile& file = files[0];
    EXPECT_TRUE(file.hasBom);
    EXPECT_EQ(file.boms, 1);
    EXPECT_TRUE(file.endsWithCrLf);
    EXPECT_FALSE(file.bareCrOrLf);
    ASSERT_EQ(file.lines.size(), 4u) << "a level above the verbosity is never written";
    // In order, the characters for levels 1, 2, 4 and 9. The third text shows that line breaks
    // inside a message are dropped and not replaced by a space.
    const char levels[] = { '!', '*', '-', ' ' };
    const std::string texts[] = { "first 1", "second \xc3\xa4", "thirdwith breaks", "fourth" };
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(file.lines[i].raw);
        EXPECT_TRUE(file.lines[i].wellFormed);
        EXPECT_EQ(file.lines[i].processId, static_cast<int>(::getpid()));
        EXPECT_GT(file.lines[i].threadId, 0);
        EXPECT_EQ(file.lines[i].time, "2024-05-06 07:08:09:123");
        EXPECT_EQ(file.lines[i].level, levels[i]);
        EXPECT_EQ(file.lines[i].message, texts[i]);
    }
    // The pid field is at least five characters wide.
    EXPECT_GE(file.lines[0].raw.find('/'), 6u);
}

TEST(LogWriter, LevelCharacters)
{
    LogEntry entry;
    entry.processId = 42;
    entry.threadId = 7;
    entry.timeMs = kBaseMs;
    entry.level = 17;
    entry.text = u"x\ry";
    // Both ids are padded to five places. Level 17 (0x11) gets the '!' of level 1, and 0x24 below
    // gets the '-' of level 4: the low four bits match in both cases.
    EXPECT_EQ(FileAccount::format_line(entry), u"[   42/    7] 2024-05-06 07:08:09:123 ! xy");
    EXPECT_EQ(FileAccount::levelCharacter(0), '@');
    EXPECT_EQ(FileAccount::levelCharacter(3), '+');
    EXPECT_EQ(FileAccount::levelCharacter(5), ':');
    EXPECT_EQ(FileAccount::levelCharacter(10), 'x');
    EXPECT_EQ(FileAccount::levelCharacter(0x24), '-');
    // Settings are not verbosities: 0, 1, 2 and 7 map to 1, 2, 4 and 9, and -1 gives 9 as well.
    EXPECT_EQ(LogWriter::verbosityFor(0), 1);
    EXPECT_EQ(LogWriter::verbosityFor(1), 2);
    EXPECT_EQ(LogWriter::verbosityFor(2), 4);
    EXPECT_EQ(LogWriter::verbosityFor(7), 9);
    EXPECT_EQ(LogWriter::verbosityFor(-1), 9);
}

// The first 16 messages of a file are accepted whatever their level (and counted), but only
// those within the verbosity are written; after them, one above it is not even counted.
TEST(LogWriter, VerbosityAndHeadAcceptance)
{
    const std::string folder = freshFolder("log-verbosity");
    // Setting 1 means verbosity 2, so level 4 is the one that gets filtered.
    LogWriter writer(1, folder, fixedCount(20000), fixedClock());
    writer.writeText(1, "one");
    writer.writeText(2, "two");
    writer.writeText(4, "three at level 4");
    EXPECT_EQ(writer.messageCount(), 3);
    // Sixteen fillers bring the count from 3 to 19, safely past the first 16, where the level
    // begins to decide whether a message is counted.
    for (int i = 4; i <= 19; ++i)
        writer.writeText(1, "filler %d", i);
    EXPECT_EQ(writer.messageCount(), 19);
    writer.writeText(4, "twentieth at level 4");
    EXPECT_EQ(writer.messageCount(), 19);
    writer.writeText(2, "level 2 still written");
    EXPECT_EQ(writer.messageCount(), 20);

    const std::vector<std::string> messages = allMessages(folder);
    EXPECT_TRUE(containsMessage(messages, "two"));
    EXPECT_FALSE(containsMessage(messages, "three at level 4"));
    EXPECT_FALSE(containsMessage(messages, "twentieth at level 4"));
    EXPECT_TRUE(containsMessage(messages, "level 2 still written"));
    // Twenty messages were counted, but the early one at level 4 was never written, which leaves
    // 19.
    EXPECT_EQ(messages.size(), 19u);
}

TEST(LogWriter, LogCountThreeRollsOver)
{
    const std::string folder = freshFolder("log-rollover");
    LogWriter writer(7, folder, fixedCount(3), steppingClock());
    for (int i = 1; i <= 9; ++i)
        writer.writeText(1, "message %d", i);
    // The next file starts as soon as the third message of a file is in, not when a fourth
    // arrives: nine messages fill three files and open a fourth.
    EXPECT_EQ(writer.filesStarted(), 4);
    const std::vector<LogFile> files = readLogFolder(folder);
    ASSERT_EQ(files.size(), 4u) << "three full files and the one started after the ninth";
    for (size_t f = 0; f < 3; ++f) {
        EXPECT_TRUE(files[f].hasBom);
        EXPECT_EQ(files[f].boms, 1);
        const std::vector<std::string> expected = { "message " + std::to_string(3 * f + 1),
                                                    "message " + std::to_string(3 * f + 2),
                                                    "message " + std::to_string(3 * f + 3) };
        EXPECT_EQ(messagesOf(files[f]), expected);
    }
    EXPECT_TRUE(files[3].hasBom);
    // The new file gets its byte-order mark at once, before it has any line.
    EXPECT_TRUE(files[3].lines.empty());
}

// Files started within the same second share the name: the file is appended to and keeps
// its single byte-order mark.
TEST(LogWriter, RolloverWithinOneSecondAppends)
{
    const std::string folder = freshFolder("log-same-second");
    LogWriter writer(7, folder, fixedCount(3), fixedClock());
    for (int i = 1; i <= 7; ++i)
        writer.writeText(1, "message %d", i);
    // New files start after messages 3 and 6, which makes three starts although only one file
    // exists on disk.
    EXPECT_EQ(writer.filesStarted(), 3);
    const std::vector<LogFile> files = readLogFolder(folder);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].boms, 1);
    EXPECT_EQ(files[0].lines.size(), 7u);
}

TEST(LogWriter, ExistingFileAboveOneMegabyteIsEmptied)
{
    // Tests the limit itself and one byte more: a file of exactly the limit is still appended to,
    // the larger one is emptied.
    for (const int64_t size : { FileAccount::kMaxReusedFileBytes, FileAccount::kMaxReusedFileBytes + 1 }) {
        SCOPED_TRACE(size);
        const std::string folder = freshFolder("log-big");
        std::filesystem::create_directories(folder);
        const std::string path = folder + LogWriter::fileNameFor(kBaseMs) + ".log";
        {
            // The inner block closes the stream, so the full size is on disk before the writer
            // looks at the file.
            std::ofstream out(path, std::ios::binary);
            out << std::string("\xff\xfe", 2) << std::string(static_cast<size_t>(size - 2), 'a');
        }
        LogWriter writer(7, folder, fixedCount(20000), fixedClock());
        writer.writeText(1, "after");
        const auto newSize = static_cast<int64_t>(std::filesystem::file_size(path));
        if (size > FileAccount::kMaxReusedFileBytes) {
            const LogFile file = readLogFile(path);
            EXPECT_TRUE(file.hasBom);
            ASSERT_EQ(file.lines.size(), 1u);
            EXPECT_EQ(file.lines[0].message, "after");
        } else {
            EXPECT_GT(newSize, size) << "appended";
            std::ifstream in(path, std::ios::binary);
            // Jumps to the old end of the file. The first byte added must open a log line; a
            // second mark would show up as 0xff.
            in.seekg(size);
            char first[2] = {};
            in.read(first, 2);
            EXPECT_EQ(first[0], '[') << "no second byte-order mark";
        }
    }
}

TEST(LogWriter, EightThreadsLeaveEveryLineWhole)
{
    const std::string folder = freshFolder("log-threads");
    // The count is far above the 3200 messages sent, so it causes no rollover. No clock is passed,
    // and accordingly no times or file names are checked.
    LogWriter writer(7, folder, fixedCount(1000000), nullptr);
    constexpr int kThreads = 8;
    constexpr int kLines = 400;
    const std::string padding(120, 'p');
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int n = 0; n < kLines; ++n)
                writer.writeText(1 + (n % 2), "thread %d line %d %s end", t, n, padding.c_str());
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    const std::vector<LogFile> files = readLogFolder(folder);
    std::set<std::pair<int, int>> seen;
    size_t lines = 0;
    for (const LogFile& file : files) {
        EXPECT_TRUE(file.hasBom);
        EXPECT_EQ(file.boms, 1);
        EXPECT_TRUE(file.endsWithCrLf);
        EXPECT_FALSE(file.bareCrOrLf);
        for (const LogLine& line : file.lines) {
            ++lines;
            ASSERT_TRUE(line.wellFormed) << line.raw;
            int t = -1;
            int n = -1;
            char tail[200] = {};
            ASSERT_EQ(std::sscanf(line.message.c_str(), "thread %d line %d %199s", &t, &n, tail), 3) << line.raw;
            // Rebuilds the whole message from the parsed numbers, so text from another thread
            // mixed into the padding would be noticed.
            EXPECT_EQ(line.message, "thread " + std::to_string(t) + " line " + std::to_string(n) + " " + padding + " end");
            seen.insert({ t, n });
        }
    }
    EXPECT_EQ(lines, static_cast<size_t>(kThreads * kLines));
    // The two totals work together: 3200 lines and 3200 distinct pairs rule out both lost and
    // repeated messages.
    EXPECT_EQ(seen.size(), static_cast<size_t>(kThreads * kLines));
}

// Without a known folder nothing goes to a file (no guess at the root or the current
// folder), and nothing fails.
TEST(LogWriter, NoFolderWritesNothing)
{
    const std::string cwdBefore = std::filesystem::current_path();
    for (const std::string folder : { std::string(), std::string("relative/") }) {
        // Two messages per file make the five below cross a rollover too, so starting a new file
        // without a usable folder is covered as well.
        LogWriter writer(7, folder, fixedCount(2), fixedClock());
        for (int i = 0; i < 5; ++i)
            writer.writeText(1, "nowhere %d", i);
        EXPECT_FALSE(std::filesystem::exists(writer.currentFilePath()));
    }
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(cwdBefore) / "relative"));
}

// A folder that cannot be made (its parent is a file): messages are dropped, nothing throws.
TEST(LogWriter, UnopenableFileIsSurvived)
{
    const std::string base = freshFolder("log-blocked");
    std::filesystem::create_directories(base);
    { std::ofstream out(base + "file"); }
    LogWriter writer(7, base + "file/sub/", fixedCount(2), fixedClock());
    for (int i = 0; i < 5; ++i)
        writer.writeText(1, "dropped %d", i);
    // Starts are counted even though no file can be opened: one at first, then one each after
    // messages 2 and 4.
    EXPECT_EQ(writer.filesStarted(), 3);
}

TEST(LogWriter, MissingCountSourceUsesDefault)
{
    const std::string folder = freshFolder("log-default-count");
    // An empty function object must not be called; the writer falls back to its own limit, which
    // the 50 messages do not reach.
    LogWriter writer(7, folder, LogWriter::LogCountSource(), fixedClock());
    for (int i = 0; i < 50; ++i)
        writer.writeText(1, "kept %d", i);
    EXPECT_EQ(writer.filesStarted(), 1);
    EXPECT_EQ(writer.messageCount(), 50);
}

TEST(LogWriter, DefaultFolderFollowsXdgDataHome)
{
    const char* data = std::getenv("XDG_DATA_HOME");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(LogWriter::defaultFolder(), std::string(data) + "/WinVelquin/");
    // Copied before the variable is removed, because the pointer from getenv may no longer be
    // valid afterwards.
    const std::string saved = data;
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(LogWriter::defaultFolder(), std::string(std::getenv("HOME")) + "/.local/share/WinVelquin/");
    // After the fallback has been chosen, the parent folder must exist, not just be named.
    EXPECT_TRUE(std::filesystem::is_directory(std::string(std::getenv("HOME")) + "/.local/share"));
    ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
}
