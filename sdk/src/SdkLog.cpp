/*
 * Passes printf-style messages to one process-wide writer held in an atomic pointer. The per-level
 * functions and logAt() all end in writeAt(), which drops a message while no writer is installed.
 */
#include "SdkLog.h"

#include "LogWriter.h"

#include <atomic>
#include <cstdarg>

namespace vexa {

namespace {

std::atomic<LogWriter*> g_writer { nullptr };

void writeAt(int level, const char* format, va_list arguments)
{
    // Loaded once, so the pointer tested is the pointer used, even if another thread installs a
    // different writer in between.
    LogWriter* writer = g_writer.load();
    if (writer)
        writer->write(level, format, arguments);
}

} // namespace

void installLogWriter(LogWriter* writer)
{
    g_writer = writer;
}

LogWriter* installedLogWriter()
{
    return g_writer.load();
}

void logAt(int level, const char* format, va_list arguments)
{
    writeAt(level, format, arguments);
}

void log1(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    writeAt(1, format, arguments);
    va_end(arguments);
}

void log2(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    writeAt(2, format, arguments);
    va_end(arguments);
}

void log4(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    writeAt(4, format, arguments);
    va_end(arguments);
}

void log9(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    writeAt(9, format, arguments);
    va_end(arguments);
}

} // namespace vexa
