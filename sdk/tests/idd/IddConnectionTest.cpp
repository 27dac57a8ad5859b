// The connection to the driver over the in-process fake: the device path lookup, opening
// and its failures, each request's failure lines, and the picture request buffer.
#include "FakeIddDriver.h"
#include "IddTestLog.h"
#include "idd/IddConnection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace vexa;
using namespace vexa::test;

namespace {

// The connection starts closed, since several tests are about opening it; the others call open()
// first. Log lines are compared from the last mark on, so a test sees only what its own steps
// wrote.
class IddConnectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        driver = FakeIddDriver::create();
        driver->setVersion(0x0004000300020001ULL);
        connection = std::make_unique<IddConnection>(driver->makePort());
        IddTestLog::instance().mark();
    }

    void TearDown() override
    {
        // Destroyed before the checks, because it is the destructor that has to close the driver.
        connection.reset();
        EXPECT_TRUE(driver->violations().empty()) << driver->violations().front();
        EXPECT_FALSE(driver->isOpen()) << "the connection closes the driver when it goes";
    }

    std::vector<std::string> lines() const { return IddTestLog::instance().messagesSinceMark(); }

    // The second mark leaves the version line of a successful opening out of later comparisons. A
    // failed ASSERT in here returns only from this helper, so the calling test would carry on.
    void open()
    {
        uint64_t version = 0;
        ASSERT_EQ(connection->IddIoctlInit(version), 0);
        IddTestLog::instance().mark();
    }

    std::shared_ptr<FakeIddDriver> driver;
    std::unique_ptr<IddConnection> connection;
};

// Each letter depends only on its position: index 4 is 'e', index 5 is 'f', and after 'z' it
// starts over. A shorter path is thus the exact beginning of a longer one, and a shifted or
// damaged copy shows. Lengths below 4 still give the four-character prefix.
std::u16string pathOf(size_t length)
{
    std::u16string path = u"\\\\?\\";
    while (path.size() < length)
        path += u'a' + static_cast<char16_t>(path.size() % 26);
    return path;
}

} // namespace

TEST_F(IddConnectionTest, DevicePathIsCopiedWithinTheBuffer)
{
    char16_t path[IddConnection::kPathChars];

    driver->setDevicePath(pathOf(255));
    // Filled with '#' so that the terminating zero has to come from the call itself.
    std::fill(std::begin(path), std::end(path), u'#');
    EXPECT_TRUE(connection->GetDevicePath(path));
    EXPECT_EQ(std::u16string(path), pathOf(255)) << "255 characters are copied whole";
    EXPECT_TRUE(lines().empty());

    driver->setDevicePath(pathOf(256));
    EXPECT_FALSE(connection->GetDevicePath(path));
    // pathOf(255) is the first 255 characters of pathOf(256), so this compares the cut copy
    // exactly. The call returns false although the buffer holds a usable string, so callers must
    // look at the result.
    EXPECT_EQ(std::u16string(path), pathOf(255)) << "cut to 255 characters, zero-terminated";
    // 0x8007007a is the HRESULT form of the Windows error 122, insufficient buffer.
    EXPECT_EQ(lines(), std::vector<std::string> { "Error: StringCchCopy failed with HRESULT 0x8007007a" });

    driver->setDevicePath(pathOf(1000));
    EXPECT_FALSE(connection->GetDevicePath(path));
    EXPECT_EQ(path[255], u'\0');
}

TEST_F(IddConnectionTest, DevicePathLookupFailures)
{
    using Outcome = IddPathLookup::Outcome;
    struct Case
    {
        Outcome outcome;
        std::vector<std::string> lines;
    };
    // Finding no device is an ordinary result and writes nothing; the other three outcomes log the
    // last error in hexadecimal. Both detail failures produce the same line, so the log does not
    // tell them apart.
    const Case cases[] = {
        { Outcome::NoEnumeration, {} },
        { Outcome::NoInterface, {} },
        { Outcome::DetailSizeFailed, { "IddUsb device: SetupDiGetDeviceInterfaceDetail failed, last error 0x57" } },
        { Outcome::DetailFailed, { "IddUsb device: SetupDiGetDeviceInterfaceDetail failed, last error 0x57" } },
        { Outcome::AllocFailed, { "IddUsb device: HeapAlloc failed, last error 0x57" } },
    };
    for (const Case& c : cases) {
        IddTestLog::instance().mark();
        driver->setPathLookup(c.outcome, 0x57);
        char16_t path[IddConnection::kPathChars] = {};
        EXPECT_FALSE(connection->GetDevicePath(path)) << static_cast<int>(c.outcome);
        EXPECT_EQ(lines(), c.lines) << static_cast<int>(c.outcome);
    }
}

TEST_F(IddConnectionTest, OpeningAndItsFailures)
{
    struct Case
    {
        const char* what;
        std::function<void(FakeIddDriver&)> arrange;
        int result;
        std::vector<std::string> lines;
    };
    // Ordered by how far the opening gets: no path, an empty path, a path that cannot be opened,
    // and an open driver that gives no valid information. The last stage logs only the line of its
    // request, without an "IddIoctlInit error -4". Wrong types are printed in decimal, so 0x1002
    // appears as 4098.
    const Case cases[] = {
        { "no driver", [](FakeIddDriver& d) { d.setPresent(false); }, -1, { "IddIoctlInit error -1" } },
        { "empty path", [](FakeIddDriver& d) { d.setDevicePath(u""); }, -2,
          { "GetDevicePath got empty device path", "IddIoctlInit error -2" } },
        { "cannot open", [](FakeIddDriver& d) { d.failOpen(5); }, -3, { "CreateFile Error[5]", "IddIoctlInit error -3" } },
        { "info call fails", [](FakeIddDriver& d) { d.failRequest(IddRequest::DriverInfo, 31); }, -4,
          { "IddGetDriverInfo DeviceIoControl Error[31]" } },
        { "info of wrong type", [](FakeIddDriver& d) { d.answerWithType(IddRequest::DriverInfo, 0x1002); }, -4,
          { "IddGetDriverInfo ioctltlvout.type Error 4098" } },
    };
    for (const Case& c : cases) {
        // A new driver and connection for every case, so that no failure arranged earlier carries
        // over.
        driver = FakeIddDriver::create();
        connection = std::make_unique<IddConnection>(driver->makePort());
        c.arrange(*driver);
        IddTestLog::instance().mark();
        // An arbitrary start value, which shows that a failed opening leaves the caller's version
        // alone.
        uint64_t version = 99;
        EXPECT_EQ(connection->IddIoctlInit(version), c.result) << c.what;
        EXPECT_EQ(version, 99u) << c.what;
        EXPECT_FALSE(connection->isOpen()) << c.what;
        EXPECT_FALSE(driver->isOpen()) << c.what << ": closed again after a failed information request";
        EXPECT_EQ(lines(), c.lines) << c.what;
        // Whatever was opened has been closed again, which matters for the last two cases, where
        // the driver was already open when the failure came.
        EXPECT_EQ(driver->opens(), driver->closes()) << c.what;
    }

    driver = FakeIddDriver::create();
    driver->setVersion(0x0004000300020001ULL);
    connection = std::make_unique<IddConnection>(driver->makePort());
    IddTestLog::instance().mark();
    uint64_t version = 0;
    EXPECT_EQ(connection->IddIoctlInit(version), 0);
    EXPECT_EQ(version, 0x0004000300020001ULL);
    EXPECT_TRUE(connection->isOpen());
    EXPECT_EQ(driver->openedPath(), u"\\\\?\\root#vxvelquin#0000#{fake-idd}");
    // The version is printed from the lowest 16 bits up: 0x0004000300020001 reads 1.2.3.4.
    EXPECT_EQ(lines(), std::vector<std::string> { "vxVelquinDriver version : 1.2.3.4" });
}

// A driver that stays missing is reported once, not at every attempt; a different failure,
// or the same one after a success, is reported again.
TEST_F(IddConnectionTest, RepeatedInitFailureIsLoggedOnce)
{
    uint64_t version = 0;
    driver->setPresent(false);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(connection->IddIoctlInit(version), -1);
    EXPECT_EQ(lines(), std::vector<std::string> { "IddIoctlInit error -1" });

    driver->setPresent(true);
    driver->failOpen(5);
    EXPECT_EQ(connection->IddIoctlInit(version), -3);
    // The repeat suppresses the CreateFile line as well as the summary, as the full list at the
    // end shows.
    EXPECT_EQ(connection->IddIoctlInit(version), -3);
    driver->failOpen(0);
    // A success ends the memory of the last failure, so the -1 that follows is logged although -1
    // was reported before.
    EXPECT_EQ(connection->IddIoctlInit(version), 0);
    connection->close();
    driver->setPresent(false);
    EXPECT_EQ(connection->IddIoctlInit(version), -1);
    // No mark was set since SetUp, so this is the whole log of eight further attempts as well as
    // the version line: five times -1, twice -3, one success and one more -1.
    EXPECT_EQ(lines(), (std::vector<std::string> { "IddIoctlInit error -1", "CreateFile Error[5]", "IddIoctlInit error -3",
                                                   "vxVelquinDriver version : 1.2.3.4", "IddIoctlInit error -1" }));
}

// Each request names itself in its failure line: the system code for a failed call (-1),
// the reply's type for a wrong reply (-2). Nothing is taken from a refused reply.
TEST_F(IddConnectionTest, RequestFailures)
{
    open();
    FakeIddDriver::Display display;
    display.statusWord = 5;
    display.info.productId = 0x1234;
    display.modes = { { 800, 600, 60 } };
    driver->setDisplay(2, display);
    driver->setTopology(0x0004);

    // Each call gives 0 when the expected value arrived, 100 when the request succeeded with a
    // wrong value, and 101 when it failed but changed the output. One comparison of the result
    // thus covers the data too.
    struct Case
    {
        IddRequest type;
        const char* name;
        std::function<int(IddConnection&)> call;
    };
    const Case cases[] = {
        { IddRequest::Topology, "IddGetTopology",
          [](IddConnection& c) {
              // A start value the driver never reports here, so a mask written by a refused reply
              // is noticed.
              uint16_t mask = 0xBEEF;
              const int result = c.getTopology(mask);
              return result == 0 ? (mask == 0x0004 ? 0 : 100) : (mask == 0xBEEF ? result : 101);
          } },
        { IddRequest::DeviceInfo, "IddGetDeviceInfo",
          [](IddConnection& c) {
              IddBaseInfo info;
              const int result = c.getDeviceInfo(2, info);
              return result == 0 ? (info.productId == 0x1234 ? 0 : 100) : (info.productId == 0 ? result : 101);
          } },
        { IddRequest::Identity, "IddGetDeviceInfo",
          [](IddConnection& c) {
              // Only the result is checked for this request; the caller's record is not looked at.
              IddBaseInfo info;
              return c.getIdentity(2, info);
          } },
        { IddRequest::DeviceStatus, "IddGetDeviceStatus",
          [](IddConnection& c) {
              uint16_t status = 77;
              const int result = c.getStatus(2, status);
              return result == 0 ? (status == 5 ? 0 : 100) : (status == 77 ? result : 101);
          } },
        { IddRequest::Modes, "IddGetDeviceInfo",
          [](IddConnection& c) {
              // The device information, identity and mode requests all log as IddGetDeviceInfo, so
              // that name in a log does not say which of the three failed.
              IddDisplayBlock block;
              const int result = c.getDisplayBlock(2, block);
              return result == 0 ? (block.mode(0).width == 800 ? 0 : 100) : (block.modeCount() == 0 ? result : 101);
          } },
    };
    for (const Case& c : cases) {
        const std::string name = c.name;
        IddTestLog::instance().mark();
        EXPECT_EQ(c.call(*connection), 0) << name;
        // Good, failed, wrong type, good again: the last call shows that neither failure leaves
        // the connection in a state that spoils later requests. Code 0 takes the arranged failure
        // back.
        driver->failRequest(c.type, 31);
        EXPECT_EQ(c.call(*connection), -1) << name;
        driver->failRequest(c.type, 0);
        driver->answerWithType(c.type, 0x100B);
        EXPECT_EQ(c.call(*connection), -2) << name;
        // A valid reply carries the number of its own request as its type, so this restores the
        // normal answer.
        driver->answerWithType(c.type, static_cast<uint16_t>(c.type));
        EXPECT_EQ(c.call(*connection), 0) << name;
        // Exactly two lines for four calls, as the two good ones log nothing. 0x100B is 4107 in
        // decimal.
        EXPECT_EQ(lines(), (std::vector<std::string> { name + " DeviceIoControl Error[31]",
                                                       name + " ioctltlvout.type Error 4107" }))
            << name;
    }
    EXPECT_TRUE(connection->isOpen()) << "no request failure closes the connection";
}

// One request buffer for every picture: grown to the exact size needed, never shrunk,
// freed when the driver is closed. The driver receives header and pixels as they were.
TEST_F(IddConnectionTest, PictureRequestBuffer)
{
    // Large enough for the biggest picture, 6 by 3 at 4 bytes a pixel = 72 bytes; the smaller
    // pictures use the beginning of it. Steps of 7 repeat only after 256 bytes, so all 72 values
    // differ and misplaced bytes change the hash.
    std::vector<uint8_t> pixels(6 * 3 * 4);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<uint8_t>(i * 7);
    EXPECT_EQ(connection->sendPicture(0, 4, 3, 0, pixels.data()), -1) << "closed: nothing is sent";
    EXPECT_EQ(connection->pictureBufferBytes(), 0u);

    open();
    EXPECT_EQ(connection->sendPicture(5, 4, 3, 7, pixels.data()), 0);
    // 48 bytes of pixels and a 12-byte header make 60. The 2 by 2 picture needs only 28 and leaves
    // the buffer at 60; the 6 by 3 one needs 84 and makes it grow.
    EXPECT_EQ(connection->pictureBufferBytes(), 4u * 3u * 4u + 12u);
    EXPECT_EQ(connection->sendPicture(1, 2, 2, 0, pixels.data()), 0);
    EXPECT_EQ(connection->pictureBufferBytes(), 4u * 3u * 4u + 12u) << "never shrunk";
    EXPECT_EQ(connection->sendPicture(1, 6, 3, 0x00FF, pixels.data()), 0);
    EXPECT_EQ(connection->pictureBufferBytes(), 6u * 3u * 4u + 12u) << "grown to the new size";

    const auto pictures = driver->pictures();
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[0].index, 5);
    EXPECT_EQ(pictures[0].width, 4);
    EXPECT_EQ(pictures[0].height, 3);
    EXPECT_EQ(pictures[0].format, 7);
    EXPECT_EQ(pictures[0].requestBytes, 4u * 3u * 4u + 12u);
    EXPECT_EQ(pictures[0].pixelHash, FakeIddDriver::pixelHash(pixels.data(), 4 * 3 * 4));
    // The size sent is worked out from the picture and not from the buffer: 28 bytes go out of a
    // buffer of 60, so nothing left over from the larger picture before it reaches the driver.
    EXPECT_EQ(pictures[1].requestBytes, 2u * 2u * 4u + 12u) << "only the picture's bytes are sent";
    EXPECT_EQ(pictures[1].pixelHash, FakeIddDriver::pixelHash(pixels.data(), 2 * 2 * 4));
    EXPECT_EQ(pictures[2].format, 0x00FF);
    EXPECT_EQ(driver->lastPicture(), pixels);

    driver->failPictures(true);
    EXPECT_EQ(connection->sendPicture(1, 2, 2, 0, pixels.data()), -1);
    // The only line since open(), so the three successful pictures logged nothing.
    EXPECT_EQ(lines(), std::vector<std::string> { "IddSendPicture DeviceIoControl Error[31]" });
    EXPECT_TRUE(connection->isOpen()) << "a failed picture does not close the driver";

    connection->close();
    EXPECT_EQ(connection->pictureBufferBytes(), 0u) << "freed with the connection";
    EXPECT_EQ(driver->closes(), 1);
}
