/*
 * Turns probes into values, one pass at a time. A pass first reads the /proc files that many
 * readings share into a PassInput, then evaluates each reading's probe against it, and last keeps
 * the CPU and network counters and the time for the next pass. Energy and RC6 counters keep their
 * own history by path. A probe that cannot be evaluated leaves the reading at its last value.
 * Passes change this history, so callers must not run two at once on the same sampler.
 */
#include "ReadingSampler.h"

#include <cmath>

namespace {

constexpr double kBytesPerMb = 1024.0 * 1024.0;
constexpr double kBytesPerKb = 1024.0;

double clampPercent(double value)
{
    // Written as a negated comparison so that NaN also becomes 0.
    if (!(value > 0.0))
        return 0.0;
    return value > 100.0 ? 100.0 : value;
}

} // namespace

ReadingSampler::ReadingSampler(const SysfsTree& tree)
    : m_tree(tree)
{
}

void ReadingSampler::refresh(std::vector<LibSensor>* sensors)
{
    refreshAt(sensors, Clock::now());
}

void ReadingSampler::refreshAt(std::vector<LibSensor>* sensors, Clock::time_point now)
{
    // Lives for one pass only, so its caches start empty and each pass sees fresh files.
    PassInput in;
    std::string text;
    if (m_tree.readText("/proc/stat", &text))
        in.stat = ProcParser::parseStat(text);
    if (m_tree.readText("/proc/meminfo", &text))
        in.memory = ProcParser::parseMemInfo(text);
    if (m_tree.readText("/proc/net/dev", &text)) {
        for (ProcParser::NetCounter& counter : ProcParser::parseNetDev(text))
            in.net[counter.name] = counter;
    }
    // Stays 0 on the first pass, which the network rates take as "nothing to compare with".
    in.elapsedSec = m_havePrevious ? std::chrono::duration<double>(now - m_previousAt).count() : 0.0;

    for (LibSensor& sensor : *sensors) {
        for (LibReading& reading : sensor.readings) {
            double value = 0.0;
            // A false result keeps the old value, while a value that is not finite is replaced by
            // 0.
            if (evaluate(reading.probe, &in, now, &value))
                reading.value = std::isfinite(value) ? value : 0.0;
        }
    }

    // Must come after the loop, since the probes compare against the pass before. If /proc/stat
    // was unreadable, an invalid entry is stored and the next pass reports 0 usage instead of a
    // delta over a gap.
    m_previousStat = in.stat;
    m_previousNet = in.net;
    m_previousAt = now;
    m_havePrevious = true;
}

bool ReadingSampler::isSuspended(const std::string& guard, PassInput* in) const
{
    if (guard.empty())
        return false;
    // The state is read once a pass for each guard file, so all readings of one device get the
    // same answer even if it changes state meanwhile.
    auto found = in->suspended.find(guard);
    if (found == in->suspended.end())
        found = in->suspended.emplace(guard, m_tree.readLine(guard) == "suspended").first;
    return found->second;
}

bool ReadingSampler::sharedInteger(const std::string& path, PassInput* in, long long* value) const
{
    // Besides saving reads, this gives used, free and load of one card the same numbers, so they
    // agree with each other.
    auto found = in->shared.find(path);
    if (found == in->shared.end()) {
        long long read = 0;
        if (!m_tree.readInteger(path, &read))
            return false; // unreadable files are tried again: they are rare
        found = in->shared.emplace(path, read).first;
    }
    *value = found->second;
    return true;
}

double ReadingSampler::usage(const ProcParser::CpuTimes& now, const ProcParser::CpuTimes& before) const
{
    // Equal totals would divide by zero, and a counter that went back would wrap around in the
    // unsigned subtraction. Both give 0.
    if (now.total <= before.total || now.busy < before.busy)
        return 0.0;
    // From busy 150 of 1000 to busy 180 of 1100, the core worked 30 of 100 jiffies, which is 30
    // percent.
    const double total = static_cast<double>(now.total - before.total);
    return clampPercent(100.0 * static_cast<double>(now.busy - before.busy) / total);
}

bool ReadingSampler::counterRate(const std::string& key, double current, double wrapRange, Clock::time_point now, double* rate)
{
    // The first sight of a key only stores the starting point and returns false, as a rate needs
    // two samples.
    auto found = m_counters.find(key);
    if (found == m_counters.end()) {
        m_counters[key] = Counter{current, now};
        return false;
    }
    const double seconds = std::chrono::duration<double>(now - found->second.at).count();
    double delta = current - found->second.value;
    // A drop is taken as one wrap when the range is known: from 990 to 20 with range 1000, the
    // delta is -970 + 1000 = 30. With no range it counts as no change.
    if (delta < 0.0)
        delta = wrapRange > 0.0 ? delta + wrapRange : 0.0;
    // The new sample replaces the old one on every later call, so a second call for the same key
    // within a pass would find no time elapsed.
    found->second = Counter{current, now};
    if (!(seconds > 0.0))
        return false;
    *rate = delta / seconds;
    return true;
}

bool ReadingSampler::evaluate(const Probe& probe, PassInput* in, Clock::time_point now, double* value)
{
    // Comes before any probe file is opened, so a sleeping device is left alone and its readings
    // keep their last values.
    if (isSuspended(probe.guardPath, in))
        return false;
    switch (probe.kind) {
    case ProbeKind::Fixed:
        return false;
    case ProbeKind::SysfsValue: {
        long long raw = 0;
        if (!m_tree.readInteger(probe.path, &raw))
            return false;
        *value = static_cast<double>(raw) * probe.scale;
        return true;
    }
    case ProbeKind::CpuTotalUsage:
        if (!in->stat.valid)
            return false;
        *value = m_havePrevious && m_previousStat.valid ? usage(in->stat.all, m_previousStat.all) : 0.0;
        return true;
    case ProbeKind::CpuCoreUsage: {
        // A negative index turns into a huge one in this cast and fails the size check.
        const std::size_t core = static_cast<std::size_t>(probe.index);
        if (core >= in->stat.cores.size())
            return false;
        *value = m_havePrevious && core < m_previousStat.cores.size()
            ? usage(in->stat.cores[core], m_previousStat.cores[core]) : 0.0;
        return true;
    }
    case ProbeKind::CpuCoreClock: {
        long long khz = 0;
        // cpufreq gives kHz, so 3700000 becomes 3700 MHz. When there is no path or the read fails,
        // the clock comes from /proc/cpuinfo instead.
        if (!probe.path.empty() && m_tree.readInteger(probe.path, &khz)) {
            *value = static_cast<double>(khz) / 1000.0;
            return true;
        }
        // Read only when the first core needs it, then shared by the others. The flag is set even
        // after a failed read, so the file is not tried again for every core.
        if (!in->cpuinfoRead) {
            std::string text;
            if (m_tree.readText("/proc/cpuinfo", &text))
                in->cpuinfo = ProcParser::parseCpuInfo(text);
            in->cpuinfoRead = true;
        }
        const std::size_t core = static_cast<std::size_t>(probe.index);
        if (core >= in->cpuinfo.coreMhz.size())
            return false;
        *value = in->cpuinfo.coreMhz[core];
        return true;
    }
    case ProbeKind::MemoryUsed:
    case ProbeKind::MemoryAvailable:
    case ProbeKind::MemoryLoad: {
        if (!in->memory.valid)
            return false;
        // The kernel's kB are units of 1024 bytes. Used and available are rounded down to whole
        // MB, so 1536 kB shows as 1.
        const double total = static_cast<double>(in->memory.totalKb) * 1024.0;
        const double available = static_cast<double>(in->memory.availableKb) * 1024.0;
        if (probe.kind == ProbeKind::MemoryUsed)
            *value = std::floor((total - available) / kBytesPerMb);
        else if (probe.kind == ProbeKind::MemoryAvailable)
            *value = std::floor(available / kBytesPerMb);
        else
            *value = total > 0.0 ? clampPercent(100.0 * (total - available) / total) : 0.0;
        return true;
    }
    case ProbeKind::NetTotalDown:
    case ProbeKind::NetTotalUp:
    case ProbeKind::NetRateDown:
    case ProbeKind::NetRateUp: {
        const auto found = in->net.find(probe.name);
        // An interface that has disappeared keeps its last values.
        if (found == in->net.end())
            return false;
        const bool down = probe.kind == ProbeKind::NetTotalDown || probe.kind == ProbeKind::NetRateDown;
        const std::uint64_t bytes = down ? found->second.rxBytes : found->second.txBytes;
        if (probe.kind == ProbeKind::NetTotalDown || probe.kind == ProbeKind::NetTotalUp) {
            *value = static_cast<double>(bytes) / kBytesPerMb;
            return true;
        }
        const auto before = m_previousNet.find(probe.name);
        // An interface that was absent in the previous pass has no delta yet and starts at rate 0.
        if (before == m_previousNet.end() || in->elapsedSec <= 0.0) {
            *value = 0.0;
            return true;
        }
        // 2048000 more bytes in 2 seconds give 1000 KB per second. A counter that went back, as
        // after a reset, gives 0.
        const std::uint64_t previous = down ? before->second.rxBytes : before->second.txBytes;
        *value = bytes >= previous ? static_cast<double>(bytes - previous) / kBytesPerKb / in->elapsedSec : 0.0;
        return true;
    }
    case ProbeKind::EnergyPower:
    case ProbeKind::Rc6Busy: {
        // counterRate moves its stored sample forward, so it must run once a pass for each path.
        // Further readings of the same file take the cached result.
        const auto cached = in->perPath.find(probe.path);
        if (cached != in->perPath.end()) {
            *value = cached->second;
            return true;
        }
        long long raw = 0;
        if (!m_tree.readInteger(probe.path, &raw))
            return false;
        // Stays 0 when the probe names no range file, and a falling counter then counts as no
        // change.
        long long range = 0;
        if (!probe.secondPath.empty())
            m_tree.readInteger(probe.secondPath, &range);
        // A rise of 65000000 µJ in one second is 65 W. For RC6, 400 ms of residency in one second
        // is 40 percent idle, so 60 percent busy.
        double rate = 0.0;
        if (!counterRate(probe.path, static_cast<double>(raw), static_cast<double>(range), now, &rate))
            *value = 0.0;
        else if (probe.kind == ProbeKind::EnergyPower)
            *value = rate / 1e6; // µJ per second is µW
        else
            *value = clampPercent(100.0 - rate / 10.0); // milliseconds idle per second
        in->perPath[probe.path] = *value;
        return true;
    }
    case ProbeKind::VramUsed:
    case ProbeKind::VramFree:
    case ProbeKind::VramLoad: {
        long long used = 0, total = 0;
        // Used and total are both needed, even for the used value alone. Requiring a positive
        // total also keeps the load from dividing by zero.
        if (!sharedInteger(probe.path, in, &used) || !sharedInteger(probe.secondPath, in, &total) || total <= 0 || used < 0)
            return false;
        if (probe.kind == ProbeKind::VramUsed)
            *value = static_cast<double>(used) / kBytesPerMb;
        else if (probe.kind == ProbeKind::VramFree)
            *value = used < total ? static_cast<double>(total - used) / kBytesPerMb : 0.0;
        else
            *value = clampPercent(100.0 * static_cast<double>(used) / static_cast<double>(total));
        return true;
    }
    }
    // Every case above returns, so only a kind outside the enumeration gets here.
    return false;
}
