// The driver's request and reply bytes: golden requests, every reply field at its offset,
// the type check, the bounds on counts and lengths that come from the driver, and the
// picture request.
#include "idd/IddFrame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace vexa;

namespace {

std::vector<uint8_t> head(const IddFrame::Frame& frame, size_t bytes)
{
    return std::vector<uint8_t>(frame.begin(), frame.begin() + static_cast<long>(bytes));
}

// Complements head(): a request is checked as an exact prefix plus zeros up to the frame's end, so
// leftover bytes past the payload fail the test.
bool restIsZero(const IddFrame::Frame& frame, size_t from)
{
    for (size_t i = from; i < frame.size(); ++i) {
        if (frame[i] != 0)
            return false;
    }
    return true;
}

// A reply frame from its header and payload bytes placed at payload offsets.
IddFrame::Frame reply(uint16_t type, std::initializer_list<std::pair<size_t, std::vector<uint8_t>>> fields)
{
    // Zeroed first, so payload bytes that no field sets read as 0.
    IddFrame::Frame frame {};
    frame[0] = static_cast<uint8_t>(type);
    frame[1] = static_cast<uint8_t>(type >> 8);
    frame[2] = 0xEE; // the length field is never read: make it nonsense
    frame[3] = 0xEE;
    // Offsets count from the payload, which starts after the 4 header bytes. memcpy checks no
    // bounds, so a field must end by payload offset 256: 12 bytes at 244 just fit.
    for (const auto& field : fields)
        std::memcpy(frame.data() + 4 + field.first, field.second.data(), field.second.size());
    return frame;
}

} // namespace

TEST(IddFrame, ControlCodeAndRequests)
{
    EXPECT_EQ(IddFrame::kControlCode, 0x304054u);
    EXPECT_EQ(IddFrame::kFrameBytes, 260u);

    struct Case
    {
        IddRequest type;
        std::vector<uint8_t> golden;
        const char* name;
    };
    const Case plain[] = {
        { IddRequest::DriverInfo, { 0x01, 0x10, 0x00, 0x00 }, "IddGetDriverInfo" },
        { IddRequest::Topology, { 0x02, 0x10, 0x00, 0x00 }, "IddGetTopology" },
    };
    for (const Case& c : plain) {
        const IddFrame::Frame frame = IddFrame::request(c.type);
        EXPECT_EQ(head(frame, 4), c.golden) << c.name;
        EXPECT_TRUE(restIsZero(frame, 4)) << c.name;
        EXPECT_STREQ(IddFrame::requestName(c.type), c.name);
    }
    // Golden bytes are the type, a payload length of 2 and the index 5, all 16-bit little-endian.
    // DeviceInfo, Identity and Modes share one name, so the name alone does not tell these three
    // requests apart.
    const Case indexed[] = {
        { IddRequest::DeviceInfo, { 0x03, 0x10, 0x02, 0x00, 0x05, 0x00 }, "IddGetDeviceInfo" },
        { IddRequest::DeviceStatus, { 0x04, 0x10, 0x02, 0x00, 0x05, 0x00 }, "IddGetDeviceStatus" },
        { IddRequest::Identity, { 0x06, 0x10, 0x02, 0x00, 0x05, 0x00 }, "IddGetDeviceInfo" },
        { IddRequest::Modes, { 0x07, 0x10, 0x02, 0x00, 0x05, 0x00 }, "IddGetDeviceInfo" },
    };
    for (const Case& c : indexed) {
        const IddFrame::Frame frame = IddFrame::indexRequest(c.type, 5);
        EXPECT_EQ(head(frame, 6), c.golden) << c.name;
        EXPECT_TRUE(restIsZero(frame, 6)) << c.name;
        EXPECT_STREQ(IddFrame::requestName(c.type), c.name);
    }
    EXPECT_STREQ(IddFrame::requestName(IddRequest::Picture), "IddSendPicture");
}

// Only the type decides whether a reply answers a request; a well-formed reply of another
// type is refused.
TEST(IddFrame, ReplyTypeIsChecked)
{
    const IddFrame::Frame topology = reply(0x1002, { { 0, { 0x3F, 0x00 } } });
    EXPECT_TRUE(IddFrame::isReplyTo(topology, IddRequest::Topology));
    EXPECT_FALSE(IddFrame::isReplyTo(topology, IddRequest::DeviceStatus));
    // 0x1102 shares its low byte with the topology type, so comparing that byte alone would accept
    // it.
    EXPECT_FALSE(IddFrame::isReplyTo(reply(0x1102, {}), IddRequest::Topology));
    EXPECT_FALSE(IddFrame::isReplyTo(reply(0x0210, {}), IddRequest::Topology)) << "little-endian";
    EXPECT_EQ(IddFrame::frameType(topology.data()), 0x1002);
    EXPECT_EQ(IddFrame::frameLength(topology.data()), 0xEEEE);
}

TEST(IddFrame, ReplyFieldsAtTheirOffsets)
{
    // Four 16-bit words, lowest first: 1, 2, 3, 4 give 0x0004000300020001.
    const auto version = reply(0x1001, { { 0, { 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00 } } });
    EXPECT_EQ(IddFrame::driverVersion(version), 0x0004000300020001ULL);

    EXPECT_EQ(IddFrame::topologyMask(reply(0x1002, { { 0, { 0x25, 0x80 } } })), 0x8025);

    IddBaseInfo info;
    // The 0xFF bytes at offset 0 are a decoy: a product id read there would be wrong, while 0x01,
    // 0x5A at offset 4 give 0x5A01.
    IddFrame::readDeviceInfo(reply(0x1003, { { 0, { 0xFF, 0xFF, 0xFF, 0xFF } },
                                             { 4, { 0x01, 0x5A } },
                                             { 14, { 0x04, 0x00 } } }),
                             info);
    EXPECT_EQ(info.productId, 0x5A01u);
    EXPECT_EQ(info.usbGeneration, 4u);

    const std::vector<uint8_t> serial = { 'V', 'D', '-', '0', '0', '4', '2' };
    IddFrame::readIdentity(reply(0x1006, { { 2, { 0x00, 0x01 } }, { 4, serial }, { 36, { 7, 0, 0, 0 } } }), info);
    EXPECT_TRUE(info.flag) << "a flag word of 0x0100 counts";
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(info.serial), 7), "VD-0042");
    EXPECT_EQ(info.serialLength, 7);
    // Reuses info with its flag still true: a zero flag word must clear it, not leave it as it
    // was.
    IddFrame::readIdentity(reply(0x1006, { { 2, { 0x00, 0x00 } } }), info);
    EXPECT_FALSE(info.flag);

    EXPECT_EQ(IddFrame::statusWord(reply(0x1004, { { 0, { 0x09, 0x09 } }, { 2, { 0x05, 0x00 } } })), 5);
}

// The serial length is a 32-bit value that later serves as an offset into the 32-byte
// serial: everything outside 0..32 is bounded when the reply is read.
TEST(IddFrame, SerialLengthIsBounded)
{
    struct Case
    {
        std::vector<uint8_t> bytes;
        int expected;
    };
    // The value is signed. { 0, 0, 1, 0 } is 65536 and would look like 0 if just 16 bits were
    // read; a set top bit makes the last two negative, which gives 0 instead of 32.
    const Case cases[] = {
        { { 0, 0, 0, 0 }, 0 },          { { 30, 0, 0, 0 }, 30 },        { { 32, 0, 0, 0 }, 32 },
        { { 33, 0, 0, 0 }, 32 },        { { 0xC8, 0, 0, 0 }, 32 },      { { 0, 0, 1, 0 }, 32 },
        { { 0xFF, 0xFF, 0xFF, 0x7F }, 32 }, { { 0xFF, 0xFF, 0xFF, 0xFF }, 0 }, { { 0, 0, 0, 0x80 }, 0 },
    };
    for (const Case& c : cases) {
        IddBaseInfo info;
        IddFrame::readIdentity(reply(0x1006, { { 36, c.bytes } }), info);
        EXPECT_EQ(info.serialLength, c.expected) << int(c.bytes[0]) << " " << int(c.bytes[3]);
    }
}

TEST(IddFrame, DisplayBlock)
{
    // The count sits at payload offset 2 and rows of 12 bytes start at 4, each three 32-bit
    // little-endian values: 0x80, 0x07 is 0x0780, or 1920. Twenty rows take 240 bytes, so the
    // current mode follows at 244.
    const auto modes = reply(0x1007, { { 2, { 0x02, 0x00 } },
                                       { 4, { 0x80, 0x07, 0, 0, 0x38, 0x04, 0, 0, 60, 0, 0, 0 } },
                                       { 16, { 0x00, 0x05, 0, 0, 0xD0, 0x02, 0, 0, 75, 0, 0, 0 } },
                                       { 244, { 0x00, 0x05, 0, 0, 0xD0, 0x02, 0, 0, 50, 0, 0, 0 } } });
    const IddDisplayBlock block = IddFrame::displayBlock(modes);
    EXPECT_EQ(std::memcmp(block.bytes, modes.data() + 4, 256), 0) << "the block is kept whole";
    EXPECT_EQ(block.modeCount(), 2);
    EXPECT_EQ(block.mode(0).width, 1920);
    EXPECT_EQ(block.mode(0).height, 1080);
    EXPECT_EQ(block.mode(0).refreshHz, 60);
    EXPECT_EQ(block.mode(1).width, 1280);
    EXPECT_EQ(block.mode(1).refreshHz, 75);
    EXPECT_EQ(block.currentWidth(), 1280);
    EXPECT_EQ(block.currentHeight(), 720);
    // 50 Hz appears in neither row, and the 75 Hz row has the same size, so this shows the current
    // mode is read from its own place.
    EXPECT_EQ(block.currentRefreshHz(), 50);
}

// The block holds 20 rows: a larger count from the driver never reaches the host.
TEST(IddFrame, ModeCountIsBounded)
{
    // 21 is the first count over the limit, 0xE7, 0x03 is 999, and 0xFFFF would be -1 if read as
    // signed, yet must give 20.
    const std::pair<std::vector<uint8_t>, int> cases[] = {
        { { 20, 0 }, 20 }, { { 21, 0 }, 20 }, { { 0xE7, 0x03 }, 20 }, { { 0xFF, 0xFF }, 20 }, { { 0, 0 }, 0 },
    };
    for (const auto& c : cases) {
        const IddDisplayBlock block = IddFrame::displayBlock(reply(0x1007, { { 2, c.first } }));
        EXPECT_EQ(block.modeCount(), c.second) << block.rawModeCount();
    }
}

TEST(IddFrame, PictureRequest)
{
    const std::vector<uint8_t> pixels = { 0x10, 0x20, 0x30, 0xFF, 0x11, 0x21, 0x31, 0xFE };
    EXPECT_EQ(IddFrame::pictureRequestBytes(2, 1), 20u);
    EXPECT_EQ(IddFrame::pictureRequestBytes(1920, 1080), 1920u * 1080u * 4u + 12u);
    // The total, 17179344912, does not fit in 32 bits, so the multiplication has to be done in 64.
    EXPECT_EQ(IddFrame::pictureRequestBytes(65535, 65535), 65535ull * 65535ull * 4ull + 12ull);
    // The 0xAA filler appears nowhere in the golden bytes, so a byte the writer skips shows up as
    // a mismatch.
    std::vector<uint8_t> request(20, 0xAA);
    IddFrame::writePictureRequest(request.data(), 3, 2, 1, 7, pixels.data());
    // The length field is 8: index, width, height and format, two bytes each. The pixels are not
    // counted in it and follow from byte 12.
    const std::vector<uint8_t> golden = { 0x0A, 0x10, 0x08, 0x00, 0x03, 0x00, 0x02, 0x00, 0x01, 0x00,
                                          0x07, 0x00, 0x10, 0x20, 0x30, 0xFF, 0x11, 0x21, 0x31, 0xFE };
    EXPECT_EQ(request, golden);
}
