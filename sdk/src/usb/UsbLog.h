#pragma once
// Log lines of the USB display code. Each line goes to the library's log files at its level
// (1, 2, 4 or 9; nothing before the first Start) and, when one is installed, to a tap that
// tests use to read the lines the chip code writes. Lines about one device name it by its
// sequence number. Callable from any thread.
namespace vexa {
namespace UsbLog {

using Tap = void (*)(int level, const char* text);

void write(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Installs (or, with nullptr, removes) the process's tap.
void setTap(Tap tap);

} // namespace UsbLog
} // namespace vexa
