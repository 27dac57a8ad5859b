// The system information tiles' rules and the sensor-names file, without widgets: which
// reading each tile takes by default, which one it takes at start, how a value is shown,
// and what the file holds.
#include "HardwareFacts.h"
#include "SensorNameConfig.h"
#include "SensorReading.h"
#include "SystemInfoTileRules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <array>

namespace {

using Positions = std::array<int, SystemInfoTileRules::kTileCount>;
// Expected position of a tile whose rule finds nothing. The default and start-choice tables share
// it, so both must report a missing reading with the same value.
constexpr int kNone = SystemInfoTileRules::kNoReading;

// The integers look alike to the compiler: the sensor kind comes before the label, the reading
// kind and the type after it, so swapped arguments still build. The sensor's label repeats its
// name, and fields not set here keep the struct's defaults.
SensorReading reading(const QString& sensorName, int sensorKind, const QString& readingLabel, int readingKind, int type)
{
    SensorReading r;
    r.sensorName = sensorName;
    r.sensorLabel = sensorName;
    r.sensorKind = sensorKind;
    r.readingLabel = readingLabel;
    r.readingKind = readingKind;
    r.readingType = type;
    return r;
}

// machine() appends ": DTS" and ": Enhanced" to this name, so one processor appears as several
// sensors whose names share a beginning.
const QString kCpu = QStringLiteral("CPU [#0]: Intel Core i7-8700K");
const QString kNvidia = QStringLiteral("GPU [#0]: NVIDIA Graphics [10de:1c82] (nouveau)");
const QString kAmd = QStringLiteral("GPU [#1]: AMD Graphics [1002:73bf] (amdgpu)");

// One machine with every candidate, in an order where each rule's pick is told apart.
QVector<SensorReading> machine()
{
    // The numbers at the line ends are the list indexes that defaultPositions_data() expects.
    // Inserting or moving a row shifts those behind it, and the expected positions must change
    // with it.
    return {
        reading(QString(), 11, QStringLiteral("Core Average Clock"), 11, 128),        // 0
        reading(QString(), 11, QStringLiteral("CPU Average Volt"), 11, 129),          // 1
        reading(kCpu, 11, QStringLiteral("Core 0 Usage"), 11, 7),                     // 2
        reading(kCpu, 11, QStringLiteral("Total CPU Usage"), 0, 7),                   // 3: kind ignored
        reading(kCpu + ": Enhanced", 11, QStringLiteral("CPU Package"), 10, 1),       // 4
        reading(kCpu + ": DTS", 11, QStringLiteral("CPU Package"), 10, 1),            // 5
        reading(kCpu + ": Enhanced", 11, QStringLiteral("GPU Clock"), 101, 6),        // 6
        reading(kNvidia, 13, QStringLiteral("GPU D3D Usage"), 101, 7),                // 7
        reading(kNvidia, 13, QStringLiteral("GPU Temperature"), 10, 1),               // 8
        reading(kNvidia, 13, QStringLiteral("GPU Clock"), 101, 6),                    // 9
        reading(kCpu + ": Enhanced", 11, QStringLiteral("GPU D3D Usage"), 101, 7),    // 10
        reading(kAmd, 13, QStringLiteral("GPU Temperature"), 101, 1),                 // 11
        reading(kAmd, 13, QStringLiteral("GPU D3D Usage"), 101, 7),                   // 12
    };
}

// The table passes vendor 0 for its Intel rows and 1 for its AMD rows. The GPU name is one of the
// sensor names above, or one that no sensor in the list carries.
HardwareFacts facts(int vendor, int gpuCount, bool integrated, const QString& gpu)
{
    HardwareFacts f;
    f.cpuVendor = vendor;
    f.gpuCount = gpuCount;
    f.hasIntegratedGpu = integrated;
    f.gpuSensorName = gpu;
    return f;
}

// A file that can't be opened reads as a null string, so comparing two such texts proves nothing
// unless something is also known about their content.
QString fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// QFETCH and addColumn need these types registered, and the macro must stand at global scope,
// outside the unnamed namespace. The alias also matters: the comma in std::array<int, N> would
// split the macro's argument.
Q_DECLARE_METATYPE(Positions)
Q_DECLARE_METATYPE(HardwareFacts)

class SystemInfoRulesTest : public QObject
{
    Q_OBJECT

private slots:
    // Each expected value lists tiles 1 to 6 from left to right as indexes into the readings of
    // that row. In {5, 0, 3, 4, 6, 7} tile 1 takes reading 5, the DTS package temperature, and
    // tile 3 takes reading 3, the total usage.
    void defaultPositions_data()
    {
        QTest::addColumn<QVector<SensorReading>>("readings");
        QTest::addColumn<HardwareFacts>("facts");
        QTest::addColumn<Positions>("expected");
        const QVector<SensorReading> all = machine();
        // Intel, one GPU: tile 1 the "DTS" sensor, tile 4 the package of the other
        // processor sensor, tile 5 the processor's own graphics clock.
        QTest::newRow("intel, one gpu, integrated") << all << facts(0, 1, true, kNvidia) << Positions{5, 0, 3, 4, 6, 7};
        // Only the integrated flag differs from the row above, and only tile 5 moves: from 6, the
        // clock listed under the processor, to 9, the clock of the NVIDIA sensor.
        QTest::newRow("intel, one gpu, not integrated") << all << facts(0, 1, false, kNvidia) << Positions{5, 0, 3, 4, 9, 7};
        // With a second GPU the integrated flag no longer decides: tile 5 takes 9 although the
        // flag is set, and tile 4 changes from the processor package (4) to the GPU temperature
        // (8).
        QTest::newRow("intel, two gpus") << all << facts(0, 2, true, kNvidia) << Positions{5, 0, 3, 8, 9, 7};
        // AMD: any processor temperature; the GPU's temperature of kind 10 (NVIDIA) or 101 (AMD).
        QTest::newRow("amd, nvidia first") << all << facts(1, 2, false, kNvidia) << Positions{4, 0, 3, 8, 9, 7};
        // Naming the AMD card moves tile 4 from 8 to 11, whose reading kind is 101 instead of 10.
        // Tile 6 moves from 7 to 10, while tile 5 stays at 9.
        QTest::newRow("amd, amd first") << all << facts(1, 2, false, kAmd) << Positions{4, 0, 3, 11, 9, 10};
        // A rule that matches nothing gives no reading, not reading 0 (the average clock here).
        QTest::newRow("amd, gpu of another vendor") << all << facts(1, 1, false, QStringLiteral("GPU [#0]: Graphics"))
                                                    << Positions{4, 0, 3, kNone, 9, 10};
        // The GPU is the same as in "amd, nvidia first", yet tile 4 stays empty here instead of
        // taking 8, so its rule depends on the processor vendor as well as on the GPU name.
        QTest::newRow("another vendor") << all << facts(HardwareFacts::VendorUnknown, 1, false, kNvidia)
                                        << Positions{4, 0, 3, kNone, 9, 7};
        // A machine without temperature sensors or graphics: only the clock and the load.
        const QVector<SensorReading> bare = {all.at(0), all.at(1), all.at(2), all.at(3)};
        // The list ends after reading 3, so nothing of type 1 or 6 is left and no label names a
        // GPU. Tiles 2 and 3 must still be filled.
        QTest::newRow("no temperatures, no gpu") << bare << facts(0, 0, false, QString())
                                                 << Positions{kNone, 0, 3, kNone, kNone, kNone};
        // The second reading has type 7, like the usage readings, and no sensor name, like the
        // averages. Neither trait alone may make it a match.
        const QVector<SensorReading> none = {reading(QStringLiteral("System: Memory"), 10, QStringLiteral("Physical Memory Load"), 32, 8),
                                             reading(QString(), 0, QStringLiteral("Sound Volume"), 0, 7)};
        QTest::newRow("no match") << none << facts(0, 1, true, kNvidia) << Positions{kNone, kNone, kNone, kNone, kNone, kNone};
        QTest::newRow("empty list") << QVector<SensorReading>() << facts(1, 0, false, QString())
                                    << Positions{kNone, kNone, kNone, kNone, kNone, kNone};
    }

    void defaultPositions()
    {
        // The column name in the data function must equal the variable name here. The local
        // variable facts hides the helper function of that name inside this test.
        QFETCH(QVector<SensorReading>, readings);
        QFETCH(HardwareFacts, facts);
        QFETCH(Positions, expected);
        QCOMPARE(SystemInfoTileRules::defaultPositions(readings, facts), expected);
    }

    // The text is the value cut toward zero, so 8191.9 gives "8191". The bar runs from 0 to 100:
    // MHz, MB and KB/s are divided by 100 (4500 gives 45), Fahrenheit by 2 (167 gives 83), and
    // Celsius and percent are taken as they are.
    void tileShow_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bar"); // -1: unchanged
        QTest::newRow("MHz") << 4500.0 << "MHz" << "4500" << 45;
        QTest::newRow("MB") << 8191.9 << "MB" << "8191" << 81;
        QTest::newRow("Celsius") << 75.6 << "\u00B0C" << "75" << 75;
        QTest::newRow("KB/s") << 2500.0 << "KB/s" << "2500" << 25;
        QTest::newRow("Fahrenheit") << 167.0 << "\u00B0F" << "167" << 83;
        QTest::newRow("percent") << 100.0 << "%" << "100" << 100;
        // A result outside 0 to 100 leaves the bar alone instead of pinning it to an end, while
        // the text still shows the full number.
        QTest::newRow("other unit beyond the bar") << 2300.0 << "V" << "2300" << -1;
        QTest::newRow("negative") << -5.0 << "\u00B0C" << "-5" << -1;
        // Cutting -0.7 gives zero, which must appear without a minus sign and still set the bar.
        QTest::newRow("toward zero") << -0.7 << "%" << "0" << 0;
        // Scaling comes before the range check: 12000 / 100 is 120, which is over 100.
        QTest::newRow("MHz beyond the bar") << 12000.0 << "MHz" << "12000" << -1;
        // The text stops at 2 to the power 53, up to which a double holds every whole number
        // exactly.
        QTest::newRow("huge") << 1e300 << "MHz" << "9007199254740992" << -1;
        QTest::newRow("not a number") << qQNaN() << "%" << "0" << 0;
    }

    void tileShow()
    {
        QFETCH(double, value);
        QFETCH(QString, unit);
        QFETCH(QString, text);
        QFETCH(int, bar);
        const SystemInfoTileRules::TileShow shown = SystemInfoTileRules::show(value, unit);
        QCOMPARE(shown.valueText, text);
        // An empty optional becomes the table's -1, which can't be confused with a real bar value
        // because those start at 0.
        QCOMPARE(shown.bar.value_or(-1), bar);
    }

    // A stored text counts only if it is a whole number from 0 to listSize - 1; otherwise the
    // default is taken. With 20 readings "17" stands, while "20" falls back to 7.
    void startChoice_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("listSize");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("fromFile");
        QTest::newRow("nothing stored") << QString() << 20 << 7 << false;
        QTest::newRow("empty value") << "" << 20 << 7 << false;
        QTest::newRow("stored row") << "17" << 20 << 17 << true;
        QTest::newRow("row 0") << "0" << 20 << 0 << true;
        QTest::newRow("past the end") << "20" << 20 << 7 << false;
        QTest::newRow("huge") << "99999999999999999999" << 20 << 7 << false;
        QTest::newRow("negative") << "-1" << 20 << 7 << false;
        QTest::newRow("not a number") << "abc" << 20 << 7 << false;
        // Row 0 is valid in a filled list, but here no row exists, and the default is itself "no
        // reading".
        QTest::newRow("empty list") << "0" << 0 << kNone << false;
    }

    void startChoice()
    {
        QFETCH(QString, stored);
        QFETCH(int, listSize);
        QFETCH(int, position);
        QFETCH(bool, fromFile);
        // No usable stored value in the table is 7, so a result of 7 can only be the default.
        const int defaultPosition = listSize > 0 ? 7 : kNone;
        const SystemInfoTileRules::StartChoice choice = SystemInfoTileRules::startChoice(stored, listSize, defaultPosition);
        QCOMPARE(choice.position, position);
        QCOMPARE(choice.stored, fromFile);
    }

    void remarksAndChoicesRoundTrip()
    {
        // Declared first, so the directory is removed after the config objects that use it are
        // gone.
        QTemporaryDir dir;
        SensorNameConfig names(dir.filePath(QStringLiteral("sensorName.cfg")));
        QCOMPARE(names.remark(QStringLiteral("0")), QString());
        // QCOMPARE treats a null and an empty string as equal, so the null state needs its own
        // check.
        QVERIFY(names.remark(QStringLiteral("0")).isNull());
        QVERIFY(names.tileChoice(QStringLiteral("view1")).isNull());
        // Reading missing entries must not create the file.
        QVERIFY(!QFile::exists(names.filePath()));

        // Comma, quote, equals sign and semicolon have a meaning in INI syntax, and the last
        // characters are not ASCII; all must come back unchanged.
        const QString text = QStringLiteral("CPU, \"Package\" = 1; °C 温度");
        names.setRemark(QStringLiteral("3"), text);
        names.setTileChoice(QStringLiteral("view6"), QStringLiteral("17"));
        // A new object on the same path has to get the value from the file, not from what the
        // writing object may remember.
        QCOMPARE(SensorNameConfig(names.filePath()).remark(QStringLiteral("3")), text);
        QCOMPARE(SensorNameConfig(names.filePath()).tileChoice(QStringLiteral("view6")), QStringLiteral("17"));
        QCOMPARE(names.remarks(5), (QStringList{QString(), QString(), QString(), text, QString()}));
    }

    void missingDefaultsAreWrittenInOneSessionAsSingleWritesWould()
    {
        QTemporaryDir dir;
        // The comma and the empty entry are the awkward cases: the first must not turn into a
        // list, the second must not shift the rows behind it.
        const QStringList defaults = {QStringLiteral("Intel Core i7"), QStringLiteral("Physical Memory"),
                                      QStringLiteral("a, b"), QString(), QStringLiteral("nct6798")};
        SensorNameConfig single(dir.filePath(QStringLiteral("single.cfg")));
        for (int row = 0; row < defaults.size(); ++row)
            single.setRemark(QString::number(row), defaults.at(row));

        SensorNameConfig batch(dir.filePath(QStringLiteral("batch.cfg")));
        // Stored before the defaults arrive, so the file already holds row 1 when the rest is
        // added.
        batch.setRemark(QStringLiteral("1"), QStringLiteral("my memory"));
        QStringList expected = defaults;
        expected[1] = QStringLiteral("my memory");
        QCOMPARE(batch.remarksOrDefaults(defaults), expected);
        // Asked again without defaults, so the values can only come from what the call before
        // stored.
        QCOMPARE(batch.remarks(defaults.size()), expected);
        // A stored remark stays; the others land as the table's single writes would put them.
        single.setRemark(QStringLiteral("1"), QStringLiteral("my memory"));
        // The files were filled in different orders, row 1 first in the batch file, and must still
        // match character for character.
        QCOMPARE(fileText(batch.filePath()), fileText(single.filePath()));
        // Rules out two unreadable or empty files passing as equal, and pins the layout: the row
        // number is the section, "group" the key.
        QVERIFY(fileText(batch.filePath()).contains(QStringLiteral("[4]\ngroup=nct6798")));
    }

    void handEditedListValueReadsAsText()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sensorName.cfg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The comma is unquoted, as a person would type it. QSettings reads such a value as a list
        // of two strings, yet the remark must come back as one text.
        file.write("[2]\ngroup=CPU, package\n[view1]\nindex=3\n");
        file.close();
        SensorNameConfig names(path);
        QCOMPARE(names.remark(QStringLiteral("2")), QStringLiteral("CPU, package"));
        // Row 2 keeps the text from the file; only rows 0 and 1 take their defaults.
        QCOMPARE(names.remarksOrDefaults({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}),
                 (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("CPU, package")}));
        QCOMPARE(names.tileChoice(QStringLiteral("view1")), QStringLiteral("3"));
    }
};

// Runs with a core application only, so the test needs no display.
QTEST_GUILESS_MAIN(SystemInfoRulesTest)
#include "SystemInfoRulesTest.moc"
