// Media copies into "res" and the folder work behind import, Save As and delete.
#include "DebugLog.h"
#include "FileSystemCalls.h"
#include "MediaFixtures.h"
#include "ThemeDirectory.h"
#include "ThemeMediaCopy.h"
#include "ThemeMediaNames.h"
#include "ThemeSaveFolder.h"
#include "WriteFailures.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>

namespace {

// The folder lies directly below the temp path and starts empty, so nothing from an earlier test
// or data row can satisfy a check. Names such as "res" and "elsewhere" are shared between tests,
// and a second call with the same name wipes what the first one held. The returned path has no
// trailing slash, which is why callers append "/name".
QString freshFolder(const QString& name)
{
    const QString folder = QDir::tempPath() + QLatin1Char('/') + name;
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
}

// Parent folders are made on the way, so "/official/theme_x/x.theme" needs no setup, and an
// existing file is truncated. A failed QVERIFY here records the failure but returns only from this
// helper; the calling test runs on.
void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A file that cannot be opened gives the same empty result as an empty one, so the tests compare
// against content that is not empty.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden entries are listed too, so a working file with a leading dot left by a copy shows up as
// an extra entry. Sorting by name lets callers compare with a fixed list.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// Qt Test runs the private slots, and a slot ending in "_data" fills the table for the test of the
// same name, which then runs once per row. There is no init() and no field: each test builds its
// own folders and depends on no other.
class ThemeStorageTest : public QObject
{
    Q_OBJECT

private slots:
    void mediaCopyReplacesTheOldCopy();
    void mediaIsNeverCopiedOntoItself();
    void failedMediaCopyKeepsTheOldCopy();
    void mediaCopyRefusals();
    void mediaCopyThroughLinks_data();
    void mediaCopyThroughLinks();
    void mediaNamesOfOneSourceAreOne_data();
    void mediaNamesOfOneSourceAreOne();
    void mediaNamesKeepWhatAnotherPanelPlays();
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

// A file of the same name from a different source is replaced under that name; it is neither kept
// nor given a numbered name. Choosing another name is the work of ThemeMediaNames, before the
// copy.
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
    // Exactly one entry means that replacing the old copy left no working file behind.
    QCOMPARE(entriesOf(res), QStringList{QStringLiteral("a.png")});
}

// Opening the target for writing would empty it before a byte of the source was read if both were
// one file. Three ways to reach one file are tried, and the content is checked at the end because
// the status alone would not show a loss.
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
    // Both paths are real names of one file and no link resolves one into the other, so comparing
    // resolved paths would take them for two files. Only the identity of the file itself tells.
    QVERIFY(FileSystemCalls::hardLink(res + QStringLiteral("/a.png"), built + QStringLiteral("/a.png"), nullptr));
    QCOMPARE(ThemeMediaCopy::copyInto(res + QStringLiteral("/a.png"), built).status,
             ThemeMediaCopy::Status::AlreadyThere);
    QCOMPARE(contentOf(res + QStringLiteral("/a.png")), QByteArray("precious"));
}

// The copy has to fail after it has begun: the source has 65536 bytes and the limit is 4096, so
// the start fits and the rest does not. Writing straight into the old copy would already have
// destroyed it by then.
void ThemeStorageTest::failedMediaCopyKeepsTheOldCopy()
{
    const QString res = freshFolder(QStringLiteral("res"));
    const QString source = freshFolder(QStringLiteral("src")) + QStringLiteral("/clip.mp4");
    writeFile(res + QStringLiteral("/clip.mp4"), "old copy");
    writeFile(source, QByteArray(64 * 1024, 'v'));
    // Declared outside the block so that the outcome can be examined after the limit's scope has
    // ended.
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
    // The part that did get written must be gone as well, under whatever name it was made.
    QCOMPARE(entriesOf(res), QStringList{QStringLiteral("clip.mp4")});
}

// Three sources that yield no copy, with two different meanings: a hidden file and a folder are
// refused, while a missing file counts as ok. None of them may put anything into "res".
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
    // The target is filled in although no file exists there, so the caller still has a path to
    // record for the missing media.
    QCOMPARE(absent.target, res + QStringLiteral("/absent.png"));
    // Here the source is the folder itself, not a file in it.
    QCOMPARE(ThemeMediaCopy::copyInto(src, res).status, ThemeMediaCopy::Status::Refused);
    QVERIFY(entriesOf(res).isEmpty());
}

// A file the user chose through a link of their own is copied by its target's bytes
// under the link's name. A theme's "res" comes from anywhere: a link in it (or "res"
// itself a link), also one reached through the user's link, would hand the new theme
// whatever file it names, and is left out; so is a link to no regular file.
void ThemeStorageTest::mediaCopyThroughLinks_data()
{
    // "kind" selects the branch that builds the links, and "copied" selects which set of checks
    // applies to the result.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("copied");
    QTest::newRow("a link the user chose") << "chosen link" << true;
    QTest::newRow("a link to a link the user chose") << "chosen link to link" << true;
    QTest::newRow("a file in a folder the user reached through a link") << "linked folder" << true;
    QTest::newRow("a link in a theme's res") << "link in res" << false;
    QTest::newRow("a file in a res that is a link") << "res link" << false;
    QTest::newRow("a chosen link to a link in a theme's res") << "chosen link to link in res" << false;
    QTest::newRow("a link to a FIFO") << "link to fifo" << false;
    QTest::newRow("a link to a folder") << "link to folder" << false;
    QTest::newRow("a link to nothing") << "dangling link" << false;
}

// Each branch builds one arrangement of links and leaves in "chosen" the path handed to copyInto.
// The picture lies in "elsewhere" throughout, so the rows differ in the way to it and not in its
// bytes.
void ThemeStorageTest::mediaCopyThroughLinks()
{
    QFETCH(QString, kind);
    QFETCH(bool, copied);
    const QString res = freshFolder(QStringLiteral("res"));
    const QString src = freshFolder(QStringLiteral("src"));
    const QString elsewhere = freshFolder(QStringLiteral("elsewhere"));
    const QString secret = elsewhere + QStringLiteral("/secret.png");
    writeFile(secret, "picture bytes");
    const QString theme = freshFolder(QStringLiteral("theme_x"));
    // Not created here: the "res link" row needs this name free to put a link there, and the other
    // rows that use it make a real folder first.
    const QString themeRes = theme + QStringLiteral("/res");
    // What the user chose, or what a loaded theme names in its "res".
    QString chosen = src + QStringLiteral("/link.png");
    if (kind == QLatin1String("chosen link")) {
        QVERIFY(QFile::link(secret, chosen));
    } else if (kind == QLatin1String("chosen link to link")) {
        QVERIFY(QFile::link(secret, src + QStringLiteral("/middle.png")));
        QVERIFY(QFile::link(src + QStringLiteral("/middle.png"), chosen));
    } else if (kind == QLatin1String("linked folder")) {
        // Only the parent folder is a link; secret.png itself is a regular file. The "res link"
        // row has the same shape and is refused, the difference being that there the linked folder
        // is a theme's "res".
        QVERIFY(QFile::link(elsewhere, src + QStringLiteral("/pictures")));
        chosen = src + QStringLiteral("/pictures/secret.png");
    } else if (kind == QLatin1String("link in res")) {
        QVERIFY(QDir().mkpath(themeRes));
        chosen = themeRes + QStringLiteral("/link.png");
        QVERIFY(QFile::link(secret, chosen));
    } else if (kind == QLatin1String("res link")) {
        QVERIFY(QFile::link(elsewhere, themeRes));
        chosen = themeRes + QStringLiteral("/secret.png");
    } else if (kind == QLatin1String("chosen link to link in res")) {
        QVERIFY(QDir().mkpath(themeRes));
        QVERIFY(QFile::link(secret, themeRes + QStringLiteral("/pic.png")));
        // The way is src/link.png, then theme_x/res/pic.png, then secret.png. The first link and
        // the final file are like those of the accepted "chosen link to link" row, so only a check
        // of each hop finds the link inside "res".
        QVERIFY(QFile::link(themeRes + QStringLiteral("/pic.png"), chosen));
    } else if (kind == QLatin1String("link to fifo")) {
        // Nobody writes into this FIFO, so an ordinary open for reading would block. The refusal
        // therefore has to come from the file's type, before its content is touched. The path is
        // encoded because mkfifo takes bytes, not a QString.
        QCOMPARE(::mkfifo(QFile::encodeName(elsewhere + QStringLiteral("/fifo")).constData(), 0600), 0);
        QVERIFY(QFile::link(elsewhere + QStringLiteral("/fifo"), chosen));
    } else if (kind == QLatin1String("link to folder")) {
        QVERIFY(QFile::link(elsewhere, chosen));
    } else {
        // The target gone.png is not created. A link to nothing is refused, unlike a plain path to
        // nothing, which mediaCopyRefusals expects to be Missing and ok.
        QVERIFY(QFile::link(elsewhere + QStringLiteral("/gone.png"), chosen));
    }
    const ThemeMediaCopy::Result result = ThemeMediaCopy::copyInto(chosen, res);
    if (copied) {
        QCOMPARE(result.status, ThemeMediaCopy::Status::Copied);
        // The name comes from the path that was chosen, not from the file behind it: "chosen link"
        // gives link.png although the bytes are those of secret.png, while "linked folder" gives
        // secret.png.
        QCOMPARE(result.target, res + QLatin1Char('/') + QFileInfo(chosen).fileName());
        // A copied link would pass the content check below just as well, since reading follows it;
        // this makes sure that a real file was written.
        QVERIFY(!QFileInfo(result.target).isSymLink());
        QCOMPARE(contentOf(result.target), QByteArray("picture bytes"));
    } else {
        QCOMPARE(result.status, ThemeMediaCopy::Status::Refused);
        // A caller can tell a refused file from a missing one by leftOut(), as a missing one keeps
        // its name in the theme.
        QVERIFY(result.leftOut());
        QVERIFY(entriesOf(res).isEmpty());
    }
}

// One source keeps one name in a save, whether it is found or not and however its path
// is spelled; two sources of one name get a name each.
void ThemeStorageTest::mediaNamesOfOneSourceAreOne_data()
{
    // Both paths are relative to the test's root. The first source gets its plain file name in
    // each row, so "secondName" tells whether the second was taken for the same source (same name)
    // or for another one (a name with "_2").
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("secondName");
    QTest::newRow("one file twice") << "a/pic.png" << "a/pic.png" << "pic.png";
    QTest::newRow("one missing file twice") << "res/gone.png" << "res/gone.png" << "gone.png";
    // Qt's canonical path is empty for a file that does not exist, so a missing file cannot be
    // identified by it. Cleaning the spelling turns a/../res/gone.png into res/gone.png.
    QTest::newRow("one missing file, spelled with ..") << "res/gone.png" << "a/../res/gone.png" << "gone.png";
    // Cleaning the spelling is not enough here: the folder "linked" has to be resolved to "res"
    // although the file in it is missing.
    QTest::newRow("one missing file, through a linked folder") << "res/gone.png" << "linked/gone.png"
                                                               << "gone.png";
    // Not even the folder exists, so nothing can be resolved on disk and the cleaned spelling has
    // to decide.
    QTest::newRow("one missing file in a missing folder") << "none/gone.png" << "none/./gone.png" << "gone.png";
    // The number goes before the extension, so pic.png becomes pic_2.png and keeps its file type.
    QTest::newRow("two files of one name") << "a/pic.png" << "b/pic.png" << "pic_2.png";
    QTest::newRow("two missing files of one name") << "res/gone.png" << "a/gone.png" << "gone_2.png";
}

void ThemeStorageTest::mediaNamesOfOneSourceAreOne()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, secondName);
    const QString root = freshFolder(QStringLiteral("names"));
    writeFile(root + QStringLiteral("/a/pic.png"), "a");
    writeFile(root + QStringLiteral("/b/pic.png"), "b");
    QVERIFY(QDir().mkpath(root + QStringLiteral("/res")));
    // "res" stays empty, which makes gone.png missing through either spelling of its folder.
    QVERIFY(QFile::link(root + QStringLiteral("/res"), root + QStringLiteral("/linked")));
    // One object has to serve both calls, because it remembers which source took which name; a new
    // one would hand out the plain name again.
    ThemeMediaNames names;
    QCOMPARE(names.nameFor(root + QLatin1Char('/') + first), QFileInfo(first).fileName());
    QCOMPARE(names.nameFor(root + QLatin1Char('/') + second), secondName);
}

// A file in "res" that one panel plays is not copied over by another panel's file of
// that name; the panel that plays it may copy its own source over it again.
void ThemeStorageTest::mediaNamesKeepWhatAnotherPanelPlays()
{
    // The three files share the name sea.png: the one in "res" is being played, and the other two
    // are sources that want to be copied there.
    const QString root = freshFolder(QStringLiteral("played"));
    const QString res = root + QStringLiteral("/res");
    writeFile(res + QStringLiteral("/sea.png"), "background");
    writeFile(root + QStringLiteral("/icons/sea.png"), "icon");
    writeFile(root + QStringLiteral("/backgrounds/sea.png"), "background");
    constexpr int kIcons = 132;
    constexpr int kBackground = 144;
    ThemeMediaNames names;
    // The reservation must come before the names are asked for. Of the two paths only the first
    // lies in "res"; the second shows that a panel may also report files from elsewhere.
    names.reserveInUse(kBackground, {res + QStringLiteral("/sea.png"), root + QStringLiteral("/elsewhere.png")}, res);
    // The name is held by kBackground, so kIcons gets the next one. That leaves sea.png for its
    // holder, which receives it unchanged in the next check.
    QCOMPARE(names.nameFor(root + QStringLiteral("/icons/sea.png"), kIcons), QStringLiteral("sea_2.png"));
    QCOMPARE(names.nameFor(root + QStringLiteral("/backgrounds/sea.png"), kBackground), QStringLiteral("sea.png"));
    ThemeMediaNames noPanel;
    noPanel.reserveInUse(kBackground, {res + QStringLiteral("/sea.png")}, res);
    // Without a panel number the caller cannot be the holder, so the reserved name counts as
    // someone else's.
    QCOMPARE(noPanel.nameFor(root + QStringLiteral("/icons/sea.png")), QStringLiteral("sea_2.png"));
}

// The source mixes what is to be copied (src.theme and res/a.png) with what is to be left out: a
// hidden file, a link to a folder outside, and a FIFO at each of the two levels, so that the
// recursion is covered too.
void ThemeStorageTest::copyDirCopiesVisibleEntries()
{
    const QString source = freshFolder(QStringLiteral("theme_src"));
    writeFile(source + QStringLiteral("/src.theme"), "theme");
    writeFile(source + QStringLiteral("/res/a.png"), "a");
    writeFile(source + QStringLiteral("/.hidden"), "h");
    const QString elsewhere = freshFolder(QStringLiteral("elsewhere"));
    writeFile(elsewhere + QStringLiteral("/secret"), "s");
    // Following this link would pull the file "secret" from outside into the copy.
    QVERIFY(QFile::link(elsewhere, source + QStringLiteral("/res/link")));

    // Only regular files: a FIFO's open() would wait for a writer for good ("Import
    // theme" hung on such a folder).
    const QStringList fifos{source + QStringLiteral("/pipe"), source + QStringLiteral("/res/pipe.png")};
    for (const QString& fifo : fifos)
        QVERIFY(makeFifo(fifo));

    // The parent folder "copies" is removed first, so copyDir has to create the whole path to the
    // target.
    const QString target = QDir::tempPath() + QStringLiteral("/copies/theme_src");
    QDir(QDir::tempPath() + QStringLiteral("/copies")).removeRecursively();
    bool copied = false;
    QVERIFY(returnsWithoutAWriter(fifos, [&] { copied = ThemeDirectory::copyDir(source, target); }));
    // Leaving entries out is not a failure: the result is true although five of the source's
    // entries were not copied.
    QVERIFY(copied);
    QCOMPARE(entriesOf(target), (QStringList{"res", "src.theme"}));
    QCOMPARE(entriesOf(target + QStringLiteral("/res")), QStringList{QStringLiteral("a.png")});
    QCOMPARE(contentOf(target + QStringLiteral("/res/a.png")), QByteArray("a"));
}

// A copy into the source's own tree could find its own output and copy it again, deeper each time.
// The last row names the source through a folder "x" that does not exist, so the refusal cannot
// rely on the target path being present.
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
    // The comparison at the end shows that the refusal came before any work: creating the target
    // first would leave "inner" or "a" in the listing.
    const QStringList before = entriesOf(source);
    DebugLog::startCapture();
    QVERIFY(!ThemeDirectory::copyDir(source, source + relativeTarget));
    DebugLog::stopCapture();
    QCOMPARE(entriesOf(source), before);
}

// Unlike ThemeMediaCopy::copyInto, copyDir does not replace a file that is already there: it
// returns false, logs the failure and leaves the old bytes.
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

// Only visible files directly in the folder may go. Hidden files, subfolders with all they hold,
// and files named in the list stay.
void ThemeStorageTest::removeFilesInDirKeepsWhatIsUsed()
{
    const QString folder = freshFolder(QStringLiteral("480320"));
    writeFile(folder + QStringLiteral("/bg_a.png"), "a");
    writeFile(folder + QStringLiteral("/bg_used.mp4"), "u");
    writeFile(folder + QStringLiteral("/bg_screenshot.png"), "s");
    writeFile(folder + QStringLiteral("/.hidden"), "h");
    writeFile(folder + QStringLiteral("/official/theme_x/x.theme"), "t");
    // Files in use are passed by canonical path, with links resolved. The file has to exist at
    // this point, as Qt returns an empty string otherwise.
    ThemeDirectory::removeFilesInDir(folder, {QFileInfo(folder + QStringLiteral("/bg_used.mp4")).canonicalFilePath()});
    // bg_a.png and bg_screenshot.png are gone, as neither was in the list of used files.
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
    // "/a/bc" begins with the characters of "/a/b", so a plain prefix test would call it inside;
    // the match has to end at a slash.
    QTest::newRow("sibling with a common prefix") << "/a/bc" << "/a/b" << false;
    QTest::newRow("parent") << "/a" << "/a/b" << false;
    // "/a/b/../b/c" cleans to "/a/b/c", so the ".." must be worked out before comparing.
    QTest::newRow("climbing back in") << "/a/b/../b/c" << "/a/b" << true;
    QTest::newRow("trailing slash") << "/a/b/c" << "/a/b/" << true;
}

void ThemeStorageTest::sameOrInside()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(bool, inside);
    const QString base = freshFolder(QStringLiteral("paths"));
    // None of the table's paths exist below the base, so the answer must not depend on the folders
    // being there.
    QCOMPARE(ThemeDirectory::isSameOrInside(base + path, base + folder), inside);

    // Through a link, a folder is the folder it names.
    QDir().mkpath(base + QStringLiteral("/real/deep"));
    QVERIFY(QFile::link(base + QStringLiteral("/real"), base + QStringLiteral("/alias")));
    // "alias/deep" exists but "new" does not. The part that exists has to be resolved and the rest
    // appended, giving real/deep/new, which lies in "real".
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
    // The theme's name is read from the folder's own: ".theme_x.aside-k9z8y7" without the leading
    // dot and the ".aside-" ending is "theme_x".
    QTest::newRow("old theme set aside, its name free") << QStringList{".theme_x.aside-k9z8y7"} << QString()
                                                        << QStringList{"theme_x"};
    QTest::newRow("old theme set aside, the new one in place")
        << QStringList{".theme_x.aside-k9z8y7", "theme_x"} << QString() << QStringList{"theme_x"};
    // Each name misses the pattern by a little: an unknown ending, no leading dot, "ABC" in place
    // of six lower-case letters or digits, and seven of them instead of six. The expected list is
    // in sorting order, where "-" precedes "_" and "A" precedes "a".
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
    // Each file holds the name its folder started with, so after a rename the content still tells
    // where the theme came from.
    for (const QString& folder : folders)
        writeFile(list + QLatin1Char('/') + folder + QStringLiteral("/f"), folder.toUtf8());
    if (!link.isEmpty())
        QVERIFY(QFile::link(outside, list + QLatin1Char('/') + link));

    ThemeSaveFolder::cleanLeftovers(list);
    QCOMPARE(entriesOf(list), after);
    // Removing the link must not reach through it: deleting recursively by way of the link would
    // have taken "mine" along.
    QCOMPARE(entriesOf(outside), QStringList{QStringLiteral("mine")});
    // A theme put back is the one that was set aside.
    if (folders == QStringList{QStringLiteral(".theme_x.aside-k9z8y7")})
        QCOMPARE(contentOf(list + QStringLiteral("/theme_x/f")), QByteArray(".theme_x.aside-k9z8y7"));
    else if (folders.contains(QStringLiteral("theme_x")))
        QCOMPARE(contentOf(list + QStringLiteral("/theme_x/f")), QByteArray("theme_x"));
}

// Supplies main(), which runs the slots above. The moc output is included after it because the
// Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(ThemeStorageTest)
#include "ThemeStorageTest.moc"
