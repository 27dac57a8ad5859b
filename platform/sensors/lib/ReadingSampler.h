#pragma once

#include "LibSensor.h"
#include "ProcParser.h"
#include "SysfsTree.h"

#include <chrono>
#include <map>
#include <string>
#include <vector>

// Takes fresh values for every reading of the library's sensors. Usage, rates and power
// are deltas against the previous pass; the first pass gives 0 for them.
class ReadingSampler
{
public:
    using Clock = std::chrono::steady_clock;

    explicit ReadingSampler(const SysfsTree& tree);

    void refresh(std::vector<LibSensor>* sensors);
    // Same, with the time of the pass given (tests and benchmarks).
    void refreshAt(std::vector<LibSensor>* sensors, Clock::time_point now);

private:
    struct Counter
    {
        double value = 0.0;
        Clock::time_point at;
    };
    struct PassInput
    {
        ProcParser::ProcStat stat;
        ProcParser::MemInfo memory;
        std::map<std::string, ProcParser::NetCounter> net;
        ProcParser::CpuInfo cpuinfo;
        bool cpuinfoRead = false;
        double elapsedSec = 0.0;
        std::map<std::string, bool> suspended;
        std::map<std::string, double> perPath; // stateful probes computed once a pass
        std::map<std::string, long long> shared; // files several readings take apart
    };

    bool evaluate(const Probe& probe, PassInput* in, Clock::time_point now, double* value);
    bool isSuspended(const std::string& guard, PassInput* in) const;
    // A file read once a pass however many readings use it; false when unreadable.
    bool sharedInteger(const std::string& path, PassInput* in, long long* value) const;
    double usage(const ProcParser::CpuTimes& now, const ProcParser::CpuTimes& before) const;
    bool counterRate(const std::string& key, double current, double wrapRange, Clock::time_point now, double* rate);

    const SysfsTree& m_tree;
    bool m_havePrevious = false;
    Clock::time_point m_previousAt;
    ProcParser::ProcStat m_previousStat;
    std::map<std::string, ProcParser::NetCounter> m_previousNet;
    std::map<std::string, Counter> m_counters;
};
