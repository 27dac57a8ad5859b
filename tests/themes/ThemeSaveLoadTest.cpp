// Saving the edited canvas as a theme and loading a theme into it, through the theme
// library with test panels that write and read real sections: what a save writes and
// reads back, sections no panel reads, media gone missing, the editor cleared before a
// load, the active surface after it, and damaged or missing files. Saves that fail or
// are killed, and themes that cannot be read, are ThemeSaveSafetyTest's.
#include "ThemeRig.h"

#include "ItemSectionHead.h"
#include "TestBytes.h"
#include "ThemeFileReader.h"
#include "ThemeSectionTag.h"
#include "ThemeSectionWriter.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Gives the tags in file order through the real reader; a section too short to hold a tag appears
// as kNone.
QList<int> tagsInFile(const QString& themeFile)
{
    QList<int> tags;
    for (const ThemeSectionBlock& block : ThemeFileReader::readFile(themeFile).sections)
        tags << block.tag;
    return tags;
}

// A canvas with two texts, one icon, a picture background and a capture area.
void fillEditor(ThemeRig& rig, const QString& mediaFolder)
{
    DispTextWidget* first = rig.text.addItem(QStringLiteral("Hello"), QPointF(10, 20));
    first->setDefaultTextColor(QColor(10, 200, 30));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(22);
    first->setFont(font);
    first->setEffect(DispTextWidget::EffectScrollLeft);
    DispTextWidget* second = rig.text.addItem(QStringLiteral("Welt"), QPointF(40, 50));
    second->setOpacity(0.5);
    // The pictures lie outside any theme folder, so a save has to copy them into the theme's res
    // folder.
    rig.icons.addItem(ThemeRig::writePicture(mediaFolder + QStringLiteral("/icon.png"), Qt::yellow), QPointF(5, 6));
    rig.background.type = 1;
    rig.background.colour = QColor(1, 2, 3);
    rig.background.source = ThemeRig::writePicture(mediaFolder + QStringLiteral("/bg_pic.png"), Qt::blue);
    rig.capture.showFrame = true;
    rig.capture.area = QRect(100, 50, 320, 240);
}

} // namespace

// Each test builds its own rig, so the only state that could pass from one to the next is on disk:
// the themes folder and the settings file, which init removes.
class ThemeSaveLoadTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void saveLoadSaveIsByteIdentical();
    void unreadSectionsAreKeptInPlace();
    void missingMediaStillSaves();
    void loadClearsTheEditorAndReadsTheBackgroundFirst();
    void loadSelectsBackgroundOrCapture();
    void damagedFilesLoseNothing_data();
    void damagedFilesLoseNothing();
    void missingFileIsReported();
};

// Qt Test calls this before every test function and before every data row, so it runs before the
// rig of that test creates its folders and settings.
void ThemeSaveLoadTest::init()
{
    QDir(ThemeFolders::themesRoot()).removeRecursively();
    QFile::remove(BaseInfoConfig().filePath());
}

void ThemeSaveLoadTest::saveLoadSaveIsByteIdentical()
{
    ThemeRig rig;
    fillEditor(rig, ThemeRig::tempFolder(QStringLiteral("media")));
    const QString first = rig.saveAs(rig.official(), QStringLiteral("full"));
    // saveAs returns a path even when nothing was written, so the file itself is checked.
    QVERIFY(QFileInfo(first).isFile());
    // Panels without a provider leave their tags out; the order is the save order.
    QCOMPARE(tagsInFile(first), (QList<int>{129, 132, 144, 145}));
    QVERIFY(QFileInfo::exists(rig.official() + QStringLiteral("/theme_full/res/icon.png")));
    QVERIFY(QFileInfo::exists(rig.official() + QStringLiteral("/theme_full/res/bg_pic.png")));

    QVERIFY(rig.library.loadTheme(first));
    // Delivers deletes that the load may have left pending, so that the checks below see the
    // settled canvas.
    ThemeRig::flushDeletes();
    QCOMPARE(rig.text.items().size(), 2);
    QCOMPARE(rig.text.items().at(0)->toPlainText(), QStringLiteral("Hello"));
    QCOMPARE(rig.text.items().at(0)->effect(), int(DispTextWidget::EffectScrollLeft));
    QCOMPARE(rig.icons.items().size(), 1);
    // The loaded path points to the copy in the theme folder, no longer to the temporary media
    // folder.
    QCOMPARE(rig.icons.items().at(0)->mediaPath, rig.official() + QStringLiteral("/theme_full/res/icon.png"));
    QCOMPARE(rig.background.source, rig.official() + QStringLiteral("/theme_full/res/bg_pic.png"));
    QCOMPARE(rig.capture.area, QRect(100, 50, 320, 240));

    const QString second = rig.saveAs(rig.personal(), QStringLiteral("full"));
    // The two saves took their pictures from different folders and went to different folders.
    // Equal bytes therefore mean that none of these folders is written into the file.
    QCOMPARE(ThemeRig::contentOf(second), ThemeRig::contentOf(first));
    // Saving over itself copies no file onto itself and writes the same bytes.
    const QString again = rig.saveAs(rig.official(), QStringLiteral("full"));
    QCOMPARE(ThemeRig::contentOf(again), ThemeRig::contentOf(second));
    // Guards against a copy that empties its target before reading a source that is the same file.
    QVERIFY(!ThemeRig::contentOf(rig.official() + QStringLiteral("/theme_full/res/icon.png")).isEmpty());
}

void ThemeSaveLoadTest::unreadSectionsAreKeptInPlace()
{
    ThemeRig rig;
    fillEditor(rig, ThemeRig::tempFolder(QStringLiteral("media")));
    const QString base = rig.official() + QStringLiteral("/kept");
    const QString themeFile = rig.saveAs(rig.official(), QStringLiteral("kept"));

    // Around the rig's own sections: a tag of some later release first, an arc section
    // (the rig has no arc panel) after the text, an unknown tag after the background and,
    // last, a section too short to hold a tag.
    ThemeSectionWriter arcs(ThemeSectionTag::kArcs);
    // A head with a count of 0 is enough, since the test is about a tag that no panel of the rig
    // reads.
    ItemSectionHead{true, 0}.write(arcs);
    const QByteArray arcSection = arcs.finish();
    const QByteArray later = TestBytes::section(TestBytes().be32(200).raw("from a later release").bytes());
    const QByteArray after144 = TestBytes::section(TestBytes().be32(0x89).raw("xyz").bytes());
    // The payload is 2 bytes and a tag takes 4, so this section has no tag to be recognised by and
    // can only be kept as raw bytes.
    const QByteArray tooShort = TestBytes::section(QByteArray("ab"));
    QByteArray file = later;
    // Rebuilds the saved file with the extra sections between its own. The tags become 200, 129,
    // 133, 132, 144, 0x89, 145 and then the short section.
    for (const ThemeSectionBlock& block : ThemeFileReader::readFile(themeFile).sections) {
        file += TestBytes::section(block.payload);
        if (block.tag == ThemeSectionTag::kCustomText)
            file += arcSection;
        if (block.tag == ThemeSectionTag::kBackground)
            file += after144;
    }
    file += tooShort;
    QFile out(themeFile);
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(file) == file.size());
    // Closing writes out what QFile still buffers; the load below opens the file anew and would
    // otherwise miss it.
    out.close();

    QVERIFY(rig.library.loadTheme(themeFile));
    ThemeRig::flushDeletes();
    QCOMPARE(rig.text.items().size(), 2);
    QVERIFY(rig.library.saveTheme(base));
    // With nothing edited, the save must give back the whole file byte for byte, sections without
    // a reader included.
    QCOMPARE(ThemeRig::contentOf(themeFile), file);
    // An edit changes the rig's sections and leaves the kept ones where they were.
    rig.text.addItem(QStringLiteral("third"), QPointF(1, 2));
    QVERIFY(rig.library.saveTheme(base));
    QCOMPARE(tagsInFile(themeFile), (QList<int>{200, 129, 133, 132, 144, 0x89, 145, ThemeSectionTag::kNone}));
    // kNone in the tag list only says that some short section is there; this compares its actual
    // bytes, length field included.
    QCOMPARE(ThemeRig::contentOf(themeFile).right(tooShort.size()), tooShort);

    // The kept sections belong to the loaded theme: a reset or another theme drops them.
    rig.library.resetTheme();
    // The file being overwritten still holds the extra sections. That they vanish shows that a
    // save takes them from the loaded theme in memory and not from the target file.
    QVERIFY(rig.library.saveTheme(base));
    QCOMPARE(tagsInFile(themeFile), (QList<int>{129, 132, 144, 145}));
}

void ThemeSaveLoadTest::missingMediaStillSaves()
{
    ThemeRig rig;
    const QString media = ThemeRig::tempFolder(QStringLiteral("media"));
    rig.background.type = 1;
    rig.background.source = ThemeRig::writePicture(media + QStringLiteral("/bg_gone.png"), Qt::red);
    rig.icons.addItem(ThemeRig::writePicture(media + QStringLiteral("/icon_gone.png"), Qt::yellow), QPointF(3, 4));
    const QString themeFile = rig.saveAs(rig.official(), QStringLiteral("gone"));
    const QByteArray before = ThemeRig::contentOf(themeFile);
    const QString res = QFileInfo(themeFile).absolutePath() + QStringLiteral("/res");
    // Both the theme's copies and the original pictures go, so the save finds no source to copy
    // from.
    for (const QString& gone : {res + QStringLiteral("/bg_gone.png"), res + QStringLiteral("/icon_gone.png"),
                                media + QStringLiteral("/bg_gone.png"), media + QStringLiteral("/icon_gone.png")})
        QVERIFY(QFile::remove(gone));
    rig.library.applyTheme(themeFile);
    ThemeRig::flushDeletes();

    rig.dialogs.shown.clear();
    // The name matches the theme already on disk, so saving asks whether to overwrite it. The
    // messages were cleared just before, so the list holds only what this save shows.
    rig.library.setTopicName(QStringLiteral("gone"));
    rig.library.saveThemeAs();
    // No "Save Failed": the theme is written again and still names its media.
    QCOMPARE(rig.dialogs.shown, QStringList{QStringLiteral("Info|Theme Name Is Exist, Overlay?")});
    QCOMPARE(ThemeRig::contentOf(themeFile), before);
    // The save must not create a file under the name of the lost picture.
    QVERIFY(!QFileInfo::exists(res + QStringLiteral("/bg_gone.png")));
}

void ThemeSaveLoadTest::loadClearsTheEditorAndReadsTheBackgroundFirst()
{
    ThemeRig rig;
    rig.text.addItem(QStringLiteral("one"), QPointF());
    const QString file = rig.saveAs(rig.official(), QStringLiteral("one"));
    // Added after the save, so it exists in the editor but not in the file and must be gone after
    // the load.
    rig.text.addItem(QStringLiteral("stray"), QPointF());
    // The rig has no arc panel that could clear this, so the load itself has to reset the count in
    // the scene.
    rig.scene.arcBlock.itemCount = 4;
    rig.library.onAngleChanged(2);

    rig.log.clear();
    QVERIFY(rig.library.loadTheme(file));
    ThemeRig::flushDeletes();
    // The file holds 129, 132, 144, 145. The load moves 144 to the front and leaves the others in
    // file order.
    QCOMPARE(rig.log, (QStringList{"load 144", "load 129", "load 132", "load 145"}));
    QCOMPARE(rig.text.items().size(), 1);
    // The scene is counted as well as the panel, because a panel could forget an item that the
    // scene still shows.
    QCOMPARE(rig.scene.textItems().size(), 1);
    QCOMPARE(rig.scene.arcBlock.itemCount, 0);
    // The angle was set before the load and must have reached the background by the time its
    // section is read.
    QCOMPARE(rig.background.loadedRotation, 2);

    // Loading twice in a row gives the same canvas.
    QVERIFY(rig.library.loadTheme(file));
    ThemeRig::flushDeletes();
    QCOMPARE(rig.scene.textItems().size(), 1);
}

void ThemeSaveLoadTest::loadSelectsBackgroundOrCapture()
{
    ThemeRig rig;
    QSignalSpy surfaces(&rig.library, &ThemeLibrary::activeSurfaceChanged);
    rig.background.item()->setVisible(true);
    const QString shown = rig.saveAs(rig.official(), QStringLiteral("shown"));
    // The item stays hidden from here on, so the first load below can report Background only
    // because the file says so.
    rig.background.item()->setVisible(false);
    const QString hidden = rig.saveAs(rig.official(), QStringLiteral("hidden"));

    rig.library.loadTheme(shown);
    rig.library.loadTheme(hidden);
    // The spy was already listening during the two saves, so a count of 2 also shows that saving
    // reports no surface.
    QCOMPARE(surfaces.count(), 2);
    QCOMPARE(surfaces.at(0).at(0).value<ThemeLibrary::Surface>(), ThemeLibrary::Surface::Background);
    QCOMPARE(surfaces.at(1).at(0).value<ThemeLibrary::Surface>(), ThemeLibrary::Surface::Capture);
}

void ThemeSaveLoadTest::damagedFilesLoseNothing_data()
{
    // Each row puts bytes before or after a good theme file; the good sections must load as if
    // those bytes were not there.
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<QByteArray>("suffix");
    // A length counts its own 4 bytes, so 2 is impossible. The reader must get past this field and
    // still find the good sections behind it.
    QTest::newRow("length 2 first") << QByteArray::fromHex("02000000") << QByteArray();
    QTest::newRow("length 0xFFFFFFFF last") << QByteArray() << QByteArray::fromHex("FFFFFFFF616263");
    // The length is little-endian 0x64, or 100, but only 4 + 20 = 24 bytes are left in the file.
    QTest::newRow("past the end") << QByteArray() << QByteArray::fromHex("64000000") + QByteArray(20, 'x');
    // One to three bytes are too few to hold even a length field.
    QTest::newRow("1 stray byte") << QByteArray() << QByteArray(1, '\1');
    QTest::newRow("2 stray bytes") << QByteArray() << QByteArray(2, '\1');
    QTest::newRow("3 stray bytes") << QByteArray() << QByteArray(3, '\1');
    // A well-formed section: 4 bytes of length, 4 of tag and 3 of content make 11, or 0x0B. The
    // length is little-endian, the tag big-endian.
    QTest::newRow("unknown tag") << QByteArray::fromHex("0B000000" "00000089" "414243") << QByteArray();
    // The length is right: 4 + 4 + 1 + 4 = 13, or 0x0D. Tag 0x81 is 129, the text section, and its
    // count promises 2147483647 items with no bytes behind it. The text read from the good section
    // must survive this second one.
    QTest::newRow("count 0x7FFFFFFF, empty payload")
        << QByteArray() << QByteArray::fromHex("0D000000" "00000081" "01" "7FFFFFFF");
}

void ThemeSaveLoadTest::damagedFilesLoseNothing()
{
    QFETCH(QByteArray, prefix);
    QFETCH(QByteArray, suffix);
    ThemeRig rig;
    rig.text.addItem(QStringLiteral("kept"), QPointF(3, 4));
    rig.background.colour = QColor(7, 8, 9);
    rig.capture.area = QRect(1, 2, 3, 4);
    const QString good = rig.saveAs(rig.official(), QStringLiteral("good"));
    const QByteArray bytes = ThemeRig::contentOf(good);

    const QString damaged = rig.official() + QStringLiteral("/theme_bad/bad.theme");
    QDir().mkpath(QFileInfo(damaged).absolutePath());
    QFile file(damaged);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(prefix + bytes + suffix);
    file.close();

    // Changes the editor after the save, so that the old values can return only by being read from
    // the damaged file.
    rig.background.colour = Qt::black;
    rig.capture.area = QRect();
    // Damage around good sections does not make the load fail.
    QVERIFY(rig.library.loadTheme(damaged));
    ThemeRig::flushDeletes();
    QCOMPARE(rig.text.items().size(), 1);
    QCOMPARE(rig.text.items().at(0)->toPlainText(), QStringLiteral("kept"));
    QCOMPARE(rig.background.colour, QColor(7, 8, 9));
    QCOMPARE(rig.capture.area, QRect(1, 2, 3, 4));
}

void ThemeSaveLoadTest::missingFileIsReported()
{
    ThemeRig rig;
    rig.text.addItem(QStringLiteral("stays"), QPointF());
    const QString missing = rig.official() + QStringLiteral("/theme_x/x.theme");
    QVERIFY(!rig.library.loadTheme(missing));
    QCOMPARE(rig.dialogs.shown, QStringList{QStringLiteral("Error|file %1 not found").arg(missing)});
    // A load clears the editor, but not before the file is known to exist; the unsaved text is
    // still there.
    QCOMPARE(rig.text.items().size(), 1);
}

QTEST_MAIN(ThemeSaveLoadTest)
#include "ThemeSaveLoadTest.moc"
