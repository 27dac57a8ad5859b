// config.ini bytes through the configuration reader: no crash, no overflow, and no value
// that the reader could not have produced (the minus sign is dropped, so none is negative).
#include "Configurator.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    vexa::Configurator configurator;
    configurator.parseBytes(data, size);
    if (configurator.logCount() < 0 || configurator.maxWidth() < 0 || configurator.maxHeight() < 0)
        __builtin_trap();
    const int hardware = configurator.hardware();
    if (hardware != vexa::Configurator::kDefaultHardware && (hardware < 1057 || hardware > 26 * 1024 + 26 * 32 + 26))
        __builtin_trap();
    return 0;
}
