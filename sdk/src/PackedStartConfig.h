#pragma once

#include "VexaDisplaySdk.h"

#include <cstddef>
#include <cstdint>

namespace vexa {

// One timing row as the chip's flash and the built-in timing table keep it: 22 bytes.
struct __attribute__((packed)) PackedTiming
{
    uint8_t code;
    uint8_t flags;
    uint16_t values[10];
};

// The library's copy of the host's StartConfig: 488 bytes, handed to every USB display.
// Only the first appendCount rows carry meaning.
struct __attribute__((packed)) PackedStartConfig
{
    int32_t mode;
    uint8_t edid[128];
    int32_t appendCount;
    PackedTiming rows[VEXA_MAX_TIMING_ENTRIES];
};

static_assert(sizeof(PackedTiming) == 22, "timing row is 22 bytes");
static_assert(sizeof(PackedStartConfig) == 488, "packed start configuration is 488 bytes");
static_assert(offsetof(PackedStartConfig, rows) == 136, "rows follow appendCount");

// Copies mode, EDID and the first appendCount rows (clamped to 0..16; no row beyond the
// clamped count is read from config) keeping the low byte of code and flags and the low
// 16 bits of each value. Rows past appendCount are zero.
PackedStartConfig packStartConfig(const StartConfig& config);

} // namespace vexa
