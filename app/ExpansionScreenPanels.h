#pragma once

#include <QtGlobal>

#include <array>

// The panels that take the expansion-screen mode, by USB vendor and product id: panel
// products 2, 5, 6 and 7 of the shared panel vendor (2 and 6 are unpadded tall-panel
// products) and product 4 of its own vendor. Any other panel ignores the settings page's
// "Expansion Screen Mode:" box. Pure; any thread.
class ExpansionScreenPanels
{
public:
    struct Ids
    {
        quint16 vendorId;
        quint16 productId;
    };
    static constexpr int kCount = 5;

    static const std::array<Ids, kCount>& all();
    static bool contains(int vendorId, int productId);
};
