// A host's StartConfig record, any bytes, through the packing Start does: the row count is
// bounded, each packed row holds the low bits of its entry, rows past the count stay zero.
#include "PackedStartConfig.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StartConfig config;
    std::memset(&config, 0, sizeof config);
    std::memcpy(&config, data, size < sizeof config ? size : sizeof config);
    const vexa::PackedStartConfig packed = vexa::packStartConfig(config);
    if (packed.appendCount < 0 || packed.appendCount > VEXA_MAX_TIMING_ENTRIES)
        __builtin_trap();
    if (packed.mode != config.mode || std::memcmp(packed.edid, config.edid, sizeof packed.edid) != 0)
        __builtin_trap();
    for (int i = 0; i < VEXA_MAX_TIMING_ENTRIES; ++i) {
        const vexa::PackedTiming& row = packed.rows[i];
        if (i >= packed.appendCount) {
            const auto* bytes = reinterpret_cast<const uint8_t*>(&row);
            for (size_t b = 0; b < sizeof row; ++b) {
                if (bytes[b] != 0)
                    __builtin_trap();
            }
            continue;
        }
        if (row.code != (config.entries[i].code & 0xFF) || row.flags != (config.entries[i].flags & 0xFF))
            __builtin_trap();
        for (int v = 0; v < 10; ++v) {
            if (row.values[v] != (config.entries[i].values[v] & 0xFFFF))
                __builtin_trap();
        }
    }
    return 0;
}
