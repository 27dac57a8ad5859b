/*
 * Checks how configuration text becomes four settings (log count, maximum width and height,
 * hardware number), and how a start configuration is packed into a fixed byte layout. Most parsing
 * cases pass text straight from memory through a small helper, so they need no file. One test
 * instead goes through load() and a real config.ini in the folder named by an environment
 * variable, and its stages must run in order because they create that file and then replace it.
 * The packing test reads the result as raw bytes, so it pins offsets as well as values.
 */
#include "Configurator.h"
#include "PackedStartConfig.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

using vexa::Configurator;

namespace {

constexpr int kDefaultHardware = Configurator::kDefaultHardware;

// Each row states all four settings, so a line that changes the wrong one fails too.
struct ConfigCase
{
    const char* name;
    std::string text;
    int logCount;
    int maxWidth;
    int maxHeight;
    int hardware;
};

// Passes the length explicitly, so text with NUL bytes inside reaches the parser whole.
Configurator parsed(const std::string& text)
{
    Configurator configurator;
    configurator.parseBytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    return configurator;
}

std::string programDir()
{
    // getenv returns null when the variable is unset, and a std::string must not be built from
    // null.
    const char* dir = std::getenv("TREVKA_PROGRAM_DIR");
    return dir ? dir : "";
}

} // namespace

TEST(Configurator, EdgeCaseTable)
{
    // The first line has 314 characters. Its first 255 leave 1280 followed by 241 nines, which
    // clamps to INT_MAX.
    const std::string longKeyLine = "MAX_WIDTH:1280" + std::string(300, '9') + "\nMAX_HEIGHT:720\n";
    // Some literals are split on purpose: in "\xff" "1024" the hex escape would otherwise swallow
    // the digits, and in "9\0" "00" the octal escape would. The NUL case also gives its length,
    // 15, since the constructor would otherwise stop at the NUL. Hardware letters count from A = 1
    // in base 32, so ABC is 1024 + 64 + 3 = 1091.
    const ConfigCase cases[] = {
        { "defaults", "", 20000, 1920, 1080, kDefaultHardware },
        { "lower-case key", "max_width : 800\n", 20000, 1920, 1080, kDefaultHardware },
        { "equals instead of colon", "MAX_WIDTH = 800\n", 20000, 1920, 1080, kDefaultHardware },
        { "spaces dropped, comment cut", "MAX_WIDTH: 1280 ; wide\n", 20000, 1280, 1080, kDefaultHardware },
        { "minus dropped", "LOG_COUNT:-5\n", 5, 1920, 1080, kDefaultHardware },
        { "hardware letters", "HARDWARE:ABC\n", 20000, 1920, 1080, 1 * 1024 + 2 * 32 + 3 },
        { "hardware mixed case", "HARDWARE:AbC\n", 20000, 1920, 1080, kDefaultHardware },
        { "hardware too short", "HARDWARE:AB\n", 20000, 1920, 1080, kDefaultHardware },
        { "last line without end", "LOG_COUNT:7\r\nMAX_HEIGHT:720", 7, 1920, 720, kDefaultHardware },
        { "later line wins", "MAX_WIDTH:640\nMAX_WIDTH:800\n", 20000, 800, 1080, kDefaultHardware },
        { "no digits give 0", "LOG_COUNT:abc\n", 0, 1920, 1080, kDefaultHardware },
        { "leading digits only", "MAX_HEIGHT:12,5x\n", 20000, 1920, 12, kDefaultHardware },
        { "colon last is no value", "MAX_WIDTH:\n", 20000, 1920, 1080, kDefaultHardware },
        { "short line ignored", "A:1\n", 20000, 1920, 1080, kDefaultHardware },
        { "comment line", "; MAX_WIDTH:100\nMAX_HEIGHT:200\n", 20000, 1920, 200, kDefaultHardware },
        { "bytes above 127 dropped", "MAX\xc3\xa4_WIDTH:\xff" "1024\n", 20000, 1024, 1080, kDefaultHardware },
        { "huge number clamped", "LOG_COUNT:99999999999999999999\n", INT_MAX, 1920, 1080, kDefaultHardware },
        { "unknown key", "MIN_WIDTH:5\n", 20000, 1920, 1080, kDefaultHardware },
        // A line longer than the 255-character buffer keeps its first 255 characters and
        // does not spill into the next line.
        { "overlong line", longKeyLine, 20000, INT_MAX, 720, kDefaultHardware },
        { "nul bytes dropped", std::string("MAX_WIDTH:9\0" "00\n", 15), 20000, 900, 1080, kDefaultHardware },
    };
    for (const ConfigCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Configurator configurator = parsed(c.text);
        EXPECT_EQ(configurator.logCount(), c.logCount);
        EXPECT_EQ(configurator.maxWidth(), c.maxWidth);
        EXPECT_EQ(configurator.maxHeight(), c.maxHeight);
        EXPECT_EQ(configurator.hardware(), c.hardware);
    }
}

TEST(Configurator, ParseLineResults)
{
    // Null or fewer than four characters gives -1, and a missing or final colon gives -2. An
    // unknown key with a value still returns 0.
    Configurator configurator;
    EXPECT_EQ(configurator.parse_line("ABC", 3), -1);
    EXPECT_EQ(configurator.parse_line("ABCD", 4), -2);
    EXPECT_EQ(configurator.parse_line("ABC:", 4), -2);
    EXPECT_EQ(configurator.parse_line("ABC:1", 5), 0);
    EXPECT_EQ(configurator.parse_line(nullptr, 10), -1);
}

// The kept line holds exactly 255 characters: the 255th digit counts, the 256th does not.
TEST(Configurator, LineKeepsFirst255Characters)
{
    const std::string prefix = "LOG_COUNT:";
    // Ten prefix characters and 244 zeros put the 7 at position 255 and the 9 at 256. Keeping one
    // more character would give 79, one fewer 0.
    std::string line = prefix + std::string(255 - prefix.size() - 1, '0') + "7" + "9";
    EXPECT_EQ(parsed(line).logCount(), 7);
}

TEST(Configurator, FileBesideTheProgram)
{
    ASSERT_FALSE(programDir().empty());
    EXPECT_EQ(Configurator::configPath(), programDir() + "/config.ini");

    // Must come before the blocks below, which create the file; a config.ini left in the folder
    // would break these defaults.
    Configurator missing;
    missing.load();
    EXPECT_EQ(missing.logCount(), 20000);
    EXPECT_EQ(missing.maxWidth(), 1920);
    EXPECT_EQ(missing.maxHeight(), 1080);
    EXPECT_EQ(missing.hardware(), kDefaultHardware);

    {
        // Opening the stream is enough to create an empty file, and the scope closes it before
        // load() reads it.
        std::ofstream out(programDir() + "/config.ini", std::ios::binary);
    }
    Configurator empty;
    empty.load();
    EXPECT_EQ(empty.maxWidth(), 1920);

    {
        std::ofstream out(programDir() + "/config.ini", std::ios::binary);
        out << "; settings\r\nLOG_COUNT:3\r\nMAX_WIDTH: 800\r\nMAX_HEIGHT:600\r\nHARDWARE:XYZ";
    }
    Configurator loaded;
    loaded.load();
    EXPECT_EQ(loaded.logCount(), 3);
    EXPECT_EQ(loaded.maxWidth(), 800);
    EXPECT_EQ(loaded.maxHeight(), 600);
    // 24 * 1024 + 25 * 32 + 26 = 25402, from a last line that has no line end.
    EXPECT_EQ(loaded.hardware(), ('X' - 64) * 1024 + ('Y' - 64) * 32 + ('Z' - 64));
    std::remove((programDir() + "/config.ini").c_str());
}

TEST(PackedStartConfig, PacksLowBitsAndClampsCount)
{
    StartConfig config;
    // The non-zero filler makes any row copied past appendCount show up in the zero check below.
    std::memset(&config, 0xEE, sizeof config);
    config.mode = 2;
    for (int i = 0; i < 128; ++i)
        config.edid[i] = static_cast<uint8_t>(i);
    config.appendCount = 2;
    config.entries[0].code = 0x1234;
    config.entries[0].flags = -1;
    // Only the low 16 bits survive packing, so 0x7FFF0000 + v becomes v.
    for (int v = 0; v < 10; ++v)
        config.entries[0].values[v] = 0x7FFF0000 + v;
    config.entries[1].code = 7;
    config.entries[1].flags = 0;
    for (int v = 0; v < 10; ++v)
        config.entries[1].values[v] = 100 * v;

    vexa::PackedStartConfig packed = vexa::packStartConfig(config);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&packed);
    EXPECT_EQ(packed.mode, 2);
    EXPECT_EQ(bytes[4 + 5], 5);
    EXPECT_EQ(packed.appendCount, 2);
    // Rows start at byte 136 and take 22 bytes: one for the code, one for the flags, then ten
    // two-byte values, low byte first. The code 0x1234 therefore keeps only 0x34.
    EXPECT_EQ(bytes[136], 0x34);
    EXPECT_EQ(bytes[137], 0xFF);
    EXPECT_EQ(bytes[138], 0x00); // low byte of 0x7FFF0000
    EXPECT_EQ(bytes[140], 0x01);
    EXPECT_EQ(bytes[136 + 22], 7);
    // Second row, past its code and flags and its first value: values[1], which is 100.
    EXPECT_EQ(bytes[136 + 22 + 2 + 2], 100);
    // Rows past the count are zero: nothing beyond appendCount was copied.
    for (size_t i = 136 + 44; i < sizeof packed; ++i)
        ASSERT_EQ(bytes[i], 0) << "byte " << i;

    // Counts outside 0 to 16 are clamped: -5 to 0, 17 and INT_MAX to 16.
    for (int count : { -5, 17, INT_MAX }) {
        config.appendCount = count;
        packed = vexa::packStartConfig(config);
        EXPECT_EQ(packed.appendCount, count < 0 ? 0 : 16) << count;
    }
}
