#pragma once

#include "SensorReading.h"

#include <QVector>

// The two averages over the processor's cores that the program adds to the list:
// "Core Average Clock" (type 128) over the core clocks that are not "Effective" clocks, and
// "CPU Average Volt" (type 129) over the cores' VID voltages. With no contributor the
// average reads 0 (never 0/0) with an empty unit.
class ReadingAverager
{
public:
    static void updateAverages(QVector<SensorReading>* readings);
};
