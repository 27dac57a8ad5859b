#pragma once

#include <cstdint>
#include <string>

namespace vexa {

// One message on its way to a log file.
struct LogEntry
{
    int processId = 0;
    int threadId = 0;
    int64_t timeMs = 0; // local time, milliseconds since 1 January 1601
    int level = 0;
    std::u16string text;
};

} // namespace vexa
