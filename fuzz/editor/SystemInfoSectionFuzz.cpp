// Theme section 130 from any bytes, through the system information panel's reader: two
// number items on the canvas for every pair.
#include "DispSystemInfoBox.h"
#include "ItemSectionFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzzItemSection<DispSystemInfoBox>(data, size, 2,
                                              [](const DispScene& canvas) { return canvas.dataItems().size(); });
}
