#pragma once

#include <QSize>
#include <QtGlobal>

#include <array>

// How a panel's frames are encoded.
enum class FrameEncoding
{
    H264,
    Jpeg,
    Raw, // displays of the display SDK library
};

// How a panel takes a firmware or logo file.
enum class UpgradeProcedureKind
{
    Scrambled, // 4088-byte packs, firmware scrambled
    Pack,      // 1024-byte (firmware) or 4096-byte (logo) packs
};

enum class TallPanelPadding
{
    Padded,   // 462 x 1920 and 440 x 1920 panels are sent in a 480-wide frame
    Unpadded, // sent at their own width
};

enum class ExpansionModeStore
{
    Reported, // the panel reports its mode in the search reply
    Separate, // the mode the user set is kept apart from the reported one
};

struct PanelTraits
{
    FrameEncoding encoding = FrameEncoding::H264;
    TallPanelPadding tallPadding = TallPanelPadding::Padded;
    UpgradeProcedureKind upgrade = UpgradeProcedureKind::Scrambled;
    ExpansionModeStore expansionStore = ExpansionModeStore::Reported;
};

struct PanelProduct
{
    int number = 0; // 1..7, the order in which the device registry tests them
    quint16 vendorId = 0;
    quint16 productId = 0;
    PanelTraits traits;
};

// The seven serial panel products, told apart by their USB vendor and product id.
// Pure functions over one constant table; callable from any thread.
class PanelProducts
{
public:
    static constexpr int kProductCount = 7;

    static const std::array<PanelProduct, kProductCount>& all();

    // 1..7, or 0 when the pair is not a known panel.
    static int productNumber(int vendorId, int productId);

    // Unknown pairs (0/0 for SDK displays and the default canvas) behave like product 1.
    static PanelTraits traits(int vendorId, int productId);

    // The frame size a transport encodes and sends for a panel size: 360 x 960 goes as
    // 420 x 960; 462 x 1920 and 440 x 1920 go as 480 x 1920 except on unpadded panels.
    static QSize transferSize(QSize panelSize, int vendorId, int productId);
};
