/*
 * Resolves a sensor kind to a result and turns that result into text. lookup() finds the binding,
 * then follows its reading index into the readings, checking bounds before each access. A result
 * starts as Unchanged, and the early returns hand it back that way when something needed is
 * absent. numberText() formats the outcome and uses truncated() for numbers other than single
 * voltages.
 */
#include "SensorValueLookup.h"

#include "SensorBindingList.h"
#include "SensorReadingList.h"

#include <cmath>

namespace {

// Positions outside the list (negative ones included) name no reading.
bool holdsReading(const QVector<SensorReading>& readings, int index)
{
    return index >= 0 && index < readings.size();
}

} // namespace

SensorValueLookup::Result SensorValueLookup::lookup(int kind)
{
    return lookup(kind, sensorBindingList.snapshot(), sensorReadingList.snapshot());
}

SensorValueLookup::Result SensorValueLookup::lookup(int kind, const QVector<SensorBinding>& bindings,
                                                    const QVector<SensorReading>& readings)
{
    Result result;
    int position = -1;
    // The first match wins, so later bindings of the same kind have no effect. The position is
    // kept because a sum looks at its neighbours.
    for (int i = 0; i < bindings.size(); ++i) {
        if (bindings.at(i).itemKind == kind) {
            position = i;
            break;
        }
    }
    if (position < 0)
        return result;

    const SensorBinding& binding = bindings.at(position);
    switch (binding.readingIndex) {
    case SensorBinding::BindingTextOnly:
        result.outcome = Outcome::TextOnly;
        result.text = binding.text;
        return result;
    case SensorBinding::BindingNotFound:
        result.outcome = Outcome::NotFound;
        return result;
    // A sum at position 5 adds the readings of bindings 4 and 3. If either is missing the result
    // stays Unchanged, so no partial sum is shown.
    case SensorBinding::BindingSumOfPrevious: {
        // The two entries before this one; a sum at the head of the list has no partners.
        if (position < 2)
            return result;
        const int nearer = bindings.at(position - 1).readingIndex;
        const int farther = bindings.at(position - 2).readingIndex;
        if (!holdsReading(readings, nearer) || !holdsReading(readings, farther))
            return result;
        result.outcome = Outcome::Sum;
        result.value = readings.at(farther).value + readings.at(nearer).value;
        result.unit = readings.at(nearer).unit;
        return result;
    }
    default:
        if (!holdsReading(readings, binding.readingIndex))
            return result;
        result.outcome = Outcome::Reading;
        result.value = readings.at(binding.readingIndex).value;
        result.unit = readings.at(binding.readingIndex).unit;
        return result;
    }
}

qint64 SensorValueLookup::truncated(double v)
{
    if (std::isnan(v))
        return 0;
    // The limit lies just inside the 64-bit range of about 9.22e18. Converting a double outside
    // that range is undefined, so both ends are tested before the cast.
    constexpr double kLimit = 9.0e18;
    if (v >= kLimit)
        return qint64(kLimit);
    if (v <= -kLimit)
        return -qint64(kLimit);
    return qint64(v);
}

QString SensorValueLookup::numberText(const Result& result)
{
    switch (result.outcome) {
    case Outcome::Unchanged:
        return QString();
    case Outcome::TextOnly:
        return result.text;
    case Outcome::NotFound:
        return QStringLiteral("0");
    case Outcome::Reading:
        // 11.987 becomes "11.99V". An infinite voltage leaves the switch and is limited by
        // truncated() instead.
        if (result.unit == QLatin1String("V") && std::isfinite(result.value))
            return QString::number(result.value, 'f', 2) + result.unit;
        break;
    case Outcome::Sum:
        break;
    }
    // A sum of voltages also ends here: 1.9 + 1.9 with unit V is written as "3V".
    return QString::number(truncated(result.value)) + result.unit;
}
