// The search of a serial panel on an emulated panel that ignores its line state, so a
// packet the last program left half-written stays open in it across the next open.
#include "CdcTransport.h"
#include "DebugLog.h"
#include "PanelEmulator.h"
#include "SearchRepeat.h"
#include "SerialProtocol.h"
#include "Transport.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

constexpr int kWaitMs = 120000;
const QSize kPanelSize(480, 480);

// The first bytes of a packet announcing payloadBytes, of which missingBytes never came.
QByteArray packetCutShort(quint8 command, quint32 payloadBytes, quint32 missingBytes)
{
    QByteArray bytes("\x5A\xA5", 2);
    bytes.append(char(command));
    bytes.append('\0');
    uchar length[4];
    qToLittleEndian<quint32>(payloadBytes, length);
    bytes.append(reinterpret_cast<const char*>(length), 4);
    bytes.append(QByteArray(int(payloadBytes - missingBytes), '\x11'));
    return bytes;
}

// What a panel may complain of once zeros complete the packet it was left in: the packet
// is a broken frame to it, and the zeros after it lie outside any packet.
bool causedByTheFill(const QString& violation)
{
    static const QRegularExpression kinds(QStringLiteral("did not decode|stray bytes outside a packet"));
    return kinds.match(violation).hasMatch();
}

} // namespace

class SearchRepeatTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void panelLeftInsideAPacketAnswersInTheEnd_data();
    void panelLeftInsideAPacketAnswersInTheEnd();
    void fillEndsAtItsBound();

private:
    // A panel that the last program found (its search answered) and then left with `left`
    // written of its last packet.
    std::unique_ptr<PanelEmulator> panelLeftWith(const QString& name, const QByteArray& left);

    QTemporaryDir mPortsDir;
};

void SearchRepeatTest::initTestCase()
{
    QVERIFY(mPortsDir.isValid());
    qputenv("TREVKA_EMULATED_PORTS", mPortsDir.path().toUtf8());
}

void SearchRepeatTest::cleanup()
{
    DebugLog::stopCapture();
}

std::unique_ptr<PanelEmulator> SearchRepeatTest::panelLeftWith(const QString& name, const QByteArray& left)
{
    PanelEmulator::Options options;
    options.name = name;
    options.portsDir = mPortsDir.path();
    options.size = kPanelSize;
    options.codec = PanelEmulator::FrameCodec::Jpeg;
    options.holdPartPacketOverLineDrop = true;
    auto panel = std::make_unique<PanelEmulator>(options);
    if (!panel->start())
        return nullptr;
    CdcTransport last;
    if (!last.open(name))
        return nullptr;
    // The answer is read here, so the next program gets none but its own.
    qint64 answerBytes = 0;
    connect(&last, &CdcTransport::recvRead, this, [&](const QByteArray& bytes) { answerBytes += bytes.size(); });
    last.sendStartPacket();
    if (!QTest::qWaitFor([&] { return answerBytes >= 12; }, kWaitMs))
        return nullptr;
    last.slotSendData(left);
    // What the line had no room for goes on from this thread's event loop.
    const qint64 sent = SerialProtocol::searchPacket().size() + left.size();
    const bool read = QTest::qWaitFor([&] { return panel->stats().bytesRead == sent; }, kWaitMs);
    last.close();
    const bool dropped = panel->waitUntil([](const PanelEmulator::Stats& s) { return s.lineDrops == 1; }, kWaitMs);
    if (!read || !dropped)
        return nullptr;
    return panel;
}

// However much of its last packet a panel still waits for (none, a few bytes, most of a
// large frame), the search reaches it and it answers; a panel between two packets gets
// the search packet alone.
void SearchRepeatTest::panelLeftInsideAPacketAnswersInTheEnd_data()
{
    QTest::addColumn<QByteArray>("left");
    QTest::newRow("between two packets") << QByteArray();
    QTest::newRow("inside a brightness command") << packetCutShort(SerialProtocol::Brightness, 1, 1);
    QTest::newRow("inside a frame, a few bytes short")
        << packetCutShort(SerialProtocol::Frame, 20000, 3);
    QTest::newRow("inside a frame, most of it short")
        << packetCutShort(SerialProtocol::Frame, 1500000, 1400000);
}

void SearchRepeatTest::panelLeftInsideAPacketAnswersInTheEnd()
{
    QFETCH(QByteArray, left);
    const QString name = QStringLiteral("left-%1").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    const std::unique_ptr<PanelEmulator> panel = panelLeftWith(name, left);
    QVERIFY(panel);
    QCOMPARE(panel->stats().lineDropsInsidePacket, left.isEmpty() ? 0 : 1);

    Transport transport(nullptr, TransportKind::Serial);
    QSignalSpy found(&transport, &Transport::searchDeviceFinish);
    QVERIFY(transport.openPort(name, 0, 0));
    QVERIFY(found.wait(kWaitMs) || !found.isEmpty());
    QCOMPARE(QSize(transport.panelWidth(), transport.panelHeight()), kPanelSize);
    QCOMPARE(found.first().at(0).toString(), name);
    QVERIFY(panel->stats().searches >= 2);
    if (left.isEmpty()) {
        QCOMPARE(panel->stats().bytesRead, qint64(2 * SerialProtocol::searchPacket().size()));
        QCOMPARE(panel->violations(), QStringList());
    } else {
        for (const QString& violation : panel->violations())
            QVERIFY2(causedByTheFill(violation), qPrintable(violation));
    }
    transport.closePort();
}

// A device that reads every byte and never answers is sent a bounded run of zeros, then
// nothing more.
void SearchRepeatTest::fillEndsAtItsBound()
{
    DebugLog::startCapture();
    const QByteArray left = packetCutShort(SerialProtocol::Frame, 30 * 1024 * 1024, 30 * 1024 * 1024 - 100);
    const QString name = QStringLiteral("endless-packet");
    const std::unique_ptr<PanelEmulator> panel = panelLeftWith(name, left);
    QVERIFY(panel);
    Transport transport(nullptr, TransportKind::Serial);
    QVERIFY(transport.openPort(name, 0, 0));
    QTRY_VERIFY_WITH_TIMEOUT(DebugLog::capturedContains(QStringLiteral("given up")), kWaitMs);
    const qint64 search = SerialProtocol::searchPacket().size();
    const qint64 pieces = SearchRepeat::kMostFillBytes / SearchRepeat::kPieceBytes;
    const qint64 sent = search + pieces * (SearchRepeat::kPieceBytes + search);
    QTRY_COMPARE_WITH_TIMEOUT(panel->stats().bytesRead, search + left.size() + sent, kWaitMs);
    QCOMPARE(panel->stats().searches, 1); // the last program's
    QCOMPARE(panel->violations(), QStringList());
    transport.closePort();
}

QTEST_GUILESS_MAIN(SearchRepeatTest)
#include "SearchRepeatTest.moc"
