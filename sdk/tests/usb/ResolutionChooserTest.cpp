// The output size and timing code chosen for a host's picture size.
#include "ResolutionChooser.h"

#include <gtest/gtest.h>

#include <vector>

namespace vexa {
namespace {

ModeList listOf(const std::vector<ModeEntry>& modes)
{
    ModeList list;
    for (const ModeEntry& m : modes)
        list.add(m);
    return list;
}

// The out fields and code are compared only when result is 0, so the zeros in rows expecting -1
// are mere fillers.
struct Expect {
    int width, height;
    int result;
    int outWidth, outHeight, code;
};

void check(const ResolutionChooser& chooser, const Expect& e)
{
    SCOPED_TRACE(std::to_string(e.width) + "x" + std::to_string(e.height));
    OutputChoice choice;
    // A fatal assertion leaves only this function, so a caller's loop still runs its remaining
    // rows; the trace above tells which size failed.
    ASSERT_EQ(chooser.decide(e.width, e.height, &choice), e.result);
    if (e.result == 0) {
        EXPECT_EQ(choice.width, e.outWidth);
        EXPECT_EQ(choice.height, e.outHeight);
        EXPECT_EQ(choice.code, e.code);
    }
}

TEST(ResolutionChooser, NormalModeUsesTheSmallestListedModeHoldingThePicture)
{
    const ModeList modes = listOf({{1920, 1080, 60}, {1280, 1024, 60}, {1280, 720, 60}, {800, 600, 60}});
    TimingFinder finder(nullptr, 0, 0);
    ResolutionChooser chooser(finder, modes, 6, 0);
    // A picture that fits keeps its own size and takes only the timing code of the mode holding
    // it: 1000x700 is too wide for 800x600, so it goes out as 1000x700 with 1280x720's code 79.
    // One that no mode holds, such as 1920x1200 (1200 > 1080), is cut to 1920x1080.
    for (const Expect& e : {Expect{1280, 720, 0, 1280, 720, 79}, Expect{1000, 700, 0, 1000, 700, 79},
                            Expect{800, 600, 0, 800, 600, 66}, Expect{2560, 1440, 0, 1920, 1080, 129},
                            Expect{1920, 1200, 0, 1920, 1080, 129}, Expect{640, 480, 0, 640, 480, 66},
                            Expect{0, 480, -1, 0, 0, 0}})
        check(chooser, e);
    const ModeList none;
    ResolutionChooser empty(finder, none, 6, 0);
    // 1280x720 succeeded above with the same finder, so the failure here comes from the empty list
    // alone.
    check(empty, {1280, 720, -1, 0, 0, 0});
}

TEST(ResolutionChooser, CompositeAndReplaceModes)
{
    TimingFinder finder(nullptr, 0, 0);
    const ModeList modes = listOf({{1920, 1080, 60}});
    ResolutionChooser composite(finder, modes, 4, 0);
    // The result ignores both the picture size and the list, which holds only 1920x1080.
    check(composite, {1920, 1080, 0, 720, 480, 2});
    check(composite, {10, 10, 0, 720, 480, 2});

    ResolutionChooser replace(finder, modes, 6, 1);
    // Here the list does not limit the choice: 720x576 is not in it, yet gets code 17. The size
    // must match a timing exactly, so 1000x700 fails instead of borrowing 1280x720's code.
    for (const Expect& e : {Expect{1280, 720, 0, 1280, 720, 79}, Expect{720, 576, 0, 720, 576, 17},
                            Expect{1000, 700, -1, 0, 0, 0}})
        check(replace, e);

    TimingRow custom;
    custom.code = 200;
    custom.width = 1600;
    custom.height = 900;
    custom.refreshCentiHz = 6000;
    TimingFinder withCustom(&custom, 1, 0);
    ResolutionChooser replaceCustom(withCustom, modes, 6, 1);
    check(replaceCustom, {1600, 900, 0, 1600, 900, 200});
    // The same custom row is no longer found once the finder's last argument is 15.
    TimingFinder beyondTable(&custom, 1, 15);
    ResolutionChooser none(beyondTable, modes, 6, 1);
    check(none, {1600, 900, -1, 0, 0, 0});
}

// A list whose first modes have no timing row (1024x768 from the established timings, and
// 1920x1080 from the extension-count rule, on a chip that drives 800x600 at most): the
// largest mode that has a row stands in for them.
TEST(ResolutionChooser, ModesWithoutTimingRowsAreNeverProgrammed)
{
    const ModeList modes = listOf({{1920, 1080, 60}, {1024, 768, 60}, {800, 600, 60}, {640, 480, 60}});
    TimingFinder finder(nullptr, 0, 12);
    ResolutionChooser chooser(finder, modes, 6, 0);
    for (const Expect& e : {Expect{1024, 768, 0, 800, 600, 66}, Expect{1920, 1080, 0, 800, 600, 66},
                            Expect{700, 500, 0, 700, 500, 66}, Expect{640, 480, 0, 640, 480, 64},
                            Expect{600, 400, 0, 600, 400, 64}})
        check(chooser, e);
    // With no other mode to stand in, even an exact match with a listed mode fails.
    const ModeList rowless = listOf({{1024, 768, 60}});
    ResolutionChooser noRow(finder, rowless, 6, 0);
    check(noRow, {1024, 768, -1, 0, 0, 0});
}

} // namespace
} // namespace vexa
