#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Pure parsers of the kernel's text files (/proc and sysfs). They take whatever bytes the
// file held and never fail: unreadable parts are left out, numbers that do not parse are
// skipped. Plain C++ so the sensor library and the fuzz targets share them.
class ProcParser
{
public:
    struct CpuTimes
    {
        std::uint64_t busy = 0;  // every state but idle and iowait
        std::uint64_t total = 0;
    };
    struct ProcStat
    {
        bool valid = false;      // an aggregate "cpu" line was found
        CpuTimes all;
        std::vector<CpuTimes> cores; // indexed by the N of "cpuN"
    };
    struct MemInfo
    {
        bool valid = false;
        std::uint64_t totalKb = 0;
        std::uint64_t availableKb = 0;
    };
    struct NetCounter
    {
        std::string name;
        std::uint64_t rxBytes = 0;
        std::uint64_t txBytes = 0;
    };
    struct CpuInfo
    {
        std::string vendorId;
        std::string modelName;
        std::vector<double> coreMhz; // one per "processor" block, in order
    };

    static ProcStat parseStat(std::string_view text);
    static MemInfo parseMemInfo(std::string_view text);
    static std::vector<NetCounter> parseNetDev(std::string_view text);
    static CpuInfo parseCpuInfo(std::string_view text);

    // A sysfs attribute holding one integer (surrounding white space allowed).
    static bool parseInteger(std::string_view text, long long* out);
    // The value of "KEY=value" in a uevent file; empty when absent.
    static std::string ueventValue(std::string_view text, std::string_view key);
    // The first line, without surrounding white space.
    static std::string firstLine(std::string_view text);
    static std::string_view trim(std::string_view text);
};
