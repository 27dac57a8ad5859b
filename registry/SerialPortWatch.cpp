/*
 * Compares each port listing with the one kept from the poll before and reports the differences,
 * plus known ports due for another open attempt. Two lists carry the state between calls: the
 * known ports, and a countdown for each port waiting on a retry. The caller reports back through
 * openFailed(), opened() or lost(), which set, drop or shorten that countdown.
 */
#include "SerialPortWatch.h"

#include "AcceptedDeviceTable.h"

#include <algorithm>

namespace {

bool containsName(const QList<PortEntry>& ports, const QString& name)
{
    for (const PortEntry& port : ports) {
        if (port.portName == name)
            return true;
    }
    return false;
}

} // namespace

QList<PortEntry> SerialPortWatch::accepted(const QList<SerialPortEntry>& listed)
{
    QList<PortEntry> kept;
    for (const SerialPortEntry& port : listed) {
        if (port.hasIds && AcceptedDeviceTable::find(port.vendorId, port.productId))
            kept.append(PortEntry{port.vendorId, port.productId, port.name});
    }
    return kept;
}

PortChanges SerialPortWatch::poll(const QList<SerialPortEntry>& listed)
{
    const QList<PortEntry> kept = accepted(listed);
    PortChanges changes;
    for (const PortEntry& port : kept) {
        if (!containsName(mKnown, port.portName)) {
            changes.inserted.append(port);
            continue;
        }
        Retry* retry = retryOf(port.portName);
        // At 0 the countdown rests, so a port is offered once and then waits until openFailed() or
        // lost() sets it again.
        if (retry && retry->pollsLeft > 0 && --retry->pollsLeft == 0)
            changes.retried.append(port);
    }
    for (const PortEntry& port : mKnown) {
        if (!containsName(kept, port.portName))
            changes.removed.append(port);
    }
    mKnown = kept;
    // Runs backwards because removeAt() shifts the later entries down.
    for (int i = mRetries.size() - 1; i >= 0; --i) {
        if (!containsName(mKnown, mRetries[i].name))
            mRetries.removeAt(i);
    }
    return changes;
}

bool SerialPortWatch::openFailed(const QString& name, const QString& reason)
{
    Retry* retry = retryOf(name);
    if (!retry) {
        mRetries.append(Retry{name, QString(), 0, 0});
        retry = &mRetries.last();
    }
    // An entry made by lost() has no failures yet, so its first one counts as new whatever the
    // reason.
    const bool newReason = retry->failures == 0 || retry->reason != reason;
    retry->reason = reason;
    // Failures 0, 1, 2, 3 and 4 give 1, 2, 4, 8 and 16 polls; the inner limit keeps the shift in
    // range however long a port fails.
    retry->pollsLeft = std::min(1 << std::min(retry->failures, 8), kMaxRetryPolls);
    ++retry->failures;
    return newReason;
}

void SerialPortWatch::opened(const QString& name)
{
    for (int i = 0; i < mRetries.size(); ++i) {
        if (mRetries[i].name == name) {
            mRetries.removeAt(i);
            return;
        }
    }
}

void SerialPortWatch::lost(const QString& name)
{
    // The failure count stays, so another failed try continues the longer waits.
    if (Retry* retry = retryOf(name))
        retry->pollsLeft = 1;
    else
        mRetries.append(Retry{name, QString(), 0, 1});
}

int SerialPortWatch::pollsUntilRetry(const QString& name) const
{
    for (const Retry& retry : mRetries) {
        if (retry.name == name)
            return retry.pollsLeft;
    }
    return 0;
}

SerialPortWatch::Retry* SerialPortWatch::retryOf(const QString& name)
{
    for (Retry& retry : mRetries) {
        if (retry.name == name)
            return &retry;
    }
    return nullptr;
}

const QList<PortEntry>& SerialPortWatch::knownPorts() const
{
    return mKnown;
}
