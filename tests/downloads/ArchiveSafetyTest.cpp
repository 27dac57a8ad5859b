// Unpacking theme archives: a sound archive becomes its theme folder and the archive
// goes; every unsafe or broken archive is refused with nothing changed outside what was
// there (compared as a whole tree before and after), no theme folder, half-written or
// not, and the archive kept under its download name.
#include "DownloadThemeManager.h"
#include "TestZipBuilder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Stands for the test's own folder in an absolute entry name (known only per run).
const QByteArray kRootMark = QByteArray(200, '#');

using Tree = QMap<QString, QByteArray>; // relative path -> kind and content digest

Tree snapshot(const QString& root)
{
    Tree tree;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        QByteArray what;
        if (info.isSymLink()) {
            what = "link " + info.symLinkTarget().toUtf8();
        } else if (info.isDir()) {
            what = "dir";
        } else {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            what = "file " + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
        }
        tree.insert(QDir(root).relativeFilePath(path), what);
    }
    return tree;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray soundArchive()
{
    TestZipBuilder zip;
    zip.addFolder("theme_x/");
    zip.addFile("theme_x/x.theme", "theme file");
    zip.addFolder("theme_x/res/");
    zip.addFile("theme_x/res/bg.png", QByteArray(100000, 'b'));
    TestZipBuilder::Entry stored;
    stored.name = "theme_x/res/clip.mp4";
    stored.data = QByteArray(5000, 'v');
    stored.deflate = false;
    zip.add(stored);
    return zip.build();
}

QByteArray archiveWith(const TestZipBuilder::Entry& bad)
{
    TestZipBuilder zip;
    zip.addFile("theme_x/x.theme", "theme file");
    zip.add(bad);
    return zip.build();
}

TestZipBuilder::Entry entry(const QByteArray& name, const QByteArray& data)
{
    TestZipBuilder::Entry e;
    e.name = name;
    e.data = data;
    return e;
}

} // namespace

class ArchiveSafetyTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void soundArchiveBecomesItsThemeFolder();
    void folderThatAppearedMeanwhileIsKept();
    void stalePartLinkIsRemovedNotFollowed_data();
    void stalePartLinkIsRemovedNotFollowed();
    void unsafeOrBrokenArchiveChangesNothing_data();
    void unsafeOrBrokenArchiveChangesNothing();

private:
    std::unique_ptr<QTemporaryDir> mRoot;
    QString mOfficial;
    QString mArchive;
};

void ArchiveSafetyTest::init()
{
    mRoot = std::make_unique<QTemporaryDir>();
    mOfficial = mRoot->filePath(QStringLiteral("themes/480320/official"));
    mArchive = mOfficial + QStringLiteral("/theme_x.theme");
    QVERIFY(writeFile(mOfficial + QStringLiteral("/theme_keep/keep.theme"), "a theme already there"));
}

void ArchiveSafetyTest::cleanup()
{
    mRoot.reset();
}

void ArchiveSafetyTest::soundArchiveBecomesItsThemeFolder()
{
    QVERIFY(writeFile(mArchive, soundArchive()));
    // Left by an unpack that was cut short.
    QVERIFY(writeFile(mOfficial + QStringLiteral("/.theme_x.part/stale"), "stale"));

    QVERIFY(DownloadThemeManager::extractThemeZip(mArchive));

    const Tree tree = snapshot(mOfficial);
    QCOMPARE(tree.keys(), QStringList({"theme_keep", "theme_keep/keep.theme", "theme_x", "theme_x/res",
                                       "theme_x/res/bg.png", "theme_x/res/clip.mp4", "theme_x/x.theme"}));
    QFile file(mOfficial + QStringLiteral("/theme_x/res/bg.png"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll() == QByteArray(100000, 'b'));
}

void ArchiveSafetyTest::folderThatAppearedMeanwhileIsKept()
{
    QVERIFY(writeFile(mArchive, soundArchive()));
    QVERIFY(writeFile(mOfficial + QStringLiteral("/theme_x/x.theme"), "the user's own"));

    QVERIFY(DownloadThemeManager::extractThemeZip(mArchive));

    QCOMPARE(snapshot(mOfficial).keys(),
             QStringList({"theme_keep", "theme_keep/keep.theme", "theme_x", "theme_x/x.theme"}));
    QFile file(mOfficial + QStringLiteral("/theme_x/x.theme"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("the user's own"));
}

void ArchiveSafetyTest::stalePartLinkIsRemovedNotFollowed_data()
{
    QTest::addColumn<QString>("target"); // what the link ".theme_x.part" names, below the test's folder
    QTest::newRow("a folder outside") << "outside";
    QTest::newRow("a file outside") << "outside/mine.txt";
    QTest::newRow("nothing") << "gone";
}

// A link left where the unpack makes its folder: the link alone goes, nothing of what it
// names is deleted or written, and the theme arrives in a real folder of its own.
void ArchiveSafetyTest::stalePartLinkIsRemovedNotFollowed()
{
    QFETCH(QString, target);
    QVERIFY(writeFile(mArchive, soundArchive()));
    const QString outside = mRoot->filePath(QStringLiteral("outside"));
    QVERIFY(writeFile(outside + QStringLiteral("/mine.txt"), "not the theme's"));
    QVERIFY(writeFile(outside + QStringLiteral("/x.theme"), "not the theme's either"));
    QVERIFY(QFile::link(mRoot->filePath(target), mOfficial + QStringLiteral("/.theme_x.part")));
    const Tree outsideBefore = snapshot(outside);

    QVERIFY(DownloadThemeManager::extractThemeZip(mArchive));

    QCOMPARE(snapshot(outside), outsideBefore);
    const QFileInfo theme(mOfficial + QStringLiteral("/theme_x"));
    QVERIFY(theme.isDir() && !theme.isSymLink());
    QCOMPARE(snapshot(mOfficial).keys(), QStringList({"theme_keep", "theme_keep/keep.theme", "theme_x", "theme_x/res",
                                                      "theme_x/res/bg.png", "theme_x/res/clip.mp4",
                                                      "theme_x/x.theme"}));
}

void ArchiveSafetyTest::unsafeOrBrokenArchiveChangesNothing_data()
{
    QTest::addColumn<QByteArray>("archive");

    QTest::newRow("../x") << archiveWith(entry("../x", "escaped"));
    QTest::newRow("theme_x/../../x") << archiveWith(entry("theme_x/../../x", "escaped"));
    // An absolute name that would land inside the compared tree if it were written.
    QTest::newRow("/abs") << archiveWith(entry(kRootMark + "/abs", "absolute"));
    TestZipBuilder::Entry link = entry("theme_x/res/link", "../../../../../etc/passwd");
    link.unixMode = 0120777;
    link.deflate = false;
    QTest::newRow("symlink") << archiveWith(link);
    QTest::newRow("outside theme_x/") << archiveWith(entry("theme_other/o.theme", "other"));
    QTest::newRow("loose file") << archiveWith(entry("readme.txt", "loose"));
    TestZipBuilder::Entry huge = entry("theme_x/res/big.mp4", "small");
    huge.declaredBytes = 3000000000LL;
    QTest::newRow("3 GB declared") << archiveWith(huge);
    TestZipBuilder::Entry bomb = entry("theme_x/res/bomb.mp4", QByteArray(200 * 1024 * 1024, '\0'));
    bomb.declaredBytes = 1000;
    QTest::newRow("1000 bytes declared, 200 MB real") << archiveWith(bomb);
    TestZipBuilder::Entry damaged = entry("theme_x/res/bg.png", QByteArray(50000, 'd'));
    damaged.compressedOverride = 40; // the data stops early, inside the archive
    QTest::newRow("entry cut short") << archiveWith(damaged);
    const QByteArray sound = soundArchive();
    QTest::newRow("truncated") << sound.left(sound.size() * 2 / 3);
    QTest::newRow("not a zip") << QByteArray("PK\x03\x04 but nothing more of an archive");
}

void ArchiveSafetyTest::unsafeOrBrokenArchiveChangesNothing()
{
    QFETCH(QByteArray, archive);
    const QByteArray root = mRoot->path().toUtf8();
    QVERIFY(root.size() <= kRootMark.size());
    // Same length as the mark, so the archive's offsets stay right.
    archive.replace(kRootMark, root + QByteArray(kRootMark.size() - root.size(), '/'));
    QVERIFY(writeFile(mArchive, archive));
    const Tree before = snapshot(mRoot->path());

    QVERIFY(!DownloadThemeManager::extractThemeZip(mArchive));

    QCOMPARE(snapshot(mRoot->path()), before);
}

QTEST_APPLESS_MAIN(ArchiveSafetyTest)
#include "ArchiveSafetyTest.moc"
