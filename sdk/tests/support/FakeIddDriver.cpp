/*
 * Plays the driver's side of the device I/O calls in memory: a Port forwards the library's lookup,
 * open, control and close calls to one shared driver object, whose state the setters script and
 * the getters report. control() checks the handle and buffers, counts the request and applies any
 * scripted failure; pictures then go to takePicture() and other types to answer(), which has
 * writeReplyPayload() fill the reply. The library must open the device before sending requests and
 * close it once per open, or a violation is recorded. Helpers called from there rely on the
 * caller's lock.
 */
#include "FakeIddDriver.h"

#include "idd/IddFrame.h"

#include <algorithm>
#include <cstring>

namespace vexa::test {

namespace {

// Writes the low byte first whatever the host's byte order: 0x1234 is stored as 34 12.
void putU16(uint8_t* target, uint16_t value)
{
    target[0] = static_cast<uint8_t>(value);
    target[1] = static_cast<uint8_t>(value >> 8);
}

// Low half first, so 0x11223344 is stored as 44 33 22 11.
void putU32(uint8_t* target, uint32_t value)
{
    putU16(target, static_cast<uint16_t>(value));
    putU16(target + 2, static_cast<uint16_t>(value >> 16));
}

uint16_t getU16(const uint8_t* source)
{
    return static_cast<uint16_t>(source[0] | (source[1] << 8));
}

// Payload bytes the fake writes for each reply type (the library never reads the field).
uint16_t replyPayloadBytes(uint16_t type)
{
    switch (static_cast<IddRequest>(type)) {
    case IddRequest::DriverInfo:
        return 8;
    case IddRequest::Topology:
        return 2;
    case IddRequest::DeviceInfo:
        return 16;
    case IddRequest::DeviceStatus:
        return 4;
    case IddRequest::Identity:
        return 40;
    case IddRequest::Modes:
        return 256;
    default:
        // Zero doubles as the mark of an unknown type, which answer() refuses. A new reply type
        // needs a size here as well as a case in writeReplyPayload(), or its payload stays zeroed.
        return 0;
    }
}

// These types carry a two-byte display index after the header; answer() demands a payload length
// of 2 for them and 0 for the rest.
bool isIndexedRequest(uint16_t type)
{
    switch (static_cast<IddRequest>(type)) {
    case IddRequest::DeviceInfo:
    case IddRequest::DeviceStatus:
    case IddRequest::Identity:
    case IddRequest::Modes:
        return true;
    default:
        return false;
    }
}

} // namespace

// Shares ownership of the driver, so the driver outlives the ports made from it. Those ports also
// share its single open state, and Port adds no close on destruction: a handle the library forgot
// to close still shows in isOpen().
class FakeIddDriver::Port : public IddPort
{
public:
    explicit Port(std::shared_ptr<FakeIddDriver> driver)
        : m_driver(std::move(driver))
    {
    }

    IddPathLookup findDevicePath() override { return m_driver->lookUp(); }

    bool openDevice(const char16_t* path, uint32_t& systemError) override
    {
        return m_driver->open(path, systemError);
    }

    void closeDevice() override { m_driver->close(); }

    bool deviceIoControl(uint32_t controlCode, const uint8_t* input, size_t inputBytes, uint8_t* output,
                         size_t outputBytes, uint32_t& systemError) override
    {
        return m_driver->control(controlCode, input, inputBytes, output, outputBytes, systemError);
    }

private:
    std::shared_ptr<FakeIddDriver> m_driver;
};

std::shared_ptr<FakeIddDriver> FakeIddDriver::create()
{
    // The constructor is private, so std::make_shared cannot call it. A shared_ptr must own the
    // object for shared_from_this() in makePort() to work.
    return std::shared_ptr<FakeIddDriver>(new FakeIddDriver());
}

std::unique_ptr<IddPort> FakeIddDriver::makePort()
{
    return std::make_unique<Port>(shared_from_this());
}

// Mixes whole 8-byte words first, then the tail a byte at a time: 20 bytes take two word steps and
// four byte steps. Words are read in host byte order, so the result depends on it. Empty input
// returns the starting value.
uint64_t FakeIddDriver::pixelHash(const uint8_t* pixels, size_t bytes)
{
    constexpr uint64_t kPrime = 0x100000001b3ULL;
    uint64_t hash = 0xcbf29ce484222325ULL;
    size_t i = 0;
    for (; i + 8 <= bytes; i += 8) {
        uint64_t word;
        // The pixels may not be aligned for a direct 64-bit read.
        std::memcpy(&word, pixels + i, 8);
        hash = (hash ^ word) * kPrime;
    }
    for (; i < bytes; ++i)
        hash = (hash ^ pixels[i]) * kPrime;
    return hash;
}

IddPathLookup FakeIddDriver::lookUp() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    IddPathLookup lookup;
    // Absence wins over any outcome set with setPathLookup().
    if (!m_present) {
        lookup.outcome = IddPathLookup::Outcome::NoInterface;
        return lookup;
    }
    lookup.outcome = m_lookupOutcome;
    lookup.systemError = m_lookupError;
    if (m_lookupOutcome == IddPathLookup::Outcome::Found)
        lookup.path = m_path;
    return lookup;
}

// A scripted failure comes first, so it leaves both the open count and the recorded path alone.
// The path is stored before it is compared, which lets openedPath() show one that was refused.
bool FakeIddDriver::open(const char16_t* path, uint32_t& systemError)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_openError != 0) {
        systemError = m_openError;
        return false;
    }
    if (m_open)
        return violation("opened while open", systemError);
    m_openedPath = path;
    if (m_openedPath != m_path) {
        systemError = 2; // not found
        return false;
    }
    ++m_opens;
    m_open = true;
    return true;
}

// The port's close call returns nothing, so a close without an open can be seen only in
// violations(); it does not add to closes().
void FakeIddDriver::close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_open) {
        uint32_t ignored;
        violation("closed while closed", ignored);
        return;
    }
    ++m_closes;
    m_open = false;
}

// Call with m_mutex held; the mutex is not recursive, so this must not lock it again. The constant
// false result lets callers record the violation and fail in one return statement.
bool FakeIddDriver::violation(const std::string& what, uint32_t& systemError)
{
    m_violations.push_back(what);
    systemError = kErrorInvalidParameter;
    return false;
}

bool FakeIddDriver::control(uint32_t code, const uint8_t* input, size_t inputBytes, uint8_t* output,
                            size_t outputBytes, uint32_t& systemError)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_open)
        return violation("request on a closed handle", systemError);
    if (code != IddFrame::kControlCode) {
        systemError = kErrorInvalidFunction;
        return violation("control code " + std::to_string(code), systemError);
    }
    // The type and length words can be read only once the header is known to be there.
    if (!input || inputBytes < IddFrame::kHeaderBytes)
        return violation("no request header", systemError);
    if (!output || outputBytes != IddFrame::kFrameBytes)
        return violation("reply buffer of " + std::to_string(outputBytes) + " bytes", systemError);
    const uint16_t type = getU16(input);
    // Counted before the failure lookup and the payload checks, so requests() includes refused
    // requests, but not calls turned away above.
    ++m_requests[type];
    const auto failure = m_failures.find(type);
    // A scripted failure leaves the output buffer untouched and skips the remaining checks, so a
    // malformed request of this type records no violation while it is set.
    if (failure != m_failures.end()) {
        systemError = failure->second;
        return false;
    }
    if (type == static_cast<uint16_t>(IddRequest::Picture)) {
        const bool taken = takePicture(input, inputBytes, systemError);
        // The picture is already stored, so a waiter cannot miss it; unlocking before the
        // notification spares the woken thread from blocking on the mutex straight away.
        lock.unlock();
        if (taken)
            m_pictureArrived.notify_all();
        return taken;
    }
    return answer(type, input, inputBytes, output, systemError);
}

// Checks size, type, length and index in that order and reports the first mismatch. The reply
// buffer is written only after all of them pass.
bool FakeIddDriver::answer(uint16_t type, const uint8_t* input, size_t inputBytes, uint8_t* reply,
                           uint32_t& systemError)
{
    if (inputBytes != IddFrame::kFrameBytes)
        return violation("request of " + std::to_string(inputBytes) + " bytes", systemError);
    if (replyPayloadBytes(type) == 0)
        return violation("unknown request type " + std::to_string(type), systemError);
    const uint16_t length = getU16(input + 2);
    const uint16_t expectedLength = isIndexedRequest(type) ? 2 : 0;
    if (length != expectedLength)
        return violation("request length " + std::to_string(length), systemError);
    // Stays 0 for requests without an index, so writeReplyPayload() can still bind a valid
    // display.
    uint16_t index = 0;
    if (isIndexedRequest(type)) {
        index = getU16(input + IddFrame::kHeaderBytes);
        if (index >= IddFrame::kDisplays)
            return violation("display index " + std::to_string(index), systemError);
    }
    // Fields that writeReplyPayload() skips go out as zero. control() has already checked that the
    // buffer is exactly this long.
    std::memset(reply, 0, IddFrame::kFrameBytes);
    // Only the type word is swapped; the length and payload still follow the requested type.
    const auto replaced = m_replyTypes.find(type);
    putU16(reply, replaced != m_replyTypes.end() ? replaced->second : type);
    putU16(reply + 2, replyPayloadBytes(type));
    writeReplyPayload(type, index, reply + IddFrame::kHeaderBytes);
    return true;
}

// Offsets count from the end of the header. The largest layout, Modes, fills 256 bytes, so the
// payload must have that much room.
void FakeIddDriver::writeReplyPayload(uint16_t type, uint16_t index, uint8_t* payload)
{
    const Display& display = m_displays[index];
    switch (static_cast<IddRequest>(type)) {
    case IddRequest::DriverInfo:
        putU32(payload, static_cast<uint32_t>(m_version));
        putU32(payload + 4, static_cast<uint32_t>(m_version >> 32));
        break;
    case IddRequest::Topology:
        putU16(payload, m_topology);
        break;
    case IddRequest::DeviceInfo:
        putU16(payload, index);
        putU16(payload + 4, static_cast<uint16_t>(display.info.productId));
        putU16(payload + 14, static_cast<uint16_t>(display.info.usbGeneration));
        break;
    case IddRequest::Identity:
        putU16(payload, index);
        // A nonzero flagWord overrides the flag, so a test can send words other than 0 and 1.
        putU16(payload + 2, display.flagWord != 0 ? display.flagWord : (display.info.flag ? 1 : 0));
        // The serial has the 32 bytes from offset 4 up to the length field at 36.
        std::memcpy(payload + 4, display.info.serial, sizeof display.info.serial);
        putU32(payload + 36, static_cast<uint32_t>(display.info.serialLength));
        break;
    case IddRequest::DeviceStatus: {
        uint16_t word = display.statusWord;
        const std::vector<uint16_t>& cycle = m_statusCycles[index];
        // The counter keeps growing and the remainder picks the word: with three words, requests 0
        // to 3 give words 0, 1, 2 and 0. The status word set on the display is ignored while the
        // cycle has entries.
        if (!cycle.empty())
            word = cycle[m_statusCycleNext[index]++ % cycle.size()];
        putU16(payload, index);
        putU16(payload + 2, word);
        break;
    }
    case IddRequest::Modes: {
        // Rows take 12 bytes each from offset 4, so 20 of them end at 4 + 240 = 244, exactly where
        // the current mode starts. A longer list is cut there.
        const size_t rows = std::min<size_t>(display.modes.size(), 20);
        // rawModeCount changes the claimed count but not the rows written, so a test can claim 50
        // modes while sending 3.
        const int count = display.rawModeCount >= 0 ? display.rawModeCount : static_cast<int>(rows);
        putU16(payload + 2, static_cast<uint16_t>(count));
        for (size_t i = 0; i < rows; ++i) {
            putU32(payload + 4 + 12 * i, static_cast<uint32_t>(display.modes[i].width));
            putU32(payload + 8 + 12 * i, static_cast<uint32_t>(display.modes[i].height));
            putU32(payload + 12 + 12 * i, static_cast<uint32_t>(display.modes[i].refreshHz));
        }
        putU32(payload + 244, static_cast<uint32_t>(display.currentWidth));
        putU32(payload + 248, static_cast<uint32_t>(display.currentHeight));
        putU32(payload + 252, static_cast<uint32_t>(display.currentRefreshHz));
        break;
    }
    default:
        break;
    }
}

// Runs under the lock taken by control(). A picture is recorded only if its header and its total
// size agree; a refused one changes neither the list nor the count.
bool FakeIddDriver::takePicture(const uint8_t* input, size_t inputBytes, uint32_t& systemError)
{
    if (inputBytes < IddFrame::kPictureHeaderBytes)
        return violation("picture request of " + std::to_string(inputBytes) + " bytes", systemError);
    Picture picture;
    const uint16_t length = getU16(input + 2);
    picture.index = getU16(input + 4);
    picture.width = getU16(input + 6);
    picture.height = getU16(input + 8);
    picture.format = getU16(input + 10);
    picture.requestBytes = inputBytes;
    if (length != IddFrame::kPictureHeaderPayloadBytes)
        return violation("picture header length " + std::to_string(length), systemError);
    if (picture.index >= IddFrame::kDisplays)
        return violation("picture for index " + std::to_string(picture.index), systemError);
    // Four bytes per pixel: 800 x 480 needs 1,536,000. The cast makes the product size_t, since
    // 65535 x 65535 would overflow a 32-bit int.
    const size_t pixelBytes = static_cast<size_t>(picture.width) * picture.height * 4;
    if (inputBytes != pixelBytes + IddFrame::kPictureHeaderBytes)
        return violation("picture of " + std::to_string(inputBytes) + " bytes for " + std::to_string(picture.width)
                             + " x " + std::to_string(picture.height),
                         systemError);
    const uint8_t* pixels = input + IddFrame::kPictureHeaderBytes;
    // With HeaderOnly the hash stays 0 and m_lastPicture keeps the pixels of the last picture
    // recorded in full.
    if (m_recording == PictureRecording::HashAndPixels) {
        picture.pixelHash = pixelHash(pixels, pixelBytes);
        m_lastPicture.assign(pixels, pixels + pixelBytes);
    }
    m_pictures.push_back(picture);
    ++m_pictureCount;
    return true;
}

// Read by lookUp() alone: a path the library already knows still opens, and an open handle goes on
// answering.
void FakeIddDriver::setPresent(bool present)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_present = present;
}

// open() compares against this path, so a path looked up before the change is then refused as not
// found.
void FakeIddDriver::setDevicePath(const std::u16string& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_path = path;
}

void FakeIddDriver::setPathLookup(IddPathLookup::Outcome outcome, uint32_t systemError)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lookupOutcome = outcome;
    m_lookupError = systemError;
}

void FakeIddDriver::failOpen(uint32_t systemError)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_openError = systemError;
}

void FakeIddDriver::setVersion(uint64_t version)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_version = version;
}

void FakeIddDriver::setTopology(uint16_t mask)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_topology = mask;
}

// Replaces the whole display, status word included, but leaves a status cycle running. Indexes
// wrap rather than fail, so with six displays index 7 sets display 1.
void FakeIddDriver::setDisplay(uint16_t index, const Display& display)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_displays[index % IddFrame::kDisplays] = display;
}

void FakeIddDriver::setStatus(uint16_t index, uint16_t statusWord)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_displays[index % IddFrame::kDisplays].statusWord = statusWord;
}

void FakeIddDriver::setStatusCycle(uint16_t index, std::vector<uint16_t> words)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_statusCycles[index % IddFrame::kDisplays] = std::move(words);
    // A new list starts from its first word, wherever the old one had got to.
    m_statusCycleNext[index % IddFrame::kDisplays] = 0;
}

void FakeIddDriver::failRequest(IddRequest type, uint32_t systemError)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Success is the absence of an entry: control() fails on any entry it finds, even one holding
    // 0.
    if (systemError == 0)
        m_failures.erase(static_cast<uint16_t>(type));
    else
        m_failures[static_cast<uint16_t>(type)] = systemError;
}

void FakeIddDriver::answerWithType(IddRequest type, uint16_t replyType)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (replyType == static_cast<uint16_t>(type))
        m_replyTypes.erase(static_cast<uint16_t>(type));
    else
        m_replyTypes[static_cast<uint16_t>(type)] = replyType;
}

// Takes no lock here because failRequest() locks the same non-recursive mutex.
void FakeIddDriver::failBaseInfo(int result)
{
    failRequest(IddRequest::DeviceInfo, result != 0 ? kErrorGenFailure : 0);
}

void FakeIddDriver::failPictures(bool fail)
{
    failRequest(IddRequest::Picture, fail ? kErrorGenFailure : 0);
}

void FakeIddDriver::setPictureRecording(PictureRecording recording)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_recording = recording;
}

int FakeIddDriver::opens() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_opens;
}

int FakeIddDriver::closes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_closes;
}

bool FakeIddDriver::isOpen() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_open;
}

std::u16string FakeIddDriver::openedPath() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_openedPath;
}

// Looks up with find() because operator[] would insert an entry and is not available on a const
// map.
int FakeIddDriver::requests(IddRequest type) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_requests.find(static_cast<uint16_t>(type));
    return found == m_requests.end() ? 0 : found->second;
}

std::vector<std::string> FakeIddDriver::violations() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_violations;
}

int FakeIddDriver::pictureCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pictureCount;
}

// Returns a copy, so the test can inspect it while library threads add more pictures.
std::vector<FakeIddDriver::Picture> FakeIddDriver::pictures() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pictures;
}

std::vector<uint8_t> FakeIddDriver::lastPicture() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastPicture;
}

uint16_t FakeIddDriver::lastPictureWidth() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pictures.empty() ? 0 : m_pictures.back().width;
}

uint16_t FakeIddDriver::lastPictureFormat() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pictures.empty() ? 0 : m_pictures.back().format;
}

// Counts from the driver's creation, not from this call: if three pictures have already arrived,
// waiting for 3 returns at once. Returns false if the timeout passes first.
bool FakeIddDriver::waitForPictures(int count, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_pictureArrived.wait_for(lock, timeout, [&] { return m_pictureCount >= count; });
}

} // namespace vexa::test
