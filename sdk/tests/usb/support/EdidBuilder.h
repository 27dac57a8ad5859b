#pragma once
// Builds EDID fixtures (block 0 and an optional CEA-861 block 1) the way a monitor's
// firmware lays them out, with valid checksums unless told otherwise.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vexa {
namespace test {

struct DetailedTiming {
    int width;
    int height;
    int clock10kHz;
    int hBlank;
    int vBlank;
    int hFront;
    int hSync;
    int vFront;
    int vSync;
    bool hPositive = true;
    bool vPositive = true;
};

// Common timings for fixtures.
DetailedTiming timing1920x1080p60();
DetailedTiming timing1280x720p60();
DetailedTiming timing2560x1440p60();
DetailedTiming timing1680x1050p60();
DetailedTiming timing1280x1024p60();

class EdidBuilder {
public:
    using Edid = std::array<uint8_t, 256>;

    enum Established : uint32_t {
        k720x400at70 = 1u << 7,    // byte 35
        k640x480at60 = 1u << 5,
        k640x480at75 = 1u << 2,
        k800x600at56 = 1u << 1,
        k800x600at60 = 1u << 0,
        k800x600at75 = 1u << 14,   // byte 36 bits, shifted by 8
        k1024x768at60 = 1u << 11,
        k1024x768at75 = 1u << 9,
        k1280x1024at75 = 1u << 8,
    };

    EdidBuilder();

    EdidBuilder& manufacturer(const char letters[3]);
    EdidBuilder& established(uint32_t bits);
    // aspect: "16:10", "4:3", "5:4" or "16:9".
    EdidBuilder& standard(int width, const std::string& aspect, int refreshHz = 60);
    EdidBuilder& detailed(const DetailedTiming& timing);
    EdidBuilder& monitorName(const std::string& name);
    EdidBuilder& rangeLimits(int minV, int maxV, int minHKHz, int maxHKHz, int maxClockMHz);
    // Short video descriptors of a CEA block 1 (the extension count becomes 1).
    EdidBuilder& ceaVideoCodes(const std::vector<uint8_t>& codes);
    EdidBuilder& ceaDetailed(const DetailedTiming& timing);
    // Overrides byte 126 after building (e.g. 2 with a single extension block).
    EdidBuilder& extensionCountByte(uint8_t value);

    Edid build() const;

private:
    std::array<uint8_t, 128> m_block0{};
    int m_standardCount = 0;
    int m_descriptorCount = 0;
    bool m_hasCea = false;
    std::vector<uint8_t> m_videoCodes;
    std::vector<DetailedTiming> m_ceaDetailed;
    int m_extensionCountOverride = -1;
};

std::array<uint8_t, 18> packDetailed(const DetailedTiming& t);

} // namespace test
} // namespace vexa
