// The settings window in the program: start at log-in on the first start and by the
// "Auto Run:" box, the temperature unit, the sensor export, and the version field of its
// own panel. Its texts in the fourteen languages: SettingWindowLanguageTest.cpp.
#include "SettingWindowCase.h"
#include "SettingsRig.h"

#include "AppPaths.h"
#include "BaseInfoConfig.h"
#include "DebugLog.h"
#include "DeviceRecord.h"
#include "DispScene.h"
#include "ExecLine.h"
#include "FakeAutoStartPlatform.h"
#include "FakeSensorLibrary.h"
#include "FileBytes.h"
#include "SensorReadingList.h"
#include "Transport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// An upper limit, not a delay: the polling checks go on as soon as the expected text appears, so
// the full minute passes only when a test is about to fail.
constexpr int kWaitMs = 60000;

// A processor with one temperature, so the unit shows in the reading list.
SensorPlatform sensorsWithATemperature()
{
    auto library = std::make_unique<FakeSensorLibrary>();
    FakeSensorLibrary::Sensor cpu;
    cpu.name = "CPU [#0]: Test CPU";
    FakeSensorLibrary::Reading temperature;
    temperature.readingType = 1;
    temperature.sensorKind = 11;
    temperature.sensorLabel = "Test CPU";
    temperature.readingKind = 10;
    temperature.readingLabel = "CPU Package";
    // The library reports a bare "C", while the reading list is expected to show "°C" or "°F", so
    // a match on either proves the program set the unit itself.
    temperature.unit = "C";
    temperature.value = 25;
    cpu.readings = {temperature};
    library->addSensor(cpu);
    SensorPlatform platform = fakeSensorPlatform();
    platform.library = std::move(library);
    return platform;
}

// Gives a null string while the list holds no "CPU Package" reading yet. That equals neither unit,
// so a polling caller keeps waiting through the time before the first refresh.
QString temperatureUnit()
{
    for (const SensorReading& reading : sensorReadingList.snapshot()) {
        if (reading.readingLabel == QLatin1String("CPU Package"))
            return reading.unit;
    }
    return QString();
}

} // namespace

// The tests look at the program from two sides: the widgets of a SettingsRig, and a separate
// BaseInfoConfig that sees what the window stored. Whatever a test wants in place at start (stored
// choices, XDG_CONFIG_HOME, fake platforms) must be set before it builds the rig, because the
// window takes its starting state while it is built.
class SettingWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_program.isValid());
        // Runs before any test builds a window. The folder is a member, so it lasts until the test
        // object goes.
        AppPaths::init(m_program.path());
    }
    void init() { SettingWindowCase::begin(); }
    // Each test puts beside the program the translations it wants.
    void cleanup() { SettingWindowCase::end(); }

    void firstStartTurnsOnStartAtLogIn()
    {
        QTemporaryDir config;
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        // Set before the rig is built, since building the window already writes the entry.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        const QString autostart = config.filePath(QStringLiteral("autostart"));
        const QString entry = autostart + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral(".desktop");
        BaseInfoConfig store;
        {
            SettingsRig rig;
            // Comparing the whole list, hidden files included, also catches a second entry or a
            // leftover temporary file.
            QCOMPARE(QDir(autostart).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(entry).fileName()});
            QVERIFY(store.hasAutoRun() && store.autoRun());
            QVERIFY(rig.settings->autoRunBox()->isChecked());
            // Parsed back into arguments, so a program path that needs quoting in the Exec line
            // still compares equal to the plain path.
            const std::optional<QStringList> command = parseExecValue(desktopKey(readFileBytes(entry), QStringLiteral("Exec")));
            QVERIFY(command);
            QCOMPARE(*command, (QStringList{QCoreApplication::applicationFilePath(), QStringLiteral("--minimized")}));

            // Clearing the box removes the entry; checking it again puts it back.
            rig.settings->autoRunBox()->click();
            QVERIFY(!QFileInfo::exists(entry));
            QVERIFY(DebugLog::captured().contains(QStringLiteral("INFO: No scheduled task found")));
            QVERIFY(!store.autoRun());
            rig.settings->autoRunBox()->click();
            QVERIFY(QFileInfo::exists(entry));
            QVERIFY(store.autoRun());
        }
        // Later starts show the stored choice and write nothing.
        QFile::remove(entry);
        {
            SettingsRig rig;
            // The entry was deleted by hand while the store still says on. A checked box therefore
            // comes from the store and not from the file, and the missing file shows that this
            // start did not write it again.
            QVERIFY(rig.settings->autoRunBox()->isChecked());
            QVERIFY(!QFileInfo::exists(entry));
        }
        qputenv("XDG_CONFIG_HOME", oldConfig);
    }

    void anUnwritableStartupFolderLeavesTheBoxClear()
    {
        QTemporaryDir config;
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        // A file where the folder should be: no entry can be written there, not even by root.
        QFile blocker(config.filePath(QStringLiteral("autostart")));
        // Opening for writing creates the file; it stays, empty, after the close.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        {
            SettingsRig rig;
            QVERIFY(!rig.settings->autoRunBox()->isChecked());
            BaseInfoConfig store;
            // The failed attempt is still stored, as off, so a choice exists from here on.
            QVERIFY(store.hasAutoRun());
            QVERIFY(!store.autoRun());
        }
        qputenv("XDG_CONFIG_HOME", oldConfig);
    }

    void aFailedChangePutsTheBoxBack()
    {
        QTemporaryDir folder;
        FakeAutoStartPlatform platform;
        platform.folder = folder.path();
        BaseInfoConfig store;
        // A stored choice makes this a later start; without it the window would turn the entry on
        // by itself and the list of writes would not be empty.
        store.setAutoRun(false);
        SettingsRigParts parts;
        parts.autoStart = &platform;
        SettingsRig rig(std::move(parts));
        QCheckBox* box = rig.settings->autoRunBox();
        QVERIFY(!box->isChecked());
        QVERIFY(platform.written.empty());

        platform.failWrites = true;
        // The click checks the box before the write is tried, so a clear box afterwards means the
        // failure was undone on screen as well as kept out of the store.
        box->click();
        QVERIFY(!box->isChecked());
        QVERIFY(!store.autoRun());
        platform.failWrites = false;
        box->click();
        QVERIFY(box->isChecked());
        QVERIFY(store.autoRun());
        // One write for two clicks: the failed one left no record, and putting the box back did
        // not set off another.
        QCOMPARE(platform.written.size(), size_t(1));
    }

    void unitReachesTheNextRefresh()
    {
        BaseInfoConfig store;
        // Stored before the window is built, to show that the box and the readings both start from
        // it: 1 is Fahrenheit, 0 is Celsius.
        store.setTemp(1);
        SettingsRigParts parts;
        parts.sensors = sensorsWithATemperature();
        SettingsRig rig(std::move(parts));
        QCOMPARE(rig.settings->unitBox()->currentIndex(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(temperatureUnit(), QStringLiteral("\u00B0F"), kWaitMs);

        rig.settings->unitBox()->setCurrentIndex(0);
        // The store changes within the call, while the readings follow at a later refresh; hence a
        // direct check here and a polled one below.
        QCOMPARE(store.temp(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(temperatureUnit(), QStringLiteral("\u00B0C"), kWaitMs);
        rig.settings->unitBox()->setCurrentIndex(1);
        QCOMPARE(store.temp(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(temperatureUnit(), QStringLiteral("\u00B0F"), kWaitMs);
    }

    void exportWritesTheSensorFileThroughTheSaveDialog()
    {
        SettingsRigParts parts;
        parts.sensors = sensorsWithATemperature();
        SettingsRig rig(std::move(parts));
        const QString file = m_program.filePath(QStringLiteral("sensors.txt"));
        // The answer must be ready before the click, because the file is read as soon as click()
        // returns.
        rig.dialogs.saveAnswer = file;
        rig.settings->exportButton()->click();
        QVERIFY(readFileBytes(file).contains("CPU Package"));
        QCOMPARE(rig.settings->exportButton()->toolTip(), QStringLiteral("Export"));
    }

    void versionFieldShowsItsOwnPanelOnly()
    {
        SettingsRig rig;
        rig.home->onVexaDisplayAttached(1, 480, 320, 1);
        rig.home->onVexaDisplayAttached(2, 320, 240, 1);
        const DeviceRecord* first = rig.home->findDevice(QStringLiteral("VXD_1"));
        const DeviceRecord* second = rig.home->findDevice(QStringLiteral("VXD_2"));
        QVERIFY(first && second);
        // The second panel is selected before the window opens, which ties the version field to
        // that panel's scene.
        rig.home->updateSelectDevice(QStringLiteral("VXD_2"), true);
        rig.home->showSettingPopup();
        QCOMPARE(rig.settings->scene(), second->scene);
        const QString own = rig.settings->versionField()->text();
        // Without this, two empty texts would pass the last comparison.
        QVERIFY(!own.isEmpty());
        // Sent by the first panel's transport while the window shows the second, so the text must
        // not reach the field.
        emit first->scene->transport()->deviceInfo(QStringLiteral("another panel's version"));
        QCOMPARE(rig.settings->versionField()->text(), own);
    }

private:
    QTemporaryDir m_program;
};

// Supplies main() with the application object that widgets need. The .moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(SettingWindowTest)
#include "SettingWindowTest.moc"
