#include "ItemClock.h"

namespace {

// The middle of a second, and how far a tick may wander from it before it is moved back.
constexpr int kMiddleMs = 500;
constexpr int kDriftAllowedMs = 250;

ItemClock::Source& source()
{
    static ItemClock::Source clock;
    return clock;
}

} // namespace

QDateTime ItemClock::now()
{
    const Source& clock = source();
    return clock ? clock() : QDateTime::currentDateTime();
}

void ItemClock::setSource(Source replacement)
{
    source() = std::move(replacement);
}

qint64 ItemClock::msecsToMidnight(const QDateTime& now)
{
    const QDateTime midnight(now.date().addDays(1), QTime(0, 0));
    return qMax<qint64>(1, now.msecsTo(midnight));
}

int ItemClock::realignedWaitMs(int intervalMs, int msecOfSecond)
{
    // Ticks of an hour or more, or a clock without milliseconds, have nothing to gain.
    if (intervalMs < 1000 - kDriftAllowedMs || intervalMs > 1000 + kDriftAllowedMs)
        return 0;
    if (msecOfSecond < 0 || msecOfSecond > 999)
        return 0;
    if (qAbs(msecOfSecond - kMiddleMs) <= kDriftAllowedMs)
        return 0;
    // The middle of the next second.
    return 1000 + kMiddleMs - msecOfSecond;
}
