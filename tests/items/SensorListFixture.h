#pragma once

// Fills the global reading and binding lists the way the sensor manager does, for tests
// of the items and panels that read them, and gives those items a sensor manager whose
// library never loads (its thread is never started: the test emits its signal).
#include "DispSensorManager.h"
#include "SensorBinding.h"
#include "SensorBindingList.h"
#include "SensorPlatform.h"
#include "SensorReading.h"
#include "SensorReadingList.h"

#include <QVector>

#include <memory>

inline SensorReading fixtureReading(double value, const QString& unit)
{
    SensorReading r;
    r.value = value;
    r.unit = unit;
    return r;
}

inline SensorBinding fixtureBinding(int kind, int readingIndex, const QString& text = QString())
{
    SensorBinding b;
    b.itemKind = kind;
    b.readingIndex = readingIndex;
    b.text = text;
    return b;
}

// A manager without library: not initialised, no thread, nothing in the lists.
inline std::unique_ptr<DispSensorManager> idleSensorManager()
{
    return std::make_unique<DispSensorManager>(SensorPlatform{});
}

inline void setSensorLists(const QVector<SensorReading>& readings, const QVector<SensorBinding>& bindings)
{
    sensorReadingList.reset(readings);
    sensorBindingList.assign(bindings);
}
