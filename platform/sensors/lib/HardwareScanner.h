#pragma once

#include "GraphicsCards.h"
#include "LibSensor.h"
#include "SysfsTree.h"

#include <string>
#include <vector>

// Finds the machine's sensors once, at library start: the processor (usage, clocks, the
// temperatures of every socket, package power), graphics cards of the three known vendors
// and graphics chips without a card, memory, board chips (fans, temperatures, voltages),
// drives and network interfaces. Each reading comes
// with the probe that refreshes it. Names, labels and kinds follow what the program's
// classification looks for.
class HardwareScanner
{
public:
    explicit HardwareScanner(const SysfsTree& tree);

    // Every chip is read in exactly one sensor, and within a sensor no two readings share
    // a label (as the program sees it: cut to its field, decoded as UTF-8).
    std::vector<LibSensor> scan() const;

    // "Intel(R) Core(TM) i7-8700K CPU @ 3.70GHz" -> "Intel Core i7-8700K", prefixed with the
    // vendor word unless it already starts with it.
    static std::string processorLabel(const std::string& vendorWord, const std::string& modelName);
    // Reading kind of a board fan from its label: 14 CPU, 901 pump, 800 chassis, 706 system, else 0.
    static int fanKind(const std::string& label);

private:
    struct HwmonChip
    {
        std::string path;  // /sys/class/hwmon/hwmonN
        std::string name;
    };

    void addProcessor(std::vector<LibSensor>* sensors, const std::vector<HwmonChip>& chips,
                      const std::vector<GraphicsCards::Device>& cards) const;
    void addGraphics(std::vector<LibSensor>* sensors, const std::vector<GraphicsCards::Device>& gpus) const;
    void addMemory(std::vector<LibSensor>* sensors) const;
    void addBoardChips(std::vector<LibSensor>* sensors, const std::vector<HwmonChip>& chips,
                       const std::vector<GraphicsCards::Device>& gpus) const;
    void addDrives(std::vector<LibSensor>* sensors, const std::vector<HwmonChip>& chips) const;
    void addNetwork(std::vector<LibSensor>* sensors) const;

    std::vector<HwmonChip> hwmonChips() const;
    // The cards of the three known vendors and the graphics chips no card claims, the
    // preferred first.
    std::vector<GraphicsCards::Device> graphicsDevices(const std::vector<GraphicsCards::Device>& cards) const;
    // The channel numbers N of "<prefix>N_input" in a hwmon folder, in N order.
    std::vector<int> channels(const std::string& hwmonPath, const std::string& prefix) const;
    std::string channelLabel(const std::string& hwmonPath, const std::string& prefix, int channel) const;
    std::string intelGpuClockPath(const std::string& cardPath) const;
    std::string intelRc6Path(const std::string& cardPath) const;
    std::string readablePackageEnergyPath() const;

    const SysfsTree& m_tree;
};
