// The editor's view of a canvas that streams to its panel: it shows the frames the tick
// hands over in a pane of their own while they look like the items, and lets the items
// draw themselves again wherever the frames would not do.
#include "DispSceneView.h"

#include "DispImageWidget.h"
#include "DispScene.h"
#include "FramePane.h"
#include "PaintWatch.h"
#include "Transport.h"

#include <QGraphicsRectItem>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace {

// Generous: on a busy machine the event loop and other threads get little time.
constexpr int kWaitMs = 60000;

// A box that counts the paints the view asks of it (a frame's render passes no widget)
// and notes where it stood at the last one.
class ViewPaintedBox : public QGraphicsRectItem
{
public:
    ViewPaintedBox() : QGraphicsRectItem(0, 0, 20, 20)
    {
        setPen(Qt::NoPen);
        setBrush(Qt::red);
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override
    {
        if (widget) {
            ++viewPaints;
            shownAt = pos();
        }
        QGraphicsRectItem::paint(painter, option, widget);
    }
    int viewPaints = 0;
    QPointF shownAt;
};

// A 200x200 canvas streaming to an SDK display, under an opaque picture with a red box
// on it, in a view that shows it at its own size.
struct StreamingPreview
{
    StreamingPreview() : canvas(nullptr, true), view(&canvas), frames(&canvas, &DispScene::frameHandedOver)
    {
        canvas.initScene(200, 200);
        cover = canvas.addImageWidget(QString(), QPointF(0, 0));
        cover->setGeometryRect(QRectF(0, 0, 200, 200));
        cover->fillColor(QColor(20, 90, 160));
        box = new ViewPaintedBox;
        box->setPos(40, 40);
        canvas.addItem(box);
        canvas.clearSelection();
        // As the main window styles the view's holder: the sheet reaches every widget
        // under it, and Qt takes the opaque paint off a widget it styles transparent.
        view.setStyleSheet(QStringLiteral("border: none; background-color: transparent;"));
        view.setFrameShape(QFrame::NoFrame);
        // fitInView keeps a margin of 2 pixels: the canvas shows at scale 1.
        view.resize(204, 204);
        view.setSceneAndFit(&canvas);
        view.show();
        canvas.transport()->setSdkPictureSink([](uint, int, int, const QByteArray&) {});
        canvas.transport()->attachSdkDisplay(7, 200, 200);
    }
    ~StreamingPreview()
    {
        if (buttonDown)
            QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    }
    bool framesPass(int count)
    {
        const int target = frames.count() + count;
        return QTest::qWaitFor([&] { return frames.count() >= target; }, kWaitMs);
    }

    DispScene canvas;
    DispSceneView view;
    QSignalSpy frames;
    DispImageWidget* cover = nullptr;
    ViewPaintedBox* box = nullptr;
    bool buttonDown = false;
};

using PreviewChange = std::function<void(StreamingPreview&)>;

FramePane* framePane(const DispSceneView& view)
{
    return view.viewport()->findChild<FramePane*>();
}

} // namespace

Q_DECLARE_METATYPE(PreviewChange)

class DispSceneViewFramesTest : public QObject
{
    Q_OBJECT

private slots:
    // While the canvas streams, the view shows the tick's frames, which look as the items
    // drawn by the view would, and follow every change; the items draw nothing for it.
    // The frames show in an opaque pane over the canvas: a new frame repaints the pane,
    // and the viewport only where items reach past the canvas.
    void streamedCanvasShowsItsFrames()
    {
        StreamingPreview preview;
        QVERIFY(QTest::qWaitForWindowExposed(&preview.view));
        QTRY_VERIFY_WITH_TIMEOUT(preview.view.isShowingFrames(), kWaitMs);
        QCOMPARE(preview.view.viewportUpdateMode(), QGraphicsView::NoViewportUpdate);
        FramePane* pane = framePane(preview.view);
        QTRY_VERIFY_WITH_TIMEOUT(pane && pane->isVisible(), kWaitMs);
        QCOMPARE(pane->geometry(), QRect(2, 2, 200, 200));
        const int boxPaints = preview.box->viewPaints;
        // The window repaint that first shows the pane also paints whatever was asked of
        // the viewport before it; only repaints after it count.
        PaintWatch paneWatch(pane, preview.box);
        QTRY_VERIFY_WITH_TIMEOUT(paneWatch.paints >= 1, kWaitMs);
        PaintWatch portWatch(preview.view.viewport(), preview.box);
        QVERIFY(preview.framesPass(5));
        QTRY_VERIFY_WITH_TIMEOUT(paneWatch.paints >= 3, kWaitMs);
        QVERIFY2(!portWatch.painted.intersects(pane->geometry()), "a frame repainted the viewport under the pane");
        const QImage grabbed = preview.view.viewport()->grab().toImage().copy(2, 2, 200, 200);
        QCOMPARE(grabbed, preview.canvas.renderedFrame().convertToFormat(grabbed.format()));

        // A change shows with the next frames, and what reaches past the canvas shows
        // beside it.
        preview.box->setPos(190, 130);
        auto shownAt = [&preview](int x, int y) { return preview.view.viewport()->grab().toImage().pixelColor(x, y); };
        QTRY_COMPARE_WITH_TIMEOUT(shownAt(2 + 195, 2 + 140), QColor(Qt::red), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(shownAt(203, 2 + 140), QColor(Qt::red), kWaitMs);
        portWatch.painted = QRegion();
        QVERIFY(preview.framesPass(5));
        QTRY_VERIFY_WITH_TIMEOUT(!portWatch.painted.isEmpty(), kWaitMs);
        QVERIFY(!portWatch.painted.intersects(pane->geometry()));
        const QImage framed = preview.view.viewport()->grab().toImage();
        QVERIFY(preview.view.isShowingFrames());
        QCOMPARE(preview.box->viewPaints, boxPaints);

        // A press hands the drawing to the items at once; the picture stays the same.
        preview.view.setInteractive(false);
        QTest::mousePress(preview.view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        preview.buttonDown = true;
        QVERIFY(!preview.view.isShowingFrames());
        QVERIFY(!pane->isVisible());
        QCOMPARE(preview.view.viewportUpdateMode(), QGraphicsView::FullViewportUpdate);
        QCOMPARE(preview.view.viewport()->grab().toImage(), framed);
        QVERIFY(preview.box->viewPaints > boxPaints);
        QTest::mouseRelease(preview.view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        preview.buttonDown = false;
        QTRY_VERIFY_WITH_TIMEOUT(preview.view.isShowingFrames(), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(pane->isVisible(), kWaitMs);
    }

    // What reaches past the canvas shows beside it while the frames show, and is cleared
    // there once it no longer reaches past.
    void whatReachesPastTheCanvasFollowsIt()
    {
        StreamingPreview preview;
        QVERIFY(QTest::qWaitForWindowExposed(&preview.view));
        QTRY_VERIFY_WITH_TIMEOUT(framePane(preview.view) && framePane(preview.view)->isVisible(), kWaitMs);
        auto shownAt = [&preview](int x, int y) { return preview.view.viewport()->grab().toImage().pixelColor(x, y); };
        // The canvas shows at (2, 2) at its own size: columns 202 and 203 lie beside it.
        preview.box->setPos(190, 130);
        QTRY_COMPARE_WITH_TIMEOUT(shownAt(203, 2 + 140), QColor(Qt::red), kWaitMs);
        // A grab paints afresh: what the window shows is what its viewport last painted.
        PaintWatch portWatch(preview.view.viewport(), preview.box);
        QTRY_VERIFY_WITH_TIMEOUT(portWatch.painted.contains(QPoint(203, 2 + 140)), kWaitMs);
        preview.box->setPos(150, 130);
        portWatch.painted = QRegion();
        QVERIFY(preview.framesPass(10));
        QTRY_VERIFY_WITH_TIMEOUT(portWatch.painted.contains(QPoint(203, 2 + 140)), kWaitMs);
        QVERIFY(shownAt(203, 2 + 140) != QColor(Qt::red));
        QVERIFY(preview.view.isShowingFrames());
    }

    // What the items drew beside the canvas while they drew themselves is cleared once the
    // frames show again, even when nothing reaches there any more at the first frame.
    void whatItemsDrewBesideTheCanvasIsClearedWithTheFrames()
    {
        StreamingPreview preview;
        QVERIFY(QTest::qWaitForWindowExposed(&preview.view));
        QTRY_VERIFY_WITH_TIMEOUT(framePane(preview.view) && framePane(preview.view)->isVisible(), kWaitMs);
        preview.view.setInteractive(false);
        QTest::mousePress(preview.view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        preview.buttonDown = true;
        QVERIFY(!preview.view.isShowingFrames());
        PaintWatch portWatch(preview.view.viewport(), preview.box);
        preview.box->setPos(190, 130);
        QTRY_VERIFY_WITH_TIMEOUT(portWatch.painted.contains(QPoint(203, 2 + 140)) && portWatch.shownAt == QPointF(190, 130),
                                 kWaitMs);

        // Back inside the canvas right after the first frame that shows again.
        QObject context;
        bool movedBack = false;
        connect(&preview.canvas, &DispScene::frameHandedOver, &context, [&] {
            if (movedBack || !preview.view.isShowingFrames())
                return;
            preview.box->setPos(150, 130);
            movedBack = true;
        });
        QTest::mouseRelease(preview.view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        preview.buttonDown = false;
        QTRY_VERIFY_WITH_TIMEOUT(movedBack, kWaitMs);
        portWatch.painted = QRegion();
        QVERIFY(preview.framesPass(10));
        QTRY_VERIFY_WITH_TIMEOUT(portWatch.painted.contains(QPoint(203, 2 + 140)), kWaitMs);
        QVERIFY(!portWatch.painted.intersects(framePane(preview.view)->geometry()));
        QVERIFY(preview.view.isShowingFrames());
    }

    // A hidden window (closed to the tray) shows nothing: the frames pass the view by, and
    // once the window shows again it shows them again.
    void hiddenWindowLetsTheFramesPass()
    {
        StreamingPreview preview;
        QVERIFY(QTest::qWaitForWindowExposed(&preview.view));
        QTRY_VERIFY_WITH_TIMEOUT(preview.view.isShowingFrames(), kWaitMs);
        preview.view.hide();
        QVERIFY(preview.framesPass(5));
        QVERIFY(!preview.view.isShowingFrames());
        QCOMPARE(preview.view.viewportUpdateMode(), QGraphicsView::FullViewportUpdate);
        FramePane* pane = framePane(preview.view);
        QVERIFY(!pane || !pane->isVisibleTo(&preview.view));

        preview.box->setPos(120, 60);
        preview.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview.view));
        QTRY_VERIFY_WITH_TIMEOUT(preview.view.isShowingFrames(), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(framePane(preview.view) && framePane(preview.view)->isVisible(), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(
            preview.view.viewport()->grab().toImage().pixelColor(preview.view.mapFromScene(QPointF(130, 70))),
            QColor(Qt::red), kWaitMs);
    }

    // The pane stays over the canvas through a zoom and a scroll, and the mouse reaches
    // the view through it. Where the canvas falls between pixels the viewport shows the
    // frames itself.
    void framePaneFollowsTheCanvas()
    {
        StreamingPreview preview;
        QVERIFY(QTest::qWaitForWindowExposed(&preview.view));
        QTRY_VERIFY_WITH_TIMEOUT(framePane(preview.view) && framePane(preview.view)->isVisible(), kWaitMs);
        FramePane* pane = framePane(preview.view);
        DispSceneView& view = preview.view;
        auto canvasShown = [&view] { return view.viewportTransform().mapRect(QRectF(0, 0, 200, 200)).toRect(); };
        auto shownAt = [&view](const QPointF& scenePos) {
            return view.viewport()->grab().toImage().pixelColor(view.mapFromScene(scenePos));
        };
        const QColor cover(20, 90, 160);
        // Where the zoom keeps it in sight.
        preview.box->setPos(95, 95);
        QTRY_COMPARE_WITH_TIMEOUT(shownAt(QPointF(105, 105)), QColor(Qt::red), kWaitMs);

        view.scale(2, 2);
        QTRY_COMPARE_WITH_TIMEOUT(pane->geometry(), canvasShown(), kWaitMs);
        QVERIFY(pane->isVisible());
        QCOMPARE(shownAt(QPointF(105, 105)), QColor(Qt::red));
        QCOMPARE(shownAt(QPointF(130, 105)), cover);
        const QRect zoomed = pane->geometry();
        view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->value() + 30);
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() + 20);
        QTRY_COMPARE_WITH_TIMEOUT(pane->geometry(), zoomed.translated(-30, -20), kWaitMs);
        QCOMPARE(pane->geometry(), canvasShown());
        QCOMPARE(shownAt(QPointF(105, 105)), QColor(Qt::red));
        QCOMPARE(shownAt(QPointF(130, 105)), cover);

        // A press through the window lands on the viewport under the pane.
        view.setInteractive(false);
        const QPoint inWindow = view.viewport()->mapTo(view.window(), view.mapFromScene(QPointF(105, 105)));
        QTest::mousePress(view.window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
        preview.buttonDown = true;
        QVERIFY(!view.isShowingFrames());
        QVERIFY(!pane->isVisible());
        QTest::mouseRelease(view.window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
        preview.buttonDown = false;

        // The canvas's far edges fall inside pixels.
        view.resetTransform();
        view.scale(1.0025, 1.0025);
        QTRY_VERIFY_WITH_TIMEOUT(view.isShowingFrames(), kWaitMs);
        QVERIFY(preview.framesPass(3));
        QVERIFY(!pane->isVisible());
        QVERIFY(view.isShowingFrames());
        QCOMPARE(view.viewportTransform().mapRect(QRectF(0, 0, 200, 200)).width(), 200.5);
        QCOMPARE(shownAt(QPointF(105, 105)), QColor(Qt::red));
        QCOMPARE(shownAt(QPointF(130, 105)), cover);
    }

    // Below half size the pane shows the frame shrunk with every pixel counted: a line one
    // pixel wide stays whole, as the items would draw it, and each frame's changes show.
    void belowHalfSizeTheShrunkFrameKeepsThinLinesWhole()
    {
        StreamingPreview preview;
        preview.canvas.addLine(QLineF(1, 20, 198, 80), QPen(Qt::white, 1));
        preview.canvas.clearSelection();
        // Fitted at 86/200.
        preview.view.resize(90, 90);
        QVERIFY(QTest::qWaitForWindowExposed(&preview.view));
        QTRY_VERIFY_WITH_TIMEOUT(framePane(preview.view) && framePane(preview.view)->isVisible(), kWaitMs);
        FramePane* pane = framePane(preview.view);
        QCOMPARE(pane->geometry(), QRect(2, 2, 86, 86));
        const int boxPaints = preview.box->viewPaints;
        QVERIFY(preview.framesPass(3));
        const QImage shown = preview.view.viewport()->grab().toImage().copy(pane->geometry());
        const int cover = qGray(QColor(20, 90, 160).rgb());
        for (int x = 1; x < shown.width() - 1; ++x) {
            int brightest = 0;
            for (int y = 0; y < shown.height(); ++y)
                brightest = std::max(brightest, qGray(shown.pixel(x, y)) - cover);
            QVERIFY2(brightest >= 8, qPrintable(QStringLiteral("the line fades at column %1").arg(x)));
        }
        QVERIFY(preview.view.isShowingFrames());
        QCOMPARE(preview.box->viewPaints, boxPaints);

        preview.box->setPos(140, 140);
        auto redAt = [&preview](const QPointF& scenePos) {
            const QColor shownColour =
                preview.view.viewport()->grab().toImage().pixelColor(preview.view.mapFromScene(scenePos));
            return shownColour.red() > 200 && shownColour.blue() < 100;
        };
        QTRY_VERIFY_WITH_TIMEOUT(redAt(QPointF(150, 150)), kWaitMs);
        QVERIFY(!redAt(QPointF(50, 50)));
    }

    // Wherever the frame would not look like the items, or frames stop, the items draw
    // themselves again and each change shows.
    void itemsDrawThemselvesWhenFramesWouldNotDo_data()
    {
        QTest::addColumn<PreviewChange>("change");
        QTest::addColumn<bool>("streaming");
        QTest::newRow("white could show") << PreviewChange([](StreamingPreview& p) { p.cover->hide(); }) << true;
        QTest::newRow("item selected") << PreviewChange([](StreamingPreview& p) {
            p.box->setFlag(QGraphicsItem::ItemIsSelectable);
            p.box->setSelected(true);
        }) << true;
        QTest::newRow("button held") << PreviewChange([](StreamingPreview& p) {
            p.view.setInteractive(false);
            QTest::mousePress(p.view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
            p.buttonDown = true;
        }) << true;
        QTest::newRow("below half size off whole pixels")
            << PreviewChange([](StreamingPreview& p) { p.view.setTransform(QTransform::fromScale(0.4025, 0.4025)); })
            << true;
        QTest::newRow("frames stopped")
            << PreviewChange([](StreamingPreview& p) { p.canvas.transport()->closePort(); }) << false;
    }

    void itemsDrawThemselvesWhenFramesWouldNotDo()
    {
        QFETCH(PreviewChange, change);
        QFETCH(bool, streaming);
        StreamingPreview preview;
        QVERIFY(QTest::qWaitForWindowExposed(&preview.view));
        QTRY_VERIFY_WITH_TIMEOUT(preview.view.isShowingFrames(), kWaitMs);
        change(preview);
        QTRY_VERIFY_WITH_TIMEOUT(!preview.view.isShowingFrames(), kWaitMs);
        QVERIFY(!framePane(preview.view) || !framePane(preview.view)->isVisible());
        const QPointF moved = preview.box->pos() + QPointF(0, 30);
        preview.box->setPos(moved);
        QTRY_COMPARE_WITH_TIMEOUT(preview.box->shownAt, moved, kWaitMs);
        if (streaming) {
            QVERIFY(preview.framesPass(5));
            QVERIFY(!preview.view.isShowingFrames());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!preview.canvas.isFrameTickRunning(), kWaitMs);
        }
    }
};

QTEST_MAIN(DispSceneViewFramesTest)
#include "DispSceneViewFramesTest.moc"
