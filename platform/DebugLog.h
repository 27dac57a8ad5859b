#pragma once

#include <QString>
#include <QStringList>

// The program's debug log. Every diagnostic line of the control program goes through
// write(), which forwards it to Qt's debug output; tests capture the lines to assert on
// them. Callable from any thread.
class DebugLog
{
public:
    static void write(const QString& line);

    // Test seam: while capturing, every written line is also kept in memory.
    static void startCapture();
    static QStringList captured();
    static void stopCapture();
    // True when some captured line contains the fragment.
    static bool capturedContains(const QString& fragment);
};
