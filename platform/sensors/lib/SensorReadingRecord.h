#pragma once

#include <cstddef>
#include <cstdint>

// One reading as the sensor library hands it to the program: a fixed 464-byte layout,
// little-endian, the double 8-byte aligned. Shared by the library (which fills it) and the
// program (which decodes it), so both sides are checked against the same offsets.
struct SensorReadingRecord
{
    static constexpr std::size_t kUnitBytes = 32;
    static constexpr std::size_t kSensorLabelBytes = 256;
    static constexpr std::size_t kReadingLabelBytes = 128;

    std::uint8_t valid;                 // nonzero when the library filled the record
    std::uint8_t padding0[7];
    double value;
    char unit[kUnitBytes];              // NUL-terminated UTF-8
    std::int32_t sensorKind;
    std::uint8_t unused0[8];
    char sensorLabel[kSensorLabelBytes]; // NUL-terminated UTF-8
    std::int32_t readingKind;
    std::uint8_t unused1[8];
    char readingLabel[kReadingLabelBytes]; // NUL-terminated UTF-8
    std::int32_t readingType;
    std::uint8_t padding1[4];
};

static_assert(sizeof(SensorReadingRecord) == 464, "the library's reading record is 464 bytes");
static_assert(alignof(SensorReadingRecord) == 8, "the record's double is 8-byte aligned");
static_assert(offsetof(SensorReadingRecord, valid) == 0, "valid at 0");
static_assert(offsetof(SensorReadingRecord, value) == 8, "value at 8");
static_assert(offsetof(SensorReadingRecord, unit) == 16, "unit at 16");
static_assert(offsetof(SensorReadingRecord, sensorKind) == 48, "sensorKind at 48");
static_assert(offsetof(SensorReadingRecord, sensorLabel) == 60, "sensorLabel at 60");
static_assert(offsetof(SensorReadingRecord, readingKind) == 316, "readingKind at 316");
static_assert(offsetof(SensorReadingRecord, readingLabel) == 328, "readingLabel at 328");
static_assert(offsetof(SensorReadingRecord, readingType) == 456, "readingType at 456");

// Size of the sensor name buffer the program passes to the name function, terminator included.
constexpr int kSensorNameBytes = 256;
