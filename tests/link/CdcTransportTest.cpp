// The serial port wrapper on an emulated panel's pty.
#include "CdcTransport.h"
#include "DebugLog.h"
#include "EmulatedSerialLine.h"
#include "PanelEmulator.h"

#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {
constexpr int kWaitMs = 60000;
}

class CdcTransportTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void emptyNameFailsSilently();
    void missingPortReportsOnce();
    void reopeningClosesInBetween();
    void closedPortWritesNothing();
    void unplugReportsAnError();
    void unplugWhileWritingSettlesWhatWasHeld();
    void settledBytesFollowThePort();
    void orderlyCloseFinishesWriting_data();
    void orderlyCloseFinishesWriting();

private:
    QTemporaryDir mPortsDir;
};

void CdcTransportTest::initTestCase()
{
    QVERIFY(mPortsDir.isValid());
    qputenv("TREVKA_EMULATED_PORTS", mPortsDir.path().toUtf8());
}

void CdcTransportTest::emptyNameFailsSilently()
{
    DebugLog::startCapture();
    CdcTransport port;
    QSignalSpy state(&port, &CdcTransport::usbConnectState);
    QVERIFY(!port.openPort(QString()));
    QCOMPARE(state.count(), 0);
    QVERIFY(DebugLog::captured().isEmpty());
    DebugLog::stopCapture();
}

void CdcTransportTest::missingPortReportsOnce()
{
    DebugLog::startCapture();
    CdcTransport port;
    QSignalSpy state(&port, &CdcTransport::usbConnectState);
    QVERIFY(!port.open(mPortsDir.filePath(QStringLiteral("no-such-port"))));
    QCOMPARE(state.count(), 1);
    QCOMPARE(state.at(0).at(0).toBool(), false);
    QVERIFY(DebugLog::capturedContains(QStringLiteral("open error")));
    QVERIFY(!port.isOpen());
    DebugLog::stopCapture();
}

void CdcTransportTest::reopeningClosesInBetween()
{
    PanelEmulator::Options options;
    options.portsDir = mPortsDir.path();
    PanelEmulator emulator(options);
    QVERIFY(emulator.start());
    CdcTransport port;
    QSignalSpy read(&port, &CdcTransport::recvRead);
    QVERIFY(port.openPort(options.name));
    QVERIFY(port.open(options.name));
    QVERIFY(port.isOpen());
    port.sendStartPacket();
    // The search reply arrives whole or in pieces; together they are the 12-byte reply.
    const auto received = [&read] {
        QByteArray all;
        for (const QList<QVariant>& chunk : read)
            all += chunk.at(0).toByteArray();
        return all;
    };
    QTRY_VERIFY_WITH_TIMEOUT(received().size() >= 12, kWaitMs);
    const QByteArray reply = received();
    QCOMPARE(reply.left(4), QByteArray("\x5A\xA5\x00\x90", 4));
    port.close();
    QVERIFY(!port.isOpen());
    QCOMPARE(emulator.violations(), QStringList());
}

void CdcTransportTest::closedPortWritesNothing()
{
    PanelEmulator::Options options;
    options.portsDir = mPortsDir.path();
    options.name = QStringLiteral("quiet-panel");
    PanelEmulator emulator(options);
    QVERIFY(emulator.start());
    CdcTransport port;
    QSignalSpy errors(&port, &CdcTransport::emitError);
    port.sendStartPacket();
    port.slotSendData(QByteArray("\x5A\xA5\x80\x00\x01\x00\x00\x00\xFF", 9));
    // A later open shows that nothing was queued while closed: only its own search
    // packet reaches the panel.
    QVERIFY(port.open(options.name));
    port.sendStartPacket();
    QTRY_COMPARE_WITH_TIMEOUT(emulator.packets().size(), size_t(1), kWaitMs);
    QCOMPARE(emulator.packets()[0].command, quint8(0x90));
    QCOMPARE(errors.count(), 0);
}

void CdcTransportTest::unplugReportsAnError()
{
    PanelEmulator::Options options;
    options.portsDir = mPortsDir.path();
    options.name = QStringLiteral("unplugged-panel");
    PanelEmulator emulator(options);
    QVERIFY(emulator.start());
    CdcTransport port;
    QSignalSpy errors(&port, &CdcTransport::emitError);
    QVERIFY(port.open(options.name));
    QCOMPARE(errors.count(), 0); // the NoError of a successful open is not reported
    emulator.unplug();
    QTRY_VERIFY_WITH_TIMEOUT(errors.count() >= 1, kWaitMs);
    // The wrapper leaves closing to its owner.
    QVERIFY(port.isOpen());
    port.close();
}

// A device unplugged while the port still held part of a block: the port reports the
// error, and a sender waiting for its bytes to settle learns that they were dropped
// without waiting for the owner to close the port.
void CdcTransportTest::unplugWhileWritingSettlesWhatWasHeld()
{
    EmulatedSerialLine line({QStringLiteral("unplugged-line"), mPortsDir.path(), 0, 0});
    line.setReadingHeld(true);
    QVERIFY2(line.start([](const QByteArray&) {}), qPrintable(line.error()));
    CdcTransport port;
    QSignalSpy errors(&port, &CdcTransport::emitError);
    QVERIFY(port.open(QStringLiteral("unplugged-line")));
    constexpr int kBlock = 512 * 1024;
    port.slotSendData(QByteArray(kBlock, 'u'));
    QVERIFY(port.isWriting());
    QVERIFY(port.settledBytes() < kBlock);
    line.unplug();
    QTRY_VERIFY_WITH_TIMEOUT(errors.count() >= 1 && port.settledBytes() == kBlock, kWaitMs);
    QVERIFY(!port.isWriting());
    QVERIFY(port.isOpen());
    port.close();
    QCOMPARE(port.settledBytes(), kBlock);
}

// What a sender on another thread learns of its bytes: settled once the device has them,
// or at once when the port is closed or closes with them unwritten.
void CdcTransportTest::settledBytesFollowThePort()
{
    CdcTransport port;
    QSignalSpy settledSignal(&port, &CdcTransport::bytesSettled);
    port.slotSendData(QByteArray(9, 'x'));
    QCOMPARE(port.settledBytes(), 9);
    QCOMPARE(settledSignal.count(), 1);

    // A device that reads 32 KB and then stops reading. The port tells of a write only
    // when the line next has room, so a device that stopped after its first read could
    // leave the first piece of the block untold.
    auto reading = std::make_shared<std::atomic<bool>>(false);
    auto taken = std::make_shared<std::atomic<qint64>>(0);
    EmulatedSerialLine line({QStringLiteral("slow-line"), mPortsDir.path(), 0, 0});
    QVERIFY(line.start([reading, taken](const QByteArray& bytes) {
        if ((*taken += bytes.size()) < 32 * 1024)
            return;
        while (!reading->load())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }));
    struct Release
    {
        std::shared_ptr<std::atomic<bool>> flag;
        ~Release() { flag->store(true); } // before the line joins its reader
    } release{reading};
    QVERIFY(port.open(QStringLiteral("slow-line")));
    port.sendStartPacket(); // written, but not one of the blocks counted
    constexpr int kBlock = 256 * 1024;
    port.slotSendData(QByteArray(kBlock, 'y'));
    QTRY_VERIFY_WITH_TIMEOUT(port.settledBytes() > 9, kWaitMs);
    QTest::qWait(200);
    QVERIFY(port.settledBytes() < 9 + kBlock);
    port.close();
    QCOMPARE(port.settledBytes(), 9 + kBlock);

    reading->store(true);
    QVERIFY(port.open(QStringLiteral("slow-line")));
    port.slotSendData(QByteArray(kBlock, 'z'));
    QTRY_COMPARE_WITH_TIMEOUT(port.settledBytes(), 9 + 2 * kBlock, kWaitMs);
    port.close();
    line.unplug();
}

// Before an orderly close the port writes what it still holds, so the device is left
// between two packets rather than inside one; a device that stopped reading holds the
// close up for a bounded time only, and the rest is dropped.
void CdcTransportTest::orderlyCloseFinishesWriting_data()
{
    QTest::addColumn<bool>("deviceReads");
    QTest::newRow("device reading") << true;
    QTest::newRow("device stopped reading") << false;
}

void CdcTransportTest::orderlyCloseFinishesWriting()
{
    QFETCH(bool, deviceReads);
    auto received = std::make_shared<std::atomic<qint64>>(0);
    auto dropped = std::make_shared<std::atomic<bool>>(false);
    EmulatedSerialLine line({QStringLiteral("closing-line"), mPortsDir.path(), 0, 0});
    line.setLineDropHandler([dropped] { dropped->store(true); });
    line.setReadingHeld(true);
    QVERIFY2(line.start([received](const QByteArray& bytes) { *received += bytes.size(); }),
             qPrintable(line.error()));
    CdcTransport port;
    QVERIFY(port.open(QStringLiteral("closing-line")));
    constexpr int kBlock = 512 * 1024; // many times what the line holds
    port.slotSendData(QByteArray(kBlock, 'y'));
    // Full once is enough: the kernel frees a little room each time it moves bytes on
    // towards the held reader, and the port fills it again, so the line is not full at
    // every look.
    QVERIFY(QTest::qWaitFor([&] { return line.lineFull(); }, kWaitMs));

    line.setReadingHeld(!deviceReads);
    QCOMPARE(port.finishWriting(), deviceReads);
    port.close();
    QCOMPARE(port.settledBytes(), kBlock);

    // The line drops once the device has read what came before; then it has all of it, or
    // not.
    line.setReadingHeld(false);
    QTRY_VERIFY_WITH_TIMEOUT(dropped->load(), kWaitMs);
    QCOMPARE(received->load() == kBlock, deviceReads);
    line.unplug();
}

QTEST_GUILESS_MAIN(CdcTransportTest)
#include "CdcTransportTest.moc"
