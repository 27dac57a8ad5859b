/*
 * Chooses a default reading for each of the six tiles and turns a value into a tile's text and
 * bar. defaultPositions() takes three tiles from the classifier's bindings and finds the other
 * three by scanning the readings itself; a miss on either path ends as kNoReading. startChoice()
 * then weighs a stored text against such a default. show() serves a tile that has a reading,
 * noReading() one that has none.
 */
#include "SystemInfoTileRules.h"

#include "SensorBinding.h"
#include "SensorClassifier.h"
#include "SensorItemKind.h"

#include <cmath>
#include <functional>

namespace {

// kClock and kUsage are compared with readingType, kProcessor and kGraphics with sensorKind, and
// kGraphicsReading with readingKind. The three fields are numbered separately, so the constants
// must not be mixed.
constexpr int kClock = 6, kUsage = 7;
constexpr int kProcessor = 11, kGraphics = 13;
constexpr int kGraphicsReading = 101;

// Integers beyond this are not told apart by a double anyway; the bound keeps the bar's
// arithmetic in range.
constexpr double kValueBound = 9007199254740992.0; // 2^53

// The first match in list order wins, so the order of the readings decides between several that
// fit. An empty list gives kNoReading.
int firstPosition(const QVector<SensorReading>& readings, const std::function<bool(const SensorReading&)>& test)
{
    for (int i = 0; i < readings.size(); ++i) {
        if (test(readings.at(i)))
            return i;
    }
    return SystemInfoTileRules::kNoReading;
}

// A binding's code for "no reading" (and any position outside the list) names no reading.
int positionOf(const SensorBinding& binding, int listSize)
{
    return binding.readingIndex >= 0 && binding.readingIndex < listSize ? binding.readingIndex
                                                                         : SystemInfoTileRules::kNoReading;
}

} // namespace

std::array<int, SystemInfoTileRules::kTileCount>
SystemInfoTileRules::defaultPositions(const QVector<SensorReading>& readings, const HardwareFacts& facts)
{
    // Tiles 1, 2 and 4 show what the CPU Temperature, CPU Frequency and GPU Temperature
    // items show.
    const QVector<SensorBinding> bindings = SensorClassifier::classify(readings, facts);
    const int size = readings.size();

    // Matched by prefix: whatever follows these words in the label is ignored.
    const int cpuLoad = firstPosition(readings, [](const SensorReading& r) {
        return r.readingType == kUsage && r.sensorKind == kProcessor
            && r.readingLabel.startsWith(QLatin1String("Total CPU Usage"));
    });
    // An Intel processor's own graphics clock when it is the only graphics processor.
    const bool integrated = facts.cpuVendor == HardwareFacts::VendorIntel && facts.gpuCount == 1 && facts.hasIntegratedGpu;
    // The same clock reading is sought under the processor's sensor in the integrated case and
    // under a graphics sensor otherwise, for example when an Intel machine has two graphics
    // processors.
    const int gpuClock = firstPosition(readings, [integrated](const SensorReading& r) {
        return r.readingType == kClock && r.readingKind == kGraphicsReading
            && r.sensorKind == (integrated ? kProcessor : kGraphics);
    });
    const QString gpu = facts.gpuSensorName;
    // Accepts two sources: the graphics sensor that bears the chosen name, or a processor sensor
    // with a different name. Other graphics sensors are passed over, and if both sources are
    // present the earlier in the list wins.
    const int gpuLoad = firstPosition(readings, [&gpu](const SensorReading& r) {
        if (r.readingType != kUsage || r.readingKind != kGraphicsReading
            || !r.readingLabel.contains(QLatin1String("GPU D3D Usage")))
            return false;
        return (r.sensorKind == kGraphics && r.sensorName == gpu) || (r.sensorKind == kProcessor && r.sensorName != gpu);
    });

    // The order is that of the tiles, 1 to 6. bindings is indexed by item kind, so the
    // classifier's result must reach as far as these three kinds.
    return {positionOf(bindings.at(CpuTemperature), size), positionOf(bindings.at(CpuFrequency), size), cpuLoad,
            positionOf(bindings.at(GpuTemperature), size), gpuClock, gpuLoad};
}

SystemInfoTileRules::StartChoice SystemInfoTileRules::startChoice(const QString& storedText, int listSize,
                                                                  int defaultPosition)
{
    // toInt() gives 0 for text such as "abc", which would pass for the first row; the flag
    // prevents that. In a list of 5, "4" is taken and "5" falls back to the default.
    bool number = false;
    const int position = storedText.toInt(&number);
    if (number && position >= 0 && position < listSize)
        return {position, true};
    return {defaultPosition, false};
}

SystemInfoTileRules::TileShow SystemInfoTileRules::show(double value, const QString& unit)
{
    // NaN is caught first because converting it to an integer is undefined; infinities are cut to
    // the bound. 59.9 shows as 59 and -0.7 as 0.
    const qint64 whole = std::isnan(value) ? 0 : qint64(std::trunc(qBound(-kValueBound, value, kValueBound)));
    TileShow shown;
    shown.valueText = QString::number(whole);
    // Multiplying before dividing keeps the fraction: 4200 MHz gives 42, where 4200 / 10000 would
    // already be 0. In °F, 104 gives 52. Even the bound times 100 fits in 64 bits.
    qint64 bar = whole;
    if (unit == QLatin1String("MHz") || unit == QLatin1String("MB") || unit == QLatin1String("KB/s"))
        bar = whole * 100 / 10000;
    else if (unit == QStringLiteral("\u00B0F"))
        bar = whole * 100 / 200;
    // 12000 MHz gives 120, so the bar is left unset while the text still shows 12000.
    if (bar >= 0 && bar <= 100)
        shown.bar = int(bar);
    return shown;
}

SystemInfoTileRules::TileShow SystemInfoTileRules::noReading()
{
    TileShow shown;
    // Set to 0 rather than left empty, since an empty bar value would keep the previous reading's
    // length on the tile.
    shown.bar = 0;
    return shown;
}
