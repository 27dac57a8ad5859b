#include "QuarterTurn.h"

#include "PoolBands.h"

#include <QColorSpace>
#include <QThread>
#include <QTransform>

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// 16 x 16 pixels: the source rows a tile reads stay in the first-level cache even when
// the rows are a power of two apart and fall into few of its sets.
constexpr int kTile = 16;
// Fewer result rows than this are not worth a thread of their own.
constexpr int kMinRowsPerBand = 64;

// Reads the picture as a turned one: result pixel (x, y) of a quarter turn clockwise is
// source pixel (y, h - 1 - x); of three quarter turns, (w - 1 - y, x).
class SidewaysReader
{
public:
    SidewaysReader(const QImage& picture, bool clockwise)
        : m_bits(picture.constBits())
        , m_stride(picture.bytesPerLine())
        , m_width(picture.width())
        , m_height(picture.height())
        , m_clockwise(clockwise)
    {
    }

    const quint32* source(int x, int y) const
    {
        const int sourceX = m_clockwise ? y : m_width - 1 - y;
        const int sourceY = m_clockwise ? m_height - 1 - x : x;
        return reinterpret_cast<const quint32*>(m_bits + qsizetype(sourceY) * m_stride) + sourceX;
    }

#if defined(__SSE2__)
    // The result's 4 x 4 block at (x, y): four source rows of four pixels, transposed.
    void block(int x, int y, uchar* out, qsizetype outStride) const
    {
        // Clockwise, source row k holds result column x + k from result row y on; the other
        // way round the source rows run the same way but each holds its pixels reversed.
        const quint32* first = m_clockwise ? source(x, y) : source(x, y + 3);
        const qsizetype rowStep = m_clockwise ? -m_stride : m_stride;
        const uchar* row = reinterpret_cast<const uchar*>(first);
        const __m128i s0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row));
        const __m128i s1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + rowStep));
        const __m128i s2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 2 * rowStep));
        const __m128i s3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 3 * rowStep));
        const __m128i t0 = _mm_unpacklo_epi32(s0, s1);
        const __m128i t1 = _mm_unpackhi_epi32(s0, s1);
        const __m128i t2 = _mm_unpacklo_epi32(s2, s3);
        const __m128i t3 = _mm_unpackhi_epi32(s2, s3);
        const __m128i columns[4] = {_mm_unpacklo_epi64(t0, t2), _mm_unpackhi_epi64(t0, t2),
                                    _mm_unpacklo_epi64(t1, t3), _mm_unpackhi_epi64(t1, t3)};
        uchar* target = out + qsizetype(y) * outStride + qsizetype(x) * 4;
        for (int j = 0; j < 4; ++j) {
            const int resultRow = m_clockwise ? j : 3 - j;
            _mm_storeu_si128(reinterpret_cast<__m128i*>(target + resultRow * outStride), columns[j]);
        }
    }
#endif

private:
    const uchar* m_bits;
    qsizetype m_stride;
    int m_width;
    int m_height;
    bool m_clockwise;
};

// The result's pixels as plain memory: taken once before the rows are shared out, since
// QImage's non-const accessors check for sharing on every call, and from several threads.
struct Target
{
    uchar* bits;
    qsizetype stride;
    int width;

    quint32* line(int y) const { return reinterpret_cast<quint32*>(bits + qsizetype(y) * stride); }
};

void turnTile(const SidewaysReader& reader, const Target& target, const QRect& tile)
{
    const int endX = tile.x() + tile.width();
    const int endY = tile.y() + tile.height();
    int y = tile.y();
#if defined(__SSE2__)
    for (; y + 4 <= endY; y += 4) {
        int x = tile.x();
        for (; x + 4 <= endX; x += 4)
            reader.block(x, y, target.bits, target.stride);
        for (; x < endX; ++x)
            for (int j = 0; j < 4; ++j)
                target.line(y + j)[x] = *reader.source(x, y + j);
    }
#endif
    for (; y < endY; ++y) {
        quint32* line = target.line(y);
        for (int x = tile.x(); x < endX; ++x)
            line[x] = *reader.source(x, y);
    }
}

void turnRows(const SidewaysReader& reader, const Target& target, int firstRow, int endRow)
{
    for (int tileY = firstRow; tileY < endRow; tileY += kTile)
        for (int tileX = 0; tileX < target.width; tileX += kTile)
            turnTile(reader, target,
                     QRect(tileX, tileY, std::min(kTile, target.width - tileX), std::min(kTile, endRow - tileY)));
}

// As Qt's smooth scale shares out its rows over the global pool, so does the turn, in
// bands of whole tiles of the result's rows.
void turnSideways(const QImage& picture, QImage& result, bool clockwise)
{
    const int rows = result.height();
    const int bands = std::clamp(rows / kMinRowsPerBand, 1, std::max(1, QThread::idealThreadCount()));
    const int rowsPerBand = ((rows + bands - 1) / bands + kTile - 1) / kTile * kTile;
    const SidewaysReader reader(picture, clockwise);
    const Target target{result.bits(), result.bytesPerLine(), result.width()};
    PoolBands::run(bands, [&](int band) {
        turnRows(reader, target, band * rowsPerBand, std::min(rows, (band + 1) * rowsPerBand));
    });
}

// Half a turn reads each source row backwards, from the last row up.
void turnHalf(const QImage& picture, QImage& result)
{
    const int width = picture.width();
    for (int y = 0; y < result.height(); ++y) {
        const auto* in = reinterpret_cast<const quint32*>(picture.constScanLine(picture.height() - 1 - y));
        std::reverse_copy(in, in + width, reinterpret_cast<quint32*>(result.scanLine(y)));
    }
}

} // namespace

QImage QuarterTurn::turned(const QImage& picture, int quarterTurns)
{
    quarterTurns = ((quarterTurns % 4) + 4) % 4;
    if (picture.isNull() || quarterTurns == 0)
        return picture;
    if (picture.depth() != 32)
        return picture.transformed(QTransform().rotate(90.0 * quarterTurns), Qt::FastTransformation);

    const bool sideways = quarterTurns % 2 != 0;
    QImage result(sideways ? picture.height() : picture.width(), sideways ? picture.width() : picture.height(),
                  picture.format());
    if (result.isNull())
        return result;
    result.setColorSpace(picture.colorSpace());
    result.setDevicePixelRatio(picture.devicePixelRatio());
    if (sideways)
        turnSideways(picture, result, quarterTurns == 1);
    else
        turnHalf(picture, result);
    return result;
}
