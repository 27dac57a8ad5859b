// The port writer on a real pty: a serial port opened on an emulated line, whose device
// side can stop reading, read slowly, or be unplugged.
#include "EmulatedSerialLine.h"
#include "PortWriter.h"

#include <QSerialPort>
#include <QtTest>

#include <mutex>

namespace {
constexpr int kWaitMs = 60000;

// Bytes that show any piece out of place: no stretch repeats at a pty-sized period.
QByteArray patterned(int size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 state = seed * 2654435761u + 1;
    for (char& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = char(state >> 24);
    }
    return bytes;
}

// A device on a pty and the program's port on it; what the device reads is kept.
class Line
{
public:
    Line()
        : mLine({QStringLiteral("writer-line"), QString(), 0, 0})
    {
    }
    ~Line() { mLine.unplug(); }

    bool start()
    {
        mLine.setReadingHeld(true);
        if (!mLine.start([this](const QByteArray& bytes) {
                const std::lock_guard<std::mutex> lock(mMutex);
                mReceived += bytes;
            }))
            return false;
        mPort.setPortName(mLine.devicePath());
        return mPort.open(QIODevice::ReadWrite);
    }
    int fd() const { return int(mPort.handle()); }
    EmulatedSerialLine& device() { return mLine; }
    QByteArray received() const
    {
        const std::lock_guard<std::mutex> lock(mMutex);
        return mReceived;
    }

private:
    EmulatedSerialLine mLine;
    QSerialPort mPort;
    mutable std::mutex mMutex;
    QByteArray mReceived;
};

// Adds up what the writer said it wrote.
qint64 sumOf(const QSignalSpy& written)
{
    qint64 sum = 0;
    for (const QList<QVariant>& signal : written)
        sum += signal.at(0).toLongLong();
    return sum;
}
} // namespace

class PortWriterTest : public QObject
{
    Q_OBJECT
private slots:
    void heldBytesArriveWholeAndInOrder_data();
    void heldBytesArriveWholeAndInOrder();
    void writesFromTheSignalChainThroughTheLoop();
    void failureDropsWhatIsHeldAndIsReportedOnce_data();
    void failureDropsWhatIsHeldAndIsReportedOnce();
    void waitForBytesWrittenEndsWithAPiece_data();
    void waitForBytesWrittenEndsWithAPiece();
    void detachDropsWhatIsHeld();
};

// A device that has stopped reading fills the line within the first block; every block
// written after that waits behind it, and all of it reaches a device that reads slowly.
void PortWriterTest::heldBytesArriveWholeAndInOrder_data()
{
    QTest::addColumn<QList<int>>("blockSizes");
    QTest::newRow("one block far larger than the line") << QList<int>{1024 * 1024};
    QTest::newRow("later writes queue behind a held block") << QList<int>{384 * 1024, 256 * 1024, 7, 64 * 1024};
}

void PortWriterTest::heldBytesArriveWholeAndInOrder()
{
    QFETCH(QList<int>, blockSizes);
    Line line;
    QVERIFY2(line.start(), qPrintable(line.device().error()));
    PortWriter writer;
    QSignalSpy written(&writer, &PortWriter::bytesWritten);
    writer.attach(line.fd());

    QByteArray all;
    for (int i = 0; i < blockSizes.size(); ++i) {
        const QByteArray block = patterned(blockSizes[i], quint32(i));
        QCOMPARE(writer.write(block), qint64(block.size()));
        all += block;
        QCOMPARE(sumOf(written) + writer.bytesToWrite(), qint64(all.size()));
        if (i == 0)
            QVERIFY(writer.bytesToWrite() > 0); // the line is full: the rest waits
    }

    line.device().setReadPace(4096, 1);
    line.device().setReadingHeld(false);
    QTRY_VERIFY_WITH_TIMEOUT(line.received().size() == all.size() && writer.bytesToWrite() == 0, kWaitMs);
    QVERIFY(line.received() == all);
    QCOMPARE(sumOf(written), qint64(all.size()));
}

// A slot that writes the next piece on every bytesWritten (as the search's zero fill
// does) sees the writer's state settled, and its pieces go one loop pass after another
// rather than from inside each other's signals, however fast the device reads.
void PortWriterTest::writesFromTheSignalChainThroughTheLoop()
{
    Line line;
    QVERIFY2(line.start(), qPrintable(line.device().error()));
    line.device().setReadingHeld(false);
    PortWriter writer;
    writer.attach(line.fd());

    constexpr int kPieces = 64;
    QByteArray all;
    for (int i = 0; i < kPieces; ++i)
        all += patterned(4096, quint32(100 + i));
    int nextPiece = 0;
    int depth = 0;
    int deepest = 0;
    qint64 given = 0;
    qint64 told = 0;
    bool consistent = true;
    const auto writeNext = [&] {
        const QByteArray piece = all.mid(nextPiece++ * 4096, 4096);
        given += piece.size();
        QCOMPARE(writer.write(piece), qint64(piece.size()));
    };
    connect(&writer, &PortWriter::bytesWritten, this, [&](qint64 bytes) {
        deepest = std::max(deepest, ++depth);
        told += bytes;
        consistent = consistent && told + writer.bytesToWrite() == given;
        if (nextPiece < kPieces)
            writeNext();
        --depth;
    });
    writeNext();
    QTRY_VERIFY_WITH_TIMEOUT(line.received().size() == all.size(), kWaitMs);
    QVERIFY(line.received() == all);
    QCOMPARE(deepest, 1);
    QVERIFY(consistent);
    QCOMPARE(told, qint64(all.size()));
}

// The device gone (unplugged: the pty's device side closed), whether bytes were held
// when it went or come after it: the writer drops them, says so once, and takes no more.
void PortWriterTest::failureDropsWhatIsHeldAndIsReportedOnce_data()
{
    QTest::addColumn<bool>("heldWhenUnplugged");
    QTest::newRow("bytes held when the device goes") << true;
    QTest::newRow("bytes written after the device went") << false;
}

void PortWriterTest::failureDropsWhatIsHeldAndIsReportedOnce()
{
    QFETCH(bool, heldWhenUnplugged);
    Line line;
    QVERIFY2(line.start(), qPrintable(line.device().error()));
    PortWriter writer;
    QSignalSpy failures(&writer, &PortWriter::writeFailed);
    writer.attach(line.fd());
    const QByteArray block = patterned(256 * 1024, 7);
    if (heldWhenUnplugged) {
        writer.write(block);
        QVERIFY(writer.bytesToWrite() > 0);
        line.device().unplug();
    } else {
        line.device().unplug();
        writer.write(block);
    }
    QTRY_COMPARE_WITH_TIMEOUT(failures.count(), 1, kWaitMs);
    QVERIFY(!failures.at(0).at(0).toString().isEmpty());
    QCOMPARE(writer.bytesToWrite(), qint64(0));

    QCOMPARE(writer.write(block), qint64(-1));
    QVERIFY(!writer.waitForBytesWritten(0));
    // A hung-up line is always writable: a notifier still on would fire at the first pass.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(failures.count(), 1);
    QCOMPARE(writer.bytesToWrite(), qint64(0));
}

// The blocking wait of an orderly close: it ends once a piece went, or at its time-out
// with everything still held when the device does not read.
void PortWriterTest::waitForBytesWrittenEndsWithAPiece_data()
{
    QTest::addColumn<bool>("deviceReads");
    QTest::addColumn<int>("timeoutMs");
    QTest::newRow("device reading") << true << kWaitMs;
    QTest::newRow("device stopped reading") << false << 200;
}

void PortWriterTest::waitForBytesWrittenEndsWithAPiece()
{
    QFETCH(bool, deviceReads);
    QFETCH(int, timeoutMs);
    Line line;
    QVERIFY2(line.start(), qPrintable(line.device().error()));
    PortWriter writer;
    QSignalSpy written(&writer, &PortWriter::bytesWritten);
    writer.attach(line.fd());
    QVERIFY(!writer.waitForBytesWritten(0)); // nothing held
    writer.write(patterned(256 * 1024, 3));
    // The kernel moves a few KB on towards the held device after the first writes, and
    // the line has room for them again; once its buffers are full the line stays full.
    QVERIFY(QTest::qWaitFor([&] { return line.device().lineFull() && !writer.waitForBytesWritten(1000); },
                            kWaitMs));
    const qint64 held = writer.bytesToWrite();
    QVERIFY(held > 0);
    const int signalsBefore = written.count();

    line.device().setReadingHeld(!deviceReads);
    QCOMPARE(writer.waitForBytesWritten(timeoutMs), deviceReads);
    QCOMPARE(writer.bytesToWrite() < held, deviceReads);
    QCOMPARE(written.count() > signalsBefore, deviceReads);
}

// Detaching (before the port closes) drops what is held: none of it reaches the device,
// and a later attach writes only what it is given.
void PortWriterTest::detachDropsWhatIsHeld()
{
    Line line;
    QVERIFY2(line.start(), qPrintable(line.device().error()));
    PortWriter writer;
    QSignalSpy written(&writer, &PortWriter::bytesWritten);
    writer.attach(line.fd());
    const QByteArray block = patterned(256 * 1024, 5);
    writer.write(block);
    QVERIFY(writer.bytesToWrite() > 0);
    const qint64 wentBefore = sumOf(written);

    writer.detach();
    QVERIFY(!writer.isAttached());
    QCOMPARE(writer.bytesToWrite(), qint64(0));
    QCOMPARE(writer.write(block), qint64(-1));

    line.device().setReadingHeld(false);
    writer.attach(line.fd());
    const QByteArray marker("after the detach");
    QCOMPARE(writer.write(marker), qint64(marker.size()));
    QTRY_VERIFY_WITH_TIMEOUT(line.received().endsWith(marker), kWaitMs);
    QVERIFY(line.received() == block.left(int(wentBefore)) + marker);
}

QTEST_GUILESS_MAIN(PortWriterTest)
#include "PortWriterTest.moc"
