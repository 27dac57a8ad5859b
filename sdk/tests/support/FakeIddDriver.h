#pragma once

#include "IddPort.h"
#include "VexaDisplaySdk.h"
#include "idd/IddBaseInfo.h"
#include "idd/IddFrame.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace vexa::test {

// An in-process indirect-display driver. It keeps per display index (0..5) a product id,
// USB generation, flag word, serial, status word, mode list and current mode, and answers
// the library's device I/O control calls at the byte level: it checks the control code, the
// buffer sizes and each request's header, and writes 260-byte replies with the layouts the
// library relies on. The test can make any request type fail in the platform call or answer
// with another type, and reads back every picture it received (size, format, pixel hash)
// and every request that broke the protocol.
//
// Threads: setters and getters from the test thread, requests from library threads; one
// mutex guards everything.
class FakeIddDriver : public std::enable_shared_from_this<FakeIddDriver>
{
public:
    struct Display
    {
        uint16_t statusWord = 0;
        // productId and usbGeneration travel as 16 bits, serialLength as 32 bits (so any
        // value, negative included, can be sent), flag as the flag word 1 unless flagWord
        // is set.
        IddBaseInfo info;
        uint16_t flagWord = 0;
        std::vector<DisplayMode> modes; // up to 20 rows travel
        int currentWidth = 0;
        int currentHeight = 0;
        int currentRefreshHz = 0;
        int rawModeCount = -1; // when >= 0, the mode count the block claims
    };

    struct Picture
    {
        uint16_t index = 0;
        uint16_t width = 0;
        uint16_t height = 0;
        uint16_t format = 0;
        size_t requestBytes = 0;
        uint64_t pixelHash = 0;
    };

    // What the driver keeps of each picture: everything (hash and the last pixels), or only
    // the header, for benchmarks that must not pay for the test's bookkeeping.
    enum class PictureRecording
    {
        HashAndPixels,
        HeaderOnly,
    };

    static constexpr uint32_t kErrorInvalidFunction = 1;
    static constexpr uint32_t kErrorInvalidParameter = 87;
    static constexpr uint32_t kErrorGenFailure = 31;

    static std::shared_ptr<FakeIddDriver> create();
    std::unique_ptr<IddPort> makePort();

    // The hash the driver records for a picture's pixels (64-bit FNV-1a over 8-byte words).
    static uint64_t pixelHash(const uint8_t* pixels, size_t bytes);

    // Presence: a driver that is not present exposes no device interface.
    void setPresent(bool present);
    void setDevicePath(const std::u16string& path);
    void setPathLookup(IddPathLookup::Outcome outcome, uint32_t systemError);
    void failOpen(uint32_t systemError); // 0 = opens
    void setVersion(uint64_t version);
    void setTopology(uint16_t mask);
    void setDisplay(uint16_t index, const Display& display);
    void setStatus(uint16_t index, uint16_t statusWord);
    // Each status request of this index answers the next word of words, round and round
    // (an empty list answers the display's statusWord again).
    void setStatusCycle(uint16_t index, std::vector<uint16_t> words);
    // The platform call of this request type fails with systemError (0 = answers again).
    void failRequest(IddRequest type, uint32_t systemError);
    // Answers requests of this type with replyType in the reply header (the type itself =
    // answers correctly again); the rest of the reply stays well formed.
    void answerWithType(IddRequest type, uint16_t replyType);
    void failBaseInfo(int result);  // shorthand: 0x1003 fails (nonzero) or answers (0)
    void failPictures(bool fail);   // shorthand: 0x100A fails
    void setPictureRecording(PictureRecording recording);

    int opens() const;
    int closes() const;
    bool isOpen() const;
    std::u16string openedPath() const;
    // Requests of this type received (whatever the answer).
    int requests(IddRequest type) const;
    // Calls that broke the protocol (wrong control code, buffer size, header or index).
    std::vector<std::string> violations() const;
    int pictureCount() const;
    std::vector<Picture> pictures() const;
    std::vector<uint8_t> lastPicture() const;
    uint16_t lastPictureWidth() const;
    uint16_t lastPictureFormat() const;
    // Waits until at least count pictures have arrived in all.
    bool waitForPictures(int count, std::chrono::milliseconds timeout = std::chrono::seconds(120)) const;

private:
    class Port;
    FakeIddDriver() = default;

    IddPathLookup lookUp() const;
    bool open(const char16_t* path, uint32_t& systemError);
    void close();
    bool control(uint32_t code, const uint8_t* input, size_t inputBytes, uint8_t* output, size_t outputBytes,
                 uint32_t& systemError);
    bool answer(uint16_t type, const uint8_t* input, size_t inputBytes, uint8_t* reply, uint32_t& systemError);
    bool takePicture(const uint8_t* input, size_t inputBytes, uint32_t& systemError);
    void writeReplyPayload(uint16_t type, uint16_t index, uint8_t* payload);
    bool violation(const std::string& what, uint32_t& systemError);

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_pictureArrived;
    bool m_present = true;
    std::u16string m_path = u"\\\\?\\root#vxvelquin#0000#{fake-idd}";
    IddPathLookup::Outcome m_lookupOutcome = IddPathLookup::Outcome::Found;
    uint32_t m_lookupError = 0;
    uint32_t m_openError = 0;
    bool m_open = false;
    std::u16string m_openedPath;
    uint64_t m_version = 0;
    uint16_t m_topology = 0;
    Display m_displays[6];
    std::vector<uint16_t> m_statusCycles[6];
    size_t m_statusCycleNext[6] = {};
    std::map<uint16_t, uint32_t> m_failures;
    std::map<uint16_t, uint16_t> m_replyTypes;
    std::map<uint16_t, int> m_requests;
    std::vector<std::string> m_violations;
    PictureRecording m_recording = PictureRecording::HashAndPixels;
    int m_opens = 0;
    int m_closes = 0;
    int m_pictureCount = 0;
    std::vector<Picture> m_pictures;
    std::vector<uint8_t> m_lastPicture;
};

} // namespace vexa::test
