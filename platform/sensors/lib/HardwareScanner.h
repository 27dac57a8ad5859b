#pragma once

#include "LibSensor.h"
#include "SysfsTree.h"

#include <string>
#include <vector>

// Finds the machine's sensors once, at library start: the processor (usage, clocks,
// temperatures, package power), graphics cards of the three known vendors, memory, board
// chips (fans, temperatures, voltages), drives and network interfaces. Each reading comes
// with the probe that refreshes it. Names, labels and kinds follow what the program's
// classification looks for.
class HardwareScanner
{
public:
    explicit HardwareScanner(const SysfsTree& tree);

    std::vector<LibSensor> scan() const;

    // "Intel(R) Core(TM) i7-8700K CPU @ 3.70GHz" -> "Intel Core i7-8700K", prefixed with the
    // vendor word unless it already starts with it.
    static std::string processorLabel(const std::string& vendorWord, const std::string& modelName);
    // Reading kind of a board fan from its label: 14 CPU, 901 pump, 800 chassis, 706 system, else 0.
    static int fanKind(const std::string& label);

private:
    struct HwmonChip
    {
        std::string path;  // /sys/class/hwmon/hwmonN or a device's hwmon folder
        std::string name;
    };

    void addProcessor(std::vector<LibSensor>* sensors) const;
    void addGraphics(std::vector<LibSensor>* sensors) const;
    void addMemory(std::vector<LibSensor>* sensors) const;
    void addBoardChips(std::vector<LibSensor>* sensors) const;
    void addDrives(std::vector<LibSensor>* sensors) const;
    void addNetwork(std::vector<LibSensor>* sensors) const;

    std::vector<HwmonChip> hwmonChips() const;
    std::string firstHwmonOf(const std::string& devicePath) const;
    // Adds one reading per "<prefix>N_input" of a hwmon folder, in N order.
    std::vector<int> channels(const std::string& hwmonPath, const std::string& prefix) const;
    std::string channelLabel(const std::string& hwmonPath, const std::string& prefix, int channel) const;
    std::string intelGpuClockPath(const std::string& cardPath) const;
    std::string intelRc6Path(const std::string& cardPath) const;
    std::string readablePackageEnergyPath() const;

    const SysfsTree& m_tree;
};
