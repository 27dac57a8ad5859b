// A full refresh pass through the real configure.dat on a generated two-socket server with
// about 400 readings in real files (128 logical processors with cpufreq, two coretemp
// packages, two graphics cards, a board chip, eight drives, four network ports).
// Baseline: reading each file the library reads in a pass once, with plain open, read and
// close calls.
#include "HardwareScanner.h"
#include "RealLibraryManager.h"
#include "SensorReadingList.h"
#include "SysfsTree.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Two packages of 32 cores with two threads each: 2 * 32 * 2 = 128. Nothing derives one number
// from another, and the package count is a literal 2 in writeProcessor(), so change them together.
constexpr int kLogicalCpus = 128;
constexpr int kCoresPerPackage = 32;
constexpr int kDrives = 8;

// The tree lives for the whole run and is removed at exit.
class ServerTree
{
public:
    ServerTree()
    {
        const char* tmp = std::getenv("TMPDIR");
        // An unset and an empty TMPDIR both fall back to /tmp.
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/bench-server-XXXXXX";
        // mkdtemp() replaces the six X in place, so the pattern has to be a writable string, and
        // afterwards it holds the real directory name. On failure m_root stays empty, which is how
        // root() tells that there is no tree.
        if (!::mkdtemp(pattern.data()))
            return;
        // Set before the writers run, because write() and link() put every path under m_root. The
        // writers share one row of hwmon numbers: 0 and 1 for the packages, 2 and 3 for the
        // graphics cards, 4 for the board, 5 to 12 for the drives.
        m_root = pattern;
        writeProc();
        writeProcessor();
        writeGraphics();
        writeBoardAndDrives();
    }
    ~ServerTree()
    {
        // With an error code remove_all() reports a failed removal instead of throwing out of a
        // destructor. It removes symbolic links themselves and does not follow them.
        std::error_code ignored;
        if (!m_root.empty())
            fs::remove_all(m_root, ignored);
    }
    const std::string& root() const { return m_root; }

private:
    // The path must not start with a slash: joining an absolute path drops m_root, so "/proc/stat"
    // would name the machine's own file. A newline is added after the text, so callers can leave
    // out the last one.
    void write(const std::string& path, const std::string& text) const
    {
        const fs::path file = fs::path(m_root) / path;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text << '\n';
    }
    // The target is stored as given and need not exist yet. It is resolved from the directory that
    // holds the link, so relative targets stay inside the tree wherever its root is, while an
    // absolute one would lead into the machine's real /sys.
    void link(const std::string& path, const std::string& target) const
    {
        const fs::path at = fs::path(m_root) / path;
        fs::create_directories(at.parent_path());
        fs::create_directory_symlink(target, at);
    }

    void writeProc() const
    {
        // The total line is the sum of the processor lines below: 128 * 31250 = 4000000, 128 *
        // 15625 = 2000000 and 128 * 703125 = 90000000. Keep them in step when kLogicalCpus
        // changes.
        std::string stat = "cpu  4000000 0 2000000 90000000 0 0 0 0 0 0\n", cpuinfo;
        for (int cpu = 0; cpu < kLogicalCpus; ++cpu) {
            stat += "cpu" + std::to_string(cpu) + " 31250 0 15625 703125 0 0 0 0 0 0\n";
            cpuinfo += "processor\t: " + std::to_string(cpu) + "\nvendor_id\t: GenuineIntel\n"
                       "model name\t: Intel(R) Xeon(R) Gold 6338 CPU @ 2.00GHz\ncpu MHz\t\t: 2000.000\n\n";
        }
        write("proc/stat", stat + "intr 1 0\nctxt 2\n");
        write("proc/cpuinfo", cpuinfo);
        write("proc/meminfo", "MemTotal:       527998976 kB\nMemFree:         100000000 kB\nMemAvailable:   400000000 kB");
        std::string net = "Inter-|   Receive\n face |bytes\n    lo: 1 1 0 0 0 0 0 0 1 1 0 0 0 0 0 0\n";
        for (int port = 0; port < 4; ++port) {
            const std::string name = "eno" + std::to_string(port + 1);
            // Eight receive columns come before eight transmit columns, so the first number is the
            // bytes received (1 GiB) and the ninth the bytes sent (100 MiB).
            net += "  " + name + ": 1073741824 1000 0 0 0 0 0 0 104857600 900 0 0 0 0 0 0\n";
            write("sys/class/net/" + name + "/device/vendor", "0x8086");
        }
        write("proc/net/dev", net);
    }

    void writeProcessor() const
    {
        // cpufreq counts in kHz: processor 0 reads 2000000 (2 GHz) and processor 127 reads
        // 2127000, so each file has a value of its own.
        for (int cpu = 0; cpu < kLogicalCpus; ++cpu)
            write("sys/devices/system/cpu/cpu" + std::to_string(cpu) + "/cpufreq/scaling_cur_freq", std::to_string(2000000 + cpu * 1000));
        for (int package = 0; package < 2; ++package) {
            const std::string chip = "sys/class/hwmon/hwmon" + std::to_string(package) + "/";
            write(chip + "name", "coretemp");
            write(chip + "temp1_label", "Package id " + std::to_string(package));
            write(chip + "temp1_input", "52000");
            for (int core = 0; core < kCoresPerPackage; ++core) {
                // Channel 1 is the package itself, so cores start at 2: core 0 is temp2 with 45000
                // (45 °C in millidegrees) and core 31 is temp33 with 48100.
                const std::string channel = "temp" + std::to_string(core + 2);
                write(chip + channel + "_label", "Core " + std::to_string(core));
                write(chip + channel + "_input", std::to_string(45000 + core * 100));
            }
        }
        write("sys/class/powercap/intel-rapl:0/name", "package-0");
        write("sys/class/powercap/intel-rapl:0/energy_uj", "123456789");
        write("sys/class/powercap/intel-rapl:0/max_energy_range_uj", "262143328850");
    }

    void writeGraphics() const
    {
        for (int card = 0; card < 2; ++card) {
            // Card 0 sits at 0000:01:00.0 with hwmon2, card 1 at 0000:02:00.0 with hwmon3. The
            // same address is spelled out again in the link targets below and has to match.
            const std::string device = "sys/devices/pci0000:00/0000:0" + std::to_string(card + 1) + ":00.0/";
            const std::string hwmon = "hwmon" + std::to_string(card + 2);
            write(device + "vendor", "0x1002");
            write(device + "device", "0x73bf");
            write(device + "uevent", "DRIVER=amdgpu");
            write(device + "boot_vga", card == 0 ? "1" : "0");
            write(device + "gpu_busy_percent", "17");
            write(device + "mem_info_vram_used", "1610612736");
            write(device + "mem_info_vram_total", "17163091968");
            write(device + "power/runtime_status", "active");
            const std::string chip = device + "hwmon/" + hwmon + "/";
            write(chip + "name", "amdgpu");
            const char* labels[3] = {"edge", "junction", "mem"};
            for (int t = 0; t < 3; ++t) {
                write(chip + "temp" + std::to_string(t + 1) + "_label", labels[t]);
                write(chip + "temp" + std::to_string(t + 1) + "_input", std::to_string(45000 + t * 5000));
            }
            write(chip + "in0_input", "856");
            write(chip + "fan1_input", "1100");
            write(chip + "power1_average", "38000000");
            write(chip + "freq1_label", "sclk");
            write(chip + "freq1_input", "2100000000");
            write(chip + "freq2_label", "mclk");
            write(chip + "freq2_input", "1000000000");
            // As in a real sysfs, the class entries are links into the device tree. From
            // sys/class/drm, "../../devices" is sys/devices. The card directory this link points
            // to comes into being with the next call, which creates the parents of its own link.
            link("sys/class/drm/card" + std::to_string(card), "../../devices/pci0000:00/0000:0" + std::to_string(card + 1) + ":00.0/drm/card" + std::to_string(card));
            // Leads from drm/cardN back up to the PCI device, so sys/class/drm/card0/device/vendor
            // ends at the vendor file written above.
            link(device + "drm/card" + std::to_string(card) + "/device", "../..");
            link("sys/class/hwmon/" + hwmon, "../../devices/pci0000:00/0000:0" + std::to_string(card + 1) + ":00.0/hwmon/" + hwmon);
        }
    }

    void writeBoardAndDrives() const
    {
        const std::string board = "sys/class/hwmon/hwmon4/";
        write(board + "name", "nct6798");
        const char* fans[7] = {"CPU Fan", "Chassis Fan 1", "Chassis Fan 2", "AIO Pump", "System Fan", "Fan 6", "Fan 7"};
        // Channels count from 1 and the array from 0: fan 1 is "CPU Fan" at 850 and fan 7 is "Fan
        // 7" at 1150.
        for (int fan = 1; fan <= 7; ++fan) {
            write(board + "fan" + std::to_string(fan) + "_label", fans[fan - 1]);
            write(board + "fan" + std::to_string(fan) + "_input", std::to_string(800 + fan * 50));
        }
        for (int temp = 1; temp <= 10; ++temp)
            write(board + "temp" + std::to_string(temp) + "_input", std::to_string(30000 + temp * 500));
        for (int in = 0; in < 16; ++in)
            write(board + "in" + std::to_string(in) + "_input", std::to_string(1000 + in * 10));
        for (int drive = 0; drive < kDrives; ++drive) {
            // Drives follow the board's hwmon4, so drive 0 is hwmon5 and drive 7 is hwmon12. The
            // drive number at the end of the model tells the eight apart.
            const std::string chip = "sys/class/hwmon/hwmon" + std::to_string(5 + drive) + "/";
            write(chip + "name", "nvme");
            write(chip + "device/model", "Samsung PM9A3 3.84TB " + std::to_string(drive));
            for (int temp = 1; temp <= 3; ++temp)
                write(chip + "temp" + std::to_string(temp) + "_input", std::to_string(38000 + temp * 1000));
        }
    }

    std::string m_root;
};

const ServerTree& serverTree()
{
    // Built at the first call, so both benchmarks work on the same files, and destroyed at normal
    // exit, which removes the directory.
    static const ServerTree tree;
    return tree;
}

// Every file a refresh pass reads, each once: the probes' files, their power-state guards
// and the three /proc files every pass reads.
std::vector<std::string> filesOfAPass(const std::string& root)
{
    const SysfsTree tree(root);
    // A set, because several readings can name the same file and the baseline must open it once.
    std::set<std::string> files = {"/proc/stat", "/proc/meminfo", "/proc/net/dev"};
    for (const LibSensor& sensor : HardwareScanner(tree).scan()) {
        for (const LibReading& reading : sensor.readings) {
            for (const std::string* path : {&reading.probe.path, &reading.probe.secondPath, &reading.probe.guardPath}) {
                // A reading need not have a second path or a guard; an empty one is left out.
                if (!path->empty())
                    files.insert(*path);
            }
        }
    }
    std::vector<std::string> hostPaths;
    for (const std::string& file : files)
        hostPaths.push_back(tree.hostPath(file));
    return hostPaths;
}

void BM_FullRefreshServerTreeRealLibrary(benchmark::State& state)
{
    const ServerTree& tree = serverTree();
    if (tree.root().empty()) {
        state.SkipWithError("cannot create the tree");
        return;
    }
    const auto manager = realLibraryManager(QByteArray::fromStdString(tree.root()));
    if (!manager->isInitialised()) {
        state.SkipWithError("configure.dat did not load");
        return;
    }
    // Shown beside the timing, so a change in the number of readings is not mistaken for a change
    // in speed.
    state.counters["readings"] = sensorReadingList.size();
    for (auto _ : state)
        manager->acquire(3); // one full pass on this thread: the library's and the list's
}
BENCHMARK(BM_FullRefreshServerTreeRealLibrary)->Unit(benchmark::kMicrosecond);

void BM_FullRefreshServerTreeBaselinePlainReads(benchmark::State& state)
{
    const ServerTree& tree = serverTree();
    // Scanning and path building happen before the timed loop, which leaves only the system calls
    // in the measurement.
    const std::vector<std::string> files = filesOfAPass(tree.root());
    state.counters["files"] = static_cast<double>(files.size());
    char buffer[4096];
    for (auto _ : state) {
        for (const std::string& file : files) {
            const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                continue;
            // Each file gets a single read of at most 4096 bytes. DoNotOptimize() keeps the result
            // in use although nothing looks at the buffer.
            benchmark::DoNotOptimize(::read(fd, buffer, sizeof buffer));
            ::close(fd);
        }
    }
}
BENCHMARK(BM_FullRefreshServerTreeBaselinePlainReads)->Unit(benchmark::kMicrosecond);

} // namespace
