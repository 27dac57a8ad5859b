#pragma once

#include <QString>

// One entry of the global binding list: which reading stands behind a sensor item kind.
struct SensorBinding
{
    // readingIndex codes above every real position.
    static constexpr int BindingTextOnly = 0xFFFF;      // show `text` (names); numbers-only items show 0
    static constexpr int BindingNotFound = 0xFF00;      // no reading fits this kind here: show 0
    static constexpr int BindingSumOfPrevious = 0xFF01; // sum of the readings of kinds k-1 and k-2

    int itemKind = 0;
    int readingIndex = BindingNotFound;
    QString text;
};
