// What the user asks of the theme library, with test panels that write and read real
// sections: Save As, names that must not become paths, import and export, orientation and
// angle, applying, and the download queue. Saving and loading themselves are
// ThemeSaveLoadTest's; saves that fail or are killed, and themes that cannot be read,
// ThemeSaveSafetyTest's.
#include "ThemeRig.h"

#include "DebugLog.h"
#include "MediaFixtures.h"
#include "ThemeNames.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

// Each test builds its own ThemeRig and drives the library through it, then looks at the dialogs,
// settings, lists and files that result. The themes folder and the settings file are shared on
// disk, which is why init has to clear both.
class ThemeLibraryTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void saveAsNewTheme();
    void saveAsNewThemeKeepsLooseFilesStillInUse();
    void saveAsOverExistingTheme();
    void saveAsCancelled();
    void saveCurrentThemeRewritesTheOpenTheme();
    void namesThatWouldBecomePathsAreRefused_data();
    void namesThatWouldBecomePathsAreRefused();
    void saveAsDottedNameAndOtherListName();
    void importAndExport();
    void importRefusals_data();
    void importRefusals();
    void orientationAndAngle_data();
    void orientationAndAngle();
    void switchingListsPicksTheTheme();
    void panelsOfOneSizeShareOnlyThePortraitRotation();
    void applyTheme();
    void setUpDevicePicksTheRememberedTheme();
    void deleteRefusesAThemeAnyPanelHasLoaded();
    void downloadsOneSizeAtATime();
};

// Qt Test calls this before each test and before each data row. Without it a theme saved by one
// row would count as existing in the next, and remembered angles and theme paths would leak over.
void ThemeLibraryTest::init()
{
    QDir(ThemeFolders::themesRoot()).removeRecursively();
    QFile::remove(BaseInfoConfig().filePath());
}

void ThemeLibraryTest::saveAsNewTheme()
{
    ThemeRig rig;
    const QString resolution = rig.library.resolutionFolder();
    rig.background.type = 1;
    // The picture lies loose in the resolution folder, as a working file does before the first
    // save. Save As has to copy it into the theme before it clears such files away.
    rig.background.source = ThemeRig::writePicture(resolution + QStringLiteral("/bg_clip.png"), Qt::red);
    // The item plays the same file as the section names, so the test can see it being moved over
    // to the copy.
    rig.background.item()->mediaPath = rig.background.source;
    ThemeRig::writePicture(resolution + QStringLiteral("/bg_screenshot.png"), Qt::green);
    ThemeRig::writePicture(resolution + QStringLiteral("/.hidden.png"), Qt::green);
    rig.text.addItem(QStringLiteral("new"), QPointF());
    rig.library.setTopicName(QStringLiteral("sunset"));

    rig.library.saveThemeAs();
    const QString themeFile = rig.official() + QStringLiteral("/theme_sunset/sunset.theme");
    // The dialog stub notes each message as title, bar and text. Comparing the whole list also
    // proves that no second dialog came up.
    QCOMPARE(rig.dialogs.shown, QStringList{QStringLiteral("Information|Save Finish")});
    QVERIFY(QFileInfo(themeFile).isFile());
    QCOMPARE(rig.library.lastTheme(), themeFile);
    QCOMPARE(rig.settings.path(rig.deviceGroup()), themeFile);
    // The item plays the copy in "res", so the loose working files can go.
    const QString copy = rig.official() + QStringLiteral("/theme_sunset/res/bg_clip.png");
    QCOMPARE(rig.background.item()->mediaPath, copy);
    QVERIFY(QFileInfo::exists(copy));
    QVERIFY(!QFileInfo::exists(resolution + QStringLiteral("/bg_clip.png")));
    QVERIFY(!QFileInfo::exists(resolution + QStringLiteral("/bg_screenshot.png")));
    // The clean-up takes the loose pictures but passes over names that begin with a dot.
    QVERIFY(QFileInfo::exists(resolution + QStringLiteral("/.hidden.png")));
    QCOMPARE(rig.landscapeList.entries().size(), 1);
    QCOMPARE(rig.landscapeList.entries().at(0).name, QStringLiteral("sunset"));
    QCOMPARE(rig.landscapeList.openThemeName(), QStringLiteral("sunset"));
}

void ThemeLibraryTest::saveAsNewThemeKeepsLooseFilesStillInUse()
{
    ThemeRig rig;
    const QString resolution = rig.library.resolutionFolder();
    const QString otherCanvasFile = ThemeRig::writePicture(resolution + QStringLiteral("/bg_other.png"), Qt::red);
    const QString unused = ThemeRig::writePicture(resolution + QStringLiteral("/bg_unused.png"), Qt::red);
    // The other canvas still shows this file although the theme being saved does not use it.
    // Deleting it would leave that canvas without its picture, so such files are exempt from the
    // clean-up.
    rig.background.otherCanvasMedia << otherCanvasFile;
    rig.library.setTopicName(QStringLiteral("keep"));
    rig.library.saveThemeAs();
    QVERIFY(QFileInfo::exists(otherCanvasFile));
    QVERIFY(!QFileInfo::exists(unused));
}

void ThemeLibraryTest::saveAsOverExistingTheme()
{
    ThemeRig rig;
    const QString media = ThemeRig::tempFolder(QStringLiteral("media"));
    rig.icons.addItem(ThemeRig::writePicture(media + QStringLiteral("/icon.png"), Qt::yellow), QPointF());
    rig.text.addItem(QStringLiteral("before"), QPointF());
    // Unlike saveThemeAs, rig.saveAs writes the file without making it the last theme or listing
    // it: importRefusals finds lastTheme empty after it, and downloadsOneSizeAtATime finds the
    // list empty. A test that needs either has to apply the theme or reload the lists.
    const QString themeFile = rig.saveAs(rig.official(), QStringLiteral("over"));
    rig.library.applyTheme(themeFile);
    ThemeRig::flushDeletes();
    rig.text.addItem(QStringLiteral("after"), QPointF());
    // Fetched after applyTheme, because loading replaces the items and an earlier pointer could be
    // stale.
    TestMediaItem* icon = rig.icons.items().at(0);
    rig.library.setEditMode(ThemeLibrary::EditMode::Preview);
    // Switched on so that the check at the end can see the save switch it off again.
    rig.scene.setEditable(true);

    rig.log.clear();
    rig.dialogs.shown.clear();
    rig.library.setTopicName(QStringLiteral("over"));
    rig.library.saveThemeAs();
    QCOMPARE(rig.dialogs.shown, QStringList{QStringLiteral("Info|Theme Name Is Exist, Overlay?")});
    // The icon must have been stopped before its file in "res" was rewritten. The pointer is used
    // before flushDeletes, since the reload may have given up the item it points to.
    QVERIFY(icon->stopCalls > 0);
    // The log was cleared before the save, so this entry comes from the theme being loaded again
    // after it was overwritten.
    QVERIFY(rig.log.contains(QStringLiteral("load 129")));
    ThemeRig::flushDeletes();
    // "before" comes from the first save and "after" was added later. Both being there exactly
    // once shows that the reload replaced the items instead of adding to them.
    QCOMPARE(rig.text.items().size(), 2);
    QCOMPARE(rig.icons.items().at(0)->mediaPath, rig.official() + QStringLiteral("/theme_over/res/icon.png"));
    QVERIFY(!rig.scene.isEditable());
    QCOMPARE(rig.library.lastTheme(), themeFile);
}

void ThemeLibraryTest::saveAsCancelled()
{
    ThemeRig rig;
    rig.text.addItem(QStringLiteral("old"), QPointF());
    const QString themeFile = rig.saveAs(rig.official(), QStringLiteral("c"));
    const QByteArray before = ThemeRig::contentOf(themeFile);
    // Written after the first save, so it is a loose file a completed save would clear away.
    // Cancelling must leave it alone along with the theme.
    const QString loose = ThemeRig::writePicture(rig.library.resolutionFolder() + QStringLiteral("/bg_x.png"), Qt::red);
    rig.text.addItem(QStringLiteral("new"), QPointF());
    rig.dialogs.okCancelAnswer = ThemeDialogs::Answer::Cancel;
    rig.library.setTopicName(QStringLiteral("c"));
    rig.library.saveThemeAs();
    QCOMPARE(ThemeRig::contentOf(themeFile), before);
    QVERIFY(QFileInfo::exists(loose));
}

void ThemeLibraryTest::saveCurrentThemeRewritesTheOpenTheme()
{
    ThemeRig rig;
    rig.text.addItem(QStringLiteral("one"), QPointF());
    const QString themeFile = rig.saveAs(rig.official(), QStringLiteral("shot"));
    // Kept to show that the file really changed later on; an empty dialog list alone would also
    // fit a save that did nothing.
    const QByteArray before = ThemeRig::contentOf(themeFile);

    // No theme of the shown name: nothing is written.
    rig.library.setTopicName(QStringLiteral("other"));
    rig.library.saveCurrentTheme();
    QVERIFY(!QFileInfo::exists(rig.official() + QStringLiteral("/theme_other")));

    // The screenshot became the background picture: written into the open theme silently.
    rig.background.type = 1;
    rig.background.source =
        ThemeRig::writePicture(rig.library.resolutionFolder() + QStringLiteral("/bg_screenshot.png"), Qt::gray);
    rig.library.setTopicName(QStringLiteral("shot"));
    rig.library.saveCurrentTheme();
    QVERIFY(rig.dialogs.shown.isEmpty());
    QVERIFY(ThemeRig::contentOf(themeFile) != before);
    QVERIFY(QFileInfo::exists(rig.official() + QStringLiteral("/theme_shot/res/bg_screenshot.png")));
    QCOMPARE(rig.landscapeList.entries().size(), 1);
}

void ThemeLibraryTest::namesThatWouldBecomePathsAreRefused_data()
{
    // Qt Test converts the plain string literals in the rows below to QString, the type of this
    // column.
    QTest::addColumn<QString>("name");
    QTest::newRow("climbing") << "../../x";
    QTest::newRow("slash") << "a/b";
    QTest::newRow("backslash") << "a\\b";
    QTest::newRow("dot dot") << "..";
    QTest::newRow("hidden") << ".x";
}

void ThemeLibraryTest::namesThatWouldBecomePathsAreRefused()
{
    QFETCH(QString, name);
    ThemeRig rig;
    // Listed before the save so that anything new directly under the themes root shows up,
    // wherever the name would have led.
    const QStringList rootBefore = QDir(ThemeFolders::themesRoot()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    rig.library.setTopicName(name);
    rig.library.saveThemeAs();
    QCOMPARE(rig.dialogs.shown, QStringList{QStringLiteral("Warning|Theme Name Is Invalid")});
    QVERIFY(QDir(rig.official()).isEmpty());
    QVERIFY(!QFileInfo::exists(QFileInfo(rig.official()).absolutePath() + QStringLiteral("/x")));
    QCOMPARE(QDir(ThemeFolders::themesRoot()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), rootBefore);
    const QString base = rig.official() + QLatin1Char('/') + name;
    // saveTheme takes a full path, so only its last component is judged. For "../../x" that is "x"
    // and for "a/b" it is "b"; where such a component is acceptable there is no refusal to test.
    if (!ThemeNames::isSafeName(QFileInfo(base).fileName()))
        QVERIFY(!rig.library.saveTheme(base));

    // Export takes a path from its dialog: only the last component is the name.
    const QString answer = ThemeRig::tempFolder(QStringLiteral("out")) + QLatin1Char('/') + name;
    // The same holds for the export dialog: a user may well choose a folder and a plain name, so
    // these rows end here.
    if (ThemeNames::isSafeName(QFileInfo(answer).fileName()))
        return;
    rig.dialogs.shown.clear();
    rig.dialogs.saveAnswer = answer;
    rig.library.exportTheme();
    QCOMPARE(rig.dialogs.shown, QStringList{QStringLiteral("Warning|Theme Name Is Invalid")});
    QVERIFY(QDir(QDir::tempPath() + QStringLiteral("/out")).isEmpty());
}

void ThemeLibraryTest::saveAsDottedNameAndOtherListName()
{
    ThemeRig rig;
    rig.library.setTopicName(QStringLiteral("a.b"));
    rig.library.saveThemeAs();
    QVERIFY(QFileInfo(rig.official() + QStringLiteral("/theme_a.b/a.b.theme")).isFile());
    // The name must survive its own dot. Cutting the file name "a.b.theme" at the first dot would
    // list the theme as "a".
    QCOMPARE(rig.landscapeList.entries().at(0).name, QStringLiteral("a.b"));

    // A name that exists only in the other list's folder is a new theme here.
    rig.saveAs(rig.personal(), QStringLiteral("only"));
    rig.dialogs.shown.clear();
    rig.library.setTopicName(QStringLiteral("only"));
    rig.library.saveThemeAs();
    // Just the closing message and no question about overwriting: the check for an existing name
    // looks at the shown list's folder, not at the other one.
    QCOMPARE(rig.dialogs.shown, QStringList{QStringLiteral("Information|Save Finish")});
    QVERIFY(QFileInfo(rig.official() + QStringLiteral("/theme_only/only.theme")).isFile());
}

void ThemeLibraryTest::importAndExport()
{
    ThemeRig rig;
    QSignalSpy topics(&rig.library, &ThemeLibrary::topicNameShown);
    const QString media = ThemeRig::tempFolder(QStringLiteral("media"));
    rig.background.type = 1;
    rig.background.source = ThemeRig::writePicture(media + QStringLiteral("/bg_e.png"), Qt::cyan);
    rig.text.addItem(QStringLiteral("exported"), QPointF());
    const QString current = rig.saveAs(rig.official(), QStringLiteral("current"));
    // Applied so that there is a last theme; otherwise the check that exporting leaves it alone
    // would have nothing to compare.
    rig.library.applyTheme(current);

    // Export writes a new theme folder at the chosen place and leaves the last theme alone.
    const QString out = ThemeRig::tempFolder(QStringLiteral("out"));
    rig.dialogs.saveAnswer = out + QStringLiteral("/shared");
    rig.library.exportTheme();
    QCOMPARE(rig.dialogs.lastDialogFolder, rig.official());
    // The chosen path ends in "shared", from which both the folder theme_shared and the file
    // shared.theme are formed.
    const QString exported = out + QStringLiteral("/theme_shared/shared.theme");
    QVERIFY(QFileInfo(exported).isFile());
    QVERIFY(QFileInfo::exists(out + QStringLiteral("/theme_shared/res/bg_e.png")));
    QCOMPARE(rig.library.lastTheme(), current);
    QCOMPARE(rig.settings.path(rig.deviceGroup()), current);

    // Exporting there again is refused and writes nothing.
    const QByteArray exportedBytes = ThemeRig::contentOf(exported);
    // Changes the editor's content, so that an export that wrote anyway would produce different
    // bytes and be noticed.
    rig.text.addItem(QStringLiteral("more"), QPointF());
    rig.library.exportTheme();
    QCOMPARE(rig.dialogs.shown.last(), QStringLiteral("Warning|theme name is exist"));
    QCOMPARE(ThemeRig::contentOf(exported), exportedBytes);

    // Importing it copies the folder into the shown list and loads it; the panels that lay
    // the canvas out for the angle are told the angle in force, section or no section.
    rig.background.rotation = -1;
    rig.icons.rotation = -1;
    rig.dialogs.openAnswer = exported;
    // A FIFO in the folder is passed over: opening it would wait for a writer for good.
    const QString fifo = out + QStringLiteral("/theme_shared/res/pipe.png");
    QVERIFY(makeFifo(fifo));
    // The helper runs the import while the FIFO has no writer and reports whether it came back.
    // The copy must leave the FIFO out and still bring over the regular files next to it.
    QVERIFY(returnsWithoutAWriter({fifo}, [&] { rig.library.importTheme(); }));
    QVERIFY(!QFileInfo::exists(rig.official() + QStringLiteral("/theme_shared/res/pipe.png")));
    QCOMPARE(rig.background.rotation, rig.library.angle());
    QCOMPARE(rig.icons.rotation, rig.library.angle());
    const QString imported = rig.official() + QStringLiteral("/theme_shared/shared.theme");
    QVERIFY(QFileInfo(imported).isFile());
    QVERIFY(QFileInfo::exists(rig.official() + QStringLiteral("/theme_shared/res/bg_e.png")));
    QCOMPARE(rig.library.lastTheme(), imported);
    QCOMPARE(rig.settings.path(rig.deviceGroup()), imported);
    QCOMPARE(topics.last().at(0).toString(), QStringLiteral("shared"));
    QVERIFY(rig.landscapeList.containsThemeFile(imported));
    QVERIFY(!rig.scene.isEditable());
    ThemeRig::flushDeletes();
    // The item "more" was added after the export, so it is not in the file. One item left means
    // the import replaced the editor's content.
    QCOMPARE(rig.text.items().size(), 1);
    // The background must play from the imported copy. If it pointed at the export folder, the
    // theme would break as soon as that folder was removed.
    QCOMPARE(rig.background.source, rig.official() + QStringLiteral("/theme_shared/res/bg_e.png"));

    // Importing the loaded theme again does nothing at all.
    rig.dialogs.shown.clear();
    rig.dialogs.openAnswer = imported;
    rig.library.importTheme();
    // Without the early exit for the loaded theme this would run into the refusal for an existing
    // target folder and show a warning.
    QVERIFY(rig.dialogs.shown.isEmpty());

    // A theme file in a folder not named "theme_": copied under its own name, not listed.
    const QString plain = ThemeRig::tempFolder(QStringLiteral("plain"));
    QVERIFY(QFile::copy(exported, plain + QStringLiteral("/loose.theme")));
    rig.dialogs.openAnswer = plain + QStringLiteral("/loose.theme");
    rig.library.importTheme();
    const QString looseCopy = rig.official() + QStringLiteral("/plain/loose.theme");
    QVERIFY(QFileInfo(looseCopy).isFile());
    QCOMPARE(rig.library.lastTheme(), looseCopy);
    // The copy takes the source folder's own name, "plain". It is loaded and becomes the last
    // theme, yet the list does not show it.
    QVERIFY(!rig.landscapeList.containsThemeFile(looseCopy));
}

void ThemeLibraryTest::importRefusals_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("file lying in the list folder") << "in list folder" << "Warning|Import Failed";
    QTest::newRow("target folder exists") << "target exists" << "Warning|Import Theme is exist";
    QTest::newRow("listed file name") << "listed name" << "Warning|Import Theme is exist";
    QTest::newRow("file at the root") << "root" << "Warning|Import Failed";
}

void ThemeLibraryTest::importRefusals()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    ThemeRig rig;
    rig.text.addItem(QStringLiteral("t"), QPointF());
    const QString listed = rig.saveAs(rig.official(), QStringLiteral("listed"));
    // The theme was written behind the list's back. The row for a listed file name needs it to be
    // among the entries.
    rig.library.reloadLists();

    QString answer;
    if (kind == QLatin1String("in list folder")) {
        // Its folder is the list folder: the copy would land inside what it copies.
        answer = rig.official() + QStringLiteral("/stray.theme");
        QVERIFY(QFile::copy(listed, answer));
    } else if (kind == QLatin1String("target exists")) {
        // The folder name theme_listed collides with an existing one while other.theme does not,
        // so this row rests on the folder alone.
        const QString source = ThemeRig::tempFolder(QStringLiteral("src")) + QStringLiteral("/theme_listed");
        QDir().mkpath(source);
        answer = source + QStringLiteral("/other.theme");
        QVERIFY(QFile::copy(listed, answer));
    } else if (kind == QLatin1String("listed name")) {
        // The reverse case: theme_z is free as a folder, but listed.theme has the same file name
        // as a theme in the list.
        const QString source = ThemeRig::tempFolder(QStringLiteral("src")) + QStringLiteral("/theme_z");
        QDir().mkpath(source);
        answer = source + QStringLiteral("/listed.theme");
        QVERIFY(QFile::copy(listed, answer));
    } else {
        // The folder of this path is the root, which has no name that the copied folder could
        // take.
        answer = QStringLiteral("/x.theme");
    }
    // Taken after the stray file was put in place, so that file does not count as a change made by
    // the import.
    const QStringList before = QDir(rig.official()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    rig.dialogs.openAnswer = answer;
    rig.library.importTheme();
    QCOMPARE(rig.dialogs.shown.last(), message);
    QCOMPARE(QDir(rig.official()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    // Nothing was loaded in this test, so a refused import must leave the last theme empty.
    QCOMPARE(rig.library.lastTheme(), QString());
}

void ThemeLibraryTest::orientationAndAngle_data()
{
    // Angles are quarter turns: 0, 1, 2 and 3 stand for 0, 90, 180 and 270 degrees. In the list
    // column 0 is the landscape list and 1 the portrait list.
    QTest::addColumn<bool>("landscapePanel");
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("startAngle");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("result");

    // Landscape panel: the landscape list takes 0 or 2, the portrait list 1 or 3.
    QTest::newRow("L panel, L list, 180") << true << 0 << 0 << 2 << 2;
    QTest::newRow("L panel, L list, 90 refused") << true << 0 << 0 << 1 << 0;
    QTest::newRow("L panel, L list, 270 refused") << true << 0 << 0 << 3 << 0;
    QTest::newRow("L panel, P list, 270") << true << 1 << 1 << 3 << 3;
    QTest::newRow("L panel, P list, 0 refused") << true << 1 << 1 << 0 << 1;
    QTest::newRow("L panel, P list, 180 refused") << true << 1 << 1 << 2 << 1;
    // Portrait panel: the other way round.
    QTest::newRow("P panel, L list, 90") << false << 0 << 1 << 1 << 1;
    QTest::newRow("P panel, L list, 270") << false << 0 << 1 << 3 << 3;
    QTest::newRow("P panel, L list, 0 refused") << false << 0 << 1 << 0 << 1;
    QTest::newRow("P panel, P list, 180") << false << 1 << 0 << 2 << 2;
    QTest::newRow("P panel, P list, 90 refused") << false << 1 << 0 << 1 << 0;
}

void ThemeLibraryTest::orientationAndAngle()
{
    QFETCH(bool, landscapePanel);
    QFETCH(int, list);
    QFETCH(int, startAngle);
    QFETCH(int, chosen);
    QFETCH(int, result);

    ThemeRig rig(landscapePanel ? 480 : 320, landscapePanel ? 320 : 480);
    QSignalSpy shownAngles(&rig.library, &ThemeLibrary::angleShown);
    rig.library.switchOrientation(list);
    // Switching starts at the smaller of the two angles the list allows, 0 or 1, as nothing has
    // been stored for this panel yet.
    QCOMPARE(rig.library.angle(), startAngle);
    // The two angles are kept in different places: the landscape one under the device, the
    // portrait one under the resolution. Looking in the wrong group would miss the value.
    const int stored = list == 0 ? rig.settings.landscape(rig.deviceGroup()) : rig.settings.portrait(rig.resolutionGroup());
    QCOMPARE(stored, startAngle);

    rig.library.onAngleChanged(chosen);
    // For a 480 by 320 panel showing the portrait list, choosing 0 leaves the angle at 1, and
    // scene, background, icons and settings must all still say 1.
    QCOMPARE(rig.library.angle(), result);
    QCOMPARE(rig.scene.rotation(), result);
    QCOMPARE(rig.background.rotation, result);
    QCOMPARE(rig.icons.rotation, result);
    const int storedAfter =
        list == 0 ? rig.settings.landscape(rig.deviceGroup()) : rig.settings.portrait(rig.resolutionGroup());
    QCOMPARE(storedAfter, result);
    if (result != chosen) {
        QVERIFY(!shownAngles.isEmpty());
        // The chooser already displays the refused angle, so the library has to announce the one
        // in force to set it back.
        QCOMPARE(shownAngles.last().at(0).toInt(), result);
    }
}

void ThemeLibraryTest::switchingListsPicksTheTheme()
{
    ThemeRig rig;
    rig.text.addItem(QStringLiteral("p"), QPointF());
    const QString portraitTheme = rig.saveAs(rig.personal(), QStringLiteral("p1"));
    rig.library.reloadLists();

    // The remembered portrait theme is gone: the list's first theme is taken.
    rig.settings.setPortraitTheme(rig.deviceGroup(), rig.personal() + QStringLiteral("/theme_gone/gone.theme"));
    QSignalSpy shownLists(&rig.library, &ThemeLibrary::shownListChanged);
    rig.library.switchOrientation(1);
    // One signal per switch, even though the switch also picks and loads a theme.
    QCOMPARE(shownLists.count(), 1);
    QCOMPARE(rig.library.lastTheme(), portraitTheme);
    QCOMPARE(rig.settings.portraitTheme(rig.deviceGroup()), portraitTheme);
    QCOMPARE(rig.settings.path(rig.deviceGroup()), portraitTheme);
    QCOMPARE(rig.library.topicName(), QStringLiteral("p1"));
    QVERIFY(!rig.scene.isEditable());

    // The landscape list is empty: the editor is reset and the last theme emptied.
    rig.library.switchOrientation(0);
    ThemeRig::flushDeletes();
    // The portrait theme was loaded a moment ago. Leaving it as the last theme would tie the
    // landscape list to a theme that is not in it.
    QCOMPARE(rig.library.lastTheme(), QString());
    QVERIFY(rig.scene.textItems().isEmpty());
    QCOMPARE(rig.library.angle(), 0);
}

void ThemeLibraryTest::panelsOfOneSizeShareOnlyThePortraitRotation()
{
    ThemeRig a(480, 320, QStringLiteral("COM5"));
    ThemeRig b(480, 320, QStringLiteral("COM6"));
    a.library.switchOrientation(0);
    a.library.onAngleChanged(2);
    a.library.switchOrientation(1);
    a.library.onAngleChanged(3);
    // b was set up before a changed anything and still reads 3, so the value comes from the
    // settings they share under the resolution. The landscape angle below stays 0 for b because it
    // belongs to the device.
    QCOMPARE(b.settings.portrait(b.resolutionGroup()), 3);
    QCOMPARE(b.settings.landscape(b.deviceGroup()), 0);
    QCOMPARE(a.settings.landscape(a.deviceGroup()), 2);

    a.text.addItem(QStringLiteral("x"), QPointF());
    const QString theme = a.saveAs(a.personal(), QStringLiteral("mine"));
    a.library.applyTheme(theme);
    // a shows the portrait list at this point, so the applied theme is remembered as its portrait
    // theme. Themes are stored per device, hence b has none.
    QCOMPARE(a.settings.portraitTheme(a.deviceGroup()), theme);
    QCOMPARE(b.settings.portraitTheme(b.deviceGroup()), QString());
}

void ThemeLibraryTest::applyTheme()
{
    ThemeRig rig;
    rig.text.addItem(QStringLiteral("x"), QPointF());
    const QString theme = rig.saveAs(rig.official(), QStringLiteral("apply"));
    rig.library.reloadLists();
    // A non-zero angle set beforehand shows that applying a theme keeps the rotation the user
    // chose.
    rig.library.onAngleChanged(2);
    rig.scene.setEditable(true);
    QSignalSpy lastThemes(&rig.library, &ThemeLibrary::lastThemeChanged);

    // A double click in the list applies it.
    QListWidgetItem* item = rig.landscapeList.view()->item(0);
    // Emitting the view's own signal tests the connection from list to library without simulating
    // mouse events.
    emit rig.landscapeList.view()->itemDoubleClicked(item);
    QCOMPARE(rig.library.lastTheme(), theme);
    QCOMPARE(rig.settings.path(rig.deviceGroup()), theme);
    // The theme goes into the slot of the list being shown, and the portrait slot must stay empty.
    // Otherwise a later switch of lists would pick a theme of the wrong shape.
    QCOMPARE(rig.settings.landscapeTheme(rig.deviceGroup()), theme);
    QCOMPARE(rig.settings.portraitTheme(rig.deviceGroup()), QString());
    QCOMPARE(rig.library.topicName(), QStringLiteral("apply"));
    QCOMPARE(rig.background.stopMediaCalls, 1);
    QCOMPARE(rig.scene.rotation(), 2);
    QVERIFY(!rig.scene.isEditable());
    QCOMPARE(lastThemes.count(), 1);
    QCOMPARE(lastThemes.at(0).at(0).toString(), QStringLiteral("COM5"));
    QCOMPARE(rig.landscapeList.openThemeName(), QStringLiteral("apply"));

    // Applying the theme that is loaded changes nothing.
    rig.log.clear();
    rig.library.applyTheme(theme);
    // The load log was just cleared, so an empty log means no panel was given a section again and
    // running media was not interrupted.
    QVERIFY(rig.log.isEmpty());
    QCOMPARE(rig.background.stopMediaCalls, 1);
}

void ThemeLibraryTest::setUpDevicePicksTheRememberedTheme()
{
    ThemeRig rig;
    rig.text.addItem(QStringLiteral("a"), QPointF());
    const QString first = rig.saveAs(rig.official(), QStringLiteral("a"));
    rig.text.addItem(QStringLiteral("b"), QPointF());
    // The first item is still there, so theme "b" holds two texts and theme "a" one. That
    // difference identifies the loaded theme below.
    const QString remembered = rig.saveAs(rig.official(), QStringLiteral("b"));
    const QString loose = ThemeRig::writePicture(rig.library.resolutionFolder() + QStringLiteral("/bg_w.png"), Qt::red);

    rig.settings.setPath(rig.deviceGroup(), remembered);
    rig.library.setUpDevice(rig.device, &rig.scene);
    ThemeRig::flushDeletes();
    QCOMPARE(rig.library.lastTheme(), remembered);
    QCOMPARE(rig.scene.textItems().size(), 2);
    // Loose working files are cleared when a device is set up, since no theme refers to this one.
    QVERIFY(!QFileInfo::exists(loose));
    QCOMPARE(rig.landscapeList.entries().size(), 2);

    // Without a remembered file the first theme of the landscape list is loaded.
    rig.settings.setPath(rig.deviceGroup(), rig.official() + QStringLiteral("/theme_gone/gone.theme"));
    rig.library.setUpDevice(rig.device, &rig.scene);
    QCOMPARE(rig.library.lastTheme(), rig.landscapeList.firstThemePath());
    // Which of the two comes first is up to the list, so the test accepts either and relies on
    // firstThemePath for the exact answer.
    QVERIFY(rig.library.lastTheme() == first || rig.library.lastTheme() == remembered);

    // With no theme at all the editor is reset.
    QDir(rig.official()).removeRecursively();
    // The last theme's file has gone along with the folder. The texts on the canvas belong to a
    // theme that no longer exists, so they must go as well.
    rig.library.setUpDevice(rig.device, &rig.scene);
    ThemeRig::flushDeletes();
    QVERIFY(rig.scene.textItems().isEmpty());
}

void ThemeLibraryTest::deleteRefusesAThemeAnyPanelHasLoaded()
{
    ThemeRig rig(480, 320, QStringLiteral("COM5"));
    rig.text.addItem(QStringLiteral("x"), QPointF());
    const QString theme = rig.saveAs(rig.official(), QStringLiteral("busy"));
    rig.library.applyTheme(theme);

    // Another panel of the same size becomes the edited one; COM5 still shows "busy".
    ThemeDevice other;
    other.name = QStringLiteral("COM6");
    other.width = 480;
    other.height = 320;
    rig.library.selectDevice(other, &rig.scene);
    // COM6 has no theme loaded, so the list marks none as open. The refusal below must therefore
    // come from what is remembered about COM5 and not from this mark.
    QCOMPARE(rig.landscapeList.openThemeName(), QString());
    rig.landscapeList.view()->setCurrentRow(0);
    rig.landscapeList.onActionDelete();
    QCOMPARE(rig.dialogs.shown.last(), QStringLiteral("Warning|Theme is open"));
    QVERIFY(QFileInfo(theme).isFile());

    // Once COM5 is gone the theme can be deleted.
    rig.library.deviceGone(QStringLiteral("COM5"));
    // The row selected before is still current, so the same request now succeeds. It removes the
    // theme's whole folder, not just the .theme file, and drops the entry.
    rig.landscapeList.onActionDelete();
    QVERIFY(!QFileInfo::exists(QFileInfo(theme).absolutePath()));
    QVERIFY(rig.landscapeList.entries().isEmpty());
}

void ThemeLibraryTest::downloadsOneSizeAtATime()
{
    ThemeRig rig;
    QSignalSpy requests(&rig.library, &ThemeLibrary::themeDownloadRequested);
    rig.library.queueThemeDownload(480, 320, QStringLiteral("COM5"));
    rig.library.queueThemeDownload(480, 320, QStringLiteral("COM6"));
    rig.library.queueThemeDownload(1920, 480, QStringLiteral("COM7"));
    rig.library.queueThemeDownload(1920, 480, QStringLiteral("COM8"));
    // Four calls, one request: the first starts a download and the others wait until it is
    // reported finished.
    QCOMPARE(requests.count(), 1);
    // The braces are wrapped in parentheses because QCOMPARE is a macro and would take the comma
    // between the numbers as the end of an argument.
    QCOMPARE(requests.at(0), (QList<QVariant>{480, 320}));

    // A finished download of the shown panel's size reloads its lists. COM6 queued its
    // size while COM5's request was being served, so that size is asked for once more
    // (for COM6's lists); COM8's request joined COM7's.
    rig.saveAs(rig.official(), QStringLiteral("downloaded"));
    // The new theme is on disk but the list has not looked yet, so the entry found after the next
    // call comes from the reload.
    QVERIFY(rig.landscapeList.entries().isEmpty());
    rig.library.onThemeDownloadFinished();
    QCOMPARE(rig.landscapeList.entries().size(), 1);
    QCOMPARE(requests.count(), 2);
    QCOMPARE(requests.at(1), (QList<QVariant>{480, 320}));
    rig.library.onThemeDownloadFinished();
    QCOMPARE(requests.count(), 3);
    QCOMPARE(requests.at(2), (QList<QVariant>{1920, 480}));

    DebugLog::startCapture();
    // This reports the end of the third request. Nothing is waiting any more, so the call is
    // logged and must not start another download.
    rig.library.onThemeDownloadFinished();
    QVERIFY(DebugLog::capturedContains(QStringLiteral("m_downloadThemeDeviceQueue is empty")));
    DebugLog::stopCapture();
    QCOMPARE(requests.count(), 3);
}

// The list views are widgets, so a QApplication has to exist before the first test; QTEST_MAIN
// creates it when the widgets module is linked.
QTEST_MAIN(ThemeLibraryTest)
#include "ThemeLibraryTest.moc"
