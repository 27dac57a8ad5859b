#pragma once

// Which rotations leave the canvas in a theme list's orientation:
//   landscape list: 0 or 2 on a landscape panel (width >= height), 1 or 3 on a portrait one;
//   portrait list:  1 or 3 on a landscape panel, 0 or 2 on a portrait one.
// Any thread (pure functions).
class OrientationRule
{
public:
    enum class List { Landscape = 0, Portrait = 1 };

    static bool isAllowed(List list, bool landscapePanel, int rotation);
    // The first allowed rotation of that row: 0 or 1.
    static int firstAllowed(List list, bool landscapePanel);
    // A stored rotation made to fit: kept when allowed, else the first allowed one.
    static int fitted(List list, bool landscapePanel, int rotation);
};
