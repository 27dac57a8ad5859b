#pragma once
// The chip's bulk endpoint in tests: checks each frame's header, payload length and
// trailer (or decodes a JPEG frame), counts good and bad frames and keeps the last picture.
// Threads: accept() on the device thread; the getters and waits on the test thread.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace vexa {
namespace test {

enum class FrameKind { None, Rgb, Uyvy, Jpeg };

struct CheckedFrame {
    FrameKind kind = FrameKind::None;
    int width = 0;
    int height = 0;
    int wireBytes = 0;
    // RGB: width x height x 3 (B, G, R); UYVY: the packed rows; JPEG: decoded RGB, 3 bytes
    // a pixel (R, G, B), width x the JPEG's height.
    std::vector<uint8_t> pixels;
    int jpegHeight = 0;
};

class FrameChecker {
public:
    // jpegChip: the chip takes JPEG; header byte 1 and trailer byte 1 must say so.
    void setJpegChip(bool jpegChip);
    // Returns length (a good or bad frame is taken whole), as a bulk endpoint does.
    int accept(const uint8_t* bytes, int length);

    int goodFrames() const;
    int badFrames() const;
    int zeroLengthWrites() const;
    std::string lastError() const;
    CheckedFrame lastFrame() const;
    bool waitForGoodFrames(int count, std::chrono::milliseconds timeout) const;

    // Decodes a JPEG into RGB; false when it is not a valid JPEG.
    static bool decodeJpeg(const uint8_t* bytes, int length, int* width, int* height, std::vector<uint8_t>* rgb);

private:
    bool check(const uint8_t* bytes, int length, CheckedFrame* frame, std::string* error) const;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    bool m_jpegChip = false;
    int m_good = 0;
    int m_bad = 0;
    int m_zeroLength = 0;
    std::string m_lastError;
    CheckedFrame m_last;
};

} // namespace test
} // namespace vexa
