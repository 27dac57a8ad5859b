// Decoding the library's 464-byte reading record from any bytes: texts stay inside their
// fields and the value is always finite.
#include "SensorLibrary.h"
#include "SensorRecordDecoder.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SensorReadingRecord record;
    std::memset(&record, 0, sizeof record);
    std::memcpy(&record, data, size < sizeof record ? size : sizeof record);
    const SensorReading reading = SensorRecordDecoder::decode(record, 0, QString());
    if (!std::isfinite(reading.value) || reading.sensorLabel.size() > 256 || reading.readingLabel.size() > 128
        || reading.unit.size() > 32)
        __builtin_trap();

    // The library's side: any text fits its field, terminated.
    const std::string text(reinterpret_cast<const char*>(data), size);
    SensorLibrary::copyText(record.unit, sizeof record.unit, text);
    if (!std::memchr(record.unit, '\0', sizeof record.unit))
        __builtin_trap();
    return 0;
}
