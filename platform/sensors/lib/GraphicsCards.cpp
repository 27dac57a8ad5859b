/*
 * Builds Device records from DRM card folders and graphics hwmon chips, read through a SysfsTree
 * that the object only refers to, so the tree must outlive it. cards() and unclaimedChips() both
 * fill their records in device(). The second takes records already made and leaves out the chips
 * they own, so it has to run after the first when both are wanted. The static helpers for vendor
 * words, names and order need no tree.
 */
#include "GraphicsCards.h"

#include "ProcParser.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>

namespace {

// "card0" passes. Connector folders such as "card0-HDMI-A-1" sit in the same directory and fail
// the digit test, otherwise each output would count as a card.
bool isCardName(const std::string& name)
{
    if (name.size() <= 4 || name.compare(0, 4, "card") != 0)
        return false;
    return std::all_of(name.begin() + 4, name.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

long long hexId(const std::string& text)
{
    // %llx accepts the "0x" prefix, so "0x1002" gives 4098. Empty text, text that is not hex and
    // values above 16 bits all give -1, the mark for an unknown id.
    unsigned long long value = 0;
    if (text.empty() || std::sscanf(text.c_str(), "%llx", &value) != 1 || value > 0xffff)
        return -1;
    return static_cast<long long>(value);
}

// "temp3_input" -> true
bool isTemperatureInput(const std::string& entry)
{
    const std::string prefix = "temp", suffix = "_input";
    // The name must be longer than both parts together: for "temp_input" the digit range would be
    // empty, and all_of is true for an empty range.
    if (entry.size() <= prefix.size() + suffix.size() || entry.compare(0, prefix.size(), prefix) != 0
        || entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    return std::all_of(entry.begin() + prefix.size(), entry.end() - suffix.size(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

} // namespace

GraphicsCards::GraphicsCards(const SysfsTree& tree)
    : m_tree(tree)
{
}

bool GraphicsCards::isGraphicsChipName(const std::string& chipName)
{
    // vendorWordOfDriver() has a word for each of these names. Keep the two in step, or a chip
    // accepted here would end up without a vendor.
    static const std::set<std::string> names = {"amdgpu", "radeon", "nouveau", "i915", "xe"};
    return names.count(chipName) > 0;
}

std::string GraphicsCards::vendorWord(long long pciVendor)
{
    switch (pciVendor) {
    case 0x10de: return "NVIDIA";
    case 0x1002: return "AMD";
    case 0x8086: return "Intel";
    default: return std::string();
    }
}

std::string GraphicsCards::vendorWordOfDriver(const std::string& driver)
{
    if (driver == "amdgpu" || driver == "radeon")
        return "AMD";
    if (driver == "nouveau")
        return "NVIDIA";
    if (driver == "i915" || driver == "xe")
        return "Intel";
    return std::string();
}

std::string GraphicsCards::adapterName(const std::string& vendorWord, long long vendor, long long product,
                                       const std::string& driver)
{
    std::string name = vendorWord + " Graphics";
    // An unknown product beside a known vendor prints as zeros: 0x1002 with -1 gives
    // "[1002:0000]". The masks hold each id to four digits, so the text always fits the buffer.
    if (vendor >= 0) {
        char ids[16];
        std::snprintf(ids, sizeof ids, "%04llx:%04llx", vendor & 0xffff, product < 0 ? 0 : product & 0xffff);
        name += std::string(" [") + ids + "]";
    }
    if (!driver.empty())
        name += " (" + driver + ")";
    return name;
}

std::string GraphicsCards::chipEntry(const std::string& hwmonPath)
{
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole text comes back.
    return hwmonPath.substr(hwmonPath.rfind('/') + 1);
}

std::string GraphicsCards::firstHwmonOf(const std::string& devicePath) const
{
    for (const std::string& entry : m_tree.list(devicePath + "/hwmon")) {
        if (entry.compare(0, 5, "hwmon") == 0)
            return devicePath + "/hwmon/" + entry;
    }
    return std::string();
}

bool GraphicsCards::temperatureReadable(const std::string& hwmonPath, const std::string& devicePath) const
{
    // Reading a sleeping card's sensors would wake it: it counts as not readable.
    if (hwmonPath.empty() || m_tree.readLine(devicePath + "/power/runtime_status") == "suspended")
        return false;
    for (const std::string& entry : m_tree.list(hwmonPath)) {
        long long value = 0;
        // The value itself is not used. A file can exist and still fail to read, so one successful
        // read is the proof.
        if (isTemperatureInput(entry) && m_tree.readInteger(hwmonPath + "/" + entry, &value))
            return true;
    }
    return false;
}

GraphicsCards::Device GraphicsCards::device(const std::string& cardPath, const std::string& devicePath,
                                            const std::string& hwmonPath) const
{
    Device d;
    d.cardPath = cardPath;
    d.devicePath = devicePath;
    d.hwmonPath = hwmonPath;
    d.vendor = hexId(m_tree.readLine(devicePath + "/vendor"));
    d.product = hexId(m_tree.readLine(devicePath + "/device"));
    std::string uevent;
    m_tree.readText(devicePath + "/uevent", &uevent);
    d.driver = ProcParser::ueventValue(uevent, "DRIVER");
    d.bootsDisplay = m_tree.readLine(devicePath + "/boot_vga") == "1";
    d.readableTemperature = temperatureReadable(hwmonPath, devicePath);
    return d;
}

std::vector<GraphicsCards::Device> GraphicsCards::cards() const
{
    std::vector<Device> found;
    for (const std::string& entry : m_tree.list("/sys/class/drm")) {
        if (!isCardName(entry))
            continue;
        const std::string cardPath = "/sys/class/drm/" + entry;
        const std::string devicePath = cardPath + "/device";
        found.push_back(device(cardPath, devicePath, firstHwmonOf(devicePath)));
    }
    sortByPreference(&found);
    return found;
}

std::vector<GraphicsCards::Device> GraphicsCards::unclaimedChips(const std::vector<Device>& claimedBy) const
{
    // Chips are matched by entry name because the paths differ: a card's chip is
    // ".../card0/device/hwmon/hwmon3", the same chip here is "/sys/class/hwmon/hwmon3".
    std::set<std::string> claimed;
    for (const Device& d : claimedBy) {
        if (!d.hwmonPath.empty())
            claimed.insert(chipEntry(d.hwmonPath));
    }
    std::vector<Device> found;
    for (const std::string& entry : m_tree.list("/sys/class/hwmon")) {
        const std::string path = "/sys/class/hwmon/" + entry;
        if (claimed.count(entry) || !isGraphicsChipName(m_tree.readLine(path + "/name")))
            continue;
        Device d = device(std::string(), path + "/device", path);
        if (d.driver.empty())
            d.driver = m_tree.readLine(path + "/name");
        found.push_back(std::move(d));
    }
    return found;
}

void GraphicsCards::sortByPreference(std::vector<Device>* devices)
{
    std::stable_sort(devices->begin(), devices->end(), [](const Device& a, const Device& b) {
        // The boot display outranks a readable temperature. Devices equal in both flags compare
        // false either way, which leaves them in the order they came in.
        if (a.bootsDisplay != b.bootsDisplay)
            return a.bootsDisplay;
        return a.readableTemperature && !b.readableTemperature;
    });
}
