/*
 * Adds up the size and free space of local disks from the kernel's mount table. mountedVolumes
 * reads the table, parseMountTable splits it into mounts, localVolumes drops unwanted ones and
 * asks the rest for sizes through a callback, and compute sums the result. compute repeats the
 * tests for kind, read-only state and device number, so it also takes lists built in another way.
 */
#include "DiskTotals.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QSet>
#include <QStorageInfo>

namespace {

const char* const kMountTable = "/proc/self/mountinfo";
const QByteArray kZfs = QByteArrayLiteral("zfs");

// Fields of a mountinfo line before the optional fields.
enum MountInfoField { MountId, ParentId, DeviceNumber, Root, MountPoint, MountOptions, kFixedFields };

bool isOctalDigit(char c, char highest = '7')
{
    return c >= '0' && c <= highest;
}

// Undoes the kernel's octal escapes (space, tab, newline and backslash as \ooo).
QByteArray unescaped(const QByteArray& field)
{
    QByteArray out;
    out.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        // The length test comes first, so no byte past the end is read. A first digit of at most 3
        // keeps the result within one byte: \040 gives 0 * 64 + 4 * 8 + 0 = 32, a space.
        const bool escape = field[i] == '\\' && i + 3 < field.size() && isOctalDigit(field[i + 1], '3')
                            && isOctalDigit(field[i + 2]) && isOctalDigit(field[i + 3]);
        if (!escape) {
            out.append(field[i]);
            continue;
        }
        out.append(char((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0')));
        i += 3;
    }
    return out;
}

bool hasOption(const QByteArray& options, const char* option)
{
    // Whole options are compared, so "errors=remount-ro" does not count as "ro".
    return options.split(',').contains(QByteArray(option));
}

// The pool of a ZFS dataset ("rpool" of "rpool/ROOT/debian").
QByteArray zfsPool(const QByteArray& dataset)
{
    const int slash = dataset.indexOf('/');
    return slash < 0 ? dataset : dataset.left(slash);
}

quint64 nonNegative(qint64 bytes)
{
    // A size of -1 cast straight to unsigned would add almost 2^64 bytes.
    return static_cast<quint64>(qMax<qint64>(0, bytes));
}

} // namespace

QVector<DiskTotals::Mount> DiskTotals::parseMountTable(const QByteArray& mountInfo)
{
    QVector<Mount> mounts;
    for (const QByteArray& line : mountInfo.split('\n')) {
        // Splitting at spaces works because the kernel escapes spaces inside paths. The empty
        // piece after the last newline has no separator and is skipped below.
        const QList<QByteArray> fields = line.simplified().split(' ');
        // In "25 1 8:2 / / rw shared:1 - ext4 /dev/sda2 rw" the separator is field 7, so type,
        // source and options are fields 8, 9 and 10.
        const int separator = fields.indexOf(QByteArray("-"));
        // The separator follows the fixed fields (and any optional ones), and is followed
        // by the type, the source and the file system's options.
        if (separator < kFixedFields || separator + 3 > fields.size())
            continue;
        Mount mount;
        mount.deviceNumber = fields[DeviceNumber];
        mount.mountPoint = unescaped(fields[MountPoint]);
        mount.fileSystemType = fields[separator + 1];
        mount.source = unescaped(fields[separator + 2]);
        mount.readOnly = hasOption(fields[MountOptions], "ro")
                         || (separator + 3 < fields.size() && hasOption(fields[separator + 3], "ro"));
        mounts.append(mount);
    }
    return mounts;
}

QVector<DiskTotals::Volume> DiskTotals::localVolumes(const QVector<Mount>& mounts, const SpaceReader& readSpace)
{
    QVector<Volume> volumes;
    QSet<QByteArray> seen;
    for (const Mount& mount : mounts) {
        // A read-only mount is passed over before its number is noted, so a later writable mount
        // of the same file system still counts.
        if (mount.readOnly || !isLocalDisk(mount.source, mount.fileSystemType) || seen.contains(mount.deviceNumber))
            continue;
        seen.insert(mount.deviceNumber);
        Volume volume = readSpace ? readSpace(mount) : Volume();
        volume.deviceNumber = mount.deviceNumber;
        volume.device = mount.source;
        volume.fileSystemType = mount.fileSystemType;
        volume.readOnly = volume.readOnly || mount.readOnly;
        volumes.append(volume);
    }
    return volumes;
}

QVector<DiskTotals::Volume> DiskTotals::mountedVolumes()
{
    QFile table(QString::fromLatin1(kMountTable));
    if (!table.open(QIODevice::ReadOnly))
        return {};
    return localVolumes(parseMountTable(table.readAll()), [](const Mount& mount) {
        const QStorageInfo info(QString::fromLocal8Bit(mount.mountPoint));
        Volume volume;
        volume.valid = info.isValid();
        volume.ready = info.isReady();
        volume.readOnly = info.isReadOnly();
        volume.bytesTotal = info.bytesTotal();
        volume.bytesAvailable = info.bytesAvailable();
        return volume;
    });
}

bool DiskTotals::isNetworkFileSystem(const QByteArray& type)
{
    static const QSet<QByteArray> network = {
        "nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs", "afs", "9p", "ceph", "glusterfs",
        "fuse.sshfs", "fuse.glusterfs", "fuse.ceph", "davfs", "fuse.davfs2", "lustre", "gfs2", "ocfs2",
    };
    return network.contains(type);
}

bool DiskTotals::isLocalDisk(const QByteArray& source, const QByteArray& fileSystemType)
{
    // Tested first, since gfs2 and ocfs2 sit on shared block devices whose source can also start
    // with /dev/.
    if (isNetworkFileSystem(fileSystemType))
        return false;
    return fileSystemType == kZfs || source.startsWith("/dev/");
}

DiskTotals::Totals DiskTotals::compute(const QVector<Volume>& volumes)
{
    quint64 totalBytes = 0;
    quint64 availableBytes = 0;
    // Every dataset of a ZFS pool reports the pool's free space as its own.
    QHash<QByteArray, quint64> poolAvailable;
    QSet<QByteArray> seen;
    for (const Volume& volume : volumes) {
        if (!volume.valid || !volume.ready || volume.readOnly)
            continue;
        if (!isLocalDisk(volume.device, volume.fileSystemType))
            continue;
        const QByteArray key = volume.deviceNumber.isEmpty() ? volume.device : volume.deviceNumber;
        if (seen.contains(key))
            continue; // bind mounts and subvolumes of one file system count once
        seen.insert(key);
        const quint64 total = nonNegative(volume.bytesTotal);
        // Capped at total, so the unsigned subtraction below cannot wrap.
        const quint64 available = qMin(nonNegative(volume.bytesAvailable), total);
        if (volume.fileSystemType == kZfs) {
            // For ZFS just the used part is added here. Two datasets of 110 and 130 GiB in a pool
            // with 100 free give 10 + 30, and the 100 is added once after the loop: 140 GiB in
            // total.
            totalBytes += total - available;
            quint64& pool = poolAvailable[zfsPool(volume.device)];
            // The largest figure in the pool wins, as a quota can make one dataset report less.
            pool = qMax(pool, available);
        } else {
            totalBytes += total;
            availableBytes += available;
        }
    }
    for (const quint64 available : qAsConst(poolAvailable)) {
        totalBytes += available;
        availableBytes += available;
    }
    Totals totals;
    // Rounding down comes after summing, so parts of a GiB are not lost on each volume. Used is
    // the difference of the rounded figures, so used and available add up to the total: 140 and
    // 100 give 40, and a load of 4000 / 140 = 28.
    totals.totalGb = totalBytes >> 30;
    totals.availableGb = qMin(availableBytes >> 30, totals.totalGb);
    totals.usedGb = totals.totalGb - totals.availableGb;
    totals.loadPercent = totals.totalGb > 0 ? totals.usedGb * 100 / totals.totalGb : 0;
    return totals;
}
