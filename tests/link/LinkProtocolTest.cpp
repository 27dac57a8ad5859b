// Bytes of the serial panel protocol, the reply parser and the panel product table,
// checked as pure functions.
#include "PanelProducts.h"
#include "ReplyParser.h"
#include "SerialProtocol.h"

#include <QSet>
#include <QtTest>

namespace {

// Expected bytes are written as spaced hex text, which this helper turns into a QByteArray, and
// are compared with what the packet builders return. In the other direction, hand-written replies
// are fed to a ReplyParser, whole or in pieces, and the parsed replies are checked. Each parser
// test builds its own parser, because the parser keeps unfinished bytes from one feed to the next.
// The remaining tests look up panels by vendor and product id and check their traits and the frame
// size sent to them.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

} // namespace

class LinkProtocolTest : public QObject
{
    Q_OBJECT
private slots:
    void hostPackets_data();
    void hostPackets();
    void upgradePacketKeepsItsLengthField();
    void appendingToAReservedBufferDoesNotReallocate();

    void searchReply_data();
    void searchReply();
    void replyChunks_data();
    void replyChunks();
    void partialReplyIsKeptAcrossReads();
    void pendingBytesStayBounded();

    void productTableIsConsistent();
    void traitsByProduct();
    void transferSizes_data();
    void transferSizes();
};

// A packet is 5A A5, the command, a zero byte, a four-byte payload length and then the payload. A
// one-byte command is therefore 9 bytes long with length 01 00 00 00.
void LinkProtocolTest::hostPackets_data()
{
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("brightness 100 %")
        << SerialProtocol::oneByteCommand(SerialProtocol::Brightness, 0xff)
        << hex("5A A5 80 00 01 00 00 00 FF");
    // A frame without data still has its full 8-byte header, with length zero.
    QTest::newRow("empty frame") << SerialProtocol::framePacket(QByteArray())
                                 << hex("5A A5 85 00 00 00 00 00");
    QTest::newRow("search") << SerialProtocol::searchPacket() << hex("5A A5 90 00 01 00 00 00 01");
    QTest::newRow("info request")
        << SerialProtocol::oneByteCommand(SerialProtocol::DeviceInfoRequest, 1)
        << hex("5A A5 81 00 01 00 00 00 01");
    QTest::newRow("expansion mode on")
        << SerialProtocol::oneByteCommand(SerialProtocol::ExpansionMode, 1)
        << hex("5A A5 91 00 01 00 00 00 01");
    // 0x10203 bytes give the length field 03 02 01 00. Each byte differs, so any swap in the byte
    // order would show; only the header is compared.
    QByteArray payload(0x10203, 'x');
    QTest::newRow("frame length is little-endian")
        << SerialProtocol::framePacket(payload).left(8) << hex("5A A5 85 00 03 02 01 00");
}

void LinkProtocolTest::hostPackets()
{
    QFETCH(QByteArray, packet);
    QFETCH(QByteArray, expected);
    // Compared as hex text so that a failure prints readable bytes.
    QCOMPARE(packet.toHex(' '), expected.toHex(' '));
}

// The length field comes from the argument, not from the payload: 4096 is 0x1000, written 00 10 00
// 00, while only 10 bytes follow the 8-byte header, 18 in all.
void LinkProtocolTest::upgradePacketKeepsItsLengthField()
{
    const QByteArray packet = SerialProtocol::upgradePacket(0x86, 4096, QByteArray(10, 'j'));
    QCOMPARE(packet.left(8).toHex(' '), hex("5A A5 86 00 00 10 00 00").toHex(' '));
    QCOMPARE(packet.size(), 18);
}

void LinkProtocolTest::appendingToAReservedBufferDoesNotReallocate()
{
    QByteArray block;
    block.reserve(4096);
    const char* storage = block.constData();
    for (int pass = 0; pass < 3; ++pass) {
        // resize(0) keeps the reserved capacity, whereas clear() would free it and move the
        // buffer.
        block.resize(0);
        SerialProtocol::appendOneByteCommand(block, SerialProtocol::Brightness, 0x7f);
        SerialProtocol::appendFramePacket(block, QByteArray(1000, 'f'));
        // Both packets are appended one after the other: 9 bytes of command, then an 8-byte header
        // and 1000 bytes of frame, well within the 4096 reserved.
        QCOMPARE(block.size(), 9 + 8 + 1000);
        QCOMPARE(block.constData(), storage);
    }
}

// Width and height are big-endian, unlike the length field in host packets: 01 E0 is 480 and 01 40
// is 320. They sit at offsets 8 to 11.
void LinkProtocolTest::searchReply_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("mode");
    QTest::newRow("480 x 320") << hex("5A A5 00 90 00 00 00 00 01 E0 01 40") << 480 << 320 << 0;
    // A thirteenth byte, when present, is the expansion mode; a reply of 12 bytes is complete too
    // and reads as mode 0.
    QTest::newRow("thirteenth byte 01")
        << hex("5A A5 00 90 00 00 00 00 01 E0 01 40 01") << 480 << 320 << 1;
    // The four bytes after the code, 11 22 33 44, do not affect the result either.
    QTest::newRow("1920 x 480, byte 2 not examined")
        << hex("5A A5 7F 90 11 22 33 44 07 80 01 E0") << 1920 << 480 << 0;
}

void LinkProtocolTest::searchReply()
{
    QFETCH(QByteArray, bytes);
    ReplyParser parser;
    const QVector<PanelReply> replies = parser.feed(bytes);
    QCOMPARE(replies.size(), 1);
    QCOMPARE(replies[0].code, PanelReply::Code::Search);
    QTEST(replies[0].width, "width");
    QTEST(replies[0].height, "height");
    QTEST(replies[0].expansionMode, "mode");
    QVERIFY(replies[0].panelSizeInRange());
    // Nothing may stay behind, or it would be taken as the beginning of the next reply.
    QCOMPARE(parser.pendingBytes(), 0);
}

// Each row: chunks as they are read, then the replies expected, written as
// "code:value" (90:WxH/mode, 8F:ack, 81:text, 90!: size out of range).
void LinkProtocolTest::replyChunks_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("acknowledged") << QList<QByteArray>{hex("5A A5 00 8F 01")}
                                  << QStringList{"8F:1"};
    QTest::newRow("not acknowledged") << QList<QByteArray>{hex("5A A5 00 8F 00")}
                                      << QStringList{"8F:0"};
    // The text begins after one byte that follows the code. It carries no length, so it runs to
    // the end of the read or to the next 5A A5.
    QTest::newRow("version text")
        << QList<QByteArray>{hex("5A A5 00 81 00") + "V1.2"} << QStringList{"81:V1.2"};
    QTest::newRow("search reply split over two reads")
        << QList<QByteArray>{hex("5A A5 00 90 00 00"), hex("00 00 01 E0 01 40")}
        << QStringList{"90:480x320/0"};
    QTest::newRow("split before the code")
        << QList<QByteArray>{hex("5A"), hex("A5 00"), hex("90 00 00 00 00 01 E0 01 40 01")}
        << QStringList{"90:480x320/1"};
    QTest::newRow("two replies in one read")
        << QList<QByteArray>{hex("5A A5 00 8F 01 5A A5 00 90 00 00 00 00 01 E0 01 40")}
        << QStringList{"8F:1", "90:480x320/0"};
    // The 5A after the twelfth byte begins the next reply and must not be taken for an expansion
    // mode.
    QTest::newRow("search reply followed by another reply")
        << QList<QByteArray>{hex("5A A5 00 90 00 00 00 00 01 E0 01 40 5A A5 00 8F 01")}
        << QStringList{"90:480x320/0", "8F:1"};
    QTest::newRow("text then acknowledgement")
        << QList<QByteArray>{hex("5A A5 00 81 00") + "AB" + hex("5A A5 00 8F 01")}
        << QStringList{"81:AB", "8F:1"};
    // The lone 5A in the noise is not followed by A5, so it starts nothing.
    QTest::newRow("noise before the start") << QList<QByteArray>{hex("00 13 5A 00 5A A5 00 8F 01")}
                                            << QStringList{"8F:1"};
    // An unknown code gives no reply, and parsing goes on at the next 5A A5.
    QTest::newRow("unknown code skipped")
        << QList<QByteArray>{hex("5A A5 00 42 00 00 5A A5 00 8F 01")} << QStringList{"8F:1"};
    // The first read leaves 7 bytes waiting. The new start shows that the rest will not come, so
    // they are dropped and the acknowledgement is still read.
    QTest::newRow("short search reply cut by the next reply is dropped")
        << QList<QByteArray>{hex("5A A5 00 90 00 00 00"), hex("5A A5 00 8F 01")}
        << QStringList{"8F:1"};
    // The code has arrived without its value byte, so no reply may be reported yet.
    QTest::newRow("short acknowledgement waits") << QList<QByteArray>{hex("5A A5 00 8F")}
                                                 << QStringList{};
    // A size out of range is still returned as a reply; the caller has to ask panelSizeInRange()
    // before using it.
    QTest::newRow("width 0") << QList<QByteArray>{hex("5A A5 00 90 00 00 00 00 00 00 01 40")}
                             << QStringList{"90!:0x320"};
    // 10 01 is 4097, one more than the largest height accepted.
    QTest::newRow("height above 4096")
        << QList<QByteArray>{hex("5A A5 00 90 00 00 00 00 01 E0 10 01")}
        << QStringList{"90!:480x4097"};
    QTest::newRow("empty read") << QList<QByteArray>{QByteArray()} << QStringList{};
}

void LinkProtocolTest::replyChunks()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QStringList, expected);
    // One parser takes all chunks of a row, so bytes left from one read are joined to the next.
    ReplyParser parser;
    QStringList seen;
    for (const QByteArray& chunk : chunks) {
        for (const PanelReply& reply : parser.feed(chunk)) {
            switch (reply.code) {
            case PanelReply::Code::Acknowledge:
                seen << QStringLiteral("8F:%1").arg(reply.ack);
                break;
            case PanelReply::Code::DeviceInfo:
                seen << QStringLiteral("81:") + QString::fromUtf8(reply.text);
                break;
            case PanelReply::Code::Search:
                seen << (reply.panelSizeInRange()
                             ? QStringLiteral("90:%1x%2/%3")
                                   .arg(reply.width)
                                   .arg(reply.height)
                                   .arg(reply.expansionMode)
                             : QStringLiteral("90!:%1x%2").arg(reply.width).arg(reply.height));
                break;
            }
        }
    }
    QCOMPARE(seen, expected);
}

void LinkProtocolTest::partialReplyIsKeptAcrossReads()
{
    const QByteArray reply = hex("5A A5 00 90 00 00 00 00 07 80 01 E0");
    // Every split point of the reply: the whole reply is read exactly once.
    for (int cut = 1; cut < reply.size(); ++cut) {
        // A new parser for each cut keeps leftovers of one split from affecting the next.
        ReplyParser parser;
        QVERIFY(parser.feed(reply.left(cut)).isEmpty());
        const QVector<PanelReply> replies = parser.feed(reply.mid(cut));
        QCOMPARE(replies.size(), 1);
        QCOMPARE(replies[0].width, 1920);
        QCOMPARE(replies[0].height, 480);
    }
}

void LinkProtocolTest::pendingBytesStayBounded()
{
    ReplyParser parser;
    // Each read repeats a single byte value and the next read uses the value after it, so 5A is
    // never followed by A5 and no reply ever starts.
    for (int i = 0; i < 1000; ++i)
        parser.feed(QByteArray(1000, char(i)));
    // The one byte allowed is for a trailing 5A, which could be the first half of a start.
    QVERIFY(parser.pendingBytes() <= 1);
    parser.feed(hex("5A A5 00 90 00 00 00 00 01"));
    // Exactly the 9 bytes of the unfinished reply are held, so nothing of the earlier noise
    // remains in front of them.
    QCOMPARE(parser.pendingBytes(), 9);
    parser.reset();
    QCOMPARE(parser.pendingBytes(), 0);
}

void LinkProtocolTest::productTableIsConsistent()
{
    QSet<quint32> ids;
    QSet<quint16> vendors;
    for (int i = 0; i < PanelProducts::kProductCount; ++i) {
        const PanelProduct& product = PanelProducts::all()[size_t(i)];
        // Numbers start at 1 and follow the table order, so product n is at index n - 1; the
        // lookups in the tests below depend on this.
        QCOMPARE(product.number, i + 1);
        // Vendor id in the upper 16 bits and product id in the lower 16 make one key per pair. The
        // set reaches the full product count only if no pair occurs twice.
        ids.insert((quint32(product.vendorId) << 16) | product.productId);
        QCOMPARE(PanelProducts::productNumber(product.vendorId, product.productId), i + 1);
    }
    QCOMPARE(ids.size(), PanelProducts::kProductCount);
    // Products 2, 3, 5, 6 and 7 share one vendor; 1 and 4 each have their own.
    const auto& all = PanelProducts::all();
    for (int number : {3, 5, 6, 7})
        QCOMPARE(all[size_t(number - 1)].vendorId, all[1].vendorId);
    QVERIFY(all[0].vendorId != all[1].vendorId);
    QVERIFY(all[3].vendorId != all[1].vendorId);
    QVERIFY(all[0].vendorId != all[3].vendorId);
    // 0 stands for a pair that is not in the table, which is free because products count from 1.
    QCOMPARE(PanelProducts::productNumber(0, 0), 0);
}

// The vendor alone does not settle the traits: products 2 and 5 share one, yet 2 takes H.264 and 5
// takes JPEG. The lookup needs both ids.
void LinkProtocolTest::traitsByProduct()
{
    struct Row
    {
        int number;
        FrameEncoding encoding;
        TallPanelPadding padding;
        UpgradeProcedureKind upgrade;
        ExpansionModeStore store;
    };
    const Row rows[] = {
        {1, FrameEncoding::H264, TallPanelPadding::Padded, UpgradeProcedureKind::Scrambled,
         ExpansionModeStore::Reported},
        {2, FrameEncoding::H264, TallPanelPadding::Unpadded, UpgradeProcedureKind::Pack,
         ExpansionModeStore::Reported},
        {3, FrameEncoding::H264, TallPanelPadding::Unpadded, UpgradeProcedureKind::Pack,
         ExpansionModeStore::Reported},
        {4, FrameEncoding::Jpeg, TallPanelPadding::Padded, UpgradeProcedureKind::Scrambled,
         ExpansionModeStore::Reported},
        {5, FrameEncoding::Jpeg, TallPanelPadding::Padded, UpgradeProcedureKind::Pack,
         ExpansionModeStore::Reported},
        {6, FrameEncoding::H264, TallPanelPadding::Unpadded, UpgradeProcedureKind::Pack,
         ExpansionModeStore::Reported},
        {7, FrameEncoding::Jpeg, TallPanelPadding::Padded, UpgradeProcedureKind::Pack,
         ExpansionModeStore::Separate},
    };
    for (const Row& row : rows) {
        const PanelProduct& product = PanelProducts::all()[size_t(row.number - 1)];
        const PanelTraits traits = PanelProducts::traits(product.vendorId, product.productId);
        // The product number is given as the message because a loop over rows, unlike a data
        // table, does not name the failing row.
        QVERIFY2(traits.encoding == row.encoding, qPrintable(QString::number(row.number)));
        QVERIFY(traits.tallPadding == row.padding);
        QVERIFY(traits.upgrade == row.upgrade);
        QVERIFY(traits.expansionStore == row.store);
    }
    // Unknown pairs behave like product 1.
    const PanelTraits unknown = PanelProducts::traits(0x1234, 0x5678);
    QVERIFY(unknown.encoding == FrameEncoding::H264);
    QVERIFY(unknown.tallPadding == TallPanelPadding::Padded);
    QVERIFY(unknown.upgrade == UpgradeProcedureKind::Scrambled);
    QVERIFY(unknown.expansionStore == ExpansionModeStore::Reported);
}

// The transfer size is the size of the frames sent, which can be wider than the panel. Height
// stays the same in every row.
void LinkProtocolTest::transferSizes_data()
{
    QTest::addColumn<int>("product");
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<QSize>("transfer");
    QTest::newRow("360x960") << 1 << QSize(360, 960) << QSize(420, 960);
    // Product 2 is unpadded but still gets 420, so this widening does not depend on the padding
    // trait, unlike the 1920-high rows below.
    QTest::newRow("360x960 unpadded product") << 2 << QSize(360, 960) << QSize(420, 960);
    // The same panel size gives 480 for padded product 1 and stays 462 for unpadded product 2.
    QTest::newRow("462x1920 product 1") << 1 << QSize(462, 1920) << QSize(480, 1920);
    QTest::newRow("462x1920 product 2") << 2 << QSize(462, 1920) << QSize(462, 1920);
    QTest::newRow("440x1920 product 4") << 4 << QSize(440, 1920) << QSize(480, 1920);
    QTest::newRow("440x1920 product 6") << 6 << QSize(440, 1920) << QSize(440, 1920);
    QTest::newRow("440x1920 unknown") << 0 << QSize(440, 1920) << QSize(480, 1920);
    // This row and the next each share one side with the 360x960 panel and stay unchanged, so
    // neither that width nor that height is enough by itself.
    QTest::newRow("440x960") << 1 << QSize(440, 960) << QSize(440, 960);
    QTest::newRow("360x480") << 1 << QSize(360, 480) << QSize(360, 480);
    QTest::newRow("1920x480") << 3 << QSize(1920, 480) << QSize(1920, 480);
}

void LinkProtocolTest::transferSizes()
{
    QFETCH(int, product);
    QFETCH(QSize, panel);
    int vid = 0;
    int pid = 0;
    // Product 0 leaves both ids at zero, a pair not in the table, which is then treated like
    // product 1 and padded.
    if (product > 0) {
        vid = PanelProducts::all()[size_t(product - 1)].vendorId;
        pid = PanelProducts::all()[size_t(product - 1)].productId;
    }
    QTEST(PanelProducts::transferSize(panel, vid, pid), "transfer");
}

QTEST_GUILESS_MAIN(LinkProtocolTest)
#include "LinkProtocolTest.moc"
