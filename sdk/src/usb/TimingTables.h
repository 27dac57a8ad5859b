#pragma once
// The output timings a chip can be programmed with: the built-in table that the resolution
// list and the output choice search, and the wider catalogue that only resolves the video
// codes of an EDID's CEA-861 extension. Both are constant and safe to read from any thread.
#include "TimingRow.h"

#include <cstddef>

namespace vexa {

namespace TimingTables {

constexpr int kBuiltinRows = 15;
constexpr int kCatalogueRows = 104;

// Row index of the built-in table; rows are sorted by falling width, then height (but the
// last). Callers index only 0..kBuiltinRows-1.
const TimingRow& builtinRow(int row);
const TimingRow& catalogueRow(int row);

// First built-in row a chip with this frame-memory type may use: smaller memories see only
// the smaller timings.
int nativeIndexForSdram(int sdramType);

} // namespace TimingTables

} // namespace vexa
