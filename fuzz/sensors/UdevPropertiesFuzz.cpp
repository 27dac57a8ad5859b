// udevadm's property output, as the memory module query reads it.
#include "UdevMemoryModuleInfo.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    UdevMemoryModuleInfo::namesFromProperties(QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    return 0;
}
