#pragma once

extern "C" {
#include <libavutil/rational.h>
}

#include <QtGlobal>

// Frame rates and what follows from them: the pause between two frames and the number
// of frames a play window holds. Files come from anywhere: a rate of 0, 1/0 or 0/0 must
// give a usable number, never an endless or NaN interval. Pure functions; any thread.
class MediaRate
{
public:
    // No file plays faster than this, whatever it says.
    static constexpr double kFastestFileIntervalMs = 25.0;
    // The pause when a file names no usable rate at all.
    static constexpr double kFallbackIntervalMs = 40.0;
    // setFps cannot go faster than this.
    static constexpr float kFastestFps = 60.0f;

    // The real base frame rate in frames a second; the average rate when that one is zero
    // or undefined; 0 when neither is usable.
    static double baseFps(AVRational real, AVRational average);
    // 1000 / fps, not below kFastestFileIntervalMs; kFallbackIntervalMs for fps 0.
    static double fileIntervalMs(double fps);
    // 1000 / min(fps, 60) in single precision; 0 when fps is not a positive number
    // (the caller keeps its interval then).
    static double chosenIntervalMs(float fps);
    // truncate(fps x (endSec - startSec)) within 1..INT_MAX; a missing rate counts as the
    // fallback interval's rate.
    static int frameLimit(double fps, qint64 startSec, qint64 endSec);
};
