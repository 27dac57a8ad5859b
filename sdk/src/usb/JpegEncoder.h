#pragma once
// Baseline JPEG frames for the chips that take them: 4:2:2, quality 80, accurate DCT and a
// restart marker after every MCU, compressed with libjpeg straight into the caller's frame
// slot. Errors never leave through exit(): a setjmp error manager turns them, and a frame
// that does not fit its slot, into "no frame".
// Threads: one encoder is used by one thread at a time (the frame producer, which holds the
// frame pool's lock).
#include <csetjmp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexa {

class JpegEncoder {
public:
    static constexpr int kQuality = 80;

    JpegEncoder();
    ~JpegEncoder();
    JpegEncoder(const JpegEncoder&) = delete;
    JpegEncoder& operator=(const JpegEncoder&) = delete;

    // Compresses width x height BGRA pixels (rows strideBytes apart) as a picture of
    // codedHeight rows (>= height; the rows past the picture repeat its last row, so nothing
    // beyond the picture is read). Returns the JPEG size, or 0 when compression failed or the
    // JPEG would not fit capacity bytes; lastError() then says why.
    int compress(const uint8_t* bgra, int width, int height, int strideBytes, int codedHeight, uint8_t* out,
                 int capacity);

    const std::string& lastError() const { return m_lastError; }

    // libjpeg's objects and the jump target of its error manager (defined in the .cpp).
    struct State;

private:
    int compressRows(uint8_t* out, int capacity, int width, int codedHeight);

    std::unique_ptr<State> m_state;
    std::vector<const uint8_t*> m_rows;
    std::string m_lastError;
};

} // namespace vexa
