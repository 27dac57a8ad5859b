#pragma once

#include <string>
#include <vector>

// How the library obtains one reading's value at each refresh.
enum class ProbeKind
{
    Fixed,           // never changes (kept at its last value)
    SysfsValue,      // integer file times scale
    CpuTotalUsage,   // /proc/stat deltas, all cores
    CpuCoreUsage,    // /proc/stat deltas, core `index`
    CpuCoreClock,    // cpufreq file (kHz) when `path` is set, else /proc/cpuinfo of core `index`
    MemoryUsed,      // /proc/meminfo
    MemoryAvailable,
    MemoryLoad,
    NetTotalDown,    // /proc/net/dev of interface `name`
    NetTotalUp,
    NetRateDown,
    NetRateUp,
    EnergyPower,     // powercap energy counter (µJ) deltas; `secondPath` holds the wrap range
    Rc6Busy,         // 100 minus the share of time the GPU spent in RC6 (ms counter)
    VramUsed,        // `path` used bytes
    VramFree,        // `secondPath` total bytes minus `path` used bytes
    VramLoad,
};

struct Probe
{
    ProbeKind kind = ProbeKind::Fixed;
    std::string path;
    std::string secondPath;
    std::string name;
    double scale = 1.0;
    int index = 0;
    // A device's runtime power state file: while it reads "suspended" the device's files
    // are not read, since reading them would wake it.
    std::string guardPath;
};

struct LibReading
{
    int type = 0;        // 1 temperature ... 8 other
    int readingKind = 0;
    std::string label;
    std::string unit;
    double value = 0.0;
    Probe probe;
};

struct LibSensor
{
    std::string name;
    std::string label;
    int kind = 0;        // 10 memory, 11 processor, 12 board, 13 graphics, 15 drive, 16 network
    std::vector<LibReading> readings;
};
