/*
 * Converts a raw library record into a reading that holds its own strings and a finite value.
 */
#include "SensorRecordDecoder.h"

#include <cmath>
#include <cstring>

SensorReading SensorRecordDecoder::decode(const SensorReadingRecord& record, int sensorIndex, const QString& sensorName)
{
    SensorReading reading;
    reading.sensorIndex = sensorIndex;
    reading.sensorName = sensorName;
    // sizeof gives the field's capacity only because it is applied to the array in the record, not
    // to a pointer.
    reading.sensorLabel = text(record.sensorLabel, sizeof record.sensorLabel);
    reading.sensorKind = record.sensorKind;
    reading.readingLabel = text(record.readingLabel, sizeof record.readingLabel);
    reading.readingKind = record.readingKind;
    reading.readingType = record.readingType;
    reading.value = finiteOrZero(record.value);
    reading.unit = text(record.unit, sizeof record.unit);
    return reading;
}

QString SensorRecordDecoder::text(const char* field, int fieldBytes)
{
    if (!field || fieldBytes <= 0)
        return QString();
    // The search stops at the field's end: "CPU" in an 8-byte field gives length 3, and a field
    // without a NUL gives 8.
    const void* end = std::memchr(field, '\0', static_cast<std::size_t>(fieldBytes));
    const int length = end ? static_cast<int>(static_cast<const char*>(end) - field) : fieldBytes;
    return QString::fromUtf8(field, length);
}

double SensorRecordDecoder::finiteOrZero(double value)
{
    // Catches NaN and both infinities, which would otherwise spread through any sum.
    return std::isfinite(value) ? value : 0.0;
}
