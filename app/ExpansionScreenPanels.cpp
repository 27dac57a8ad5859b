#include "ExpansionScreenPanels.h"

// Ids of PanelProducts: products 2, 5, 6 and 7 of the shared vendor 0x7a10, and product 4
// of vendor 0x7a14.
const std::array<ExpansionScreenPanels::Ids, ExpansionScreenPanels::kCount>& ExpansionScreenPanels::all()
{
    static const std::array<Ids, kCount> ids{{
        {0x7a10, 0x0002},
        {0x7a10, 0x0005},
        {0x7a10, 0x0006},
        {0x7a10, 0x0007},
        {0x7a14, 0x0004},
    }};
    return ids;
}

bool ExpansionScreenPanels::contains(int vendorId, int productId)
{
    for (const Ids& ids : all()) {
        if (ids.vendorId == vendorId && ids.productId == productId)
            return true;
    }
    return false;
}
