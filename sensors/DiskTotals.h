#pragma once

#include <QByteArray>
#include <QVector>
#include <QtGlobal>

// Size, use and free space of the machine's local disks, in whole GiB, and the load in
// percent. Only real block devices count, each device once; network, pseudo and
// read-only file systems are left out.
class DiskTotals
{
public:
    struct Volume
    {
        QByteArray device;          // e.g. "/dev/nvme0n1p2"
        QByteArray fileSystemType;
        bool valid = false;
        bool ready = false;
        bool readOnly = false;
        qint64 bytesTotal = 0;
        qint64 bytesAvailable = 0;
    };
    struct Totals
    {
        quint64 totalGb = 0;
        quint64 usedGb = 0;
        quint64 availableGb = 0;
        quint64 loadPercent = 0;    // 0 when there is no disk
    };

    static QVector<Volume> mountedVolumes();
    static Totals compute(const QVector<Volume>& volumes);
    static bool isNetworkFileSystem(const QByteArray& type);
};
