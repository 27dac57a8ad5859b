// The settings store against a real INI file in the test's own settings folder.
#include "BaseInfoConfig.h"

#include "DebugLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QtTest>

#include <functional>

namespace {

const QString kResolution = QStringLiteral("480320");
// The key of a device is the resolution key with the port added, so [480320] and [480320COM5] are
// two separate groups in the file.
const QString kDevice = QStringLiteral("480320COM5");

QString fileText(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty text, which gives no sections and so fails the
    // comparisons of the caller.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Qt keeps the contents of settings files it has read and reloads one when its size or
// time stamp changes; two hand-written files of one size within a millisecond would look
// unchanged, so each gets a time stamp of its own.
void writeFileText(const QString& path, const QByteArray& text)
{
    // Static, so the count runs on across all tests in the process: the first file is dated one
    // second back, the second two seconds back.
    static int written = 0;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed QVERIFY here leaves only this helper; the calling test records the failure but runs
    // on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    // The text must reach the file before the time stamp is set, because a buffered write at
    // closing would set the modification time to the present again.
    QVERIFY(file.flush());
    ++written;
    QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-written),
                             QFileDevice::FileModificationTime));
}

// The INI file cut into "[group]" -> "key=value" lines, so a test can say where a key landed.
QMap<QString, QStringList> sections(const QString& text)
{
    // "[temp]" followed by "uint=1" gives the key "temp" with the list "uint=1". Lines before the
    // first heading are filed under an empty name.
    QMap<QString, QStringList> result;
    QString current;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']')))
            current = trimmed.mid(1, trimmed.size() - 2);
        else
            result[current] << trimmed;
    }
    return result;
}

using ConfigWriter = std::function<void(BaseInfoConfig&)>;
using ConfigReader = std::function<QVariant(const BaseInfoConfig&)>;
using ConfigNumberReader = std::function<int(const BaseInfoConfig&)>;

} // namespace

// The table columns of QtTest carry their values through Qt's meta-type system, which has to know
// these function types. The macro specialises a Qt template and so must stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(ConfigWriter)
Q_DECLARE_METATYPE(ConfigReader)
Q_DECLARE_METATYPE(ConfigNumberReader)

class BaseInfoConfigTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Gives every test function and data row a start without a file. The temporary object
        // serves only to supply the path.
        QFile::remove(BaseInfoConfig().filePath());
    }

    void absentFileReadsDefaultsAndFirstSetterCreatesIt()
    {
        BaseInfoConfig config;
        QVERIFY(!QFileInfo::exists(config.filePath()));
        QCOMPARE(QFileInfo(config.filePath()).fileName(), QStringLiteral("baseInfo.cfg"));
        // hasAutoRun() tells "never stored" from "stored as false", since autoRun() answers false
        // to both.
        QCOMPARE(config.hasAutoRun(), false);
        QCOMPARE(config.autoRun(), false);
        QCOMPARE(config.minimize(), false);
        QCOMPARE(config.language(), 0);
        QCOMPARE(config.temp(), 0);
        // 0 is the mark for an absent value, not a brightness of 0 %; brightnessPercent() turns it
        // into 100.
        QCOMPARE(config.brightness(kResolution), 0);
        QCOMPARE(config.path(kDevice), QString());
        QCOMPARE(config.landscape(kDevice), 0);
        QCOMPARE(config.portrait(kResolution), 0);
        QCOMPARE(config.landscapeTheme(kDevice), QString());
        QCOMPARE(config.portraitTheme(kDevice), QString());
        // Reading never makes the file.
        QVERIFY(!QFileInfo::exists(config.filePath()));

        // Storing a value equal to the default must still write the file. It must not make autoRun
        // look stored, which happens only with its own setter below.
        config.setMinimize(false);
        QVERIFY(QFileInfo::exists(config.filePath()));
        QCOMPARE(config.hasAutoRun(), false);
        config.setAutoRun(false);
        QCOMPARE(config.hasAutoRun(), true);
        QCOMPARE(config.autoRun(), false);
    }

    void everyKeyRoundTrips_data()
    {
        QTest::addColumn<ConfigWriter>("write");
        QTest::addColumn<ConfigReader>("read");
        QTest::addColumn<QVariant>("expected");

        using W = ConfigWriter;
        using R = ConfigReader;
        // Spaces, non-ASCII letters and above all the comma make this path hard to store:
        // QSettings reads an unquoted comma in an INI value as a list separator, and the path
        // would come back as several strings.
        const QString theme = QStringLiteral("/home/user/themes/480320/personal/theme_我的 主题,1/我的 主题,1.theme");

        QTest::newRow("autoRun") << W([](BaseInfoConfig& c) { c.setAutoRun(true); })
                                 << R([](const BaseInfoConfig& c) { return c.autoRun(); }) << QVariant(true);
        QTest::newRow("minimize") << W([](BaseInfoConfig& c) { c.setMinimize(true); })
                                  << R([](const BaseInfoConfig& c) { return c.minimize(); }) << QVariant(true);
        // 13 is the highest language index that survives reading; the range table further down
        // shows 99 being replaced.
        QTest::newRow("language") << W([](BaseInfoConfig& c) { c.setLanguage(13); })
                                  << R([](const BaseInfoConfig& c) { return c.language(); }) << QVariant(13);
        QTest::newRow("temp") << W([](BaseInfoConfig& c) { c.setTemp(1); })
                              << R([](const BaseInfoConfig& c) { return c.temp(); }) << QVariant(1);
        // 137 lies inside the stored range of 100 to 200 and stands for 37 %.
        QTest::newRow("brightness") << W([](BaseInfoConfig& c) { c.setBrightness(kResolution, 137); })
                                    << R([](const BaseInfoConfig& c) { return c.brightness(kResolution); })
                                    << QVariant(137);
        // The theme is captured by value because the lambda is called by the test function, long
        // after this function and its local string are gone.
        QTest::newRow("path") << W([=](BaseInfoConfig& c) { c.setPath(kDevice, theme); })
                              << R([](const BaseInfoConfig& c) { return c.path(kDevice); }) << QVariant(theme);
        QTest::newRow("landscape") << W([](BaseInfoConfig& c) { c.setLandscape(kDevice, 3); })
                                   << R([](const BaseInfoConfig& c) { return c.landscape(kDevice); }) << QVariant(3);
        QTest::newRow("portrait") << W([](BaseInfoConfig& c) { c.setPortrait(kResolution, 2); })
                                  << R([](const BaseInfoConfig& c) { return c.portrait(kResolution); }) << QVariant(2);
        QTest::newRow("LandscapeTheme") << W([=](BaseInfoConfig& c) { c.setLandscapeTheme(kDevice, theme); })
                                        << R([](const BaseInfoConfig& c) { return c.landscapeTheme(kDevice); })
                                        << QVariant(theme);
        // Outer blanks, an equals sign and a semicolon all mean something to an INI parser, so the
        // value survives only if it is quoted when written.
        QTest::newRow("PortraitTheme") << W([](BaseInfoConfig& c) { c.setPortraitTheme(kDevice, QStringLiteral("  x=y;z  ")); })
                                       << R([](const BaseInfoConfig& c) { return c.portraitTheme(kDevice); })
                                       << QVariant(QStringLiteral("  x=y;z  "));
    }

    void everyKeyRoundTrips()
    {
        QFETCH(ConfigWriter, write);
        QFETCH(ConfigReader, read);
        QFETCH(QVariant, expected);
        // The writer is still alive when the reader looks, so the value has to be in reach of
        // other instances without waiting for the writer's destructor.
        BaseInfoConfig writer;
        write(writer);
        // A second instance sees the value at once: nothing is cached.
        const BaseInfoConfig reader;
        QCOMPARE(read(reader), expected);
        // Overwriting replaces, it does not append.
        write(writer);
        QCOMPARE(read(reader), expected);
    }

    void keysLandInTheirGroupsAsIni()
    {
        BaseInfoConfig config;
        config.setAutoRun(true);
        config.setMinimize(false);
        config.setLanguage(3);
        config.setTemp(1);
        config.setBrightness(kResolution, 150);
        config.setPortrait(kResolution, 1);
        config.setLandscape(kDevice, 2);
        config.setPath(kDevice, QStringLiteral("/t/a.theme"));
        config.setLandscapeTheme(kDevice, QStringLiteral("/t/l.theme"));
        config.setPortraitTheme(kDevice, QStringLiteral("/t/p.theme"));

        // Reads the raw text instead of the getters, so a key stored under a wrong group or name
        // shows up even if setter and getter agree with each other.
        const auto groups = sections(fileText(config.filePath()));
        QCOMPARE(groups.value(QStringLiteral("autoRun")), QStringList{QStringLiteral("state=true")});
        QCOMPARE(groups.value(QStringLiteral("minimize")), QStringList{QStringLiteral("state=false")});
        QCOMPARE(groups.value(QStringLiteral("language")), QStringList{QStringLiteral("type=3")});
        QCOMPARE(groups.value(QStringLiteral("temp")), QStringList{QStringLiteral("uint=1")});
        QStringList resolution = groups.value(kResolution);
        // The order of keys within a group is not part of the format, so both sides are compared
        // sorted.
        resolution.sort();
        QCOMPARE(resolution, (QStringList{QStringLiteral("brightness=150"), QStringLiteral("portrait=1")}));
        QStringList device = groups.value(kDevice);
        device.sort();
        // The sort is case-sensitive and puts capitals first, which is why PortraitTheme comes
        // before landscape.
        QCOMPARE(device, (QStringList{QStringLiteral("LandscapeTheme=/t/l.theme"),
                                      QStringLiteral("PortraitTheme=/t/p.theme"),
                                      QStringLiteral("landscape=2"), QStringLiteral("path=/t/a.theme")}));
        // Four groups with a single key, one for the resolution and one for the device: a stray
        // group would make it seven.
        QCOMPARE(groups.size(), 6);
    }

    void readsAFileWrittenByHand()
    {
        BaseInfoConfig config;
        // The path uses forward slashes because a backslash starts an escape sequence in an INI
        // value of QSettings.
        writeFileText(config.filePath(), "[autoRun]\nstate=true\n[language]\ntype=5\n"
                                         "[480320]\nbrightness=150\nportrait=3\n"
                                         "[480320COM5]\nlandscape=1\npath=C:/x/y.theme\n");
        QCOMPARE(config.hasAutoRun(), true);
        QCOMPARE(config.autoRun(), true);
        QCOMPARE(config.language(), 5);
        QCOMPARE(config.brightness(kResolution), 150);
        QCOMPARE(config.portrait(kResolution), 3);
        QCOMPARE(config.landscape(kDevice), 1);
        QCOMPARE(config.path(kDevice), QStringLiteral("C:/x/y.theme"));
        // Another panel of the same size on another port shares the portrait rotation only.
        QCOMPARE(config.portrait(QStringLiteral("480320")), 3);
        // The group of the other port is not in the file, so the default comes back and not the 1
        // stored for COM5.
        QCOMPARE(config.landscape(QStringLiteral("480320COM6")), 0);
    }

    void brightnessPercentFromStoredForm_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("percent");
        // The stored form is the percentage plus 100, so 150 means 50 % and 100 means a dark 0 %.
        // That leaves 0 free to mean absent. Anything below 100 is no stored percentage and gives
        // full brightness, and anything above 200 is held at 100 %.
        QTest::newRow("absent") << 0 << 100;
        QTest::newRow("99") << 99 << 100;
        QTest::newRow("0 %") << 100 << 0;
        QTest::newRow("50 %") << 150 << 50;
        QTest::newRow("100 %") << 200 << 100;
        QTest::newRow("negative") << -40 << 100;
        QTest::newRow("over the top") << 5000 << 100;
    }

    void brightnessPercentFromStoredForm()
    {
        QFETCH(int, stored);
        QFETCH(int, percent);
        // A static conversion that needs no settings file.
        QCOMPARE(BaseInfoConfig::brightnessPercent(stored), percent);
    }

    // A hand-edited or damaged file must not hand an index out of range to a list, nor a
    // brightness above 100 % to a panel.
    void numbersOutOfRangeAreClampedWhenRead_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<ConfigNumberReader>("read");
        QTest::addColumn<int>("expected");
        using R = ConfigNumberReader;
        const R language = [](const BaseInfoConfig& c) { return c.language(); };
        const R unit = [](const BaseInfoConfig& c) { return c.temp(); };
        const R landscape = [](const BaseInfoConfig& c) { return c.landscape(kDevice); };
        const R portrait = [](const BaseInfoConfig& c) { return c.portrait(kResolution); };
        // Goes through both the raw getter and the conversion, the path on which a bad number
        // would reach a panel.
        const R brightness = [](const BaseInfoConfig& c) {
            return BaseInfoConfig::brightnessPercent(c.brightness(kResolution));
        };
        // A language none of the fourteen means the source texts, not the nearest language.
        QTest::newRow("language 99") << QByteArray("[language]\ntype=99\n") << language << BaseInfoConfig::kSourceLanguage;
        QTest::newRow("language -3") << QByteArray("[language]\ntype=-3\n") << language << BaseInfoConfig::kSourceLanguage;
        QTest::newRow("language text") << QByteArray("[language]\ntype=abc\n") << language << BaseInfoConfig::kSourceLanguage;
        // The upper edge of the valid range, which must not be replaced along with the values
        // beyond it.
        QTest::newRow("language 13") << QByteArray("[language]\ntype=13\n") << language << 13;
        // Unlike the language, the unit and the rotations go to the nearest valid value: 7 becomes
        // 1, 9 becomes 3 and -1 becomes 0.
        QTest::newRow("unit 7") << QByteArray("[temp]\nuint=7\n") << unit << 1;
        QTest::newRow("landscape 9") << QByteArray("[480320COM5]\nlandscape=9\n") << landscape << 3;
        QTest::newRow("landscape -1") << QByteArray("[480320COM5]\nlandscape=-1\n") << landscape << 0;
        QTest::newRow("portrait 4") << QByteArray("[480320]\nportrait=4\n") << portrait << 3;
        QTest::newRow("brightness 5000") << QByteArray("[480320]\nbrightness=5000\n") << brightness << 100;
        // This number does not fit into a 32-bit int. Whatever the raw getter makes of it, the
        // percentage has to come out as 100.
        QTest::newRow("brightness huge") << QByteArray("[480320]\nbrightness=99999999999999\n") << brightness << 100;
        QTest::newRow("brightness -7") << QByteArray("[480320]\nbrightness=-7\n") << brightness << 100;
    }

    void numbersOutOfRangeAreClampedWhenRead()
    {
        QFETCH(QByteArray, ini);
        QFETCH(ConfigNumberReader, read);
        QFETCH(int, expected);
        // The object exists before the file does, so the value can only come from reading the file
        // at the time of the call.
        const BaseInfoConfig config;
        writeFileText(config.filePath(), ini);
        QCOMPARE(read(config), expected);
    }

    void storedBrightnessKeepsItsRange()
    {
        BaseInfoConfig config;
        // Both ends of the stored range must be kept as they are; only a value past the end, 260,
        // is brought back to 200.
        config.setBrightness(kResolution, 100);
        QCOMPARE(config.brightness(kResolution), 100);
        config.setBrightness(kResolution, 200);
        QCOMPARE(config.brightness(kResolution), 200);
        config.setBrightness(kResolution, 260);
        QCOMPARE(config.brightness(kResolution), 200);
    }

    void aFailedWriteIsLogged()
    {
        BaseInfoConfig config;
        // A folder of that name cannot be opened as a file, so the setter below is bound to fail.
        QVERIFY(QDir().mkpath(config.filePath())); // a folder where the file should be
        DebugLog::startCapture();
        config.setLanguage(2);
        // The result is kept in a variable and checked only after the clean-up. A failing QVERIFY
        // returns at once and would leave the capture running and the folder in place.
        const bool logged = DebugLog::capturedContains(QStringLiteral("BaseInfoConfig: cannot write type"));
        DebugLog::stopCapture();
        // init() could not clear this away for a following test, since QFile::remove() does not
        // delete folders.
        QDir(config.filePath()).removeRecursively();
        QVERIFY(logged);
    }
};

// The tests need an event-loop application object at most, no display, so they also run on a
// machine without a desktop.
QTEST_GUILESS_MAIN(BaseInfoConfigTest)
#include "BaseInfoConfigTest.moc"
