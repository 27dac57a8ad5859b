// Frame encodings: RGB and UYVY exactly as the formulas say, JPEG that decodes back close to
// the picture, header and trailer bytes, scaling, and frames that do not fit their slot.
#include "FrameEncoder.h"
#include "FrameChecker.h"
#include "FramePool.h"
#include "PixelRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <random>
#include <vector>

namespace vexa {
namespace {

using Picture = std::vector<uint8_t>;

// The generator is seeded explicitly and mt19937 is fully specified by the standard, so a given
// seed yields the same bytes on every run and a failure can be repeated. The fourth byte of each
// pixel is random too, which would expose an encoder that lets it leak into the output.
Picture randomPicture(int width, int height, unsigned seed)
{
    std::mt19937 random(seed);
    Picture p(static_cast<std::size_t>(width) * height * 4);
    for (auto& b : p)
        b = static_cast<uint8_t>(random());
    return p;
}

// A picture with smooth gradients and a few hard edges, like a rendered panel.
Picture naturalPicture(int width, int height)
{
    Picture p(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* px = &p[(static_cast<std::size_t>(y) * width + x) * 4];
            // Tiles are 128 x 96 pixels and every fifth diagonal is a flat box. Both sizes are
            // multiples of the 16 x 8 pixel unit of a 2x1 subsampled JPEG, so the hard edges fall
            // between units and not inside them.
            const bool box = (x / 128 + y / 96) % 5 == 0;
            px[0] = static_cast<uint8_t>(box ? 40 : (x * 255) / width);
            px[1] = static_cast<uint8_t>(box ? 200 : (y * 255) / height);
            // The sine term stays within 28 to 228, so the cast to a byte cannot wrap.
            px[2] = static_cast<uint8_t>(128 + 100 * std::sin((x + y) / 60.0));
            px[3] = 0xFF;
        }
    }
    return p;
}

// The 0xCD fill lets a test see whether a byte behind the frame was touched.
std::vector<uint8_t> slot(int64_t capacity = FramePool::kMinCapacity)
{
    return std::vector<uint8_t>(static_cast<std::size_t>(capacity), 0xCD);
}

TEST(FrameEncoder, RgbFrameMatchesTheFormulaExactly)
{
    FrameEncoder encoder(ChipJpeg::NotCapable, YuvRule::BySize);
    Picture picture = randomPicture(800, 600, 1);
    // Force some full bytes into the picture: they must go out as 0xFE.
    for (int i = 0; i < 4000; i += 4) {
        // The step is four bytes, so this sets channels 0 and 2 of the first 1000 pixels and
        // leaves channel 1 random.
        picture[static_cast<std::size_t>(i)] = 0xFF;
        picture[static_cast<std::size_t>(i + 2)] = 0xFF;
    }
    auto buffer = slot();
    const int length = encoder.encode(picture.data(), 800, 600, 800, 600, buffer.data(), static_cast<int>(buffer.size()), 0);
    // 800 * 600 * 3 = 1440000 pixel bytes, plus 8 for the header and 8 for the trailer.
    ASSERT_EQ(length, 1440016);
    // Byte 5 is the width divided by 16 (800 / 16 = 50 = 0x32); bytes 6 and 7 are the height, high
    // byte first (0x0258 = 600).
    const uint8_t header[8] = {0xFF, 0x00, 0x00, 0x00, 0x00, 0x32, 0x02, 0x58};
    const uint8_t trailer[8] = {0xFF, 0xC0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(buffer.data(), header, 8));
    EXPECT_EQ(0, std::memcmp(buffer.data() + length - 8, trailer, 8));
    // The first byte behind the trailer must still hold the fill value from slot().
    EXPECT_EQ(buffer[static_cast<std::size_t>(length)], 0xCD);
    int mismatches = 0;
    for (int i = 0; i < 800 * 600; ++i) {
        for (int c = 0; c < 3; ++c) {
            // Channel c is compared with channel c, so the frame keeps the picture's byte order
            // and only drops the fourth byte.
            const uint8_t source = picture[static_cast<std::size_t>(i) * 4 + c];
            const uint8_t expected = source == 0xFF ? 0xFE : source;
            // Differences are counted and checked once; a wrong formula then gives one failure
            // instead of up to 1440000.
            mismatches += buffer[8 + static_cast<std::size_t>(i) * 3 + c] != expected;
        }
    }
    EXPECT_EQ(mismatches, 0);

    test::FrameChecker checker;
    EXPECT_EQ(checker.accept(buffer.data(), length), length);
    EXPECT_EQ(checker.goodFrames(), 1) << checker.lastError();

    // Every row width, to cover the grouped and the single-pixel paths.
    for (int width = 1; width <= 19; ++width) {
        const Picture row = randomPicture(width, 1, static_cast<unsigned>(width));
        // The 16 spare bytes catch a grouped write that runs over the end of the row.
        std::vector<uint8_t> out(static_cast<std::size_t>(width) * 3 + 16, 0xCD);
        PixelRows::bgraToRgbRow(row.data(), out.data(), width);
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(out[static_cast<std::size_t>(x) * 3 + c], std::min<uint8_t>(row[static_cast<std::size_t>(x) * 4 + c], 0xFE));
        EXPECT_EQ(out[static_cast<std::size_t>(width) * 3], 0xCD) << width;
    }
}

TEST(FrameEncoder, WhitePictureGoesOutAsFe)
{
    FrameEncoder encoder(ChipJpeg::NotCapable, YuvRule::BySize);
    const Picture white(64 * 8 * 4, 0xFF);
    auto buffer = slot();
    const int length = encoder.encode(white.data(), 64, 8, 64, 8, buffer.data(), static_cast<int>(buffer.size()), 0);
    ASSERT_EQ(length, 64 * 8 * 3 + 16);
    // The loop skips the 8 header and 8 trailer bytes, which may hold 0xFF. The two checks after
    // it make sure that the replacement by 0xFE touches pixels only.
    for (int i = 8; i < length - 8; ++i)
        ASSERT_EQ(buffer[static_cast<std::size_t>(i)], 0xFE) << i;
    EXPECT_EQ(buffer[0], 0xFF);
    EXPECT_EQ(buffer[static_cast<std::size_t>(length - 8)], 0xFF);
}

// Recomputes each group in plain integers straight from the BGRA picture. Two neighbouring pixels
// share one U and one V, taken from their averaged channels, while each keeps its own Y.
void expectUyvyExact(const Picture& picture, int width, int height, const uint8_t* frame)
{
    // An odd width is rounded up to a whole group: 7 pixels make 4 groups, 16 bytes.
    const int rowBytes = (width + 1) / 2 * 4;
    int mismatches = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; x += 2) {
            const uint8_t* p0 = &picture[(static_cast<std::size_t>(y) * width + x) * 4];
            // The last pixel of an odd row is paired with itself, so its averages are its own
            // values and nothing is read from the next row.
            const uint8_t* p1 = x + 1 < width ? p0 + 4 : p0;
            // The averages round down: 255 and 0 give 127. An encoder that rounds up would differ
            // here.
            const int b = (p0[0] + p1[0]) / 2, g = (p0[1] + p1[1]) / 2, r = (p0[2] + p1[2]) / 2;
            const uint8_t* o = frame + 8 + static_cast<std::size_t>(y) * rowBytes + x * 2;
            // 0x20200 is 128 * 1024 + 512: the chroma midpoint plus half a unit for rounding. The
            // weights sum to zero, so grey gives 128. The extremes are 2 and 254, so the shifted
            // sum is never negative and the result is never 0xFF.
            mismatches += o[0] != ((506 * b - 335 * g - 171 * r + 0x20200) >> 10);
            // The weights add up to 255, so white gives (255 * 255 + 128) >> 8 = 254 and Y cannot
            // reach 0xFF either.
            mismatches += o[1] != ((76 * p0[2] + 150 * p0[1] + 29 * p0[0] + 128) >> 8);
            mismatches += o[2] != ((506 * r - 424 * g - 82 * b + 0x20200) >> 10);
            if (x + 1 < width)
                mismatches += o[3] != ((76 * p1[2] + 150 * p1[1] + 29 * p1[0] + 128) >> 8);
            else
                mismatches += o[3] != 0;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(FrameEncoder, UyvyFrameMatchesTheFormulaExactly)
{
    FrameEncoder encoder(ChipJpeg::NotCapable, YuvRule::BySize);
    const Picture picture = randomPicture(1920, 1080, 2);
    auto buffer = slot(FramePool::capacityFor(1920, 1080));
    const int length = encoder.encode(picture.data(), 1920, 1080, 1920, 1080, buffer.data(), static_cast<int>(buffer.size()), 0);
    // 1920 * 1080 * 2 = 4147200 pixel bytes plus 16 for header and trailer.
    ASSERT_EQ(length, 4147216);
    const uint8_t header[8] = {0xFF, 0x00, 0x00, 0x00, 0x00, 0x78, 0x04, 0x38};
    EXPECT_EQ(0, std::memcmp(buffer.data(), header, 8));
    expectUyvyExact(picture, 1920, 1080, buffer.data());

    // Odd width, forced YUV: each row ends with U, Y, V of its last pixel and a zero byte,
    // and the frame length counts those groups.
    FrameEncoder yuv(ChipJpeg::NotCapable, YuvRule::Always);
    const Picture odd = randomPicture(7, 3, 3);
    auto small = slot();
    const int oddLength = yuv.encode(odd.data(), 7, 3, 7, 3, small.data(), static_cast<int>(small.size()), 0);
    ASSERT_EQ(oddLength, 16 * 3 + 16);
    expectUyvyExact(odd, 7, 3, small.data());
    test::FrameChecker checker;
    checker.accept(small.data(), oddLength);
    EXPECT_EQ(checker.goodFrames(), 1) << checker.lastError();

    // 1280 x 720 is still RGB; one pixel more is not.
    FrameEncoder plain(ChipJpeg::NotCapable, YuvRule::BySize);
    const Picture hd = randomPicture(1280, 720, 4);
    EXPECT_EQ(plain.encode(hd.data(), 1280, 720, 1280, 720, buffer.data(), static_cast<int>(buffer.size()), 0),
              1280 * 720 * 3 + 16);
    EXPECT_EQ(FrameFormat::colourCode(1280, 720, ChipJpeg::NotCapable, YuvRule::BySize), 0x11);
    EXPECT_EQ(FrameFormat::colourCode(1280, 1024, ChipJpeg::NotCapable, YuvRule::BySize), 0x22);
    // With a JPEG-capable chip even a small picture gets the YUV code; the size rule matters only
    // for the other chip.
    EXPECT_EQ(FrameFormat::colourCode(640, 480, ChipJpeg::Capable, YuvRule::BySize), 0x22);
}

// Compares a BGRA picture with decoded RGB, hence the 2 - c index. Only the first `height` rows
// count, so padding rows in the decoded image are ignored.
double psnr(const Picture& bgra, int width, int height, const std::vector<uint8_t>& rgb)
{
    double squared = 0;
    for (int i = 0; i < width * height; ++i) {
        for (int c = 0; c < 3; ++c) {
            const double d = double(bgra[static_cast<std::size_t>(i) * 4 + (2 - c)]) - rgb[static_cast<std::size_t>(i) * 3 + c];
            squared += d * d;
        }
    }
    const double mse = squared / (double(width) * height * 3);
    // Identical pictures would divide by zero, so they get a fixed high score.
    return mse == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

struct JpegLayout {
    int hSamp0 = 0, vSamp0 = 0, hSamp1 = 0, restartInterval = 0, width = 0, height = 0;
};

// Reads the sampling factors and restart interval from the JPEG headers without decoding any rows.
// The standard libjpeg error handler exits the process, so a broken header ends the whole test
// program instead of failing one check.
JpegLayout readLayout(const uint8_t* bytes, int length)
{
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, bytes, static_cast<unsigned long>(length));
    jpeg_read_header(&cinfo, TRUE);
    jpeg_start_decompress(&cinfo);
    // The values are copied out now because comp_info belongs to the decompressor and is gone
    // after the destroy call.
    JpegLayout layout{cinfo.comp_info[0].h_samp_factor, cinfo.comp_info[0].v_samp_factor,
                      cinfo.comp_info[1].h_samp_factor, static_cast<int>(cinfo.restart_interval),
                      static_cast<int>(cinfo.image_width), static_cast<int>(cinfo.image_height)};
    // Abort, not finish: jpeg_finish_decompress raises an error when rows are still unread.
    jpeg_abort_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return layout;
}

TEST(FrameEncoder, JpegFramesDecodeBackCloseToThePicture)
{
    FrameEncoder encoder(ChipJpeg::Capable, YuvRule::BySize);
    // 766 rows: the JPEG covers 768, the last two repeating the picture's last row.
    const int width = 1024, height = 766;
    const Picture picture = naturalPicture(width, height);
    auto buffer = slot();
    const int length = encoder.encode(picture.data(), width, height, width, height, buffer.data(), static_cast<int>(buffer.size()), 1);
    ASSERT_GT(length, 0) << encoder.lastError();
    EXPECT_EQ(length % 4, 0);
    // A JPEG frame starts directly with the JPEG start marker FF D8, with no 8-byte header in
    // front.
    EXPECT_EQ(buffer[0], 0xFF);
    EXPECT_EQ(buffer[1], 0xD8);
    const JpegLayout layout = readLayout(buffer.data(), length);
    EXPECT_EQ(layout.width, 1024);
    // 766 is rounded up to the next multiple of 8, the height of one unit at vertical sampling 1.
    EXPECT_EQ(layout.height, 768);
    EXPECT_EQ(layout.hSamp0, 2);
    EXPECT_EQ(layout.vSamp0, 1);
    EXPECT_EQ(layout.hSamp1, 1);
    // One restart marker interval per 16 x 8 unit.
    EXPECT_EQ(layout.restartInterval, 1);

    test::FrameChecker checker;
    checker.setJpegChip(true);
    checker.accept(buffer.data(), length);
    ASSERT_EQ(checker.goodFrames(), 1) << checker.lastError();
    const test::CheckedFrame frame = checker.lastFrame();
    // 35 dB is a mean squared error of about 20.6, roughly 4.5 levels per channel.
    EXPECT_GE(psnr(picture, width, height, frame.pixels), 35.0);
    // The rows past the picture repeat its last row.
    for (int x = 0; x < width * 3; x += 97)
        EXPECT_NEAR(frame.pixels[static_cast<std::size_t>(767) * width * 3 + x],
                    frame.pixels[static_cast<std::size_t>(765) * width * 3 + x], 12);

    // Flag 0 on a JPEG chip: UYVY marked for the JPEG chip.
    const int uyvy = encoder.encode(picture.data(), width, height, width, height, buffer.data(), static_cast<int>(buffer.size()), 0);
    // UYVY is not padded to 768 rows, so the picture's own height counts.
    EXPECT_EQ(uyvy, width * height * 2 + 16);
    EXPECT_EQ(buffer[1], 0x02);
    const uint8_t trailer[8] = {0xFF, 0xC2, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(buffer.data() + uyvy - 8, trailer, 8));
}

TEST(FrameEncoder, FramesThatDoNotFitTheirSlotAreDropped)
{
    FrameEncoder jpeg(ChipJpeg::Capable, YuvRule::BySize);
    const Picture noise = randomPicture(256, 256, 5);
    std::vector<uint8_t> tiny(4096 + 64, 0xCD);
    // The encoder is told 4096 although the vector is 64 bytes longer, so an overrun lands in
    // bytes the test can inspect.
    EXPECT_EQ(jpeg.encode(noise.data(), 256, 256, 256, 256, tiny.data(), 4096, 1), 0);
    EXPECT_EQ(tiny[4096], 0xCD); // nothing written past the slot
    // The encoder recovers for the next frame.
    auto buffer = slot();
    EXPECT_GT(jpeg.encode(noise.data(), 256, 256, 256, 256, buffer.data(), static_cast<int>(buffer.size()), 1), 0);

    // Slots made for 1280 x 720 cannot take a 1920 x 1080 UYVY frame.
    EXPECT_EQ(FramePool::capacityFor(1280, 720), 2781184);
    EXPECT_EQ(FramePool::capacityFor(1920, 1080), 4163584);
    FrameEncoder plain(ChipJpeg::NotCapable, YuvRule::BySize);
    const Picture full = randomPicture(1920, 1080, 6);
    auto small = slot(2781184);
    // The frame would need 4147216 bytes.
    EXPECT_EQ(plain.encode(full.data(), 1920, 1080, 1920, 1080, small.data(), static_cast<int>(small.size()), 0), 0);
    EXPECT_STREQ(plain.lastError(), "data exceed the buffer limitation!!!!");
}

TEST(FrameEncoder, ScalesToTheOutputSizeAndRefusesBadPictures)
{
    // Four coloured quadrants survive nearest-pixel scaling to 1280 x 720.
    const int w = 1920, h = 1080;
    Picture picture(static_cast<std::size_t>(w) * h * 4);
    const uint8_t colours[4][3] = {{10, 20, 30}, {200, 10, 10}, {10, 200, 10}, {10, 10, 200}};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The comparisons count as 0 or 1: quadrants 0 and 1 are the upper left and right, 2
            // and 3 the lower ones.
            const int q = (y >= h / 2) * 2 + (x >= w / 2);
            uint8_t* px = &picture[(static_cast<std::size_t>(y) * w + x) * 4];
            px[0] = colours[q][0];
            px[1] = colours[q][1];
            px[2] = colours[q][2];
            px[3] = 0xFF;
        }
    }
    FrameEncoder encoder(ChipJpeg::NotCapable, YuvRule::BySize);
    auto buffer = slot();
    const int length = encoder.encode(picture.data(), w, h, 1280, 720, buffer.data(), static_cast<int>(buffer.size()), 0);
    ASSERT_EQ(length, 1280 * 720 * 3 + 16);
    EXPECT_EQ(buffer[5], 0x50);
    EXPECT_EQ(buffer[6], 0x02);
    EXPECT_EQ(buffer[7], 0xD0);
    auto at = [&](int x, int y) { return &buffer[8 + (static_cast<std::size_t>(y) * 1280 + x) * 3]; };
    // Each point lies far from the borders at x = 640 and y = 360, so the rounding of the scaler
    // cannot change its colour.
    EXPECT_EQ(at(100, 100)[0], 10);
    EXPECT_EQ(at(1200, 100)[0], 200);
    EXPECT_EQ(at(100, 700)[1], 200);
    EXPECT_EQ(at(1200, 700)[2], 200);

    EXPECT_EQ(encoder.encode(nullptr, w, h, 1280, 720, buffer.data(), static_cast<int>(buffer.size()), 0), 0);
    EXPECT_EQ(encoder.encode(picture.data(), 0, h, 1280, 720, buffer.data(), static_cast<int>(buffer.size()), 0), 0);
    // 40000 x 1 needs only 160000 bytes, which the picture does hold, so the width itself is what
    // gets refused.
    EXPECT_EQ(encoder.encode(picture.data(), 40000, 1, 1280, 720, buffer.data(), static_cast<int>(buffer.size()), 0), 0);
    EXPECT_EQ(encoder.encode(picture.data(), w, h, 0, 720, buffer.data(), static_cast<int>(buffer.size()), 0), 0);
}

} // namespace
} // namespace vexa
