#pragma once

#include "SysfsTree.h"

#include <string>
#include <vector>

// The machine's graphics devices as the kernel shows them: every DRM card
// (/sys/class/drm/cardN), and graphics hwmon chips that no card claims. The sensor library
// makes one graphics sensor of each; the program's adapter reader takes the first card.
// Both use the same order, so the adapter the program names and the first graphics sensor
// of its vendor are the same device.
class GraphicsCards
{
public:
    struct Device
    {
        std::string cardPath;   // /sys/class/drm/cardN; empty for a chip without a card
        std::string devicePath; // the device folder (PCI device) holding vendor, uevent, power
        std::string hwmonPath;  // its hwmon chip; empty when it has none
        long long vendor = -1;  // PCI ids; -1 when unknown
        long long product = -1;
        std::string driver;
        bool bootsDisplay = false;
        bool readableTemperature = false;
    };

    explicit GraphicsCards(const SysfsTree& tree);

    // Every DRM card in order of preference: the card that boots the display, then cards
    // whose temperatures can be read, then by card number.
    std::vector<Device> cards() const;
    // Graphics hwmon chips of /sys/class/hwmon (amdgpu, radeon, nouveau, i915, xe) that
    // none of the given devices owns, in chip order.
    std::vector<Device> unclaimedChips(const std::vector<Device>& claimedBy) const;
    // Stable: devices equal in preference keep their order.
    static void sortByPreference(std::vector<Device>* devices);

    static bool isGraphicsChipName(const std::string& chipName);
    // "NVIDIA", "AMD" or "Intel" for their PCI vendor ids, else empty.
    static std::string vendorWord(long long pciVendor);
    // The vendor of a graphics hwmon driver: amdgpu -> AMD, nouveau -> NVIDIA, i915 -> Intel.
    static std::string vendorWordOfDriver(const std::string& driver);
    // "AMD Graphics [1002:73bf] (amdgpu)"; the ids only when known, the driver when named.
    static std::string adapterName(const std::string& vendorWord, long long vendor, long long product,
                                   const std::string& driver);
    // The folder's hwmon entry name ("hwmon3"), which the kernel hands out once per chip.
    static std::string chipEntry(const std::string& hwmonPath);

private:
    Device device(const std::string& cardPath, const std::string& devicePath, const std::string& hwmonPath) const;
    std::string firstHwmonOf(const std::string& devicePath) const;
    bool temperatureReadable(const std::string& hwmonPath, const std::string& devicePath) const;

    const SysfsTree& m_tree;
};
