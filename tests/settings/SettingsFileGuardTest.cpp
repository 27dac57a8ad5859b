// The program's INI files against values Qt's reader would unpack through
// QDataStream.
#include "SettingsFileGuard.h"
#include "SensorNameConfig.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A streamed string list claiming 2^30 entries: Qt reserves room for them all
// at once.
const QByteArray kHugeList = QByteArrayLiteral("@Variant(\\0\\0\\0\\v@\\0\\0\\0)");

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

} // namespace

class SettingsFileGuardTest : public QObject
{
    Q_OBJECT

private slots:
    void streamedValuesAreFound_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("streamed");
        QTest::newRow("plain remarks") << QByteArray("[0]\ngroup=CPU Temperature\n[view1]\nindex=4\n") << false;
        QTest::newRow("at sign inside text") << QByteArray("[0]\ngroup=CPU @ 4 GHz\n") << false;
        QTest::newRow("doubled at sign is text") << QByteArray("[0]\ngroup=@@Variant(\\0\\0\\0\\x2\\0)\n") << false;
        QTest::newRow("Qt's own form of such a text")
            << QByteArray("[0]\ngroup=@String(@Variant(\\0\\0\\0\\x2\\0))\n") << false;
        QTest::newRow("named escape inside the word") << QByteArray("[0]\ngroup=@Vari\\ant(\\0)\n") << false;
        QTest::newRow("marker inside text") << QByteArray("[0]\ngroup=x@Variant(\\0)\n") << false;
        QTest::newRow("other typed values") << QByteArray("[0]\na=@ByteArray(xyz)\nb=@Size(1 2)\n") << false;
        QTest::newRow("escaped wide characters") << QByteArray("[0]\ngroup=\\x4e2d\\x6587\n") << false;
        QTest::newRow("streamed value") << QByteArray("[0]\ngroup=") + kHugeList + "\n" << true;
        QTest::newRow("at sign escaped in hex") << QByteArray("[0]\ngroup=\\x40Variant(\\0)\n") << true;
        QTest::newRow("hex escape past 16 bits") << QByteArray("[0]\ngroup=\\x10040Variant(\\0)\n") << true;
        QTest::newRow("at sign escaped in octal") << QByteArray("[0]\ngroup=\\100Variant(\\0)\n") << true;
        QTest::newRow("quotes inside the word") << QByteArray("[0]\ngroup=\"@Vari\"ant(\\0)\n") << true;
        QTest::newRow("escaped line break inside") << QByteArray("[0]\ngroup=@Vari\\\nant(\\0)\n") << true;
        QTest::newRow("after blanks") << QByteArray("[0]\ngroup= \t@Variant(\\0)\n") << true;
        QTest::newRow("after empty quotes") << QByteArray("[0]\ngroup=\"\" @Variant(\\0)\n") << true;
        QTest::newRow("after an unknown escape") << QByteArray("[0]\ngroup=\\q@Variant(\\0)\n") << true;
        QTest::newRow("second item of a list") << QByteArray("[0]\ngroup=a, @Variant(\\0)\n") << true;
        QTest::newRow("after a doubled one") << QByteArray("[0]\na=@@Variant(x)\nb=@Variant(x)\n") << true;
    }

    void streamedValuesAreFound()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, streamed);
        QCOMPARE(SettingsFileGuard::holdsStreamedValue(bytes), streamed);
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
};

QTEST_GUILESS_MAIN(SettingsFileGuardTest)
#include "SettingsFileGuardTest.moc"
