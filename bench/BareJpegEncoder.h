#pragma once

// TurboJPEG's compressor with the transport's settings (4:4:4, accurate DCT) into a buffer
// large enough for any frame: the least a JPEG frame costs, for the baselines of the
// benchmarks.
#include <QImage>
#include <QSize>

#include <turbojpeg.h>

class BareJpegEncoder
{
public:
    BareJpegEncoder(QSize size, int quality)
        : m_size(size), m_quality(quality), m_handle(tjInitCompress()),
          m_capacity(tjBufSize(size.width(), size.height(), TJSAMP_444)), m_buffer(tjAlloc(int(m_capacity)))
    {
    }
    ~BareJpegEncoder()
    {
        tjFree(m_buffer);
        if (m_handle)
            tjDestroy(m_handle);
    }
    BareJpegEncoder(const BareJpegEncoder&) = delete;
    BareJpegEncoder& operator=(const BareJpegEncoder&) = delete;

    // Bytes of the encoded frame; the frame is 32-bit BGRA of the encoder's size.
    int encode(const QImage& frame)
    {
        unsigned long jpegBytes = m_capacity;
        tjCompress2(m_handle, frame.constBits(), m_size.width(), frame.bytesPerLine(), m_size.height(), TJPF_BGRA,
                    &m_buffer, &jpegBytes, TJSAMP_444, m_quality, TJFLAG_ACCURATEDCT | TJFLAG_NOREALLOC);
        return int(jpegBytes);
    }

private:
    QSize m_size;
    int m_quality;
    tjhandle m_handle;
    unsigned long m_capacity;
    unsigned char* m_buffer;
};
