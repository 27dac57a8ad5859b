/*
 * Talks to the display driver through an IddPort. IddIoctlInit has to succeed first: it looks up
 * the path, opens the device and reads the version; until then exchange and sendPicture return -1.
 * Each getter builds a request frame, passes it to exchange and decodes the reply only on result
 * 0, so a failed call leaves the caller's variable untouched. sendPicture calls the port directly
 * because its request varies in size.
 */
#include "idd/IddConnection.h"

#include "SdkLog.h"

#include <cstdarg>
#include <cstdio>
#include <new>

namespace vexa {

namespace {

constexpr uint32_t kStringCopyTooLong = 0x8007007A;
// The system's code for a request on a closed handle.
constexpr uint32_t kInvalidHandle = 6;

// The attribute lets the compiler check the arguments against the format, as it does for printf.
std::string formatLine(const char* format, ...) __attribute__((format(printf, 1, 2)));

std::string formatLine(const char* format, ...)
{
    // vsnprintf cuts a longer line to 255 characters and still terminates it.
    char text[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return text;
}

} // namespace

IddConnection::IddConnection(std::unique_ptr<IddPort> port)
    : m_port(std::move(port))
{
}

IddConnection::~IddConnection()
{
    close();
}

bool IddConnection::GetDevicePath(char16_t path[kPathChars])
{
    // The gathered lines are logged here on every call; IddIoctlInit passes its own to
    // reportInitFailure, which drops repeats.
    std::vector<std::string> lines;
    const bool found = lookUpDevicePath(path, lines);
    for (const std::string& line : lines)
        log1("%s", line.c_str());
    return found;
}

// Adds its messages to lines instead of logging them, so that each caller decides whether they are
// shown. path is written only for the outcome Found, and a missing driver returns false without a
// message.
bool IddConnection::lookUpDevicePath(char16_t path[kPathChars], std::vector<std::string>& lines)
{
    const IddPathLookup lookup = m_port->findDevicePath();
    switch (lookup.outcome) {
    case IddPathLookup::Outcome::NoEnumeration:
    case IddPathLookup::Outcome::NoInterface:
        return false;
    case IddPathLookup::Outcome::DetailSizeFailed:
    case IddPathLookup::Outcome::DetailFailed:
        lines.push_back(formatLine("IddUsb device: SetupDiGetDeviceInterfaceDetail failed, last error 0x%x\n",
                                   lookup.systemError));
        return false;
    case IddPathLookup::Outcome::AllocFailed:
        lines.push_back(formatLine("IddUsb device: HeapAlloc failed, last error 0x%x\n", lookup.systemError));
        return false;
    case IddPathLookup::Outcome::Found:
        break;
    }
    // The buffer holds 255 characters and a zero: a path of 255 passes, while one of 256 is cut
    // and refused, since a cut path no longer names the device.
    if (lookup.path.size() >= static_cast<size_t>(kPathChars)) {
        lookup.path.copy(path, kPathChars - 1);
        path[kPathChars - 1] = u'\0';
        lines.push_back(formatLine("Error: StringCchCopy failed with HRESULT 0x%x", kStringCopyTooLong));
        return false;
    }
    // copy() writes no terminator, so the next line adds it at the returned length.
    const size_t length = lookup.path.copy(path, kPathChars - 1);
    path[length] = u'\0';
    return true;
}

// Runs lookup, open and version request in turn, each with its own result code. Every failing
// stage hands all lines gathered so far to reportInitFailure, and driverVersion is set only on
// success.
int IddConnection::IddIoctlInit(uint64_t& driverVersion)
{
    std::vector<std::string> lines;
    char16_t path[kPathChars] = {};
    if (!lookUpDevicePath(path, lines)) {
        lines.push_back(formatLine("IddIoctlInit error %d", kInitNoPath));
        reportInitFailure(std::move(lines));
        return kInitNoPath;
    }
    if (path[0] == u'\0') {
        lines.push_back("GetDevicePath got empty device path\n");
        lines.push_back(formatLine("IddIoctlInit error %d", kInitEmptyPath));
        reportInitFailure(std::move(lines));
        return kInitEmptyPath;
    }
    uint32_t systemError = 0;
    if (!m_port->openDevice(path, systemError)) {
        lines.push_back(formatLine("CreateFile Error[%d]\n", static_cast<int>(systemError)));
        lines.push_back(formatLine("IddIoctlInit error %d", kInitOpenFailed));
        reportInitFailure(std::move(lines));
        return kInitOpenFailed;
    }
    // Set before the version request, because close() skips closeDevice while m_open is false and
    // the failure branches below rely on it.
    m_open = true;

    const IddFrame::Frame request = IddFrame::request(IddRequest::DriverInfo);
    IddFrame::Frame reply {};
    // This goes to the port directly, as exchange would log a failure at once and bypass the check
    // for repeats.
    if (!m_port->deviceIoControl(IddFrame::kControlCode, request.data(), request.size(), reply.data(),
                                 reply.size(), systemError)) {
        lines.push_back(formatLine("IddGetDriverInfo DeviceIoControl Error[%d]\n", static_cast<int>(systemError)));
        reportInitFailure(std::move(lines));
        close();
        return kInitNoDriverInfo;
    }
    if (!IddFrame::isReplyTo(reply, IddRequest::DriverInfo)) {
        lines.push_back(formatLine("IddGetDriverInfo ioctltlvout.type Error %d\n", IddFrame::frameType(reply.data())));
        reportInitFailure(std::move(lines));
        close();
        return kInitNoDriverInfo;
    }
    // Forgetting the last failure lets the same one be logged again when it returns after a
    // successful attempt.
    m_lastInitFailure.clear();
    driverVersion = IddFrame::driverVersion(reply);
    // The lowest 16 bits are the first part: 0x0004000300020001 is logged as 1.2.3.4.
    log2("vxVelquinDriver version : %d.%d.%d.%d", static_cast<int>(driverVersion & 0xFFFF),
         static_cast<int>((driverVersion >> 16) & 0xFFFF), static_cast<int>((driverVersion >> 32) & 0xFFFF),
         static_cast<int>((driverVersion >> 48) & 0xFFFF));
    return 0;
}

void IddConnection::reportInitFailure(std::vector<std::string> lines)
{
    // The whole list is compared, error codes included, so the same stage failing with another
    // system error is logged as new.
    if (lines == m_lastInitFailure)
        return;
    for (const std::string& line : lines)
        log1("%s", line.c_str());
    m_lastInitFailure = std::move(lines);
}

// m_open guards closeDevice, so the destructor after an explicit close does not reach the port
// again. m_lastInitFailure is kept on purpose: otherwise a driver that opens but fails the version
// request would be logged at every attempt.
void IddConnection::close()
{
    if (m_open)
        m_port->closeDevice();
    m_open = false;
    m_pictureBuffer.reset();
    m_pictureBufferBytes = 0;
}

int IddConnection::exchange(IddRequest type, const IddFrame::Frame& request, IddFrame::Frame& reply)
{
    // When m_open is false the port call is skipped, and this value is what the log line shows.
    uint32_t systemError = kInvalidHandle;
    // Callers pass an uninitialised frame. Once zeroed, a reply the driver leaves unwritten has
    // type 0, matches no request and gives -2.
    reply.fill(0);
    if (!m_open || !m_port->deviceIoControl(IddFrame::kControlCode, request.data(), request.size(), reply.data(),
                                            reply.size(), systemError)) {
        log1("%s DeviceIoControl Error[%d]\n", IddFrame::requestName(type), static_cast<int>(systemError));
        return -1;
    }
    if (!IddFrame::isReplyTo(reply, type)) {
        log1("%s ioctltlvout.type Error %d\n", IddFrame::requestName(type), IddFrame::frameType(reply.data()));
        return -2;
    }
    return 0;
}

int IddConnection::getTopology(uint16_t& mask)
{
    IddFrame::Frame reply;
    const int result = exchange(IddRequest::Topology, IddFrame::request(IddRequest::Topology), reply);
    if (result == 0)
        mask = IddFrame::topologyMask(reply);
    return result;
}

// Fills only two fields of info and getIdentity fills the other three, so one IddBaseInfo can
// collect both replies.
int IddConnection::getDeviceInfo(uint16_t index, IddBaseInfo& info)
{
    IddFrame::Frame reply;
    const int result = exchange(IddRequest::DeviceInfo, IddFrame::indexRequest(IddRequest::DeviceInfo, index), reply);
    if (result == 0)
        IddFrame::readDeviceInfo(reply, info);
    return result;
}

int IddConnection::getIdentity(uint16_t index, IddBaseInfo& info)
{
    IddFrame::Frame reply;
    const int result = exchange(IddRequest::Identity, IddFrame::indexRequest(IddRequest::Identity, index), reply);
    if (result == 0)
        IddFrame::readIdentity(reply, info);
    return result;
}

int IddConnection::getStatus(uint16_t index, uint16_t& statusWord)
{
    IddFrame::Frame reply;
    const int result
        = exchange(IddRequest::DeviceStatus, IddFrame::indexRequest(IddRequest::DeviceStatus, index), reply);
    if (result == 0)
        statusWord = IddFrame::statusWord(reply);
    return result;
}

int IddConnection::getDisplayBlock(uint16_t index, IddDisplayBlock& block)
{
    IddFrame::Frame reply;
    const int result = exchange(IddRequest::Modes, IddFrame::indexRequest(IddRequest::Modes, index), reply);
    if (result == 0)
        block = IddFrame::displayBlock(reply);
    return result;
}

// Unlike exchange, this does not look at the reply's type: a platform call that succeeds counts as
// sent, so -2 is never returned.
int IddConnection::sendPicture(uint16_t index, uint16_t width, uint16_t height, uint16_t format,
                               const uint8_t* pixels)
{
    if (!m_open)
        return -1;
    const size_t requestBytes = IddFrame::pictureRequestBytes(width, height);
    // A smaller picture reuses the buffer, and the call below sends requestBytes, not the buffer's
    // full size. A 1920 x 1080 picture needs 8294412 bytes.
    if (m_pictureBufferBytes < requestBytes) {
        // The old buffer is freed first so that two are never held at once. Its size is zeroed
        // with it, so after a failed allocation the next call tries again.
        m_pictureBuffer.reset();
        m_pictureBufferBytes = 0;
        m_pictureBuffer.reset(new (std::nothrow) uint8_t[requestBytes]);
        if (!m_pictureBuffer)
            return -1;
        m_pictureBufferBytes = requestBytes;
    }
    IddFrame::writePictureRequest(m_pictureBuffer.get(), index, width, height, format, pixels);
    IddFrame::Frame reply {};
    uint32_t systemError = 0;
    if (!m_port->deviceIoControl(IddFrame::kControlCode, m_pictureBuffer.get(), requestBytes, reply.data(),
                                 reply.size(), systemError)) {
        log1("IddSendPicture DeviceIoControl Error[%d]\n", static_cast<int>(systemError));
        return -1;
    }
    return 0;
}

} // namespace vexa
