#pragma once

#include "HardwareFacts.h"
#include "SensorReading.h"

#include <QVector>

// The rules that turn the first full read into device facts. Pure functions over the
// reading list, so each rule is tested on its own.
class HardwareIdentifier
{
public:
    // Tests one sensor name for the processor vendor. True when the search is over (the
    // name holds "CPU"); the vendor is set only when the name also holds "Intel" or "AMD".
    static bool decideVendor(const QString& sensorName, int* cpuVendor);
    // An Intel processor whose "Enhanced" sensor reports a "GPU Clock".
    static bool integratedGpu(int cpuVendor, const QVector<SensorReading>& readings);
    // One name per drive reading, in list order.
    static QStringList driveSensorNames(const QVector<SensorReading>& readings);
    // cpuName, gpuName, gpuSensorName and gpuCount from the list and the first adapter.
    static void detectDevices(const QVector<SensorReading>& readings, const QString& adapterName, HardwareFacts* facts);
    // The first network sensor whose "Total DL" is above 0.
    static QString networkAdapterName(const QVector<SensorReading>& readings);
};
