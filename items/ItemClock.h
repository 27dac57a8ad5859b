#pragma once

#include <QDateTime>

#include <functional>

// The wall clock the date and time items read. The program keeps the local system time;
// tests put a clock of their own in its place to see a known date or to reach midnight.
// GUI thread only, like the items.
class ItemClock
{
public:
    using Source = std::function<QDateTime()>;

    static QDateTime now();
    // Replaces the clock; an empty source brings the system clock back.
    static void setSource(Source source);

    // Milliseconds from now to the start of the next day (its midnight, or the first
    // moment after it where the clocks skip midnight), at least 1 and at most 25 hours.
    static qint64 msecsToMidnight(const QDateTime& now);
    // A tick about once a second is kept near the middle of a second, so that a late tick
    // never jumps a second: the wait from a tick at msecOfSecond to the middle of the next
    // second, or 0 when the tick is close enough to the middle (or the interval is not
    // about a second) and the interval may stay as it is.
    static int realignedWaitMs(int intervalMs, int msecOfSecond);
};
