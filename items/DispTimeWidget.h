#pragma once

#include "DispClockLabel.h"

// A clock text: the local time as "hh:mm:ss", rewritten every second. Made by the
// canvas's time factory and by a "DateTime" drop. Named "time" + name, or "time_N" from
// the class's counter for an empty name. Record type 4.
// GUI thread only.
class DispTimeWidget : public DispClockLabel
{
    Q_OBJECT

public:
    static constexpr int kRecordType = 4;
    static constexpr int kIntervalMs = 1000;

    DispTimeWidget(QGraphicsItem* parent, const QString& name);

public slots:
    void updateTime();

protected:
    QString textAt(const QDateTime& now) const override;
};
