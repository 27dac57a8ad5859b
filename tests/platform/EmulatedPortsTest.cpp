#include "EmulatedPorts.h"
#include "SerialPortList.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class EmulatedPortsTest : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("valid");
        const QByteArray good = "path=/dev/pts/7\nvid=0x1a86\npid=0x5722\n";
        QTest::newRow("complete") << "panel" << good << true;
        QTest::newRow("decimal ids") << "panel" << QByteArray("path=/dev/pts/7\nvid=6790\npid=22306\n") << true;
        QTest::newRow("no path") << "panel" << QByteArray("vid=0x1a86\npid=0x5722\n") << false;
        QTest::newRow("relative path") << "panel" << QByteArray("path=pts/7\nvid=1\npid=2\n") << false;
        QTest::newRow("id too large") << "panel" << QByteArray("path=/dev/pts/7\nvid=0x10000\npid=1\n") << false;
        QTest::newRow("no pid") << "panel" << QByteArray("path=/dev/pts/7\nvid=1\n") << false;
        QTest::newRow("slash in name") << "a/b" << good << false;
        QTest::newRow("owner gone") << "panel" << good + "owner=999999999\n" << false;
        QTest::newRow("owner alive") << "panel"
                                     << good + "owner=" + QByteArray::number(QCoreApplication::applicationPid()) + "\n"
                                     << true;
        QTest::newRow("garbage") << "panel" << QByteArray("\x00\xff=\n==\n", 7) << false;
    }

    void parse()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, text);
        QFETCH(bool, valid);
        const auto entry = EmulatedPorts::parse(name, text);
        QCOMPARE(entry.has_value(), valid);
    }

    void listingReturnsEmulatedPortsUntilUnplugged()
    {
        QTemporaryDir dir;
        qputenv("TREVKA_EMULATED_PORTS", dir.path().toUtf8());
        SerialPortEntry entry;
        entry.name = "emu0";
        entry.systemLocation = "/dev/pts/42";
        entry.vendorId = 0x1a86;
        entry.productId = 0x5722;
        QFile file(dir.path() + "/emu0.port");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(EmulatedPorts::format(entry, QCoreApplication::applicationPid()));
        file.close();

        const auto ports = SerialPortList::available();
        auto found = std::find_if(ports.begin(), ports.end(), [](const SerialPortEntry& p) { return p.name == "emu0"; });
        QVERIFY(found != ports.end());
        QCOMPARE(found->vendorId, quint16(0x1a86));
        QCOMPARE(found->productId, quint16(0x5722));
        QCOMPARE(SerialPortList::locationOf("emu0"), QString("/dev/pts/42"));

        QVERIFY(file.remove());
        QCOMPARE(SerialPortList::locationOf("emu0"), QString("emu0"));
        qunsetenv("TREVKA_EMULATED_PORTS");
    }
};

QTEST_GUILESS_MAIN(EmulatedPortsTest)
#include "EmulatedPortsTest.moc"
