/*
 * Looks up a USB vendor and product id pair in one constant table and derives from it the
 * product's number, its traits and the frame size to send. productNumber() and traits() share
 * find() and differ in what they return for an unknown pair. transferSize() consults the traits
 * for the two tall panel sizes alone.
 */
#include "PanelProducts.h"

namespace {

constexpr quint16 kSharedVendor = 0x7a10; // products 2, 3, 5, 6 and 7
constexpr quint16 kFirstVendor = 0x7a11;  // product 1
constexpr quint16 kFourthVendor = 0x7a14; // product 4

constexpr PanelTraits kH264Padded{FrameEncoding::H264, TallPanelPadding::Padded,
                                  UpgradeProcedureKind::Scrambled, ExpansionModeStore::Reported};
constexpr PanelTraits kH264Unpadded{FrameEncoding::H264, TallPanelPadding::Unpadded,
                                    UpgradeProcedureKind::Pack, ExpansionModeStore::Reported};
constexpr PanelTraits kJpegScrambled{FrameEncoding::Jpeg, TallPanelPadding::Padded,
                                     UpgradeProcedureKind::Scrambled, ExpansionModeStore::Reported};
constexpr PanelTraits kJpegPack{FrameEncoding::Jpeg, TallPanelPadding::Padded,
                                UpgradeProcedureKind::Pack, ExpansionModeStore::Reported};
constexpr PanelTraits kJpegSeparateMode{FrameEncoding::Jpeg, TallPanelPadding::Padded,
                                        UpgradeProcedureKind::Pack, ExpansionModeStore::Separate};

// The first row is also the fallback in traits(), so product 1 must stay there. find() takes the
// first match, so each id pair may appear once. Too few rows would leave blank entries that match
// the pair 0/0.
const std::array<PanelProduct, PanelProducts::kProductCount> kProducts{{
    {1, kFirstVendor, 0x0001, kH264Padded},
    {2, kSharedVendor, 0x0002, kH264Unpadded},
    {3, kSharedVendor, 0x0003, kH264Unpadded},
    {4, kFourthVendor, 0x0004, kJpegScrambled},
    {5, kSharedVendor, 0x0005, kJpegPack},
    {6, kSharedVendor, 0x0006, kH264Unpadded},
    {7, kSharedVendor, 0x0007, kJpegSeparateMode},
}};

const PanelProduct* find(int vendorId, int productId)
{
    // The loop variable must stay a reference: the returned pointer has to point into kProducts,
    // not at a local copy.
    for (const PanelProduct& product : kProducts) {
        if (product.vendorId == vendorId && product.productId == productId)
            return &product;
    }
    return nullptr;
}

} // namespace

const std::array<PanelProduct, PanelProducts::kProductCount>& PanelProducts::all()
{
    return kProducts;
}

int PanelProducts::productNumber(int vendorId, int productId)
{
    const PanelProduct* product = find(vendorId, productId);
    return product ? product->number : 0;
}

PanelTraits PanelProducts::traits(int vendorId, int productId)
{
    const PanelProduct* product = find(vendorId, productId);
    return product ? product->traits : kProducts[0].traits;
}

QSize PanelProducts::transferSize(QSize panelSize, int vendorId, int productId)
{
    if (panelSize == QSize(360, 960))
        return QSize(420, 960);
    // Sizes match exactly and upright. A 462 x 1920 panel becomes 480 wide on product 4 and stays
    // 462 wide on product 2.
    const bool tall = panelSize == QSize(462, 1920) || panelSize == QSize(440, 1920);
    if (tall && traits(vendorId, productId).tallPadding == TallPanelPadding::Padded)
        return QSize(480, 1920);
    return panelSize;
}
