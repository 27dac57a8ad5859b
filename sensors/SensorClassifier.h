#pragma once

#include "HardwareFacts.h"
#include "SensorBinding.h"
#include "SensorReading.h"

#include <QVector>

// Ties each of the 35 sensor item kinds to the first reading that passes the kind's test;
// 35 entries in kind order, so entry k serves kind k.
class SensorClassifier
{
public:
    static QVector<SensorBinding> classify(const QVector<SensorReading>& readings, const HardwareFacts& facts);

private:
    static int gpuTemperature(const QVector<SensorReading>& readings, const HardwareFacts& facts);
};
