#pragma once

#include "SensorReadingRecord.h"

// The sensor library's seven functions, as the program calls them. Bound once and kept
// for the life of the process.
struct SensorLibFunctions
{
    using InitFn = int (*)(unsigned int flags);
    using CloseFn = void (*)();
    using SensorCountFn = int (*)();
    using SelectSensorFn = void (*)(int sensorIndex);
    using SensorNameFn = void (*)(int sensorIndex, char* buffer, int size);
    using ReadingFn = bool (*)(int readingType, int sensorIndex, int readingIndex, SensorReadingRecord* out);
    using RefreshFn = void (*)();

    InitFn init = nullptr;                 // ordinal 590
    CloseFn close = nullptr;               // ordinal 906
    SensorCountFn sensorCount = nullptr;   // ordinal 883
    SelectSensorFn selectSensor = nullptr; // ordinal 749
    SensorNameFn sensorName = nullptr;     // ordinal 618
    ReadingFn reading = nullptr;           // ordinal 106
    RefreshFn refresh = nullptr;           // ordinal 726

    bool complete() const
    {
        return init && close && sensorCount && selectSensor && sensorName && reading && refresh;
    }
};
