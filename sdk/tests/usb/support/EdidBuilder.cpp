/*
 * Assembles 256-byte EDID images from chained calls. Most setters write straight into a 128-byte
 * base block, where standard timings and descriptors each take the next free slot, so call order
 * decides their position. The parts of the extension block are only collected and are laid out by
 * build(). That method works on a copy and computes checksums last, so a builder can be changed
 * and built again.
 */
#include "EdidBuilder.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace vexa {
namespace test {

// The clock is in units of 10 kHz, so 14850 is 148.5 MHz. It matches the totals: (1920 + 280) *
// (1080 + 45) * 60 = 148,500,000.
DetailedTiming timing1920x1080p60()
{
    return {1920, 1080, 14850, 280, 45, 88, 44, 4, 5};
}

DetailedTiming timing1280x720p60()
{
    return {1280, 720, 7425, 370, 30, 110, 40, 5, 5};
}

DetailedTiming timing2560x1440p60()
{
    return {2560, 1440, 24150, 160, 41, 48, 32, 3, 5, true, false};
}

DetailedTiming timing1680x1050p60()
{
    return {1680, 1050, 14625, 560, 39, 104, 176, 3, 6, false, true};
}

DetailedTiming timing1280x1024p60()
{
    return {1280, 1024, 10800, 408, 42, 48, 112, 1, 3};
}

// Low bytes get a byte of their own and high bits share one: width 1920 (0x780) and blanking 280
// (0x118) become 0x80, 0x18 and the shared byte 0x71. Sizes and blanking must stay below 4096,
// horizontal front porch and sync below 1024, and the vertical ones below 64.
std::array<uint8_t, 18> packDetailed(const DetailedTiming& t)
{
    std::array<uint8_t, 18> d{};
    d[0] = static_cast<uint8_t>(t.clock10kHz & 0xFF);
    d[1] = static_cast<uint8_t>(t.clock10kHz >> 8);
    d[2] = static_cast<uint8_t>(t.width & 0xFF);
    d[3] = static_cast<uint8_t>(t.hBlank & 0xFF);
    d[4] = static_cast<uint8_t>((t.width >> 8) << 4 | (t.hBlank >> 8));
    d[5] = static_cast<uint8_t>(t.height & 0xFF);
    d[6] = static_cast<uint8_t>(t.vBlank & 0xFF);
    d[7] = static_cast<uint8_t>((t.height >> 8) << 4 | (t.vBlank >> 8));
    d[8] = static_cast<uint8_t>(t.hFront & 0xFF);
    d[9] = static_cast<uint8_t>(t.hSync & 0xFF);
    d[10] = static_cast<uint8_t>((t.vFront & 0x0F) << 4 | (t.vSync & 0x0F));
    d[11] = static_cast<uint8_t>((t.hFront >> 8) << 6 | (t.hSync >> 8) << 4 | (t.vFront >> 4) << 2 | (t.vSync >> 4));
    d[12] = 0x3C; // 600 x 340 mm
    d[13] = 0x54;
    d[14] = 0x21;
    d[17] = static_cast<uint8_t>(0x18 | (t.vPositive ? 0x04 : 0) | (t.hPositive ? 0x02 : 0));
    return d;
}

EdidBuilder::EdidBuilder()
{
    static const uint8_t header[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    std::memcpy(m_block0.data(), header, 8);
    manufacturer("ACM");
    m_block0[10] = 0x34;
    m_block0[11] = 0x12;
    m_block0[16] = 10;
    m_block0[17] = 30;
    m_block0[18] = 1;
    m_block0[19] = 3;
    m_block0[20] = 0x80;
    m_block0[21] = 60;
    m_block0[22] = 34;
    m_block0[23] = 0x78;
    m_block0[24] = 0x2A;
    // The pair 0x01 0x01 marks an unused standard timing, so all eight slots start out empty and
    // standard() overwrites them from the front.
    for (int i = 38; i < 54; ++i)
        m_block0[static_cast<std::size_t>(i)] = 0x01;
}

// Packs three capital letters into five bits each, with A as 1. "ACM" gives 1 * 1024 + 3 * 32 + 13
// = 0x046D, stored high byte first.
EdidBuilder& EdidBuilder::manufacturer(const char letters[3])
{
    const int packed = (letters[0] - 64) * 1024 + (letters[1] - 64) * 32 + (letters[2] - 64);
    m_block0[8] = static_cast<uint8_t>(packed >> 8);
    m_block0[9] = static_cast<uint8_t>(packed & 0xFF);
    return *this;
}

// Bits are added to those already set, so repeated calls accumulate.
EdidBuilder& EdidBuilder::established(uint32_t bits)
{
    m_block0[35] |= static_cast<uint8_t>(bits & 0xFF);
    m_block0[36] |= static_cast<uint8_t>((bits >> 8) & 0xFF);
    return *this;
}

// Width is stored as width / 8 - 31 and the rate as its distance from 60: 1280 with "16:9" at 60
// Hz becomes 0x81 0xC0. An aspect matching none of the three strings keeps the code 0, which is
// how "16:10" is encoded.
EdidBuilder& EdidBuilder::standard(int width, const std::string& aspect, int refreshHz)
{
    if (m_standardCount >= 8)
        throw std::logic_error("eight standard timings at most");
    uint8_t bits = 0;
    if (aspect == "4:3")
        bits = 0x40;
    else if (aspect == "5:4")
        bits = 0x80;
    else if (aspect == "16:9")
        bits = 0xC0;
    m_block0[static_cast<std::size_t>(38 + m_standardCount * 2)] = static_cast<uint8_t>(width / 8 - 31);
    m_block0[static_cast<std::size_t>(39 + m_standardCount * 2)] = static_cast<uint8_t>(bits | (refreshHz - 60));
    ++m_standardCount;
    return *this;
}

EdidBuilder& EdidBuilder::detailed(const DetailedTiming& timing)
{
    if (m_descriptorCount >= 4)
        throw std::logic_error("four descriptors at most");
    const auto d = packDetailed(timing);
    std::memcpy(m_block0.data() + 54 + m_descriptorCount * 18, d.data(), 18);
    ++m_descriptorCount;
    return *this;
}

EdidBuilder& EdidBuilder::monitorName(const std::string& name)
{
    if (m_descriptorCount >= 4)
        throw std::logic_error("four descriptors at most");
    uint8_t* d = m_block0.data() + 54 + m_descriptorCount * 18;
    // Zeros in the first bytes, where a timing has its clock, mark the slot as a text descriptor
    // instead of a timing.
    std::memset(d, 0, 18);
    d[3] = 0xFC;
    std::memset(d + 5, ' ', 13);
    // Names are cut at 13 characters. A shorter one is ended by a newline over the space padding,
    // so "FHD" is followed by one newline and nine spaces; a full 13 gets no terminator.
    std::size_t n = std::min<std::size_t>(name.size(), 13);
    std::memcpy(d + 5, name.data(), n);
    if (n < 13)
        d[5 + n] = '\n';
    ++m_descriptorCount;
    return *this;
}

EdidBuilder& EdidBuilder::rangeLimits(int minV, int maxV, int minHKHz, int maxHKHz, int maxClockMHz)
{
    if (m_descriptorCount >= 4)
        throw std::logic_error("four descriptors at most");
    uint8_t* d = m_block0.data() + 54 + m_descriptorCount * 18;
    std::memset(d, 0, 18);
    d[3] = 0xFD;
    d[5] = static_cast<uint8_t>(minV);
    d[6] = static_cast<uint8_t>(maxV);
    d[7] = static_cast<uint8_t>(minHKHz);
    d[8] = static_cast<uint8_t>(maxHKHz);
    // Stored in steps of 10 MHz and rounded down, so 175 is kept as 17.
    d[9] = static_cast<uint8_t>(maxClockMHz / 10);
    d[11] = 0x0A;
    std::memset(d + 12, ' ', 6);
    ++m_descriptorCount;
    return *this;
}

EdidBuilder& EdidBuilder::ceaVideoCodes(const std::vector<uint8_t>& codes)
{
    // Even an empty list turns the extension block on. A second call replaces the codes, whereas
    // ceaDetailed() appends.
    m_hasCea = true;
    m_videoCodes = codes;
    return *this;
}

EdidBuilder& EdidBuilder::ceaDetailed(const DetailedTiming& timing)
{
    m_hasCea = true;
    m_ceaDetailed.push_back(timing);
    return *this;
}

EdidBuilder& EdidBuilder::extensionCountByte(uint8_t value)
{
    m_extensionCountOverride = value;
    return *this;
}

// Picks the last byte so that all 128 add up to a multiple of 256: a sum ending in 0x30 gives
// 0xD0. The outer mask turns 256 into 0 when the sum is already a multiple.
static void checksum(uint8_t* block)
{
    unsigned sum = 0;
    for (int i = 0; i < 127; ++i)
        sum += block[i];
    block[127] = static_cast<uint8_t>((256 - (sum & 0xFF)) & 0xFF);
}

EdidBuilder::Edid EdidBuilder::build() const
{
    Edid edid{};
    std::memcpy(edid.data(), m_block0.data(), 128);
    // Unused descriptor slots are dummy descriptors (tag 0x10), as monitors ship them.
    for (int i = m_descriptorCount; i < 4; ++i)
        edid[static_cast<std::size_t>(54 + i * 18 + 3)] = 0x10;
    if (m_hasCea) {
        edid[126] = 1;
        uint8_t* b = edid.data() + 128;
        b[0] = 0x02;
        b[1] = 0x03;
        b[3] = 0x70;
        int pos = 4;
        // A data block holds at most 31 bytes: longer lists take several video blocks.
        for (std::size_t first = 0; first < m_videoCodes.size(); first += 31) {
            const std::size_t count = std::min<std::size_t>(31, m_videoCodes.size() - first);
            // The count sits in the low five bits under the block tag: 40 codes give 0x5F with 31
            // codes, then 0x49 with the other 9.
            b[pos++] = static_cast<uint8_t>(0x40 | count);
            for (std::size_t i = 0; i < count; ++i)
                b[pos++] = m_videoCodes[first + i];
        }
        // This is the offset of the first detailed timing, so it is written after the codes and
        // before pos moves on. Codes and timings together must end before byte 127; without codes,
        // six timings end at 112.
        b[2] = static_cast<uint8_t>(pos);
        for (const DetailedTiming& t : m_ceaDetailed) {
            const auto d = packDetailed(t);
            std::memcpy(b + pos, d.data(), 18);
            pos += 18;
        }
        checksum(b);
    }
    // Applied before the checksum of block 0, so the image stays valid even when the count
    // disagrees with the blocks present.
    if (m_extensionCountOverride >= 0)
        edid[126] = static_cast<uint8_t>(m_extensionCountOverride);
    checksum(edid.data());
    return edid;
}

} // namespace test
} // namespace vexa
