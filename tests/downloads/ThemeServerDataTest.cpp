// What comes from the theme server and the deployment, read as plain values: catalogues
// ("themeInfo.ini"), "match.dat" and the server's address.
#include "MatchFile.h"
#include "ThemeCatalogue.h"
#include "ThemeServerAddress.h"
#include "ThemeServerRig.h"

#include <QtTest>

// Feeds raw bytes, addresses and an environment variable to the readers and compares the plain
// values they return, without starting a server or writing a file. Each "_data" slot fills the
// table that the slot of the same name runs over row by row, so column names and types have to
// match its QFETCH lines. serverAddress() has no table: its checks run in sequence and share one
// variable of the process environment.
class ThemeServerDataTest : public QObject
{
    Q_OBJECT
private slots:
    void catalogue_data();
    void catalogue();
    void matchFile_data();
    void matchFile();
    void serverAddress();
};

void ThemeServerDataTest::catalogue_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QStringList>("baseNames");
    QTest::newRow("two themes") << QByteArray("[total]\r\nnum=2\r\n[0]\r\nzipFile=https://h/a/theme_a.zip\r\n"
                                              "[1]\r\nzipFile=https://h/a/theme_b.zip\r\n")
                                << QStringList{"theme_a", "theme_b"};
    // The groups stand in the order 1, 0 but come back by number. The base name ends at the first
    // dot ("theme_b.v2.zip" gives "theme_b"), and spaces and quotes around a value are dropped.
    QTest::newRow("keys and groups in any case")
        << QByteArray("[TOTAL]\nNUM=2\n[1]\nZIPFILE=http://h/theme_b.v2.zip\n[0]\nzipfile = \"https://h/theme_a.zip\"\n")
        << QStringList{"theme_a", "theme_b"};
    // The count is no measure of the work: a loop up to num would make over two thousand million
    // rounds for one group.
    QTest::newRow("num far beyond the groups")
        << QByteArray("[total]\nnum=2147483647\n[0]\nzipFile=https://h/theme_a.zip\n") << QStringList{"theme_a"};
    // num=3 admits groups 0 to 2. The missing 0 and 1 do not end the search, so 2 is found, while
    // 5 and "07" lie outside.
    QTest::newRow("gaps, and groups past num")
        << QByteArray("[total]\nnum=3\n[2]\nzipFile=https://h/theme_c.zip\n[5]\nzipFile=https://h/theme_f.zip\n"
                      "[07]\nzipFile=https://h/theme_g.zip\n")
        << QStringList{"theme_c"};
    QTest::newRow("num=0") << QByteArray("[total]\nnum=0\n[0]\nzipFile=https://h/theme_a.zip\n") << QStringList();
    QTest::newRow("negative num") << QByteArray("[total]\nnum=-1\n[0]\nzipFile=https://h/theme_a.zip\n")
                                  << QStringList();
    QTest::newRow("no total") << QByteArray("[0]\nzipFile=https://h/theme_a.zip\n") << QStringList();
    // All six groups are within num, so only the address can exclude them: two wrong schemes, an
    // encoded backslash in the name, no file name, no host, and a name with nothing before its
    // first dot.
    QTest::newRow("addresses refused")
        << QByteArray("[total]\nnum=6\n[0]\nzipFile=ftp://h/theme_a.zip\n[1]\nzipFile=file:///etc/theme_b.zip\n"
                      "[2]\nzipFile=https://h/a%5Ctheme_c.zip\n[3]\nzipFile=https://h/dir/\n"
                      "[4]\nzipFile=https:///theme_e.zip\n[5]\nzipFile=https://h/.hidden.zip\n")
        << QStringList();
    QTest::newRow("not an ini") << QByteArray("\xff\xfe\x00garbage=\n[[[") << QStringList();
}

void ThemeServerDataTest::catalogue()
{
    QFETCH(QByteArray, ini);
    QFETCH(QStringList, baseNames);
    QStringList got;
    for (const ThemeCatalogue::Entry& entry : ThemeCatalogue::parse(ini))
        got << entry.baseName;
    QCOMPARE(got, baseNames);
}

void ThemeServerDataTest::matchFile_data()
{
    // "F" is a 32-bit byte count of 2 and one UTF-16 unit, six bytes in all; the truncated row
    // keeps five.
    const QByteArray valid = ThemeServerRig::matchBytes(QStringLiteral("F"));
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("folder");
    QTest::newRow("valid") << valid << QStringLiteral("F");
    QTest::newRow("trailing bytes") << valid + "\n" << QStringLiteral("F");
    QTest::newRow("truncated") << valid.left(valid.size() - 1) << QString();
    // The count 3 is no whole number of UTF-16 units. Four bytes follow it, so the refusal is not
    // for missing data.
    QTest::newRow("odd length") << QByteArray::fromHex("0000000300410042") << QString();
    QTest::newRow("empty file") << QByteArray() << QString();
    // QDataStream writes a null QString as this count, with no text after it.
    QTest::newRow("null string") << QByteArray::fromHex("ffffffff") << QString();
    // Well-formed bytes, refused for the name: as part of a path it would lead to the parent
    // folder.
    QTest::newRow("dot dot") << ThemeServerRig::matchBytes(QStringLiteral("..")) << QString();
}

void ThemeServerDataTest::matchFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, folder);
    // A refused file and an empty name look alike here, since QCOMPARE takes a null and an empty
    // QString as equal.
    QCOMPARE(MatchFile::folderName(bytes).value_or(QString()), folder);
}

void ThemeServerDataTest::serverAddress()
{
    qputenv(ThemeServerAddress::kEnvironmentVariable, "https://env.example/base");
    QCOMPARE(ThemeServerAddress::base(), QStringLiteral("https://env.example/base/"));
    // An argument wins over the variable, which is still set, and a slash already there is not
    // doubled.
    QCOMPARE(ThemeServerAddress::base(QStringLiteral("http://127.0.0.1:8080/")),
             QStringLiteral("http://127.0.0.1:8080/"));
    // A refused argument gives an empty address and does not fall back to the variable.
    QCOMPARE(ThemeServerAddress::base(QStringLiteral("ftp://h/")), QString());
    qunsetenv(ThemeServerAddress::kEnvironmentVariable);

    // The folder name is one path segment, whatever it holds.
    const QUrl url = ThemeServerAddress::catalogueUrl(QStringLiteral("https://h/"),
                                                      MatchFile::pathSegment(QStringLiteral("a/b c")), 480, 320,
                                                      ThemeServerAddress::Catalogue::Personal);
    // Compared in encoded form, where %2F shows that the slash in the name did not split the
    // segment. Width and height are joined without a separator.
    QCOMPARE(url.toEncoded(), QByteArray("https://h/download/MORVANE/a%2Fb%20c/480320/personal/themeInfo.ini"));
}

QTEST_APPLESS_MAIN(ThemeServerDataTest)
#include "ThemeServerDataTest.moc"
