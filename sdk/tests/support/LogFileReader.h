#pragma once

#include <string>
#include <vector>

namespace vexa::test {

// One line of a library log file, split into its fields.
struct LogLine
{
    std::string raw;
    int processId = 0;
    int threadId = 0;
    std::string time;
    char level = 0;
    std::string message;
    bool wellFormed = false;
};

// Reads the library's UTF-16LE log files back. Each file must start with a byte-order mark
// and hold CR LF ended lines; anything else is reported through the flags.
struct LogFile
{
    std::string path;
    bool hasBom = false;
    bool endsWithCrLf = true;
    bool bareCrOrLf = false;
    int boms = 0;
    std::vector<LogLine> lines;
};

LogFile readLogFile(const std::string& path);
// Every *.log file of a folder, by name.
std::vector<LogFile> readLogFolder(const std::string& folder);
// The library's log folder under $XDG_DATA_HOME.
std::string libraryLogFolder();
// Messages of every line of every file in the folder, in file then line order.
std::vector<std::string> allMessages(const std::string& folder);
bool containsMessage(const std::vector<std::string>& messages, const std::string& message);
int countMessages(const std::vector<std::string>& messages, const std::string& message);

} // namespace vexa::test
