// The segment-LED value pick over arbitrary readings. Input, one item a line:
//   source vendor integrated-gpu previous-temperature previous-usage
//   reading-type sensor-kind reading-kind value unit|sensor name|reading label
//   ...
// Values go through the C locale's number reader, so "nan", "inf" and "1e300" arrive as
// such. Whatever the readings, nothing is undefined and every digit is 0..9 or blank.
#include "SegValuePick.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr size_t kMaxInput = 1 << 16;

SensorReading readingFrom(const QString& line)
{
    const QStringList parts = line.split(QLatin1Char('|'));
    const QStringList numbers = parts.value(0).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    SensorReading r;
    r.readingType = numbers.value(0).toInt();
    r.sensorKind = numbers.value(1).toInt();
    r.readingKind = numbers.value(2).toInt();
    r.value = numbers.value(3).toDouble();
    r.unit = numbers.value(4);
    r.sensorName = parts.value(1);
    r.readingLabel = parts.value(2);
    return r;
}

void checkDigits(int value)
{
    for (int digit : SegValuePick::digits(value)) {
        if (digit < 0 || digit > SegValuePick::kBlankDigit)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > kMaxInput)
        return 0;
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char*>(data), int(size)).split(QLatin1Char('\n'));
    const QStringList head = lines.value(0).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QVector<SensorReading> readings;
    for (int i = 1; i < lines.size(); ++i)
        readings.append(readingFrom(lines[i]));

    const SegMonitorValues previous{head.value(3).toInt(), head.value(4).toInt()};
    const SegMonitorValues picked =
        SegValuePick::pick(readings, head.value(0).toInt(), head.value(1).toInt(), head.value(2).toInt() != 0, previous);
    checkDigits(picked.temperature);
    checkDigits(picked.usage);
    checkDigits(previous.temperature);
    return 0;
}
