// The theme file format: golden section bytes, the section loop over damaged files, the
// bounds on counts, the two passes and the background reader used for thumbnails.
#include "BackgroundSection.h"
#include "CaptureSection.h"
#include "DebugLog.h"
#include "ItemSectionHead.h"
#include "TestBytes.h"
#include "ThemeFileReader.h"
#include "ThemeFileSections.h"
#include "ThemeSectionDispatcher.h"
#include "ThemeSectionProvider.h"
#include "ThemeSectionReader.h"
#include "ThemeSectionTag.h"
#include "ThemeSectionWriter.h"
#include "ThemeStream.h"
#include "ThemeThumbnailReader.h"

#include <QBuffer>
#include <QFont>
#include <QtTest>

namespace {

using Outcome = ThemeFileContent::Outcome;

// Frames one section whose payload is the tag as four big-endian bytes followed by body. With an
// empty body the payload is just those 4 bytes, the size the dispatch test expects for tag 145.
QByteArray sectionWithTag(int tag, const QByteArray& body = QByteArray())
{
    return TestBytes::section(TestBytes().be32(quint32(tag)).raw(body).bytes());
}

using ThemeFileSections::backgroundSection;
using ThemeFileSections::tagsOf;

// Remembers the largest read the section loop asked of its device.
class RecordingBuffer : public QBuffer
{
public:
    // Starts at 0 and can only grow, so one oversized request during the parse is still visible
    // after the read has ended.
    qint64 largestRequest = 0;

protected:
    // maxSize is the room the caller asks to fill, not the bytes that exist. Noting it before
    // delegating catches a request for 0x7FFFFFF0 bytes even though QBuffer would hand back just
    // the 10 that are left.
    qint64 readData(char* data, qint64 maxSize) override
    {
        largestRequest = std::max(largestRequest, maxSize);
        return QBuffer::readData(data, maxSize);
    }
};

// A provider that only notes which payloads reach it.
class RecordingProvider : public ThemeSectionProvider
{
public:
    // The log is borrowed and shared: several providers append to one list, so the order of calls
    // across them can be compared. It must outlive them, and the dispatch test declares it first.
    RecordingProvider(int tag, QStringList* log)
        : m_tag(tag)
        , m_log(log)
    {
    }
    int sectionTag() const override { return m_tag; }
    // The interface demands a section to save; a bare tag is enough because the dispatch test
    // drives loading alone.
    QByteArray saveSection(const ThemeSaveContext&) override { return sectionWithTag(m_tag); }
    // Appends one entry of tag, payload size and rotation. The payload still begins with its tag,
    // so the body "bg" under tag 144 at rotation 3 is logged as "144:6:3".
    void loadSection(const QByteArray& payload, const ThemeLoadContext& context) override
    {
        *m_log << QStringLiteral("%1:%2:%3").arg(m_tag).arg(payload.size()).arg(context.rotation);
    }

private:
    int m_tag;
    QStringList* m_log;
};

// The smallest item group of each item section as the panels would write it.
QByteArray minimalGroup(int tag)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Pinned before the first value goes in: the encoding of types such as QFont depends on the
    // stream version, and the size of this group is later compared with minGroupBytes.
    ThemeStream::pin(out);
    // A null QString is stored as a four-byte marker with no characters behind it, which keeps the
    // group as short as its fields allow. The font takes the same empty name as its family for
    // that reason.
    const QString empty;
    const QFont font(empty);
    // The C++ type of each value decides how many bytes it takes: false writes one byte, qint32(0)
    // four, and 0.0 goes out as a floating point number. Changing a literal here changes the group
    // size.
    switch (tag) {
    case ThemeSectionTag::kCustomText:
    case ThemeSectionTag::kDateTime:
        out << empty << QPointF() << QColor() << font << empty << 0.0 << qint32(0);
        break;
    case ThemeSectionTag::kSystemInfo:
        // A group of this section carries two text parts but one set of four numbers, so the loop
        // writes the text fields twice and the numbers follow once.
        for (int i = 0; i < 2; ++i)
            out << empty << QPointF() << QColor() << font << empty << 0.0 << false;
        out << qint32(0) << qint32(1) << qint32(11) << qint32(10);
        break;
    case ThemeSectionTag::kIcons:
        out << empty << QPointF() << QSize() << 0.0 << empty;
        break;
    case ThemeSectionTag::kArcs:
        out << empty << QRectF() << QColor() << font << QByteArray() << 0.0 << false << qint32(0) << qint32(1)
            << qint32(11) << qint32(10);
        break;
    case ThemeSectionTag::kBars:
        out << empty << QRectF() << QByteArray() << 0.0 << false << qint32(0) << qint32(1) << qint32(11)
            << qint32(10);
        break;
    }
    // The stream writes straight into the array without buffering, so bytes is complete here
    // although out still exists.
    return bytes;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data is not
// a test itself: it fills the table from which the slot of the same name without the suffix is run
// once per row. Renaming one of a pair without the other breaks the link.
class ThemeFormatTest : public QObject
{
    Q_OBJECT

private slots:
    void emptyItemSectionIsGolden();
    void captureSectionIsGolden();
    void backgroundSectionIsGolden();
    void streamsArePinnedToVersion18();
    void sectionsRoundTrip();
    void backgroundRotationIsClamped_data();
    void backgroundRotationIsClamped();
    void shortBackgroundPayloadKeepsWhatItHas();
    void backgroundColourKindIsChecked_data();
    void backgroundColourKindIsChecked();
    void backgroundAndCaptureFieldsAreChecked_data();
    void backgroundAndCaptureFieldsAreChecked();
    void sectionLoopOnDamagedFiles_data();
    void sectionLoopOnDamagedFiles();
    void hugeLengthIsNeverAllocated();
    void countsAreBounded_data();
    void countsAreBounded();
    void fullSectionsKeepEveryGroup_data();
    void fullSectionsKeepEveryGroup();
    void backgroundGoesFirstThenOthersInFileOrder();
    void thumbnailReaderFindsTheBackground();
};

void ThemeFormatTest::emptyItemSectionIsGolden()
{
    ThemeSectionWriter section(ThemeSectionTag::kCustomText);
    ItemSectionHead{false, 0}.write(section);
    const QByteArray bytes = section.finish();
    // The length is little-endian and counts its own four bytes, while what follows is big-endian:
    // 4 for the length, 4 for the tag 0x81, 1 for the flag and 4 for the count make 13, or 0D.
    QCOMPARE(bytes, QByteArray::fromHex("0D000000" "00000081" "00" "00000000"));
    // The same bytes built with the helper tie TestBytes to the literal hex above, so later tests
    // can rely on its le32, be32 and flag.
    QCOMPARE(bytes, TestBytes().le32(13).be32(0x81).flag(false).be32(0).bytes());
}

void ThemeFormatTest::captureSectionIsGolden()
{
    CaptureSection values;
    values.showFrame = true;
    values.x = 10;
    values.y = -20;
    values.width = 480;
    values.height = 320;
    values.visible = false;
    const QByteArray bytes = values.toSection();
    // The sum is 4 for the length, 4 for the tag, 1 for the frame flag, 16 for the four area
    // numbers and 1 for the visible flag.
    QCOMPARE(bytes.size(), 26);
    QCOMPARE(bytes, TestBytes()
                        .le32(26)
                        .be32(145)
                        .flag(true)
                        .be32(10)
                        .be32(quint32(-20))
                        .be32(480)
                        .be32(320)
                        .flag(false)
                        .bytes());
}

void ThemeFormatTest::backgroundSectionIsGolden()
{
    const QByteArray bytes = backgroundSection(BackgroundSection::Picture, QColor(18, 52, 86), QStringLiteral("bg.png"), 2);
    // Spelled out by hand in file order: tag, type, colour, rotation, visible flag, file name. A
    // round trip alone would not notice two fields swapped in both the writer and the reader.
    const QByteArray payload = TestBytes()
                                   .be32(144)
                                   .be32(1)
                                   .rgbColour(18, 52, 86)
                                   .be32(2)
                                   .flag(true)
                                   .string(QStringLiteral("bg.png"))
                                   .bytes();
    QCOMPARE(bytes, TestBytes::section(payload));
}

void ThemeFormatTest::streamsArePinnedToVersion18()
{
    ThemeSectionWriter writer(ThemeSectionTag::kArcs);
    QCOMPARE(writer.stream().version(), int(QDataStream::Qt_5_12));
    QCOMPARE(writer.stream().byteOrder(), QDataStream::BigEndian);
    // A reader takes a payload without its length, so these four bytes are the tag alone: 0x85 is
    // 133.
    ThemeSectionReader reader(QByteArray::fromHex("00000085"));
    QCOMPARE(reader.stream().version(), int(QDataStream::Qt_5_12));
    QCOMPARE(reader.tag(), 133);

    // The font is where later stream versions differ: the pinned writer must match 18.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(21);
    writer.stream() << font;
    QByteArray expected;
    QDataStream v18(&expected, QIODevice::WriteOnly);
    v18.setVersion(QDataStream::Qt_5_12);
    // The leading zero holds the place of the length. It has to be there before the tag and the
    // font, because patchLength below fills in those first four bytes once the total size is
    // known.
    v18 << qint32(0) << qint32(133) << font;
    QByteArray latest;
    QDataStream v515(&latest, QIODevice::WriteOnly);
    v515.setVersion(QDataStream::Qt_5_15);
    v515 << qint32(0) << qint32(133) << font;
    QByteArray written = writer.finish();
    ThemeSectionWriter::patchLength(expected);
    QCOMPARE(written, expected);
    QVERIFY(written != latest);
}

void ThemeFormatTest::sectionsRoundTrip()
{
    BackgroundSection background;
    background.type = BackgroundSection::Video;
    // An alpha of 4 instead of the opaque 255 shows that the fourth channel is stored too.
    background.colour = QColor(1, 2, 3, 4);
    background.rotation = 3;
    background.visible = true;
    background.fileName = QStringLiteral("clip.mp4");
    // toSection returns the section with its length, fromPayload expects it without; mid(4) drops
    // those four bytes.
    const BackgroundSection readBack = BackgroundSection::fromPayload(background.toSection().mid(4));
    QCOMPARE(readBack.type, background.type);
    QCOMPARE(readBack.colour, background.colour);
    QCOMPARE(readBack.rotation, 3);
    QCOMPARE(readBack.visible, true);
    QCOMPARE(readBack.fileName, background.fileName);

    CaptureSection capture;
    capture.showFrame = true;
    capture.x = -5;
    capture.y = 7;
    capture.width = 800;
    capture.height = 600;
    capture.visible = true;
    const CaptureSection captureBack = CaptureSection::fromPayload(capture.toSection().mid(4));
    // Comparing the encoded bytes checks all six fields at once, since the golden test shows that
    // each of them reaches the section.
    QCOMPARE(captureBack.toSection(), capture.toSection());
}

void ThemeFormatTest::backgroundRotationIsClamped_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("read");
    QTest::newRow("in range") << 2 << 2;
    QTest::newRow("above") << 7 << 3;
    QTest::newRow("far above") << 0x7FFFFFFF << 3;
    // This row tells clamping from masking: -2 & 3 would give 2, while the clamp gives 0.
    QTest::newRow("negative") << -2 << 0;
}

void ThemeFormatTest::backgroundRotationIsClamped()
{
    QFETCH(int, stored);
    QFETCH(int, read);
    // The cast keeps the bit pattern of a negative number, so -2 is stored as FFFFFFFE and the
    // reader has to see it as signed again.
    const QByteArray payload = TestBytes()
                                   .be32(144)
                                   .be32(0)
                                   .rgbColour(0, 0, 0)
                                   .be32(quint32(stored))
                                   .flag(true)
                                   .string(QString())
                                   .bytes();
    QCOMPARE(BackgroundSection::fromPayload(payload).rotation, read);
}

void ThemeFormatTest::shortBackgroundPayloadKeepsWhatItHas()
{
    // Type and colour present, the rest cut off inside the rotation.
    const QByteArray payload = TestBytes().be32(144).be32(1).rgbColour(9, 8, 7).u8(0).u8(0).bytes();
    // Two of the rotation's four bytes are present. The half-read number is not used and rotation
    // stays 0, while the type and colour read before it are kept.
    const BackgroundSection values = BackgroundSection::fromPayload(payload);
    QCOMPARE(values.type, 1);
    QCOMPARE(values.colour, QColor(9, 8, 7));
    QCOMPARE(values.rotation, 0);
    // Shown: a section cut short never hands the canvas to the screen capture.
    QCOMPARE(values.visible, true);
    QVERIFY(values.fileName.isEmpty());

    // A string whose byte count runs past the end is dropped, not allocated.
    const QByteArray longName = TestBytes()
                                    .be32(144)
                                    .be32(1)
                                    .rgbColour(9, 8, 7)
                                    .be32(0)
                                    .flag(true)
                                    .be32(0x7FFFFFFE)
                                    .raw("ab")
                                    .bytes();
    // The claimed count 0x7FFFFFFE is even because Qt's string format counts bytes of two-byte
    // characters and refuses an odd count outright; an odd one would not get as far as the length
    // check. Two bytes actually follow.
    QVERIFY(BackgroundSection::fromPayload(longName).fileName.isEmpty());
}

void ThemeFormatTest::backgroundColourKindIsChecked_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("taken");
    QTest::newRow("rgb") << 1 << true;
    QTest::newRow("hsv") << 2 << true;
    QTest::newRow("extended rgb") << 5 << true;
    // Qt's colour kinds end at ExtendedRgb, which is 5, so 6 is the first value above the range.
    QTest::newRow("one past the kinds") << 6 << false;
    QTest::newRow("7f") << 0x7F << false;
    QTest::newRow("ff") << 0xFF << false;
}

void ThemeFormatTest::backgroundColourKindIsChecked()
{
    // Qt's reader would store any kind byte in its enum (UBSan: not a valid value); the
    // thumbnails read this section from downloaded themes.
    QFETCH(int, kind);
    QFETCH(bool, taken);
    // The colour is written as its raw parts, a kind byte and five 16-bit numbers, because
    // rgbColour offers no way to choose the kind. The channels are not zero, so a colour that was
    // taken differs from black.
    const QByteArray payload = TestBytes()
                                   .be32(144)
                                   .be32(0)
                                   .u8(quint8(kind))
                                   .be16(0xFFFF)
                                   .be16(0x1111)
                                   .be16(0x2222)
                                   .be16(0x3333)
                                   .be16(0)
                                   .be32(1)
                                   .flag(true)
                                   .string(QString())
                                   .bytes();
    const BackgroundSection values = BackgroundSection::fromPayload(payload);
    // Refused: the default black background, shown.
    QCOMPARE(values.colour == QColor(Qt::black), !taken);
    // The rotation stands behind the colour in the payload. The stored 1 turning into the default
    // 0 shows that a refused colour also drops the fields after it.
    QCOMPARE(values.rotation, taken ? 1 : 0);
    QCOMPARE(values.visible, true);
    QVERIFY(values.colour.spec() >= QColor::Invalid && values.colour.spec() <= QColor::ExtendedRgb);

    // Starts out as an invalid colour, which does not equal black. In the refused rows the match
    // below therefore proves that readBackground wrote the default itself.
    QColor thumbnail;
    const ThemeFileContent content = ThemeFileReader::parse(TestBytes::section(payload));
    ThemeThumbnailReader::readBackground(content, QStringLiteral("/nowhere"), thumbnail);
    QCOMPARE(thumbnail == QColor(Qt::black), !taken);
}

void ThemeFormatTest::backgroundAndCaptureFieldsAreChecked_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("refused"); // the field the log names; empty when taken

    // The visibility goes in as a raw byte instead of a flag, so a row can store 2, a value no
    // bool would produce.
    const auto background = [](quint32 type, quint8 visible, const QString& name) {
        return TestBytes().be32(144).be32(type).rgbColour(1, 2, 3).be32(1).u8(visible).string(name).bytes();
    };
    const QString picture = QStringLiteral("bg.png");
    QTest::newRow("144 valid") << background(1, 1, picture) << QString();
    QTest::newRow("144 type 4") << background(4, 1, picture) << QStringLiteral("type");
    // Read as signed this is -1, so the type needs a lower bound as well as the upper one tested
    // by type 4.
    QTest::newRow("144 type -1") << background(0xFFFFFFFF, 1, picture) << QStringLiteral("type");
    QTest::newRow("144 visibility byte 2") << background(1, 2, picture) << QStringLiteral("visibility");
    QTest::newRow("144 file name with ..") << background(1, 1, QStringLiteral("../bg.png")) << QStringLiteral("file name");
    QTest::newRow("144 file name with a folder") << background(2, 1, QStringLiteral("a/bg.mp4"))
                                                 << QStringLiteral("file name");

    const auto capture = [](quint8 frame, qint32 x, qint32 y, qint32 width, qint32 height, quint8 visible) {
        return TestBytes()
            .be32(145)
            .u8(frame)
            .be32(quint32(x))
            .be32(quint32(y))
            .be32(quint32(width))
            .be32(quint32(height))
            .u8(visible)
            .bytes();
    };
    QTest::newRow("145 valid") << capture(1, -20, 30, 480, 320, 0) << QString();
    QTest::newRow("145 show frame byte 2") << capture(2, 0, 0, 480, 320, 1) << QStringLiteral("show frame");
    // The area as stored: the capture panel bounds it.
    QTest::newRow("145 area beyond any screen") << capture(1, -9000, 0x7FFFFFFF, 0, -1, 1) << QString();
    QTest::newRow("145 visibility byte 7") << capture(1, 0, 0, 480, 320, 7) << QStringLiteral("visibility");
}

void ThemeFormatTest::backgroundAndCaptureFieldsAreChecked()
{
    QFETCH(QByteArray, payload);
    QFETCH(QString, refused);
    // Capturing starts before the payload is read, since the refusal is logged during that read.
    DebugLog::startCapture();
    QByteArray read;
    QByteArray nothing;
    // A temporary reader takes the tag just to choose the section type. fromPayload is then given
    // the whole payload, tag included.
    if (ThemeSectionReader(payload).tag() == ThemeSectionTag::kBackground) {
        read = BackgroundSection::fromPayload(payload).toSection();
        // A default section in encoded form is the yardstick for a refusal: if even one stored
        // field had been taken, the bytes would differ.
        nothing = BackgroundSection().toSection();
    } else {
        read = CaptureSection::fromPayload(payload).toSection();
        nothing = CaptureSection().toSection();
    }
    const QStringList refusals = DebugLog::captured().filter(QStringLiteral(" refused: "));
    // Capturing ends before the checks because a failing QCOMPARE returns from the function at
    // once and would leave it switched on for later tests.
    DebugLog::stopCapture();
    if (refused.isEmpty()) {
        QVERIFY(refusals.isEmpty());
        // Writing the values back must give the stored bytes again, so out-of-screen areas such as
        // x -9000 or width 0 have to pass through unchanged.
        QCOMPARE(read, TestBytes::section(payload));
        return;
    }
    // Refused whole: nothing of it is taken.
    QCOMPARE(read, nothing);
    QCOMPARE(refusals.size(), 1);
    QCOMPARE(refusals.first(), QStringLiteral("section %1 refused: %2").arg(ThemeSectionReader(payload).tag()).arg(refused));
}

void ThemeFormatTest::sectionLoopOnDamagedFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<int>>("tags");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("corruptedLogged");

    // An item section with five zero bytes as body, that is a flag that is off and a count of 0.
    // It is 13 bytes long and reads as a valid, empty section.
    const QByteArray text = sectionWithTag(129, QByteArray::fromHex("0000000000"));
    const QByteArray capture = CaptureSection().toSection();

    QTest::newRow("empty file") << QByteArray() << QList<int>{} << int(Outcome::Whole) << false;
    QTest::newRow("whole") << text + capture << QList<int>{129, 145} << int(Outcome::Whole) << false;
    // A length below 4 cannot even cover its own field. The loop steps over those four bytes and
    // goes on, so both real sections behind it are found.
    QTest::newRow("length 2 consumes 4 bytes")
        << TestBytes().le32(2).raw(text).raw(capture).bytes() << QList<int>{129, 145} << int(Outcome::Whole)
        << false;
    QTest::newRow("length 0 and 3") << TestBytes().le32(0).le32(3).raw(capture).bytes() << QList<int>{145}
                                    << int(Outcome::Whole) << false;
    // Taken as a signed number this length would be -1 and pass for one of the short lengths
    // above. The row requires it to count as far too long and to end the loop.
    QTest::newRow("length 0xFFFFFFFF") << text + TestBytes().le32(0xFFFFFFFF).raw("abc").bytes() << QList<int>{129}
                                       << int(Outcome::Truncated) << true;
    QTest::newRow("past the end") << text + TestBytes().le32(100).raw(QByteArray(10, 'x')).bytes()
                                  << QList<int>{129} << int(Outcome::Truncated) << true;
    // The length says 26 but 25 bytes are there. An incomplete section is dropped whole, while the
    // ones before it are kept.
    QTest::newRow("last section one byte short") << text + capture.left(capture.size() - 1) << QList<int>{129}
                                                 << int(Outcome::Truncated) << true;
    // One to three bytes cannot hold a length. They get an outcome of their own and are not logged
    // as corruption, since the sections before them are complete.
    for (int stray = 1; stray <= 3; ++stray) {
        QTest::newRow(qPrintable(QStringLiteral("%1 stray bytes").arg(stray)))
            << text + capture + QByteArray(stray, '\x07') << QList<int>{129, 145} << int(Outcome::StrayBytes)
            << false;
    }
    QTest::newRow("unknown tag kept as a block") << sectionWithTag(137, "xyz") + capture << QList<int>{137, 145}
                                                 << int(Outcome::Whole) << false;
    // Length 6 leaves a payload of 2 bytes, too few for a tag. The block is kept as kNone, and
    // because its length was sound the next section still starts in the right place.
    QTest::newRow("payload too short for a tag") << TestBytes().le32(6).raw("ab").raw(capture).bytes()
                                                 << QList<int>{ThemeSectionTag::kNone, 145}
                                                 << int(Outcome::Whole) << false;
    QByteArray endless;
    for (int i = 0; i < ThemeFileReader::kMaxSections + 5; ++i)
        endless += capture;
    QList<int> kept;
    for (int i = 0; i < ThemeFileReader::kMaxSections; ++i)
        kept << 145;
    QTest::newRow("more sections than any theme has") << endless << kept << int(Outcome::Truncated) << true;
    // Zero lengths are steps like sections: a file of zeros ends after kMaxSections of them.
    QTest::newRow("zero lengths up to the limit, then a section")
        << text + QByteArray(4 * (ThemeFileReader::kMaxSections - 2), '\0') + capture << QList<int>{129, 145}
        << int(Outcome::Whole) << false;
    // Together with the text section the zeros take kMaxSections + 1 steps, so the loop stops
    // before the capture section. In the row above, 1 + (kMaxSections - 2) + 1 steps just fit.
    QTest::newRow("zero lengths past the limit")
        << text + QByteArray(4 * ThemeFileReader::kMaxSections, '\0') + capture << QList<int>{129}
        << int(Outcome::Truncated) << true;
    // The framing is sound and only the count inside is absurd, so the loop keeps the block.
    // Bounding the count is left to ItemSectionHead.
    QTest::newRow("count 0x7FFFFFFF, no groups")
        << TestBytes::section(TestBytes().be32(130).flag(true).be32(0x7FFFFFFF).bytes()) + capture
        << QList<int>{130, 145} << int(Outcome::Whole) << false;
}

void ThemeFormatTest::sectionLoopOnDamagedFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<int>, tags);
    QFETCH(int, outcome);
    QFETCH(bool, corruptedLogged);

    DebugLog::startCapture();
    const ThemeFileContent content = ThemeFileReader::parse(file);
    const bool logged = DebugLog::capturedContains(QStringLiteral("data corrupted"));
    DebugLog::stopCapture();
    QCOMPARE(tagsOf(content), tags);
    QCOMPARE(int(content.outcome), outcome);
    QCOMPARE(logged, corruptedLogged);

    // Every block handed on reads safely: item heads finish at once on absurd counts.
    for (const ThemeSectionBlock& block : content.sections) {
        if (!ThemeSectionTag::isItemSection(block.tag))
            continue;
        ThemeSectionReader reader(block.payload);
        const ItemSectionHead head = ItemSectionHead::read(reader, block.tag);
        // A group needs at least one byte, so a head may not promise more groups than bytes
        // remain. For the count 0x7FFFFFFF with nothing behind it, the head has to give 0.
        QVERIFY(head.count <= reader.bytesLeft());
    }
}

void ThemeFormatTest::hugeLengthIsNeverAllocated()
{
    const QByteArray file = TestBytes().le32(0x7FFFFFF0).raw("0123456789").bytes();
    // QBuffer opens itself unbuffered, so the sizes arriving in readData are those the loop asked
    // for and not chunks chosen by QIODevice.
    RecordingBuffer device;
    device.setData(file);
    device.open(QIODevice::ReadOnly);
    const ThemeFileContent content = ThemeFileReader::read(device);
    QCOMPARE(int(content.outcome), int(Outcome::Truncated));
    QVERIFY(content.sections.isEmpty());
    // The file has 14 bytes, 4 for the length and 10 of content. A loop that trusted the length
    // would ask for about 2 GB.
    QVERIFY2(device.largestRequest <= file.size(), qPrintable(QString::number(device.largestRequest)));
}

void ThemeFormatTest::countsAreBounded_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("bytesAfterHead");
    QTest::addColumn<int>("minGroupBytes");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("bounded");
    QTest::newRow("negative") << -1 << 1000 << 10 << 20 << 0;
    QTest::newRow("zero") << 0 << 1000 << 10 << 20 << 0;
    QTest::newRow("within") << 3 << 1000 << 10 << 20 << 3;
    QTest::newRow("limit") << 25 << 1000 << 10 << 20 << 20;
    // 45 bytes hold 4 whole groups of 10, and the 5 left over do not count as a group. In the row
    // above the bytes would allow 100, so the limit of 20 decides.
    QTest::newRow("bytes left") << 20 << 45 << 10 << 20 << 4;
    QTest::newRow("nothing left") << 0x7FFFFFFF << 0 << 10 << 20 << 0;
}

void ThemeFormatTest::countsAreBounded()
{
    QFETCH(int, stored);
    QFETCH(int, bytesAfterHead);
    QFETCH(int, minGroupBytes);
    QFETCH(int, limit);
    QFETCH(int, bounded);
    const QByteArray payload = TestBytes().be32(129).raw(QByteArray(bytesAfterHead, '\0')).bytes();
    ThemeSectionReader reader(payload);
    // The reader has already consumed the tag, so just the filler bytes are left.
    QCOMPARE(reader.bytesLeft(), qint64(bytesAfterHead));
    QCOMPARE(reader.boundedCount(stored, minGroupBytes, limit), bounded);
}

void ThemeFormatTest::fullSectionsKeepEveryGroup_data()
{
    QTest::addColumn<int>("tag");
    for (int tag : {129, 130, 131, 132, 133, 134})
        QTest::newRow(qPrintable(QString::number(tag))) << tag;
}

void ThemeFormatTest::fullSectionsKeepEveryGroup()
{
    // The bound must never cut real groups: a panel full of the smallest groups keeps all.
    QFETCH(int, tag);
    const QByteArray group = minimalGroup(tag);
    // If minGroupBytes were larger than a real group, the bound would cut valid files: with 50
    // assumed and 40 real, 20 groups are 800 bytes and only 16 would be kept.
    QVERIFY2(group.size() >= ItemSectionHead::minGroupBytes(tag),
             qPrintable(QStringLiteral("%1 < %2").arg(group.size()).arg(ItemSectionHead::minGroupBytes(tag))));
    const int limit = ItemSectionHead::limitFor(tag);
    ThemeSectionWriter section(tag);
    ItemSectionHead{true, limit}.write(section);
    // writeRawData adds no length of its own. Streaming the array with << would put a four-byte
    // count before each group, and the padding could hide a bound that is too strict.
    for (int i = 0; i < limit; ++i)
        section.stream().writeRawData(group.constData(), group.size());
    ThemeSectionReader reader(section.finish().mid(4));
    const ItemSectionHead head = ItemSectionHead::read(reader, tag);
    QCOMPARE(head.count, limit);
    QCOMPARE(head.enabled, true);
}

void ThemeFormatTest::backgroundGoesFirstThenOthersInFileOrder()
{
    QStringList log;
    RecordingProvider text(129, &log), background(144, &log), capture(145, &log), arcs(133, &log);
    const QByteArray file = sectionWithTag(129, "a") + sectionWithTag(145) + sectionWithTag(137, "zz")
                            + sectionWithTag(144, "bg") + sectionWithTag(134) + sectionWithTag(129, "bb")
                            + sectionWithTag(144, "x");
    ThemeLoadContext context;
    context.rotation = 3;
    // The providers are listed in another order than the sections, so the expected log can only
    // follow the file. Both 144 sections come first, in their own file order, and each repeated
    // section is delivered. The arcs provider has no section here and is not called.
    ThemeSectionDispatcher::dispatch(ThemeFileReader::parse(file), {&text, &capture, &background, &arcs}, context);
    // 137 belongs to nobody, 134 has no panel yet: both skipped.
    QCOMPARE(log, (QStringList{"144:6:3", "144:5:3", "129:5:3", "145:4:3", "129:6:3"}));
}

void ThemeFormatTest::thumbnailReaderFindsTheBackground()
{
    const QString folder = QStringLiteral("/t/theme_x");
    QColor colour = Qt::green;

    // Two plain colours, a picture and a video compete. The last plain colour, blue, must win over
    // red, the white stored with the picture and video must not replace it, and the picture
    // supplies the path.
    const QByteArray mixed = backgroundSection(0, Qt::red, QString()) + sectionWithTag(129)
                             + backgroundSection(0, Qt::blue, QString())
                             + backgroundSection(1, Qt::white, QStringLiteral("p.png"))
                             + backgroundSection(2, Qt::white, QStringLiteral("v.mp4"));
    QCOMPARE(ThemeThumbnailReader::readBackground(ThemeFileReader::parse(mixed), folder, colour),
             folder + QStringLiteral("/res/p.png"));
    QCOMPARE(colour, QColor(Qt::blue));

    colour = Qt::green;
    QVERIFY(ThemeThumbnailReader::readBackground(ThemeFileReader::parse(sectionWithTag(129)), folder, colour).isEmpty());
    // Without a background section the caller's colour stays as it was, so callers have to set
    // their default beforehand.
    QCOMPARE(colour, QColor(Qt::green));

    // A stored name that climbs out of "res" gives no path at all.
    const QByteArray climbing = backgroundSection(1, Qt::white, QStringLiteral("../../secret.png"));
    QVERIFY(ThemeThumbnailReader::readBackground(ThemeFileReader::parse(climbing), folder, colour).isEmpty());
}

// QFont needs a GUI application object, which QTEST_MAIN creates when the GUI module is linked.
// The moc include below it is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(ThemeFormatTest)
#include "ThemeFormatTest.moc"
