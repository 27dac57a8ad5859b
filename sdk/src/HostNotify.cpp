/*
 * Logs display arrivals and removals and forwards them to the host through two process-wide atomic
 * callback pointers.
 */
#include "HostNotify.h"

#include "SdkLog.h"

#include <algorithm>
#include <atomic>

namespace vexa {

namespace {

std::atomic<DisplayAddedCallback> g_added { nullptr };
std::atomic<DisplayRemovedCallback> g_removed { nullptr };

} // namespace

void storeCallbacks(DisplayAddedCallback added, DisplayRemovedCallback removed)
{
    g_added = added;
    g_removed = removed;
}

void add_display(uint32_t id, const DisplayMode* modes, int count)
{
    // The count is forced into 0 to VEXA_MAX_DISPLAY_MODES, and to 0 for a null array, before the
    // loop reads modes.
    count = std::clamp(count, 0, static_cast<int>(VEXA_MAX_DISPLAY_MODES));
    if (!modes)
        count = 0;
    log4("add_display with resolution count %d", count);
    for (int i = 0; i < count; ++i)
        log4("%d x %d @ %d", modes[i].width, modes[i].height, modes[i].refreshHz);
    log1("Display %X added", id);
    // Loaded once into a local, so the pointer tested is the one called even if storeCallbacks()
    // runs in between.
    if (DisplayAddedCallback added = g_added.load())
        added(id, modes, count);
}

void remove_display(uint32_t id)
{
    log1("remove_display %X", id);
    if (DisplayRemovedCallback removed = g_removed.load())
        removed(id);
}

} // namespace vexa
