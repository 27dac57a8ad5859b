/*
 * Passes each line to Qt's debug output and, while capture is on, also appends it to one
 * process-wide list; a single mutex guards the flag and the list.
 */
#include "DebugLog.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>

namespace {

struct CaptureState
{
    QMutex mutex;
    bool active = false;
    QStringList lines;
};

CaptureState& captureState()
{
    static CaptureState state;
    return state;
}

} // namespace

void DebugLog::write(const QString& line)
{
    qDebug().noquote() << line;
    CaptureState& state = captureState();
    QMutexLocker lock(&state.mutex);
    if (state.active)
        state.lines.append(line);
}

void DebugLog::startCapture()
{
    CaptureState& state = captureState();
    QMutexLocker lock(&state.mutex);
    state.active = true;
    // Starting again drops the lines of an earlier capture.
    state.lines.clear();
}

QStringList DebugLog::captured()
{
    CaptureState& state = captureState();
    QMutexLocker lock(&state.mutex);
    return state.lines;
}

void DebugLog::stopCapture()
{
    CaptureState& state = captureState();
    QMutexLocker lock(&state.mutex);
    state.active = false;
    state.lines.clear();
}

bool DebugLog::capturedContains(const QString& fragment)
{
    // Searches a copy taken under the lock, so writers are not held up during the search.
    const QStringList lines = captured();
    for (const QString& line : lines) {
        if (line.contains(fragment))
            return true;
    }
    return false;
}
