// The sensor library on its own: parsers, naming rules, the exported interface and the
// readings it takes from fixture trees.
#include "HardwareScanner.h"
#include "ProcParser.h"
#include "ReadingSampler.h"
#include "SensorLibrary.h"
#include "SensorNaming.h"
#include "SensorReadingRecord.h"

#include <gtest/gtest.h>

#include <elf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// TREVKA_SOURCE_DIR names the source tree; without it the path is relative to the current folder,
// so the tests also run from the top of the tree.
std::string fixture(const std::string& name)
{
    const char* source = std::getenv("TREVKA_SOURCE_DIR");
    return std::string(source ? source : ".") + "/tests/data/sysroot/" + name;
}

// A writable copy of a fixture, for tests that change files between passes.
std::string copyOfFixture(const std::string& name)
{
    // The process id keeps test processes running side by side apart. Two copies of the same
    // fixture within one process share a folder, so a test has to be done with its copy before
    // another asks for it.
    const char* tmp = std::getenv("TMPDIR");
    const fs::path target = fs::path(tmp ? tmp : "/tmp") / ("sysroot-" + name + "-" + std::to_string(::getpid()));
    // Clears what an earlier run may have left, since the copy below does not overwrite existing
    // files. A missing folder is no error here.
    fs::remove_all(target);
    fs::copy(fixture(name), target, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    return target.string();
}

// Replaces the whole content. The stream closes at the end of the function, so the text is in the
// file before the caller starts the next pass.
void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::trunc);
    out << text;
}

// Returns the first sensor in scan order whose name begins with the given text. The plain
// processor name also begins the names of its "DTS" and "Enhanced" sensors, so a longer start is
// needed to reach those. The pointer goes into the caller's vector and lasts until that is
// resized.
const LibSensor* findSensor(const std::vector<LibSensor>& sensors, const std::string& nameStart)
{
    for (const LibSensor& s : sensors) {
        if (s.name.compare(0, nameStart.size(), nameStart) == 0)
            return &s;
    }
    return nullptr;
}

// Accepts a null sensor, so it can be wrapped around findSensor() and a miss in either step gives
// null.
const LibReading* findReading(const LibSensor* sensor, const std::string& label)
{
    if (!sensor)
        return nullptr;
    for (const LibReading& r : sensor->readings) {
        if (r.label == label)
            return &r;
    }
    return nullptr;
}

// The defined dynamic symbols of an ELF64 shared object.
std::set<std::string> exportedSymbols(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::set<std::string> names;
    // A file that cannot be opened yields no bytes and ends here with an empty set, which the
    // caller's comparison then reports.
    if (bytes.size() < sizeof(Elf64_Ehdr))
        return names;
    Elf64_Ehdr header;
    std::memcpy(&header, bytes.data(), sizeof header);
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    // The headers are stepped through by the entry size the file states and copied out, because an
    // offset in a char buffer need not be aligned for the struct.
    for (int i = 0; i < header.e_shnum; ++i)
        std::memcpy(&sections[i], bytes.data() + header.e_shoff + i * header.e_shentsize, sizeof(Elf64_Shdr));
    for (const Elf64_Shdr& section : sections) {
        // The dynamic symbol table is the one the loader resolves names from, and it stays in a
        // stripped library.
        if (section.sh_type != SHT_DYNSYM)
            continue;
        // For a symbol table, sh_link is the index of the section holding its names; at() throws
        // if that index is out of range.
        const Elf64_Shdr& strings = sections.at(section.sh_link);
        // The condition asks for a whole entry, so a partial one at the end is not read: at 24
        // bytes each, a 60-byte section gives the entries at 0 and 24.
        for (std::size_t at = 0; at + sizeof(Elf64_Sym) <= section.sh_size; at += sizeof(Elf64_Sym)) {
            Elf64_Sym symbol;
            std::memcpy(&symbol, bytes.data() + section.sh_offset + at, sizeof symbol);
            const int binding = ELF64_ST_BIND(symbol.st_info);
            // Undefined symbols are imports from other libraries, and local ones cannot be linked
            // against; neither is an export.
            if (symbol.st_shndx == SHN_UNDEF || (binding != STB_GLOBAL && binding != STB_WEAK))
                continue;
            // st_name is an offset into the string section, and the name runs to its terminating
            // zero.
            names.insert(std::string(bytes.data() + strings.sh_offset + symbol.st_name));
        }
    }
    return names;
}

} // namespace

// Busy time is the total without the idle and I/O wait columns: 10 + 0 + 10 + 70 + 10 = 100 in
// total, less 70 and 10, leaves 20. The line for cpu1 has fewer columns and still counts: 50 in
// total, 10 busy.
TEST(ProcParser, StatGivesBusyAndTotalPerCore)
{
    const auto stat = ProcParser::parseStat("cpu  10 0 10 70 10 0 0 0 0 0\ncpu0 5 0 5 35 5 0 0 0\ncpu1 5 0 5 35 5\nintr 1 2\n");
    ASSERT_TRUE(stat.valid);
    EXPECT_EQ(stat.all.total, 100u);
    EXPECT_EQ(stat.all.busy, 20u);
    ASSERT_EQ(stat.cores.size(), 2u);
    EXPECT_EQ(stat.cores[1].total, 50u);
    EXPECT_EQ(stat.cores[1].busy, 10u);
}

TEST(ProcParser, BrokenInputIsSkippedNotTrusted)
{
    EXPECT_FALSE(ProcParser::parseStat("cpu x y z\n").valid);
    // A core number this large gives no entry at all, so the core list does not have to grow to
    // match it.
    EXPECT_TRUE(ProcParser::parseStat("cpu99999999 1 2 3 4\n").cores.empty());
    EXPECT_TRUE(ProcParser::parseNetDev("eth0: 1 2 3\n").empty());
    long long value = 0;
    // The whole text has to be a number: trailing letters, empty text and more digits than a long
    // long holds all fail, while surrounding white space is accepted.
    EXPECT_FALSE(ProcParser::parseInteger("12abc", &value));
    EXPECT_FALSE(ProcParser::parseInteger("", &value));
    EXPECT_FALSE(ProcParser::parseInteger("99999999999999999999999", &value));
    EXPECT_TRUE(ProcParser::parseInteger(" -42\n", &value));
    EXPECT_EQ(value, -42);
}

// The second sample has no MemAvailable line, so the value is 100 + 50 + 200 = 350. In the third,
// 600 is capped at the total of 10.
TEST(ProcParser, MemInfoWithAndWithoutMemAvailable)
{
    auto info = ProcParser::parseMemInfo("MemTotal: 1000 kB\nMemFree: 100 kB\nMemAvailable: 600 kB\n");
    EXPECT_TRUE(info.valid);
    EXPECT_EQ(info.availableKb, 600u);
    // Old kernels: free plus buffers plus page cache.
    info = ProcParser::parseMemInfo("MemTotal: 1000 kB\nMemFree: 100 kB\nBuffers: 50 kB\nCached: 200 kB\n");
    EXPECT_EQ(info.availableKb, 350u);
    // Never more available than there is.
    info = ProcParser::parseMemInfo("MemTotal: 10 kB\nMemAvailable: 600 kB\n");
    EXPECT_EQ(info.availableKb, 10u);
}

TEST(ProcParser, NetDevAndCpuInfo)
{
    // Both heading lines are skipped and loopback is kept, so the parser itself does no filtering.
    // "eth0:300" has no space after the colon, which must not glue name and count together. Sent
    // bytes are the ninth number after the name.
    const auto counters = ProcParser::parseNetDev(
        "Inter-|   Receive\n face |bytes\n    lo: 10 1 0 0 0 0 0 0 20 1 0 0 0 0 0 0\n  eth0:300 3 0 0 0 0 0 0 400 4 0 0 0 0 0 0\n");
    ASSERT_EQ(counters.size(), 2u);
    EXPECT_EQ(counters[1].name, "eth0");
    EXPECT_EQ(counters[1].rxBytes, 300u);
    EXPECT_EQ(counters[1].txBytes, 400u);

    // The second block has no model name and must not blank the one from the first; the clocks are
    // collected in the order of the blocks.
    const auto info = ProcParser::parseCpuInfo(
        "processor\t: 0\nvendor_id\t: AuthenticAMD\nmodel name\t: AMD Ryzen 5\ncpu MHz\t\t: 3600.125\n\n"
        "processor\t: 1\nvendor_id\t: AuthenticAMD\ncpu MHz\t\t: 2200\n");
    EXPECT_EQ(info.vendorId, "AuthenticAMD");
    EXPECT_EQ(info.modelName, "AMD Ryzen 5");
    ASSERT_EQ(info.coreMhz.size(), 2u);
    EXPECT_DOUBLE_EQ(info.coreMhz[0], 3600.125);
    EXPECT_DOUBLE_EQ(info.coreMhz[1], 2200.0);
}

TEST(HardwareScanner, ProcessorLabelsAndFanKinds)
{
    // The trademark marks and the "CPU @ 3.70GHz" tail are dropped. The vendor is put in front
    // only if the name does not begin with it, which is why the 12th Gen name contains "Intel"
    // twice. An empty model leaves the vendor alone.
    EXPECT_EQ(HardwareScanner::processorLabel("Intel", "Intel(R) Core(TM) i7-8700K CPU @ 3.70GHz"), "Intel Core i7-8700K");
    EXPECT_EQ(HardwareScanner::processorLabel("Intel", "12th Gen Intel(R) Core(TM) i5-12400F"), "Intel 12th Gen Intel Core i5-12400F");
    EXPECT_EQ(HardwareScanner::processorLabel("AMD", "AMD Ryzen 7 5800X 8-Core Processor"), "AMD Ryzen 7 5800X 8-Core Processor");
    EXPECT_EQ(HardwareScanner::processorLabel("AMD", ""), "AMD");

    // Labels are recognised in the spellings of different boards, and one that says nothing of its
    // purpose, like "fan3", gives 0. The fixture tests rely on this when they expect "CPU_Opt" as
    // the CPU fan.
    const std::vector<std::pair<std::string, int>> fans = {
        {"CPU Fan", 14}, {"CPU_Opt", 14}, {"Processor Fan", 14}, {"AIO Pump", 901}, {"W_PUMP+", 901},
        {"Chassis Fan 1", 800}, {"CHA_FAN1", 800}, {"System Fan", 706}, {"SYS_FAN2", 706}, {"fan3", 0},
    };
    for (const auto& [label, kind] : fans)
        EXPECT_EQ(HardwareScanner::fanKind(label), kind) << label;
}

TEST(SensorNaming, TextsStayDistinctAfterTheProgramsCutAndDecoding)
{
    // Bytes the program would decode to one text, or cut to one, become distinct valid UTF-8.
    const std::vector<std::pair<std::string, std::string>> cleaned = {
        {"Tctl", "Tctl"},
        {"t\xC2\xB0" "C", "t\xC2\xB0" "C"},
        {"a\xFF" "b", "a?b"},                  // not UTF-8
        {"a\xC0\xAF", "a??"},                  // overlong
        {"a\xED\xA0\x80", "a???"},            // surrogate
        {std::string("a\0b\x1F", 4), "a?b?"},  // NUL would end the text early
        {"\xEF\xBB\xBFx", "?x"},               // a byte-order mark vanishes when decoded
        {"\xF0\x9F\x94\xA5", "\xF0\x9F\x94\xA5"},
    };
    for (const auto& [raw, expected] : cleaned)
        EXPECT_EQ(SensorNaming::clean(raw, 127), expected) << raw;
    // The euro sign takes three bytes, so "ab" plus the sign needs five. With a limit of four the
    // whole character goes and not just its last byte.
    EXPECT_EQ(SensorNaming::clean("ab\xE2\x82\xAC", 4), "ab"); // never half a character

    // A real "Fan #2" sits among the duplicates to show that a generated suffix does not collide
    // with a label already in the list.
    std::vector<std::string> labels = {"Fan", "Fan", "Fan #2", "Fan", std::string(200, 'x'), std::string(201, 'x'), "\xFF", "\xFE"};
    // makeUnique() changes the strings through these pointers, so the labels vector must not be
    // resized once they are taken.
    std::vector<std::string*> pointers;
    for (std::string& label : labels)
        pointers.push_back(&label);
    SensorNaming::makeUnique(pointers, 127);
    // The second "Fan" takes "Fan #2", so the label that really had that text becomes "Fan #2 #2".
    // The fourth finds number 2 taken and moves on to "Fan #3".
    EXPECT_EQ(labels[0], "Fan");
    EXPECT_EQ(labels[1], "Fan #2");
    EXPECT_EQ(labels[2], "Fan #2 #2");
    EXPECT_EQ(labels[3], "Fan #3");
    EXPECT_EQ(labels[4], std::string(127, 'x'));
    // Both long labels are equal once cut to 127 bytes. The second gives up three more for its
    // suffix: 124 + 3 = 127, still within the limit.
    EXPECT_EQ(labels[5], std::string(124, 'x') + " #2");
    // Two different invalid bytes both clean to "?", so uniqueness has to be settled after the
    // cleaning.
    EXPECT_EQ(labels[6], "?");
    EXPECT_EQ(labels[7], "? #2");
}

TEST(HardwareScanner, EveryChipIsReadBySensorsOfExactlyOneKind)
{
    // A fixture is covered here once its folder name is in this list; the list is not read from
    // the disk.
    for (const std::string machine : {"intel-igpu", "amd-amdgpu", "intel-nouveau", "bare-vm", "amd-opteron-4socket",
                                      "intel-xeon-2socket", "hygon-k10temp", "k10temp-no-cpuinfo", "amdgpu-no-drm",
                                      "two-gpus-no-boot-vga"}) {
        SysfsTree tree(fixture(machine));
        const std::vector<LibSensor> sensors = HardwareScanner(tree).scan();
        // Each chip by its "hwmonN" (the kernel hands each number out once, whichever path
        // leads to it) to the sensors that read its files.
        std::map<std::string, std::set<std::string>> readers;
        for (const LibSensor& sensor : sensors) {
            for (const LibReading& r : sensor.readings) {
                // The folder of the probed file identifies the chip: ".../hwmon3/temp1_input"
                // gives "hwmon3". Readings taken from other places, such as /proc, fail the prefix
                // check and are left out.
                const fs::path folder = fs::path(r.probe.path).parent_path();
                if (folder.filename().string().compare(0, 5, "hwmon") == 0)
                    readers[folder.filename().string()].insert(sensor.name);
            }
        }
        // The loop goes over the chips in the tree and not over the map. For a chip no sensor
        // reads, the lookup creates an empty set, and the count of 0 fails the check below.
        for (const std::string& entry : tree.list("/sys/class/hwmon")) {
            // Works on a copy, so erasing names leaves the map as it was. Being a set, it counts a
            // sensor once however many files of the chip it reads.
            std::set<std::string> names = readers[entry];
            // The rules want the first package's temperature in the "Enhanced" sensor as well.
            for (auto it = names.begin(); it != names.end();)
                it = it->find(": Enhanced") != std::string::npos ? names.erase(it) : std::next(it);
            EXPECT_EQ(names.size(), 1u) << machine << " " << entry;
        }
    }
}

TEST(SensorLibrary, TextsAreCutAtCharacterBoundariesAndTerminated)
{
    char field[6];
    // Filling the field first makes a missing terminator visible, as stray "x" characters would
    // follow the text.
    std::memset(field, 'x', sizeof field);
    // The degree sign takes two bytes, so "ab", the sign and "C" make five, and the terminator
    // fills the sixth: the longest text that fits.
    SensorLibrary::copyText(field, sizeof field, "ab\xC2\xB0" "C-long");
    EXPECT_STREQ(field, "ab\xC2\xB0" "C");
    SensorLibrary::copyText(field, 4, "ab\xC2\xB0");  // the degree sign does not fit whole
    EXPECT_STREQ(field, "ab");
    // A field of one byte has room for the terminator and nothing else.
    SensorLibrary::copyText(field, 1, "abc");
    EXPECT_STREQ(field, "");
}

TEST(SensorLibrary, AnswersOnlyForReadingsThatExist)
{
    SensorLibrary library;
    ASSERT_EQ(library.init(0x200840, fixture("intel-igpu")), 0);
    ASSERT_GT(library.sensorCount(), 0);
    SensorReadingRecord record;
    EXPECT_FALSE(library.reading(1, -1, 0, &record));
    // Valid sensor indices end at sensorCount() - 1, so the count itself is already out of range.
    // A null record is refused too and not written to.
    EXPECT_FALSE(library.reading(1, library.sensorCount(), 0, &record));
    EXPECT_FALSE(library.reading(1, 0, 512, &record));
    EXPECT_FALSE(library.reading(1, 0, -1, &record));
    EXPECT_FALSE(library.reading(1, 0, 0, nullptr));
    // Reading 0 of the processor is a clock (type 6), not a temperature.
    EXPECT_FALSE(library.reading(1, 0, 0, &record));
    // The type is part of the lookup: the same sensor and reading that gave nothing for type 1
    // answers for type 6.
    ASSERT_TRUE(library.reading(6, 0, 0, &record));
    EXPECT_EQ(record.valid, 1);
    EXPECT_STREQ(record.readingLabel, "Core 0 Clock");
    EXPECT_STREQ(record.unit, "MHz");
    EXPECT_DOUBLE_EQ(record.value, 4300.0);

    char name[kSensorNameBytes];
    library.sensorName(0, name, sizeof name);
    EXPECT_STREQ(name, "CPU [#0]: Intel Core i7-8700K");
    // An unknown index overwrites the buffer with an empty text, so the name from the previous
    // call does not linger.
    library.sensorName(99, name, sizeof name);
    EXPECT_STREQ(name, "");
    library.close();
    EXPECT_EQ(library.sensorCount(), 0);
}

TEST(SensorLibrary, FixtureSensorsCarryTheNamesAndKindsTheProgramLooksFor)
{
    SysfsTree tree(fixture("intel-igpu"));
    const std::vector<LibSensor> sensors = HardwareScanner(tree).scan();
    std::vector<std::string> names;
    for (const LibSensor& s : sensors)
        names.push_back(s.name);
    const std::vector<std::string> expected = {
        "CPU [#0]: Intel Core i7-8700K", "CPU [#0]: Intel Core i7-8700K: DTS", "CPU [#0]: Intel Core i7-8700K: Enhanced",
        "GPU [#0]: Intel Graphics [8086:3e92] (i915)", "System: Memory", "nct6798", "Drive: Samsung SSD 970 EVO Plus 1TB",
        "Network: enp3s0",
    };
    // The comparison covers the order too, since a sensor's position in this list is the index by
    // which the library is asked for it.
    EXPECT_EQ(names, expected);
    // The full name with ": DTS" is needed, as the shorter processor name would match the plain
    // processor sensor first.
    const LibSensor* dts = findSensor(sensors, "CPU [#0]: Intel Core i7-8700K: DTS");
    ASSERT_NE(dts, nullptr);
    EXPECT_EQ(dts->readings.front().label, "CPU Package"); // the package comes first
    const LibReading* fan = findReading(findSensor(sensors, "nct6798"), "AIO Pump");
    ASSERT_NE(fan, nullptr);
    EXPECT_EQ(fan->readingKind, 901);
    EXPECT_DOUBLE_EQ(fan->value, 0.0); // values come with the first pass, not the scan
}

// The time of a pass is handed in, so two seconds can go by without waiting and the rates come out
// exact.
TEST(SensorLibrary, UsageRatesAndPowerComeFromDeltasBetweenPasses)
{
    const std::string root = copyOfFixture("amd-amdgpu");
    SysfsTree tree(root);
    std::vector<LibSensor> sensors = HardwareScanner(tree).scan();
    ReadingSampler sampler(tree);
    const auto start = ReadingSampler::Clock::now();
    // The first pass has nothing to compare with, so usage and rates are 0, while running totals
    // such as "Total DL" are there at once.
    sampler.refreshAt(&sensors, start);
    // These pointers are used again after the later passes; a pass changes values in place and
    // leaves the vectors' layout alone.
    const LibSensor* cpu = findSensor(sensors, "CPU [#0]:");
    const LibSensor* net = findSensor(sensors, "Network: eno1");
    EXPECT_DOUBLE_EQ(findReading(cpu, "Total CPU Usage")->value, 0.0);
    EXPECT_DOUBLE_EQ(findReading(net, "Current DL rate")->value, 0.0);
    EXPECT_DOUBLE_EQ(findReading(net, "Total DL")->value, 1024.0);

    // Two seconds later: 400 busy of 1000 jiffies, 2 MiB more received, 50 J more used.
    writeFile(root + "/proc/stat", "cpu  400 0 0 600 0 0 0 0\ncpu0 100 0 0 150\ncpu1 100 0 0 150\ncpu2 100 0 0 150\ncpu3 100 0 0 150\n");
    // This pass takes the rewritten processor counters as the new starting point. It uses the same
    // time as the first, so the next one still spans two full seconds.
    sampler.refreshAt(&sensors, start);
    writeFile(root + "/proc/stat", "cpu  800 0 0 1200 0 0 0 0\ncpu0 250 0 0 250\ncpu1 200 0 0 300\ncpu2 200 0 0 300\ncpu3 150 0 0 350\n");
    writeFile(root + "/proc/net/dev", "  eno1: " + std::to_string(1073741824 + 2 * 1048576) + " 1 0 0 0 0 0 0 104857600 1 0 0 0 0 0 0\n");
    writeFile(root + "/sys/class/powercap/intel-rapl:0/energy_uj", std::to_string(987654321 + 50000000));
    sampler.refreshAt(&sensors, start + std::chrono::seconds(2));
    // Busy time grew from 400 to 800 while the total went from 1000 to 2000: 400 / 1000 = 40 %.
    // For core 0 it is 150 of 250, or 60 %.
    EXPECT_DOUBLE_EQ(findReading(cpu, "Total CPU Usage")->value, 40.0);
    EXPECT_DOUBLE_EQ(findReading(cpu, "Core 0 Usage")->value, 60.0);
    // 2 MiB in two seconds is 1 MiB, or 1024 KB, per second. The sent counter was written back
    // unchanged, so the upload rate is 0.
    EXPECT_DOUBLE_EQ(findReading(net, "Current DL rate")->value, 1024.0); // KB/s
    EXPECT_DOUBLE_EQ(findReading(net, "Current UP rate")->value, 0.0);
    // The energy counter is in microjoules: 50000000 more is 50 J, and over two seconds that is 25
    // W.
    EXPECT_DOUBLE_EQ(findReading(cpu, "CPU Package Power")->value, 25.0);
    fs::remove_all(root);
}

TEST(SensorLibrary, SuspendedGraphicsCardIsNotWoken)
{
    const std::string root = copyOfFixture("amd-amdgpu");
    // The state has to be in place before init(), because the check below looks at the reading
    // before refresh() is first called.
    writeFile(root + "/sys/class/drm/card0/device/power/runtime_status", "suspended\n");
    SensorLibrary library;
    ASSERT_EQ(library.init(0, root), 0);
    // The library gives no index by kind here, so a scan of the same tree supplies it. This relies
    // on both listing the sensors in the same order.
    SysfsTree tree(root);
    const std::vector<LibSensor> sensors = HardwareScanner(tree).scan();
    int gpu = -1;
    for (std::size_t i = 0; i < sensors.size(); ++i) {
        if (sensors[i].kind == 13)
            gpu = static_cast<int>(i);
    }
    ASSERT_GE(gpu, 0);
    SensorReadingRecord record;
    ASSERT_TRUE(library.reading(1, gpu, 0, &record)); // the reading is listed ...
    EXPECT_STREQ(record.readingLabel, "GPU Temperature");
    EXPECT_DOUBLE_EQ(record.value, 0.0);               // ... but its file was not read
    // The state is looked at again on a refresh, so a card that wakes up is read without a new
    // init().
    writeFile(root + "/sys/class/drm/card0/device/power/runtime_status", "active\n");
    library.refresh();
    ASSERT_TRUE(library.reading(1, gpu, 0, &record));
    EXPECT_DOUBLE_EQ(record.value, 45.0);
    fs::remove_all(root);
}

TEST(SensorLibrary, ModuleExportsTheSevenOrdinalsAndNothingElse)
{
    // The link leads to the test program itself, and the module must lie in the same folder,
    // whatever the current folder is.
    const fs::path self = fs::read_symlink("/proc/self/exe");
    const std::set<std::string> names = exportedSymbols((self.parent_path() / "configure.dat").string());
    const std::set<std::string> expected = {"ordinal_590", "ordinal_906", "ordinal_883", "ordinal_749",
                                            "ordinal_618", "ordinal_106", "ordinal_726"};
    // Equality works both ways: a missing ordinal fails, and so does a helper function that has
    // become visible by accident.
    EXPECT_EQ(names, expected);
}
