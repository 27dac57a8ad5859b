#pragma once
// Turns an EDID (block 0 and, when present, a CEA-861 block 1) into a chip's resolution list
// and rewrites block 0 into the form the library presents: its own descriptors and standard
// timings, the configured manufacturer id, product code 0xF9D0, no extension, a valid
// checksum. Runs on the device thread; pure over the bytes it is given.
#include "EdidBlock.h"
#include "EdidChoice.h"
#include "ModeList.h"
#include "TimingFinder.h"

#include <array>
#include <cstdint>

namespace vexa {

struct EdidFilterSettings {
    int usbSpeed = 3;          // 4: SuperSpeed chip
    bool hpd1080 = false;      // the screen may be driven at 1920x1080
    int mode = 0;              // start configuration mode; 2 = append custom rows
    int manufacturerId = 0;    // packed EDID id to write, unless it is the maker's own
};

class EdidFilter {
public:
    static constexpr int kEdidBytes = 256;

    // finder must outlive the filter.
    EdidFilter(const TimingFinder& finder, const EdidFilterSettings& settings);

    struct Outcome {
        // No mode came from the EDID: block 0 was replaced by a built-in EDID, parsed and
        // left unrewritten.
        bool fallback = false;
        EdidChoice fallbackChoice;
    };

    // edid holds kEdidBytes bytes: block 0, then block 1. Builds the list from scratch.
    Outcome filter(uint8_t* edid);

    const ModeList& modes() const { return m_modes; }
    int keptCount() const { return m_keptCount; }

private:
    void parseBlock0(const uint8_t* block);
    void parseEstablished(const uint8_t* block);
    void parseStandard(const uint8_t* block);
    void parseDetailed(const uint8_t* block);
    void parseCeaExtension(const uint8_t* block);
    void buildDescriptors(uint8_t* block);
    void buildStandardTimings(uint8_t* block) const;
    void addIfDrivable(int width, int height);
    // The row of the synthesized descriptor; nullptr when no listed mode has one.
    const TimingRow* descriptorTiming() const;

    const TimingFinder& m_finder;
    EdidFilterSettings m_settings;
    ModeList m_modes;
    int m_descMaxWidth = 1280;
    int m_descMaxHeight = 720;
    int m_keptCount = 0;
    std::array<EdidBlock::Descriptor, 2> m_kept{};
    int m_nameIndex = -1;
    int m_rangeIndex = -1;
};

} // namespace vexa
