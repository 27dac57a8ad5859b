#pragma once

#include "VexaDisplaySdk.h"

#include <cstdint>

// The host's two callbacks and the two notifications that every path uses to announce or
// withdraw a display. The callbacks are process-wide words: RegisterCallback may replace
// them at any time, and each event reads the pointer stored at that moment.
// Threads: any library thread, and the thread calling Stop.
namespace vexa {

void storeCallbacks(DisplayAddedCallback added, DisplayRemovedCallback removed);

// Logs the display's modes and "Display %X added", then calls the added callback.
void add_display(uint32_t id, const DisplayMode* modes, int count);
// Logs "remove_display %X", then calls the removed callback.
void remove_display(uint32_t id);

} // namespace vexa
