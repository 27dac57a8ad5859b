#include "TurnedScale.h"

#include "PoolBands.h"
#include "QuarterTurn.h"

#include <QColorSpace>
#include <QThread>

#include <algorithm>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TURNED_SCALE_X86 1
#endif

namespace {

// Qt's smooth scale weighs the source pixels under one scaled pixel in fixed point: the
// weights of one scaled pixel add up to this.
constexpr int kFullWeight = 1 << 14;
// Scaled rows turned into place together: sixteen pixels make a whole cache line of a
// turned row.
constexpr int kStrip = 16;
// A band of fewer pixels than this is not worth a thread of its own.
constexpr int kMinPixelsPerBand = 1 << 16;
// A thread keeps the sums of as many source rows as one scaled row reads; a shrink so
// steep that they would take more than this is left to Qt, which keeps none.
constexpr qint64 kMaxRowSumBytes = qint64(4) << 20;

// The source pixels under one scaled pixel along one side: the first, partly covered;
// `middle` wholly covered ones of the side's full step weight; the last, partly covered.
struct Taps
{
    int first = 0;
    int firstWeight = 0;
    int middle = 0;
    int lastWeight = 0;

    int last() const { return first + middle + 1; }
};

// One side's sampling as Qt's smooth scale computes it when that side shrinks.
struct Side
{
    std::vector<Taps> taps;
    // For weighing four source pixels at a time: each scaled pixel reads `groups` fours of
    // pixels from groupStart (its first source pixel, moved back at the far edge so that
    // no four reads past it), with the weights of each four laid out as the multiply
    // wants them (see kGroupWeights); pixels outside the taps weigh nothing.
    int groups = 0;
    std::vector<int> groupStart;
    std::vector<qint16> groupWeights;
    int step = 0;
    int widestSpan = 0;
    bool inside = true;
};

// Four source pixels p0..p3 side by side, channel by channel, are weighed as
// (p0 w0 + p1 w1) and (p2 w2 + p3 w3) in 32-bit lanes: the weights of a four are eight
// (w0, w1) pairs then eight (w2, w3) pairs, sixteen 16-bit numbers in all.
constexpr int kGroupWeights = 16;

void layOutGroups(Side& side, int source)
{
    side.groups = (side.widestSpan + 3) / 4;
    const int span = 4 * side.groups;
    if (source < span) {
        side.groups = 0; // too narrow to read whole fours; weighed pixel by pixel
        return;
    }
    side.groupStart.resize(side.taps.size());
    side.groupWeights.assign(side.taps.size() * size_t(side.groups) * kGroupWeights, 0);
    for (size_t i = 0; i < side.taps.size(); ++i) {
        const Taps& taps = side.taps[i];
        const int start = std::min(taps.first, source - span);
        side.groupStart[i] = start;
        qint16* weights = side.groupWeights.data() + i * size_t(side.groups) * kGroupWeights;
        for (int k = 0; k < taps.middle + 2; ++k) {
            const int weight = k == 0 ? taps.firstWeight : k <= taps.middle ? side.step : taps.lastWeight;
            const int slot = taps.first - start + k;
            qint16* group = weights + (slot / 4) * kGroupWeights + (slot % 4 / 2) * 8;
            for (int pair = 0; pair < 4; ++pair)
                group[2 * pair + slot % 2] = qint16(weight);
        }
    }
}

Side shrinkingSide(int source, int scaled)
{
    Side side;
    side.taps.resize(size_t(scaled));
    side.step = int(((qint64(scaled) << 14) + source - 1) / source);
    const qint64 increment = (qint64(source) << 16) / scaled;
    qint64 position = 0;
    for (Taps& taps : side.taps) {
        taps.first = int(position >> 16);
        taps.firstWeight = int(((0x10000 - (position & 0xffff)) * side.step) >> 16);
        int rest = kFullWeight - taps.firstWeight;
        for (; rest > side.step; rest -= side.step)
            ++taps.middle;
        taps.lastWeight = rest;
        side.widestSpan = std::max(side.widestSpan, taps.middle + 2);
        // Qt itself would read past the picture here; such a scale is left to Qt.
        side.inside = side.inside && taps.last() < source;
        position += increment;
    }
    return side;
}

// Where the turned picture's pixels go, as plain memory: taken once before the rows are
// shared out, since QImage's non-const accessors check for sharing on every call.
struct Target
{
    uchar* bits;
    qsizetype stride;

    quint32* line(int y) const { return reinterpret_cast<quint32*>(bits + qsizetype(y) * stride); }
};

struct Plan
{
    const uchar* source = nullptr;
    qsizetype sourceStride = 0;
    Side across;
    Side down;
    int width = 0;  // of the scaled picture
    int height = 0; // of the scaled picture
    int quarterTurns = 0;
    bool opaque = false;
    TurnedScale::Kernel kernel = TurnedScale::Kernel::Portable;
    Target target{nullptr, 0};

    const quint32* sourceLine(int y) const
    {
        return reinterpret_cast<const quint32*>(source + qsizetype(y) * sourceStride);
    }
};

// ---------------------------------------------------------------- the two passes
// Across: one source row weighed into four sums a scaled pixel (blue, green, red, alpha),
// each already divided by 16 as Qt does before weighing the rows. Down: the rows' sums
// weighed into the scaled row. Both exactly as Qt, which only repeats the first pass for
// every scaled row that reads the same source row.

quint32 channel(quint32 pixel, int c)
{
    return (pixel >> (8 * c)) & 0xffu;
}

void sumAcrossPlain(const Plan& plan, const quint32* row, quint32* sums)
{
    const quint32 step = quint32(plan.across.step);
    for (int x = 0; x < plan.width; ++x) {
        const Taps& taps = plan.across.taps[size_t(x)];
        const quint32* pixel = row + taps.first;
        for (int c = 0; c < 4; ++c) {
            quint32 sum = channel(pixel[0], c) * quint32(taps.firstWeight);
            for (int m = 1; m <= taps.middle; ++m)
                sum += channel(pixel[m], c) * step;
            sum += channel(pixel[taps.middle + 1], c) * quint32(taps.lastWeight);
            sums[4 * x + c] = sum >> 4;
        }
    }
}

quint32 sumDownPixel(const Plan& plan, const Taps& taps, const quint32* const* rows, int x)
{
    const quint32 step = quint32(plan.down.step);
    quint32 pixel = 0;
    for (int c = 0; c < 4; ++c) {
        const int i = 4 * x + c;
        quint32 sum = rows[0][i] * quint32(taps.firstWeight);
        for (int m = 1; m <= taps.middle; ++m)
            sum += rows[m][i] * step;
        sum += rows[taps.middle + 1][i] * quint32(taps.lastWeight);
        pixel |= (sum >> 24) << (8 * c);
    }
    return plan.opaque ? pixel | 0xff000000u : pixel;
}

void sumDownPlain(const Plan& plan, const Taps& taps, const quint32* const* rows, quint32* out)
{
    for (int x = 0; x < plan.width; ++x)
        out[x] = sumDownPixel(plan, taps, rows, x);
}

#if defined(TURNED_SCALE_X86)
// Four pixels' channels as (blue 0, blue 1, green 0, green 1, ...) for pixels 0 and 1,
// then the same for pixels 2 and 3.
__attribute__((target("sse4.1"))) inline __m128i fourSideBySide(const quint32* pixel)
{
    const __m128i order = _mm_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15);
    return _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pixel)), order);
}

__attribute__((target("sse4.1"))) void sumAcrossSse41(const Plan& plan, const quint32* row, quint32* sums)
{
    const Side& side = plan.across;
    const qint16* weights = side.groupWeights.data();
    if (side.groups == 1) {
        // The common case of a mild shrink, without the loop over fours.
        for (int x = 0; x < plan.width; ++x, weights += kGroupWeights) {
            const __m128i four = fourSideBySide(row + side.groupStart[size_t(x)]);
            const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights));
            const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + 8));
            const __m128i sum = _mm_add_epi32(_mm_madd_epi16(_mm_cvtepu8_epi16(four), first),
                                              _mm_madd_epi16(_mm_unpackhi_epi8(four, _mm_setzero_si128()), second));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(sums + 4 * x), _mm_srli_epi32(sum, 4));
        }
        return;
    }
    for (int x = 0; x < plan.width; ++x) {
        const quint32* pixel = row + side.groupStart[size_t(x)];
        __m128i sum = _mm_setzero_si128();
        for (int g = 0; g < side.groups; ++g, pixel += 4, weights += kGroupWeights) {
            const __m128i four = fourSideBySide(pixel);
            const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights));
            const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + 8));
            sum = _mm_add_epi32(sum, _mm_madd_epi16(_mm_cvtepu8_epi16(four), first));
            sum = _mm_add_epi32(sum, _mm_madd_epi16(_mm_unpackhi_epi8(four, _mm_setzero_si128()), second));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(sums + 4 * x), _mm_srli_epi32(sum, 4));
    }
}

__attribute__((target("avx2"))) void sumAcrossAvx2(const Plan& plan, const quint32* row, quint32* sums)
{
    const Side& side = plan.across;
    const qint16* weights = side.groupWeights.data();
    int x = 0;
    if (side.groups == 1) {
        // The common case of a mild shrink, two scaled pixels at a time: pixels 0 and 1
        // of both fours in one register, pixels 2 and 3 in the other.
        const __m256i order = _mm256_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15, 0, 4, 1, 5, 2, 6,
                                               3, 7, 8, 12, 9, 13, 10, 14, 11, 15);
        const __m256i zero = _mm256_setzero_si256();
        for (; x + 2 <= plan.width; x += 2, weights += 2 * kGroupWeights) {
            const __m128i left = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + side.groupStart[size_t(x)]));
            const __m128i right =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + side.groupStart[size_t(x) + 1]));
            const __m256i both = _mm256_shuffle_epi8(_mm256_inserti128_si256(_mm256_castsi128_si256(left), right, 1), order);
            const __m256i leftWeights = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights));
            const __m256i rightWeights = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + kGroupWeights));
            const __m256i firstPairs = _mm256_permute2x128_si256(leftWeights, rightWeights, 0x20);
            const __m256i secondPairs = _mm256_permute2x128_si256(leftWeights, rightWeights, 0x31);
            const __m256i sum = _mm256_add_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi8(both, zero), firstPairs),
                                                 _mm256_madd_epi16(_mm256_unpackhi_epi8(both, zero), secondPairs));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(sums + 4 * x), _mm256_srli_epi32(sum, 4));
        }
    }
    for (; x < plan.width; ++x) {
        const quint32* pixel = row + side.groupStart[size_t(x)];
        __m256i sum = _mm256_setzero_si256();
        for (int g = 0; g < side.groups; ++g, pixel += 4, weights += kGroupWeights) {
            const __m256i four = _mm256_cvtepu8_epi16(fourSideBySide(pixel));
            const __m256i weight = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights));
            sum = _mm256_add_epi32(sum, _mm256_madd_epi16(four, weight));
        }
        const __m128i both = _mm_add_epi32(_mm256_castsi256_si128(sum), _mm256_extracti128_si256(sum, 1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(sums + 4 * x), _mm_srli_epi32(both, 4));
    }
}

__attribute__((target("sse4.1"))) inline __m128i rowSums(const quint32* const* rows, int row, int x)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[row] + 4 * x));
}

__attribute__((target("sse4.1"))) void sumDownSse41(const Plan& plan, const Taps& taps, const quint32* const* rows,
                                                    quint32* out)
{
    const __m128i firstWeight = _mm_set1_epi32(taps.firstWeight);
    const __m128i step = _mm_set1_epi32(plan.down.step);
    const __m128i lastWeight = _mm_set1_epi32(taps.lastWeight);
    const quint32 alpha = plan.opaque ? 0xff000000u : 0u;
    const int lastRow = taps.middle + 1;
    for (int x = 0; x < plan.width; ++x) {
        __m128i sum = _mm_mullo_epi32(rowSums(rows, 0, x), firstWeight);
        for (int m = 1; m < lastRow; ++m)
            sum = _mm_add_epi32(sum, _mm_mullo_epi32(rowSums(rows, m, x), step));
        sum = _mm_add_epi32(sum, _mm_mullo_epi32(rowSums(rows, lastRow, x), lastWeight));
        sum = _mm_srli_epi32(sum, 24);
        sum = _mm_packus_epi16(_mm_packus_epi32(sum, sum), sum);
        out[x] = quint32(_mm_cvtsi128_si32(sum)) | alpha;
    }
}

__attribute__((target("avx2"))) inline __m256i rowSumsOfTwo(const quint32* const* rows, int row, int x)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows[row] + 4 * x));
}

// Two scaled pixels at a time.
__attribute__((target("avx2"))) void sumDownAvx2(const Plan& plan, const Taps& taps, const quint32* const* rows,
                                                 quint32* out)
{
    const __m256i firstWeight = _mm256_set1_epi32(taps.firstWeight);
    const __m256i step = _mm256_set1_epi32(plan.down.step);
    const __m256i lastWeight = _mm256_set1_epi32(taps.lastWeight);
    const quint32 alpha = plan.opaque ? 0xff000000u : 0u;
    const int lastRow = taps.middle + 1;
    int x = 0;
    for (; x + 2 <= plan.width; x += 2) {
        __m256i sum = _mm256_mullo_epi32(rowSumsOfTwo(rows, 0, x), firstWeight);
        for (int m = 1; m < lastRow; ++m)
            sum = _mm256_add_epi32(sum, _mm256_mullo_epi32(rowSumsOfTwo(rows, m, x), step));
        sum = _mm256_add_epi32(sum, _mm256_mullo_epi32(rowSumsOfTwo(rows, lastRow, x), lastWeight));
        sum = _mm256_srli_epi32(sum, 24);
        sum = _mm256_packus_epi16(_mm256_packus_epi32(sum, sum), sum);
        out[x] = quint32(_mm_cvtsi128_si32(_mm256_castsi256_si128(sum))) | alpha;
        out[x + 1] = quint32(_mm_cvtsi128_si32(_mm256_extracti128_si256(sum, 1))) | alpha;
    }
    for (; x < plan.width; ++x)
        out[x] = sumDownPixel(plan, taps, rows, x);
}
#endif

void sumAcross(const Plan& plan, const quint32* row, quint32* sums)
{
#if defined(TURNED_SCALE_X86)
    if (plan.kernel == TurnedScale::Kernel::Avx2 && plan.across.groups > 0)
        return sumAcrossAvx2(plan, row, sums);
    if (plan.kernel == TurnedScale::Kernel::Sse41 && plan.across.groups > 0)
        return sumAcrossSse41(plan, row, sums);
#endif
    sumAcrossPlain(plan, row, sums);
}

void sumDown(const Plan& plan, const Taps& taps, const quint32* const* rows, quint32* out)
{
#if defined(TURNED_SCALE_X86)
    if (plan.kernel == TurnedScale::Kernel::Avx2)
        return sumDownAvx2(plan, taps, rows, out);
    if (plan.kernel == TurnedScale::Kernel::Sse41)
        return sumDownSse41(plan, taps, rows, out);
#endif
    sumDownPlain(plan, taps, rows, out);
}

// ---------------------------------------------------------------- one thread's share

// A thread's working memory, kept between frames: the sums of the few source rows the
// scaled rows read (a ring, by source row) and the strip of scaled rows to turn.
struct Scratch
{
    std::vector<quint32> sums;
    std::vector<int> rowInSlot;
    std::vector<quint32> strip;
    std::vector<const quint32*> rows;
    int slotCount = 0;
    int slotSize = 0;

    void prepare(const Plan& plan)
    {
        slotCount = plan.down.widestSpan;
        slotSize = 4 * plan.width;
        sums.resize(size_t(slotCount) * size_t(slotSize));
        rowInSlot.assign(size_t(slotCount), -1);
        strip.resize(size_t(kStrip) * size_t(plan.width));
        rows.resize(size_t(slotCount));
    }

    // The sums of a source row; the rows one scaled row reads are consecutive and never
    // more than the ring holds, and later scaled rows read no earlier rows.
    const quint32* sumsOf(const Plan& plan, int sourceRow)
    {
        const int slot = sourceRow % slotCount;
        quint32* place = sums.data() + size_t(slot) * size_t(slotSize);
        if (rowInSlot[size_t(slot)] != sourceRow) {
            sumAcross(plan, plan.sourceLine(sourceRow), place);
            rowInSlot[size_t(slot)] = sourceRow;
        }
        return place;
    }
};

Scratch& threadScratch()
{
    thread_local Scratch scratch;
    return scratch;
}

void scaleRow(const Plan& plan, Scratch& scratch, int y, quint32* out)
{
    const Taps& taps = plan.down.taps[size_t(y)];
    for (int i = 0; i <= taps.middle + 1; ++i)
        scratch.rows[size_t(i)] = scratch.sumsOf(plan, taps.first + i);
    sumDown(plan, taps, scratch.rows.data(), out);
}

// The strip's scaled rows [y, y + count) into the turned picture. A quarter turn
// clockwise puts scaled pixel (x, y) at (height - 1 - y, x), three quarters at
// (y, width - 1 - x).
void placeSideways(const Plan& plan, const quint32* strip, int y, int count)
{
    const bool clockwise = plan.quarterTurns == 1;
    const int width = plan.width;
    // Turned column of strip row i.
    const auto column = [&](int i) { return clockwise ? plan.height - 1 - (y + i) : y + i; };
    const auto turnedRow = [&](int x) { return plan.target.line(clockwise ? x : width - 1 - x); };
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= count; i += 4) {
        // Clockwise the strip's rows land right to left: read them from the last.
        const quint32* r0 = strip + size_t(clockwise ? i + 3 : i) * size_t(width);
        const qsizetype rowStep = clockwise ? -width : width;
        const int left = clockwise ? column(i + 3) : column(i);
        int x = 0;
        for (; x + 4 <= width; x += 4) {
            const __m128i s0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r0 + x));
            const __m128i s1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r0 + rowStep + x));
            const __m128i s2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r0 + 2 * rowStep + x));
            const __m128i s3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r0 + 3 * rowStep + x));
            const __m128i t0 = _mm_unpacklo_epi32(s0, s1);
            const __m128i t1 = _mm_unpackhi_epi32(s0, s1);
            const __m128i t2 = _mm_unpacklo_epi32(s2, s3);
            const __m128i t3 = _mm_unpackhi_epi32(s2, s3);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(turnedRow(x) + left), _mm_unpacklo_epi64(t0, t2));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(turnedRow(x + 1) + left), _mm_unpackhi_epi64(t0, t2));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(turnedRow(x + 2) + left), _mm_unpacklo_epi64(t1, t3));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(turnedRow(x + 3) + left), _mm_unpackhi_epi64(t1, t3));
        }
        for (; x < width; ++x)
            for (int k = 0; k < 4; ++k)
                turnedRow(x)[column(i + k)] = strip[size_t(i + k) * size_t(width) + size_t(x)];
    }
#endif
    for (; i < count; ++i) {
        const quint32* line = strip + size_t(i) * size_t(width);
        const int at = column(i);
        for (int x = 0; x < width; ++x)
            turnedRow(x)[at] = line[x];
    }
}

void scaleBand(const Plan& plan, int firstRow, int endRow)
{
    Scratch& scratch = threadScratch();
    scratch.prepare(plan);
    for (int y = firstRow; y < endRow; y += kStrip) {
        const int count = std::min(kStrip, endRow - y);
        for (int i = 0; i < count; ++i) {
            if (plan.quarterTurns == 0) {
                scaleRow(plan, scratch, y + i, plan.target.line(y + i));
                continue;
            }
            quint32* line = scratch.strip.data() + size_t(i) * size_t(plan.width);
            scaleRow(plan, scratch, y + i, line);
            if (plan.quarterTurns == 2)
                std::reverse_copy(line, line + plan.width, plan.target.line(plan.height - 1 - (y + i)));
        }
        if (plan.quarterTurns % 2 != 0)
            placeSideways(plan, scratch.strip.data(), y, count);
    }
}

bool scaledHere(const QImage& frame, const QSize& scaledSize)
{
    // The formats Qt scales as they are, without a conversion first.
    const bool format =
        frame.format() == QImage::Format_RGB32 || frame.format() == QImage::Format_ARGB32_Premultiplied;
    return format && scaledSize.width() > 0 && scaledSize.height() > 0 && scaledSize.width() < frame.width()
        && scaledSize.height() < frame.height();
}

void copyMetadata(const QImage& frame, QImage& into)
{
    into.setColorSpace(frame.colorSpace());
    into.setDevicePixelRatio(frame.devicePixelRatio());
    into.setDotsPerMeterX(frame.dotsPerMeterX());
    into.setDotsPerMeterY(frame.dotsPerMeterY());
}

// The sampling of a frame this class scales itself; false for one left to Qt.
bool planned(const QImage& frame, const QSize& scaledSize, Plan& plan)
{
    if (!scaledHere(frame, scaledSize))
        return false;
    plan.across = shrinkingSide(frame.width(), scaledSize.width());
    plan.down = shrinkingSide(frame.height(), scaledSize.height());
    const qint64 rowSumBytes = qint64(plan.down.widestSpan) * scaledSize.width() * 4 * qint64(sizeof(quint32));
    if (!plan.across.inside || !plan.down.inside || rowSumBytes > kMaxRowSumBytes)
        return false;
    layOutGroups(plan.across, frame.width());
    plan.source = frame.constBits();
    plan.sourceStride = frame.bytesPerLine();
    plan.width = scaledSize.width();
    plan.height = scaledSize.height();
    plan.opaque = frame.format() == QImage::Format_RGB32;
    return true;
}

} // namespace

TurnedScale::Kernel TurnedScale::bestKernel()
{
    static const Kernel best = kernelAvailable(Kernel::Avx2) ? Kernel::Avx2
                             : kernelAvailable(Kernel::Sse41) ? Kernel::Sse41
                                                              : Kernel::Portable;
    return best;
}

bool TurnedScale::kernelAvailable(Kernel kernel)
{
#if defined(TURNED_SCALE_X86)
    __builtin_cpu_init();
    switch (kernel) {
    case Kernel::Portable: return true;
    case Kernel::Sse41: return __builtin_cpu_supports("sse4.1");
    case Kernel::Avx2: return __builtin_cpu_supports("sse4.1") && __builtin_cpu_supports("avx2");
    }
    return false;
#else
    return kernel == Kernel::Portable;
#endif
}

QImage TurnedScale::picture(const QImage& frame, const QSize& scaledSize, int quarterTurns, Kernel kernel)
{
    QImage result;
    pictureInto(frame, scaledSize, quarterTurns, result, kernel);
    return result;
}

void TurnedScale::pictureInto(const QImage& frame, const QSize& scaledSize, int quarterTurns, QImage& into,
                              Kernel kernel)
{
    quarterTurns = ((quarterTurns % 4) + 4) % 4;
    Plan plan;
    if (!planned(frame, scaledSize, plan)) {
        into = QuarterTurn::turned(frame.scaled(scaledSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                                   quarterTurns);
        return;
    }
    const QSize turnedSize = quarterTurns % 2 != 0 ? scaledSize.transposed() : scaledSize;
    if (into.size() != turnedSize || into.format() != frame.format() || !into.isDetached())
        into = QImage(turnedSize, frame.format());
    if (into.isNull())
        return;
    copyMetadata(frame, into);
    plan.quarterTurns = quarterTurns;
    plan.kernel = kernelAvailable(kernel) ? kernel : Kernel::Portable;
    plan.target = Target{into.bits(), into.bytesPerLine()};

    const int strips = (plan.height + kStrip - 1) / kStrip;
    // Twice as many bands as threads: when a helper is late, the others take its share.
    const int wanted = std::clamp(int(qint64(plan.width) * plan.height / kMinPixelsPerBand), 1,
                                  std::max(1, 2 * QThread::idealThreadCount()));
    const int stripsPerBand = (strips + std::min(wanted, strips) - 1) / std::min(wanted, strips);
    const int bands = (strips + stripsPerBand - 1) / stripsPerBand;
    const int rowsPerBand = stripsPerBand * kStrip;
    PoolBands::run(bands, [&](int band) {
        scaleBand(plan, band * rowsPerBand, std::min(plan.height, (band + 1) * rowsPerBand));
    });
}
