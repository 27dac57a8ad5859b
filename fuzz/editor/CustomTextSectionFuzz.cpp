// Theme section 129 from any bytes, through the custom text panel's reader.
#include "DispCustomTextBox.h"
#include "ItemSectionFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzzItemSection<DispCustomTextBox>(data, size, 1,
                                              [](const DispScene& canvas) { return canvas.textItems().size(); });
}
