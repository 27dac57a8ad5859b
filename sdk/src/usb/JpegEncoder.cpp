/*
 * Compresses BGRA pictures into a caller's fixed buffer with a libjpeg compressor that is created
 * once and reused for each frame. compress() checks the arguments and builds a table of row
 * pointers, then compressRows() sets up the destination and parameters and runs libjpeg. The
 * callbacks find their encoder through client_data and leave libjpeg by longjmp, so a failure
 * comes back as a zero length and a text in m_lastError.
 */
#include "JpegEncoder.h"

#include <cstdio>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

namespace vexa {

// The flags and message live here, not in locals, so that they keep their values across a longjmp.
struct JpegEncoder::State {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errorManager{};
    jpeg_destination_mgr destination{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
    bool overflow = false;
    bool created = false;
};

namespace {

JpegEncoder::State* stateOf(j_common_ptr cinfo)
{
    return static_cast<JpegEncoder::State*>(cinfo->client_data);
}

[[noreturn]] void onError(j_common_ptr cinfo)
{
    JpegEncoder::State* state = stateOf(cinfo);
    (*cinfo->err->format_message)(cinfo, state->message);
    // libjpeg requires that error_exit does not return. The jump skips destructors, so no frame
    // between here and setjmp may own a C++ object that needs one.
    std::longjmp(state->jump, 1);
}

void onMessage(j_common_ptr, int)
{
    // Warnings and trace lines go nowhere: a frame encoder has no console.
}

// Nothing to do: compressRows() sets the output pointer and free count before compression starts.
void initDestination(j_compress_ptr)
{
}

// The slot is full: the frame cannot be sent whole, so compression stops here.
boolean onBufferFull(j_compress_ptr cinfo)
{
    JpegEncoder::State* state = stateOf(reinterpret_cast<j_common_ptr>(cinfo));
    state->overflow = true;
    std::longjmp(state->jump, 1);
}

void termDestination(j_compress_ptr)
{
}

} // namespace

JpegEncoder::JpegEncoder()
    : m_state(std::make_unique<State>())
{
    State& s = *m_state;
    s.cinfo.err = jpeg_std_error(&s.errorManager);
    // The overrides must follow jpeg_std_error(), which fills in every handler.
    s.errorManager.error_exit = onError;
    s.errorManager.emit_message = onMessage;
    s.cinfo.client_data = &s;
    // Creating the compressor can already raise an error, so the handlers and jump target come
    // first. On failure created stays false, and both compress() and the destructor then leave
    // cinfo alone.
    if (setjmp(s.jump) == 0) {
        jpeg_create_compress(&s.cinfo);
        s.created = true;
    }
    s.destination.init_destination = initDestination;
    s.destination.empty_output_buffer = onBufferFull;
    s.destination.term_destination = termDestination;
}

JpegEncoder::~JpegEncoder()
{
    if (m_state->created)
        jpeg_destroy_compress(&m_state->cinfo);
}

int JpegEncoder::compress(const uint8_t* bgra, int width, int height, int strideBytes, int codedHeight, uint8_t* out,
                          int capacity)
{
    m_lastError.clear();
    if (!m_state->created) {
        m_lastError = "no compressor";
        return 0;
    }
    if (!bgra || !out || width <= 0 || height <= 0 || codedHeight < height || codedHeight > 65500 || width > 65500
        || capacity <= 0) {
        m_lastError = "bad picture";
        return 0;
    }
    m_rows.resize(static_cast<std::size_t>(codedHeight));
    for (int y = 0; y < codedHeight; ++y) {
        // With height 1080 and codedHeight 1088, entries 1080 to 1087 all point at row 1079; no
        // pixels are copied.
        const int source = y < height ? y : height - 1;
        m_rows[static_cast<std::size_t>(y)] = bgra + static_cast<std::ptrdiff_t>(source) * strideBytes;
    }
    return compressRows(out, capacity, width, codedHeight);
}

// Kept apart from compress(): nothing here has a destructor that the error jump could skip.
int JpegEncoder::compressRows(uint8_t* out, int capacity, int width, int codedHeight)
{
    State& s = *m_state;
    jpeg_compress_struct& cinfo = s.cinfo;
    s.overflow = false;
    s.message[0] = '\0';
    // The jump target is set anew on each call because the constructor's, or the previous call's,
    // died when that function returned. Aborting resets the compressor but keeps it allocated, so
    // the next frame can use it.
    if (setjmp(s.jump) != 0) {
        jpeg_abort_compress(&cinfo);
        m_lastError = s.overflow ? "frame larger than its slot" : s.message;
        return 0;
    }
    s.destination.next_output_byte = out;
    s.destination.free_in_buffer = static_cast<std::size_t>(capacity);
    cinfo.dest = &s.destination;
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(codedHeight);
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_EXT_BGRA;
    // Reads in_color_space, so that must be set before; it also resets quality, sampling and
    // restart interval, so those must be set after.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, kQuality, TRUE);
    cinfo.dct_method = JDCT_ISLOW;
    cinfo.comp_info[0].h_samp_factor = 2;
    cinfo.comp_info[0].v_samp_factor = 1;
    cinfo.comp_info[1].h_samp_factor = 1;
    cinfo.comp_info[1].v_samp_factor = 1;
    cinfo.comp_info[2].h_samp_factor = 1;
    cinfo.comp_info[2].v_samp_factor = 1;
    cinfo.restart_interval = 1;
    jpeg_start_compress(&cinfo, TRUE);
    JSAMPARRAY rows = const_cast<JSAMPARRAY>(reinterpret_cast<const JSAMPLE* const*>(m_rows.data()));
    // A call may take fewer rows than offered; next_scanline counts those taken.
    while (cinfo.next_scanline < cinfo.image_height) {
        jpeg_write_scanlines(&cinfo, rows + cinfo.next_scanline, cinfo.image_height - cinfo.next_scanline);
    }
    jpeg_finish_compress(&cinfo);
    // Valid only after jpeg_finish_compress(), which writes the last bytes and end marker.
    return capacity - static_cast<int>(s.destination.free_in_buffer);
}

} // namespace vexa
