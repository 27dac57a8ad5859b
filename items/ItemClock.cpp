#include "ItemClock.h"

#include <QTimeZone>

namespace {

// The middle of a second, and how far a tick may wander from it before it is moved back.
constexpr int kMiddleMs = 500;
constexpr int kDriftAllowedMs = 250;
// Longer than any day, a day that gains an hour included.
constexpr qint64 kDayMs = 25 * 3600 * 1000;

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
    // Where the clocks go forward at midnight, 00:00 does not exist and the day begins at
    // the first moment after the gap; a midnight built as 00:00 would be invalid and
    // leave no wait at all.
    const QDate tomorrow = now.date().addDays(1);
    const QDateTime midnight = now.timeSpec() == Qt::TimeZone ? tomorrow.startOfDay(now.timeZone())
                                                              : tomorrow.startOfDay(now.timeSpec(), now.offsetFromUtc());
    if (!midnight.isValid())
        return kDayMs;
    return qBound<qint64>(1, now.msecsTo(midnight), kDayMs);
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
