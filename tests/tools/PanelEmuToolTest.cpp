// The command-line panel: its port shows up in the program's port listing with the
// product's ids, goes away when the tool ends, and writes the frames it decodes as PNG.
#include "SerialPortList.h"
#include "TestPattern.h"
#include "Transport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <optional>

namespace {

// A sanitizer build of the tool may take many seconds to start on a busy machine.
constexpr int kWaitMs = 60000;

// Takes a fresh listing on each call, so callers can poll it while the tool starts. The first
// entry with the name is returned as a copy, and nullopt means that none has it.
std::optional<SerialPortEntry> findPort(const QString& name)
{
    for (const SerialPortEntry& port : SerialPortList::available()) {
        if (port.name == name)
            return port;
    }
    return std::nullopt;
}

} // namespace

// Environment variables set with qputenv() belong to the whole test process, so they carry over
// from one slot to the next unless unset.
class PanelEmuToolTest : public QObject
{
    Q_OBJECT

private slots:
    void registersItsPortWithTheProductIds()
    {
        QTemporaryDir ports;
        // Set before the start, because the child inherits this process's environment as it is at
        // that moment. The tool and the listing made here then share one folder.
        qputenv("TREVKA_EMULATED_PORTS", ports.path().toUtf8());
        QProcess tool;
        tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        tool.start(PANEL_EMU_PATH, {"--product", "4", "--size", "320x240", "--name", "bench-panel"});
        QVERIFY(tool.waitForStarted());

        // waitForStarted() only says that the process runs, not that its port is registered yet,
        // hence the polling.
        QTRY_VERIFY_WITH_TIMEOUT(findPort("bench-panel").has_value(), kWaitMs);
        const SerialPortEntry port = *findPort("bench-panel");
        QCOMPARE(port.vendorId, quint16(0x7a14));
        QCOMPARE(port.productId, quint16(0x0004));
        // The port is the line's own link to its pty.
        QVERIFY(QFileInfo(port.systemLocation).canonicalFilePath().startsWith("/dev/pts/"));

        // terminate() sends SIGTERM, which the tool has to turn into an orderly exit with code 0.
        // The port may only be looked for after the process has finished, since removing it is
        // part of that exit.
        tool.terminate();
        QVERIFY(tool.waitForFinished(kWaitMs));
        QCOMPARE(tool.exitCode(), 0);
        QVERIFY(!findPort("bench-panel").has_value());
        QVERIFY(!QFileInfo::exists(port.systemLocation));
    }

    // Without the variable: --dir names the folder, and the start-up line names the port
    // file it wrote there.
    void dirOptionNamesThePortsFolder()
    {
        QTemporaryDir ports;
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The slot before this one leaves the variable set in this process, so it is taken out of
        // the child's copy. Only --dir can then name the folder.
        environment.remove("TREVKA_EMULATED_PORTS");
        tool.setProcessEnvironment(environment);
        tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        tool.start(PANEL_EMU_PATH, {"--dir", ports.path()});
        QVERIFY(tool.waitForStarted());
        // Waits for a complete line. The retries run the event loop, in which QProcess collects
        // the tool's output.
        QTRY_VERIFY_WITH_TIMEOUT(tool.canReadLine(), kWaitMs);
        const QString portFile = ports.filePath("panel-emu.port");
        const QString line = QString::fromLocal8Bit(tool.readLine());
        QVERIFY2(line.contains("port file " + portFile), qPrintable(line));
        QVERIFY(QFile::exists(portFile));

        // The tool got the folder through --dir, but the listing runs in this process and needs
        // the variable. It is unset again below so that it does not reach the next slots.
        qputenv("TREVKA_EMULATED_PORTS", ports.path().toUtf8());
        QVERIFY(findPort("panel-emu").has_value());
        QCOMPARE(findPort("panel-emu")->vendorId, quint16(0x7a11)); // product 1 by default
        qunsetenv("TREVKA_EMULATED_PORTS");

        tool.terminate();
        QVERIFY(tool.waitForFinished(kWaitMs));
        QCOMPARE(tool.exitCode(), 0);
        QVERIFY(!QFile::exists(portFile));
    }

    void helpListsTheDefaults()
    {
        QProcess tool;
        tool.start(PANEL_EMU_PATH, {"--help"});
        QVERIFY(tool.waitForFinished(kWaitMs));
        QCOMPARE(tool.exitCode(), 0);
        const QString text = QString::fromLocal8Bit(tool.readAllStandardOutput());
        // The defaults listed here are the ones other slots rely on when they leave an option out:
        // product 1, 480x480 and the name panel-emu.
        for (const char* expected : {"--dir DIR", "(default: $TREVKA_EMULATED_PORTS)", "(default: 1)",
                                     "(default: 480x480)", "frame-NNNNNN.png", "(default: panel-emu)"})
            QVERIFY2(text.contains(QLatin1String(expected)), expected);
    }

    // The README's steps: the panel on the folder the program watches, frames streamed to
    // it, and every decoded frame in the --frames folder as frame-NNNNNN.png.
    void framesLandAsPngFiles()
    {
        QTemporaryDir ports;
        QTemporaryDir frames;
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("TREVKA_EMULATED_PORTS");
        tool.setProcessEnvironment(environment);
        tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        tool.start(PANEL_EMU_PATH, {"--dir", ports.path(), "--frames", frames.path(), "--name", "png-panel"});
        QVERIFY(tool.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ports.filePath("png-panel.port")), 10000);

        qputenv("TREVKA_EMULATED_PORTS", ports.path().toUtf8());
        Transport transport(nullptr, TransportKind::Serial);
        // Connected before start() and openPort(), so the end of the search cannot be missed. The
        // handler sets the panel's own width and height as the size to use.
        QObject::connect(&transport, &Transport::searchDeviceFinish, &transport,
                         [&] { transport.setPanelSize(transport.panelWidth(), transport.panelHeight()); });
        transport.start();
        // The ids are those of product 1, as the tool was started without --product.
        QVERIFY(transport.openPort("png-panel", 0x7a11, 0x0001));
        QTRY_VERIFY_WITH_TIMEOUT(transport.isEncoderReady(), 60000);
        int sent = 0;
        QTimer tick;
        // About 30 frames a second, each made with the next index. The timer only fires while the
        // event loop runs, which happens inside the wait for the files below.
        QObject::connect(&tick, &QTimer::timeout, &transport,
                         [&] { transport.send(TestPattern::make(transport.transferSize(), sent++)); });
        tick.start(33);
        const QDir folder(frames.path());
        QTRY_VERIFY_WITH_TIMEOUT(folder.entryList({"frame-*.png"}).size() >= 3, 60000);
        // The timer stops first, so that no frame is sent to a transport already stopped or
        // closed.
        tick.stop();
        transport.stop();
        transport.closePort();
        qunsetenv("TREVKA_EMULATED_PORTS");

        const QStringList written = folder.entryList({"frame-*.png"}, QDir::Files, QDir::Name);
        QCOMPARE(written.first(), QStringLiteral("frame-000000.png"));
        // An image that fails to load is null and has size 0x0, so the size check also shows that
        // the PNG can be read.
        const QImage first(folder.filePath(written.first()), "PNG");
        QCOMPARE(first.size(), QSize(480, 480)); // the default size
        tool.terminate();
        QVERIFY(tool.waitForFinished(10000));
        QCOMPARE(tool.exitCode(), 0); // no protocol violation
    }

    void refusesBadArguments()
    {
        // An unknown product number, a size of zero width, a name with a path separator and an
        // unknown option must each end the tool with code 2.
        for (const QStringList& args : {QStringList{"--product", "9"}, QStringList{"--size", "0x10"},
                                        QStringList{"--name", "a/b"}, QStringList{"--bogus", "1"}}) {
            QProcess tool;
            tool.start(PANEL_EMU_PATH, args);
            QVERIFY(tool.waitForFinished(kWaitMs));
            QCOMPARE(tool.exitCode(), 2);
        }
        // No folder at all: the program could never list the panel.
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("TREVKA_EMULATED_PORTS");
        tool.setProcessEnvironment(environment);
        tool.start(PANEL_EMU_PATH, QStringList());
        QVERIFY(tool.waitForFinished(kWaitMs));
        QCOMPARE(tool.exitCode(), 2);
    }
};

// A QCoreApplication is enough here: the event loop is needed for processes and timers, but no
// display is.
QTEST_GUILESS_MAIN(PanelEmuToolTest)
#include "PanelEmuToolTest.moc"
