// "sensorName.cfg" from any bytes: the remarks of rows 0 to 63 and the six tiles' choices
// read back through the sensor-names store, and the tiles' start decision over a fixed
// reading list. A remark reads the same alone as in a batch, writing the missing defaults
// leaves the file reading as promised, and no tile starts on a position outside the list.
#include "HardwareFacts.h"
#include "SensorNameConfig.h"
#include "SensorReading.h"
#include "SystemInfoTileRules.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

constexpr int kRows = 64;
constexpr int kListSize = 8;

// Eight readings where every tile's default rule finds a match.
QVector<SensorReading> readingList()
{
    auto reading = [](const char* sensor, int sensorKind, const char* label, int readingKind, int type) {
        SensorReading r;
        r.sensorName = QString::fromLatin1(sensor);
        r.sensorLabel = r.sensorName;
        r.sensorKind = sensorKind;
        r.readingLabel = QString::fromLatin1(label);
        r.readingKind = readingKind;
        r.readingType = type;
        return r;
    };
    return {reading("", 11, "Core Average Clock", 11, 128), reading("", 11, "CPU Average Volt", 11, 129),
            reading("CPU [#0]: AMD", 11, "Total CPU Usage", 10, 7), reading("CPU [#0]: AMD", 11, "CPU (Tctl/Tdie)", 10, 1),
            reading("GPU [#0]: AMD", 13, "GPU Temperature", 101, 1), reading("GPU [#0]: AMD", 13, "GPU Clock", 101, 6),
            reading("GPU [#0]: AMD", 13, "GPU D3D Usage", 101, 7), reading("System: Memory", 10, "Physical Memory Load", 32, 8)};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir* folder = new QTemporaryDir;
    static const QVector<SensorReading> readings = readingList();
    static HardwareFacts facts = [] {
        HardwareFacts f;
        f.cpuVendor = HardwareFacts::VendorAmd;
        f.gpuCount = 1;
        f.gpuSensorName = QStringLiteral("GPU [#0]: AMD");
        return f;
    }();
    // A file name of its own each time: Qt keeps settings files it read and reloads one
    // only when its size or time stamp changes.
    static unsigned run = 0;
    const QString path = folder->filePath(QStringLiteral("sensorName-%1.cfg").arg(++run));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }

    SensorNameConfig names(path);
    const QStringList batch = names.remarks(kRows);
    for (int row = 0; row < kRows; ++row) {
        const QString alone = names.remark(SensorNameConfig::rowGroup(row));
        if (alone != batch.at(row) || alone.isNull() != batch.at(row).isNull())
            __builtin_trap();
    }

    const std::array<int, SystemInfoTileRules::kTileCount> defaults = SystemInfoTileRules::defaultPositions(readings, facts);
    for (int tile = 1; tile <= SystemInfoTileRules::kTileCount; ++tile) {
        const QString stored = names.tileChoice(QStringLiteral("view%1").arg(tile));
        const SystemInfoTileRules::StartChoice choice =
            SystemInfoTileRules::startChoice(stored, readings.size(), defaults[size_t(tile - 1)]);
        const bool none = choice.position == SystemInfoTileRules::kNoReading && !choice.stored;
        if (!none && (choice.position < 0 || choice.position >= readings.size()))
            __builtin_trap();
        if (choice.stored && SensorNameConfig::rowGroup(choice.position) != QString::number(stored.toInt()))
            __builtin_trap();
    }

    // The table's first build: what it shows is what the file then holds.
    QStringList defaultsText;
    for (const SensorReading& r : readings)
        defaultsText << r.sensorLabel;
    const QStringList shown = names.remarksOrDefaults(defaultsText);
    const QStringList stored = names.remarks(kListSize);
    for (int row = 0; row < kListSize; ++row) {
        if (shown.at(row).isNull() || shown.at(row) != stored.at(row))
            __builtin_trap();
    }
    QFile::remove(path);
    return 0;
}
