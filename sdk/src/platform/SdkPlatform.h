#pragma once

#include <cstdint>
#include <string>

// The few operating-system services the SDK uses beyond the C++ library: process and
// thread ids, clocks, the folders it reads and writes, system error texts. Only the files
// in this folder call the system directly.
namespace vexa::platform {

struct CalendarTime
{
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

int processId();
int threadId();

// Local wall-clock time in milliseconds since 1 January 1601, and back to a calendar date.
int64_t localTimeMs();
CalendarTime calendarFromMs(int64_t localMs);

// Milliseconds since an arbitrary start; wraps around like a 32-bit tick count.
uint32_t tickCountMs();

// The folder of the host program: TREVKA_PROGRAM_DIR when set (the program's files live
// there), else the folder of /proc/self/exe. Empty when unknown.
std::string hostProgramDir();

// The per-user data folder ($XDG_DATA_HOME, else ~/.local/share), created when missing.
// Empty when it is unknown or cannot be made.
std::string userDataDir();

// Makes one folder level; an existing folder is fine.
bool makeDirectory(const std::string& path);

// The system's English description of an errno value, empty when it has none.
std::string systemMessage(int errorCode);

// The debugger channel of the platform; Linux has none, so the text goes nowhere.
void debugOutput(const char* text);

} // namespace vexa::platform
