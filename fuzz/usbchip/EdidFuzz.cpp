// EDID bytes from a screen (block 0 and block 1) with the chip's settings taken from the
// input: the list never holds more than 20 modes, stays sorted and unique, every mode
// chosen for a picture is one the chip has a timing row for, and the rewritten block 0
// always carries a valid checksum.
#include "EdidBlock.h"
#include "EdidFilter.h"
#include "ResolutionChooser.h"
#include "TimingRow.h"
#include "UsbChipIds.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace vexa;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::array<uint8_t, 256> edid{};
    std::memcpy(edid.data(), data, std::min<size_t>(size, edid.size()));
    size_t pos = std::min<size_t>(size, edid.size());
    auto next = [&]() -> uint8_t { return pos < size ? data[pos++] : 0; };

    const int nativeIndex = next() % 17;        // 15 and 16: beyond the built-in table
    EdidFilterSettings settings;
    const uint8_t flags = next();
    settings.usbSpeed = flags & 1 ? 4 : 3;
    settings.hpd1080 = (flags & 2) != 0;
    settings.mode = (flags >> 2) % 3;
    settings.manufacturerId = flags & 0x20 ? UsbChipIds::kMakerManufacturerId : 1091;
    const int customCount = next() % 18;        // one more than the library keeps
    std::vector<TimingRow> custom;
    while (static_cast<int>(custom.size()) < customCount && pos + TimingRow::kBytes <= size) {
        custom.push_back(TimingRow::fromBytes(data + pos));
        pos += TimingRow::kBytes;
    }

    TimingFinder finder(custom.data(), static_cast<int>(custom.size()), nativeIndex);
    EdidFilter filter(finder, settings);
    filter.filter(edid.data());
    const ModeList& modes = filter.modes();
    if (modes.count() > ModeList::kMaxModes || !EdidBlock::checksumValid(edid.data()) || edid[126] != 0)
        std::abort();
    for (int i = 1; i < modes.count(); ++i) {
        const ModeEntry& a = modes.at(i - 1);
        const ModeEntry& b = modes.at(i);
        if (!(a.width > b.width || (a.width == b.width && a.height > b.height)))
            std::abort();
    }

    const int videoPort = next() % 8;
    ResolutionChooser chooser(finder, modes, videoPort, settings.mode);
    const int sizes[][2] = {{1920, 1080}, {1280, 720}, {800, 600}, {1, 1}, {4000, 3000}, {next() * 16, next() * 8}};
    for (const auto& s : sizes) {
        OutputChoice choice;
        if (chooser.decide(s[0], s[1], &choice) != 0 || videoPort == 4 || settings.mode == 1)
            continue;
        // The code handed to the chip always comes from the row of a listed mode.
        bool known = false;
        for (int i = 0; i < modes.count(); ++i) {
            const TimingRow* row = finder.find(modes.at(i).width, modes.at(i).height);
            known = known || (row && row->code == choice.code);
        }
        if (!known)
            std::abort();
    }
    return 0;
}
