// The sensor library's parsers of /proc and sysfs text: any bytes, no crash, bounded output.
#include "ProcParser.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Runs the same whole input through each parser in turn; only the core count and the clock rates
// are checked, and the other results are dropped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ProcParser::ProcStat stat = ProcParser::parseStat(text);
    if (stat.cores.size() > 4096)
        __builtin_trap();
    ProcParser::parseMemInfo(text);
    ProcParser::parseNetDev(text);
    const ProcParser::CpuInfo info = ProcParser::parseCpuInfo(text);
    for (double mhz : info.coreMhz) {
        // The range is negated as a whole so that NaN, for which both comparisons are false, traps
        // too.
        if (!(mhz >= 0.0 && mhz < 1e6))
            __builtin_trap();
    }
    long long value = 0;
    ProcParser::parseInteger(text, &value);
    ProcParser::ueventValue(text, "DRIVER");
    ProcParser::firstLine(text);
    return 0;
}
