/*
 * Turns declared frame rates into intervals and frame counts, replacing unusable rates with
 * fallbacks before any division or cast.
 */
#include "MediaRate.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

double usableRate(AVRational rate)
{
    if (rate.num <= 0 || rate.den <= 0)
        return 0.0;
    return double(rate.num) / double(rate.den);
}

} // namespace

double MediaRate::baseFps(AVRational real, AVRational average)
{
    const double fps = usableRate(real);
    return fps > 0.0 ? fps : usableRate(average);
}

double MediaRate::fileIntervalMs(double fps)
{
    // Written as a negated comparison so that NaN, for which every comparison is false, is caught
    // too.
    if (!(fps > 0.0) || !std::isfinite(fps))
        return kFallbackIntervalMs;
    return std::max(1000.0 / fps, kFastestFileIntervalMs);
}

double MediaRate::chosenIntervalMs(float fps)
{
    if (!(fps > 0.0f) || !std::isfinite(fps))
        return 0.0;
    return double(1000.0f / std::min(fps, kFastestFps));
}

int MediaRate::frameLimit(double fps, qint64 startSec, qint64 endSec)
{
    if (!(fps > 0.0) || !std::isfinite(fps))
        fps = 1000.0 / kFallbackIntervalMs;
    // Truncated, not rounded: 29.97 fps over 10 seconds gives 299. An end at or before the start
    // falls to 1 below.
    const double frames = std::trunc(fps * (double(endSec) - double(startSec)));
    if (!(frames >= 1.0))
        return 1;
    // Casting a double beyond int's range is undefined, so large counts stop here.
    if (frames >= double(INT_MAX))
        return INT_MAX;
    return int(frames);
}
