/*
 * Exercises serial ports that exist as small "name.port" text files in a folder, from the text of
 * one file up to the listing of a whole folder. Parsing is checked on its own first, then through
 * SerialPortList with TREVKA_EMULATED_PORTS naming the folder, then through EmulatedPortFolder,
 * which remembers what it read. FolderReads watches that last folder, so the test sees which files
 * were opened as well as which ports came back. A port counts while its file is there and the
 * process named as its owner is alive.
 */
#include "EmulatedPortFolder.h"
#include "EmulatedPorts.h"
#include "FolderReads.h"
#include "SerialPortList.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <chrono>
#include <future>
#include <memory>
#include <random>
#include <thread>

namespace {

// Generous: on a busy machine a folder's times take their time to settle too.
constexpr int kWaitMs = 60000;

} // namespace

class EmulatedPortsTest : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("valid");
        // The ids are in hexadecimal here; the next row gives the same two in decimal (0x1a86 is
        // 6790, 0x5722 is 22306), and both forms must be accepted.
        const QByteArray good = "path=/dev/pts/7\nvid=0x1a86\npid=0x5722\n";
        QTest::newRow("complete") << "panel" << good << true;
        QTest::newRow("decimal ids") << "panel" << QByteArray("path=/dev/pts/7\nvid=6790\npid=22306\n") << true;
        QTest::newRow("no path") << "panel" << QByteArray("vid=0x1a86\npid=0x5722\n") << false;
        QTest::newRow("relative path") << "panel" << QByteArray("path=pts/7\nvid=1\npid=2\n") << false;
        // Ids are 16 bits wide: 0x10000 is 65536, one past the largest value, and must be refused
        // rather than wrapped to 0.
        QTest::newRow("id too large") << "panel" << QByteArray("path=/dev/pts/7\nvid=0x10000\npid=1\n") << false;
        QTest::newRow("no pid") << "panel" << QByteArray("path=/dev/pts/7\nvid=1\n") << false;
        QTest::newRow("slash in name") << "a/b" << good << false;
        // Linux gives out no pid above 4194304, so this owner cannot be running.
        QTest::newRow("owner gone") << "panel" << good + "owner=999999999\n" << false;
        QTest::newRow("owner alive") << "panel"
                                     << good + "owner=" + QByteArray::number(QCoreApplication::applicationPid()) + "\n"
                                     << true;
        // 4294967295 turns into -1 when narrowed to a 32-bit pid, and kill() takes -1 as "every
        // process", which would make a dead owner look alive.
        QTest::newRow("owner beyond any pid") << "panel" << good + "owner=4294967295\n" << false;
        // The length is passed because the text begins with a zero byte, where a plain C string
        // would end.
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
        // The test's own pid goes in as the owner, so the port stays valid for as long as the test
        // runs.
        file.write(EmulatedPorts::format(entry, QCoreApplication::applicationPid()));
        file.close();

        const auto ports = SerialPortList::available();
        // The machine's real ports may be in the list too, so the entry is looked up by name
        // instead of comparing the whole list.
        auto found = std::find_if(ports.begin(), ports.end(), [](const SerialPortEntry& p) { return p.name == "emu0"; });
        QVERIFY(found != ports.end());
        QCOMPARE(found->vendorId, quint16(0x1a86));
        QCOMPARE(found->productId, quint16(0x5722));
        QCOMPARE(SerialPortList::locationOf("emu0"), QString("/dev/pts/42"));

        QVERIFY(file.remove());
        // A name that is not listed comes back unchanged as its own location.
        QCOMPARE(SerialPortList::locationOf("emu0"), QString("emu0"));
        qunsetenv("TREVKA_EMULATED_PORTS");
    }

    // Asked again and again, an unchanged folder is neither listed nor read once its times
    // are old enough to show a later change; a new port file, a rewritten one and a removed
    // one show at the next call, and so does the end of a port's owner, without a read.
    void unchangedFolderIsNotReadAgain()
    {
        QTemporaryDir dir;
        QProcess owner;
        // A separate process owns port "b", so its owner can be ended later without touching the
        // port file.
        owner.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        QVERIFY(owner.waitForStarted());
        // Truncates and rewrites one port file. The QFile closes as the lambda returns, so the
        // text is on disk before the next listing. A QVERIFY failing in here leaves the lambda,
        // not the test.
        const auto write = [&dir](const QString& name, const QByteArray& path, qint64 ownerPid) {
            SerialPortEntry entry;
            entry.name = name;
            entry.systemLocation = QString::fromLatin1(path);
            entry.vendorId = 0x7a11;
            entry.productId = 0x0001;
            QFile file(dir.filePath(name + QStringLiteral(".port")));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(EmulatedPorts::format(entry, ownerPid));
        };
        write(QStringLiteral("a"), "/dev/pts/1", QCoreApplication::applicationPid());
        write(QStringLiteral("b"), "/dev/pts/2", owner.processId());
        EmulatedPortFolder folder;
        FolderReads reads(dir.path());
        QVERIFY(reads.isValid());
        const auto listed = [&folder, &dir] {
            QStringList ports;
            for (const SerialPortEntry& port : folder.ports(QFile::encodeName(dir.path())))
                ports << port.name + QLatin1Char('=') + port.systemLocation;
            return ports;
        };
        const QStringList both = {"a=/dev/pts/1", "b=/dev/pts/2"};
        QCOMPARE(listed(), both);
        // The empty name stands for the folder itself being listed; the two files are read after
        // it. take() also clears the record, so the next call tells only of later reads.
        QCOMPARE(reads.take(), QStringList({QString(), "a.port", "b.port"}));
        // While the times are still fresh, a listing may read again. Each poll lists once and
        // empties the record, and the wait ends at the first listing that caused no read.
        QTRY_VERIFY_WITH_TIMEOUT(listed() == both && reads.take().isEmpty(), kWaitMs);

        // The new path is as long as the old one, so the file size stays the same, and rewriting a
        // file in place does not touch the folder's modification time. The change has to be
        // noticed from the file's own times.
        write(QStringLiteral("a"), "/dev/pts/3", QCoreApplication::applicationPid());
        QCOMPARE(listed(), QStringList({"a=/dev/pts/3", "b=/dev/pts/2"}));
        QVERIFY(reads.take().contains(QStringLiteral("a.port")));
        write(QStringLiteral("c"), "/dev/pts/4", QCoreApplication::applicationPid());
        QCOMPARE(listed(), QStringList({"a=/dev/pts/3", "b=/dev/pts/2", "c=/dev/pts/4"}));
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("c.port"))));
        QCOMPARE(listed(), QStringList({"a=/dev/pts/3", "b=/dev/pts/2"}));

        // Settles once more after the changes above, so that the final check for no reads concerns
        // nothing but the owner's end.
        QTRY_VERIFY_WITH_TIMEOUT(listed().size() == 2 && reads.take().isEmpty(), kWaitMs);
        owner.kill();
        // Waiting also reaps the child; until then its pid would still exist as a zombie and could
        // pass for a living owner.
        QVERIFY(owner.waitForFinished());
        QCOMPARE(listed(), QStringList({"a=/dev/pts/3"}));
        QVERIFY(reads.take().isEmpty());
    }

    // Only small regular files are port files: a link to an endless device, a FIFO nobody
    // writes and a huge file are skipped without being read to their end, and the good
    // port beside them is still listed.
    void listingSkipsWhatIsNoPortFile()
    {
        QTemporaryDir dir;
        const QByteArray good = "path=/dev/pts/7\nvid=0x1a86\npid=0x5722\n";
        QFile goodFile(dir.filePath("good.port"));
        QVERIFY(goodFile.open(QIODevice::WriteOnly));
        goodFile.write(good);
        goodFile.close();
        QVERIFY(QFile::link("/dev/zero", dir.filePath("zero.port")));
        // Opening a FIFO for reading normally blocks until somebody opens it for writing, which
        // nobody does here.
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("fifo.port")).constData(), 0600), 0);
        QFile huge(dir.filePath("huge.port"));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // A fixed seed gives the same bytes in every run; twenty chunks of 1 MiB make the file 20
        // MiB long.
        std::mt19937 random(28);
        QByteArray chunk(1 << 20, Qt::Uninitialized);
        for (int mb = 0; mb < 20; ++mb) {
            for (char& byte : chunk)
                byte = char(random());
            huge.write(chunk);
        }
        huge.write("\n" + good); // valid lines at the end must not make it count
        huge.close();
        // A link to a good regular file does count, so it is the target that decides and not the
        // link.
        QVERIFY(QFile::link(goodFile.fileName(), dir.filePath("linked.port")));

        // On a thread of its own, so a listing that never returns fails here instead of
        // hanging the run.
        auto listing = std::make_shared<std::packaged_task<QList<SerialPortEntry>()>>(
            [path = dir.path()] { return EmulatedPorts::list(path); });
        // The detached thread shares ownership of the task and holds its own copy of the path, so
        // it can outlive this function. A future from a packaged_task does not block in its
        // destructor, unlike one from std::async, so a failed wait really lets the test return.
        std::future<QList<SerialPortEntry>> result = listing->get_future();
        std::thread([listing] { (*listing)(); }).detach();
        QVERIFY(result.wait_for(std::chrono::seconds(30)) == std::future_status::ready);

        QStringList names;
        for (const SerialPortEntry& port : result.get())
            names << port.name;
        QCOMPARE(names, QStringList({"good", "linked"}));
    }
};

QTEST_GUILESS_MAIN(EmulatedPortsTest)
#include "EmulatedPortsTest.moc"
