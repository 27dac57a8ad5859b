/*
 * Supplies process and thread ids, clocks, folders and error texts from Linux calls. localTimeMs
 * and calendarFromMs form a pair: the first puts the time zone offset into a count of milliseconds
 * since 1601, the second splits such a count without applying a zone again. The folder functions
 * report failure as an empty string, and userDataDir also creates the folder it returns.
 */
#include "SdkPlatform.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

namespace vexa::platform {

namespace {

// Seconds from 1 January 1601 to 1 January 1970.
constexpr int64_t kEpochOffsetSeconds = 11644473600LL;

bool isAbsolute(const char* path)
{
    return path && path[0] == '/';
}

bool makeDirectoryTree(const std::string& path)
{
    if (path.empty())
        return false;
    // Creates each parent before its child: "/a/b" makes "/a", then "/a/b". Starting at 1 skips
    // the leading slash, which would otherwise give an empty part that makeDirectory refuses.
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            const std::string part = path.substr(0, i);
            if (!makeDirectory(part))
                return false;
        }
    }
    return true;
}

} // namespace

int processId()
{
    return static_cast<int>(::getpid());
}

int threadId()
{
    return static_cast<int>(::syscall(SYS_gettid));
}

int64_t localTimeMs()
{
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    std::tm local {};
    const time_t seconds = now.tv_sec;
    ::localtime_r(&seconds, &local);
    // tm_gmtoff is the offset east of UTC in seconds, daylight saving included: two hours ahead
    // adds 7200.
    const int64_t localSeconds = static_cast<int64_t>(seconds) + local.tm_gmtoff;
    return (localSeconds + kEpochOffsetSeconds) * 1000 + now.tv_nsec / 1000000;
}

CalendarTime calendarFromMs(int64_t localMs)
{
    const int64_t unixMs = localMs - kEpochOffsetSeconds * 1000;
    int64_t seconds = unixMs / 1000;
    int64_t millisecond = unixMs % 1000;
    // Division rounds toward zero, so times before 1970 need a borrow: -1 ms gives second 0 and
    // -1, corrected to second -1 and 999 ms.
    if (millisecond < 0) {
        millisecond += 1000;
        --seconds;
    }
    const time_t asTime = static_cast<time_t>(seconds);
    // gmtime_r is used because the count is already local; localtime_r would add the zone offset
    // twice.
    std::tm broken {};
    ::gmtime_r(&asTime, &broken);
    CalendarTime calendar;
    calendar.year = broken.tm_year + 1900;
    calendar.month = broken.tm_mon + 1;
    calendar.day = broken.tm_mday;
    calendar.hour = broken.tm_hour;
    calendar.minute = broken.tm_min;
    calendar.second = broken.tm_sec;
    calendar.millisecond = static_cast<int>(millisecond);
    return calendar;
}

uint32_t tickCountMs()
{
    timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    const uint64_t ms = static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
    // The cast keeps the low 32 bits, so the count wraps to 0 after about 49.7 days. Unsigned
    // subtraction of two counts still gives the right interval across one wrap.
    return static_cast<uint32_t>(ms);
}

std::string hostProgramDir()
{
    const char* program = std::getenv("TREVKA_PROGRAM_DIR");
    if (isAbsolute(program))
        return program;
    char path[PATH_MAX + 1];
    const ssize_t length = ::readlink("/proc/self/exe", path, PATH_MAX);
    if (length <= 0)
        return std::string();
    // readlink adds no terminator, so the string is built from the returned length.
    const std::string exe(path, static_cast<size_t>(length));
    const size_t slash = exe.rfind('/');
    if (slash == std::string::npos)
        return std::string();
    // A program directly under the root gives "/", as an empty result would mean failure.
    return slash == 0 ? std::string("/") : exe.substr(0, slash);
}

std::string userDataDir()
{
    std::string folder;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative value is ignored like an unset one, and the home directory is tried next.
    if (isAbsolute(dataHome)) {
        folder = dataHome;
    } else {
        const char* home = std::getenv("HOME");
        std::string homeDir;
        if (isAbsolute(home)) {
            homeDir = home;
        } else {
            passwd entry {};
            passwd* found = nullptr;
            char buffer[4096];
            // A zero result with found still null means the user has no entry. The entry's strings
            // lie in buffer, so the path is copied into homeDir before this block ends.
            if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found
                && isAbsolute(found->pw_dir))
                homeDir = found->pw_dir;
        }
        if (homeDir.empty())
            return std::string();
        folder = homeDir + "/.local/share";
    }
    // Trailing slashes are dropped, but a lone "/" stays.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    if (!makeDirectoryTree(folder))
        return std::string();
    return folder;
}

bool makeDirectory(const std::string& path)
{
    if (path.empty())
        return false;
    if (::mkdir(path.c_str(), 0700) == 0)
        return true;
    if (errno != EEXIST)
        return false;
    // EEXIST also covers a plain file of that name, so only an existing directory, or a link to
    // one, counts as success.
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string systemMessage(int errorCode)
{
    // The result is null for an unknown error number, which becomes an empty string here.
    const char* text = ::strerrordesc_np(errorCode);
    return text ? std::string(text) : std::string();
}

void debugOutput(const char* /*text*/)
{
}

} // namespace vexa::platform
