/*
 * Decides by parity: one comparison of list and panel tells whether the even or the odd rotations
 * fit, and the other functions build on it.
 */
#include "OrientationRule.h"

namespace {

// True when the list wants the unturned rotations (0 and 2).
bool wantsUnturned(OrientationRule::List list, bool landscapePanel)
{
    // Portrait list on a portrait panel: false == false gives true, so 0 and 2 fit.
    return (list == OrientationRule::List::Landscape) == landscapePanel;
}

} // namespace

bool OrientationRule::isAllowed(List list, bool landscapePanel, int rotation)
{
    if (rotation < 0 || rotation > 3)
        return false;
    const bool unturned = rotation % 2 == 0;
    return unturned == wantsUnturned(list, landscapePanel);
}

int OrientationRule::firstAllowed(List list, bool landscapePanel)
{
    return wantsUnturned(list, landscapePanel) ? 0 : 1;
}

int OrientationRule::fitted(List list, bool landscapePanel, int rotation)
{
    return isAllowed(list, landscapePanel, rotation) ? rotation : firstAllowed(list, landscapePanel);
}
