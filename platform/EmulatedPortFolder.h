#pragma once

#include "FileStamp.h"
#include "SerialPortEntry.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

// The emulated ports of one folder (see EmulatedPorts), read again only where something
// changed: the folder is listed when its times moved, and a port file read when its own
// did. The owner a port file names is asked at every call: a process that ended leaves its
// file behind. Asked twice a second by the device registry, an unchanged folder costs a
// stat per file and a signal-0 kill per owner, no listing and no reading.
// One thread at a time.
class EmulatedPortFolder
{
public:
    // The ports of folder now; a folder other than the last one's is read afresh.
    QList<SerialPortEntry> ports(const QByteArray& folder);

private:
    struct PortFile
    {
        QString name; // the file's name, ".port" included
        FileStamp stamp;
        std::optional<QByteArray> text; // none: not a port file's text
        bool read = false;
    };

    void listNames();

    QByteArray m_folder;
    FileStamp m_folderStamp;
    bool m_listed = false;
    bool m_folderUnsettled = false;
    std::vector<PortFile> m_files; // sorted by name
};
