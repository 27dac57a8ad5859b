/*
 * Decides whether a picked logo goes to a panel as it is, is turned first, is refused with a
 * message or is quietly dropped. decide runs the checks common to all files, then hands a jpg to
 * picture and an mp4 to video, which compare the media size with the panel's. Membership of the
 * tall-panel family selects the comparison, and the first check that fails settles the result.
 */
#include "LogoUpgradeRules.h"

#include "PanelProducts.h"

#include <QObject>

namespace {

constexpr int kTallHeight = 1920;
constexpr int kPictureTurnWidths[] = {1080, 462, 440, 480};
constexpr int kVideoTurnWidths[] = {462, 440, 480};
constexpr QSize kWideTallPanel(1080, 1920);

// The array comes in by reference so that its length is deduced and both width tables can share
// the loop. The height counts too: 462 x 1920 matches, 462 x 800 does not.
template <size_t N>
bool turnsAt(const QSize& panel, const int (&widths)[N])
{
    if (panel.height() != kTallHeight)
        return false;
    for (int width : widths) {
        if (panel.width() == width)
            return true;
    }
    return false;
}

LogoDecision decision(LogoDecision::Action action, LogoDecision::Media media, const QString& message = QString())
{
    LogoDecision result;
    result.action = action;
    result.media = media;
    result.message = message;
    return result;
}

LogoDecision refuse(LogoDecision::Media media, const QString& message)
{
    return decision(LogoDecision::Action::Refuse, media, message);
}

// One equal side is enough: for 480 x 1920, a 480 x 300 picture matches by its width alone.
bool sideMatches(const QSize& media, int width, int height)
{
    return media.width() == width || media.height() == height;
}

} // namespace

QString LogoUpgradeRules::extensionOf(const QString& path)
{
    return path.split(QLatin1Char('.')).last();
}

bool LogoUpgradeRules::isTallPanelFamily(int vendorId, int productId)
{
    return PanelProducts::productNumber(vendorId, productId) != 0
           && PanelProducts::traits(vendorId, productId).tallPadding == TallPanelPadding::Unpadded;
}

qint64 LogoUpgradeRules::sizeLimitBytes(int vendorId)
{
    // The vendor of the tall-panel family gives all its panels the larger limit.
    for (const PanelProduct& product : PanelProducts::all()) {
        if (product.vendorId == vendorId && product.traits.tallPadding == TallPanelPadding::Unpadded)
            return kLargeLimitBytes;
    }
    return kLimitBytes;
}

LogoDecision LogoUpgradeRules::decide(const LogoFacts& facts)
{
    const qint64 limit = sizeLimitBytes(facts.vendorId);
    // A file of exactly the limit passes. This refusal and the next carry Picture even for an mp4,
    // because the extension has not been looked at yet.
    if (facts.fileBytes > limit)
        return refuse(LogoDecision::Media::Picture,
                      QStringLiteral("The file is too large. Please select a file smaller than %1M.").arg(limit / kMiB));
    if (!facts.versionText.contains(QLatin1String(kVersionMark)))
        return refuse(LogoDecision::Media::Picture, QObject::tr("old version not support"));
    // extensionOf returns a path without a dot whole, so without this test the bare path "jpg"
    // would count as a picture.
    if (!facts.path.contains(QLatin1Char('.')))
        return LogoDecision();
    const QString extension = extensionOf(facts.path);
    if (extension == QLatin1String("jpg"))
        return picture(facts);
    if (extension == QLatin1String("mp4"))
        return video(facts);
    return LogoDecision();
}

LogoDecision LogoUpgradeRules::picture(const LogoFacts& facts)
{
    using Action = LogoDecision::Action;
    const auto media = LogoDecision::Media::Picture;
    const QSize panel = facts.panelSize;
    if (isTallPanelFamily(facts.vendorId, facts.productId)) {
        // On a 462 x 1920 panel a 1920 x 462 picture is turned; other sizes go out unturned.
        if (turnsAt(panel, kPictureTurnWidths))
            return decision(facts.mediaSize == QSize(kTallHeight, panel.width()) ? Action::Turn : Action::Send, media);
        if (sideMatches(facts.mediaSize, panel.width(), panel.height()))
            return decision(Action::Send, media);
        return refuse(media, QObject::tr("size not right."));
    }
    // At rotation 1 or 3 the panel's sides swap: for 480 x 1920, a 1920 x 400 picture fits there
    // but is refused at 0.
    const bool quarterTurned = facts.rotation == 1 || facts.rotation == 3;
    const bool fits = quarterTurned ? sideMatches(facts.mediaSize, panel.height(), panel.width())
                                    : sideMatches(facts.mediaSize, panel.width(), panel.height());
    return fits ? decision(Action::Send, media) : refuse(media, QObject::tr("size not right."));
}

LogoDecision LogoUpgradeRules::video(const LogoFacts& facts)
{
    using Action = LogoDecision::Action;
    const auto media = LogoDecision::Media::Video;
    const QSize panel = facts.panelSize;
    // Refusing 1080 x 1920 here, ahead of the width table, means the video widths need no 1080.
    if (!isTallPanelFamily(facts.vendorId, facts.productId) || panel == kWideTallPanel)
        return refuse(media, QObject::tr("device not support."));
    if (turnsAt(panel, kVideoTurnWidths))
        return decision(facts.mediaSize == QSize(kTallHeight, panel.width()) ? Action::Turn : Action::Send, media);
    if (sideMatches(facts.mediaSize, panel.width(), panel.height()))
        return decision(Action::Send, media);
    return refuse(media, QStringLiteral("The video resolution is %1*%2,The device resolution is %3*%4")
                             .arg(facts.mediaSize.width())
                             .arg(facts.mediaSize.height())
                             .arg(panel.width())
                             .arg(panel.height()));
}
