// EDID handling: which EDID is used, how it becomes a resolution list, and the block the
// library rewrites from it.
#include "BuiltinEdids.h"
#include "EdidBlock.h"
#include "EdidBuilder.h"
#include "EdidChoice.h"
#include "EdidFilter.h"
#include "TimingTables.h"
#include "UsbChipIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace vexa {
namespace {

using test::EdidBuilder;
using Size = std::pair<int, int>;

// Drops the refresh rates but keeps the list order, so comparing two results checks the order as
// well.
std::vector<Size> sizes(const ModeList& modes)
{
    std::vector<Size> out;
    for (int i = 0; i < modes.count(); ++i)
        out.emplace_back(modes.at(i).width, modes.at(i).height);
    return out;
}

// What one filter run leaves behind: the rewritten bytes, the mode list, the outcome with a
// possible fallback, and the number of descriptors that were kept or added from custom rows.
struct Filtered {
    std::array<uint8_t, 256> edid;
    std::vector<Size> modes;
    EdidFilter::Outcome outcome;
    int keptCount;
};

// Takes the EDID by value because the filter rewrites it in place; the caller's copy stays as it
// was and can be compared with the result. nativeIndex is the catalogue row at which the search
// for drivable timings starts: 0 allows every row, 8 and 12 cut off the earlier ones.
Filtered runFilter(std::array<uint8_t, 256> edid, int nativeIndex, EdidFilterSettings settings = {},
                   const std::vector<TimingRow>& custom = {})
{
    // An unset id becomes the maker's default, with which the filter keeps the screen's own
    // manufacturer bytes. A test that wants them replaced must pass another id.
    if (settings.manufacturerId == 0)
        settings.manufacturerId = UsbChipIds::kMakerManufacturerId;
    TimingFinder finder(custom.data(), static_cast<int>(custom.size()), nativeIndex);
    EdidFilter filter(finder, settings);
    Filtered f;
    f.outcome = filter.filter(edid.data());
    f.edid = edid;
    f.modes = sizes(filter.modes());
    f.keptCount = filter.keptCount();
    return f;
}

// Every list: sorted by width then height (falling), one entry per size, at most 20, and the
// rewritten block 0 is a valid EDID block without extension.
void expectWellFormed(const Filtered& f)
{
    EXPECT_LE(f.modes.size(), 20u);
    for (std::size_t i = 1; i < f.modes.size(); ++i) {
        const Size& a = f.modes[i - 1];
        const Size& b = f.modes[i];
        // The comparison is strict, so it rejects a repeated size as well as a wrong order.
        EXPECT_TRUE(a.first > b.first || (a.first == b.first && a.second > b.second))
            << a.first << "x" << a.second << " before " << b.first << "x" << b.second;
    }
    EXPECT_TRUE(EdidBlock::hasHeader(f.edid.data()));
    EXPECT_TRUE(EdidBlock::checksumValid(f.edid.data()));
    // Byte 126 is the extension count: the rewritten block must stand alone even if the screen
    // sent an extension.
    EXPECT_EQ(f.edid[126], 0);
    // Bytes 10 and 11 hold the product code, low byte first, so the filter puts 0xF9D0 there. This
    // holds after a fallback to a built-in block too.
    EXPECT_EQ(f.edid[10], 0xD0);
    EXPECT_EQ(f.edid[11], 0xF9);
}

TEST(ModeList, KeepsSortedUniqueAndAtMostTwenty)
{
    ModeList list;
    list.add({800, 600, 60});
    list.add({1920, 1080, 60});
    list.add({1280, 1024, 60});
    list.add({1280, 720, 60});
    list.add({1280, 720, 50}); // same size, other rate: ignored
    // At equal width the greater height comes first, so 1280x1024 stands before 1280x720.
    EXPECT_EQ(sizes(list), (std::vector<Size>{{1920, 1080}, {1280, 1024}, {1280, 720}, {800, 600}}));
    // The entry added first keeps its rate; the later 50 Hz entry does not replace it.
    EXPECT_EQ(list.at(2).refreshHz, 60);
    // Forty more distinct sizes would make 44 entries; the list must stop at 20 while the widest
    // mode keeps index 0.
    for (int i = 0; i < 40; ++i)
        list.add({100 + i, 100, 60});
    EXPECT_EQ(list.count(), 20);
    EXPECT_EQ(list.find(1920, 1080), 0);
    EXPECT_EQ(list.find(123, 456), -1);
}

TEST(EdidChoice, FollowsPortMemoryAndSpeed)
{
    struct Case {
        int mode, port, sdram, speed;
        EdidChoice::Source source;
        BuiltinEdid builtin;
        std::string line;
    };
    // The rows also fix the order of the tests. Mode 1 wins over port 3, the port wins over the
    // memory type, and the USB speed matters just for memory type 4. Anything left over reads the
    // screen, as mode 7 with memory type 1 does.
    const Case cases[] = {
        {1, 3, 2, 3, EdidChoice::Source::HostEdid, BuiltinEdid::Vga, "edid replace mode!"},
        {0, 3, 2, 3, EdidChoice::Source::Builtin, BuiltinEdid::Ypbpr, "Use default YPBPR edid!"},
        {0, 4, 2, 4, EdidChoice::Source::Builtin, BuiltinEdid::Cvbs, "Use default CVBS edid for CVBS video port!"},
        {0, 0, 2, 4, EdidChoice::Source::Builtin, BuiltinEdid::Cvbs, "Use default CVBS edid for CVBS video port!"},
        {0, 6, 0, 4, EdidChoice::Source::Builtin, BuiltinEdid::Cvbs, "Use default CVBS edid for 2M SDRAM!"},
        {0, 6, 4, 4, EdidChoice::Source::Builtin, BuiltinEdid::VgaUsb3, "Use default edidVGA_USB3 edid for USB3 with no SDRAM!"},
        {0, 6, 4, 3, EdidChoice::Source::Builtin, BuiltinEdid::Vga, "Use default edidVGA edid for USB2 with no SDRAM!"},
        {0, 6, 2, 3, EdidChoice::Source::Screen, BuiltinEdid::Vga, "start read edid!"},
        {7, 2, 1, 3, EdidChoice::Source::Screen, BuiltinEdid::Vga, "start read edid!"},
    };
    for (const Case& c : cases) {
        const EdidChoice choice = EdidChoice::choose(c.mode, c.port, c.sdram, c.speed);
        EXPECT_EQ(choice.source, c.source) << c.line;
        // For the other sources the builtin column is a filler and says nothing about the result.
        if (c.source == EdidChoice::Source::Builtin)
            EXPECT_EQ(choice.builtin, c.builtin) << c.line;
        EXPECT_EQ(std::string(choice.logLine), c.line);
    }
    // When the screen cannot be read, speed 4 selects the USB 3 block and speed 3 the plain VGA
    // one.
    EXPECT_EQ(EdidChoice::screenUnreadable(4).builtin, BuiltinEdid::VgaUsb3);
    EXPECT_EQ(std::string(EdidChoice::screenUnreadable(3).logLine), "EDID not ready, Use default edidVGA edid!");
}

TEST(BuiltinEdids, AreValidBlocksWithTheirModes)
{
    for (BuiltinEdid which : {BuiltinEdid::Cvbs, BuiltinEdid::Ypbpr, BuiltinEdid::VgaUsb3, BuiltinEdid::Vga}) {
        const BuiltinEdids::Block& b = BuiltinEdids::block(which);
        EXPECT_TRUE(EdidBlock::hasHeader(b.data()));
        EXPECT_TRUE(EdidBlock::checksumValid(b.data()));
        EXPECT_EQ(b[126], 0);
        // The manufacturer id is stored high byte first, the product code after it low byte first,
        // hence the two ways of joining the bytes.
        EXPECT_EQ(b[8] << 8 | b[9], UsbChipIds::kMakerManufacturerId);
        EXPECT_EQ(b[10] | b[11] << 8, 0x0101);
        EXPECT_EQ(b[20], 0x80);
        // Gamma is stored as value times 100 minus 100: 0x78 is 120, which means 2.20.
        EXPECT_EQ(b[23], 0x78);
        EXPECT_EQ(b[24], 0xEF);
    }
    const BuiltinEdids::Block& vga = BuiltinEdids::block(BuiltinEdid::Vga);
    EXPECT_EQ(EdidBlock::descriptorWidth(vga.data() + 54), 1280);
    // Descriptors are 18 bytes long from offset 54, so 54 + 36 is the third. Its text starts 5
    // bytes in and fills 13 bytes: nine letters, a line feed and three spaces of padding.
    EXPECT_EQ(0, std::memcmp(vga.data() + 54 + 36 + 5, "VXVELQUIN\n   ", 13));
    const BuiltinEdids::Block& usb3 = BuiltinEdids::block(BuiltinEdid::VgaUsb3);
    EXPECT_EQ(EdidBlock::descriptorWidth(usb3.data() + 54), 1920);
    EXPECT_EQ(EdidBlock::descriptorWidth(usb3.data() + 72), 1366);
    // The CVBS descriptor: 800x600 at 40 MHz, 531 x 398 mm, both syncs positive.
    const uint8_t* cvbs = BuiltinEdids::block(BuiltinEdid::Cvbs).data() + 54;
    // The clock is low byte first in units of 10 kHz: A0 0F is 0x0FA0 = 4000, thus 40 MHz. Sizes
    // keep their high bits in a shared byte: 20 with the 3 of 31 gives 0x320 = 800, and 13 8E 21
    // gives 0x213 = 531 and 0x18E = 398.
    const uint8_t expected[18] = {0xA0, 0x0F, 0x20, 0x00, 0x31, 0x58, 0x1C, 0x20, 0x28,
                                  0x80, 0x14, 0x00, 0x13, 0x8E, 0x21, 0x00, 0x00, 0x1E};
    EXPECT_EQ(0, std::memcmp(cvbs, expected, 18));

    // The filter works on 256 bytes, so the 128-byte built-in block is followed by zeros.
    std::array<uint8_t, 256> edid{};
    std::memcpy(edid.data(), vga.data(), 128);
    EXPECT_EQ(runFilter(edid, 0).modes,
              (std::vector<Size>{{1920, 1080}, {1680, 1050}, {1440, 900}, {1280, 1024}, {1280, 960}, {1280, 800},
                                 {1280, 720}, {1152, 864}, {1024, 768}, {800, 600}, {640, 480}}));
    std::memcpy(edid.data(), BuiltinEdids::block(BuiltinEdid::Cvbs).data(), 128);
    // Starting at row 12 suits this block, since 800x600 is the one mode it offers.
    EXPECT_EQ(runFilter(edid, 12).modes, (std::vector<Size>{{800, 600}}));
}

TEST(EdidFilter, ScreenWithoutDrivableModeFallsBackToVga)
{
    const auto edid = EdidBuilder().detailed(test::timing1920x1080p60()).monitorName("BIG").build();
    // The one timing offered is 1920x1080, which lies before row 8. The mode list would stay
    // empty, so the filter has to use a built-in block.
    const Filtered f = runFilter(edid, 8); // USB 2, sdramType 1
    EXPECT_TRUE(f.outcome.fallback);
    EXPECT_EQ(f.outcome.fallbackChoice.builtin, BuiltinEdid::Vga);
    // The same VGA block gives eleven modes from row 0; from row 8 the sizes above 1280x720 are
    // gone.
    EXPECT_EQ(f.modes, (std::vector<Size>{{1280, 720}, {1152, 864}, {1024, 768}, {800, 600}, {640, 480}}));
    expectWellFormed(f);
    // The built-in block is kept as it is, bar the product code and checksum.
    EXPECT_EQ(EdidBlock::descriptorWidth(f.edid.data() + 54), 1280);

    EdidFilterSettings usb3;
    usb3.usbSpeed = 4;
    // A screen that offers no mode at all also falls back, even though every row is allowed. Speed
    // 4 then selects the USB 3 block.
    const Filtered g = runFilter(EdidBuilder().build(), 0, usb3);
    EXPECT_EQ(g.outcome.fallbackChoice.builtin, BuiltinEdid::VgaUsb3);
    EXPECT_EQ(g.modes.front(), Size(1920, 1080));
}

// Monitors as they come: a 24" 1080p office screen, a 27" 1440p screen, a 19" 5:4 screen
// and a TV with a long CEA video list; on chips with every timing and with 1280x720 at most.
TEST(EdidFilter, CommonMonitorsGiveSortedDrivableLists)
{
    // Mixes every source the filter reads: established bits, standard timings, a detailed timing,
    // and video codes in the extension. Several of them repeat a size, so the list must merge
    // them.
    const auto office = EdidBuilder()
                            .manufacturer("DEL")
                            .established(EdidBuilder::k640x480at60 | EdidBuilder::k800x600at60 | EdidBuilder::k1024x768at60
                                         | EdidBuilder::k720x400at70 | EdidBuilder::k1024x768at75)
                            .standard(1280, "5:4")
                            .standard(1440, "16:10")
                            .standard(1680, "16:10")
                            .standard(1280, "16:9")
                            .standard(1152, "4:3", 75)
                            .detailed(test::timing1920x1080p60())
                            .monitorName("DELL P2419H")
                            .rangeLimits(50, 75, 30, 83, 170)
                            .ceaVideoCodes({16, 4, 3, 2, 17, 1, 31, 19})
                            .ceaDetailed(test::timing1280x720p60())
                            .build();
    const auto wide = EdidBuilder()
                          .manufacturer("GSM")
                          .established(EdidBuilder::k640x480at60 | EdidBuilder::k800x600at60 | EdidBuilder::k1024x768at60)
                          .standard(1920, "16:9")
                          .standard(1680, "16:10")
                          .standard(1280, "5:4")
                          .detailed(test::timing2560x1440p60())
                          .detailed(test::timing1920x1080p60())
                          .monitorName("LG QHD")
                          .rangeLimits(48, 75, 30, 90, 300)
                          .build();
    const auto square = EdidBuilder()
                            .manufacturer("SAM")
                            .established(EdidBuilder::k640x480at60 | EdidBuilder::k800x600at60 | EdidBuilder::k1024x768at60
                                         | EdidBuilder::k1280x1024at75)
                            .standard(1280, "5:4")
                            .standard(1152, "4:3")
                            .detailed(test::timing1280x1024p60())
                            .rangeLimits(56, 75, 30, 81, 140)
                            .monitorName("SyncMaster")
                            .build();
    // Forty codes offer far more entries than the list may hold, yet many share a size or have no
    // usable row, so few modes remain.
    std::vector<uint8_t> manyCodes;
    for (int vic = 1; vic <= 40; ++vic)
        manyCodes.push_back(static_cast<uint8_t>(vic));
    const auto tv = EdidBuilder()
                        .manufacturer("SNY")
                        .established(EdidBuilder::k640x480at60)
                        .detailed(test::timing1920x1080p60())
                        .detailed(test::timing1280x720p60())
                        .monitorName("SONY TV")
                        .ceaVideoCodes(manyCodes)
                        .build();

    struct Case {
        const char* name;
        std::array<uint8_t, 256> edid;
        int nativeIndex;
        std::vector<Size> expected;
    };
    // The same office screen loses 1920x1080 down to 1280x1024 when the search starts at row 8.
    // The 2560x1440 timing of the wide screen and the 720x400 bit of the office screen give no
    // entry even from row 0.
    const Case cases[] = {
        {"office, every timing", office, 0,
         {{1920, 1080}, {1680, 1050}, {1440, 900}, {1280, 1024}, {1280, 720}, {1152, 864}, {1024, 768}, {800, 600},
          {720, 576}, {640, 480}}},
        {"office, 720p chip", office, 8,
         {{1280, 720}, {1152, 864}, {1024, 768}, {800, 600}, {720, 576}, {640, 480}}},
        {"1440p, every timing", wide, 0,
         {{1920, 1080}, {1680, 1050}, {1280, 1024}, {1024, 768}, {800, 600}, {640, 480}}},
        {"5:4, every timing", square, 0, {{1280, 1024}, {1152, 864}, {1024, 768}, {800, 600}, {640, 480}}},
        {"TV, every timing", tv, 0, {{1920, 1080}, {1280, 720}, {720, 576}, {640, 480}}},
        {"TV, 800x600 chip", tv, 12, {{720, 576}, {640, 480}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Filtered f = runFilter(c.edid, c.nativeIndex);
        // These screens offer at least one usable mode, so a fallback would hide a mistake in
        // reading them.
        EXPECT_FALSE(f.outcome.fallback);
        EXPECT_EQ(f.modes, c.expected);
        expectWellFormed(f);
        TimingFinder finder(nullptr, 0, c.nativeIndex);
        for (const Size& s : f.modes) {
            // These three sizes can enter through the established bits without a timing row, so
            // they are exempt from the lookup. Any other size must have a row that this chip may
            // use.
            const bool established = (s == Size(1024, 768) || s == Size(800, 600) || s == Size(640, 480));
            EXPECT_TRUE(established || finder.find(s.first, s.second)) << s.first << "x" << s.second;
        }
    }
}

TEST(EdidFilter, CeaVideoCodesAreMatchedWholeFromTheNativeRowOn)
{
    struct Case {
        uint8_t code;
        int nativeIndex;
        std::vector<Size> expected;
    };
    // The whole byte is compared, so the native flag in 0x90 is not stripped to find 0x10. The
    // start row counts as well: code 16 sits in catalogue row 11, so a start at 8 still reaches it
    // and a start at 12 does not.
    const Case cases[] = {
        {0x10, 0, {{1920, 1080}}},   // VIC 16
        {0x90, 0, {}},               // VIC 16 with the native flag: no row has code 0x90
        {0x81, 0, {{1920, 1080}}},   // the chip's own code 129
        {0x04, 8, {}},               // VIC 4 lies before catalogue row 8
        {0x11, 8, {{720, 576}}},     // VIC 17
        {0x10, 12, {}},              // VIC 16 lies before row 12
        {0x11, 12, {{720, 576}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        TimingFinder finder(nullptr, 0, c.nativeIndex);
        EdidFilterSettings settings;
        settings.manufacturerId = UsbChipIds::kMakerManufacturerId;
        EdidFilter filter(finder, settings);
        auto edid = EdidBuilder().ceaVideoCodes({c.code}).build();
        // Keep the list from falling back: one established mode that is not under test.
        edid[35] |= 0x20;
        // Changing byte 35 breaks the sum of the block, so the checksum is written anew before
        // filtering.
        EdidBlock::writeChecksum(edid.data());
        filter.filter(edid.data());
        std::vector<Size> got = sizes(filter.modes());
        // Removes the helper mode again, leaving what the video code alone contributed.
        got.erase(std::remove(got.begin(), got.end(), Size(640, 480)), got.end());
        EXPECT_EQ(got, c.expected);
    }
}

TEST(EdidFilter, ExtensionCountTwoAddsFullHdEvenWithoutARow)
{
    // A chip that drives 800x600 at most: 1920x1080 comes in through the extension-count
    // rule with no timing row, and the synthesized descriptor must use a mode that has one.
    const auto edid = EdidBuilder()
                          .established(EdidBuilder::k800x600at60 | EdidBuilder::k1024x768at60)
                          .monitorName("TWO EXT")
                          .extensionCountByte(2)
                          .build();
    const Filtered f = runFilter(edid, 12);
    // 1920x1080 heads the list although nothing in the EDID names it; the count of 2 alone brings
    // it in.
    EXPECT_EQ(f.modes, (std::vector<Size>{{1920, 1080}, {1024, 768}, {800, 600}}));
    expectWellFormed(f);
    // The descriptor is not made from the first entry but from one that has a timing row, here
    // 800x600.
    EXPECT_EQ(EdidBlock::descriptorWidth(f.edid.data() + 54), 800);
    EXPECT_EQ(f.edid[54 + 18 + 3], 0xFC); // the monitor name follows
}

TEST(EdidFilter, RewritesDescriptorsStandardTimingsAndIds)
{
    const auto edid = EdidBuilder()
                          .manufacturer("DEL")
                          .established(EdidBuilder::k640x480at60 | EdidBuilder::k800x600at60 | EdidBuilder::k1024x768at60)
                          .standard(1280, "5:4")
                          .standard(1280, "16:9")
                          .detailed(test::timing1920x1080p60())
                          .rangeLimits(50, 75, 30, 83, 170)
                          .monitorName("OFFICE")
                          .build();
    // USB 2 chip without the 1080 flag: the 1920x1080 descriptor is not kept, a 1280x720
    // descriptor is made from the built-in row; range limits and name follow in that order.
    const Filtered f = runFilter(edid, 0);
    expectWellFormed(f);
    // No descriptor of the screen survives, so the first slot has to be filled with a made one.
    EXPECT_EQ(f.keptCount, 0);
    // Row 8 of the built-in table is the 1280x720 timing; this index is separate from the
    // catalogue rows used as nativeIndex.
    const auto made = EdidBlock::timingToDescriptor(TimingTables::builtinRow(8), EdidBlock::kLargeImage);
    EXPECT_EQ(0, std::memcmp(f.edid.data() + 54, made.data(), 18));
    // A descriptor's type is its byte 3. The name (0xFC) takes the second slot and the range
    // limits (0xFD) the third, although the EDID was built with the range limits first.
    EXPECT_EQ(f.edid[54 + 18 + 3], 0xFC);
    EXPECT_EQ(f.edid[54 + 36 + 3], 0xFD);
    // The fourth slot, bytes 108 to 125, has nothing to hold and must be cleared, not left with
    // old data.
    for (int i = 54 + 54; i < 126; ++i)
        EXPECT_EQ(f.edid[static_cast<std::size_t>(i)], 0) << i;
    // Manufacturer kept (the configured id is the maker's default).
    EXPECT_EQ(f.edid[8], edid[8]);
    EXPECT_EQ(f.edid[9], edid[9]);
    // Standard timings: 1920x1080, 1280x1024, 1280x720 in list order; established bits.
    const uint8_t standard[16] = {0xD1, 0xC0, 0x81, 0x80, 0x81, 0xC0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(0, std::memcmp(f.edid.data() + 38, standard, 16));
    // 0x21 joins the bits for 640x480 and 800x600 at 60 Hz; 0x08 in the next byte is 1024x768 at
    // 60 Hz. These sizes are therefore missing from the standard timings.
    EXPECT_EQ(f.edid[35], 0x21);
    EXPECT_EQ(f.edid[36], 0x08);
    EXPECT_EQ(f.edid[37], 0x00);

    // A 1080-capable screen keeps its own descriptor; another HARDWARE id replaces bytes 8-9.
    EdidFilterSettings settings;
    settings.hpd1080 = true;
    // Three letters of five bits each, A being 1: 1 * 1024 + 2 * 32 + 3 = 1091 = 0x0443, stored
    // high byte first as 04 43.
    settings.manufacturerId = 1091; // "ABC"
    const Filtered g = runFilter(edid, 0, settings);
    expectWellFormed(g);
    EXPECT_EQ(g.keptCount, 1);
    // The screen's own 18 bytes must come through unchanged, not be rebuilt from a row.
    EXPECT_EQ(0, std::memcmp(g.edid.data() + 54, edid.data() + 54, 18));
    EXPECT_EQ(g.edid[8], 0x04);
    EXPECT_EQ(g.edid[9], 0x43);
}

TEST(EdidFilter, AppendModeAddsCustomRowsAsModesAndDescriptors)
{
    TimingRow row1600;
    row1600.code = 200;
    row1600.flags = 0x7;
    row1600.width = 1600;
    row1600.height = 900;
    row1600.htotal = 1800;
    row1600.vtotal = 1000;
    // 10800 units of 10 kHz are 108 MHz; divided by 1800 * 1000 this gives 60 Hz, which matches
    // the 6000 hundredths below.
    row1600.clock10kHz = 10800;
    row1600.refreshCentiHz = 6000;
    row1600.hStart = 176;
    row1600.vStart = 99;
    row1600.hSync = 80;
    row1600.vSync = 3;
    // A copy in which code, size and refresh are replaced; totals, clock and sync values stay
    // those of the 1600x900 row.
    TimingRow row1024 = row1600;
    row1024.code = 201;
    row1024.width = 1024;
    row1024.height = 600;
    row1024.refreshCentiHz = 7500;
    EdidFilterSettings settings;
    // Mode 2 adds the custom rows to what the screen offers instead of replacing it.
    settings.mode = 2;
    const auto edid = EdidBuilder().established(EdidBuilder::k800x600at60).monitorName("APPEND").build();
    const Filtered f = runFilter(edid, 12, settings, {row1600, row1024});
    expectWellFormed(f);
    // Both custom sizes enter although the start row limits the catalogue to small modes, and they
    // are sorted in with the screen's own 800x600.
    EXPECT_EQ(f.modes, (std::vector<Size>{{1600, 900}, {1024, 600}, {800, 600}}));
    // Descriptors made from custom rows count as kept.
    EXPECT_EQ(f.keptCount, 2);
    const auto first = EdidBlock::timingToDescriptor(row1600, EdidBlock::kTinyImage);
    EXPECT_EQ(0, std::memcmp(f.edid.data() + 54, first.data(), 18));
    // Bytes 12 and 13 are the low bytes of the image width and height, so the tiny image is 5 x 5
    // mm.
    EXPECT_EQ(f.edid[54 + 12], 5);
    EXPECT_EQ(f.edid[54 + 13], 5);
    // The two custom rows fill the first two slots, which moves the name to the third.
    EXPECT_EQ(f.edid[54 + 36 + 3], 0xFC);
}

TEST(EdidBlock, DumpLinesMarkTheEighthByte)
{
    const auto lines = EdidBlock::dumpLines(BuiltinEdids::block(BuiltinEdid::Vga).data());
    // Five characters of offset and eight bytes of three characters make 29, so the dash is the
    // separator after the eighth byte.
    EXPECT_EQ(std::string(lines[0].data()).substr(0, 29), "0000 00 ff ff ff ff ff ff 00-");
    EXPECT_EQ(std::string(lines[7].data()).substr(0, 5), "0070 ");
}

TEST(TimingTables, CatalogueHoldsTheBuiltinRowsAndCeaOrder)
{
    // Counts matches over both tables, so a built-in code that is missing from the catalogue shows
    // up as a lower total.
    int found = 0;
    for (int b = 0; b < TimingTables::kBuiltinRows; ++b) {
        const TimingRow& row = TimingTables::builtinRow(b);
        for (int c = 0; c < TimingTables::kCatalogueRows; ++c) {
            const TimingRow& cat = TimingTables::catalogueRow(c);
            if (cat.code == row.code) {
                EXPECT_EQ(cat.toBytes(), row.toBytes()) << int(row.code);
                ++found;
            }
        }
    }
    EXPECT_EQ(found, TimingTables::kBuiltinRows);
    // Row number and code are different things: the catalogue skips codes, so row 8 holds 9 and
    // row 11 holds 16. Moving a row would change which modes a start index lets through.
    EXPECT_EQ(TimingTables::catalogueRow(8).code, 9);
    EXPECT_EQ(TimingTables::catalogueRow(11).code, 16);
    EXPECT_EQ(TimingTables::catalogueRow(25).code, 64);
    EXPECT_EQ(TimingTables::catalogueRow(103).code, 142);
    // Turns the memory type into the start row that the filter tests pass as nativeIndex: 8, 0 or
    // 12.
    EXPECT_EQ(TimingTables::nativeIndexForSdram(1), 8);
    EXPECT_EQ(TimingTables::nativeIndexForSdram(3), 0);
    EXPECT_EQ(TimingTables::nativeIndexForSdram(0), 12);
    // Packing a row, unpacking it and packing it again must give the same bytes, so no field may
    // be lost on the way.
    const TimingRow row = TimingRow::fromBytes(TimingTables::builtinRow(0).toBytes().data());
    EXPECT_EQ(row.toBytes(), TimingTables::builtinRow(0).toBytes());
    EXPECT_EQ(row.refreshHz(), 60);
}

} // namespace
} // namespace vexa
