/*
 * Builds SensorReading rows by hand: segTemperature and segUsage fix the reading type at 1 or 7,
 * together with a label or unit, and go through segReading, which fills seven fields and leaves
 * the rest as SensorReading itself starts them.
 */
#pragma once

// Readings as the segment-LED value pick sees them, built from the few fields it reads.
#include "SensorReading.h"

#include <QString>

inline SensorReading segReading(int readingType, int sensorKind, int readingKind, const QString& sensorName,
                                const QString& readingLabel, double value,
                                const QString& unit = QString())
{
    SensorReading r;
    r.readingType = readingType;
    r.sensorKind = sensorKind;
    r.readingKind = readingKind;
    r.sensorName = sensorName;
    r.readingLabel = readingLabel;
    r.value = value;
    r.unit = unit;
    return r;
}

// The unit affects the value picked: 95 with a Fahrenheit unit comes out as 35.
inline SensorReading segTemperature(int sensorKind, int readingKind, const QString& sensorName, double value,
                                    const QString& unit = QStringLiteral("\u00B0C"))
{
    return segReading(1, sensorKind, readingKind, sensorName, QStringLiteral("Temperature"), value, unit);
}

inline SensorReading segUsage(int sensorKind, int readingKind, const QString& readingLabel, double value)
{
    return segReading(7, sensorKind, readingKind, QStringLiteral("Sensor"), readingLabel, value,
                      QStringLiteral("%"));
}
