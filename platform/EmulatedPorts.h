#pragma once

#include "SerialPortEntry.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// Emulated serial ports: when TREVKA_EMULATED_PORTS names a folder, every file
// "<name>.port" in it is one port, with lines "path=/dev/pts/N", "vid=0xVVVV",
// "pid=0xPPPP" and optionally "owner=<pid>" (the entry counts only while that process
// lives). Removing the file unplugs the port. The panel emulators write these files.
// Only regular files of at most 4 KiB count; anything else in the folder (a FIFO, a
// device, a link to one, a huge file) is skipped without being read to its end.
class EmulatedPorts
{
public:
    static QString folder();
    static QList<SerialPortEntry> list();
    static QList<SerialPortEntry> list(const QString& folder);

    // Parses one port file; nothing when a field is missing or malformed, the name
    // holds a slash, or the owner is gone.
    static std::optional<SerialPortEntry> parse(const QString& name, const QByteArray& text);

    static QByteArray format(const SerialPortEntry& entry, qint64 ownerPid);
};
