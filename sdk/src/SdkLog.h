#pragma once

#include <cstdarg>

// The library's four log functions, one per level (1 '!', 2 '*', 4 '-', 9 ' '), printf-style
// with UTF-8 %s arguments. They write through the process's LogWriter once the first Start
// has made it, and do nothing before. Callable from any thread; they never fail visibly.
namespace vexa {

class LogWriter;

void installLogWriter(LogWriter* writer);
LogWriter* installedLogWriter();

// Any level, for callers that carry their own argument list.
void logAt(int level, const char* format, va_list arguments);

void log1(const char* format, ...) __attribute__((format(printf, 1, 2)));
void log2(const char* format, ...) __attribute__((format(printf, 1, 2)));
void log4(const char* format, ...) __attribute__((format(printf, 1, 2)));
void log9(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace vexa
