// Firmware and logo upgrades from the settings window to emulated panels on ptys: the
// outcomes the user reads, the window's state afterwards, a logo turned by the real
// converter for a tall panel, and every way an upgrade can fail.
#include "SettingsRig.h"

#include "AppPaths.h"
#include "BaseInfoConfig.h"
#include "DeviceRecord.h"
#include "DispScene.h"
#include "FakeAutoStartPlatform.h"
#include "FakeMediaConverter.h"
#include "FileBytes.h"
#include "MediaFixtures.h"
#include "FfmpegMediaConverter.h"
#include "PackUpgradeProcedure.h"
#include "ProductPanels.h"
#include "StandInProgram.h"
#include "Transport.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QListWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Plugs emulated panels into a temporary ports folder, picks files through scripted dialogs,
// clicks the upgrade buttons and compares the user's message, the window's state and the packets
// the panel received. A slot calls plugPanel(), sets mConverter if it wants its own, then start()
// and openSettings(); the converter must be set before start(), which passes on its pointer. The
// host and the panel run on separately after a click, so most results are waited for. cleanup()
// takes everything down and fails a test whose panel saw a protocol violation.
constexpr int kWaitMs = 60000;
// Ends the "hangs" row. The click waits for the conversion there, so this is also about how long
// that row holds the test.
constexpr int kConverterBoundMs = 2000;
// The panels report this text, openSettings() waits for it in the version field, and the logo
// rules accept it.
const QByteArray kVersion = "Ruvir Arirada Device EMU 2.0";

// 0x86 starts a "jpg" logo and 0x87 another kind, as the tests below check.
bool isLogoPacket(const HostPacket& packet)
{
    return packet.command >= 0x86 && packet.command <= 0x89;
}

// Firmware uses 0x82 to 0x84. 0x85 lies between the two ranges and counts as neither.
bool isUpgradePacket(const HostPacket& packet)
{
    return (packet.command >= 0x82 && packet.command <= 0x84) || isLogoPacket(packet);
}

// The file as the panel received it: the payloads of its upgrade packets in order.
QByteArray receivedFile(const PanelEmulator& panel, bool logo)
{
    // Joins every upgrade of the chosen kind since the panel was plugged in, so comparing with one
    // file works only while a test sends one firmware and one logo per panel.
    QByteArray bytes;
    for (const HostPacket& packet : panel.packets()) {
        if (isUpgradePacket(packet) && isLogoPacket(packet) == logo)
            bytes += packet.payload;
    }
    return bytes;
}

// Returns -1 when no logo packet came, which equals no real command, so the comparison in the
// caller then fails.
int firstLogoCommand(const PanelEmulator& panel)
{
    for (const HostPacket& packet : panel.packets()) {
        if (isLogoPacket(packet))
            return packet.command;
    }
    return -1;
}

// Counts firmware and logo packets together, so zero means that no upgrade of either kind began.
int upgradePackets(const PanelEmulator& panel)
{
    int count = 0;
    for (const HostPacket& packet : panel.packets())
        count += isUpgradePacket(packet) ? 1 : 0;
    return count;
}

// Gives the path back so that it can serve directly as the dialog's answer, or an empty string
// when the write failed.
QString writeFile(const QString& path, const QByteArray& bytes)
{
    return writeFileBytes(path, bytes) ? path : QString();
}

// The format is given explicitly and does not follow from the file name. An empty result means
// that saving failed.
QString writePicture(const QString& path, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkMagenta);
    return picture.save(path, "JPG") ? path : QString();
}

} // namespace

// QTest runs initTestCase() once, then init(), the slot and cleanup() for each test and each data
// row. cleanup() also runs after a failed check, so a slot may return early at any QVERIFY without
// taking anything down itself.
class SettingUpgradeTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(mPortsDir.isValid() && mProgram.isValid());
        mAutoStart.folder = mProgram.filePath(QStringLiteral("autostart"));
        // The same folder that plugPanel() gives the emulators for their ports.
        qputenv("TREVKA_EMULATED_PORTS", mPortsDir.path().toUtf8());
        // Makes a temporary folder the program's own before any slot starts a rig.
        AppPaths::init(mProgram.path());
    }
    // Settings saved by one test must not reach the next. A file that does not exist is no error
    // here.
    void init() { QFile::remove(BaseInfoConfig().filePath()); }
    void cleanup()
    {
        // The rig goes first because it was given a bare pointer to the converter, which must
        // outlive it.
        mRig.reset();
        mConverter.reset();
        // Moved into a local so that mPanels is already empty when a failing QCOMPARE leaves the
        // loop early. The emulators are then destroyed on return, and the next test starts again
        // at port ttyEMU0.
        const std::vector<std::unique_ptr<PanelEmulator>> panels = std::move(mPanels);
        mPanels.clear();
        for (const auto& panel : panels) {
            QStringList violations = panel->violations();
            // An upgrade the panel never finished leaves it expecting more packs: frames
            // after a failed upgrade are what such a panel sees, not a fault of the host.
            if (mUpgradeLeftOpen)
                violations.removeAll(QStringLiteral("frame packet during an upgrade"));
            // The failed comparison alone would not say which panel it was about.
            if (!violations.isEmpty())
                qWarning() << panel->portName() << violations;
            QCOMPARE(violations, QStringList());
        }
        mUpgradeLeftOpen = false;
    }

    // Sends two upgrades through one window in a row, which shows that the first leaves it usable
    // for the second.
    void firmwareAndLogoEndInSuccess()
    {
        PanelEmulator* panel = plugPanel(5, QSize(480, 320));
        QVERIFY(panel);
        start();
        DispSettingWidget* settings = openSettings(panel);
        QVERIFY(settings);

        // Firmware: three packs, the window disabled with its overlay until the end.
        QByteArray firmware(2500, '\0');
        // Only the low byte is kept: 37 * 7 is 259 and is stored as 3. The steps of 7 run through
        // all 256 byte values, so zero bytes and values above 127 must also arrive unchanged.
        for (int i = 0; i < firmware.size(); ++i)
            firmware[i] = char(i * 7);
        // The scripted dialog answers with this path, so it has to be set before the browse button
        // is clicked.
        mRig->dialogs.openAnswer = writeFile(mProgram.filePath(QStringLiteral("panel.bin")), firmware);
        settings->firmwareBrowseButton()->click();
        QCOMPARE(settings->firmwareField()->text(), mRig->dialogs.openAnswer);
        QCOMPARE(mRig->dialogs.lastDialogFolder, AppPaths::programDir());
        settings->firmwareUpgradeButton()->click();
        // Checked straight after the click, without a wait: the window must be locked before
        // control returns to the user.
        QVERIFY(!settings->isEnabled());
        QVERIFY(!settings->updatingOverlay()->isHidden());
        // The rig counts messages from its start, so the logo further down waits for 2.
        QTRY_COMPARE_WITH_TIMEOUT(mRig->upgradeMessages(), 1, kWaitMs);
        QCOMPARE(mRig->dialogs.shown.last(), QStringLiteral("Information|Upgrade success."));
        expectIdleAndHidden(settings);
        // The panel reads the last packet from its line a moment after the host handed it over.
        QTRY_COMPARE_WITH_TIMEOUT(receivedFile(*panel, false), firmware, kWaitMs);

        // A logo that fits the panel goes as it is.
        const QString logo = writePicture(mProgram.filePath(QStringLiteral("logo480.jpg")), QSize(480, 320));
        mRig->dialogs.openAnswer = logo;
        // The finished upgrade hid the window, so it is opened again. The same widget comes back,
        // and the pointer from before stays in use.
        QCOMPARE(openSettings(panel), settings);
        settings->logoBrowseButton()->click();
        settings->logoUpgradeButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(mRig->upgradeMessages(), 2, kWaitMs);
        QCOMPARE(mRig->dialogs.shown.last(), QStringLiteral("Information|Upgrade success."));
        expectIdleAndHidden(settings);
        // Compared byte for byte: a logo that fits must not be encoded again on its way.
        QTRY_COMPARE_WITH_TIMEOUT(receivedFile(*panel, true), readFileBytes(logo), kWaitMs);
        QVERIFY(QFileInfo::exists(logo)); // the user's own file stays
    }

    void wideLogoIsTurnedForATallPanel()
    {
        const QStringList turned = PackUpgradeProcedure::turnedLogoFiles();
        // value(0) gives an empty string when no name matches, so the write below fails the test
        // instead of reading past the list.
        const QString output = turned.filter(QStringLiteral(".jpg")).value(0);
        // An older turned logo lies where the new one goes.
        QVERIFY(!writeFile(output, "stale logo").isEmpty());
        // Product 2 belongs to the tall-panel family, so a 1920 x 480 picture has to be turned to
        // fit 480 x 1920. No converter is set in this test, so start() passes a null pointer.
        PanelEmulator* panel = plugPanel(2, QSize(480, 1920));
        QVERIFY(panel);
        start();
        DispSettingWidget* settings = openSettings(panel);
        QVERIFY(settings);

        mRig->dialogs.openAnswer = writePicture(mProgram.filePath(QStringLiteral("wide.jpg")), QSize(1920, 480));
        settings->logoBrowseButton()->click();
        settings->logoUpgradeButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(mRig->upgradeMessages(), 1, kWaitMs);
        QCOMPARE(mRig->dialogs.shown.last(), QStringLiteral("Information|Upgrade success."));
        expectIdleAndHidden(settings);
        // The size is compared and not the bytes, because the turned picture is encoded anew and
        // its exact bytes are not known here.
        QTRY_COMPARE_WITH_TIMEOUT(QImage::fromData(receivedFile(*panel, true), "JPG").size(), QSize(480, 1920), kWaitMs);
        QCOMPARE(firstLogoCommand(*panel), 0x86); // a "jpg" logo
        // The turned file was the program's own: it is gone after the upgrade.
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(output), kWaitMs);
    }

    void wideVideoIsTurnedThroughTheConverter()
    {
        // A one-frame 1920 x 480 video, made by the real converter.
        const QString video = mProgram.filePath(QStringLiteral("wide.mp4"));
        QProcess make;
        // Whatever ffmpeg prints goes to the test's own output, where a failure can be read.
        make.setProcessChannelMode(QProcess::ForwardedChannels);
        // The lavfi source draws a plain blue picture, so no input file is needed, and -frames:v 1
        // stops after one frame.
        make.start(QStringLiteral("ffmpeg"), {QStringLiteral("-nostdin"), QStringLiteral("-y"), QStringLiteral("-loglevel"),
                                              QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                                              QStringLiteral("-i"), QStringLiteral("color=c=blue:s=1920x480:d=0.1"),
                                              QStringLiteral("-frames:v"), QStringLiteral("1"), video});
        // waitForFinished() is also false when ffmpeg could not be started, so the exit code is
        // read only after a real run.
        QVERIFY2(make.waitForFinished(kWaitMs) && make.exitCode() == 0, "ffmpeg could not make a test video");
        auto converter = std::make_unique<FakeMediaConverter>();
        // Ownership moves to mConverter on the next line; this plain pointer stays valid until
        // cleanup() destroys the converter.
        FakeMediaConverter* jobs = converter.get();
        mConverter = std::move(converter);
        PanelEmulator* panel = plugPanel(6, QSize(480, 1920));
        QVERIFY(panel);
        start();
        DispSettingWidget* settings = openSettings(panel);
        QVERIFY(settings);

        mRig->dialogs.openAnswer = video;
        settings->logoBrowseButton()->click();
        settings->logoUpgradeButton()->click();
        // The job must have been handed over by the time the click returns, so no wait is needed.
        QCOMPARE(jobs->jobs.size(), size_t(1));
        const MediaConverter::Job& job = jobs->jobs.front();
        // The output path is not among the arguments: it travels in its own field, and the
        // converter adds it to the command line.
        QCOMPARE(job.arguments, (QStringList{QStringLiteral("-i"), video, QStringLiteral("-vf"), QStringLiteral("transpose=1")}));
        QCOMPARE(job.outputPath, PackUpgradeProcedure::turnedLogoFiles().filter(QStringLiteral(".mp4")).value(0));
        QCOMPARE(job.placement, MediaConverter::Placement::InPlace);
        QTRY_COMPARE_WITH_TIMEOUT(mRig->upgradeMessages(), 1, kWaitMs);
        QCOMPARE(mRig->dialogs.shown.last(), QStringLiteral("Information|Upgrade success."));
        // The panel must get what the converter produced and not the video the user picked.
        QTRY_COMPARE_WITH_TIMEOUT(receivedFile(*panel, true), jobs->outputBytes, kWaitMs);
        QCOMPARE(firstLogoCommand(*panel), 0x87); // a logo that is no "jpg"
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(job.outputPath), kWaitMs);
    }

    void failedConversionSendsNothing_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("exit 1") << QByteArray("exit 1");
        QTest::newRow("hangs") << QByteArray("exec sleep 600");
        QTest::newRow("writes nothing") << QByteArray("exit 0");
    }
    void failedConversionSendsNothing()
    {
        QFETCH(QByteArray, body);
        StandInProgram standIn(body);
        QVERIFY(standIn.isReady());
        PanelEmulator* panel = plugPanel(2, QSize(480, 1920));
        QVERIFY(panel);
        // Has to come before start(), which reads the pointer once.
        mConverter = std::make_unique<FfmpegMediaConverter>(kConverterBoundMs);
        start();
        DispSettingWidget* settings = openSettings(panel);
        QVERIFY(settings);

        mRig->dialogs.openAnswer = writePicture(mProgram.filePath(QStringLiteral("wide.jpg")), QSize(1920, 480));
        settings->logoBrowseButton()->click();
        settings->logoUpgradeButton()->click();
        // Compared without a wait, as the failure is reported before the click returns.
        QCOMPARE(mRig->upgradeMessages(), 1);
        QCOMPARE(mRig->dialogs.shown.last(), QStringLiteral("Information|Upgrade fail."));
        expectIdleAndHidden(settings);
        // A while of frames later, still no upgrade packet went out.
        const int frames = panel->stats().decodedFrames;
        // Three more decoded frames show that the line to the panel still works, so the count of
        // zero means nothing was sent and not that nothing could arrive.
        QVERIFY(QTest::qWaitFor([&] { return panel->stats().decodedFrames >= frames + 3; }, kWaitMs));
        QCOMPARE(upgradePackets(*panel), 0);
    }

    // A FIFO picked in the dialog: the checks on the GUI thread read no size from it (its
    // open() would wait for a writer, and the window with it, for good), and the transport
    // does not open it either: the user reads the answer a file that does not load gets.
    void pickedFifoNeverHoldsTheWindow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // Product 5 is outside the tall-panel family, so the video is refused for the device
        // before its size matters. The picture is refused for having no size that fits.
        QTest::newRow("logo picture") << "logo.jpg" << "Information|size not right.";
        QTest::newRow("logo video") << "logo.mp4" << "Information|device not support.";
        QTest::newRow("firmware") << "panel.bin" << "Information|Upgrade fail.";
    }
    void pickedFifoNeverHoldsTheWindow()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        PanelEmulator* panel = plugPanel(5, QSize(480, 320));
        QVERIFY(panel);
        start();
        DispSettingWidget* settings = openSettings(panel);
        QVERIFY(settings);
        // The prefix keeps the ending, which decides between picture, video and firmware.
        const QString fifo = mProgram.filePath(QStringLiteral("fifo-") + name);
        // A FIFO cannot be made over an existing name, so a leftover is removed first.
        QFile::remove(fifo);
        QVERIFY(makeFifo(fifo));

        mRig->dialogs.openAnswer = fifo;
        const bool firmware = name.endsWith(QLatin1String(".bin"));
        // The wait for the message is inside the guarded call too, so an open that happens after
        // the clicks is covered as well.
        QVERIFY(returnsWithoutAWriter({fifo}, [&] {
            (firmware ? settings->firmwareBrowseButton() : settings->logoBrowseButton())->click();
            (firmware ? settings->firmwareUpgradeButton() : settings->logoUpgradeButton())->click();
            QTest::qWaitFor([&] { return mRig->dialogs.shown.contains(message); }, kWaitMs);
        }));
        // The wait accepts the message anywhere in the list; this makes sure that no other one
        // followed it.
        QCOMPARE(mRig->dialogs.shown.last(), message);
        QVERIFY(!settings->isUpgrading());
        QVERIFY(settings->isEnabled());
        QCOMPARE(upgradePackets(*panel), 0);
        QFile::remove(fifo);
    }

    // An expansionByte of -1 stands for none. The unplugged row also leaves the upgrade
    // unanswered, so it cannot finish before the panel is pulled.
    void failuresEndInUpgradeFail_data()
    {
        QTest::addColumn<int>("productNumber");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<int>("expansionByte");
        QTest::addColumn<bool>("unplug");
        QTest::newRow("no acknowledgement") << 1 << false << -1 << false;
        QTest::newRow("expansion mode on") << 5 << true << 1 << false;
        QTest::newRow("unplugged mid-upgrade") << 5 << false << -1 << true;
    }
    void failuresEndInUpgradeFail()
    {
        QFETCH(int, productNumber);
        QFETCH(bool, answers);
        QFETCH(int, expansionByte);
        QFETCH(bool, unplug);
        // Set before the first check, so cleanup() sees it even when the test returns early.
        mUpgradeLeftOpen = true;
        // The table holds a plain int: -1 becomes an empty optional and 1 becomes the byte 1.
        PanelEmulator* panel = plugPanel(productNumber, QSize(480, 320), answers,
                                         expansionByte < 0 ? std::nullopt : std::optional<quint8>(quint8(expansionByte)));
        QVERIFY(panel);
        start();
        DispSettingWidget* settings = openSettings(panel);
        QVERIFY(settings);

        mRig->dialogs.openAnswer = writeFile(mProgram.filePath(QStringLiteral("panel.bin")), QByteArray(5000, 'f'));
        settings->firmwareBrowseButton()->click();
        settings->firmwareUpgradeButton()->click();
        QVERIFY(settings->isUpgrading());
        QVERIFY(settings->updatingDotsActive());
        // Holds only for the "no acknowledgement" row. The other two may end before the first dot
        // appears, so waiting for it there could fail.
        if (!answers && !unplug) {
            // The panel keeps the upgrade waiting for its acknowledgement for seconds: the
            // overlay counts its dots meanwhile, a second apart.
            QTRY_COMPARE_WITH_TIMEOUT(settings->updatingLabel()->text(), QStringLiteral("Updating, Please wait."), kWaitMs);
            // The dot must have appeared during the upgrade and not after its end.
            QVERIFY(settings->isUpgrading());
        }
        if (unplug) {
            // Waits for the first upgrade packet, since unplugging earlier would not interrupt a
            // running transfer.
            QVERIFY(QTest::qWaitFor([&] { return upgradePackets(*panel) > 0; }, kWaitMs));
            panel->unplug();
            // The device has to leave the home window's list before the message is judged, so the
            // failure is checked with the device gone.
            QTRY_VERIFY_WITH_TIMEOUT(!mRig->home->findDevice(panel->portName()), kWaitMs);
        }
        QTRY_COMPARE_WITH_TIMEOUT(mRig->upgradeMessages(), 1, kWaitMs);
        QCOMPARE(mRig->dialogs.shown.last(), QStringLiteral("Information|Upgrade fail."));
        expectIdleAndHidden(settings);
        // One message per started upgrade, also once the transport has gone.
        QCoreApplication::processEvents();
        // The events just processed would have delivered a second message if one had been queued.
        QCOMPARE(mRig->upgradeMessages(), 1);
    }

private:
    // Returns null when the emulator does not start. Otherwise mPanels owns it and the plain
    // pointer is valid until cleanup(); a growing vector moves the owning pointers but not the
    // emulators.
    PanelEmulator* plugPanel(int number, QSize size, bool answers = true,
                             std::optional<quint8> expansionByte = std::nullopt)
    {
        // The count of panels so far gives each port its own name: ttyEMU0, then ttyEMU1.
        PanelEmulator::Options options =
            productPanelOptions(number, size, QStringLiteral("ttyEMU%1").arg(mPanels.size()), mPortsDir.path());
        options.versionText = kVersion;
        options.answerUpgrades = answers;
        options.expansionByte = expansionByte;
        std::unique_ptr<PanelEmulator> panel = startPanelEmulator(options);
        if (!panel)
            return nullptr;
        mPanels.push_back(std::move(panel));
        return mPanels.back().get();
    }

    // Uses whatever mConverter holds at this moment, so setting it later has no effect on the rig.
    void start()
    {
        SettingsRigParts parts;
        parts.autoStart = &mAutoStart;
        parts.converter = mConverter.get();
        mRig = std::make_unique<SettingsRig>(std::move(parts));
    }

    // The window opened for the panel, once the panel answered with its version.
    DispSettingWidget* openSettings(PanelEmulator* panel)
    {
        // The wait runs the event loop, in which the panel is found and set up. Until then
        // findDevice() may return null, so the pointer is tested before the flag.
        const bool ready = QTest::qWaitFor(
            [&] {
                const DeviceRecord* record = mRig->home->findDevice(panel->portName());
                return record && record->setUp;
            },
            kWaitMs);
        if (!ready)
            return nullptr;
        // The device is selected first, because the popup call names no device itself.
        mRig->home->updateSelectDevice(panel->portName(), true);
        mRig->home->showSettingPopup();
        DispSettingWidget* settings = mRig->settings;
        // The window can be open before the panel has answered. Waiting for the version keeps a
        // logo from being judged without one, which would be refused as an old version.
        const bool answered = QTest::qWaitFor(
            [&] { return settings->versionField()->text() == QString::fromLatin1(kVersion); }, kWaitMs);
        return answered ? settings : nullptr;
    }

    // A QVERIFY that fails in here returns only from this helper: the test is marked as failed,
    // but the caller carries on with its next line.
    static void expectIdleAndHidden(DispSettingWidget* settings)
    {
        QVERIFY(settings->isEnabled());
        QVERIFY(settings->firmwareUpgradeButton()->isEnabled());
        QVERIFY(settings->logoUpgradeButton()->isEnabled());
        QVERIFY(settings->updatingOverlay()->isHidden());
        QVERIFY(!settings->updatingDotsActive());
        QVERIFY(settings->isHidden());
        QVERIFY(!settings->isUpgrading());
        // The picked files are forgotten after an upgrade, so a new one needs a new choice.
        QVERIFY(settings->firmwareField()->text().isEmpty());
        QVERIFY(settings->logoField()->text().isEmpty());
    }

    // Members are destroyed in reverse order, so the rig goes before the panels, the converter and
    // the folders it uses, even without cleanup().
    QTemporaryDir mPortsDir;
    QTemporaryDir mProgram;
    FakeAutoStartPlatform mAutoStart;
    std::unique_ptr<MediaConverter> mConverter;
    std::vector<std::unique_ptr<PanelEmulator>> mPanels;
    std::unique_ptr<SettingsRig> mRig;
    // Set by tests whose panel never sees its upgrade finish; cleanup() then overlooks frames sent
    // during the upgrade, but no other violation.
    bool mUpgradeLeftOpen = false;
};

// Real widgets are shown and clicked, so this test needs a full QApplication.
QTEST_MAIN(SettingUpgradeTest)
#include "SettingUpgradeTest.moc"
