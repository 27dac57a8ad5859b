/*
 * Reads UTF-16LE log files back and turns them into fields and messages that a test can compare. A
 * folder read gathers the .log paths, sorts them, decodes the bytes of each file into UTF-16
 * units, cuts these at CR LF and splits each piece with a regular expression. Text in an
 * unexpected format does not stop the reading; it is noted in flags beside the lines. The message
 * helpers flatten a whole folder into one list.
 */
#include "LogFileReader.h"

#include "StringStorage.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

namespace vexa::test {

namespace {

LogLine parseLine(const std::string& raw)
{
    static const std::regex pattern(
        R"(^\[ *(\d+)/ *(\d+)\] (\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}:\d{3}) (.) (.*)$)");
    LogLine line;
    line.raw = raw;
    std::smatch match;
    // A prefix "[  12/  34]" gives the ids 12 and 34. A line that does not match keeps raw alone,
    // so its message stays empty but still counts as an entry.
    if (std::regex_match(raw, match, pattern)) {
        line.processId = std::atoi(match[1].str().c_str());
        line.threadId = std::atoi(match[2].str().c_str());
        line.time = match[3].str();
        line.level = match[4].str()[0];
        line.message = match[5].str();
        line.wellFormed = true;
    }
    return line;
}

} // namespace

LogFile readLogFile(const std::string& path)
{
    LogFile file;
    file.path = path;
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::u16string text;
    // Low byte first, so FF FE becomes U+FEFF. The bound i + 1 drops an odd last byte.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i])
                                             | (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    file.boms = static_cast<int>(std::count(text.begin(), text.end(), u'\uFEFF'));
    size_t start = 0;
    if (!text.empty() && text[0] == u'\uFEFF') {
        file.hasBom = true;
        start = 1;
    }
    while (start < text.size()) {
        const size_t end = text.find(u"\r\n", start);
        // Text after the last CR LF is not added to lines. An empty or unopened file skips the
        // loop, so endsWithCrLf stays true for it.
        if (end == std::u16string::npos) {
            file.endsWithCrLf = false;
            break;
        }
        const std::u16string lineText = text.substr(start, end - start);
        // The CR LF pair is already cut off here, so a CR or LF still found stands alone.
        if (lineText.find(u'\r') != std::u16string::npos || lineText.find(u'\n') != std::u16string::npos)
            file.bareCrOrLf = true;
        file.lines.push_back(parseLine(StringStorage::toUtf8(lineText)));
        start = end + 2;
    }
    return file;
}

std::vector<LogFile> readLogFolder(const std::string& folder)
{
    std::vector<std::string> paths;
    std::error_code error;
    // With the error argument a folder that is missing gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".log")
            paths.push_back(entry.path().string());
    }
    // Directory iteration has no defined order; sorting makes the message order repeatable.
    std::sort(paths.begin(), paths.end());
    std::vector<LogFile> files;
    for (const std::string& path : paths)
        files.push_back(readLogFile(path));
    return files;
}

std::string libraryLogFolder()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    return std::string(data ? data : "") + "/WinVelquin/";
}

std::vector<std::string> allMessages(const std::string& folder)
{
    std::vector<std::string> messages;
    for (const LogFile& file : readLogFolder(folder)) {
        for (const LogLine& line : file.lines)
            messages.push_back(line.message);
    }
    return messages;
}

bool containsMessage(const std::vector<std::string>& messages, const std::string& message)
{
    return std::find(messages.begin(), messages.end(), message) != messages.end();
}

int countMessages(const std::vector<std::string>& messages, const std::string& message)
{
    return static_cast<int>(std::count(messages.begin(), messages.end(), message));
}

} // namespace vexa::test
