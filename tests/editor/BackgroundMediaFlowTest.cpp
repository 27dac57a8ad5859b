// The background panel's media flow: files chosen through the clipping dialog, its answer
// for the canvas that asked, and the screen capture with a stand-in selection window:
// confirmed, refused, or given up.
#include "DispBackgroundBox.h"

#include "AppPaths.h"
#include "BackgroundRig.h"
#include "ClipGeometry.h"
#include "DebugLog.h"
#include "DispClippingWidget.h"
#include "MediaFixtures.h"
#include "ThemeFolders.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

class BackgroundMediaFlowTest : public QObject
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

    // A 480 x 320 panel turned once: the canvas is laid on its side, the dialog is asked
    // for 320 x 480, and the output lies in the folder of the panel's own size.
    void selectAsksForTheTurnedSizeInTheResolutionFolder()
    {
        BackgroundRig rig(QSize(480, 320));
        rig.box->setRotate(1);
        QCOMPARE(rig.a.sceneRect(), QRectF(0, 0, 320, 480));
        QCOMPARE(rig.item(rig.a)->labelSize(), QSize(320, 480));

        // Only on the picture and video pages.
        rig.box->selectFile();
        QVERIFY(rig.dialogs.asked.isEmpty());

        rig.box->typeList()->setCurrentIndex(DispBackgroundBox::Video);
        rig.box->selectFile(); // cancelled
        QVERIFY(rig.box->videoPath().isEmpty());
        QVERIFY(!rig.box->pendingClip().canvas);

        rig.dialogs.openAnswer = QStringLiteral("/films/sea.mp4");
        rig.box->videoSelectButton()->click();
        const DispBackgroundBox::ClipRequest request = rig.box->pendingClip();
        QCOMPARE(request.canvas.data(), &rig.a);
        QCOMPARE(request.item.data(), rig.item(rig.a));
        QCOMPARE(request.type, int(DispBackgroundBox::Video));
        QCOMPARE(request.source, QStringLiteral("/films/sea.mp4"));
        QCOMPARE(request.size, QSize(320, 480));
        QCOMPARE(request.output, ThemeFolders::resolutionFolder(480, 320) + QStringLiteral("/bg_sea.mp4"));
        QVERIFY(request.output.endsWith(QStringLiteral("/480320/bg_sea.mp4")));
        QVERIFY(QFileInfo(ThemeFolders::resolutionFolder(480, 320)).isDir());
        QCOMPARE(rig.box->videoPath(), QStringLiteral("/films/sea.mp4"));
        QVERIFY(rig.box->videoField()->text().isEmpty());
        QCOMPARE(rig.box->lastFolder(), QStringLiteral("/films"));

        rig.box->typeList()->setCurrentIndex(DispBackgroundBox::Picture);
        rig.box->pictureSelectButton()->click();
        QCOMPARE(rig.dialogs.asked,
                 QStringList({QStringLiteral("Open Image|%1|Video Files (*.gif *webp *.mp4 *.mkv)").arg(QDir::currentPath()),
                              QStringLiteral("Open Image|%1|Video Files (*.gif *webp *.mp4 *.mkv)").arg(QDir::currentPath()),
                              QStringLiteral("Open Image|/films|Picture Files (*.png *.jpg *.bmp)")}));

        // A square panel only keeps the turn.
        BackgroundRig square;
        square.box->setRotate(1);
        QCOMPARE(square.a.sceneRect(), QRectF(0, 0, 480, 480));
        QCOMPARE(square.box->rotate(), 1);
    }

    // The home page's dialog: "Select" shows it for the turned panel size; closed without a
    // render it hands the source back, which the item then plays.
    void theClippingDialogIsAskedAndAnswers()
    {
        DispScene canvas(nullptr, false);
        canvas.setSceneRect(0, 0, 480, 320);
        DispClippingWidget dialog(nullptr, QString(), 480, 480);
        dialog.setAttribute(Qt::WA_ShowModal);
        dialog.hide();
        DispBackgroundBox box(&canvas, &dialog);
        std::unique_ptr<QWidget> page(box.createEditWidget());
        FakeThemeDialogs dialogs;
        box.setDialogs(&dialogs);
        box.setPanelSize(480, 320);
        box.setRotate(1);
        box.typeList()->setCurrentIndex(DispBackgroundBox::Video);
        const QString video = mediaFixture(QStringLiteral("rate-10fps.mp4"));
        dialogs.openAnswer = video;
        box.videoSelectButton()->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.previewContainer()->size(), ClipGeometry::containerSize(QSize(320, 480)));
        QVERIFY(box.videoField()->text().isEmpty());

        dialog.closeButton()->click();
        QVERIFY(dialog.isHidden());
        QCOMPARE(box.videoPath(), video);
        QCOMPARE(box.videoField()->text(), video);
        auto* item = qobject_cast<DispImageWidget*>(canvas.findItem(QStringLiteral("image_background")));
        QCOMPARE(item->path(), video);
        QVERIFY(!item->isFrozen());
        // The 16 x 16 grey clip handed back as it is: shown from the canvas's top-left.
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(pixelOf(canvas, kInPicture).red() - 128) < 24, kWaitMs);
        box.clearThread();
    }

    // The dialog's answer goes to the canvas, type and item that asked, even when another
    // device is edited by the time it arrives; answers of the icon panel are not ours.
    void theAnswerGoesToTheCanvasThatAsked()
    {
        BackgroundRig rig;
        QTemporaryDir files;
        const QString green = pictureFile(files, QStringLiteral("green.png"), Qt::green);
        rig.box->typeList()->setCurrentIndex(DispBackgroundBox::Picture);
        rig.dialogs.openAnswer = green;
        rig.box->selectFile();

        rig.box->switchScene(&rig.b);
        rig.box->ensureBackgroundItem();
        rig.box->onBackgroundPathUpdated(1, QStringLiteral("/icons/x.png"));
        QVERIFY(rig.box->pendingClip().canvas);
        rig.box->onBackgroundPathUpdated(0, green);
        QVERIFY(rig.box->picturePath().isEmpty());
        QVERIFY(rig.box->pictureField()->text().isEmpty());
        QVERIFY(rig.item(rig.b)->path().isEmpty());
        QCOMPARE(rig.a.backgroundPicture, green);
        QCOMPARE(rig.item(rig.a)->path(), green);

        rig.box->switchScene(&rig.a);
        QCOMPARE(rig.box->pictureField()->text(), green);
        QCOMPARE(rig.box->listType(), int(DispBackgroundBox::Picture));

        // Nobody asks any more: a second answer changes nothing.
        rig.box->onBackgroundPathUpdated(0, QStringLiteral("/elsewhere.png"));
        QCOMPARE(rig.box->picturePath(), green);
    }

    void screenCaptureFlows_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("cancelled") << "cancel";
        QTest::newRow("no") << "no";
        QTest::newRow("yes") << "yes";
    }

    void screenCaptureFlows()
    {
        QFETCH(QString, ending);
        BackgroundRig rig;
        QTemporaryDir files;
        const QString green = pictureFile(files, QStringLiteral("green.png"), Qt::green);
        rig.box->typeList()->setCurrentIndex(DispBackgroundBox::Picture);
        rig.choose(green);
        QSignalSpy hides(rig.box.get(), &DispBackgroundBox::hideMainWindow);
        QSignalSpy saves(rig.box.get(), &DispBackgroundBox::updateTheme);

        rig.box->typeList()->setCurrentIndex(DispBackgroundBox::ScreenCapture);
        QCOMPARE(rig.screenshots->askedArea, QSize(480, 480));
        QVERIFY(rig.screenshots->window);
        QVERIFY(rig.screenshots->window->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(hides.count(), 1);
        QCOMPARE(hides.at(0).at(0).toBool(), false);
        QCOMPARE(rig.box->appliedType(), int(DispBackgroundBox::Picture));

        if (ending == QLatin1String("cancel")) {
            rig.screenshots->cancel();
        } else {
            QPixmap captured(480, 480);
            captured.fill(Qt::blue);
            rig.screenshots->select(captured);
            QVERIFY(rig.box->confirmWindow()->isVisible());
            (ending == QLatin1String("yes") ? rig.box->confirmYesButton() : rig.box->confirmNoButton())->click();
            QVERIFY(rig.box->confirmWindow()->isHidden());
        }
        flushDeletes();
        QVERIFY(!rig.screenshots->window);
        QCOMPARE(hides.count(), 2);
        QCOMPARE(hides.at(1).at(0).toBool(), true);
        QCOMPARE(rig.box->listType(), int(DispBackgroundBox::Picture));
        QCOMPARE(rig.box->typeList()->currentIndex(), int(DispBackgroundBox::Picture));

        const QString screenshot = ThemeFolders::resolutionFolder(480, 480) + QStringLiteral("/bg_screenshot.png");
        if (ending == QLatin1String("yes")) {
            QCOMPARE(rig.box->picturePath(), screenshot);
            QCOMPARE(rig.box->pictureField()->text(), screenshot);
            QCOMPARE(QImage(screenshot).pixelColor(10, 10), QColor(Qt::blue));
            QCOMPARE(rig.item(rig.a)->path(), screenshot);
            QCOMPARE(saves.count(), 1);
        } else {
            QCOMPARE(rig.box->picturePath(), green);
            QCOMPARE(rig.item(rig.a)->path(), green);
            QVERIFY(!QFileInfo::exists(screenshot));
            QCOMPARE(saves.count(), 0);
        }
        QVERIFY(rig.dialogs.shown.isEmpty());
    }

    // A screen smaller than the area: the warning, and the list stays on the capture. No
    // grabs on this desktop: said each time, back to the applied type. A screenshot that
    // cannot be written: said, back to the applied type, the theme not saved.
    void screenCaptureRefusals()
    {
        {
            BackgroundRig rig(QSize(1920, 480));
            rig.box->setRotate(1);
            QSignalSpy hides(rig.box.get(), &DispBackgroundBox::hideMainWindow);
            rig.box->typeList()->setCurrentIndex(DispBackgroundBox::ScreenCapture);
            QCOMPARE(rig.dialogs.shown, QStringList({QStringLiteral("warnning|Screen size not support")}));
            QCOMPARE(rig.box->listType(), int(DispBackgroundBox::ScreenCapture));
            QCOMPARE(rig.box->appliedType(), int(DispBackgroundBox::Colour));
            QVERIFY(!rig.screenshots->window);
            QCOMPARE(hides.count(), 0);
        }
        {
            BackgroundRig rig;
            rig.screenshots->works = false;
            QSignalSpy hides(rig.box.get(), &DispBackgroundBox::hideMainWindow);
            for (int attempt = 0; attempt < 2; ++attempt)
                rig.box->typeList()->setCurrentIndex(DispBackgroundBox::ScreenCapture);
            QCOMPARE(rig.dialogs.shown.size(), 2);
            QVERIFY(rig.dialogs.shown.at(1).contains(QStringLiteral("not available")));
            QCOMPARE(rig.box->listType(), int(DispBackgroundBox::Colour));
            QCOMPARE(hides.count(), 0);
        }
        {
            // The program's own factory until the capture window exists.
            DispScene canvas(nullptr, false);
            canvas.setSceneRect(0, 0, 480, 480);
            DispBackgroundBox box(&canvas, nullptr);
            std::unique_ptr<QWidget> page(box.createEditWidget());
            FakeThemeDialogs dialogs;
            box.setDialogs(&dialogs);
            box.typeList()->setCurrentIndex(DispBackgroundBox::ScreenCapture);
            QCOMPARE(dialogs.shown.size(), 1);
            QCOMPARE(box.listType(), int(DispBackgroundBox::Colour));
        }
        {
            BackgroundRig rig;
            // A file stands where the resolution folder should be made.
            const QString folder = ThemeFolders::resolutionFolder(480, 480);
            QDir().mkpath(QFileInfo(folder).absolutePath());
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            blocker.close();
            QSignalSpy saves(rig.box.get(), &DispBackgroundBox::updateTheme);
            rig.box->typeList()->setCurrentIndex(DispBackgroundBox::ScreenCapture);
            QPixmap captured(480, 480);
            captured.fill(Qt::blue);
            rig.screenshots->select(captured);
            rig.box->confirmYesButton()->click();
            QCOMPARE(rig.dialogs.shown.size(), 1);
            QCOMPARE(rig.box->listType(), int(DispBackgroundBox::Colour));
            QVERIFY(rig.box->picturePath().isEmpty());
            QCOMPARE(saves.count(), 0);
            QFile::remove(folder);
        }
    }

    void aGivenUpCaptureLeavesTheCanvasAsItWas_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("cancelled") << "cancel";
        QTest::newRow("no") << "no";
        QTest::newRow("no grabs on this desktop") << "refused";
    }

    // A device canvas set up without a theme: the panel entered it, and its new background
    // item was never given a type. Giving up a capture there paints nothing on it.
    void aGivenUpCaptureLeavesTheCanvasAsItWas()
    {
        QFETCH(QString, ending);
        BackgroundRig rig;
        rig.box->switchScene(&rig.b);
        rig.box->ensureBackgroundItem();
        const QColor before = centreOf(rig.b);
        rig.screenshots->works = ending != QLatin1String("refused");
        rig.box->typeList()->setCurrentIndex(DispBackgroundBox::ScreenCapture);
        if (ending == QLatin1String("cancel")) {
            rig.screenshots->cancel();
        } else if (ending == QLatin1String("no")) {
            QPixmap captured(320, 240);
            captured.fill(Qt::blue);
            rig.screenshots->select(captured);
            rig.box->confirmNoButton()->click();
        }
        flushDeletes();
        QCOMPARE(rig.box->listType(), int(DispBackgroundBox::Colour));
        QCOMPARE(rig.box->typeList()->currentIndex(), int(DispBackgroundBox::Colour));
        QCOMPARE(rig.box->typePages()->currentIndex(), int(DispBackgroundBox::Colour));
        QCOMPARE(centreOf(rig.b), before);
    }

private:
    QTemporaryDir m_program;
};

QTEST_MAIN(BackgroundMediaFlowTest)
#include "BackgroundMediaFlowTest.moc"
