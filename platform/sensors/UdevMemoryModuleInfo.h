#pragma once

#include "MemoryModuleInfo.h"

#include <QByteArray>
#include <QString>

// Asks udev for the firmware's memory device table:
// `udevadm info --query=property --path=/sys/class/dmi/id`, found on PATH, bounded in time.
// Each present module gives "<manufacturer> <part number>"; modules follow one another.
class UdevMemoryModuleInfo : public MemoryModuleInfo
{
public:
    static constexpr int kDefaultTimeoutMs = 30000;

    explicit UdevMemoryModuleInfo(int timeoutMs = kDefaultTimeoutMs);

    QString moduleNames() override;

    // The module text from udevadm's "KEY=value" lines.
    static QString namesFromProperties(const QByteArray& output);

private:
    int m_timeoutMs;
};
