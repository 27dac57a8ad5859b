#pragma once

#include "SensorReading.h"

#include <QVector>

#include <array>

// The temperature and usage the segment-LED device shows.
struct SegMonitorValues
{
    int temperature = 0; // degrees Celsius
    int usage = 0;       // percent
    friend bool operator==(const SegMonitorValues& a, const SegMonitorValues& b)
    {
        return a.temperature == b.temperature && a.usage == b.usage;
    }
};

// Which readings the segment-LED device shows, and how a value becomes three digits.
// Pure functions over copies of the reading list: callable from any thread.
class SegValuePick
{
public:
    static constexpr int kSourceCpu = 0;
    static constexpr int kBlankDigit = 10;

    // The first matching reading for the temperature and the first for the usage of the
    // source (0 CPU, any other value GPU) on a processor of that vendor (0 Intel, any
    // other value counts as AMD); a value with no match stays as in previous.
    // Temperatures in degrees Fahrenheit are turned back into Celsius: the device's
    // thresholds and the preview's unit label are Celsius whatever the program shows.
    static SegMonitorValues pick(const QVector<SensorReading>& readings, int source, int cpuVendor,
                                 bool hasIntegratedGpu, SegMonitorValues previous);

    // Hundreds, tens and units of a value; 10 (blank) for a leading zero and for anything
    // a digit cannot show (negative values, a hundreds place past 9).
    static std::array<int, 3> digits(int value);

    // A reading's value as a whole number: truncated, then held to the int range (NaN 0).
    static int wholeValue(double value);
};
