#pragma once

#include <QtGlobal>

#include <array>

enum class AcceptedDeviceKind
{
    Panel,      // a serial panel: one of the seven panel products
    SegmentLed, // the segment-LED device
};

struct AcceptedDevice
{
    AcceptedDeviceKind kind = AcceptedDeviceKind::Panel;
    int productNumber = 0; // 1..7 for a panel, 0 for the segment-LED device
    quint16 vendorId = 0;
    quint16 productId = 0;
};

// The USB devices the device registry takes: the seven panel products (their ids come
// from PanelProducts) and the segment-LED device, in the order the registry tests them:
// panel product 1, the segment-LED device, panel products 2 to 7. A port is accepted when
// its vendor and product id both equal those of one row. Pure; any thread.
class AcceptedDeviceTable
{
public:
    static constexpr int kRowCount = 8;
    static constexpr quint16 kSegmentLedVendorId = 0x7a10;
    static constexpr quint16 kSegmentLedProductId = 0x0010;

    static const std::array<AcceptedDevice, kRowCount>& rows();

    // The first row with both ids; null when the pair is not accepted.
    static const AcceptedDevice* find(int vendorId, int productId);
    static bool isPanel(int vendorId, int productId);
    static bool isSegmentLed(int vendorId, int productId);
};
