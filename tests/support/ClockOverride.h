#pragma once

// Puts a clock of the test's own in place of the one the date and time items read, and
// the system clock back when it goes. A fixed clock shows one moment for ever; a running
// one starts at a given moment and goes on with real time, to reach midnight in a second.
#include "ItemClock.h"

#include <QDateTime>
#include <QElapsedTimer>

class ClockOverride
{
public:
    enum Mode { Fixed, Running };

    explicit ClockOverride(const QDateTime& start, Mode mode = Fixed)
    {
        if (mode == Fixed) {
            ItemClock::setSource([start] { return start; });
            return;
        }
        QElapsedTimer elapsed;
        elapsed.start();
        ItemClock::setSource([start, elapsed] { return start.addMSecs(elapsed.elapsed()); });
    }
    ~ClockOverride() { ItemClock::setSource({}); }

    ClockOverride(const ClockOverride&) = delete;
    ClockOverride& operator=(const ClockOverride&) = delete;
};

// Monday 2024-03-04 09:05:07, half way through its second (so the items tick at their pace).
inline QDateTime mondayMorning()
{
    return QDateTime(QDate(2024, 3, 4), QTime(9, 5, 7, 500));
}
