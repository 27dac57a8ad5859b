/*
 * Builds four fixed EDID blocks in code and hands out references to them. Each make function
 * starts from a zeroed block, writes the common header and basics, then its own timings and four
 * descriptors, and last the checksum, which must follow every other write because it covers the
 * whole block. The blocks live in function-local statics, so the references stay valid until the
 * program ends.
 */
#include "BuiltinEdids.h"

#include "EdidBlock.h"
#include "TimingTables.h"
#include "UsbChipIds.h"

#include <cstring>

namespace vexa {

namespace BuiltinEdids {
namespace {

struct Made {
    int week;
    int year;
};

// Must run before the other writers: it fills the standard timings with the unused mark, which
// would wipe entries already set.
void writeHeaderAndBasics(Block& b, Made made)
{
    static const uint8_t header[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    std::memcpy(b.data(), header, sizeof header);
    // The manufacturer id is stored high byte first, unlike the product code and serial number
    // below, which EDID stores low byte first.
    b[8] = static_cast<uint8_t>(UsbChipIds::kMakerManufacturerId >> 8);
    b[9] = static_cast<uint8_t>(UsbChipIds::kMakerManufacturerId & 0xFF);
    b[10] = 0x01; // product code 0x0101
    b[11] = 0x01;
    b[12] = 0x01; // serial number 0x04030201
    b[13] = 0x02;
    b[14] = 0x03;
    b[15] = 0x04;
    b[16] = static_cast<uint8_t>(made.week);
    // EDID counts years from 1990 in one byte: 2018 is stored as 28, 2014 as 24.
    b[17] = static_cast<uint8_t>(made.year - 1990);
    b[18] = 1; // EDID 1.3
    b[19] = 3;
    b[20] = 0x80; // digital input
    b[21] = 51;   // image size in cm
    b[22] = 29;
    b[23] = 0x78; // gamma 2.2
    b[24] = 0xEF;
    // sRGB primaries with a D65 white, 10-bit codes.
    const int rx = 655, ry = 338, gx = 307, gy = 614, bx = 154, by = 61, wx = 320, wy = 337;
    // Each colour coordinate is a fraction of 1024, split in two: the low two bits are packed four
    // to a byte here, the upper eight get a byte of their own below. Red x is 655, about 0.640:
    // its low bits are 3 and its high byte is 163.
    b[25] = static_cast<uint8_t>((rx & 3) << 6 | (ry & 3) << 4 | (gx & 3) << 2 | (gy & 3));
    b[26] = static_cast<uint8_t>((bx & 3) << 6 | (by & 3) << 4 | (wx & 3) << 2 | (wy & 3));
    const int high[8] = {rx, ry, gx, gy, bx, by, wx, wy};
    for (int i = 0; i < 8; ++i)
        b[27 + i] = static_cast<uint8_t>(high[i] >> 2);
    for (int i = 38; i < 54; ++i)
        b[static_cast<std::size_t>(i)] = 0x01; // unused standard timings
}

// The first byte is the width divided by 8, minus 31: 1920 gives 209. In the second, the top two
// bits hold the aspect ratio (0x00 is 16:10, 0x40 4:3, 0x80 5:4, 0xC0 16:9) and the low six the
// refresh rate above 60 Hz, so zero there means 60 Hz. Entries run from 0 to 7.
void setStandard(Block& b, int entry, uint8_t first, uint8_t second)
{
    b[static_cast<std::size_t>(38 + entry * 2)] = first;
    b[static_cast<std::size_t>(39 + entry * 2)] = second;
}

void putDescriptor(Block& b, int index, const EdidBlock::Descriptor& d)
{
    std::memcpy(b.data() + EdidBlock::kFirstDescriptor + index * EdidBlock::kDescriptorBytes, d.data(), d.size());
}

// The leading zero bytes, where a timing would have its pixel clock, mark the descriptor as text
// or data, and byte 3 gives its kind. A name shorter than 13 characters ends with a newline and is
// padded with spaces.
EdidBlock::Descriptor monitorName()
{
    EdidBlock::Descriptor d{};
    d[3] = 0xFC;
    const char text[13] = {'V', 'X', 'V', 'E', 'L', 'Q', 'U', 'I', 'N', '\n', ' ', ' ', ' '};
    std::memcpy(d.data() + 5, text, sizeof text);
    return d;
}

EdidBlock::Descriptor dummy()
{
    EdidBlock::Descriptor d{};
    d[3] = 0x10;
    return d;
}

// Byte 10 at zero announces no secondary timing formula, so the remaining bytes are only a newline
// and spaces.
EdidBlock::Descriptor rangeLimits()
{
    EdidBlock::Descriptor d{};
    d[3] = 0xFD;
    d[5] = 50;  // vertical Hz
    d[6] = 85;
    d[7] = 30;  // horizontal kHz
    d[8] = 81;
    d[9] = 17;  // 170 MHz
    d[10] = 0x00;
    d[11] = 0x0A;
    for (int i = 12; i < 18; ++i)
        d[static_cast<std::size_t>(i)] = 0x20;
    return d;
}

// The catalogue row of a CEA-861 video code (VIC).
const TimingRow& ceaRow(uint8_t vic)
{
    for (int row = 0; row < TimingTables::kCatalogueRows; ++row) {
        if (TimingTables::catalogueRow(row).code == vic)
            return TimingTables::catalogueRow(row);
    }
    // A code that no row carries falls back to the first row.
    return TimingTables::catalogueRow(0);
}

// 1500 by 800 total pixels at 72.00 MHz give exactly 60 Hz. The starts are the blanking less the
// front porch: 134 - 14 = 120 pixels and 32 - 1 = 31 lines, each including the sync pulse.
TimingRow timing1366x768()
{
    TimingRow t;
    t.flags = TimingRow::kProgressive | TimingRow::kHSyncPositive | TimingRow::kVSyncPositive;
    t.width = 1366;
    t.height = 768;
    t.htotal = 1366 + 134;
    t.vtotal = 768 + 32;
    t.clock10kHz = 7200;
    t.hStart = 134 - 14;
    t.vStart = 32 - 1;
    t.hSync = 56;
    t.vSync = 3;
    return t;
}

Block makeCvbs()
{
    Block b{};
    writeHeaderAndBasics(b, {51, 2018});
    b[35] = 0x01; // 800x600 at 60 Hz
    // All eight entries repeat the same mode, 800x600 at 60 Hz: 800 / 8 - 31 is 69.
    for (int i = 0; i < 8; ++i)
        setStandard(b, i, 800 / 8 - 31, 0x40);
    putDescriptor(b, 0, EdidBlock::timingToDescriptor(TimingTables::builtinRow(12), {531, 398}));
    putDescriptor(b, 1, dummy());
    putDescriptor(b, 2, rangeLimits());
    putDescriptor(b, 3, monitorName());
    EdidBlock::writeChecksum(b.data());
    return b;
}

// All four descriptors are timings, so this block carries no name or range limits. The first is
// the preferred one in EDID 1.3: 720p60, followed by 1080p60, 480p60 and 576p50.
Block makeYpbpr()
{
    Block b{};
    writeHeaderAndBasics(b, {51, 2018});
    putDescriptor(b, 0, EdidBlock::timingToDescriptor(ceaRow(4), EdidBlock::kLargeImage));
    putDescriptor(b, 1, EdidBlock::timingToDescriptor(ceaRow(16), EdidBlock::kLargeImage));
    putDescriptor(b, 2, EdidBlock::timingToDescriptor(ceaRow(2), EdidBlock::kLargeImage));
    putDescriptor(b, 3, EdidBlock::timingToDescriptor(ceaRow(17), EdidBlock::kLargeImage));
    EdidBlock::writeChecksum(b.data());
    return b;
}

// The argument changes only the preferred timing: 16 gives 1080p60, 4 gives 720p60.
Block makeVga(uint8_t firstDescriptorVic)
{
    Block b{};
    writeHeaderAndBasics(b, {1, 2014});
    b[35] = 0x21; // 640x480 and 800x600 at 60 Hz
    b[36] = 0x08; // 1024x768 at 60 Hz
    setStandard(b, 0, 1920 / 8 - 31, 0xC0);
    setStandard(b, 1, 1280 / 8 - 31, 0x40);
    setStandard(b, 2, 1280 / 8 - 31, 0x80);
    setStandard(b, 3, 1280 / 8 - 31, 0x00);
    setStandard(b, 4, 1400 / 8 - 31, 0x40);
    setStandard(b, 5, 1440 / 8 - 31, 0x00);
    setStandard(b, 6, 1152 / 8 - 31, 0x40);
    setStandard(b, 7, 1680 / 8 - 31, 0x00);
    putDescriptor(b, 0, EdidBlock::timingToDescriptor(ceaRow(firstDescriptorVic), EdidBlock::kLargeImage));
    putDescriptor(b, 1, EdidBlock::timingToDescriptor(timing1366x768(), EdidBlock::kLargeImage));
    putDescriptor(b, 2, monitorName());
    putDescriptor(b, 3, dummy());
    EdidBlock::writeChecksum(b.data());
    return b;
}

} // namespace

const Block& block(BuiltinEdid which)
{
    // The first call builds all four, whichever is asked for; C++ guards this initialisation when
    // threads arrive together.
    static const Block cvbs = makeCvbs();
    static const Block ypbpr = makeYpbpr();
    static const Block vgaUsb3 = makeVga(16);
    static const Block vga = makeVga(4);
    switch (which) {
    case BuiltinEdid::Cvbs:
        return cvbs;
    case BuiltinEdid::Ypbpr:
        return ypbpr;
    case BuiltinEdid::VgaUsb3:
        return vgaUsb3;
    case BuiltinEdid::Vga:
        break;
    }
    return vga;
}

} // namespace BuiltinEdids

} // namespace vexa
