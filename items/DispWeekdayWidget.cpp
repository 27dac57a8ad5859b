#include "DispWeekdayWidget.h"

#include "ItemClock.h"
#include "ItemNaming.h"

#include <QLocale>
#include <QTimer>

namespace {

int s_nameCounter = 0;

// A timer may fire a little before its time: the day is looked at again this much later.
constexpr qint64 kAfterMidnightMs = 20;

} // namespace

DispWeekdayWidget::DispWeekdayWidget(QGraphicsItem* parent, const QString& name)
    : DispClockLabel(parent, QStringLiteral("weekday"), QStringLiteral("dddd"), kIntervalMs, kRecordType)
{
    setObjectName(ItemNaming::compose(QStringLiteral("weekday"), name, s_nameCounter));
    m_midnight = new QTimer(this);
    m_midnight->setSingleShot(true);
    m_midnight->setTimerType(Qt::PreciseTimer);
    connect(m_midnight, &QTimer::timeout, this, &DispWeekdayWidget::onMidnight);
    startClock();
    waitForMidnight(ItemClock::now());
}

DispWeekdayWidget::~DispWeekdayWidget()
{
    m_midnight->stop();
}

const QTimer* DispWeekdayWidget::midnightTimer() const
{
    return m_midnight;
}

void DispWeekdayWidget::updateWeekday()
{
    refresh();
}

QString DispWeekdayWidget::textAt(const QDateTime& now) const
{
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(now.date(), format());
}

void DispWeekdayWidget::onMidnight()
{
    const QDateTime now = ItemClock::now();
    showTextAt(now);
    waitForMidnight(now);
}

void DispWeekdayWidget::waitForMidnight(const QDateTime& now)
{
    // Long waits are cut to the hour: a clock set forward or back is caught up with then.
    const qint64 waitMs = qMin<qint64>(ItemClock::msecsToMidnight(now) + kAfterMidnightMs, kIntervalMs);
    m_midnight->start(int(waitMs));
}
