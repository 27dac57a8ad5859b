// Media copies into "res" and the folder work behind import, Save As and delete.
#include "DebugLog.h"
#include "FileSystemCalls.h"
#include "MediaFixtures.h"
#include "ThemeDirectory.h"
#include "ThemeMediaCopy.h"
#include "ThemeSaveFolder.h"
#include "WriteFailures.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cerrno>

namespace {

QString freshFolder(const QString& name)
{
    const QString folder = QDir::tempPath() + QLatin1Char('/') + name;
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
}

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class ThemeStorageTest : public QObject
{
    Q_OBJECT

private slots:
    void mediaCopyReplacesTheOldCopy();
    void mediaIsNeverCopiedOntoItself();
    void failedMediaCopyKeepsTheOldCopy();
    void mediaCopyRefusals();
    void copyDirCopiesVisibleEntries();
    void copyDirRefusesItself_data();
    void copyDirRefusesItself();
    void copyDirStopsAtAnExistingFile();
    void removeFilesInDirKeepsWhatIsUsed();
    void sameOrInside_data();
    void sameOrInside();
    void leftoversOfKilledSavesAreCleaned_data();
    void leftoversOfKilledSavesAreCleaned();
};

void ThemeStorageTest::mediaCopyReplacesTheOldCopy()
{
    const QString res = freshFolder(QStringLiteral("res"));
    const QString source = freshFolder(QStringLiteral("src")) + QStringLiteral("/a.png");
    writeFile(res + QStringLiteral("/a.png"), "old");
    writeFile(source, "new content");
    const ThemeMediaCopy::Result result = ThemeMediaCopy::copyInto(source, res);
    QCOMPARE(result.status, ThemeMediaCopy::Status::Copied);
    QCOMPARE(result.target, res + QStringLiteral("/a.png"));
    QCOMPARE(contentOf(result.target), QByteArray("new content"));
    QCOMPARE(entriesOf(res), QStringList{QStringLiteral("a.png")});
}

void ThemeStorageTest::mediaIsNeverCopiedOntoItself()
{
    const QString res = freshFolder(QStringLiteral("res"));
    writeFile(res + QStringLiteral("/a.png"), "precious");
    // The same path, and the same file reached through a link of the same name.
    QCOMPARE(ThemeMediaCopy::copyInto(res + QStringLiteral("/a.png"), res).status,
             ThemeMediaCopy::Status::AlreadyThere);
    const QString links = freshFolder(QStringLiteral("links"));
    QVERIFY(QFile::link(res + QStringLiteral("/a.png"), links + QStringLiteral("/a.png")));
    QCOMPARE(ThemeMediaCopy::copyInto(links + QStringLiteral("/a.png"), res).status,
             ThemeMediaCopy::Status::AlreadyThere);
    // A second name of the file (a save builds the new theme from the old one's files).
    const QString built = freshFolder(QStringLiteral("built"));
    QVERIFY(FileSystemCalls::hardLink(res + QStringLiteral("/a.png"), built + QStringLiteral("/a.png"), nullptr));
    QCOMPARE(ThemeMediaCopy::copyInto(res + QStringLiteral("/a.png"), built).status,
             ThemeMediaCopy::Status::AlreadyThere);
    QCOMPARE(contentOf(res + QStringLiteral("/a.png")), QByteArray("precious"));
}

void ThemeStorageTest::failedMediaCopyKeepsTheOldCopy()
{
    const QString res = freshFolder(QStringLiteral("res"));
    const QString source = freshFolder(QStringLiteral("src")) + QStringLiteral("/clip.mp4");
    writeFile(res + QStringLiteral("/clip.mp4"), "old copy");
    writeFile(source, QByteArray(64 * 1024, 'v'));
    ThemeMediaCopy::Result result;
    {
        FileSizeLimit limit(4096);
        QVERIFY(limit.active());
        result = ThemeMediaCopy::copyInto(source, res);
    }
    QCOMPARE(result.status, ThemeMediaCopy::Status::Failed);
    QVERIFY(!result.ok());
    // The system's words, for the message the save shows.
    QCOMPARE(result.error, FileSystemCalls::reasonOf(EFBIG));
    QCOMPARE(contentOf(res + QStringLiteral("/clip.mp4")), QByteArray("old copy"));
    QCOMPARE(entriesOf(res), QStringList{QStringLiteral("clip.mp4")});
}

void ThemeStorageTest::mediaCopyRefusals()
{
    const QString res = freshFolder(QStringLiteral("res"));
    const QString src = freshFolder(QStringLiteral("src"));
    writeFile(src + QStringLiteral("/.hidden.png"), "x");
    QCOMPARE(ThemeMediaCopy::copyInto(src + QStringLiteral("/.hidden.png"), res).status,
             ThemeMediaCopy::Status::Refused);
    // A source that is gone is no refusal: the save goes on and keeps its name.
    const ThemeMediaCopy::Result absent = ThemeMediaCopy::copyInto(src + QStringLiteral("/absent.png"), res);
    QCOMPARE(absent.status, ThemeMediaCopy::Status::Missing);
    QVERIFY(absent.ok());
    QCOMPARE(absent.target, res + QStringLiteral("/absent.png"));
    QCOMPARE(ThemeMediaCopy::copyInto(src, res).status, ThemeMediaCopy::Status::Refused);
    // Only regular files: never what a link names, nor a file in a "res" that is a link.
    const QString elsewhere = freshFolder(QStringLiteral("elsewhere"));
    writeFile(elsewhere + QStringLiteral("/secret.png"), "secret");
    QVERIFY(QFile::link(elsewhere + QStringLiteral("/secret.png"), src + QStringLiteral("/link.png")));
    const ThemeMediaCopy::Result linked = ThemeMediaCopy::copyInto(src + QStringLiteral("/link.png"), res);
    QCOMPARE(linked.status, ThemeMediaCopy::Status::Refused);
    QVERIFY(linked.leftOut());
    const QString theme = freshFolder(QStringLiteral("theme_x"));
    QVERIFY(QFile::link(elsewhere, theme + QStringLiteral("/res")));
    QCOMPARE(ThemeMediaCopy::copyInto(theme + QStringLiteral("/res/secret.png"), res).status,
             ThemeMediaCopy::Status::Refused);
    QVERIFY(entriesOf(res).isEmpty());
}

void ThemeStorageTest::copyDirCopiesVisibleEntries()
{
    const QString source = freshFolder(QStringLiteral("theme_src"));
    writeFile(source + QStringLiteral("/src.theme"), "theme");
    writeFile(source + QStringLiteral("/res/a.png"), "a");
    writeFile(source + QStringLiteral("/.hidden"), "h");
    const QString elsewhere = freshFolder(QStringLiteral("elsewhere"));
    writeFile(elsewhere + QStringLiteral("/secret"), "s");
    QVERIFY(QFile::link(elsewhere, source + QStringLiteral("/res/link")));

    // Only regular files: a FIFO's open() would wait for a writer for good ("Import
    // theme" hung on such a folder).
    const QStringList fifos{source + QStringLiteral("/pipe"), source + QStringLiteral("/res/pipe.png")};
    for (const QString& fifo : fifos)
        QVERIFY(makeFifo(fifo));

    const QString target = QDir::tempPath() + QStringLiteral("/copies/theme_src");
    QDir(QDir::tempPath() + QStringLiteral("/copies")).removeRecursively();
    bool copied = false;
    QVERIFY(returnsWithoutAWriter(fifos, [&] { copied = ThemeDirectory::copyDir(source, target); }));
    QVERIFY(copied);
    QCOMPARE(entriesOf(target), (QStringList{"res", "src.theme"}));
    QCOMPARE(entriesOf(target + QStringLiteral("/res")), QStringList{QStringLiteral("a.png")});
    QCOMPARE(contentOf(target + QStringLiteral("/res/a.png")), QByteArray("a"));
}

void ThemeStorageTest::copyDirRefusesItself_data()
{
    QTest::addColumn<QString>("relativeTarget");
    QTest::newRow("itself") << "";
    QTest::newRow("a child") << "/inner";
    QTest::newRow("a grandchild") << "/a/b";
    QTest::newRow("itself, spelled with ..") << "/x/..";
}

void ThemeStorageTest::copyDirRefusesItself()
{
    QFETCH(QString, relativeTarget);
    const QString source = freshFolder(QStringLiteral("list"));
    writeFile(source + QStringLiteral("/stray.theme"), "t");
    const QStringList before = entriesOf(source);
    DebugLog::startCapture();
    QVERIFY(!ThemeDirectory::copyDir(source, source + relativeTarget));
    DebugLog::stopCapture();
    QCOMPARE(entriesOf(source), before);
}

void ThemeStorageTest::copyDirStopsAtAnExistingFile()
{
    const QString source = freshFolder(QStringLiteral("theme_s"));
    writeFile(source + QStringLiteral("/s.theme"), "new");
    const QString target = freshFolder(QStringLiteral("theme_t"));
    writeFile(target + QStringLiteral("/s.theme"), "old");
    DebugLog::startCapture();
    QVERIFY(!ThemeDirectory::copyDir(source, target));
    QVERIFY(DebugLog::capturedContains(QStringLiteral("Cannot copy file to ")));
    DebugLog::stopCapture();
    QCOMPARE(contentOf(target + QStringLiteral("/s.theme")), QByteArray("old"));
}

void ThemeStorageTest::removeFilesInDirKeepsWhatIsUsed()
{
    const QString folder = freshFolder(QStringLiteral("480320"));
    writeFile(folder + QStringLiteral("/bg_a.png"), "a");
    writeFile(folder + QStringLiteral("/bg_used.mp4"), "u");
    writeFile(folder + QStringLiteral("/bg_screenshot.png"), "s");
    writeFile(folder + QStringLiteral("/.hidden"), "h");
    writeFile(folder + QStringLiteral("/official/theme_x/x.theme"), "t");
    ThemeDirectory::removeFilesInDir(folder, {QFileInfo(folder + QStringLiteral("/bg_used.mp4")).canonicalFilePath()});
    QCOMPARE(entriesOf(folder), (QStringList{".hidden", "bg_used.mp4", "official"}));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/official/theme_x/x.theme")));
}

void ThemeStorageTest::sameOrInside_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("inside");
    QTest::newRow("equal") << "/a/b" << "/a/b" << true;
    QTest::newRow("child") << "/a/b/c" << "/a/b" << true;
    QTest::newRow("sibling with a common prefix") << "/a/bc" << "/a/b" << false;
    QTest::newRow("parent") << "/a" << "/a/b" << false;
    QTest::newRow("climbing back in") << "/a/b/../b/c" << "/a/b" << true;
    QTest::newRow("trailing slash") << "/a/b/c" << "/a/b/" << true;
}

void ThemeStorageTest::sameOrInside()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(bool, inside);
    const QString base = freshFolder(QStringLiteral("paths"));
    QCOMPARE(ThemeDirectory::isSameOrInside(base + path, base + folder), inside);

    // Through a link, a folder is the folder it names.
    QDir().mkpath(base + QStringLiteral("/real/deep"));
    QVERIFY(QFile::link(base + QStringLiteral("/real"), base + QStringLiteral("/alias")));
    QVERIFY(ThemeDirectory::isSameOrInside(base + QStringLiteral("/alias/deep/new"), base + QStringLiteral("/real")));
}

// What a save killed on the way leaves in a theme list's folder, and what the next start
// makes of it: a built folder goes (a link as the link alone), an old theme set aside goes
// back to its name when that is free and goes otherwise; everything else stays.
void ThemeStorageTest::leftoversOfKilledSavesAreCleaned_data()
{
    QTest::addColumn<QStringList>("folders"); // made with a file "f" in each
    QTest::addColumn<QString>("link");        // a link of that name to a folder outside, when not empty
    QTest::addColumn<QStringList>("after");

    QTest::newRow("built folder") << QStringList{".theme-build-a1b2c3", "theme_x"} << QString()
                                  << QStringList{"theme_x"};
    QTest::newRow("built folder that is a link") << QStringList{"theme_x"} << ".theme-build-a1b2c3"
                                                 << QStringList{"theme_x"};
    QTest::newRow("old theme set aside, its name free") << QStringList{".theme_x.aside-k9z8y7"} << QString()
                                                        << QStringList{"theme_x"};
    QTest::newRow("old theme set aside, the new one in place")
        << QStringList{".theme_x.aside-k9z8y7", "theme_x"} << QString() << QStringList{"theme_x"};
    QTest::newRow("not a save's") << QStringList{".theme_x.part", "theme_y.aside-k9z8y7", ".theme-build-ABC",
                                                 ".theme-build-a1b2c3d"}
                                  << QString()
                                  << QStringList{".theme-build-ABC", ".theme-build-a1b2c3d", ".theme_x.part",
                                                 "theme_y.aside-k9z8y7"};
}

void ThemeStorageTest::leftoversOfKilledSavesAreCleaned()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, link);
    QFETCH(QStringList, after);
    const QString list = freshFolder(QStringLiteral("official"));
    const QString outside = freshFolder(QStringLiteral("outside"));
    writeFile(outside + QStringLiteral("/mine"), "mine");
    for (const QString& folder : folders)
        writeFile(list + QLatin1Char('/') + folder + QStringLiteral("/f"), folder.toUtf8());
    if (!link.isEmpty())
        QVERIFY(QFile::link(outside, list + QLatin1Char('/') + link));

    ThemeSaveFolder::cleanLeftovers(list);
    QCOMPARE(entriesOf(list), after);
    QCOMPARE(entriesOf(outside), QStringList{QStringLiteral("mine")});
    // A theme put back is the one that was set aside.
    if (folders == QStringList{QStringLiteral(".theme_x.aside-k9z8y7")})
        QCOMPARE(contentOf(list + QStringLiteral("/theme_x/f")), QByteArray(".theme_x.aside-k9z8y7"));
    else if (folders.contains(QStringLiteral("theme_x")))
        QCOMPARE(contentOf(list + QStringLiteral("/theme_x/f")), QByteArray("theme_x"));
}

QTEST_MAIN(ThemeStorageTest)
#include "ThemeStorageTest.moc"
