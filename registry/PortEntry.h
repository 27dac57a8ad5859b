#pragma once

#include <QList>
#include <QString>

// One accepted serial port as the registry's poll saw it.
struct PortEntry
{
    int vendorId = 0;
    int productId = 0;
    QString portName;
};

// What one poll found changed: ports to insert and ports to remove, each in order, and
// listed ports whose device failed to open, due for another try.
struct PortChanges
{
    QList<PortEntry> inserted;
    QList<PortEntry> removed;
    QList<PortEntry> retried;
};
