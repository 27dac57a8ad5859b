#pragma once

#include <QByteArray>

// What a firmware or logo upgrade procedure needs of its transport. Every call comes from
// the transport thread while the procedure runs.
class UpgradeChannel
{
public:
    virtual ~UpgradeChannel() = default;

    // The transport is being stopped: the procedure ends and reports failure.
    virtual bool stopRequested() const = 0;
    // True once the panel acknowledged the last packet; the acknowledgement is consumed.
    virtual bool takeAcknowledgement() = 0;
    // Waits up to stepMs, returning early when the transport is being stopped.
    virtual void pauseMs(int stepMs) = 0;
    // Hands one packet to the serial port (dropped while the port is not connected).
    virtual void sendPacket(const QByteArray& packet) = 0;
    // The upgrade has ended: true success, false failure.
    virtual void reportOutcome(bool success) = 0;
};
