#pragma once

#include "SensorBinding.h"
#include "SensorReading.h"

#include <QString>
#include <QVector>

// The one rule by which number, bar and ring items turn the sensor item kind they are
// bound to into what they show: the first binding of that kind names a reading, a text,
// "no reading" or the sum of the two preceding bindings' readings. Reads copies of the
// global binding and reading lists, so a value always comes with its own unit.
// Callable from any thread; the items call it on the GUI thread.
class SensorValueLookup
{
public:
    enum class Outcome {
        Unchanged, // no binding of the kind, or a reading that is not there: keep what is shown
        TextOnly,  // the binding's text (names); numbers-only items show 0
        NotFound,  // no reading for this kind: show 0
        Reading,   // value and unit of one reading
        Sum,       // sum of the two preceding bindings' readings, unit of the nearer one
    };

    struct Result
    {
        Outcome outcome = Outcome::Unchanged;
        double value = 0.0;
        QString unit;
        QString text;
    };

    // Over the global lists.
    static Result lookup(int kind);
    // Over the given lists (tests, and callers that hold snapshots already).
    static Result lookup(int kind, const QVector<SensorBinding>& bindings, const QVector<SensorReading>& readings);

    // v truncated toward zero; NaN gives 0 and values beyond the 64-bit range stop at its
    // ends, so no reading can make the conversion undefined.
    static qint64 truncated(double v);

    // What a number item writes for a result (empty for Unchanged): the text itself, "0",
    // a voltage with two decimals, or the truncated value, each followed by the unit.
    static QString numberText(const Result& result);
};
