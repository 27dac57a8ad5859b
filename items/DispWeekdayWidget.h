#pragma once

#include "DispClockLabel.h"

class QTimer;

// Today's weekday as its full English name ("Monday"), rewritten every hour and at every
// local midnight, so the new day's name shows as soon as the day begins. Made by the
// canvas's weekday factory and by a "DateTime" drop. Named "weekday" + name, or
// "weekday_N" from the class's counter for an empty name. Record type 5.
// GUI thread only.
class DispWeekdayWidget : public DispClockLabel
{
    Q_OBJECT

public:
    static constexpr int kRecordType = 5;
    static constexpr int kIntervalMs = 3600 * 1000;

    DispWeekdayWidget(QGraphicsItem* parent, const QString& name);
    ~DispWeekdayWidget() override;

    // The timer that fires at the next local midnight, for checks.
    const QTimer* midnightTimer() const;

public slots:
    void updateWeekday();

protected:
    QString textAt(const QDateTime& now) const override;

private:
    void onMidnight();
    void waitForMidnight(const QDateTime& now);

    QTimer* m_midnight = nullptr;
};
