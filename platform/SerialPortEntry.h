#pragma once

#include <QString>
#include <QtGlobal>

// One serial port as the port listing reports it.
struct SerialPortEntry
{
    QString name;           // the port's name; never contains a slash (names settings groups)
    QString systemLocation; // what to open: a device path
    bool hasIds = false;    // USB vendor and product ids known
    quint16 vendorId = 0;
    quint16 productId = 0;
};
