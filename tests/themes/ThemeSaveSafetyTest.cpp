// What saving and loading a theme must never do, whatever the disk, the folder or a kill
// does to it: show the user nothing when a theme cannot be read or a save fails, write a
// file its own reader refuses, leave a half-made theme under the theme's name, or write
// through a link into a folder outside the themes. Runs on a ThemeRig with its test panels.
#include "ThemeRig.h"
#include "WriteFailures.h"

#include "DebugLog.h"
#include "FileSystemCalls.h"
#include "MediaFixtures.h"
#include "TestBytes.h"
#include "ThemeFileReader.h"
#include "ThemeSectionTag.h"

#include <QDirIterator>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <functional>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString tempFolder(const QString& name)
{
    const QString folder = QDir::tempPath() + QLatin1Char('/') + name;
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
}

// Every file and folder below root (hidden ones too), with the bytes of each file; a link
// as its target.
QMap<QString, QByteArray> treeOf(const QString& root)
{
    QMap<QString, QByteArray> tree;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QByteArray what = info.isSymLink() ? "link " + info.symLinkTarget().toUtf8()
                                : info.isDir()   ? QByteArray("folder")
                                                 : ThemeRig::contentOf(path);
        tree.insert(QDir(root).relativeFilePath(path), what);
    }
    return tree;
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Runs call in a child process; true when the child was killed by SIGKILL (which the
// call is to bring about itself), not when it returned.
bool killedWhileRunning(const std::function<void()>& call)
{
    const pid_t child = ::fork();
    if (child == 0) {
        call();
        ::_exit(0);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

} // namespace

class ThemeSaveSafetyTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void themeFilesThatCannotBeReadKeepTheCanvas_data();
    void themeFilesThatCannotBeReadKeepTheCanvas();
    void saveNeverWritesMoreThanTheReaderTakes();
    void saveAsFailureKeepsTheOldTheme_data();
    void saveAsFailureKeepsTheOldTheme();
    void killedSaveLeavesNoHalfMadeTheme_data();
    void killedSaveLeavesNoHalfMadeTheme();
    void saveAsReplacesALinkedFolder_data();
    void saveAsReplacesALinkedFolder();
};

void ThemeSaveSafetyTest::init()
{
    QDir(ThemeFolders::themesRoot()).removeRecursively();
    QFile::remove(BaseInfoConfig().filePath());
}

void ThemeSaveSafetyTest::themeFilesThatCannotBeReadKeepTheCanvas_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("errorNumber"); // 0: not a regular file
    QTest::newRow("FIFO") << "fifo" << 0;
    QTest::newRow("folder") << "folder" << 0;
    QTest::newRow("mode 000") << "mode 000" << EACCES;
}

// A theme file that is there but cannot be read (a FIFO would even hold the GUI thread in
// open() for good) is never opened or read into the editor: the user is told why, and the
// canvas, its name and the remembered theme stay.
void ThemeSaveSafetyTest::themeFilesThatCannotBeReadKeepTheCanvas()
{
    QFETCH(QString, kind);
    QFETCH(int, errorNumber);
    ThemeRig rig;
    rig.text.addItem(QStringLiteral("shown"), QPointF());
    const QString shown = rig.saveAs(rig.official(), QStringLiteral("shown"));
    rig.library.applyTheme(shown);
    ThemeRig::flushDeletes();

    const QString bad = rig.official() + QStringLiteral("/theme_bad/bad.theme");
    QVERIFY(QDir().mkpath(QFileInfo(bad).absolutePath()));
    std::unique_ptr<ReadProtection> protection;
    if (kind == QLatin1String("fifo")) {
        QVERIFY(makeFifo(bad));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(bad));
    } else {
        QVERIFY(QFile::copy(shown, bad));
        protection = std::make_unique<ReadProtection>(bad);
        if (!protection->effective())
            QSKIP("this process reads files of mode 000 (it runs as root and could not drop the capabilities "
                  "that pass over permission bits)");
    }
    rig.dialogs.shown.clear();
    bool loaded = true;
    QVERIFY(returnsWithoutAWriter({bad}, [&] {
        loaded = rig.library.loadTheme(bad);
        rig.library.applyTheme(bad);
    }));
    protection.reset();

    QVERIFY(!loaded);
    const QString reason = errorNumber ? FileSystemCalls::reasonOf(errorNumber) : QStringLiteral("not a regular file");
    const QString message = QStringLiteral("Error|file %1 cannot be read: %2").arg(bad, reason);
    QCOMPARE(rig.dialogs.shown, (QStringList{message, message}));
    ThemeRig::flushDeletes();
    QCOMPARE(rig.text.items().size(), 1);
    QCOMPARE(rig.text.items().at(0)->toPlainText(), QStringLiteral("shown"));
    QCOMPARE(rig.library.lastTheme(), shown);
    QCOMPARE(rig.library.topicName(), QStringLiteral("shown"));
    QCOMPARE(rig.settings.path(rig.deviceGroup()), shown);
}

// A theme holding so many sections this build does not read that, with the panels' own,
// a save would pass the reader's section limit: the kept ones go first (and the log says
// so), so that what the panels wrote is read back whole.
void ThemeSaveSafetyTest::saveNeverWritesMoreThanTheReaderTakes()
{
    ThemeRig rig;
    rig.text.addItem(QStringLiteral("ring"), QPointF(1, 2));
    rig.capture.area = QRect(7, 8, 90, 60);
    const ThemeFileContent own = ThemeFileReader::readFile(rig.saveAs(rig.personal(), QStringLiteral("own")));
    QByteArray file;
    // As many as the reader takes beside the two sections of the panels that have items.
    for (int i = 0; i < ThemeFileReader::kMaxSections - 2; ++i)
        file += TestBytes::section(TestBytes().be32(200).be32(quint32(i)).bytes());
    for (const ThemeSectionBlock& block : own.sections) {
        if (block.tag == ThemeSectionTag::kCustomText || block.tag == ThemeSectionTag::kCapture)
            file += TestBytes::section(block.payload);
    }
    const QString themeFile = rig.official() + QStringLiteral("/theme_many/many.theme");
    QDir().mkpath(QFileInfo(themeFile).absolutePath());
    QFile out(themeFile);
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(file) == file.size());
    out.close();
    QCOMPARE(ThemeFileReader::readFile(themeFile).outcome, ThemeFileContent::Outcome::Whole);

    QVERIFY(rig.library.loadTheme(themeFile));
    DebugLog::startCapture();
    QVERIFY(rig.library.saveTheme(rig.official() + QStringLiteral("/many")));
    const bool dropLogged = DebugLog::capturedContains(QStringLiteral("theme sections kept unread: 2 dropped"));
    DebugLog::stopCapture();
    QVERIFY(dropLogged);

    const ThemeFileContent saved = ThemeFileReader::readFile(themeFile);
    QCOMPARE(saved.outcome, ThemeFileContent::Outcome::Whole);
    QCOMPARE(saved.sections.size(), ThemeFileReader::kMaxSections);
    rig.capture.area = QRect();
    QVERIFY(rig.library.loadTheme(themeFile));
    ThemeRig::flushDeletes();
    QCOMPARE(rig.text.items().size(), 1);
    QCOMPARE(rig.capture.area, QRect(7, 8, 90, 60));
}

void ThemeSaveSafetyTest::saveAsFailureKeepsTheOldTheme_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("name"); // "keep" saves over the old theme, "fresh" is a new one
    QTest::addColumn<int>("errorNumber");
    for (const char* name : {"keep", "fresh"}) {
        QTest::addRow("file size limit, %s", name) << "file size limit" << name << EFBIG;
        QTest::addRow("full file system, %s", name) << "full file system" << name << ENOSPC;
    }
    QTest::newRow("read-only theme folder") << "read-only folder" << "keep" << EACCES;
}

// A save that fails says why, in the system's words after "Save Failed", and leaves the
// old theme as it was and nothing half-made beside it.
void ThemeSaveSafetyTest::saveAsFailureKeepsTheOldTheme()
{
    QFETCH(QString, failure);
    QFETCH(QString, name);
    QFETCH(int, errorNumber);
    ThemeRig rig;
    std::unique_ptr<SmallFileSystem> small;
    if (failure == QLatin1String("full file system")) {
        small = std::make_unique<SmallFileSystem>(rig.official(), 256);
        if (!small->mounted())
            QSKIP(qPrintable(QStringLiteral("no small file system can be mounted here: ") + small->why()));
    }
    const QString media = tempFolder(QStringLiteral("media"));
    rig.background.type = 1;
    rig.background.source = ThemeRig::writePicture(media + QStringLiteral("/bg_a.png"), Qt::red);
    rig.text.addItem(QStringLiteral("old"), QPointF());
    const QString themeFile = rig.saveAs(rig.official(), QStringLiteral("keep"));
    const QString themeFolder = QFileInfo(themeFile).absolutePath();
    const QByteArray before = ThemeRig::contentOf(themeFile);
    QVERIFY(!before.isEmpty());
    const QByteArray mediaBefore = ThemeRig::contentOf(themeFolder + QStringLiteral("/res/bg_a.png"));
    const QString loose = ThemeRig::writePicture(rig.library.resolutionFolder() + QStringLiteral("/bg_b.png"), Qt::red);

    // A bigger theme: the write of the new file is what fails.
    rig.text.addItem(QString(600, QLatin1Char('x')), QPointF());
    rig.library.setTopicName(name);
    if (failure == QLatin1String("file size limit")) {
        FileSizeLimit limit(before.size() + 64);
        QVERIFY(limit.active());
        rig.library.saveThemeAs();
    } else if (small) {
        small->fill(QStringLiteral("filler"));
        rig.library.saveThemeAs();
    } else {
        WriteProtection protection(themeFolder);
        if (!protection.effective())
            QSKIP("this process can write into read-only folders");
        rig.library.saveThemeAs();
    }
    QCOMPARE(rig.dialogs.shown.last(),
             QStringLiteral("Warning|Save Failed: ") + FileSystemCalls::reasonOf(errorNumber));
    QCOMPARE(ThemeRig::contentOf(themeFile), before);
    QCOMPARE(ThemeRig::contentOf(themeFolder + QStringLiteral("/res/bg_a.png")), mediaBefore);
    QCOMPARE(QDir(themeFolder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("keep.theme")});
    QStringList left = entriesOf(rig.official());
    left.removeAll(QStringLiteral("filler"));
    QCOMPARE(left, QStringList{QStringLiteral("theme_keep")});
    // Nothing was copied into a theme, so the working file stays.
    QVERIFY(QFileInfo::exists(loose));
}

void ThemeSaveSafetyTest::killedSaveLeavesNoHalfMadeTheme_data()
{
    QTest::addColumn<bool>("over");
    QTest::addColumn<bool>("whileCopying"); // else after the media, before the theme file
    for (const bool over : {false, true}) {
        QTest::addRow("%s, killed while media are copied", over ? "over a theme" : "new theme") << over << true;
        QTest::addRow("%s, killed before the theme file", over ? "over a theme" : "new theme") << over << false;
    }
}

// A save killed half-way (a child process that kills itself from inside the save) leaves
// the old theme whole, or no theme at all, and nothing under the theme's name that the
// lists would hide but Save As would ask to overwrite; what it left is hidden and goes at
// the next start.
void ThemeSaveSafetyTest::killedSaveLeavesNoHalfMadeTheme()
{
    QFETCH(bool, over);
    QFETCH(bool, whileCopying);
    ThemeRig rig;
    const QString media = tempFolder(QStringLiteral("media"));
    rig.icons.addItem(ThemeRig::writePicture(media + QStringLiteral("/icon.png"), Qt::yellow), QPointF());
    rig.text.addItem(QStringLiteral("before"), QPointF());
    const QString themeFolder = rig.official() + QStringLiteral("/theme_x");
    QMap<QString, QByteArray> before;
    if (over) {
        rig.library.applyTheme(rig.saveAs(rig.official(), QStringLiteral("x")));
        ThemeRig::flushDeletes();
        before = treeOf(themeFolder);
        QVERIFY(!before.isEmpty());
    }
    rig.text.addItem(QStringLiteral("after"), QPointF());
    rig.icons.addItem(ThemeRig::writePicture(media + QStringLiteral("/new.png"), Qt::red), QPointF(9, 9));
    rig.library.setTopicName(QStringLiteral("x"));
    TestPanelBase& killer = whileCopying ? static_cast<TestPanelBase&>(rig.icons) : rig.capture;
    killer.duringSave = [] { ::kill(::getpid(), SIGKILL); };
    QVERIFY(killedWhileRunning([&] { rig.library.saveThemeAs(); }));
    killer.duringSave = nullptr;

    if (over)
        QCOMPARE(treeOf(themeFolder), before);
    else
        QVERIFY(!QFileInfo::exists(themeFolder));
    const QStringList left = entriesOf(rig.official());
    QCOMPARE(left.size(), over ? 2 : 1);
    QVERIFY2(left.first().startsWith(QLatin1Char('.')), qPrintable(left.join(QLatin1Char(' '))));

    rig.library.setUpDevice(rig.device, &rig.scene);
    QCOMPARE(entriesOf(rig.official()), over ? QStringList{QStringLiteral("theme_x")} : QStringList());
    rig.dialogs.shown.clear();
    rig.library.setTopicName(QStringLiteral("x"));
    rig.library.saveThemeAs();
    QCOMPARE(rig.dialogs.shown.value(0), over ? QStringLiteral("Info|Theme Name Is Exist, Overlay?")
                                              : QStringLiteral("Information|Save Finish"));
    QVERIFY(QFileInfo(themeFolder + QStringLiteral("/x.theme")).isFile());
}

void ThemeSaveSafetyTest::saveAsReplacesALinkedFolder_data()
{
    QTest::addColumn<bool>("wholeFolder"); // else its "res" alone
    QTest::newRow("res is a link") << false;
    QTest::newRow("theme folder is a link") << true;
}

// Save As over a theme whose folder, or "res", is a link to a folder outside the themes
// writes nothing there: the theme gets a real folder of its own in the link's place.
void ThemeSaveSafetyTest::saveAsReplacesALinkedFolder()
{
    QFETCH(bool, wholeFolder);
    ThemeRig rig;
    const QString media = tempFolder(QStringLiteral("media"));
    const QString outside = tempFolder(QStringLiteral("outside"));
    rig.background.type = 1;
    rig.background.source = ThemeRig::writePicture(media + QStringLiteral("/bg.png"), Qt::blue);
    rig.text.addItem(QStringLiteral("old"), QPointF());
    rig.saveAs(outside, QStringLiteral("x"));
    const QString themeFolder = rig.official() + QStringLiteral("/theme_x");
    if (wholeFolder) {
        QVERIFY(QFile::link(outside + QStringLiteral("/theme_x"), themeFolder));
    } else {
        rig.saveAs(rig.official(), QStringLiteral("x"));
        QVERIFY(QDir(themeFolder + QStringLiteral("/res")).removeRecursively());
        QVERIFY(QFile::link(outside + QStringLiteral("/theme_x/res"), themeFolder + QStringLiteral("/res")));
    }
    const QMap<QString, QByteArray> outsideBefore = treeOf(outside);

    rig.icons.addItem(ThemeRig::writePicture(media + QStringLiteral("/icon.png"), Qt::yellow), QPointF());
    rig.library.setTopicName(QStringLiteral("x"));
    rig.library.saveThemeAs();
    QCOMPARE(rig.dialogs.shown.last(), QStringLiteral("Info|Theme Name Is Exist, Overlay?"));
    QCOMPARE(treeOf(outside), outsideBefore);
    for (const QString& folder : {themeFolder, themeFolder + QStringLiteral("/res")}) {
        QVERIFY2(QFileInfo(folder).isDir() && !QFileInfo(folder).isSymLink(), qPrintable(folder));
    }
    QCOMPARE(entriesOf(themeFolder + QStringLiteral("/res")), (QStringList{"bg.png", "icon.png"}));
    ThemeRig::flushDeletes();
    QCOMPARE(rig.icons.items().size(), 1);
    QCOMPARE(rig.icons.items().at(0)->mediaPath, themeFolder + QStringLiteral("/res/icon.png"));
}

QTEST_MAIN(ThemeSaveSafetyTest)
#include "ThemeSaveSafetyTest.moc"
