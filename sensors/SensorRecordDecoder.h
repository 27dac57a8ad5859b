#pragma once

#include "SensorReading.h"
#include "SensorReadingRecord.h"

#include <QString>

// Turns the library's raw bytes into readings. Texts are read only within their fields
// (up to the first NUL, or the field's end when a library forgot the terminator); a value
// that is not a finite number reads 0.
class SensorRecordDecoder
{
public:
    static SensorReading decode(const SensorReadingRecord& record, int sensorIndex, const QString& sensorName);
    static QString text(const char* field, int fieldBytes);
    static double finiteOrZero(double value);
};
