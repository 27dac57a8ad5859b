#pragma once

#include <QtGlobal>

#include <array>

// The panels that take the expansion-screen mode, by USB vendor and product id: four
// products of the shared panel vendor (the two unpadded tall-panel products among them)
// and one product of the first vendor. Any other panel ignores the settings page's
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
