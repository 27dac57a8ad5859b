/*
 * Holds the accepted USB id pairs in one fixed table and answers lookups by scanning it in order.
 * The table is built from the panel products on first use; isPanel and isSegmentLed both go
 * through find and then check the row's kind.
 */
#include "AcceptedDeviceTable.h"

#include "PanelProducts.h"

namespace {

std::array<AcceptedDevice, AcceptedDeviceTable::kRowCount> buildRows()
{
    const auto& products = PanelProducts::all();
    // Takes the product's position counted from 1, so panel(1) reads products[0].
    auto panel = [&](int number) {
        const PanelProduct& product = products[size_t(number - 1)];
        return AcceptedDevice{AcceptedDeviceKind::Panel, product.number, product.vendorId,
                              product.productId};
    };
    const AcceptedDevice segmentLed{AcceptedDeviceKind::SegmentLed, 0,
                                    AcceptedDeviceTable::kSegmentLedVendorId,
                                    AcceptedDeviceTable::kSegmentLedProductId};
    return {panel(1), segmentLed, panel(2), panel(3), panel(4), panel(5), panel(6), panel(7)};
}

} // namespace

const std::array<AcceptedDevice, AcceptedDeviceTable::kRowCount>& AcceptedDeviceTable::rows()
{
    // Built once, even when threads race for the first call; the row pointers find returns stay
    // valid afterwards.
    static const std::array<AcceptedDevice, kRowCount> table = buildRows();
    return table;
}

const AcceptedDevice* AcceptedDeviceTable::find(int vendorId, int productId)
{
    for (const AcceptedDevice& row : rows()) {
        // The row's ids widen to int, so -1 does not match 0xFFFF.
        if (row.vendorId == vendorId && row.productId == productId)
            return &row;
    }
    return nullptr;
}

bool AcceptedDeviceTable::isPanel(int vendorId, int productId)
{
    const AcceptedDevice* row = find(vendorId, productId);
    return row && row->kind == AcceptedDeviceKind::Panel;
}

bool AcceptedDeviceTable::isSegmentLed(int vendorId, int productId)
{
    const AcceptedDevice* row = find(vendorId, productId);
    return row && row->kind == AcceptedDeviceKind::SegmentLed;
}
