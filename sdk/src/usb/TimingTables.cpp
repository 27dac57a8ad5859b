/*
 * Holds the built-in table of output timings as literal rows and builds a wider catalogue from it,
 * from CEA porch values and from a CVT calculation. Both tables are function-local statics, filled
 * once on first use and constant afterwards. The catalogue copies the built-in row wherever a code
 * occurs in both, so a code stands for one timing in either table. nativeIndexForSdram gives the
 * index where a search starts, which makes the row order part of the contract.
 */
#include "TimingTables.h"

#include <array>
#include <algorithm>
#include <cmath>

namespace vexa {

namespace TimingTables {
namespace {

constexpr uint8_t kP = TimingRow::kProgressive;
constexpr uint8_t kH = TimingRow::kHSyncPositive;
constexpr uint8_t kV = TimingRow::kVSyncPositive;

TimingRow row(uint8_t code, uint8_t flags, uint16_t htotal, uint16_t vtotal, uint16_t width,
                 uint16_t height, uint16_t clock10kHz, uint16_t refreshCentiHz, uint16_t hStart,
                 uint16_t vStart, uint16_t hSync, uint16_t vSync)
{
    TimingRow t;
    t.code = code;
    t.flags = flags;
    t.htotal = htotal;
    t.vtotal = vtotal;
    t.width = width;
    t.height = height;
    t.clock10kHz = clock10kHz;
    t.refreshCentiHz = refreshCentiHz;
    t.hStart = hStart;
    t.vStart = vStart;
    t.hSync = hSync;
    t.vSync = vSync;
    return t;
}

const std::array<TimingRow, kBuiltinRows>& builtinTable()
{
    // nativeIndexForSdram starts at rows 0, 8 and 12, so inserting or moving a row shifts what
    // each memory type may use. In row 0, 2200 x 1125 dots at 60 Hz make 148.5 MHz, stored as
    // 14850, and the horizontal start of 192 is 44 of sync plus 148 of back porch.
    static const std::array<TimingRow, kBuiltinRows> table = {
        row(129, 0x7, 2200, 1125, 1920, 1080, 14850, 6000, 192, 41, 44, 5),
        row(120, 0x5, 2240, 1089, 1680, 1050, 14625, 5995, 456, 36, 176, 6),
        row(107, 0x5, 1904, 934, 1440, 900, 10650, 5989, 384, 31, 152, 6),
        row(100, 0x7, 1792, 795, 1360, 768, 8550, 6002, 368, 24, 112, 6),
        row(96, 0x7, 1688, 1066, 1280, 1024, 10800, 6002, 360, 41, 112, 3),
        row(91, 0x7, 1800, 1000, 1280, 960, 10800, 6000, 424, 39, 112, 3),
        row(87, 0x5, 1680, 831, 1280, 800, 8350, 5981, 328, 28, 128, 6),
        row(84, 0x5, 1664, 798, 1280, 768, 7950, 5987, 320, 27, 128, 7),
        row(79, 0x7, 1650, 750, 1280, 720, 7425, 6000, 260, 25, 40, 5),
        row(78, 0x5, 1648, 622, 1280, 600, 6150, 6000, 312, 21, 128, 3),
        row(76, 0x5, 1520, 895, 1152, 864, 8162, 6000, 304, 30, 120, 3),
        row(71, 0x1, 1344, 806, 1024, 768, 6500, 6000, 296, 35, 136, 6),
        row(66, 0x7, 1056, 628, 800, 600, 4000, 6032, 216, 27, 128, 4),
        row(64, 0x1, 800, 525, 640, 480, 2517, 5994, 144, 35, 96, 2),
        row(17, 0x1, 864, 625, 720, 576, 2700, 5000, 132, 44, 64, 5),
    };
    return table;
}

// A CEA-861 format from its porches; interlaced formats give field lines, as the standard
// lists them.
TimingRow cea(uint8_t vic, uint8_t flags, uint16_t width, uint16_t height, uint16_t hFront,
                 uint16_t hSync, uint16_t hBack, uint16_t vFront, uint16_t vSync, uint16_t vBack,
                 uint16_t clock10kHz, uint16_t refreshCentiHz)
{
    // For code 16 the sums are 1920 + 88 + 44 + 148 = 2200 and 1080 + 4 + 5 + 36 = 1125. Front
    // porches are not stored; they are what remains of the total after the picture and the start
    // value.
    const uint16_t htotal = static_cast<uint16_t>(width + hFront + hSync + hBack);
    const uint16_t vtotal = static_cast<uint16_t>(height + vFront + vSync + vBack);
    return row(vic, flags, htotal, vtotal, width, height, clock10kHz, refreshCentiHz,
               static_cast<uint16_t>(hSync + hBack), static_cast<uint16_t>(vSync + vBack), hSync,
               vSync);
}

// Cross-multiplied integers keep the aspect tests exact. 1920x1080 gives 17280 on both sides and
// so 5 lines, while 1366x768 gives 12294 against 12288 and drops through to 10.
int verticalSyncForAspect(int width, int height)
{
    if (width * 3 == height * 4)
        return 4;
    if (width * 9 == height * 16)
        return 5;
    if (width * 10 == height * 16)
        return 6;
    if (width * 4 == height * 5)
        return 7;
    return 10;
}

enum class Blanking { Standard, Reduced };

// A VESA CVT timing (version 1.1 formulas), for the rows no fixed table gives.
TimingRow cvt(uint8_t code, int width, int height, int refreshHz, Blanking blanking)
{
    const int vSync = verticalSyncForAspect(width, height);
    const int vFront = 3;
    // The length of one frame in microseconds. Taking the minimum vertical blanking time off it
    // and dividing by the lines gives the line time used below.
    const double frameUs = 1e6 / refreshHz;
    int htotal = 0;
    int hSync = 0;
    int hStart = 0;
    int vBlank = 0;
    if (blanking == Blanking::Reduced) {
        // Reduced blanking has a fixed 160 dots per line. At 1920x1080 and 60 Hz a line takes
        // about 15.006 us, so 460 us need 30 + 1 = 31 blank lines, above the minimum of 3 + 5 + 6
        // = 14, and the totals are 2080 x 1111.
        htotal = width + 160;
        hSync = 32;
        hStart = 32 + 80;
        const double lineUs = (frameUs - 460.0) / height;
        vBlank = std::max(static_cast<int>(460.0 / lineUs) + 1, vFront + vSync + 6);
    } else {
        // Here the horizontal blanking depends on the line time. At 1920x1080 and 50 Hz a line
        // takes about 17.96 us, which gives 31 lines of sync and back porch, 34 blank lines in all
        // and a duty of about 24.6 percent; the resulting 626.8 dots of blanking are cut to 624, a
        // multiple of 16.
        const double lineUs = (frameUs - 550.0) / (height + vFront);
        const int syncAndBack = std::max(static_cast<int>(550.0 / lineUs) + 1, vSync + 6);
        vBlank = syncAndBack + vFront;
        const double duty = std::max(30.0 - 300.0 * lineUs / 1000.0, 20.0);
        const int hBlank = static_cast<int>(width * duty / (100.0 - duty) / 16.0) * 16;
        htotal = width + hBlank;
        hSync = static_cast<int>(0.08 * htotal / 8.0) * 8;
        hStart = hBlank / 2;
    }
    const int vtotal = height + vBlank;
    // The clock is rounded down to a 250 kHz step, so the real rate can fall below the request and
    // is computed back from it. In the 50 Hz example, 2544 x 1114 x 50 = 141,700,800 Hz becomes
    // 141.5 MHz, and the rate 4993 hundredths of a hertz.
    const double clockHz = std::floor(static_cast<double>(htotal) * vtotal * refreshHz / 250000.0) * 250000.0;
    const int refreshCentiHz = static_cast<int>(clockHz * 100.0 / (static_cast<double>(htotal) * vtotal) + 0.5);
    const uint8_t flags = blanking == Blanking::Reduced ? (kP | kH) : (kP | kV);
    return row(code, flags, static_cast<uint16_t>(htotal), static_cast<uint16_t>(vtotal),
               static_cast<uint16_t>(width), static_cast<uint16_t>(height),
               static_cast<uint16_t>(clockHz / 10000.0), static_cast<uint16_t>(refreshCentiHz),
               static_cast<uint16_t>(hStart), static_cast<uint16_t>(vBlank - vFront),
               static_cast<uint16_t>(hSync), static_cast<uint16_t>(vSync));
}

const TimingRow& builtinByCode(uint8_t code)
{
    for (const TimingRow& t : builtinTable())
        if (t.code == code)
            return t;
    return builtinTable()[0]; // not reached: every caller names a built-in code
}

struct CvtRow {
    uint8_t code;
    uint16_t width;
    uint16_t height;
    uint8_t refreshHz;
    Blanking blanking;
};

std::array<TimingRow, kCatalogueRows> makeCatalogue()
{
    // The 25 CEA rows and the 79 entries of the list below fill the 104 places exactly. n is not
    // checked, so a row added without raising kCatalogueRows would be written past the end.
    std::array<TimingRow, kCatalogueRows> table{};
    int n = 0;
    // CEA-861 video formats, by VIC. Interlaced rows leave the progressive flag clear.
    const uint8_t pp = kP | kH | kV;
    const uint8_t pn = kP;
    const uint8_t ip = kH | kV;
    const uint8_t in = 0;
    table[n++] = cea(1, pn, 640, 480, 16, 96, 48, 10, 2, 33, 2517, 5994);
    table[n++] = cea(2, pn, 720, 480, 16, 62, 60, 9, 6, 30, 2700, 5994);
    table[n++] = cea(3, pn, 720, 480, 16, 62, 60, 9, 6, 30, 2700, 5994);
    table[n++] = cea(4, pp, 1280, 720, 110, 40, 220, 5, 5, 20, 7425, 6000);
    table[n++] = cea(5, ip, 1920, 1080, 88, 44, 148, 2, 5, 15, 7425, 6000);
    table[n++] = cea(6, in, 1440, 480, 38, 124, 114, 4, 3, 15, 2700, 5994);
    table[n++] = cea(7, in, 1440, 480, 38, 124, 114, 4, 3, 15, 2700, 5994);
    table[n++] = cea(8, pn, 1440, 240, 38, 124, 114, 4, 3, 15, 2700, 6005);
    table[n++] = cea(9, pn, 1440, 240, 38, 124, 114, 4, 3, 15, 2700, 6005);
    table[n++] = cea(14, pn, 1440, 480, 32, 124, 120, 9, 6, 30, 5400, 5994);
    table[n++] = cea(15, pn, 1440, 480, 32, 124, 120, 9, 6, 30, 5400, 5994);
    table[n++] = cea(16, pp, 1920, 1080, 88, 44, 148, 4, 5, 36, 14850, 6000);
    table[n++] = builtinByCode(17);
    table[n++] = cea(18, pn, 720, 576, 12, 64, 68, 5, 5, 39, 2700, 5000);
    table[n++] = cea(19, pp, 1280, 720, 440, 40, 220, 5, 5, 20, 7425, 5000);
    table[n++] = cea(20, ip, 1920, 1080, 528, 44, 148, 2, 5, 15, 7425, 5000);
    table[n++] = cea(21, in, 1440, 576, 24, 126, 138, 2, 3, 19, 2700, 5000);
    table[n++] = cea(22, in, 1440, 576, 24, 126, 138, 2, 3, 19, 2700, 5000);
    table[n++] = cea(29, pn, 1440, 576, 24, 128, 136, 5, 5, 39, 5400, 5000);
    table[n++] = cea(30, pn, 1440, 576, 24, 128, 136, 5, 5, 39, 5400, 5000);
    table[n++] = cea(31, pp, 1920, 1080, 528, 44, 148, 4, 5, 36, 14850, 5000);
    table[n++] = cea(32, pp, 1920, 1080, 638, 44, 148, 4, 5, 36, 7425, 2400);
    table[n++] = cea(33, pp, 1920, 1080, 528, 44, 148, 4, 5, 36, 7425, 2500);
    table[n++] = cea(34, pp, 1920, 1080, 88, 44, 148, 4, 5, 36, 7425, 3000);
    table[n++] = cea(39, kH, 1920, 1080, 32, 168, 184, 23, 5, 57, 7200, 5000);

    // VESA DMT and CVT timings with the chip's own codes; the codes of the built-in table
    // keep its rows unchanged.
    const Blanking S = Blanking::Standard;
    const Blanking R = Blanking::Reduced;
    const CvtRow rows[] = {
        {64, 640, 480, 60, S}, {65, 640, 480, 75, S}, {66, 800, 600, 60, S},
        {67, 800, 600, 56, S}, {68, 800, 600, 72, S}, {69, 800, 600, 75, S},
        {70, 800, 600, 85, S}, {71, 1024, 768, 60, S}, {72, 1024, 768, 70, S},
        {73, 1024, 768, 75, S}, {74, 1024, 768, 85, S}, {75, 1152, 864, 75, S},
        {76, 1152, 864, 60, S}, {77, 1024, 600, 60, S}, {78, 1280, 600, 60, S},
        {79, 1280, 720, 60, S}, {80, 1280, 720, 50, S}, {81, 1280, 720, 75, S},
        {82, 1280, 720, 85, S}, {83, 1280, 768, 60, R}, {84, 1280, 768, 60, S},
        {85, 1280, 768, 75, S}, {86, 1280, 768, 85, S}, {87, 1280, 800, 60, S},
        {88, 1280, 800, 60, R}, {89, 1280, 800, 75, S}, {90, 1280, 800, 85, S},
        {91, 1280, 960, 60, S}, {92, 1280, 960, 85, S}, {93, 1280, 960, 75, S},
        {94, 1280, 1024, 75, S}, {95, 1280, 1024, 85, S}, {96, 1280, 1024, 60, S},
        {97, 1360, 768, 60, R}, {98, 1366, 768, 60, S}, {99, 1366, 768, 60, R},
        {100, 1360, 768, 60, S}, {101, 1400, 1050, 60, R}, {102, 1400, 1050, 60, S},
        {103, 1400, 1050, 75, S}, {104, 1400, 1050, 85, S}, {105, 1440, 900, 60, R},
        {106, 1440, 900, 75, S}, {107, 1440, 900, 60, S}, {108, 1440, 900, 85, S},
        {109, 1600, 900, 60, R}, {110, 1600, 900, 60, S}, {111, 1600, 1200, 60, S},
        {112, 1600, 1200, 65, S}, {113, 1600, 1200, 70, S}, {114, 1600, 1200, 75, S},
        {115, 1600, 1200, 85, S}, {116, 1600, 1200, 60, R}, {117, 1680, 1050, 60, R},
        {118, 1680, 1050, 75, S}, {119, 1680, 1050, 85, S}, {120, 1680, 1050, 60, S},
        {121, 1792, 1344, 60, S}, {122, 1792, 1344, 75, S}, {123, 1856, 1392, 60, S},
        {124, 1856, 1392, 75, S}, {125, 1920, 1080, 50, S}, {126, 1920, 1080, 60, R},
        {127, 1920, 1080, 75, S}, {128, 1920, 1080, 85, S}, {129, 1920, 1080, 60, S},
        {130, 1920, 1200, 60, R}, {131, 1920, 1200, 60, S}, {132, 1920, 1200, 75, S},
        {133, 1920, 1200, 85, S}, {134, 1920, 1440, 60, S}, {135, 1920, 1440, 75, S},
        {136, 2048, 1152, 60, R}, {137, 2048, 1536, 60, S}, {138, 2560, 1080, 60, S},
        {139, 2560, 1440, 60, R}, {140, 2560, 1600, 60, R}, {141, 2560, 1600, 60, S},
        {142, 2560, 1600, 75, S},
    };
    for (const CvtRow& r : rows) {
        // Codes of the built-in table must not be recalculated: cvt would give 1920x1080 at 60 Hz
        // its own blanking instead of the 2200 x 1125 totals of code 129.
        bool builtin = false;
        for (const TimingRow& t : builtinTable())
            builtin = builtin || (t.code == r.code);
        table[n++] = builtin ? builtinByCode(r.code) : cvt(r.code, r.width, r.height, r.refreshHz, r.blanking);
    }
    return table;
}

} // namespace

const TimingRow& builtinRow(int row)
{
    return builtinTable()[static_cast<std::size_t>(row)];
}

const TimingRow& catalogueRow(int row)
{
    // Built by the first caller; C++ makes other threads wait here until it is complete.
    static const std::array<TimingRow, kCatalogueRows> table = makeCatalogue();
    return table[static_cast<std::size_t>(row)];
}

// A type other than 1, 2 or 3 gets the shortest range. The last row, 720x576, lies past each of
// the three starting points and so stays open to every chip.
int nativeIndexForSdram(int sdramType)
{
    if (sdramType == 1)
        return 8;  // 1280x720 and below
    if (sdramType == 2 || sdramType == 3)
        return 0;  // every timing
    return 12;     // 800x600 and below
}

} // namespace TimingTables

} // namespace vexa
