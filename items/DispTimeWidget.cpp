/*
 * Gives the base clock label its name, pace and text: the constructor names the item before
 * starting the clock, and textAt formats the moment it is handed.
 */
#include "DispTimeWidget.h"

#include "ItemNaming.h"

namespace {
int s_nameCounter = 0;
} // namespace

DispTimeWidget::DispTimeWidget(QGraphicsItem* parent, const QString& name)
    : DispClockLabel(parent, QStringLiteral("time"), QStringLiteral("hh:mm:ss"), kIntervalMs, kRecordType)
{
    setObjectName(ItemNaming::compose(QStringLiteral("time"), name, s_nameCounter));
    startClock();
}

void DispTimeWidget::updateTime()
{
    refresh();
}

QString DispTimeWidget::textAt(const QDateTime& now) const
{
    return now.toString(format());
}
