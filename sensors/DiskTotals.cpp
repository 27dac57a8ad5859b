#include "DiskTotals.h"

#include <QSet>
#include <QStorageInfo>

QVector<DiskTotals::Volume> DiskTotals::mountedVolumes()
{
    QVector<Volume> volumes;
    const QList<QStorageInfo> mounted = QStorageInfo::mountedVolumes();
    for (const QStorageInfo& info : mounted) {
        Volume volume;
        volume.device = info.device();
        volume.fileSystemType = info.fileSystemType();
        volume.valid = info.isValid();
        volume.ready = info.isReady();
        volume.readOnly = info.isReadOnly();
        volume.bytesTotal = info.bytesTotal();
        volume.bytesAvailable = info.bytesAvailable();
        volumes.append(volume);
    }
    return volumes;
}

bool DiskTotals::isNetworkFileSystem(const QByteArray& type)
{
    static const QSet<QByteArray> network = {
        "nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs", "afs", "9p", "ceph", "glusterfs",
        "fuse.sshfs", "fuse.glusterfs", "fuse.ceph", "davfs", "fuse.davfs2", "lustre", "gfs2", "ocfs2",
    };
    return network.contains(type);
}

DiskTotals::Totals DiskTotals::compute(const QVector<Volume>& volumes)
{
    quint64 totalBytes = 0;
    quint64 availableBytes = 0;
    QSet<QByteArray> seen;
    for (const Volume& volume : volumes) {
        if (!volume.valid || !volume.ready || volume.readOnly)
            continue;
        if (!volume.device.startsWith("/dev/") || isNetworkFileSystem(volume.fileSystemType))
            continue;
        if (seen.contains(volume.device))
            continue; // bind mounts and subvolumes of one device count once
        seen.insert(volume.device);
        totalBytes += static_cast<quint64>(qMax<qint64>(0, volume.bytesTotal));
        availableBytes += static_cast<quint64>(qMax<qint64>(0, volume.bytesAvailable));
    }
    Totals totals;
    totals.totalGb = totalBytes >> 30;
    totals.availableGb = qMin(availableBytes >> 30, totals.totalGb);
    totals.usedGb = totals.totalGb - totals.availableGb;
    totals.loadPercent = totals.totalGb > 0 ? totals.usedGb * 100 / totals.totalGb : 0;
    return totals;
}
