#pragma once

#include <QMetaType>
#include <QString>

// One entry of the global reading list: a reading of the sensor library, or one the
// program makes itself (core averages, disk totals, sound volume). A plain value: copies
// hold their own strings.
struct SensorReading
{
    int sensorIndex = -1;
    QString sensorName;
    QString sensorLabel;
    int sensorKind = 0;   // 0 program, 10 memory, 11 processor, 12 board, 13 graphics, 15 drive, 16 network
    QString readingLabel;
    int readingKind = 0;
    int readingType = 0;  // 1 temperature, 2 voltage, 3 fan, 5 power, 6 clock, 7 usage, 8 other; 128-130 program
    double value = 0.0;
    QString unit;
};

Q_DECLARE_METATYPE(SensorReading)
