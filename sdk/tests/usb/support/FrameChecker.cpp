/*
 * Sorts each bulk write into zero-length, good or bad under one mutex, and keeps the last good
 * frame and the last error for a test thread. accept() hands the bytes to check(), which
 * recognises a JPEG by its first two bytes and otherwise demands header, trailer and a payload
 * matching the stated size. JPEG data goes through libjpeg, whose fatal errors come back as a
 * false result by way of longjmp.
 */
#include "FrameChecker.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace vexa {
namespace test {

namespace {

// manager must stay the first member: libjpeg holds only a pointer to it, and onDecodeError casts
// that pointer back to reach jump.
struct DecodeError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void onDecodeError(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<DecodeError*>(cinfo->err)->jump, 1);
}

// Warnings go unprinted and do not stop the decode; only error_exit makes a picture fail.
void onDecodeMessage(j_common_ptr, int)
{
}

// A longjmp may leave this function at any libjpeg call, so its locals must need no destructor;
// the pixel vector belongs to the caller for that reason.
bool decodeInto(jpeg_decompress_struct* cinfo, const uint8_t* bytes, int length, int* width, int* height,
                std::vector<uint8_t>* rgb)
{
    jpeg_mem_src(cinfo, bytes, static_cast<unsigned long>(length));
    if (jpeg_read_header(cinfo, TRUE) != JPEG_HEADER_OK)
        return false;
    cinfo->out_color_space = JCS_RGB;
    jpeg_start_decompress(cinfo);
    *width = static_cast<int>(cinfo->output_width);
    *height = static_cast<int>(cinfo->output_height);
    rgb->assign(static_cast<std::size_t>(*width) * static_cast<std::size_t>(*height) * 3, 0);
    while (cinfo->output_scanline < cinfo->output_height) {
        JSAMPROW row = rgb->data() + static_cast<std::size_t>(cinfo->output_scanline) * static_cast<std::size_t>(*width) * 3;
        jpeg_read_scanlines(cinfo, &row, 1);
    }
    jpeg_finish_decompress(cinfo);
    return true;
}

} // namespace

bool FrameChecker::decodeJpeg(const uint8_t* bytes, int length, int* width, int* height, std::vector<uint8_t>* rgb)
{
    jpeg_decompress_struct cinfo{};
    DecodeError error{};
    cinfo.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = onDecodeError;
    error.manager.emit_message = onDecodeMessage;
    // Set before jpeg_create_decompress, which can itself raise an error; the zeroed cinfo keeps
    // the destroy call valid even then.
    if (setjmp(error.jump) != 0) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    const bool ok = decodeInto(&cinfo, bytes, length, width, height, rgb);
    jpeg_destroy_decompress(&cinfo);
    return ok;
}

void FrameChecker::setJpegChip(bool jpegChip)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_jpegChip = jpegChip;
}

bool FrameChecker::check(const uint8_t* b, int length, CheckedFrame* frame, std::string* error) const
{
    frame->wireBytes = length;
    if (length >= 2 && b[0] == 0xFF && b[1] == 0xD8) {
        if (!m_jpegChip) {
            *error = "JPEG frame to a chip that does not take JPEG";
            return false;
        }
        if (length % 4 != 0) {
            *error = "JPEG frame length not a multiple of 4";
            return false;
        }
        frame->kind = FrameKind::Jpeg;
        if (!decodeJpeg(b, length, &frame->width, &frame->jpegHeight, &frame->pixels)) {
            *error = "JPEG frame does not decode";
            return false;
        }
        frame->height = frame->jpegHeight;
        return true;
    }
    if (length < 16) {
        *error = "frame shorter than header and trailer";
        return false;
    }
    if (b[0] != 0xFF || b[1] != (m_jpegChip ? 0x02 : 0x00) || b[2] || b[3] || b[4]) {
        *error = "bad frame header";
        return false;
    }
    // Header and trailer take 8 bytes each, hence the minimum of 16 and the payload of length -
    // 16.
    const uint8_t* t = b + length - 8;
    if (t[0] != 0xFF || t[1] != (m_jpegChip ? 0xC2 : 0xC0) || t[2] || t[3] || t[4] || t[5] || t[6] || t[7]) {
        *error = "bad frame trailer";
        return false;
    }
    // Two 12-bit sizes share three bytes: 78 04 38 gives width 0x780 = 1920 and height 0x438 =
    // 1080.
    frame->width = b[5] << 4 | b[6] >> 4;
    frame->height = (b[6] & 0x0F) << 8 | b[7];
    const long payload = length - 16;
    const long rgbBytes = static_cast<long>(frame->width) * frame->height * 3;
    // Two pixels share 4 bytes and an odd width rounds up: 5 pixels take 3 pairs, 12 bytes a row.
    const long uyvyBytes = static_cast<long>((frame->width + 1) / 2) * 4 * frame->height;
    if (payload == rgbBytes && !m_jpegChip) {
        frame->kind = FrameKind::Rgb;
        // 0xFF opens the header and trailer, so RGB samples may reach 0xFE at most; UYVY payloads
        // are not held to this.
        for (long i = 0; i < payload; ++i) {
            if (b[8 + i] == 0xFF) {
                *error = "0xFF inside RGB pixel data";
                return false;
            }
        }
    } else if (payload == uyvyBytes) {
        frame->kind = FrameKind::Uyvy;
    } else {
        *error = "payload length does not match the header's size";
        return false;
    }
    frame->pixels.assign(b + 8, b + 8 + payload);
    return true;
}

int FrameChecker::accept(const uint8_t* bytes, int length)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (length == 0) {
        ++m_zeroLength;
        return 0;
    }
    CheckedFrame frame;
    std::string error;
    if (check(bytes, length, &frame, &error)) {
        ++m_good;
        // A bad frame leaves m_last alone, so lastFrame() can be older than lastError().
        m_last = std::move(frame);
    } else {
        ++m_bad;
        m_lastError = error;
    }
    // Unlocked first so that a woken waiter can take the mutex at once.
    lock.unlock();
    m_changed.notify_all();
    return length;
}

int FrameChecker::goodFrames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_good;
}

int FrameChecker::badFrames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bad;
}

int FrameChecker::zeroLengthWrites() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_zeroLength;
}

std::string FrameChecker::lastError() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastError;
}

CheckedFrame FrameChecker::lastFrame() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_last;
}

bool FrameChecker::waitForGoodFrames(int count, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // count is a total since construction, not a number of new frames; bad frames also wake the
    // wait, which then tests m_good again.
    return m_changed.wait_for(lock, timeout, [&] { return m_good >= count; });
}

} // namespace test
} // namespace vexa
