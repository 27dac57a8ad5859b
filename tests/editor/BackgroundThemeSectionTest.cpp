// The background panel's theme section 144: its golden bytes, round trips with the media
// copied into "res", sections from elsewhere, and files that are links, folders or
// cannot be copied.
#include "DispBackgroundBox.h"

#include "AppPaths.h"
#include "BackgroundRig.h"
#include "DebugLog.h"
#include "DispColorSelectButton.h"
#include "MediaFixtures.h"
#include "ThemeFolders.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>

class BackgroundThemeSectionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_program.isValid());
        AppPaths::init(m_program.path());
    }
    void init() { DebugLog::startCapture(); }
    void cleanup()
    {
        DebugLog::stopCapture();
        QDir(ThemeFolders::themesRoot()).removeRecursively();
    }

    void sectionGoldenBytesForAColour()
    {
        BackgroundRig rig;
        rig.box->setPressed(true);
        rig.box->setRotate(1);
        QTemporaryDir theme;
        StreamBytes s;
        s.i32(144).i32(0).rgb(255, 0, 0).i32(1).boolean(true).string(QString());
        const QByteArray golden = s.section();
        QCOMPARE(golden.size(), 32);
        QCOMPARE(golden.right(4), QByteArray(4, '\0'));
        QCOMPARE(rig.box->saveData(theme.path()), golden);
        // Written out: length (little-endian), tag, type, colour kind + alpha, red, green, blue, pad,
        // rotation, shown, empty name.
        QCOMPARE(rig.box->saveData(theme.path()).toHex(),
                 QByteArray("20000000" "00000090" "00000000" "01ffffffff000000000000" "00000001" "01" "00000000"));
        QVERIFY(QDir(theme.path()).isEmpty());
    }

    void sectionRoundTrips_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("colour") << 0;
        QTest::newRow("picture") << 1;
        QTest::newRow("video") << 2;
    }

    // Save, load, save gives the same bytes; the file in use is copied into "res" and the
    // loaded panel plays the copy; the canvas takes the panel's size, turned for 1.
    void sectionRoundTrips()
    {
        QFETCH(int, type);
        BackgroundRig rig(QSize(480, 320));
        QTemporaryDir files;
        QTemporaryDir theme;
        const QString res = theme.path() + QStringLiteral("/res");
        QDir().mkpath(res);
        rig.box->setPressed(true);
        rig.box->setRotate(1);
        emit rig.box->colourButton()->colorChanged(QColor(10, 20, 30));
        const QString source = type == 1   ? pictureFile(files, QStringLiteral("sea.png"), Qt::green)
                               : type == 2 ? mediaFixture(QStringLiteral("rate-10fps.mp4"))
                                           : QString();
        rig.box->typeList()->setCurrentIndex(type);
        if (type)
            rig.choose(source);

        const QByteArray first = rig.box->saveData(res);
        QVERIFY(!first.isEmpty());
        const QString copy = type ? res + QLatin1Char('/') + QFileInfo(source).fileName() : QString();
        if (type)
            QVERIFY(QFileInfo(copy).isFile());
        else
            QVERIFY(QDir(res).isEmpty());

        rig.box->switchScene(&rig.b);
        rig.box->setPanelSize(480, 320);
        rig.box->ensureBackgroundItem();
        rig.box->loadData(theme.path(), payloadOf(first), 1);
        QCOMPARE(rig.b.sceneRect(), QRectF(0, 0, 320, 480));
        QCOMPARE(rig.item(rig.b)->labelSize(), QSize(320, 480));
        QVERIFY(rig.item(rig.b)->isVisible());
        QCOMPARE(rig.box->listType(), type);
        QCOMPARE(rig.box->colour(), QColor(10, 20, 30));
        QCOMPARE(rig.b.backgroundType, type);
        QCOMPARE(rig.b.backgroundRotate, 1);
        QCOMPARE(type == 1 ? rig.box->picturePath() : type == 2 ? rig.box->videoPath() : QString(), copy);
        if (type)
            QCOMPARE(rig.item(rig.b)->path(), copy);
        else
            QCOMPARE(centreOf(rig.b), QColor(10, 20, 30));
        QCOMPARE(rig.box->saveData(res), first);
    }

    // Sections from elsewhere: a capture or unknown type loads as a colour without
    // starting a capture; a name with a folder in it names no file; a missing file
    // leaves the item as it was.
    void sectionsFromElsewhere_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("listType");
        QTest::newRow("capture") << 3 << "" << 0;
        QTest::newRow("unknown") << 7 << "" << 0;
        QTest::newRow("negative") << -1 << "" << 0;
        // A file name that is not a plain name refuses the whole section: the colour page.
        QTest::newRow("dot dot") << 1 << "../x.png" << 0;
        QTest::newRow("folder") << 1 << "a/b.png" << 0;
        // A name the file system cannot hold as it is: written as "?.png", another file.
        QTest::newRow("lone surrogate") << 1 << QString(QChar(0xDC00)) + QStringLiteral(".png") << 0;
        QTest::newRow("missing") << 2 << "none.mp4" << 2;
    }

    void sectionsFromElsewhere()
    {
        QFETCH(int, type);
        QFETCH(QString, fileName);
        QFETCH(int, listType);
        BackgroundRig rig;
        rig.screenshots->works = false;
        QTemporaryDir theme;
        QSignalSpy hides(rig.box.get(), &DispBackgroundBox::hideMainWindow);
        rig.box->typeList()->setCurrentIndex(DispBackgroundBox::Video);
        rig.box->loadData(theme.path(), payloadOf(backgroundSection(type, fileName)), 0);
        QCOMPARE(rig.box->listType(), listType);
        if (type == DispBackgroundBox::Picture)
            QVERIFY(DebugLog::capturedContains(QStringLiteral("section 144 refused: file name")));
        QVERIFY(rig.dialogs.shown.isEmpty());
        QCOMPARE(hides.count(), 0);
        QVERIFY(!rig.screenshots->window);
        if (fileName == QLatin1String("none.mp4")) {
            QCOMPARE(rig.box->videoPath(), theme.path() + QStringLiteral("/res/none.mp4"));
            QVERIFY(rig.item(rig.a)->path().isEmpty());
        } else {
            QVERIFY(rig.box->picturePath().isEmpty());
            QVERIFY(rig.box->videoPath().isEmpty());
        }
    }

    // A section refused whole or cut short before its visibility: the background is
    // shown in the default black, never hidden (a hidden background hands the canvas over
    // to the screen capture, which would stream the user's desktop).
    void aRefusedSectionKeepsTheBackgroundShown_data()
    {
        QTest::addColumn<QByteArray>("section");
        const auto withHead = [](qint32 type) {
            StreamBytes s;
            s.i32(144).i32(type).rgb(0, 0, 255).i32(0);
            return s;
        };
        QTest::newRow("type 4") << withHead(4).boolean(true).string(QString()).section();
        QTest::newRow("visibility byte 2") << withHead(0).u8(2).string(QString()).section();
        QTest::newRow("name leaving the folder") << withHead(1).boolean(true).string(QStringLiteral("../x.png")).section();
        QTest::newRow("colour kind 0x7f") << StreamBytes()
                                                .i32(144)
                                                .i32(0)
                                                .u8(0x7F)
                                                .u16(0xFFFF)
                                                .u16(0)
                                                .u16(0)
                                                .u16(0)
                                                .u16(0)
                                                .i32(0)
                                                .boolean(true)
                                                .string(QString())
                                                .section();
        QTest::newRow("cut before the visibility") << withHead(0).section();
        QTest::newRow("only the tag") << StreamBytes().i32(144).section();
    }

    void aRefusedSectionKeepsTheBackgroundShown()
    {
        QFETCH(QByteArray, section);
        BackgroundRig rig;
        QTemporaryDir theme;
        rig.item(rig.a)->setVisible(false);
        rig.box->loadData(theme.path(), payloadOf(section), 0);
        QVERIFY(rig.item(rig.a)->isVisible());
        QCOMPARE(rig.box->listType(), int(DispBackgroundBox::Colour));
        // The saved theme says so too.
        const QByteArray saved = rig.box->saveData(theme.path());
        QVERIFY(saved.endsWith(StreamBytes().boolean(true).string(QString(QLatin1String(""))).bytes()));
    }

    // A theme named "a.b" written anew: the field shows the copy in "theme_a.b/res", the
    // panel plays it, and a canvas switch and another save keep it.
    void aThemeNameWithADotKeepsItsFolder()
    {
        BackgroundRig rig;
        QTemporaryDir files;
        QTemporaryDir themes;
        const QString picture = pictureFile(files, QStringLiteral("sea.png"), Qt::green);
        rig.box->typeList()->setCurrentIndex(DispBackgroundBox::Picture);
        rig.choose(picture);
        const QString base = themes.path() + QStringLiteral("/a.b");
        const QString res = themes.path() + QStringLiteral("/theme_a.b/res");
        QDir().mkpath(res);
        QVERIFY(!rig.box->saveData(res).isEmpty());

        rig.box->updatePathLabel(base);
        const QString copy = res + QStringLiteral("/sea.png");
        QCOMPARE(rig.box->pictureField()->text(), copy);
        QCOMPARE(rig.box->picturePath(), copy);
        QCOMPARE(rig.item(rig.a)->path(), copy);

        QFile::remove(picture);
        rig.box->switchScene(&rig.b);
        rig.box->switchScene(&rig.a);
        QCOMPARE(rig.box->picturePath(), copy);
        const QByteArray again = rig.box->saveData(res);
        QVERIFY(!again.isEmpty());
        QVERIFY(again.endsWith(StreamBytes().string(QStringLiteral("sea.png")).bytes()));
        QVERIFY(QFileInfo(copy).isFile());
    }

    // A picture the user chose through a link of their own is saved by its bytes, under
    // the link's name: the loaded theme shows it.
    void aPictureChosenThroughALinkIsSaved()
    {
        BackgroundRig rig;
        QTemporaryDir files;
        const QString picture = pictureFile(files, QStringLiteral("sea.png"), Qt::green);
        const QString link = files.path() + QStringLiteral("/chosen.png");
        QVERIFY(QFile::link(picture, link));
        rig.box->setPressed(true);
        rig.box->typeList()->setCurrentIndex(DispBackgroundBox::Picture);
        rig.choose(link);
        QTemporaryDir theme;
        const QString res = theme.path() + QStringLiteral("/res");
        QVERIFY(QDir().mkpath(res));
        const QByteArray saved = rig.box->saveData(res);
        QVERIFY(saved.endsWith(StreamBytes().string(QStringLiteral("chosen.png")).bytes()));
        QVERIFY(QFileInfo(res + QStringLiteral("/chosen.png")).isFile());
        QVERIFY(!QFileInfo(res + QStringLiteral("/chosen.png")).isSymLink());

        rig.box->switchScene(&rig.b);
        rig.box->ensureBackgroundItem();
        rig.box->loadData(theme.path(), payloadOf(saved), 0);
        QCOMPARE(rig.box->picturePath(), res + QStringLiteral("/chosen.png"));
        QTRY_COMPARE_WITH_TIMEOUT(pixelOf(rig.b, kInPicture), QColor(Qt::green), kWaitMs);
    }

    // The theme names a picture that is a folder, or a link to a file elsewhere: saving
    // the theme as a new one leaves it out (never copying what a link names), and the
    // section is still written, naming it as for a file that is gone.
    void aPictureThatIsNoRegularFileIsLeftOut_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("a folder") << true;
        QTest::newRow("a link") << false;
    }

    void aPictureThatIsNoRegularFileIsLeftOut()
    {
        QFETCH(bool, folder);
        BackgroundRig rig;
        QTemporaryDir elsewhere;
        QTemporaryDir theme;
        const QString named = theme.path() + QStringLiteral("/res/sea.png");
        QVERIFY(QDir().mkpath(theme.path() + QStringLiteral("/res")));
        if (folder)
            QVERIFY(QDir().mkpath(named));
        else
            QVERIFY(QFile::link(pictureFile(elsewhere, QStringLiteral("secret.png"), Qt::red), named));
        rig.box->loadData(theme.path(), payloadOf(backgroundSection(DispBackgroundBox::Picture, QStringLiteral("sea.png"))), 0);
        const QString res = elsewhere.path() + QStringLiteral("/new/res");
        QVERIFY(QDir().mkpath(res));
        const QByteArray saved = rig.box->saveData(res);
        QVERIFY(!saved.isEmpty());
        QVERIFY(saved.endsWith(StreamBytes().string(QStringLiteral("sea.png")).bytes()));
        QVERIFY(QDir(res).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).isEmpty());
        QVERIFY(!rig.box->saveData(theme.path() + QStringLiteral("/res")).isEmpty());
    }

    // A source that cannot be copied fails the section: the save must fail, not name a
    // file the theme does not hold. A source gone with its copy kept in "res" is fine.
    void aCopyThatFailsFailsTheSection()
    {
        BackgroundRig rig;
        QTemporaryDir files;
        const QString picture = pictureFile(files, QStringLiteral("sea.png"), Qt::green);
        rig.box->typeList()->setCurrentIndex(DispBackgroundBox::Picture);
        rig.choose(picture);
        QCOMPARE(rig.box->saveData(files.path() + QStringLiteral("/no/such/res")), QByteArray());
    }

private:
    QTemporaryDir m_program;
};

QTEST_MAIN(BackgroundThemeSectionTest)
#include "BackgroundThemeSectionTest.moc"
