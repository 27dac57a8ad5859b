/*
 * Checks the frames a DispScene hands over through frameHandedOver: their size, turn, padding and
 * white ground, and when the frame tick and the transport start and stop. Pixel tests drive ticks
 * by hand through renderOne, which calls renderFrame and returns the frame. Tests of the tick
 * itself attach a display that drops its pictures, size the canvas and wait on a signal spy while
 * the event loop runs. The canvas gets its tick from initScene, so frames need that call first.
 * Shutdown order is read from the captured debug log lines.
 */
#include "DispScene.h"

#include "DebugLog.h"
#include "DispImageWidget.h"
#include "SceneTestItems.h"
#include "Transport.h"

#include <QGraphicsBlurEffect>
#include <QGraphicsProxyWidget>
#include <QGraphicsRectItem>
#include <QPainter>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Upper limit for the waits on the event loop. QTRY_VERIFY_WITH_TIMEOUT returns as soon as its
// condition holds, so a generous limit costs a passing run nothing and spares a busy machine false
// failures.
constexpr int kWaitMs = 60000;
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);

// Adds a plain coloured block to the canvas, which owns it. Without a pen the block ends exactly
// at rect; an outline would spill past the edge and blur where a marker begins.
QGraphicsRectItem* marker(DispScene& canvas, const QRectF& rect, QRgb colour)
{
    QGraphicsRectItem* item = canvas.addRect(rect, Qt::NoPen, QColor(colour));
    return item;
}

// Makes one tick by hand and returns its frame. This works without the event loop because
// renderFrame emits frameHandedOver before it returns. No frame, or more than one, gives a null
// image, so size checks on the result fail too.
QImage renderOne(DispScene& canvas)
{
    QSignalSpy spy(&canvas, &DispScene::frameHandedOver);
    canvas.renderFrame();
    if (spy.count() != 1)
        return QImage();
    return spy.first().first().value<QImage>();
}

// Sets the alpha byte to 255, as qRgb does for the colour constants, so a comparison is about red,
// green and blue whatever the frame's format puts in the fourth byte.
QRgb rgbAt(const QImage& image, int x, int y)
{
    return image.pixel(x, y) | 0xff000000u;
}

// Looks at the canvas's direct children, so a timer belonging to an object further down is not
// taken for the frame tick. An empty list means there is no tick timer at all, which is more than
// a stopped one.
QList<QTimer*> tickTimers(DispScene& canvas)
{
    return canvas.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
}

// An SDK display canvas whose transport is connected: the library's picture function is a
// sink that drops the pictures.
void attachDisplay(DispScene& canvas, QSize size)
{
    // The sink is set before the display is attached, so it is in place for the first picture. It
    // captures nothing and so may outlive this function.
    canvas.transport()->setSdkPictureSink([](uint, int, int, const QByteArray&) {});
    canvas.transport()->attachSdkDisplay(7, size.width(), size.height());
}

// A picture item on the canvas over area (scene coordinates), showing a colour if valid.
DispImageWidget* picture(DispScene& canvas, const QRect& area, const QColor& colour)
{
    // The item is made at the origin and then given its real place and size. An invalid colour
    // skips the fill, which is how the "no picture" row gets an item that shows nothing.
    DispImageWidget* item = canvas.addImageWidget(QString(), QPointF(0, 0));
    item->setGeometryRect(QRectF(area));
    if (colour.isValid())
        item->fillColor(colour);
    return item;
}

// What the canvas looks like over white, drawn afresh.
QImage overWhite(DispScene& canvas)
{
    // Same format as the canvas's frames, and source and target have the same size, so the scene
    // is drawn at one to one and the result can be compared with a frame pixel by pixel.
    QImage image(canvas.sceneRect().size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    canvas.render(&painter, QRectF(image.rect()), canvas.sceneRect(), Qt::KeepAspectRatio);
    return image;
}

using PictureChange = std::function<void(DispImageWidget*)>;

} // namespace

// Lets QTest carry the function in a data column and QFETCH take it out again. The macro
// specialises a Qt template, so it has to stand at global scope, after the namespace above.
Q_DECLARE_METATYPE(PictureChange)

class FrameTickTest : public QObject
{
    Q_OBJECT

private slots:
    void unsizedCanvasSendsNothing()
    {
        DispScene canvas(nullptr, false);
        // No initScene yet, so the canvas has no size: a tick asked for by hand hands over no
        // frame.
        QVERIFY(renderOne(canvas).isNull());
        QVERIFY(tickTimers(canvas).isEmpty());
        DebugLog::startCapture();
        canvas.clearThread();
        // Taken while the capture is still on, straight after the call whose lines are wanted.
        const QStringList lines = DebugLog::captured();
        DebugLog::stopCapture();
        QVERIFY(lines.contains(QStringLiteral("DispScene::clearThread")));
        QVERIFY(lines.contains(QStringLiteral("DispScene::clearThread finish")));
        // A list's indexOf compares whole strings, so the shorter line does not match the one
        // ending in "finish" and the two positions are distinct.
        QVERIFY(lines.indexOf(QStringLiteral("DispScene::clearThread"))
                < lines.indexOf(QStringLiteral("DispScene::clearThread finish")));
        // clearThread waits a bounded time; on a busy machine the thread may end later.
        QTRY_VERIFY_WITH_TIMEOUT(canvas.transport()->isFinished(), kWaitMs);
    }

    void resizeBeforeInitSceneWaitsForIt()
    {
        DispScene canvas(nullptr, false);
        // resizeScene sets the scene rectangle alone here; creating the timer and telling the
        // transport the panel size are left to initScene.
        canvas.resizeScene(100, 60);
        QCOMPARE(canvas.sceneRect(), QRectF(0, 0, 100, 60));
        QVERIFY(tickTimers(canvas).isEmpty());
        QVERIFY(!canvas.isFrameTickRunning());
        canvas.initScene(100, 60);
        QCOMPARE(tickTimers(canvas).size(), 1);
        QCOMPARE(canvas.transport()->panelWidth(), 100);
        // The transport is not connected, so the timer exists but stands still. A frame can be
        // asked for by hand all the same.
        QCOMPARE(renderOne(canvas).size(), QSize(100, 60));
    }

    void initSceneStartsOneTickAndASecondCallResizes()
    {
        DispScene canvas(nullptr, true);
        // Attached before initScene, so the tick has somewhere to send frames and runs from the
        // start.
        attachDisplay(canvas, QSize(480, 480));
        QSignalSpy frames(&canvas, &DispScene::frameHandedOver);
        canvas.initScene(480, 480);
        QCOMPARE(canvas.sceneRect(), QRectF(0, 0, 480, 480));
        QCOMPARE(canvas.transport()->panelWidth(), 480);
        QCOMPARE(canvas.transport()->panelHeight(), 480);
        QCOMPARE(tickTimers(canvas).size(), 1);
        // 33 ms between ticks, about 30 frames a second.
        QCOMPARE(tickTimers(canvas).first()->interval(), 33);
        QVERIFY(canvas.isFrameTickRunning());
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 3, kWaitMs);
        const QImage first = frames.last().first().value<QImage>();
        QCOMPARE(first.size(), QSize(480, 480));
        QCOMPARE(first.format(), QImage::Format_RGB32);
        // Nothing has been added to the canvas, so its centre shows the white ground.
        QCOMPARE(rgbAt(first, 240, 240), kWhite);

        // The panel reports another size: still one tick, the new size everywhere.
        canvas.initScene(320, 240);
        QCOMPARE(tickTimers(canvas).size(), 1);
        QVERIFY(canvas.isFrameTickRunning());
        QCOMPARE(canvas.sceneRect(), QRectF(0, 0, 320, 240));
        QCOMPARE(canvas.transport()->panelWidth(), 320);
        QCOMPARE(canvas.transport()->panelHeight(), 240);
        // Drops the frames of the old size, so that those counted next were made after the change.
        frames.clear();
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 3, kWaitMs);
        QCOMPARE(frames.last().first().value<QImage>().size(), QSize(320, 240));

        // A resize leaves the transport alone.
        canvas.resizeScene(200, 100);
        QCOMPARE(tickTimers(canvas).size(), 1);
        // The canvas is 200 wide now and the transport still holds the panel's 320: initScene
        // reports a size to it, resizeScene does not.
        QCOMPARE(canvas.transport()->panelWidth(), 320);
        frames.clear();
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 1, kWaitMs);
        QCOMPARE(frames.last().first().value<QImage>().size(), QSize(200, 100));
    }

    // Frames of a canvas without a connected transport go nowhere: its tick runs only for
    // the selection hold, and from the moment a display connects.
    void tickRunsWhileFramesHaveSomewhereToGo()
    {
        DispScene canvas(nullptr, true);
        QSignalSpy frames(&canvas, &DispScene::frameHandedOver);
        canvas.initScene(160, 120);
        QCOMPARE(tickTimers(canvas).size(), 1);
        QVERIFY(!canvas.isFrameTickRunning());
        canvas.resizeScene(120, 160);
        QVERIFY(!canvas.isFrameTickRunning());
        // Room for about six ticks of 33 ms, so a tick that ran by mistake would show in the
        // count.
        QTest::qWait(200);
        QCOMPARE(frames.count(), 0);

        // The hold needs its hundred ticks: the tick runs for them, then stops again.
        auto* item = canvas.addRect(QRectF(10, 10, 20, 20));
        // Qt ignores setSelected(true) on an item without this flag.
        item->setFlag(QGraphicsItem::ItemIsSelectable);
        item->setSelected(true);
        canvas.startSelectionFlash();
        QVERIFY(canvas.isFrameTickRunning());
        QTRY_VERIFY_WITH_TIMEOUT(!canvas.selectionFlashActive(), kWaitMs);
        QVERIFY(!item->isSelected());
        QVERIFY(!canvas.isFrameTickRunning());
        // With nothing connected, each frame counted belongs to the hold. The extra one comes from
        // the tick that clears the selection, which still hands over its own frame.
        QCOMPARE(frames.count(), DispScene::kSelectionHoldFrames + 1);

        // A display comes: frames flow at once, at its size; it goes: the tick stops.
        frames.clear();
        // Connecting is enough to start the tick on a canvas already sized; the check that follows
        // runs before any event is processed.
        attachDisplay(canvas, QSize(120, 160));
        QVERIFY(canvas.isFrameTickRunning());
        // The transport still has the first size, 160x120, since resizeScene did not tell it. This
        // call gives it the 120x160 the canvas already has.
        canvas.initScene(120, 160);
        QVERIFY(canvas.isFrameTickRunning());
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 3, kWaitMs);
        QCOMPARE(frames.last().first().value<QImage>().size(), QSize(120, 160));
        // Shows that frames get through the transport, not merely out of the canvas, before the
        // port is closed.
        QTRY_VERIFY_WITH_TIMEOUT(canvas.transport()->encodedFrameCount() >= 1, kWaitMs);
        canvas.transport()->closePort();
        // Checked with no event loop in between: closing the port stops the tick within the call.
        // The wait below then shows that no late frame follows.
        QVERIFY(!canvas.isFrameTickRunning());
        const int sent = frames.count();
        QTest::qWait(200);
        QCOMPARE(frames.count(), sent);

        // A hold on a connected canvas leaves the tick running when it ends.
        attachDisplay(canvas, QSize(120, 160));
        canvas.startSelectionFlash();
        QTRY_VERIFY_WITH_TIMEOUT(!canvas.selectionFlashActive(), kWaitMs);
        QVERIFY(canvas.isFrameTickRunning());
    }

    void selectionHoldClearsAfterHundredFrames()
    {
        DispScene canvas(nullptr, false);
        canvas.initScene(100, 100);
        // Ticks are driven by hand here; the timer never gets the event loop.
        auto* item = new NamedBox(QStringLiteral("probe"), QSize(40, 40));
        item->proxy()->widget()->setAttribute(Qt::WA_TranslucentBackground);
        canvas.addItem(item);
        item->setPos(30, 30);
        item->setSelected(true);
        // Drawn before the hold is started by hand. A tick spent here does not shorten the hold,
        // because startSelectionFlash begins the count anew.
        const QImage plainOutline = renderOne(canvas);

        canvas.startSelectionFlash();
        for (int tick = 1; tick <= 100; ++tick)
            renderOne(canvas);
        // After a hundred ticks the item is still selected; the 101st, below, releases it. An
        // off-by-one in the count fails on one side or the other.
        QVERIFY(item->isSelected());
        QVERIFY(canvas.selectionFlashActive());
        const QImage lastHeld = renderOne(canvas); // tick 101
        QVERIFY(!item->isSelected());
        QVERIFY(!canvas.selectionFlashActive());
        QCOMPARE(lastHeld, plainOutline); // that tick's frame still shows the outline
        // The first frame after the release lacks the outline, so it must differ. This also shows
        // that the equality above was not met by an outline that is never drawn.
        const QImage released = renderOne(canvas);
        QVERIFY(released != lastHeld);

        // A new start while counting starts the count again.
        item->setSelected(true);
        canvas.startSelectionFlash();
        for (int tick = 1; tick <= 50; ++tick)
            renderOne(canvas);
        // Fifty ticks have been counted. If the count went on from there, tick 101 would be the
        // 51st of the next loop and the item would be deselected before the check after it.
        canvas.startSelectionFlash();
        for (int tick = 1; tick <= 100; ++tick)
            renderOne(canvas);
        QVERIFY(item->isSelected());
        renderOne(canvas);
        QVERIFY(!item->isSelected());
    }

    // The outline goes into the panel's frames: a selection no hold counted would stay on
    // the panel for good. A factory's selection (an editor panel's "Add") starts the hold;
    // a cleared selection ends it at once.
    void everySelectionStartsTheHold()
    {
        DispScene canvas(nullptr, false);
        canvas.initScene(100, 100);
        // The factory selects the item it makes, and that alone starts the hold; the test does not
        // call startSelectionFlash.
        DispImageWidget* icon = canvas.addImageWidget(QStringLiteral("_ico"), QPointF(10, 10));
        QVERIFY(icon->isSelected());
        QVERIFY(canvas.selectionFlashActive());
        for (int tick = 1; tick <= DispScene::kSelectionHoldFrames; ++tick)
            renderOne(canvas);
        QVERIFY(icon->isSelected());
        renderOne(canvas);
        QVERIFY(!icon->isSelected());
        QVERIFY(!canvas.selectionFlashActive());

        // Selecting directly starts the hold as well, so the rule does not hang on the factory.
        icon->setSelected(true);
        QVERIFY(canvas.selectionFlashActive());
        canvas.clearSelection();
        QVERIFY(!canvas.selectionFlashActive());
        // No display is connected, so once the hold is over nothing keeps the tick running.
        QVERIFY(!canvas.isFrameTickRunning());
    }

    void rotationTurnsClockwise_data()
    {
        // On the 480x320 canvas a quarter turn takes (x, y) to (319 - y, x), so (5, 5) lands at
        // (314, 5) and (474, 5) at (314, 474). A half turn takes it to (479 - x, 319 - y), three
        // quarters to (y, 479 - x). Values outside 0 to 3 leave the frame as it is.
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QSize>("frameSize");
        QTest::addColumn<QPoint>("redAt");   // the canvas's top-left marker
        QTest::addColumn<QPoint>("greenAt"); // the canvas's top-right marker
        QTest::newRow("0") << 0 << QSize(480, 320) << QPoint(5, 5) << QPoint(474, 5);
        QTest::newRow("90") << 1 << QSize(320, 480) << QPoint(314, 5) << QPoint(314, 474);
        QTest::newRow("180") << 2 << QSize(480, 320) << QPoint(474, 314) << QPoint(5, 314);
        QTest::newRow("270") << 3 << QSize(320, 480) << QPoint(5, 474) << QPoint(5, 5);
        QTest::newRow("4 sends unturned") << 4 << QSize(480, 320) << QPoint(5, 5) << QPoint(474, 5);
        QTest::newRow("-1 sends unturned") << -1 << QSize(480, 320) << QPoint(5, 5) << QPoint(474, 5);
    }

    void rotationTurnsClockwise()
    {
        QFETCH(int, rotation);
        QFETCH(QSize, frameSize);
        QFETCH(QPoint, redAt);
        QFETCH(QPoint, greenAt);
        DispScene canvas(nullptr, false);
        canvas.initScene(480, 320);
        // The markers are 40 pixels wide and sampled 5 pixels in from the corner, well clear of
        // their edges. Two different colours tell a turn from a mirror image.
        marker(canvas, QRectF(0, 0, 40, 40), kRed);
        marker(canvas, QRectF(440, 0, 40, 40), kGreen);
        canvas.setRotation(rotation);
        // The value is kept as given, even 4 or -1, which do not turn the frame.
        QCOMPARE(canvas.rotation(), rotation);
        const QImage frame = renderOne(canvas);
        QCOMPARE(frame.size(), frameSize);
        QCOMPARE(rgbAt(frame, redAt.x(), redAt.y()), kRed);
        QCOMPARE(rgbAt(frame, greenAt.x(), greenAt.y()), kGreen);
        QCOMPARE(rgbAt(frame, frameSize.width() / 2, frameSize.height() / 2), kWhite);
    }

    void paddingFollowsTheTransferSize_data()
    {
        // pictureX is the frame column where the canvas begins. At 360x960 the frame is 420 wide
        // and the 60 black columns come first; at 462x1920 and 440x1920 the frame is 480 wide and
        // the black columns, 18 and 40 of them, come last. The 440x960 and 360x480 rows show that
        // width alone does not decide it.
        QTest::addColumn<QSize>("panel");
        QTest::addColumn<bool>("sdk");
        QTest::addColumn<QSize>("frameSize");
        QTest::addColumn<int>("pictureX");
        QTest::newRow("360x960") << QSize(360, 960) << false << QSize(420, 960) << 60;
        QTest::newRow("462x1920") << QSize(462, 1920) << false << QSize(480, 1920) << 0;
        QTest::newRow("440x1920") << QSize(440, 1920) << false << QSize(480, 1920) << 0;
        QTest::newRow("440x1920 sdk") << QSize(440, 1920) << true << QSize(480, 1920) << 0;
        QTest::newRow("440x960") << QSize(440, 960) << false << QSize(440, 960) << 0;
        QTest::newRow("360x480") << QSize(360, 480) << false << QSize(360, 480) << 0;
        QTest::newRow("480x480") << QSize(480, 480) << false << QSize(480, 480) << 0;
    }

    void paddingFollowsTheTransferSize()
    {
        QFETCH(QSize, panel);
        QFETCH(bool, sdk);
        QFETCH(QSize, frameSize);
        QFETCH(int, pictureX);
        DispScene canvas(nullptr, sdk);
        canvas.initScene(panel.width(), panel.height());
        marker(canvas, QRectF(0, 0, 20, 20), kRed);
        marker(canvas, QRectF(panel.width() - 20, 0, 20, 20), kGreen);
        const QImage frame = renderOne(canvas);
        QCOMPARE(frame.size(), frameSize);
        // The frame has to match the size the transport expects to send, so the two are checked
        // against each other as well as against the table.
        QCOMPARE(frame.size(), canvas.transport()->transferSize());
        QCOMPARE(frame.format(), QImage::Format_RGB32);
        QCOMPARE(rgbAt(frame, pictureX + 5, 5), kRed);
        // For 360x960 this is column 60 + 360 - 5 = 415, inside the green marker that spans 400 to
        // 419. A picture that was shifted or scaled to fill the frame would miss it.
        QCOMPARE(rgbAt(frame, pictureX + panel.width() - 5, 5), kGreen);
        QCOMPARE(rgbAt(frame, pictureX + panel.width() / 2, panel.height() / 2), kWhite);
        // Checks each column outside the picture near the top and in the last row: 0 to 59 for
        // 360x960, 462 to 479 for 462x1920. Rows of the table without padding have no such column.
        for (int x = 0; x < frameSize.width(); ++x) {
            if (x >= pictureX && x < pictureX + panel.width())
                continue;
            QCOMPARE(rgbAt(frame, x, 5), kBlack);
            QCOMPARE(rgbAt(frame, x, frameSize.height() - 1), kBlack);
        }
    }

    // The white underlay is left out only under a picture that hides it pixel for pixel;
    // the last frame's pixels stay in a reused frame, so a wrong guess shows them.
    void whiteShowsWhereNoOpaquePictureCoversTheCanvas_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<PictureChange>("change");
        // Whether isCoveredOpaquely should say yes. A no is also right for a picture that hides
        // the canvas but not pixel for pixel, since the white is then merely drawn in vain.
        QTest::addColumn<bool>("covered");
        const PictureChange none = [](DispImageWidget*) {};
        const QColor blue(Qt::blue);
        QTest::newRow("opaque, the canvas's size") << QRect(0, 0, 40, 30) << blue << none << true;
        QTest::newRow("opaque, beyond every edge") << QRect(-3, -2, 50, 40) << blue << none << true;
        QTest::newRow("no picture") << QRect(0, 0, 40, 30) << QColor() << none << false;
        QTest::newRow("translucent") << QRect(0, 0, 40, 30) << QColor(0, 0, 255, 128) << none << false;
        QTest::newRow("one pixel short") << QRect(0, 0, 40, 29) << blue << none << false;
        QTest::newRow("one pixel short at the left") << QRect(1, 0, 39, 30) << blue << none << false;
        // Items keep inside the canvas when moved: a wider one stands at its far edge.
        QTest::newRow("half a pixel off the grid")
            << QRect(0, 0, 42, 30) << blue
            << PictureChange([](DispImageWidget* item) { item->setTransform(QTransform::fromTranslate(0.5, 0)); })
            << false;
        // Item and proxy each have an opacity of their own, and either one lets the ground show
        // through, so each gets a row.
        QTest::newRow("item half opaque") << QRect(0, 0, 40, 30) << blue
                                          << PictureChange([](DispImageWidget* item) { item->setOpacity(0.5); })
                                          << false;
        QTest::newRow("proxy half opaque")
            << QRect(0, 0, 40, 30) << blue
            << PictureChange([](DispImageWidget* item) { item->proxy()->setOpacity(0.5); }) << false;
        QTest::newRow("hidden") << QRect(0, 0, 40, 30) << blue
                                << PictureChange([](DispImageWidget* item) { item->hide(); }) << false;
        QTest::newRow("blurred") << QRect(0, 0, 40, 30) << blue
                                 << PictureChange([](DispImageWidget* item) {
                                        // The item takes ownership of the effect.
                                        item->setGraphicsEffect(new QGraphicsBlurEffect);
                                    })
                                 << false;
        QTest::newRow("scaled up") << QRect(0, 0, 40, 30) << blue
                                   << PictureChange([](DispImageWidget* item) { item->setScale(1.5); }) << false;
        QTest::newRow("turned") << QRect(0, 0, 60, 60) << blue
                                << PictureChange([](DispImageWidget* item) {
                                       item->setTransformOriginPoint(30, 30);
                                       item->setRotation(10);
                                   })
                                << false;
        // The label stretches a picture of the old size over its new one.
        QTest::newRow("picture stretched") << QRect(0, 0, 40, 30) << blue
                                           << PictureChange([](DispImageWidget* item) {
                                                  // Both sides grow by 1.2, from 40 to 48 and from 30
                                                  // to 36, so the item is still large enough for the
                                                  // canvas; it is the stretched picture that rules it
                                                  // out.
                                                  item->resizeContent(48, 36);
                                              })
                                           << false;
    }

    void whiteShowsWhereNoOpaquePictureCoversTheCanvas()
    {
        QFETCH(QRect, area);
        QFETCH(QColor, colour);
        QFETCH(PictureChange, change);
        QFETCH(bool, covered);
        DispScene canvas(nullptr, false);
        canvas.initScene(40, 30);
        {
            // Fills the frame with red first. If white were then wrongly left out, the red left in
            // the reused frame would show in the comparison at the end.
            DispImageWidget* stain = picture(canvas, QRect(0, 0, 40, 30), Qt::red);
            QVERIFY(canvas.isCoveredOpaquely());
            QCOMPARE(rgbAt(renderOne(canvas), 20, 15), kRed);
            // Deleting an item takes it off its scene, so the picture under test is the sole
            // candidate for a cover.
            delete stain;
        }
        DispImageWidget* item = picture(canvas, area, colour);
        change(item);
        QCOMPARE(canvas.isCoveredOpaquely(), covered);
        // Holds for covered and uncovered rows alike: leaving out the white must not change a
        // single pixel from a fresh drawing over white.
        QCOMPARE(renderOne(canvas), overWhite(canvas));
    }

    // The picture that covered the canvas at one tick is asked again at the next: once it
    // stops covering, white shows again at once.
    void aCoverThatChangesLetsWhiteShowAgain_data()
    {
        QTest::addColumn<PictureChange>("change");
        QTest::newRow("hidden") << PictureChange([](DispImageWidget* item) { item->hide(); });
        QTest::newRow("item half opaque") << PictureChange([](DispImageWidget* item) { item->setOpacity(0.5); });
        // The item itself stays visible here; what shows the picture is hidden.
        QTest::newRow("proxy hidden") << PictureChange([](DispImageWidget* item) { item->proxy()->hide(); });
        QTest::newRow("blurred") << PictureChange([](DispImageWidget* item) {
            item->setGraphicsEffect(new QGraphicsBlurEffect);
        });
        QTest::newRow("half a pixel off the grid")
            << PictureChange([](DispImageWidget* item) { item->setTransform(QTransform::fromTranslate(0.5, 0)); });
        QTest::newRow("a translucent picture")
            << PictureChange([](DispImageWidget* item) { item->fillColor(QColor(0, 0, 255, 128)); });
        QTest::newRow("picture stretched")
            << PictureChange([](DispImageWidget* item) { item->resizeContent(48, 36); });
        // removeItem hands ownership back to the caller, which is why the test may have to delete
        // the item itself.
        QTest::newRow("taken off the canvas")
            << PictureChange([](DispImageWidget* item) { item->scene()->removeItem(item); });
    }

    void aCoverThatChangesLetsWhiteShowAgain()
    {
        QFETCH(PictureChange, change);
        DispScene canvas(nullptr, false);
        canvas.initScene(40, 30);
        // Stands above the cover, showing that an item on top does not keep the picture below from
        // covering. The sample at (20, 15) lies outside it.
        marker(canvas, QRectF(5, 5, 10, 10), kGreen)->setZValue(1);
        DispImageWidget* cover = picture(canvas, QRect(0, 0, 40, 30), Qt::red);
        QVERIFY(canvas.isCoveredOpaquely());
        QCOMPARE(rgbAt(renderOne(canvas), 20, 15), kRed);
        change(cover);
        QVERIFY(!canvas.isCoveredOpaquely());
        // The red of the frame before is still in the reused frame, so this fails if the white
        // does not come back at this very tick.
        QCOMPARE(renderOne(canvas), overWhite(canvas));
        // Another cover is found once it is there.
        picture(canvas, QRect(0, 0, 40, 30), Qt::blue);
        // The changed picture may still be on the canvas, yet it does not keep the new one from
        // being found.
        QVERIFY(canvas.isCoveredOpaquely());
        QCOMPARE(rgbAt(renderOne(canvas), 20, 15), qRgb(0, 0, 255));
        // True for the row that takes the picture off the canvas: the test owns it then. In the
        // other rows the canvas deletes it.
        if (cover->scene() != &canvas)
            delete cover;
    }

    void turnedPanelIsPaddedAfterTheTurn()
    {
        DispScene canvas(nullptr, false);
        canvas.initScene(360, 960);
        // The background panel turns a tall panel's canvas on its side.
        canvas.resizeScene(960, 360);
        // The transport still has 360x960 from initScene. One quarter turn brings the 960x360
        // canvas back to that shape, and the 60 columns are added after it, giving 420x960.
        // Padding judged by the unturned shape would not come out at this size.
        canvas.setRotation(1);
        marker(canvas, QRectF(0, 0, 20, 20), kRed);
        const QImage frame = renderOne(canvas);
        QCOMPARE(frame.size(), QSize(420, 960));
        // The canvas's top-left corner turns to the top-right.
        QCOMPARE(rgbAt(frame, 414, 5), kRed);
        // Column 30 is among the 60 black ones on the left. The red corner above is at 60 + 359 -
        // 5 = 414.
        QCOMPARE(rgbAt(frame, 30, 5), kBlack);
        QCOMPARE(rgbAt(frame, 200, 500), kWhite);
    }

    void clearThreadStopsTickAndTransport()
    {
        DispScene canvas(nullptr, true);
        attachDisplay(canvas, QSize(120, 80));
        QSignalSpy frames(&canvas, &DispScene::frameHandedOver);
        canvas.initScene(120, 80);
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 2, kWaitMs);
        DebugLog::startCapture();
        canvas.clearThread();
        const QStringList lines = DebugLog::captured();
        DebugLog::stopCapture();
        // filter matches parts of strings, so it finds both the opening line and the "finish"
        // line: exactly one run of clearThread.
        QCOMPARE(lines.filter(QStringLiteral("DispScene::clearThread")).size(), 2);
        QVERIFY(!canvas.isFrameTickRunning());
        QTRY_VERIFY_WITH_TIMEOUT(canvas.transport()->isFinished(), kWaitMs);

        // The stopped canvas keeps no tick and no frame: a later resize starts nothing.
        QVERIFY(tickTimers(canvas).isEmpty());
        const int sent = frames.count();
        canvas.resizeScene(60, 40);
        QVERIFY(!canvas.isFrameTickRunning());
        QVERIFY(tickTimers(canvas).isEmpty());
        // Gives a tick or a queued event left over from before the chance to show itself.
        QCoreApplication::processEvents();
        QCOMPARE(frames.count(), sent);

        // Its panel back: the transport runs again and the next sizing starts the tick
        // and tells the transport the size, as the first one did.
        canvas.restartTransport();
        // The thread starts on its own time, so the test waits for it before sizing the canvas.
        QTRY_VERIFY_WITH_TIMEOUT(canvas.transport()->isRunning(), kWaitMs);
        canvas.initScene(120, 80);
        // The display was not attached again: the transport's connection outlasts clearThread, and
        // so the tick starts with this sizing.
        QVERIFY(canvas.isFrameTickRunning());
        QCOMPARE(tickTimers(canvas).size(), 1);
        QCOMPARE(canvas.transport()->panelWidth(), 120);
        QVERIFY(canvas.transport()->isEncoderReady());
        // Counted from the frames sent before the stop, so these two must be new.
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= sent + 2, kWaitMs);
        QCOMPARE(frames.last().at(0).value<QImage>().size(), QSize(120, 80));
    }

    void destroyingStopsTheTransportFirst()
    {
        // On the heap, so that the destructor runs between the start and the stop of the capture.
        auto* canvas = new DispScene(nullptr, true);
        attachDisplay(*canvas, QSize(200, 200));
        QSignalSpy frames(canvas, &DispScene::frameHandedOver);
        canvas->initScene(200, 200);
        // Gives the destructor an item to take down as well, while frames are flowing.
        canvas->addTextWidget(QString(), QPointF(10, 10));
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 3, kWaitMs);
        QVERIFY(canvas->transport()->isRunning());
        DebugLog::startCapture();
        delete canvas;
        const QStringList lines = DebugLog::captured();
        DebugLog::stopCapture();
        const int destructor = lines.indexOf(QStringLiteral("DispScene::~DispScene......"));
        const int stopped = lines.indexOf(QStringLiteral("DispScene::clearThread finish"));
        const int transportGone = lines.indexOf(QStringLiteral("Transport::~Transport()"));
        QVERIFY(destructor >= 0);
        QVERIFY(stopped > destructor);
        // indexOf gives -1 for a missing line, so the first check and the two strict comparisons
        // together also prove that all three lines are there. The thread has to be stopped before
        // the transport goes, or it would run on with an object being destroyed.
        QVERIFY(transportGone > stopped);
    }
};

// Creates the QApplication that the widgets and timers need. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(FrameTickTest)
#include "FrameTickTest.moc"
