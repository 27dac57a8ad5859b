// Theme section 131 from any bytes, through the date and time panel's reader.
#include "DispTimeBox.h"
#include "ItemSectionFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzzItemSection<DispTimeBox>(data, size, 1, [](const DispScene& canvas) { return canvas.dateItems().size(); });
}
