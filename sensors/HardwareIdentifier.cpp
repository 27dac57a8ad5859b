/*
 * Derives facts about processor, graphics, drives and network from the reading list by matching
 * sensor kind numbers and words in names and labels. The vendor has to be decided first, from
 * sensor names alone, because integratedGpu() depends on it. The other functions scan the list in
 * order and, where one device is wanted, take the first match.
 */
#include "HardwareIdentifier.h"

namespace {

constexpr int kProcessorSensor = 11;
constexpr int kGraphicsSensor = 13;
constexpr int kDriveSensor = 15;
constexpr int kNetworkSensor = 16;

} // namespace

bool HardwareIdentifier::decideVendor(const QString& sensorName, int* cpuVendor)
{
    if (!sensorName.contains(QLatin1String("CPU")))
        return false;
    if (sensorName.contains(QLatin1String("Intel")))
        *cpuVendor = HardwareFacts::VendorIntel;
    else if (sensorName.contains(QLatin1String("AMD")))
        *cpuVendor = HardwareFacts::VendorAmd;
    return true;
}

bool HardwareIdentifier::integratedGpu(int cpuVendor, const QVector<SensorReading>& readings)
{
    if (cpuVendor != HardwareFacts::VendorIntel)
        return false;
    for (const SensorReading& r : readings) {
        if (r.sensorKind == kProcessorSensor && r.sensorName.contains(QLatin1String("Enhanced"))
            && r.readingLabel.contains(QLatin1String("GPU Clock")))
            return true;
    }
    return false;
}

QStringList HardwareIdentifier::driveSensorNames(const QVector<SensorReading>& readings)
{
    QStringList names;
    for (const SensorReading& r : readings) {
        if (r.sensorKind == kDriveSensor)
            names.append(r.sensorName);
    }
    return names;
}

void HardwareIdentifier::detectDevices(const QVector<SensorReading>& readings, const QString& adapterName, HardwareFacts* facts)
{
    facts->gpuCount = 0;
    facts->gpuName.clear();
    facts->gpuSensorName.clear();
    for (const SensorReading& r : readings) {
        if (r.sensorKind == kProcessorSensor && r.sensorName.contains(QLatin1String("CPU [#0]:"))) {
            facts->cpuName = r.sensorLabel;
            break;
        }
    }

    // Intel is tested first, then NVIDIA, then AMD. Without a match the word stays empty, which
    // every label contains, so the first graphics reading then supplies the names.
    QString vendorWord;
    if (adapterName.contains(QLatin1String("Intel")))
        vendorWord = QStringLiteral("Intel");
    else if (adapterName.contains(QLatin1String("NVIDIA")))
        vendorWord = QStringLiteral("NVIDIA");
    else if (adapterName.contains(QLatin1String("AMD")))
        vendorWord = QStringLiteral("AMD");

    // Counts runs of graphics readings of one sensor: the list keeps a sensor's readings together.
    QString lastCounted;
    // Sensor names A, A, B count as two, but A, B, A would count as three, so the result depends
    // on that grouping.
    for (const SensorReading& r : readings) {
        if (r.sensorKind == kGraphicsSensor && r.sensorName != lastCounted) {
            ++facts->gpuCount;
            lastCounted = r.sensorName;
        }
    }
    for (const SensorReading& r : readings) {
        if (r.sensorKind == kGraphicsSensor && r.sensorLabel.contains(vendorWord)) {
            facts->gpuSensorName = r.sensorName;
            facts->gpuName = r.sensorLabel;
            break;
        }
    }
}

// Asking for a value above 0 passes over an adapter without a download total, even if it comes
// earlier in the list. If none qualifies, the result is empty.
QString HardwareIdentifier::networkAdapterName(const QVector<SensorReading>& readings)
{
    for (const SensorReading& r : readings) {
        if (r.readingType == 8 && r.sensorKind == kNetworkSensor && r.readingKind == 0
            && r.readingLabel.contains(QLatin1String("Total DL")) && r.value > 0)
            return r.sensorName;
    }
    return QString();
}
