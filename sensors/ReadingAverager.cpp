/*
 * Fills the two average entries of the reading list: type 128 from readings of type 6, type 129
 * from those of type 2. It needs the pass's fresh values in the list beforehand.
 */
#include "ReadingAverager.h"

namespace {

constexpr int kProcessorSensor = 11;
constexpr int kPerCoreKind = 11;

struct Average
{
    int sourceType;
    int targetType;
    bool (*accepts)(const QString& label);
};

bool acceptsClock(const QString& label)
{
    return !label.contains(QLatin1String("Effective"));
}

bool acceptsVoltage(const QString& label)
{
    return label.contains(QLatin1String("VID"));
}

// Finds target and sources in one scan; sources of 4000 and 5000 give 4500, with the unit of the
// last one. Without a source the value becomes 0 and the unit empty; without a target nothing is
// written.
void update(QVector<SensorReading>* readings, const Average& average)
{
    double sum = 0.0;
    int count = 0;
    QString unit;
    int target = -1;
    for (int i = 0; i < readings->size(); ++i) {
        const SensorReading& r = readings->at(i);
        if (r.sensorKind != kProcessorSensor || r.readingKind != kPerCoreKind)
            continue;
        if (r.readingType == average.targetType && target < 0)
            target = i;
        if (r.readingType == average.sourceType && average.accepts(r.readingLabel)) {
            sum += r.value;
            ++count;
            unit = r.unit;
        }
    }
    if (target < 0)
        return;
    SensorReading& out = (*readings)[target];
    out.value = count > 0 ? sum / count : 0.0;
    out.unit = unit;
}

} // namespace

void ReadingAverager::updateAverages(QVector<SensorReading>* readings)
{
    update(readings, Average{6, 128, &acceptsClock});
    update(readings, Average{2, 129, &acceptsVoltage});
}
