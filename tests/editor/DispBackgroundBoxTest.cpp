// Kept in one file: every case runs on the one Rig below (the panel, two canvases, stand-in dialogs).
// The background panel: its item, the type handler and colour, files through the
// clipping dialog answered for the canvas that asked, the screen capture flow with a
// stand-in selection window, device switches, and theme section 144 with its media copy.
#include "DispBackgroundBox.h"

#include "AppPaths.h"
#include "ClipGeometry.h"
#include "DebugLog.h"
#include "DispClippingWidget.h"
#include "DispColorSelectButton.h"
#include "DispImageWidget.h"
#include "DispScene.h"
#include "FakeThemeDialogs.h"
#include "MediaFixtures.h"
#include "PanelRig.h"
#include "ScreenshotWindowFactory.h"
#include "StreamBytes.h"
#include "ThemeFolders.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>

namespace {

constexpr int kWaitMs = 30000;

// The file dialog's caption, folder and filter, and the answer.
class RecordingDialogs : public FakeThemeDialogs
{
public:
    QString openFileName(const QString& caption, const QString& folder, const QString& filter) override
    {
        asked << caption + QLatin1Char('|') + folder + QLatin1Char('|') + filter;
        return FakeThemeDialogs::openFileName(caption, folder, filter);
    }
    QStringList asked;
};

// A selection window that the test confirms or cancels.
class StandInScreenshots : public ScreenshotWindowFactory
{
public:
    bool grabsWork() const override { return works; }
    QWidget* makeWindow(const QSize& area, AreaSelected selected, Cancelled cancelled) override
    {
        askedArea = area;
        m_selected = std::move(selected);
        m_cancelled = std::move(cancelled);
        window = new QWidget();
        return window;
    }
    void select(const QPixmap& picture)
    {
        m_selected(picture);
        window->close();
    }
    void cancel()
    {
        m_cancelled();
        window->close();
    }

    bool works = true;
    QSize askedArea;
    QPointer<QWidget> window;

private:
    AreaSelected m_selected;
    Cancelled m_cancelled;
};

// Two device canvases and the panel on the first, as the home page makes them.
struct Rig
{
    explicit Rig(QSize panel = QSize(480, 480))
    {
        a.setSceneRect(0, 0, panel.width(), panel.height());
        b.setSceneRect(0, 0, 320, 240);
        box = std::make_unique<DispBackgroundBox>(&a, nullptr);
        page.reset(box->createEditWidget());
        box->setDialogs(&dialogs);
        auto factory = std::make_unique<StandInScreenshots>();
        screenshots = factory.get();
        box->setScreenshotWindowFactory(std::move(factory));
        box->setPanelSize(panel.width(), panel.height());
    }
    ~Rig()
    {
        box.reset();
        flushDeletes();
    }
    DispImageWidget* item(DispScene& canvas) const
    {
        return qobject_cast<DispImageWidget*>(canvas.findItem(QStringLiteral("image_background")));
    }
    // "Select" on the shown page, then the dialog closed at once: the source itself.
    void choose(const QString& file)
    {
        dialogs.openAnswer = file;
        box->selectFile();
        box->onBackgroundPathUpdated(0, file);
    }

    DispScene a{nullptr, false};
    DispScene b{nullptr, false};
    RecordingDialogs dialogs;
    StandInScreenshots* screenshots = nullptr;
    std::unique_ptr<DispBackgroundBox> box;
    std::unique_ptr<QWidget> page;
};

QColor pixelOf(DispScene& canvas, const QPoint& at)
{
    QImage frame(canvas.sceneRect().size().toSize(), QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::white);
    QPainter painter(&frame);
    canvas.render(&painter);
    painter.end();
    return frame.pixelColor(at);
}

// A picture of the test's own is shown from the canvas's top-left at its own size.
const QPoint kInPicture(8, 8);

QColor centreOf(DispScene& canvas)
{
    const QSize size = canvas.sceneRect().size().toSize();
    return pixelOf(canvas, QPoint(size.width() / 2, size.height() / 2));
}

// A picture of one colour, of the test's own.
QString pictureFile(const QTemporaryDir& dir, const QString& name, const QColor& colour)
{
    const QString path = dir.path() + QLatin1Char('/') + name;
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(colour);
    picture.save(path);
    return path;
}

QByteArray backgroundSection(int type, const QString& fileName)
{
    StreamBytes s;
    s.i32(144).i32(type).rgb(0, 0, 255).i32(0).boolean(true).string(fileName);
    return s.section();
}

} // namespace

class DispBackgroundBoxTest : public QObject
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

    void madeWithOneFixedBackgroundItemAndItsPage()
    {
        Rig rig;
        DispImageWidget* item = rig.item(rig.a);
        QVERIFY(item);
        QCOMPARE(item->zValue(), -1.0);
        QVERIFY(!(item->flags() & QGraphicsItem::ItemIsMovable));
        QVERIFY(!(item->flags() & QGraphicsItem::ItemIsSelectable));
        QVERIFY(!item->isSelected());
        QCOMPARE(item->labelSize(), QSize(480, 480));
        rig.box->ensureBackgroundItem();
        rig.box->clearForLoad();
        int named = 0;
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
        question->ensurePolished();
        const int flags = int(question->alignment()) | (question->wordWrap() ? int(Qt::TextWordWrap) : 0);
        const QRect needed = question->fontMetrics().boundingRect(question->contentsRect(), flags, question->text());
        QVERIFY2(question->contentsRect().contains(needed), qPrintable(QStringLiteral("%1 x %2 in %3 x %4")
                                                                         .arg(needed.width())
                                                                         .arg(needed.height())
                                                                         .arg(question->width())
                                                                         .arg(question->height())));
        QVERIFY(question->geometry().bottom() < rig.box->confirmYesButton()->geometry().top());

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
        Rig rig;
        QTemporaryDir files;
        rig.box->setPressed(true);
        rig.box->changeBackgroundType(DispBackgroundBox::Colour);
        QCOMPARE(centreOf(rig.a), QColor(255, 0, 0));
        emit rig.box->colourButton()->colorChanged(QColor(0, 0, 255));
        QCOMPARE(centreOf(rig.a), QColor(0, 0, 255));
        QCOMPARE(rig.box->listType(), 0);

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
        QTRY_COMPARE_WITH_TIMEOUT(pixelOf(rig.a, kInPicture), QColor(Qt::green), kWaitMs);

        rig.box->typeList()->setCurrentIndex(DispBackgroundBox::Colour);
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
        Rig rig;
        QTemporaryDir files;
        rig.box->setPressed(true);
        rig.box->typeList()->setCurrentIndex(DispBackgroundBox::Picture);
        rig.choose(pictureFile(files, QStringLiteral("green.png"), Qt::green));
        QTRY_COMPARE_WITH_TIMEOUT(pixelOf(rig.a, kInPicture), QColor(Qt::green), kWaitMs);

        rig.box->stopMedia();
        rig.box->typeList()->setCurrentIndex(DispBackgroundBox::Colour);
        QCOMPARE(pixelOf(rig.a, kInPicture), QColor(255, 0, 0));
        rig.box->typeList()->setCurrentIndex(DispBackgroundBox::Picture);
        QTRY_COMPARE_WITH_TIMEOUT(pixelOf(rig.a, kInPicture), QColor(Qt::green), kWaitMs);

        rig.box->stopMedia();
        rig.choose(pictureFile(files, QStringLiteral("blue.png"), Qt::blue));
        QTRY_COMPARE_WITH_TIMEOUT(pixelOf(rig.a, kInPicture), QColor(Qt::blue), kWaitMs);
    }

    // A 480 x 320 panel turned once: the canvas is laid on its side, the dialog is asked
    // for 320 x 480, and the output lies in the folder of the panel's own size.
    void selectAsksForTheTurnedSizeInTheResolutionFolder()
    {
        Rig rig(QSize(480, 320));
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
        Rig square;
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
        Rig rig;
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
        Rig rig;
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
            Rig rig(QSize(1920, 480));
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
            Rig rig;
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
            Rig rig;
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
        Rig rig;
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

    // Back on a canvas set up without a theme from one whose list shows another type: the
    // list shows the canvas's own type again and nothing is painted on it.
    void aCanvasWithoutABackgroundKeepsItWhenEditedAgain()
    {
        Rig rig;
        rig.box->switchScene(&rig.b);
        rig.box->ensureBackgroundItem();
        const QColor fresh = centreOf(rig.b);
        rig.box->switchScene(&rig.a);
        rig.box->typeList()->setCurrentIndex(DispBackgroundBox::Picture);
        rig.box->switchScene(&rig.b);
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
        Rig rig;
        QTemporaryDir files;
        const QString picture = pictureFile(files, QStringLiteral("a.png"), Qt::green);
        emit rig.box->colourButton()->colorChanged(QColor(0, 255, 0));
        rig.box->typeList()->setCurrentIndex(DispBackgroundBox::Picture);
        rig.choose(picture);
        rig.box->setRotate(2);

        rig.box->switchScene(&rig.b);
        rig.box->ensureBackgroundItem();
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
        QCOMPARE(rig.item(rig.a)->path(), picture);
        QCOMPARE(rig.item(rig.b)->path(), video);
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
        rig.b.backgroundType = 3;
        rig.screenshots->works = false;
        rig.box->switchScene(&rig.b);
        QCOMPARE(rig.box->listType(), int(DispBackgroundBox::Colour));
        QVERIFY(rig.dialogs.shown.isEmpty());
        QVERIFY(!rig.screenshots->window);
    }

    void sectionGoldenBytesForAColour()
    {
        Rig rig;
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
        Rig rig(QSize(480, 320));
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
        Rig rig;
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
        Rig rig;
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
        Rig rig;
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
        Rig rig;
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
        Rig rig;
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
        Rig rig;
        QTemporaryDir files;
        const QString picture = pictureFile(files, QStringLiteral("sea.png"), Qt::green);
        rig.box->typeList()->setCurrentIndex(DispBackgroundBox::Picture);
        rig.choose(picture);
        QCOMPARE(rig.box->saveData(files.path() + QStringLiteral("/no/such/res")), QByteArray());
    }

    void languageChangeUsesTheFixedContext()
    {
        Rig rig;
        ContextTranslator translator;
        QCoreApplication::installTranslator(&translator);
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
        Rig english;
        const auto textsOf = [](Rig& rig) {
            return shownTexts({rig.box.get(), rig.page.get(), rig.box->confirmWindow()});
        };
        const QStringList source = textsOf(english);
        QTranslator french;
        QVERIFY(french.load(QStringLiteral(TREVKA_QM_DIR "/fr_FR.qm")));
        QCoreApplication::installTranslator(&french);
        Rig made;
        const QStringList madeTexts = textsOf(made);
        QCOMPARE(untranslated(source, madeTexts, {QStringLiteral("image")}), QStringList());
        QTRY_COMPARE(textsOf(english), madeTexts);

        made.box->typeList()->setCurrentIndex(DispBackgroundBox::Video);
        made.box->selectFile();
        made.screenshots->works = false;
        made.box->typeList()->setCurrentIndex(DispBackgroundBox::ScreenCapture);
        QCoreApplication::removeTranslator(&french);
        QCOMPARE(made.dialogs.asked,
                 QStringList({QStringLiteral("Ouvrir une image|%1|Fichiers vidéo (*.gif *webp *.mp4 *.mkv)").arg(QDir::currentPath())}));
        QCOMPARE(made.dialogs.shown.size(), 1);
        QVERIFY(made.dialogs.shown.first().endsWith(QStringLiteral("La capture d'écran n'est pas disponible sur ce bureau.")));
        // Turning the type pages restacks them: the same texts, in another order.
        QStringList sortedSource = source;
        sortedSource.sort();
        QTRY_COMPARE([&]() { QStringList shown = textsOf(made); shown.sort(); return shown; }(), sortedSource);
    }

private:
    QTemporaryDir m_program;
};

QTEST_MAIN(DispBackgroundBoxTest)
#include "DispBackgroundBoxTest.moc"
