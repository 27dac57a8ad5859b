// The three frame encoders, checked by decoding what they produce.
#include "DebugLog.h"
#include "H264Encoder.h"
#include "H264FrameDecoder.h"
#include "JpegEncoder.h"
#include "JpegFrameDecoder.h"
#include "RawEncoder.h"
#include "TestPattern.h"

#include <QtTest>

#include <turbojpeg.h>

namespace {

// Each encoder is run on pictures from TestPattern, and its output goes through a matching decoder
// or, for raw frames, is compared byte for byte with the source rows. H.264 and JPEG lose detail,
// so their decoded pictures need only reach a minimum PSNR against the source. The H.264 test also
// parses the encoded stream to check which NAL units each frame carries. Wrong sizes, and for
// H.264 a wrong pixel format, must come back as FrameDropped.
constexpr double kMinPsnrDb = 35.0;

// NAL unit types of one Annex-B access unit, with the SPS bytes when present.
struct NalSummary
{
    QList<int> types;
    // Holds only the NAL header byte and the three bytes after it: profile, constraint flags and
    // level. Empty when the access unit has no SPS.
    QByteArray sps;
};

// Finds NAL units by the start code 00 00 01, which also matches the tail of the four-byte form.
// For 00 00 00 01 67 42 the match is at index 1, and 67 & 1f gives type 7, an SPS.
NalSummary summarize(const QByteArray& annexB)
{
    NalSummary summary;
    const int size = annexB.size();
    // The bound keeps the header byte at i + 3 inside the array, so a start code at the very end
    // is ignored.
    for (int i = 0; i + 3 < size; ++i) {
        if (annexB[i] == 0 && annexB[i + 1] == 0 && annexB[i + 2] == 1) {
            const int type = annexB[i + 3] & 0x1f;
            summary.types << type;
            if (type == 7)
                summary.sps = annexB.mid(i + 3, 4);
            // Together with the loop's ++i this steps past the start code and the header byte.
            i += 3;
        }
    }
    return summary;
}

} // namespace

class EncoderTest : public QObject
{
    Q_OBJECT
private slots:
    void h264StreamDecodesAtEveryPanelSize_data();
    void h264StreamDecodesAtEveryPanelSize();
    void h264RefusesWrongFramesAndSizes();
    void h264ReusesItsOutputBuffer();
    void jpegQualityByPanel();
    void jpegDecodesAsFullChroma_data();
    void jpegDecodesAsFullChroma();
    void rawCopiesRows();
};

// Widths 420 and 462 are not multiples of the 16-pixel macroblock, so the stream must crop its
// coded width (432 and 464) for the decoded size to match.
void EncoderTest::h264StreamDecodesAtEveryPanelSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("480x480") << QSize(480, 480);
    QTest::newRow("1920x480") << QSize(1920, 480);
    QTest::newRow("480x1920") << QSize(480, 1920);
    QTest::newRow("420x960") << QSize(420, 960);
    QTest::newRow("462x1920") << QSize(462, 1920);
}

void EncoderTest::h264StreamDecodesAtEveryPanelSize()
{
    QFETCH(QSize, size);
    std::unique_ptr<H264Encoder> encoder = H264Encoder::create(size);
    QVERIFY(encoder);
    QCOMPARE(encoder->frameSize(), size);
    // One decoder serves the whole stream, because pictures between IDR pictures are predicted
    // from earlier ones. Frames must therefore be decoded in order, with none left out.
    H264FrameDecoder decoder;
    QByteArray encoded;
    constexpr int kFrames = 25;
    for (int i = 0; i < kFrames; ++i) {
        const QImage frame = TestPattern::make(size, i);
        QCOMPARE(encoder->encode(frame, encoded), EncodeResult::Encoded);
        QVERIFY2(!encoded.isEmpty(), "no frame may be skipped");
        const NalSummary nals = summarize(encoded);
        const bool idr = nals.types.contains(5);
        // Frame 0 must be an IDR picture whatever the period is, since a decoder can't start
        // without one.
        QCOMPARE(idr, i % H264Encoder::kIntraPeriodFrames == 0);
        // Every IDR picture carries its SPS and PPS in front.
        QCOMPARE(nals.types.contains(7) && nals.types.contains(8), idr);
        // The comparison above has already proved that an SPS is present here, so its bytes can be
        // indexed; sps[0] is the NAL header.
        if (idr) {
            QCOMPARE(quint8(nals.sps[1]), quint8(66));  // baseline profile
            QVERIFY(quint8(nals.sps[2]) & 0x40);         // constraint_set1: constrained
        }
        const std::optional<DecodedFrame> decoded = decoder.decode(encoded);
        QVERIFY2(decoded, qPrintable(decoder.error()));
        // B slices would allow pictures to come out in another order, while this loop compares
        // each decoded picture with the frame just encoded.
        QVERIFY(!decoded->bSlice);
        QCOMPARE(decoded->image.size(), size);
        // The emulator's colour converter leaves the last (width % 8) columns of a
        // decoded picture unconverted, so those columns are left out of the comparison.
        const QRect compared(0, 0, size.width() - size.width() % 8, size.height());
        const double psnr = TestPattern::psnr(decoded->image.copy(compared), frame.copy(compared));
        QVERIFY2(psnr >= kMinPsnrDb, qPrintable(QStringLiteral("frame %1: %2 dB").arg(i).arg(psnr)));
    }
}

void EncoderTest::h264RefusesWrongFramesAndSizes()
{
    DebugLog::startCapture();
    QString refusal;
    QVERIFY(!H264Encoder::create(QSize(481, 480), &refusal));
    QCOMPARE(refusal, QStringLiteral("H.264 takes even widths and heights only"));
    // Cleared between cases so that text left by the previous refusal can't satisfy the next
    // check.
    refusal.clear();
    QVERIFY(!H264Encoder::create(QSize(0, 0), &refusal));
    QVERIFY(!refusal.isEmpty());
    QVERIFY(!H264Encoder::create(QSize(1, 1)));
    refusal.clear();
    // Both sides are even, so only the pixel limit applies: 4096 x 4096 is 16777216 pixels.
    QVERIFY(!H264Encoder::create(QSize(4096, 4096), &refusal));
    QCOMPARE(refusal, QStringLiteral("H.264 takes at most 9437184 pixels a picture"));
    QVERIFY(DebugLog::capturedContains(QStringLiteral("codec: ")));
    DebugLog::stopCapture();

    std::unique_ptr<H264Encoder> encoder = H264Encoder::create(QSize(480, 480));
    QVERIFY(encoder);
    // Filled beforehand to show that a refused frame empties the output, so old bytes can't be
    // sent as a new frame.
    QByteArray encoded("stale");
    QCOMPARE(encoder->encode(TestPattern::make(QSize(480, 320), 0), encoded),
             EncodeResult::FrameDropped);
    QVERIFY(encoded.isEmpty());
    // The size is right here, so it is the pixel format that gets the frame refused.
    const QImage gray = TestPattern::make(QSize(480, 480), 0).convertToFormat(QImage::Format_Grayscale8);
    QCOMPARE(encoder->encode(gray, encoded), EncodeResult::FrameDropped);
}

void EncoderTest::h264ReusesItsOutputBuffer()
{
    std::unique_ptr<H264Encoder> encoder = H264Encoder::create(QSize(480, 480));
    QVERIFY(encoder);
    QByteArray encoded;
    QCOMPARE(encoder->encode(TestPattern::make(QSize(480, 480), 0), encoded), EncodeResult::Encoded);
    // An unchanged address shows that later frames reuse the allocation. Keeping a copy of encoded
    // would share its data and force a new buffer on the next write, so the test holds only the
    // pointer.
    const char* storage = encoded.constData();
    for (int i = 1; i < 12; ++i) {
        QCOMPARE(encoder->encode(TestPattern::make(QSize(480, 480), i), encoded),
                 EncodeResult::Encoded);
        QCOMPARE(encoded.constData(), storage);
    }
}

void EncoderTest::jpegQualityByPanel()
{
    // This panel and the next have the same number of pixels but different qualities, so the area
    // alone does not decide.
    QCOMPARE(JpegEncoder::qualityForPanel(QSize(720, 1280)), 80);
    QCOMPARE(JpegEncoder::qualityForPanel(QSize(1280, 720)), 100);
    QCOMPARE(JpegEncoder::qualityForPanel(QSize(480, 480)), 100);

    const QImage frame = TestPattern::make(QSize(480, 480), 3);
    JpegEncoder best(frame.size(), 100);
    JpegEncoder lower(frame.size(), 80);
    QByteArray bestBytes;
    QByteArray lowerBytes;
    QCOMPARE(best.encode(frame, bestBytes), EncodeResult::Encoded);
    QCOMPARE(lower.encode(frame, lowerBytes), EncodeResult::Encoded);
    QVERIFY(lowerBytes.size() < bestBytes.size());
}

void EncoderTest::jpegDecodesAsFullChroma_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("format");
    QTest::newRow("480x480 ARGB32") << QSize(480, 480) << int(QImage::Format_ARGB32);
    QTest::newRow("720x1280 RGB32") << QSize(720, 1280) << int(QImage::Format_RGB32);
    QTest::newRow("1920x480 premultiplied")
        << QSize(1920, 480) << int(QImage::Format_ARGB32_Premultiplied);
}

void EncoderTest::jpegDecodesAsFullChroma()
{
    QFETCH(QSize, size);
    QFETCH(int, format);
    JpegEncoder encoder(size, JpegEncoder::qualityForPanel(size));
    JpegFrameDecoder decoder;
    QByteArray encoded;
    for (int i = 0; i < 3; ++i) {
        const QImage frame = TestPattern::make(size, i).convertToFormat(QImage::Format(format));
        QCOMPARE(encoder.encode(frame, encoded), EncodeResult::Encoded);
        const QImage decoded = decoder.decode(encoded);
        QVERIFY2(!decoded.isNull(), qPrintable(decoder.error()));
        // 4:4:4 keeps colour at full resolution; subsampling would blur coloured edges.
        QCOMPARE(decoder.lastSubsampling(), int(TJSAMP_444));
        QVERIFY(TestPattern::psnr(decoded, frame) >= kMinPsnrDb);
    }
    QByteArray stale("stale");
    QCOMPARE(encoder.encode(TestPattern::make(QSize(16, 16), 0), stale), EncodeResult::FrameDropped);
}

void EncoderTest::rawCopiesRows()
{
    const QImage frame = TestPattern::make(QSize(420, 960), 7);
    RawEncoder encoder(frame.size());
    QByteArray encoded;
    QCOMPARE(encoder.encode(frame, encoded), EncodeResult::Encoded);
    QCOMPARE(encoded.size(), 420 * 4 * 960);
    // Row 1 would expose a wrong row stride that row 0 can't show, and row 959 checks the end of
    // the buffer.
    for (int row : {0, 1, 480, 959})
        QCOMPARE(encoded.mid(row * 420 * 4, 420 * 4),
                 QByteArray(reinterpret_cast<const char*>(frame.constScanLine(row)), 420 * 4));
    // One row too many is enough for a refusal.
    QCOMPARE(encoder.encode(TestPattern::make(QSize(420, 961), 0), encoded),
             EncodeResult::FrameDropped);
}

QTEST_GUILESS_MAIN(EncoderTest)
#include "EncoderTest.moc"
