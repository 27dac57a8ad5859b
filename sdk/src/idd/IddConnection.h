#pragma once

#include "IddPort.h"
#include "idd/IddBaseInfo.h"
#include "idd/IddDisplayBlock.h"
#include "idd/IddFrame.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexa {

// The library's connection to the indirect-display driver: finds and opens the device,
// exchanges the typed requests of IddFrame through the port, checks each reply's type,
// logs each failure with the request's name, and keeps the one picture request buffer.
//
// Request results: 0 done, -1 the platform call failed, -2 a reply of the wrong type.
// Threads: every method runs under the device manager's virtual-display lock (the
// device-manager thread, or a host thread sending a picture).
class IddConnection
{
public:
    static constexpr int kPathChars = 256;

    // The results of IddIoctlInit.
    static constexpr int kInitNoPath = -1;
    static constexpr int kInitEmptyPath = -2;
    static constexpr int kInitOpenFailed = -3;
    static constexpr int kInitNoDriverInfo = -4;

    explicit IddConnection(std::unique_ptr<IddPort> port);
    ~IddConnection();
    IddConnection(const IddConnection&) = delete;
    IddConnection& operator=(const IddConnection&) = delete;

    // Copies the driver's device path into path with a terminating zero. False when there
    // is none, and for a path of 256 characters or more (cut to 255).
    bool GetDevicePath(char16_t path[kPathChars]);
    // Opens the driver and reads its version: 0, or one of the kInit codes. A failure that
    // repeats the previous attempt's exactly is not logged again, so a missing driver is
    // reported once and not every round.
    int IddIoctlInit(uint64_t& driverVersion);
    bool isOpen() const { return m_open; }
    // Closes the device and frees the picture request buffer.
    void close();

    int getTopology(uint16_t& mask);
    // 0x1003: productId and usbGeneration.
    int getDeviceInfo(uint16_t index, IddBaseInfo& info);
    // 0x1006: flag, serial and its (bounded) length.
    int getIdentity(uint16_t index, IddBaseInfo& info);
    int getStatus(uint16_t index, uint16_t& statusWord);
    int getDisplayBlock(uint16_t index, IddDisplayBlock& block);
    // Copies width x height BGRA pixels into the request buffer (grown to fit, never
    // shrunk) and sends them; 0, or -1 when the driver is closed, the buffer cannot be had
    // or the call fails.
    int sendPicture(uint16_t index, uint16_t width, uint16_t height, uint16_t format, const uint8_t* pixels);

    size_t pictureBufferBytes() const { return m_pictureBufferBytes; }

private:
    int exchange(IddRequest type, const IddFrame::Frame& request, IddFrame::Frame& reply);
    bool lookUpDevicePath(char16_t path[kPathChars], std::vector<std::string>& lines);
    void reportInitFailure(std::vector<std::string> lines);

    std::unique_ptr<IddPort> m_port;
    bool m_open = false;
    std::unique_ptr<uint8_t[]> m_pictureBuffer;
    size_t m_pictureBufferBytes = 0;
    std::vector<std::string> m_lastInitFailure;
};

} // namespace vexa
