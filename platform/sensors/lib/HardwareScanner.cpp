// A little over 600 lines: one scan that turns each kind of hardware into the library's
// sensors, in the order the library lists them; the kinds share the probe builders and
// naming rules below, and the reading of the tree, the graphics cards and the kernel's
// text files already has classes of its own (SysfsTree, GraphicsCards, ProcParser).
#include "HardwareScanner.h"

#include "ProcParser.h"
#include "SensorNaming.h"
#include "SensorReadingRecord.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace {

// Two separate sets of numbers: these go into LibReading::type, the ones from 10 up into
// LibSensor::kind. Amounts and rates without a type of their own, such as megabytes or KB/s, use
// kOther.
constexpr int kTemperature = 1, kVoltage = 2, kFan = 3, kPower = 5, kClock = 6, kUsage = 7, kOther = 8;
constexpr int kMemorySensor = 10, kProcessorSensor = 11, kBoardSensor = 12, kGraphicsSensor = 13,
              kDriveSensor = 15, kNetworkSensor = 16;
// Reading kinds the classification keys on.
constexpr int kKindPlain = 0, kKindMain = 10, kKindPerCore = 11, kKindMemory = 32, kKindGraphics = 101;

// The UTF-8 degree sign. The literal is split because a hex escape takes every hex digit that
// follows, and "C" would be read as part of it.
const char* const kCelsius = "\xC2\xB0" "C";
// A sensor holds at most 512 readings (reading index 0..511).
constexpr std::size_t kMaxReadings = 512;
// The highest channel number tried, itself included, so channels() looks at 0 to 64.
constexpr int kMaxChannels = 64;

std::string lower(std::string text)
{
    // tolower is undefined for negative values, which a plain char can hold for bytes above 127,
    // hence the detour through unsigned char.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

void replaceAll(std::string* text, const std::string& from, const std::string& to)
{
    // The search goes on behind the inserted text, so it ends even when the replacement contains
    // the searched text. The searched text must not be empty, as that would match at every
    // position.
    for (std::size_t at = text->find(from); at != std::string::npos; at = text->find(from, at + to.size()))
        text->replace(at, from.size(), to);
}

LibReading reading(int type, int readingKind, std::string label, std::string unit, Probe probe)
{
    LibReading r;
    r.type = type;
    r.readingKind = readingKind;
    r.label = std::move(label);
    r.unit = std::move(unit);
    r.probe = std::move(probe);
    return r;
}

// The scale leads from the file's unit to the reading's: hwmon gives temperatures and voltages in
// thousandths (45000 * 0.001 = 45 degrees), fan speeds directly in RPM, power in microwatts and
// frequencies in hertz (both 1e-6). The guard is the device's runtime_status file; only graphics
// probes set one.
Probe fileProbe(std::string path, double scale, std::string guard = std::string())
{
    Probe p;
    p.kind = ProbeKind::SysfsValue;
    p.path = std::move(path);
    p.scale = scale;
    p.guardPath = std::move(guard);
    return p;
}

Probe kindProbe(ProbeKind kind, int index = 0, std::string name = std::string())
{
    Probe p;
    p.kind = kind;
    p.index = index;
    p.name = std::move(name);
    return p;
}

// Every sensor passes here: its texts become identities the program can find again.
void addSensor(std::vector<LibSensor>* sensors, LibSensor sensor)
{
    // Callers rely on this and hand over sensors without checking them, such as the DTS sensor on
    // a machine that has no coretemp chip.
    if (sensor.readings.empty())
        return;
    // Keeps the first 512 readings, so the order in which a builder adds them decides which ones
    // survive. The cut comes before the labels are collected below, because it would leave
    // pointers to removed readings.
    if (sensor.readings.size() > kMaxReadings)
        sensor.readings.resize(kMaxReadings);
    sensor.name = SensorNaming::clean(sensor.name, kSensorNameBytes - 1);
    sensor.label = SensorNaming::clean(sensor.label, SensorReadingRecord::kSensorLabelBytes - 1);
    std::vector<std::string*> labels;
    for (LibReading& r : sensor.readings) {
        r.unit = SensorNaming::clean(r.unit, SensorReadingRecord::kUnitBytes - 1);
        labels.push_back(&r.label);
    }
    // The pointers lead into sensor.readings, so that vector must not change between collecting
    // them and this call. Labels become distinct within this sensor only; equal sensor names are
    // dealt with at the end of the scan.
    SensorNaming::makeUnique(labels, SensorReadingRecord::kReadingLabelBytes - 1);
    sensors->push_back(std::move(sensor));
}

// Temperature chips of AMD processors, one per node; coretemp is Intel's, one per package.
bool isAmdProcessorChip(const std::string& name)
{
    return name == "k10temp" || name == "zenpower" || name == "k8temp";
}

bool isProcessorChip(const std::string& name)
{
    return name == "coretemp" || isAmdProcessorChip(name);
}

bool isDriveChip(const std::string& name)
{
    return name == "nvme" || name == "drivetemp";
}

// "CPU" on a machine with one chip; "CPU #1" for the second of several, so that the
// sockets' readings differ.
std::string processorWord(std::size_t chip, std::size_t chips)
{
    return chips > 1 ? "CPU #" + std::to_string(chip) : std::string("CPU");
}

std::string amdTemperatureLabel(const std::string& cpu, const std::string& kernelLabel, int channel)
{
    // With cpu "CPU": "Tctl", or channel 1 without a label, gives "CPU (Tctl/Tdie)"; "Tccd1" gives
    // "CPU Tccd1 (Tdie)"; channel 3 without a label gives "CPU Temperature 3".
    if (kernelLabel == "Tctl" || (kernelLabel.empty() && channel == 1))
        return cpu + " (Tctl/Tdie)";
    if (kernelLabel.empty())
        return cpu + " Temperature " + std::to_string(channel);
    if (kernelLabel == "Tdie")
        return cpu + " Die (average)";
    return cpu + " " + kernelLabel + " (Tdie)";
}

// The vendor whose rules a graphics device follows: its PCI id, else its driver.
std::string graphicsVendorWord(const GraphicsCards::Device& device)
{
    // An unknown id (-1) has no vendor word either, so it also falls through to the driver. The
    // result is empty when neither is known, and graphicsDevices() drops a card on that.
    const std::string word = GraphicsCards::vendorWord(device.vendor);
    return word.empty() ? GraphicsCards::vendorWordOfDriver(device.driver) : word;
}

// Sensor names of chips of one driver repeat ("jc42", "Drive: <model>"): later ones get
// " #2", " #3", ... so the user can tell them apart.
void numberRepeatedNames(std::vector<LibSensor>* sensors)
{
    // Works on pointers to the names inside the sensors, so it has to run when the list is
    // complete: a later push_back could move the sensors, and a sensor added afterwards would miss
    // the numbering.
    std::vector<std::string*> names;
    for (LibSensor& sensor : *sensors)
        names.push_back(&sensor.name);
    SensorNaming::makeUnique(names, kSensorNameBytes - 1);
}

} // namespace

HardwareScanner::HardwareScanner(const SysfsTree& tree)
    : m_tree(tree)
{
}

std::vector<LibSensor> HardwareScanner::scan() const
{
    // The chips and cards are read once and shared, so that all builders work from the same
    // picture. addProcessor() gets the plain DRM cards, since it needs their card folders.
    // addGraphics() and addBoardChips() get the same merged list, which keeps a chip shown as a
    // graphics sensor from appearing again as a board sensor.
    const std::vector<HwmonChip> chips = hwmonChips();
    const std::vector<GraphicsCards::Device> cards = GraphicsCards(m_tree).cards();
    const std::vector<GraphicsCards::Device> gpus = graphicsDevices(cards);
    std::vector<LibSensor> sensors;
    addProcessor(&sensors, chips, cards);
    addGraphics(&sensors, gpus);
    addMemory(&sensors);
    addBoardChips(&sensors, chips, gpus);
    addDrives(&sensors, chips);
    addNetwork(&sensors);
    numberRepeatedNames(&sensors);
    return sensors;
}

// Example: "Intel(R) Foo(TM) 7 CPU @ 3.70GHz" loses the marks, then the clock, then the " CPU"
// ending, and becomes "Intel Foo 7". The clock has to go first, because " CPU" is only removed at
// the very end of the text. Without a model the vendor word alone is returned, which may be empty.
std::string HardwareScanner::processorLabel(const std::string& vendorWord, const std::string& modelName)
{
    std::string model = modelName;
    for (const char* mark : {"(R)", "(r)", "(TM)", "(tm)"})
        replaceAll(&model, mark, "");
    const std::size_t at = model.find(" @ ");
    if (at != std::string::npos)
        model.erase(at);
    replaceAll(&model, "  ", " ");
    model = std::string(ProcParser::trim(model));
    const std::string suffix = " CPU";
    if (model.size() > suffix.size() && model.compare(model.size() - suffix.size(), suffix.size(), suffix) == 0)
        model.erase(model.size() - suffix.size());
    if (model.empty())
        return vendorWord;
    // Keeps the vendor from appearing twice: "AMD Foo 7" stays as it is, while "Foo 7" with vendor
    // word "AMD" becomes "AMD Foo 7".
    if (vendorWord.empty() || model.compare(0, vendorWord.size(), vendorWord) == 0)
        return model;
    return vendorWord + " " + model;
}

int HardwareScanner::fanKind(const std::string& label)
{
    // The first match wins, so the order matters: "CPU Pump" is taken as a pump and not as a
    // processor fan. The short parts are meant to match inside words, as "cha" does in "Chassis
    // Fan 1". A label with none of the parts, or an empty one, stays plain.
    const std::string text = lower(label);
    if (contains(text, "pump") || contains(text, "aio"))
        return 901;
    if (contains(text, "cpu") || contains(text, "processor"))
        return 14;
    if (contains(text, "cha") || contains(text, "case"))
        return 800;
    if (contains(text, "sys") || contains(text, "motherboard"))
        return 706;
    return kKindPlain;
}

std::vector<HardwareScanner::HwmonChip> HardwareScanner::hwmonChips() const
{
    std::vector<HwmonChip> chips;
    // This order carries through to the user: it decides which processor chip is "CPU #0" and
    // which of two chips with the same name gets the " #2".
    for (const std::string& entry : m_tree.listByDevice("/sys/class/hwmon")) {
        HwmonChip chip;
        chip.path = "/sys/class/hwmon/" + entry;
        chip.name = m_tree.readLine(chip.path + "/name");
        chips.push_back(std::move(chip));
    }
    return chips;
}

std::vector<GraphicsCards::Device> HardwareScanner::graphicsDevices(const std::vector<GraphicsCards::Device>& cards) const
{
    std::vector<GraphicsCards::Device> devices;
    for (const GraphicsCards::Device& card : cards) {
        // A card without a known vendor is left out here, and therefore does not claim its hwmon
        // chip in the call below. If that chip has a graphics driver's name, the device comes back
        // as a chip.
        if (!graphicsVendorWord(card).empty())
            devices.push_back(card);
    }
    // A graphics chip whose card is missing or not matched still is a graphics processor.
    for (GraphicsCards::Device& chip : GraphicsCards(m_tree).unclaimedChips(devices))
        devices.push_back(std::move(chip));
    // The chips were appended behind the cards, so the joint list is sorted again. The resulting
    // position becomes the number in "GPU [#n]".
    GraphicsCards::sortByPreference(&devices);
    return devices;
}

std::vector<int> HardwareScanner::channels(const std::string& hwmonPath, const std::string& prefix) const
{
    std::vector<int> found;
    // A graphics device may have no hwmon chip. With an empty path the names below would point
    // into the root folder.
    if (hwmonPath.empty())
        return found;
    // hwmon counts voltages from in0 but temperatures and fans from 1, so the search starts at 0.
    // Gaps are normal and do not end it: temp1 and temp3 give {1, 3}. Only the existence of the
    // file is tested, not whether it can be read.
    for (int channel = 0; channel <= kMaxChannels; ++channel) {
        if (m_tree.exists(hwmonPath + "/" + prefix + std::to_string(channel) + "_input"))
            found.push_back(channel);
    }
    return found;
}

std::string HardwareScanner::channelLabel(const std::string& hwmonPath, const std::string& prefix, int channel) const
{
    return m_tree.readLine(hwmonPath + "/" + prefix + std::to_string(channel) + "_label");
}

// Returns the folder of the first package whose energy counter can be read, or an empty string.
// Callers append the file name themselves and must test for empty first.
std::string HardwareScanner::readablePackageEnergyPath() const
{
    for (const std::string& zone : m_tree.list("/sys/class/powercap")) {
        const std::string base = "/sys/class/powercap/" + zone;
        if (zone.find(':') == std::string::npos || zone.find(':') != zone.rfind(':'))
            continue; // "intel-rapl:0" is a package; "intel-rapl:0:1" a sub-domain
        // Top-level zones can also stand for something other than a processor package, so the
        // zone's own name has to start with "package", as in "package-0".
        if (m_tree.readLine(base + "/name").compare(0, 7, "package") != 0)
            continue;
        // The counter is really read, because the file may exist and yet be closed to ordinary
        // users. In that case no power reading is offered at all.
        long long energy = 0;
        if (m_tree.readInteger(base + "/energy_uj", &energy))
            return base;
    }
    return std::string();
}

// Adds up to three sensors: the base sensor with clocks, usage and AMD temperatures, the DTS
// sensor with coretemp temperatures, and for the Intel family the Enhanced sensor. The names of
// the last two are built from base.name, so that name must be final before they are made.
void HardwareScanner::addProcessor(std::vector<LibSensor>* sensors, const std::vector<HwmonChip>& chips,
                                   const std::vector<GraphicsCards::Device>& cards) const
{
    std::string cpuinfoText, statText;
    m_tree.readText("/proc/cpuinfo", &cpuinfoText);
    m_tree.readText("/proc/stat", &statText);
    const ProcParser::CpuInfo info = ProcParser::parseCpuInfo(cpuinfoText);
    const ProcParser::ProcStat stat = ProcParser::parseStat(statText);

    std::vector<const HwmonChip*> amdChips, intelChips;
    for (const HwmonChip& chip : chips) {
        if (isAmdProcessorChip(chip.name))
            amdChips.push_back(&chip);
        else if (chip.name == "coretemp")
            intelChips.push_back(&chip);
    }

    // The vendor the program's rules follow: the vendor id when it is one of the two,
    // else the temperature chips tell the family (a licensed design, or no /proc/cpuinfo).
    std::string vendorWord;
    if (info.vendorId == "GenuineIntel")
        vendorWord = "Intel";
    else if (info.vendorId == "AuthenticAMD")
        vendorWord = "AMD";
    // The family may be guessed from the temperature chips, while vendorWord comes from the
    // processor itself. They are kept apart so that a guess never becomes part of the label. When
    // chips of both kinds are present, the AMD ones decide.
    std::string family = vendorWord;
    if (family.empty() && !amdChips.empty())
        family = "AMD";
    else if (family.empty() && !intelChips.empty())
        family = "Intel";
    const bool intel = family == "Intel";
    std::string label = processorLabel(vendorWord, info.modelName);
    // Only reached when the processor gave neither a known vendor nor a model. With a k10temp chip
    // the label is then "AMD Processor", without any chip just "Processor".
    if (label.empty())
        label = family.empty() ? std::string("Processor") : family + " Processor";

    LibSensor base;
    base.name = "CPU [#0]: " + label;
    // The program tells the vendor by its word in this name.
    if (!family.empty() && label.find(family) == std::string::npos)
        base.name += " (" + family + " family)";
    base.label = label;
    base.kind = kProcessorSensor;

    // The two files may list different numbers of cores, so the larger count is used for the
    // clocks. Usage comes from the counters of /proc/stat, so its loop below follows stat.cores
    // alone.
    const std::size_t cores = std::max(stat.cores.size(), info.coreMhz.size());
    for (std::size_t core = 0; core < cores; ++core) {
        Probe probe = kindProbe(ProbeKind::CpuCoreClock, static_cast<int>(core));
        const std::string freq = "/sys/devices/system/cpu/cpu" + std::to_string(core) + "/cpufreq/scaling_cur_freq";
        long long khz = 0;
        // The path is set only when the file can be read now. Otherwise the probe carries just the
        // core number.
        if (m_tree.readInteger(freq, &khz))
            probe.path = freq;
        base.readings.push_back(reading(kClock, kKindPerCore, "Core " + std::to_string(core) + " Clock", "MHz", probe));
    }
    if (stat.valid)
        base.readings.push_back(reading(kUsage, kKindMain, "Total CPU Usage", "%", kindProbe(ProbeKind::CpuTotalUsage)));
    for (std::size_t core = 0; core < stat.cores.size(); ++core) {
        base.readings.push_back(reading(kUsage, kKindPerCore, "Core " + std::to_string(core) + " Usage", "%",
                                        kindProbe(ProbeKind::CpuCoreUsage, static_cast<int>(core))));
    }

    const std::string energy = readablePackageEnergyPath();
    // Only call this when energy is not empty, or the paths would point into the root folder. The
    // file holds a running count of microjoules, not a power, so the kind is changed to
    // EnergyPower: 65,000,000 more after one second means 65 W.
    auto powerReading = [&energy, this]() {
        Probe probe = fileProbe(energy + "/energy_uj", 1.0);
        probe.kind = ProbeKind::EnergyPower;
        long long range = 0;
        // The counter starts again at zero after reaching this range, and the range is needed to
        // bridge that step. The second path stays unset when the file cannot be read.
        if (m_tree.readInteger(energy + "/max_energy_range_uj", &range))
            probe.secondPath = energy + "/max_energy_range_uj";
        return reading(kPower, kKindMain, "CPU Package Power", "W", probe);
    };

    // AMD: the base sensor carries the die temperatures of every node, Tctl first.
    for (std::size_t k = 0; k < amdChips.size(); ++k) {
        const std::string cpu = processorWord(k, amdChips.size());
        const std::string& path = amdChips[k]->path;
        for (int channel : channels(path, "temp")) {
            base.readings.push_back(reading(kTemperature, kKindMain,
                                            amdTemperatureLabel(cpu, channelLabel(path, "temp", channel), channel),
                                            kCelsius, fileProbe(path + "/temp" + std::to_string(channel) + "_input", 0.001)));
        }
    }
    // Intel processors get this reading in the Enhanced sensor below. Adding it here too would
    // show the package power twice.
    if (!intel && !energy.empty())
        base.readings.push_back(powerReading());
    // Passed as a copy: addSensor() cleans the name of its own sensor, while base.name is still
    // needed unchanged for the next two.
    addSensor(sensors, base);

    // Intel: the digital thermal sensors of every package and its cores, packages first.
    LibSensor dts;
    dts.name = base.name + ": DTS";
    dts.label = label;
    dts.kind = kProcessorSensor;
    std::string packageInput;
    // Two lists, because the chips are visited one after another: with a single list, the second
    // package would land behind the cores of the first.
    std::vector<LibReading> packageTemps, coreTemps;
    for (std::size_t k = 0; k < intelChips.size(); ++k) {
        const std::string& path = intelChips[k]->path;
        // Core numbers restart in each package: "Core 0" of the second is "CPU #1 Core 0".
        const std::string socket = intelChips.size() > 1 ? processorWord(k, intelChips.size()) + " " : std::string();
        for (int channel : channels(path, "temp")) {
            const std::string input = path + "/temp" + std::to_string(channel) + "_input";
            const std::string text = channelLabel(path, "temp", channel);
            if (text.compare(0, 7, "Package") == 0) {
                // The first package found supplies the temperature of the Enhanced sensor, so its
                // input file is kept.
                if (packageInput.empty())
                    packageInput = input;
                // The first package gets the fixed label "CPU Package"; later ones keep the
                // kernel's text, such as "Package id 1".
                packageTemps.push_back(reading(kTemperature, kKindMain, packageTemps.empty() ? "CPU Package" : text,
                                               kCelsius, fileProbe(input, 0.001)));
            } else {
                // With two chips, "Core 0" of the second becomes "CPU #1 Core 0". With one chip
                // the prefix is empty, and channel 2 without a label is "Temperature 2".
                coreTemps.push_back(reading(kTemperature, kKindMain,
                                            socket + (text.empty() ? "Temperature " + std::to_string(channel) : text),
                                            kCelsius, fileProbe(input, 0.001)));
            }
        }
    }
    dts.readings = packageTemps;
    dts.readings.insert(dts.readings.end(), coreTemps.begin(), coreTemps.end());
    addSensor(sensors, dts);
    if (!intel)
        return;

    // The first package's own readings, and the integrated graphics of an i915 card.
    LibSensor enhanced;
    enhanced.name = base.name + ": Enhanced";
    enhanced.label = label;
    enhanced.kind = kProcessorSensor;
    // The same file as the first reading of the DTS sensor; the package temperature is meant to
    // appear in both.
    if (!packageInput.empty())
        enhanced.readings.push_back(reading(kTemperature, kKindMain, "CPU Package", kCelsius, fileProbe(packageInput, 0.001)));
    if (!energy.empty())
        enhanced.readings.push_back(powerReading());
    for (const GraphicsCards::Device& card : cards) {
        // Both tests are needed: the files used below belong to the i915 driver, and an Intel card
        // may run on another one. Only the first matching card is used, which is the preferred one
        // because the list is sorted.
        if (card.vendor != 0x8086 || card.driver != "i915")
            continue;
        const std::string guard = card.devicePath + "/power/runtime_status";
        const std::string clock = intelGpuClockPath(card.cardPath);
        if (!clock.empty())
            enhanced.readings.push_back(reading(kClock, kKindGraphics, "GPU Clock", "MHz", fileProbe(clock, 1.0, guard)));
        const std::string rc6 = intelRc6Path(card.cardPath);
        if (!rc6.empty()) {
            Probe probe = fileProbe(rc6, 1.0, guard);
            // The file counts the milliseconds the graphics unit spent in its idle state, so the
            // load is what remains: a growth of 400 ms within 1000 ms means 60 % busy.
            probe.kind = ProbeKind::Rc6Busy;
            enhanced.readings.push_back(reading(kUsage, kKindGraphics, "GPU D3D Usage", "%", probe));
        }
        break;
    }
    addSensor(sensors, enhanced);
}

std::string HardwareScanner::intelGpuClockPath(const std::string& cardPath) const
{
    // Graphics chips found without a DRM card have an empty card path, and the names below would
    // then be looked up in the root folder.
    if (cardPath.empty())
        return std::string();
    // The order is a preference: the two files with the actual frequency come first, in the older
    // and the per-GT layout. The requested frequency is the last resort.
    for (const char* name : {"/gt_act_freq_mhz", "/gt/gt0/rps_act_freq_mhz", "/gt_cur_freq_mhz"}) {
        if (m_tree.exists(cardPath + name))
            return cardPath + name;
    }
    return std::string();
}

std::string HardwareScanner::intelRc6Path(const std::string& cardPath) const
{
    if (cardPath.empty())
        return std::string();
    // Both places hold the same kind of counter; the per-GT one is preferred when it exists.
    for (const char* name : {"/gt/gt0/rc6_residency_ms", "/power/rc6_residency_ms"}) {
        if (m_tree.exists(cardPath + name))
            return cardPath + name;
    }
    return std::string();
}

void HardwareScanner::addGraphics(std::vector<LibSensor>* sensors, const std::vector<GraphicsCards::Device>& gpus) const
{
    // Every device ends up with at least one reading, so addSensor() drops none of them and the
    // numbers in the names have no gaps.
    int index = 0;
    for (const GraphicsCards::Device& card : gpus) {
        const std::string vendorWord = graphicsVendorWord(card);
        const std::string& device = card.devicePath;
        const std::string& hwmon = card.hwmonPath;

        LibSensor gpu;
        gpu.label = GraphicsCards::adapterName(vendorWord, card.vendor, card.product, card.driver);
        gpu.name = "GPU [#" + std::to_string(index) + "]: " + gpu.label;
        gpu.kind = kGraphicsSensor;
        const std::string guard = device + "/power/runtime_status";
        const int temperatureKind = vendorWord == "AMD" ? kKindGraphics : kKindMain;

        for (int channel : channels(hwmon, "temp")) {
            // Labels decide before channel numbers: "junction" and "mem" get names of their own,
            // while "edge" or channel 1 is plain "GPU Temperature". An unlabelled channel 2
            // becomes "GPU Temperature 2".
            const std::string text = channelLabel(hwmon, "temp", channel);
            std::string name = "GPU Temperature";
            if (text == "junction")
                name = "GPU Hot Spot Temperature";
            else if (text == "mem")
                name = "GPU Memory Junction Temperature";
            else if (channel != 1 && text != "edge")
                name = "GPU Temperature " + std::to_string(channel);
            gpu.readings.push_back(reading(kTemperature, temperatureKind, name, kCelsius,
                                           fileProbe(hwmon + "/temp" + std::to_string(channel) + "_input", 0.001, guard)));
        }
        for (int channel : channels(hwmon, "in")) {
            // Voltage channels start at 0, so in0 is the core voltage and in1 becomes "GPU Voltage
            // 1". Fans below start at 1.
            const std::string name = channel == 0 ? "GPU Core Voltage" : "GPU Voltage " + std::to_string(channel);
            gpu.readings.push_back(reading(kVoltage, kKindGraphics, name, "V",
                                           fileProbe(hwmon + "/in" + std::to_string(channel) + "_input", 0.001, guard)));
        }
        for (int channel : channels(hwmon, "fan")) {
            const std::string name = channel == 1 ? "GPU Fan" : "GPU Fan " + std::to_string(channel);
            gpu.readings.push_back(reading(kFan, kKindPlain, name, "RPM",
                                           fileProbe(hwmon + "/fan" + std::to_string(channel) + "_input", 1.0, guard)));
        }
        // The averaged power is preferred. The loop ends at the first file found, so a chip that
        // has both still gets a single "GPU Power".
        for (const char* power : {"/power1_average", "/power1_input"}) {
            // This path does not go through channels(), so the empty hwmon path has to be excluded
            // here.
            if (!hwmon.empty() && m_tree.exists(hwmon + power)) {
                gpu.readings.push_back(reading(kPower, kKindMain, "GPU Power", "W", fileProbe(hwmon + power, 1e-6, guard)));
                break;
            }
        }
        for (int channel : channels(hwmon, "freq")) {
            const std::string text = channelLabel(hwmon, "freq", channel);
            // Any label other than "mclk", even a missing one, counts as the core clock. If that
            // gives several readings named "GPU Clock", addSensor() makes their labels distinct.
            const bool memory = text == "mclk";
            gpu.readings.push_back(reading(kClock, memory ? kKindMemory : kKindGraphics,
                                           memory ? "GPU Memory Clock" : "GPU Clock", "MHz",
                                           fileProbe(hwmon + "/freq" + std::to_string(channel) + "_input", 1e-6, guard)));
        }
        // With this driver the clock and load come from files of the card folder. For a chip
        // without a card both lookups return an empty path and nothing is added.
        if (card.driver == "i915") {
            const std::string clock = intelGpuClockPath(card.cardPath);
            if (!clock.empty())
                gpu.readings.push_back(reading(kClock, kKindGraphics, "GPU Clock", "MHz", fileProbe(clock, 1.0, guard)));
            const std::string rc6 = intelRc6Path(card.cardPath);
            if (!rc6.empty()) {
                Probe probe = fileProbe(rc6, 1.0, guard);
                probe.kind = ProbeKind::Rc6Busy;
                gpu.readings.push_back(reading(kUsage, kKindGraphics, "GPU D3D Usage", "%", probe));
            }
        }
        if (m_tree.exists(device + "/gpu_busy_percent"))
            gpu.readings.push_back(reading(kUsage, kKindGraphics, "GPU Core Load", "%", fileProbe(device + "/gpu_busy_percent", 1.0, guard)));
        const std::string used = device + "/mem_info_vram_used", total = device + "/mem_info_vram_total";
        // Load and free memory need both files, so the three readings are added together or not at
        // all.
        if (m_tree.exists(used) && m_tree.exists(total)) {
            Probe probe = fileProbe(used, 1.0, guard);
            probe.secondPath = total;
            probe.kind = ProbeKind::VramLoad;
            gpu.readings.push_back(reading(kUsage, kKindMemory, "GPU Memory Usage", "%", probe));
            // One probe serves all three readings: each call takes a copy, so changing the kind
            // afterwards does not touch the readings already added.
            probe.kind = ProbeKind::VramUsed;
            gpu.readings.push_back(reading(kOther, kKindPlain, "GPU Memory Allocated", "MB", probe));
            probe.kind = ProbeKind::VramFree;
            gpu.readings.push_back(reading(kOther, kKindPlain, "GPU Memory Available", "MB", probe));
        }
        // A card without any reading still counts as a graphics sensor: it names the adapter.
        if (gpu.readings.empty()) {
            // The probe is empty and has no source to read, so the value is set by hand. Without
            // this reading addSensor() would drop the card.
            gpu.readings.push_back(reading(kOther, kKindPlain, "GPU Present", "", Probe()));
            gpu.readings.back().value = 1.0;
        }
        addSensor(sensors, gpu);
        ++index;
    }
}

void HardwareScanner::addMemory(std::vector<LibSensor>* sensors) const
{
    std::string text;
    // The text is parsed here only to decide whether the sensor exists. The readings below carry a
    // probe kind and no numbers from this parse.
    if (!m_tree.readText("/proc/meminfo", &text) || !ProcParser::parseMemInfo(text).valid)
        return;
    LibSensor memory;
    memory.name = "System: Memory";
    memory.label = "Physical Memory";
    memory.kind = kMemorySensor;
    memory.readings.push_back(reading(kOther, kKindMemory, "Physical Memory Used", "MB", kindProbe(ProbeKind::MemoryUsed)));
    memory.readings.push_back(reading(kOther, kKindMemory, "Physical Memory Available", "MB", kindProbe(ProbeKind::MemoryAvailable)));
    memory.readings.push_back(reading(kOther, kKindMemory, "Physical Memory Load", "%", kindProbe(ProbeKind::MemoryLoad)));
    addSensor(sensors, memory);
}

void HardwareScanner::addBoardChips(std::vector<LibSensor>* sensors, const std::vector<HwmonChip>& chips,
                                    const std::vector<GraphicsCards::Device>& gpus) const
{
    // Entry names are compared, not paths, because the chip of a DRM card was reached through the
    // card's device folder and has a different path from the one in the chip list.
    std::set<std::string> graphicsChips;
    for (const GraphicsCards::Device& gpu : gpus) {
        if (!gpu.hwmonPath.empty())
            graphicsChips.insert(GraphicsCards::chipEntry(gpu.hwmonPath));
    }
    for (const HwmonChip& chip : chips) {
        // What the other builders handle is skipped here, so no chip is shown twice. The last test
        // is needed besides the driver names: it catches a chip that belongs to a graphics card
        // but has a name outside that list.
        if (isProcessorChip(chip.name) || GraphicsCards::isGraphicsChipName(chip.name) || isDriveChip(chip.name)
            || graphicsChips.count(GraphicsCards::chipEntry(chip.path)))
            continue;
        LibSensor board;
        // The sensor name must not be empty. Several nameless chips all start as "Board" and are
        // numbered at the end of the scan.
        board.name = chip.name.empty() ? "Board" : chip.name;
        board.label = board.name;
        board.kind = kBoardSensor;
        for (int channel : channels(chip.path, "fan")) {
            std::string text = channelLabel(chip.path, "fan", channel);
            if (text.empty())
                text = "Fan " + std::to_string(channel);
            // Fans without a label are classified by their replacement text: "Fan 2" contains none
            // of the words fanKind() looks for and stays plain.
            board.readings.push_back(reading(kFan, fanKind(text), text, "RPM",
                                             fileProbe(chip.path + "/fan" + std::to_string(channel) + "_input", 1.0)));
        }
        for (int channel : channels(chip.path, "temp")) {
            std::string text = channelLabel(chip.path, "temp", channel);
            if (text.empty())
                text = "Temperature " + std::to_string(channel);
            board.readings.push_back(reading(kTemperature, kKindPlain, text, kCelsius,
                                             fileProbe(chip.path + "/temp" + std::to_string(channel) + "_input", 0.001)));
        }
        for (int channel : channels(chip.path, "in")) {
            std::string text = channelLabel(chip.path, "in", channel);
            if (text.empty())
                text = "Voltage " + std::to_string(channel);
            board.readings.push_back(reading(kVoltage, kKindPlain, text, "V",
                                             fileProbe(chip.path + "/in" + std::to_string(channel) + "_input", 0.001)));
        }
        addSensor(sensors, board);
    }
}

void HardwareScanner::addDrives(std::vector<LibSensor>* sensors, const std::vector<HwmonChip>& chips) const
{
    for (const HwmonChip& chip : chips) {
        if (!isDriveChip(chip.name))
            continue;
        std::string model = m_tree.readLine(chip.path + "/device/model");
        // Without a model the hwmon entry name is used, giving for example "Drive: hwmon4". Two
        // drives of the same model are told apart by the numbering at the end of the scan.
        if (model.empty())
            model = chip.path.substr(chip.path.rfind('/') + 1);
        LibSensor drive;
        drive.name = "Drive: " + model;
        drive.label = model;
        drive.kind = kDriveSensor;
        for (int channel : channels(chip.path, "temp")) {
            // The first channel found gets the plain name whatever its number, so channels 1, 2
            // and 3 become "Drive Temperature", "Drive Temperature 2" and "Drive Temperature 3".
            const std::string name = drive.readings.empty() ? "Drive Temperature" : "Drive Temperature " + std::to_string(channel);
            drive.readings.push_back(reading(kTemperature, kKindPlain, name, kCelsius,
                                             fileProbe(chip.path + "/temp" + std::to_string(channel) + "_input", 0.001)));
        }
        addSensor(sensors, drive);
    }
}

void HardwareScanner::addNetwork(std::vector<LibSensor>* sensors) const
{
    std::string text;
    m_tree.readText("/proc/net/dev", &text);
    // The interfaces that have counters. The probes find their row by name, so an interface known
    // only to /sys would have nothing to show.
    std::set<std::string> counted;
    std::vector<std::string> physical, other;
    for (const ProcParser::NetCounter& counter : ProcParser::parseNetDev(text)) {
        if (counter.name == "lo")
            continue;
        counted.insert(counter.name);
        // Interfaces without a device link are virtual, such as bridges and tunnels. They are set
        // aside, because their traffic usually passes through a physical interface too and would
        // be shown twice.
        if (!m_tree.exists("/sys/class/net/" + counter.name + "/device"))
            other.push_back(counter.name);
    }
    // /proc/net/dev lists interfaces as they registered, which changes between boots.
    for (const std::string& name : m_tree.listByDevice("/sys/class/net")) {
        // Physical interfaces are taken in the order of this listing, not of /proc/net/dev, so the
        // sensors do not change places from one boot to the next.
        if (counted.count(name) && m_tree.exists("/sys/class/net/" + name + "/device"))
            physical.push_back(name);
    }
    // A container sees only virtual interfaces: then those carry the machine's traffic.
    const std::vector<std::string>& names = physical.empty() ? other : physical;
    for (const std::string& name : names) {
        LibSensor network;
        network.name = "Network: " + name;
        network.label = name;
        network.kind = kNetworkSensor;
        // The probes carry the interface name and leave the index at 0, since a position in
        // /proc/net/dev would not be stable. Totals are amounts in MB; the rates need two counts
        // and the time between them.
        network.readings.push_back(reading(kOther, kKindPlain, "Total DL", "MB", kindProbe(ProbeKind::NetTotalDown, 0, name)));
        network.readings.push_back(reading(kOther, kKindPlain, "Total UP", "MB", kindProbe(ProbeKind::NetTotalUp, 0, name)));
        network.readings.push_back(reading(kOther, kKindPlain, "Current DL rate", "KB/s", kindProbe(ProbeKind::NetRateDown, 0, name)));
        network.readings.push_back(reading(kOther, kKindPlain, "Current UP rate", "KB/s", kindProbe(ProbeKind::NetRateUp, 0, name)));
        addSensor(sensors, network);
    }
}
