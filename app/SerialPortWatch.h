#pragma once

#include "PortEntry.h"
#include "SerialPortEntry.h"

#include <QList>

// The registry's memory of the accepted ports between two polls. Each poll keeps, in
// listing order, the listed ports whose ids are in the accepted device table; ports are
// matched by name only: a kept name not known before is inserted, a known name no longer
// kept is removed, and the kept list becomes the known one. GUI thread.
class SerialPortWatch
{
public:
    PortChanges poll(const QList<SerialPortEntry>& listed);
    const QList<PortEntry>& knownPorts() const;

    static QList<PortEntry> accepted(const QList<SerialPortEntry>& listed);

private:
    QList<PortEntry> mKnown;
};
