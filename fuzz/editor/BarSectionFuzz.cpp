// Theme section 134 from any bytes, through the bar panel's reader: one bar item on the
// canvas for every group.
#include "DispBarBox.h"
#include "ItemSectionFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzzItemSection<DispBarBox>(data, size, 1, [](const DispScene& canvas) { return canvas.barItems().size(); });
}
