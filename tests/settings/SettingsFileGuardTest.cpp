// The program's INI files against values Qt's reader would unpack through
// QDataStream. The guard's answer for every row of the table is held against Qt's own:
// a child process of this test reads the row's file with QSettings and tells whether
// any value came out of a stream (or dies trying), so the guard cannot share a blind
// spot with the answers it is checked against.
#include "BaseInfoConfig.h"
#include "SensorNameConfig.h"
#include "SettingsFileGuard.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <new>

namespace {

// A streamed string list claiming 2^30 entries: Qt reserves room for them all
// at once. "@Variant(" unpacks with the stream layout that has no null flag.
const QByteArray kHugeList = QByteArrayLiteral("@Variant(\\0\\0\\0\\v@\\0\\0\\0)");
// A streamed date (type 14, day 2458851): a type no text value reads as.
const QByteArray kDate = QByteArrayLiteral("(\\0\\0\\0\\xe\\0%\\x84\\xe3)");
// What Qt itself writes for a date and time: the layout with a null flag.
const QByteArray kDateTime =
    QByteArrayLiteral("@DateTime(\\0\\0\\0\\x10\\0\\0\\0\\0\\0\\0%\\x84\\xe3\\0\\xa8\\x88\\x88\\x1)");
// Lists of 0x7fffffff entries in both layouts: reserving them throws std::bad_alloc.
const QByteArray kWholeList = QByteArrayLiteral("(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)");
const QByteArray kWholeListWithFlag = QByteArrayLiteral("(\\0\\0\\0\\v\\0\\x7f\\xff\\xff\\xff)");

const char* const kAskQtOption = "--what-qt-reads";
constexpr int kChildWaitMs = 120000;

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Whether a value can only have come out of a stream: text values read as strings,
// lists of two or more strings, byte arrays, rectangles, sizes, points or nothing.
bool unpackedFromStream(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::UnknownType:
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QRect:
    case QMetaType::QSize:
    case QMetaType::QPoint:
        return false;
    case QMetaType::QStringList:
        return value.toStringList().size() < 2;
    case QMetaType::QVariantList: {
        const QVariantList items = value.toList();
        return std::any_of(items.begin(), items.end(), unpackedFromStream);
    }
    default:
        return true;
    }
}

// The child's side: reads every key of the file and prints "streamed" or "plain".
int tellWhatQtReads(const char* path)
{
    bool streamed = false;
    try {
        QSettings settings(QFile::decodeName(path), QSettings::IniFormat);
        for (const QString& key : settings.allKeys())
            streamed = unpackedFromStream(settings.value(key)) || streamed;
    } catch (const std::bad_alloc&) {
        streamed = true;
    }
    std::fputs(streamed ? "streamed\n" : "plain\n", stdout);
    std::fflush(stdout);
    return 0;
}

enum class Verdict { Plain, Streamed, Unknown };

// The parent's side: Qt's answer for an INI file of these bytes. A child that dies
// (std::bad_alloc thrown past Qt, or worse) unpacked a stream.
Verdict whatQtReads(const QByteArray& bytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("asked.cfg"));
    if (!dir.isValid() || !writeAll(path, bytes))
        return Verdict::Unknown;
    QProcess child;
    // Under AddressSanitizer a size Qt computes past the limit is handed back as no memory,
    // and Qt then throws std::bad_alloc as in a plain build, instead of a sanitizer report.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       sanitizer + (sanitizer.isEmpty() ? "" : ":") + QStringLiteral("allocator_may_return_null=1"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kAskQtOption), path});
    if (!child.waitForFinished(kChildWaitMs))
        return Verdict::Unknown;
    const QByteArray said = child.readAllStandardOutput();
    if (said.startsWith("streamed"))
        return Verdict::Streamed;
    if (said.startsWith("plain"))
        return Verdict::Plain;
    return child.exitStatus() == QProcess::CrashExit ? Verdict::Streamed : Verdict::Unknown;
}

// What a row says of the guard beside Qt: the same answer, or a file set aside that Qt
// would have read safely (the guard reads every "=", "," and blank as a separator and
// asks for no closing bracket: it can only find more).
enum class Expected { Plain, Streamed, GuardFindsMore };

} // namespace

Q_DECLARE_METATYPE(Expected)

class SettingsFileGuardTest : public QObject
{
    Q_OBJECT

private slots:
    void streamedValuesAreFoundAsQtFindsThem_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Expected>("expected");
        const QByteArray group = "[0]\ngroup=";
        const auto row = [&](const char* name, const QByteArray& value, Expected expected) {
            QTest::newRow(name) << group + value + "\n" << expected;
        };
        QTest::newRow("plain remarks") << QByteArray("[0]\ngroup=CPU Temperature\n[view1]\nindex=4\n") << Expected::Plain;
        row("at sign inside text", "CPU @ 4 GHz", Expected::Plain);
        row("doubled at sign is text", "@@Variant" + kDate, Expected::Plain);
        row("Qt's own form of such a text", "@String(@Variant" + kDate + ")", Expected::Plain);
        row("named escape inside the word", "@Vari\\ant" + kDate, Expected::Plain);
        row("marker inside text", "x@Variant" + kDate, Expected::Plain);
        QTest::newRow("other typed values") << QByteArray("[0]\na=@ByteArray(xyz)\nb=@Size(1 2)\nc=@Rect(1 2 3 4)\n")
                                            << Expected::Plain;
        row("escaped wide characters", "\\x4e2d\\x6587", Expected::Plain);
        row("the marker in small letters", "@variant" + kDate, Expected::Plain);
        row("an escape that swallows the at sign", "\\@Variant" + kDate, Expected::Plain);
        row("\\x before a letter that is no digit", "\\xg@Variant" + kDate, Expected::Plain);
        row("a hex escape that takes the D in", "\\x40DateTime" + kDate, Expected::Plain);
        row("octal escape past 16 bits", "\\100100Variant" + kDate, Expected::Plain);
        row("blanks after a joined line stay", "@Vari\\\n  ant" + kDate, Expected::Plain);
        row("an escaped comma is no separator", "a\\,@Variant" + kDate, Expected::Plain);

        row("streamed value", kHugeList, Expected::Streamed);
        row("date and time value", kDateTime, Expected::Streamed);
        row("date and time value of a huge list", "@DateTime" + kWholeListWithFlag, Expected::Streamed);
        row("at sign escaped in hex", "\\x40Variant" + kDate, Expected::Streamed);
        row("hex escape past 16 bits", "\\x10040Variant" + kDate, Expected::Streamed);
        row("at sign escaped in octal", "\\100Variant" + kDate, Expected::Streamed);
        row("octal escape with leading zeros", "\\00100Variant" + kDate, Expected::Streamed);
        row("quotes inside the word", "\"@Vari\"ant" + kDate, Expected::Streamed);
        row("escaped line break inside", "@Vari\\\nant" + kDate, Expected::Streamed);
        row("escaped CR LF inside", "@Vari\\\r\nant" + kDate, Expected::Streamed);
        row("escaped LF CR inside", "@Vari\\\n\rant" + kDate, Expected::Streamed);
        row("after blanks", " \t@Variant" + kDate, Expected::Streamed);
        row("after empty quotes", "\"\" @Variant" + kDate, Expected::Streamed);
        row("after an unknown escape", "\\q@Variant" + kDate, Expected::Streamed);
        row("after \\x without a digit, of a huge list", "\\x@Variant" + kWholeList, Expected::Streamed);
        row("after \\x without a digit, escaped", "\\x\\x40Variant" + kDate, Expected::Streamed);
        row("first item of a list", "@Variant" + kDate + ", a", Expected::Streamed);
        row("second item of a list", "a, @Variant" + kDate, Expected::Streamed);
        row("before a comment", "@Variant" + kDate + ";note", Expected::Streamed);
        row("after a comment", "x;@Variant" + kDate, Expected::Plain);
        QTest::newRow("after a doubled one")
            << QByteArray("[0]\na=@@Variant" + kDate + "\nb=@Variant" + kDate + "\n") << Expected::Streamed;

        row("no closing bracket", "@Variant" + kDate.chopped(1), Expected::GuardFindsMore);
        row("a blank from an escape", "\\x20@Variant" + kDate, Expected::GuardFindsMore);
        row("a comma in quotes", "\"a,\"@Variant" + kDate, Expected::GuardFindsMore);
    }

    void streamedValuesAreFoundAsQtFindsThem()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Expected, expected);
        const Verdict qt = whatQtReads(bytes);
        QVERIFY2(qt != Verdict::Unknown, "the child reading the file gave no answer");
        // The row is what it claims to be in this Qt.
        QCOMPARE(qt == Verdict::Streamed, expected == Expected::Streamed);
        const bool guard = SettingsFileGuard::holdsStreamedValue(bytes);
        QCOMPARE(guard, qt == Verdict::Streamed || expected == Expected::GuardFindsMore);
    }

    void damagedFileIsSetAsideAndStartedAfresh()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QString::fromLatin1(SensorNameConfig::kFileName));
        const QByteArray damaged = QByteArray("[0]\ngroup=Fan\n[1]\ngroup=") + kHugeList + "\n";
        QVERIFY(writeAll(path, damaged));

        SensorNameConfig names(path);
        const QStringList remarks = names.remarks(2);
        QVERIFY(remarks.at(0).isNull());
        QVERIFY(remarks.at(1).isNull());
        QVERIFY(!QFile::exists(path));
        QCOMPARE(readAll(path + QStringLiteral(".unreadable")), damaged);

        // A remark the user types that looks like the marker is stored as text and
        // reads back.
        const QString typed = QStringLiteral("@Variant(not a stream)");
        names.setRemark(QStringLiteral("0"), typed);
        QCOMPARE(SensorNameConfig(path).remark(QStringLiteral("0")), typed);
        QVERIFY(QFile::exists(path));
    }

    // The settings store asks first whether "Auto Run" was ever stored: a damaged file
    // made that first read throw std::bad_alloc at every start.
    void damagedSettingsStoreStartsAfresh_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("date and time of a huge list") << "@DateTime" + kWholeListWithFlag;
        QTest::newRow("\\x without a digit before the marker") << "\\x@Variant" + kWholeList;
        QTest::newRow("escaped CR LF inside the marker") << "@Vari\\\r\nant" + kWholeList;
    }

    void damagedSettingsStoreStartsAfresh()
    {
        QFETCH(QByteArray, value);
        BaseInfoConfig config;
        QVERIFY(QDir().mkpath(QFileInfo(config.filePath()).absolutePath()));
        const QByteArray damaged = "[autoRun]\nstate=" + value + "\n[language]\ntype=5\n";
        QVERIFY(writeAll(config.filePath(), damaged));
        QVERIFY(!config.hasAutoRun());
        QCOMPARE(readAll(config.filePath() + QStringLiteral(".unreadable")), damaged);
        config.setAutoRun(false);
        QVERIFY(config.hasAutoRun());
        QVERIFY(QFile::remove(config.filePath()));
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], kAskQtOption) == 0) {
        QCoreApplication app(argc, argv);
        return tellWhatQtReads(argv[2]);
    }
    QCoreApplication app(argc, argv);
    SettingsFileGuardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SettingsFileGuardTest.moc"
