/*
 * Converts the host's StartConfig into its packed form and checks at compile time that the public
 * records have the expected byte layout. The packed record is zeroed first, then takes the mode,
 * the EDID bytes and a bounded number of timing rows.
 */
#include "PackedStartConfig.h"

#include <algorithm>
#include <cstring>

namespace vexa {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "records are laid out little-endian");

// The C records must keep their byte layout on every compiler.
static_assert(sizeof(TimingEntry) == 48, "TimingEntry is 48 bytes");
static_assert(offsetof(StartConfig, edid) == 4, "StartConfig.edid at 4");
static_assert(offsetof(StartConfig, appendCount) == 132, "StartConfig.appendCount at 132");
static_assert(offsetof(StartConfig, entries) == 136, "StartConfig.entries at 136");
static_assert(sizeof(DisplayMode) == 12, "DisplayMode is 12 bytes");
static_assert(sizeof(DeviceListEntry) == 8, "DeviceListEntry is 8 bytes");
// With modes at offset 64, the remaining 240 bytes hold 20 DisplayMode records of 12 bytes.
static_assert(sizeof(DeviceInfo) == 304, "DeviceInfo is 304 bytes");
static_assert(offsetof(DeviceInfo, serial) == 12, "DeviceInfo.serial at 12");
static_assert(offsetof(DeviceInfo, flags) == 44, "DeviceInfo.flags at 44");
static_assert(offsetof(DeviceInfo, modeCount) == 48, "DeviceInfo.modeCount at 48");
static_assert(offsetof(DeviceInfo, refreshHz) == 60, "DeviceInfo.refreshHz at 60");
static_assert(offsetof(DeviceInfo, modes) == 64, "DeviceInfo.modes at 64");
static_assert(sizeof(PictureDesc) == 16, "PictureDesc is 16 bytes");
static_assert(offsetof(PictureDesc, pixels) == 8, "PictureDesc.pixels at 8");

PackedStartConfig packStartConfig(const StartConfig& config)
{
    PackedStartConfig packed;
    // Clears padding and unused rows too, so equal configurations pack to equal bytes.
    std::memset(&packed, 0, sizeof packed);
    packed.mode = config.mode;
    std::memcpy(packed.edid, config.edid, sizeof packed.edid);
    // Bounds the loop for negative or oversized counts, and the packed record carries the bounded
    // count, not the caller's.
    const int count = std::clamp(config.appendCount, 0, static_cast<int>(VEXA_MAX_TIMING_ENTRIES));
    packed.appendCount = count;
    for (int i = 0; i < count; ++i) {
        const TimingEntry& entry = config.entries[i];
        PackedTiming row;
        // Only the low bits survive the narrowing: a code of 257 is stored as 1, and below a value
        // of 65537 also becomes 1.
        row.code = static_cast<uint8_t>(entry.code & 0xFF);
        row.flags = static_cast<uint8_t>(entry.flags & 0xFF);
        for (int v = 0; v < 10; ++v)
            row.values[v] = static_cast<uint16_t>(entry.values[v] & 0xFFFF);
        packed.rows[i] = row;
    }
    return packed;
}

} // namespace vexa
