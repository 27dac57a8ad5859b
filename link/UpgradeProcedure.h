#pragma once

#include <QString>

class UpgradeChannel;

enum class UpgradeMode
{
    None = 0,
    Firmware = 1,
    Logo = 2,
};

// One way of sending a firmware or logo file to a panel in acknowledged packs. Runs on
// the transport thread and returns when the upgrade has ended.
class UpgradeProcedure
{
public:
    virtual ~UpgradeProcedure() = default;
    virtual void run(UpgradeMode mode, const QString& file, UpgradeChannel& channel) = 0;
};
