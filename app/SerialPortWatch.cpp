/*
 * Reduces each listing to accepted devices and compares it by name with the previous one, in both
 * directions. The first poll reports every accepted port as inserted, since nothing is known yet.
 */
#include "SerialPortWatch.h"

#include "AcceptedDeviceTable.h"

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
        if (!containsName(mKnown, port.portName))
            changes.inserted.append(port);
    }
    for (const PortEntry& port : mKnown) {
        if (!containsName(kept, port.portName))
            changes.removed.append(port);
    }
    // Replaced only after both loops, which need the old list. A port that keeps its name but
    // changes ids is reported as no change, yet its new ids are stored.
    mKnown = kept;
    return changes;
}

const QList<PortEntry>& SerialPortWatch::knownPorts() const
{
    return mKnown;
}
