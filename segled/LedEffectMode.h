#pragma once

// The light effect of a segment-LED device; the values travel as the `type` of the
// effect parameters and as byte 2 of every packet.
enum class LedEffectMode : int {
    StaticColour = 0,
    Breath = 1,
    Gradient = 2,
    Rainbow = 3,
    TempLinkage = 4,
    LoadLinkage = 5,
};
