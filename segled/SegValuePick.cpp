/*
 * Chooses one temperature and one usage from a list of sensor readings and splits whole numbers
 * into digits. pick turns the source, vendor and graphics flag into two Rule values, searches the
 * list for each with firstMatch and overwrites just the values it found; no state is kept between
 * calls.
 */
#include "SegValuePick.h"

#include "SensorValueLookup.h"

#include <QtGlobal>

#include <climits>
#include <cmath>

namespace {

constexpr int kTemperatureType = 1;
constexpr int kUsageType = 7;
constexpr int kProcessorSensor = 11;
constexpr int kGraphicsSensor = 13;
constexpr int kLibraryReading = 10;
constexpr int kGpuReading = 101;
constexpr int kIntel = 0;

// What one walk over the list looks for.
struct Rule
{
    int readingType = 0;
    int sensorKind = 0;
    int readingKind = 0;
    bool (*extra)(const SensorReading&) = nullptr; // null: no further condition
};

bool hasDts(const SensorReading& r)
{
    return r.sensorName.contains(QLatin1String("DTS"));
}

bool lacksDts(const SensorReading& r)
{
    return !hasDts(r);
}

bool totalCpuUsage(const SensorReading& r)
{
    return r.readingLabel.startsWith(QLatin1String("Total CPU Usage"));
}

bool gpuD3dUsage(const SensorReading& r)
{
    return r.readingLabel.contains(QLatin1String("GPU D3D Usage"));
}

bool matches(const SensorReading& r, const Rule& rule)
{
    // The extra text test comes last, so it runs only for readings whose three numbers already
    // fit.
    return r.readingType == rule.readingType && r.sensorKind == rule.sensorKind
           && r.readingKind == rule.readingKind && (!rule.extra || rule.extra(r));
}

const SensorReading* firstMatch(const QVector<SensorReading>& readings, const Rule& rule)
{
    // List order decides between several matches. The result points into readings and is good only
    // while that list is unchanged.
    for (const SensorReading& r : readings) {
        if (matches(r, rule))
            return &r;
    }
    return nullptr;
}

bool isFahrenheit(const SensorReading& r)
{
    return r.unit == QStringLiteral("\u00B0F");
}

int digitOrBlank(int digit)
{
    return digit >= 0 && digit <= 9 ? digit : SegValuePick::kBlankDigit;
}

} // namespace

SegMonitorValues SegValuePick::pick(const QVector<SensorReading>& readings, int source, int cpuVendor,
                                    bool hasIntegratedGpu, SegMonitorValues previous)
{
    const bool intel = cpuVendor == kIntel;
    Rule temperature;
    Rule usage;
    if (source == kSourceCpu) {
        temperature = {kTemperatureType, kProcessorSensor, kLibraryReading, intel ? hasDts : nullptr};
        usage = {kUsageType, kProcessorSensor, kLibraryReading, intel ? totalCpuUsage : nullptr};
    } else {
        // On Intel with integrated graphics the GPU values come from the processor's sensor.
        // lacksDts then accepts just the temperatures that the CPU rule's hasDts refuses, so the
        // two sources cannot pick the same reading.
        const int kind = intel && hasIntegratedGpu ? kProcessorSensor : kGraphicsSensor;
        temperature = {kTemperatureType, kind, intel ? kLibraryReading : kGpuReading,
                       intel && hasIntegratedGpu ? lacksDts : nullptr};
        usage = {kUsageType, kind, kGpuReading, intel && !hasIntegratedGpu ? gpuD3dUsage : nullptr};
    }

    SegMonitorValues values = previous;
    if (const SensorReading* r = firstMatch(readings, temperature)) {
        // Converted before truncation: 100 °F is about 37.8 °C and is stored as 37.
        const double celsius = isFahrenheit(*r) ? (r->value - 32.0) * 5.0 / 9.0 : r->value;
        values.temperature = wholeValue(celsius);
    }
    if (const SensorReading* r = firstMatch(readings, usage))
        values.usage = wholeValue(r->value);
    return values;
}

std::array<int, 3> SegValuePick::digits(int value)
{
    const int hundreds = value / 100;
    const int tens = (value % 100) / 10;
    const int units = value % 10;
    // 105 gives 1, 0, 5; 7 gives blank, blank, 7; 1234 gives blank, 3, 4, as a hundreds place of
    // 12 has no digit.
    return {hundreds == 0 ? kBlankDigit : digitOrBlank(hundreds),
            hundreds == 0 && tens == 0 ? kBlankDigit : digitOrBlank(tens), digitOrBlank(units)};
}

int SegValuePick::wholeValue(double value)
{
    // Held to the int range while still 64 bits wide; narrowing first could turn 3,000,000,000
    // into a negative number.
    return int(qBound<qint64>(INT_MIN, SensorValueLookup::truncated(value), INT_MAX));
}
