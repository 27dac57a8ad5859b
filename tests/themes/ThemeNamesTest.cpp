// Names that become paths: which theme and media names are plain enough to be used, and
// how theme names, folders and files follow from one another.
#include "ThemeNames.h"

#include <QtTest>

// Covers both directions between a name and its path: from a picked path back to the theme name,
// and from a name to the folder and file that a save creates.
class ThemeNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void safeNames_data();
    void safeNames();
    void themeNamesFromPaths();
};

void ThemeNamesTest::safeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain") << "sunset" << true;
    QTest::newRow("dotted") << "a.b" << true;
    // Dots inside a name lead nowhere, so this row passes; the dotted rows that fail either
    // consist only of dots or begin with one.
    QTest::newRow("inner dots") << "a..b" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("climbing") << "../../x" << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("hidden") << ".hidden" << false;
    // The explicit length of 3 keeps the NUL and the b. Without it the string would end at the
    // NUL, and the row would test a plain "a".
    QTest::newRow("nul") << QString::fromUtf16(u"a\u0000b", 3) << false;
    // Half of a surrogate pair has no valid UTF-8 form. The next row holds a complete pair and
    // must pass, so refusing every surrogate would be wrong too.
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + QStringLiteral(".png") << false;
    QTest::newRow("surrogate pair") << QString::fromUtf16(u"\U0001F600.png") << true;
    QTest::newRow("accents and CJK") << QString::fromUtf8("caf\xc3\xa9 \xe4\xb8\xad.png") << true;
}

void ThemeNamesTest::safeNames()
{
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(ThemeNames::isSafeName(name), safe);
    // An unsafe name must give an empty path, so a caller that skips isSafeName still gets nothing
    // to open.
    QCOMPARE(ThemeNames::mediaPath(QStringLiteral("/t/theme_x"), name).isEmpty(), !safe);
}

void ThemeNamesTest::themeNamesFromPaths()
{
    QCOMPARE(ThemeNames::themeNameOf(QStringLiteral("/x/theme_a.b/a.b.theme")), QStringLiteral("a.b"));
    // Only the leading "theme_" is cut off; the second one belongs to the name.
    QCOMPARE(ThemeNames::themeNameOfFolder(QStringLiteral("theme_my_theme_x")), QStringLiteral("my_theme_x"));
    QVERIFY(ThemeNames::themeNameOfFolder(QStringLiteral("notes")).isEmpty());
    QCOMPARE(ThemeNames::themeFolderFor(QStringLiteral("/l/a.b")), QStringLiteral("/l/theme_a.b"));
    QCOMPARE(ThemeNames::themeFileFor(QStringLiteral("/l/a.b")), QStringLiteral("/l/theme_a.b/a.b.theme"));
}

QTEST_GUILESS_MAIN(ThemeNamesTest)
#include "ThemeNamesTest.moc"
