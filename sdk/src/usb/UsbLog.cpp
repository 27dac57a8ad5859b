/*
 * Formats one log line for up to two readers: the library log gets the format and arguments, and
 * the tap, when set, gets finished text. A va_list cannot be read twice, so each pass over the
 * arguments but the last works on its own copy.
 */
#include "UsbLog.h"

#include "SdkLog.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace vexa {
namespace UsbLog {
namespace {

std::atomic<Tap> g_tap{nullptr};

} // namespace

void write(int level, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    va_list toLog;
    va_copy(toLog, arguments);
    vexa::logAt(level, format, toLog);
    va_end(toLog);
    // Loaded once, so a setTap(nullptr) from another thread between the test and the call cannot
    // leave a null pointer to call.
    const Tap tap = g_tap.load();
    if (tap) {
        va_list measure;
        va_copy(measure, arguments);
        const int length = std::vsnprintf(nullptr, 0, format, measure);
        va_end(measure);
        if (length >= 0) {
            std::vector<char> text(static_cast<std::size_t>(length) + 1);
            std::vsnprintf(text.data(), text.size(), format, arguments);
            tap(level, text.data());
        }
    }
    va_end(arguments);
}

void setTap(Tap tap)
{
    g_tap = tap;
}

} // namespace UsbLog
} // namespace vexa
