/*
 * Names the machine's first graphics card, or gives an empty text when it does not count as a real
 * adapter. The order of cards comes from GraphicsCards; this code judges the front one by vendor
 * and driver and does not move on to a second card if that one is refused.
 */
#include "DrmGraphicsAdapterInfo.h"

#include "GraphicsCards.h"
#include "SysfsTree.h"

#include <QFile>
#include <QStringList>

DrmGraphicsAdapterInfo::DrmGraphicsAdapterInfo(const QString& root)
    : m_root(root)
{
    // Trailing slashes go, so "/" becomes "" and "/tmp/tree//" becomes "/tmp/tree".
    while (m_root.endsWith(QLatin1Char('/')))
        m_root.chop(1);
}

// Compares whole names, case included: a driver spelled in a way not listed here counts as a real
// one.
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
    // The same order as the sensor library's graphics sensors, so the adapter named here
    // and the first graphics sensor of its vendor are one card.
    const SysfsTree tree(QFile::encodeName(m_root).toStdString());
    const std::vector<GraphicsCards::Device> cards = GraphicsCards(tree).cards();
    if (cards.empty())
        return QString();
    const GraphicsCards::Device& first = cards.front();
    const std::string word = GraphicsCards::vendorWord(first.vendor);
    if (word.empty() || isBasicRenderDriver(QString::fromStdString(first.driver)))
        return QString();
    return QString::fromStdString(GraphicsCards::adapterName(word, first.vendor, first.product, first.driver));
}
