/*
 * Ties sensor item kinds to positions in the reading list by testing each reading's numeric codes,
 * names and labels. Small helpers build the tests as closures, firstMatch runs one test over the
 * list, and classify makes these calls in kind order. That call order alone decides which kind an
 * entry serves. Kinds without a reading of their own get a code instead: fixed text, a sum, or not
 * found. The positions are valid only for a list with the same order as the one passed in.
 */
#include "SensorClassifier.h"

#include "SensorItemKind.h"

#include <functional>

namespace {

using Test = std::function<bool(const SensorReading&)>;

// The first two rows are compared with readingType, the third with sensorKind. readingKind has its
// own numbering, written out in the tests, so a 10 there is not kMemory.
constexpr int kTemperature = 1, kVoltage = 2, kFan = 3, kPower = 5, kClock = 6, kUsage = 7, kOther = 8;
constexpr int kAverageClock = 128, kAverageVolt = 129, kDiskSize = 130;
constexpr int kProgram = 0, kMemory = 10, kProcessor = 11, kBoard = 12, kGraphics = 13, kDrive = 15, kNetwork = 16;

// List order decides between several candidates: if positions 4 and 9 both pass, the result is 4.
// An empty list gives BindingNotFound.
int firstMatch(const QVector<SensorReading>& readings, const Test& test)
{
    for (int i = 0; i < readings.size(); ++i) {
        if (test(readings.at(i)))
            return i;
    }
    return SensorBinding::BindingNotFound;
}

// The closure captures by value, so it stays valid after this helper has returned.
Test shape(int type, int sensorKind, int readingKind)
{
    return [=](const SensorReading& r) {
        return r.readingType == type && r.sensorKind == sensorKind && r.readingKind == readingKind;
    };
}

// The label needs only to contain the part, but upper and lower case must agree.
Test labelled(int type, int sensorKind, int readingKind, const QString& part)
{
    return [=](const SensorReading& r) {
        return r.readingType == type && r.sensorKind == sensorKind && r.readingKind == readingKind
            && r.readingLabel.contains(part);
    };
}

// The sensor name must equal gpu exactly, which keeps readings of a second adapter out. Without a
// part the label does not narrow the match.
Test ofGpu(int type, int sensorKind, int readingKind, const QString& gpu, const QString& part = QString())
{
    return [=](const SensorReading& r) {
        return r.readingType == type && r.sensorKind == sensorKind && r.readingKind == readingKind
            && r.sensorName == gpu && r.readingLabel.contains(part);
    };
}

// Program readings share one sensor kind, so the sensor label must contain "System" as well.
Test system(int type, const QString& part)
{
    return [=](const SensorReading& r) {
        return r.readingType == type && r.sensorKind == kProgram && r.readingKind == 0
            && r.readingLabel.contains(part) && r.sensorLabel.contains(QLatin1String("System"));
    };
}

} // namespace

// On Intel with at most one GPU this takes a processor temperature whose sensor name lacks "DTS".
// Kind 0 demands "DTS" on Intel, so there the two kinds never share a reading.
int SensorClassifier::gpuTemperature(const QVector<SensorReading>& readings, const HardwareFacts& facts)
{
    if (facts.cpuVendor == HardwareFacts::VendorIntel && facts.gpuCount <= 1) {
        return firstMatch(readings, [](const SensorReading& r) {
            return r.readingType == kTemperature && r.readingKind == 10 && r.sensorKind == kProcessor
                && !r.sensorName.contains(QLatin1String("DTS"));
        });
    }
    // The reading must belong to the chosen GPU, and the brand in its sensor name selects the
    // reading kind: 101 for "AMD", 10 for "NVIDIA". A name with neither word matches nothing.
    if (facts.cpuVendor == HardwareFacts::VendorAmd || facts.cpuVendor == HardwareFacts::VendorIntel) {
        return firstMatch(readings, [&facts](const SensorReading& r) {
            if (r.sensorKind != kGraphics || r.readingType != kTemperature || r.sensorName != facts.gpuSensorName)
                return false;
            if (r.sensorName.contains(QLatin1String("AMD")))
                return r.readingKind == 101;
            return r.sensorName.contains(QLatin1String("NVIDIA")) && r.readingKind == 10;
        });
    }
    return SensorBinding::BindingNotFound;
}

QVector<SensorBinding> SensorClassifier::classify(const QVector<SensorReading>& readings, const HardwareFacts& facts)
{
    const QString gpu = facts.gpuSensorName;
    const bool intel = facts.cpuVendor == HardwareFacts::VendorIntel;
    // value(0) gives an empty name when no drive is listed, where at(0) would be out of range.
    const QString firstDrive = facts.driveSensorNames.value(0);
    const Test never = [](const SensorReading&) { return false; };

    QVector<SensorBinding> bindings;
    // The number of entries so far becomes the kind, so the first call makes kind 0. Leaving out
    // or moving a call shifts the kinds after it, which is why a failed search still adds an
    // entry.
    auto add = [&bindings](int readingIndex, const QString& text = QString()) {
        SensorBinding binding;
        binding.itemKind = bindings.size();
        binding.readingIndex = readingIndex;
        binding.text = text;
        bindings.append(binding);
    };
    auto search = [&](const Test& test) { add(firstMatch(readings, test)); };

    search([intel](const SensorReading& r) {                               // 0 CPU Temperature
        return r.readingType == kTemperature && r.sensorKind == kProcessor && r.readingKind == 10
            && (!intel || r.sensorName.contains(QLatin1String("DTS")));
    });
    // Kinds 1 and 5 look for the averages the program makes itself (types 128 and 129), so those
    // must be in the list before classify runs.
    search(shape(kAverageClock, kProcessor, 11));                          // 1 CPU Frequency
    search([](const SensorReading& r) {                                    // 2 CPU Usage
        return r.readingType == kUsage && r.sensorKind == kProcessor && r.readingKind == 10
            && r.readingLabel.startsWith(QLatin1String("Total CPU Usage"));
    });
    search(labelled(kPower, kProcessor, 10, QStringLiteral("CPU Package Power"))); // 3 CPU Power
    search(shape(kFan, kBoard, 14));                                       // 4 CPU Fan
    search(shape(kAverageVolt, kProcessor, 11));                           // 5 CPU Voltage
    add(SensorBinding::BindingTextOnly, facts.cpuName);                    // 6 CPU Name
    add(gpuTemperature(readings, facts));                                  // 7 GPU Temperature
    // A GPU name without "GPU" in it gets the test that always fails, so the entry keeps its place
    // but reads as not found.
    search(gpu.contains(QLatin1String("GPU")) ? ofGpu(kClock, kGraphics, 101, gpu) : never); // 8 GPU Frequency
    {                                                                      // 9 GPU Usage
        // Two searches make "GPU Core Load" win wherever it stands. With "GPU D3D Usage" at 20 and
        // "GPU Core Load" at 25 the result is 25; one test for either label would give 20.
        int found = firstMatch(readings, ofGpu(kUsage, kGraphics, 101, gpu, QStringLiteral("GPU Core Load")));
        if (found == SensorBinding::BindingNotFound)
            found = firstMatch(readings, ofGpu(kUsage, kGraphics, 101, gpu, QStringLiteral("GPU D3D Usage")));
        add(found);
    }
    search(ofGpu(kOther, kGraphics, 0, gpu, QStringLiteral("GPU Memory Allocated"))); // 10
    search(ofGpu(kOther, kGraphics, 0, gpu, QStringLiteral("GPU Memory Available"))); // 11
    // Same type and sensor as kind 8; only reading kind 32 instead of 101 tells the memory clock
    // from the core clock.
    search(ofGpu(kClock, kGraphics, 32, gpu));                             // 12 GPU Memory Clock
    search(ofGpu(kUsage, kGraphics, 32, gpu));                             // 13 GPU Memory Usage
    search(ofGpu(kPower, kGraphics, 10, gpu));                             // 14 GPU Power
    search(ofGpu(kFan, kGraphics, 0, gpu));                                // 15 GPU Fan
    search(ofGpu(kVoltage, kGraphics, 101, gpu));                          // 16 GPU Voltage
    add(SensorBinding::BindingTextOnly, facts.gpuName);                    // 17 GPU Name
    search(labelled(kOther, kMemory, 32, QStringLiteral("Physical Memory Load")));      // 18
    search(labelled(kOther, kMemory, 32, QStringLiteral("Physical Memory Used")));      // 19
    search(labelled(kOther, kMemory, 32, QStringLiteral("Physical Memory Available"))); // 20
    // Adds kinds 20 and 19, available plus used, so it must stay directly behind them: 10000
    // available and 6000 used give 16000.
    add(SensorBinding::BindingSumOfPrevious);                              // 21 Total memory
    add(SensorBinding::BindingTextOnly, facts.memoryName);                 // 22 Memory Name
    search(shape(kFan, kBoard, 800));                                      // 23 CHA Fan
    search(shape(kFan, kBoard, 901));                                      // 24 Pump Fan
    search(shape(kFan, kBoard, 706));                                      // 25 System Fan
    // ofGpu compares any sensor name, so here it receives the network adapter's name.
    search(ofGpu(kOther, kNetwork, 0, facts.networkAdapter, QStringLiteral("Current DL rate"))); // 26
    search(ofGpu(kOther, kNetwork, 0, facts.networkAdapter, QStringLiteral("Current UP rate"))); // 27
    search(system(kUsage, QStringLiteral("Sound Volume")));                // 28
    search(system(kDiskSize, QStringLiteral("Disk Total")));               // 29
    search(system(kDiskSize, QStringLiteral("Disk Used")));                // 30
    search(system(kDiskSize, QStringLiteral("Disk Available")));           // 31
    search(system(kUsage, QStringLiteral("Disk Load")));                   // 32
    // Only the first listed drive counts, and its label must match in full.
    search([&firstDrive](const SensorReading& r) {                         // 33 Disk Temperature
        return r.readingType == kTemperature && r.sensorKind == kDrive && r.readingKind == 0
            && r.readingLabel == QLatin1String("Drive Temperature") && r.sensorName == firstDrive;
    });
    search(labelled(kOther, kProgram, 0, QStringLiteral("Framerate Displayed (avg)"))); // 34 FPS
    // Checked in debug builds only. It catches a missing or extra call, but not two calls that
    // changed places.
    Q_ASSERT(bindings.size() == SensorItemKindCount);
    return bindings;
}
