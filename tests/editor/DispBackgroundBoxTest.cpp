// The background panel: its item and page, the type handler and colour, media played
// again after a stop, device switches that keep each canvas's background, and its texts.
#include "DispBackgroundBox.h"

#include "AppPaths.h"
#include "BackgroundRig.h"
#include "DebugLog.h"
#include "DispColorSelectButton.h"
#include "MediaFixtures.h"
#include "ThemeFolders.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>

// Each test builds its own BackgroundRig, which holds the panel, two canvases a and b, and records
// of what its dialogs and screenshots were asked to do. The tests act through the panel's own
// widgets and setters, then read the result back from its getters, from the item on a canvas and
// from canvas pixels. Colour changes are read at once, while media and language changes are polled
// because they arrive later. What outlives a rig is process-wide: the AppPaths root, the log
// capture, the themes folder and installed translators, so each of these is set up and undone
// around the tests.
class DispBackgroundBoxTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once, before the first test. If the check fails, no test runs, so AppPaths
    // is never pointed at a directory that could not be made.
    void initTestCase()
    {
        QVERIFY(m_program.isValid());
        AppPaths::init(m_program.path());
    }
    void init() { DebugLog::startCapture(); }
    // Runs after each test, also after a failed one. It deletes the whole folder that themesRoot()
    // names, so AppPaths must have been set before.
    void cleanup()
    {
        DebugLog::stopCapture();
        QDir(ThemeFolders::themesRoot()).removeRecursively();
    }

    void madeWithOneFixedBackgroundItemAndItsPage()
    {
        BackgroundRig rig;
        DispImageWidget* item = rig.item(rig.a);
        QVERIFY(item);
        // Items have a z value of 0 by default, so -1 puts the background beneath them.
        QCOMPARE(item->zValue(), -1.0);
        QVERIFY(!(item->flags() & QGraphicsItem::ItemIsMovable));
        QVERIFY(!(item->flags() & QGraphicsItem::ItemIsSelectable));
        QVERIFY(!item->isSelected());
        QCOMPARE(item->labelSize(), QSize(480, 480));
        // Asking for the item again and clearing for a load must neither add a second one nor
        // remove the first; the count below has to end at exactly 1.
        rig.box->ensureBackgroundItem();
        rig.box->clearForLoad();
        int named = 0;
        // toGraphicsObject() is null for plain items, so it is tested before the name is read.
        // Each match adds 1.
        for (QGraphicsItem* each : rig.a.items())
            named += each->toGraphicsObject() && each->toGraphicsObject()->objectName() == QLatin1String("image_background");
        QCOMPARE(named, 1);

        QCOMPARE(rig.box->headerButton()->text(), QStringLiteral("image"));
        QCOMPARE(rig.box->headerButton()->size(), QSize(48, 48));
        QCOMPARE(rig.box->headerTitle()->text(), QStringLiteral("Background Display"));
        QComboBox* list = rig.box->typeList();
        QCOMPARE(list->count(), 4);
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        QCOMPARE(texts, QStringList({"Color", "Picture", "Video", "Screen Capture"}));
        QCOMPARE(rig.box->typePages()->count(), 4);
        // isHidden() is true only for a widget hidden itself, whereas isVisible() would also be
        // false merely because a parent is not shown.
        QVERIFY(rig.box->typePages()->tabBar()->isHidden());
        QCOMPARE(rig.box->colourButton()->color(), QColor(255, 0, 0));
        QVERIFY(rig.box->pictureField()->isReadOnly());
        QCOMPARE(rig.box->pictureSelectButton()->text(), QStringLiteral("Select"));
        QCOMPARE(rig.box->lastFolder(), QDir::currentPath());
        QCOMPARE(rig.box->panelSize(), QSize(480, 480));
        QVERIFY(rig.box->confirmWindow()->isHidden());
        QVERIFY(rig.box->confirmWindow()->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(rig.box->confirmWindow()->size(), QSize(400, 200));
        // The question shows whole, in the fonts this desktop has for its style.
        auto* question = rig.box->confirmWindow()->findChild<QLabel*>();
        // Polishing applies the style's font. Measured before that, the text could be sized in a
        // font other than the one drawn.
        question->ensurePolished();
        // boundingRect() takes alignment and wrapping in one int, but QLabel keeps wrapping as a
        // separate property. Without this flag a long question would be measured as a single line.
        const int flags = int(question->alignment()) | (question->wordWrap() ? int(Qt::TextWordWrap) : 0);
        const QRect needed = question->fontMetrics().boundingRect(question->contentsRect(), flags, question->text());
        QVERIFY2(question->contentsRect().contains(needed), qPrintable(QStringLiteral("%1 x %2 in %3 x %4")
                                                                         .arg(needed.width())
                                                                         .arg(needed.height())
                                                                         .arg(question->width())
                                                                         .arg(question->height())));
        // bottom() is top + height - 1, so a label at 20 with height 60 ends at 79 and a button at
        // 80 just passes.
        QVERIFY(question->geometry().bottom() < rig.box->confirmYesButton()->geometry().top());

        // The spy has to exist before the click, as it counts only later signals.
        QSignalSpy asks(rig.box.get(), &DispBackgroundBox::updateAttribute);
        rig.box->headerButton()->click();
        QCOMPARE(asks.count(), 1);
        QVERIFY(rig.a.selectionFlashActive());

        rig.box->setPressed(false);
        QVERIFY(!item->isVisible());
        rig.box->setPressed(true);
        QVERIFY(item->isVisible());
    }

    // Colour fills at once; a picture type without a file keeps what the item shows; a
    // picture plays once chosen; back to colour freezes the item on the colour.
    void typesColourAndFilesReachTheItem()
    {
        BackgroundRig rig;
        QTemporaryDir files;
        rig.box->setPressed(true);
        rig.box->changeBackgroundType(DispBackgroundBox::Colour);
        QCOMPARE(centreOf(rig.a), QColor(255, 0, 0));
        // Emitting the button's signal stands for the user picking a colour, with no colour dialog
        // to open.
        emit rig.box->colourButton()->colorChanged(QColor(0, 0, 255));
        QCOMPARE(centreOf(rig.a), QColor(0, 0, 255));
        QCOMPARE(rig.box->listType(), 0);

        // Setting the list's index takes the same way as a user's choice: the page turns and the
        // type is applied. No file is chosen yet, so the blue has to stay.
        rig.box->typeList()->setCurrentIndex(DispBackgroundBox::Picture);
        QCOMPARE(rig.box->typePages()->currentIndex(), 1);
        QCOMPARE(rig.box->appliedType(), 1);
        QCOMPARE(centreOf(rig.a), QColor(0, 0, 255));

        const QString green = pictureFile(files, QStringLiteral("green.png"), Qt::green);
        rig.choose(green);
        QCOMPARE(rig.box->picturePath(), green);
        QCOMPARE(rig.box->pictureField()->text(), green);
        QCOMPARE(rig.item(rig.a)->path(), green);
        QVERIFY(!rig.item(rig.a)->isFrozen());
        // The picture need not be drawn when choose() returns, so the pixel is polled until it
        // matches or kWaitMs runs out.
        QTRY_COMPARE_WITH_TIMEOUT(pixelOf(rig.a, kInPicture), QColor(Qt::green), kWaitMs);

        rig.box->typeList()->setCurrentIndex(DispBackgroundBox::Colour);
        // Not polled: the item must be frozen as soon as the type changes, or a late frame could
        // cover the colour.
        QVERIFY(rig.item(rig.a)->isFrozen());
        QCOMPARE(centreOf(rig.a), QColor(0, 0, 255));
        // The picture comes back with its type.
        rig.box->typeList()->setCurrentIndex(DispBackgroundBox::Picture);
        QTRY_COMPARE_WITH_TIMEOUT(pixelOf(rig.a, kInPicture), QColor(Qt::green), kWaitMs);
    }

    // The theme library stops the background's media before a load; when the load does not
    // come (its file has gone), the item stays, and media given to it afterwards plays.
    void mediaPlaysAgainAfterAStopWithoutALoad()
    {
        BackgroundRig rig;
        QTemporaryDir files;
        rig.box->setPressed(true);
        rig.box->typeList()->setCurrentIndex(DispBackgroundBox::Picture);
        rig.choose(pictureFile(files, QStringLiteral("green.png"), Qt::green));
        QTRY_COMPARE_WITH_TIMEOUT(pixelOf(rig.a, kInPicture), QColor(Qt::green), kWaitMs);

        rig.box->stopMedia();
        rig.box->typeList()->setCurrentIndex(DispBackgroundBox::Colour);
        // Read at the point that was green, so red here shows that the picture is really gone.
        QCOMPARE(pixelOf(rig.a, kInPicture), QColor(255, 0, 0));
        rig.box->typeList()->setCurrentIndex(DispBackgroundBox::Picture);
        QTRY_COMPARE_WITH_TIMEOUT(pixelOf(rig.a, kInPicture), QColor(Qt::green), kWaitMs);

        // The second stop happens with the picture type still chosen. The new file alone must
        // start playback, with no change of type to help it.
        rig.box->stopMedia();
        rig.choose(pictureFile(files, QStringLiteral("blue.png"), Qt::blue));
        QTRY_COMPARE_WITH_TIMEOUT(pixelOf(rig.a, kInPicture), QColor(Qt::blue), kWaitMs);
    }

    // Back on a canvas set up without a theme from one whose list shows another type: the
    // list shows the canvas's own type again and nothing is painted on it.
    void aCanvasWithoutABackgroundKeepsItWhenEditedAgain()
    {
        BackgroundRig rig;
        // The switch comes first because ensureBackgroundItem() works on the canvas being edited.
        rig.box->switchScene(&rig.b);
        rig.box->ensureBackgroundItem();
        // Taken from the canvas rather than written as a fixed colour, so the later comparison
        // detects any painting at all.
        const QColor fresh = centreOf(rig.b);
        rig.box->switchScene(&rig.a);
        rig.box->typeList()->setCurrentIndex(DispBackgroundBox::Picture);
        rig.box->switchScene(&rig.b);
        // The panel's type, the applied type, the list and the page are separate readings, and a
        // switch has to bring all of them back together.
        QCOMPARE(rig.box->listType(), int(DispBackgroundBox::Colour));
        QCOMPARE(rig.box->appliedType(), int(DispBackgroundBox::Colour));
        QCOMPARE(rig.box->typeList()->currentIndex(), int(DispBackgroundBox::Colour));
        QCOMPARE(rig.box->typePages()->currentIndex(), int(DispBackgroundBox::Colour));
        QCOMPARE(centreOf(rig.b), fresh);
        rig.box->switchScene(&rig.a);
        QCOMPARE(rig.box->listType(), int(DispBackgroundBox::Picture));
        QCOMPARE(rig.box->typePages()->currentIndex(), int(DispBackgroundBox::Picture));
    }

    // Device A with a picture on green, B with a video on black: each comes back as it was
    // left, and each canvas's item keeps playing its own file.
    void eachCanvasKeepsItsOwnBackground()
    {
        BackgroundRig rig;
        QTemporaryDir files;
        const QString picture = pictureFile(files, QStringLiteral("a.png"), Qt::green);
        // The colour is set before the type leaves Colour, so canvas a must keep green alongside
        // its picture.
        emit rig.box->colourButton()->colorChanged(QColor(0, 255, 0));
        rig.box->typeList()->setCurrentIndex(DispBackgroundBox::Picture);
        rig.choose(picture);
        rig.box->setRotate(2);

        rig.box->switchScene(&rig.b);
        rig.box->ensureBackgroundItem();
        // Canvas b starts from its own values: colour type, black, no file and rotation 0.
        // Anything of a's green, picture or rotation 2 found here would have leaked across the
        // switch.
        QCOMPARE(rig.box->listType(), int(DispBackgroundBox::Colour));
        QCOMPARE(rig.box->colour(), QColor(Qt::black));
        QCOMPARE(rig.box->colourButton()->color(), QColor(Qt::black));
        QVERIFY(rig.box->pictureField()->text().isEmpty());
        QCOMPARE(rig.box->rotate(), 0);
        const QString video = mediaFixture(QStringLiteral("rate-10fps.mp4"));
        rig.box->typeList()->setCurrentIndex(DispBackgroundBox::Video);
        rig.choose(video);

        rig.box->switchScene(&rig.a);
        QCOMPARE(rig.box->listType(), int(DispBackgroundBox::Picture));
        QCOMPARE(rig.box->typePages()->currentIndex(), int(DispBackgroundBox::Picture));
        QCOMPARE(rig.box->colour(), QColor(0, 255, 0));
        QCOMPARE(rig.box->picturePath(), picture);
        QCOMPARE(rig.box->pictureField()->text(), picture);
        QVERIFY(rig.box->videoPath().isEmpty());
        QCOMPARE(rig.box->rotate(), 2);
        // Both items are checked while a is edited, since b's must hold its video when the panel
        // has moved on.
        QCOMPARE(rig.item(rig.a)->path(), picture);
        QCOMPARE(rig.item(rig.b)->path(), video);
        // Files of both canvases count as in use, not only those of the one being edited.
        QVERIFY(rig.box->mediaInUse().contains(video));
        QVERIFY(rig.box->mediaInUse().contains(picture));

        rig.box->switchScene(&rig.b);
        QCOMPARE(rig.box->listType(), int(DispBackgroundBox::Video));
        QCOMPARE(rig.box->videoPath(), video);
        QCOMPARE(rig.box->videoField()->text(), video);
        QVERIFY(rig.box->picturePath().isEmpty());
        QCOMPARE(rig.box->colour(), QColor(Qt::black));

        // A record's screen capture comes back as a colour, and starts nothing.
        rig.box->switchScene(&rig.a);
        // 3 is the place of Screen Capture in the type list. It is written while a is edited, so
        // that the next switch reads it from b's record.
        rig.b.backgroundType = 3;
        // With screenshots failing, an attempted capture would show a message, as
        // everyTextHasATranslation() relies on. An empty dialog record therefore shows that none
        // was tried.
        rig.screenshots->works = false;
        rig.box->switchScene(&rig.b);
        QCOMPARE(rig.box->listType(), int(DispBackgroundBox::Colour));
        QVERIFY(rig.dialogs.shown.isEmpty());
        QVERIFY(!rig.screenshots->window);
    }

    // ContextTranslator puts the context before each text, which makes the context itself visible.
    // The header button's "image" must come through without a prefix, as it is not translated.
    void languageChangeUsesTheFixedContext()
    {
        BackgroundRig rig;
        ContextTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // The panel hears of the new language through an event, so the first text is polled and
        // the others are read after it.
        QTRY_COMPARE(rig.box->headerTitle()->text(), QStringLiteral("dispbackgroundbox:Background Display"));
        QCOMPARE(rig.box->typeList()->itemText(3), QStringLiteral("dispbackgroundbox:Screen Capture"));
        QCOMPARE(rig.box->confirmYesButton()->text(), QStringLiteral("dispbackgroundbox:Yes"));
        QCOMPARE(rig.box->headerButton()->text(), QStringLiteral("image"));
        QCoreApplication::removeTranslator(&translator);
    }

    // Every text of the panel, its page, its confirm window and its file dialog has a
    // translation: for a panel made in French, and for one made in English when the
    // language changes to French.
    void everyTextHasATranslation()
    {
        BackgroundRig english;
        const auto textsOf = [](BackgroundRig& rig) {
            return shownTexts({rig.box.get(), rig.page.get(), rig.box->confirmWindow()});
        };
        // Read before the French translator is installed, since the same panel changes its texts
        // later.
        const QStringList source = textsOf(english);
        QTranslator french;
        QVERIFY(french.load(QStringLiteral(TREVKA_QM_DIR "/fr_FR.qm")));
        QCoreApplication::installTranslator(&french);
        BackgroundRig made;
        const QStringList madeTexts = textsOf(made);
        QCOMPARE(untranslated(source, madeTexts, {QStringLiteral("image")}), QStringList());
        QTRY_COMPARE(textsOf(english), madeTexts);

        // The file dialog and the failure message appear only when asked for, so both are brought
        // up here while French is still installed.
        made.box->typeList()->setCurrentIndex(DispBackgroundBox::Video);
        made.box->selectFile();
        made.screenshots->works = false;
        made.box->typeList()->setCurrentIndex(DispBackgroundBox::ScreenCapture);
        // The recorded texts stay French after this, while the panel itself goes back to English
        // for the last check.
        QCoreApplication::removeTranslator(&french);
        QCOMPARE(made.dialogs.asked,
                 QStringList({QStringLiteral("Ouvrir une image|%1|Fichiers vidéo (*.gif *webp *.mp4 *.mkv)").arg(QDir::currentPath())}));
        QCOMPARE(made.dialogs.shown.size(), 1);
        QVERIFY(made.dialogs.shown.first().endsWith(QStringLiteral("La capture d'écran n'est pas disponible sur ce bureau.")));
        // Turning the type pages restacks them: the same texts, in another order.
        QStringList sortedSource = source;
        sortedSource.sort();
        // The lambda reads the texts afresh at each poll; a list taken once could never change.
        QTRY_COMPARE([&]() { QStringList shown = textsOf(made); shown.sort(); return shown; }(), sortedSource);
    }

private:
    // A member, so that the directory outlasts all the tests and is removed with the test object.
    QTemporaryDir m_program;
};

// The class is declared in a .cpp file, so its moc output has to be included at the end, after the
// declaration.
QTEST_MAIN(DispBackgroundBoxTest)
#include "DispBackgroundBoxTest.moc"
