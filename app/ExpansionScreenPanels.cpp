#include "ExpansionScreenPanels.h"

// Ids of PanelProducts: 0x7a10 is the shared vendor of products 2, 3, 5, 6 and 7, 0x7a11
// the vendor of product 1.
const std::array<ExpansionScreenPanels::Ids, ExpansionScreenPanels::kCount>& ExpansionScreenPanels::all()
{
    static const std::array<Ids, kCount> ids{{
        {0x7a10, 0x0002},
        {0x7a10, 0x0003},
        {0x7a10, 0x0006},
        {0x7a10, 0x0007},
        {0x7a11, 0x0001},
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
