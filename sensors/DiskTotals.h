#pragma once

#include <QByteArray>
#include <QVector>
#include <QtGlobal>

#include <functional>

// Size, use and free space of the machine's local disks, in whole GiB, and the load in
// percent. A local disk is a file system on a block device (its source names one under
// /dev) or a ZFS dataset; each counts once by the device number the kernel gives its file
// system, so bind mounts and subvolumes add nothing. Network, pseudo (overlay, tmpfs, proc
// and the like) and read-only file systems are left out, and the datasets of one ZFS pool
// share its free space, which counts once.
// Any thread; mountedVolumes() reads the mount table and asks each kept file system for
// its sizes (the sensor thread, once a minute).
class DiskTotals
{
public:
    // One line of the kernel's mount table (/proc/self/mountinfo).
    struct Mount
    {
        QByteArray deviceNumber;    // "major:minor" of the mounted file system
        QByteArray source;          // e.g. "/dev/nvme0n1p2", "rpool/ROOT/debian", "nas:/export"
        QByteArray fileSystemType;
        QByteArray mountPoint;
        bool readOnly = false;
    };
    struct Volume
    {
        QByteArray deviceNumber;    // "major:minor"; empty when not known
        QByteArray device;          // the mount's source, e.g. "/dev/nvme0n1p2"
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
    // The sizes of a mounted file system, asked at its mount point: valid, ready,
    // read-only and the two byte counts of the Volume (the rest is the mount's).
    using SpaceReader = std::function<Volume(const Mount& mount)>;

    // The lines of a mount table in the kernel's mountinfo format; malformed lines are
    // skipped.
    static QVector<Mount> parseMountTable(const QByteArray& mountInfo);
    // The local disks of a mount table, the first mount of each file system, with their
    // sizes. Only those file systems are asked for sizes (a network one could hang).
    static QVector<Volume> localVolumes(const QVector<Mount>& mounts, const SpaceReader& readSpace);
    // The machine's local disks now: /proc/self/mountinfo, sizes through QStorageInfo.
    static QVector<Volume> mountedVolumes();

    static Totals compute(const QVector<Volume>& volumes);
    static bool isLocalDisk(const QByteArray& source, const QByteArray& fileSystemType);
    static bool isNetworkFileSystem(const QByteArray& type);
};
