#include "DrmGraphicsAdapterInfo.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

QString readLine(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readLine(4096)).trimmed();
}

QString ueventDriver(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QList<QByteArray> lines = file.read(64 * 1024).split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith("DRIVER="))
            return QString::fromUtf8(line.mid(7)).trimmed();
    }
    return QString();
}

QString vendorWord(uint vendor)
{
    switch (vendor) {
    case 0x10de: return QStringLiteral("NVIDIA");
    case 0x1002: return QStringLiteral("AMD");
    case 0x8086: return QStringLiteral("Intel");
    default: return QString();
    }
}

} // namespace

DrmGraphicsAdapterInfo::DrmGraphicsAdapterInfo(const QString& root)
    : m_root(root)
{
    while (m_root.endsWith(QLatin1Char('/')))
        m_root.chop(1);
}

bool DrmGraphicsAdapterInfo::isBasicRenderDriver(const QString& driver)
{
    static const QStringList basic = {
        QStringLiteral("simpledrm"), QStringLiteral("simple-framebuffer"), QStringLiteral("efifb"),
        QStringLiteral("vesafb"), QStringLiteral("virtio_gpu"), QStringLiteral("virtio-pci"),
        QStringLiteral("bochs"), QStringLiteral("bochs-drm"), QStringLiteral("qxl"),
        QStringLiteral("vmwgfx"), QStringLiteral("cirrus"), QStringLiteral("cirrus-qemu"),
        QStringLiteral("vboxvideo"), QStringLiteral("hyperv_drm"), QStringLiteral("hyperv_fb"),
        QStringLiteral("vkms"), QStringLiteral("udl"),
    };
    return basic.contains(driver);
}

QString DrmGraphicsAdapterInfo::firstAdapterName()
{
    const QString drm = m_root + QStringLiteral("/sys/class/drm");
    static const QRegularExpression cardName(QStringLiteral("^card(\\d+)$"));
    QString chosen;
    int chosenNumber = -1;
    bool chosenBoots = false;
    const QStringList entries = QDir(drm).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    for (const QString& entry : entries) {
        const QRegularExpressionMatch match = cardName.match(entry);
        if (!match.hasMatch())
            continue;
        const int number = match.captured(1).toInt();
        const bool boots = readLine(drm + QLatin1Char('/') + entry + QStringLiteral("/device/boot_vga")) == QLatin1String("1");
        const bool better = chosenNumber < 0 || (boots && !chosenBoots) || (boots == chosenBoots && number < chosenNumber);
        if (better) {
            chosen = entry;
            chosenNumber = number;
            chosenBoots = boots;
        }
    }
    if (chosen.isEmpty())
        return QString();

    const QString device = drm + QLatin1Char('/') + chosen + QStringLiteral("/device");
    bool ok = false;
    const uint vendor = readLine(device + QStringLiteral("/vendor")).toUInt(&ok, 16);
    const QString word = ok ? vendorWord(vendor) : QString();
    const QString driver = ueventDriver(device + QStringLiteral("/uevent"));
    if (word.isEmpty() || isBasicRenderDriver(driver))
        return QString();
    const uint product = readLine(device + QStringLiteral("/device")).toUInt(&ok, 16);
    QString name = QStringLiteral("%1 Graphics [%2:%3]").arg(word)
                       .arg(vendor, 4, 16, QLatin1Char('0')).arg(ok ? product : 0, 4, 16, QLatin1Char('0'));
    if (!driver.isEmpty())
        name += QStringLiteral(" (%1)").arg(driver);
    return name;
}
