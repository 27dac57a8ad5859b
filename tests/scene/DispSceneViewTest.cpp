// The editor's view as a window onto the canvas: its settings, the fit, the context menu
// that restacks, the middle-button hand and the repaints that follow the canvas's changes.
// How it shows a streaming canvas's frames is tested in DispSceneViewFramesTest.cpp.
#include "DispSceneView.h"

#include "DispScene.h"
#include "PaintWatch.h"
#include "SceneTestItems.h"
#include "StackingOrder.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QGraphicsRectItem>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

namespace {

// Generous: on a busy machine the event loop and other threads get little time.
constexpr int kWaitMs = 60000;

// The event goes to the viewport, which is where a scroll area receives its mouse input, and
// sendEvent delivers it before returning, so callers can check the result on the next line. As in
// Qt's own events, buttons is the state after the change: a press includes the button, a release
// leaves it out.
void mouse(DispSceneView& view, QEvent::Type type, const QPointF& scenePos, Qt::MouseButton button,
           Qt::MouseButtons buttons)
{
    // Mapping through the view's current transform keeps tests in scene coordinates whatever the
    // scale. The result is rounded to whole pixels, so test points lie a few units inside a box,
    // not on its edge.
    const QPoint at = view.mapFromScene(scenePos);
    QMouseEvent event(type, at, view.viewport()->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &event);
}

// Lists top-level items only. Children and items that are not QGraphicsObjects are left out, so
// the result can be compared with the box names alone.
QStringList namesBottomUp(const QGraphicsScene& canvas)
{
    QStringList names;
    for (QGraphicsItem* item : StackingOrder::bottommostFirst(canvas)) {
        if (!item->parentItem() && item->toGraphicsObject())
            names << item->toGraphicsObject()->objectName();
    }
    return names;
}

// Four overlapping items a, b, c, d, bottom to top, each with a free corner to click.
struct Stack
{
    // Each box starts 30 further right and down, at 0, 30, 60 and 90, and is 100 wide. So (35, 35)
    // lies in a and b with b on top, (65, 65) in a, b and c with c on top, and (185, 185) in d
    // alone.
    explicit Stack(DispScene& canvas)
    {
        int offset = 0;
        for (const char* name : {"a", "b", "c", "d"}) {
            auto* box = new NamedBox(QString::fromLatin1(name), QSize(100, 100));
            box->setPos(offset, offset);
            canvas.addItem(box);
            boxes << box;
            offset += 30;
        }
    }
    // Borrowed pointers, since the canvas owns the boxes it was given. Index 0 to 3 is a to d;
    // deleting a box leaves its entry dangling, so it must not be used again.
    QList<NamedBox*> boxes;
};

} // namespace

class DispSceneViewTest : public QObject
{
    Q_OBJECT

private slots:
    void viewSettings()
    {
        DispScene canvas(nullptr, false);
        DispSceneView view(&canvas);
        QCOMPARE(view.scene(), &canvas);
        QVERIFY(!view.parentWidget());
        QVERIFY(view.renderHints() & QPainter::Antialiasing);
        QVERIFY(view.renderHints() & QPainter::TextAntialiasing);
        QVERIFY(view.renderHints() & QPainter::SmoothPixmapTransform);
        QCOMPARE(view.viewportUpdateMode(), QGraphicsView::FullViewportUpdate);
    }

    void fitsTheWholeCanvas()
    {
        DispScene first(nullptr, false);
        DispScene tall(nullptr, false);
        tall.setSceneRect(0, 0, 320, 480);
        DispSceneView view(&first);
        view.resize(400, 400);
        view.show();
        view.setSceneAndFit(&tall);
        // Leaving the frame aside, a 400 x 400 view limits the 320 x 480 canvas by height (400 /
        // 480, about 0.83), while 300 x 600 limits it by width (300 / 320, about 0.94). The two
        // calls thus cover both halves of the "one side fills" condition.
        auto check = [&view] {
            const QRect mapped = view.mapFromScene(QRectF(0, 0, 320, 480)).boundingRect();
            const QRect port = view.viewport()->rect();
            QVERIFY2(port.adjusted(-2, -2, 2, 2).contains(mapped), "canvas sticks out");
            // One side fills the view.
            QVERIFY(mapped.height() >= port.height() - 8 || mapped.width() >= port.width() - 8);
            // Equal horizontal and vertical scale means the canvas keeps its proportions.
            QCOMPARE(view.transform().m11(), view.transform().m22());
        };
        check();
        view.resize(300, 600);
        // The viewport must take up the new width before the second check. Equality with the width
        // inside the frame also requires that no vertical scroll bar takes space.
        QTRY_COMPARE_WITH_TIMEOUT(view.viewport()->width(), view.width() - 2 * view.frameWidth(), kWaitMs);
        check();

        // An empty scene rectangle leaves the transform reset.
        DispScene empty(nullptr, false);
        empty.setSceneRect(QRectF());
        view.setSceneAndFit(&empty);
        // The view still carried the scale fitted to the tall canvas, so identity here can't be a
        // leftover.
        QVERIFY(view.transform().isIdentity());
    }

    void raiseAndLowerRestackSiblings()
    {
        DispScene canvas(nullptr, false);
        canvas.setSceneRect(0, 0, 300, 300);
        Stack stack(canvas);
        DispSceneView view(&canvas);
        // The view is never shown. Events are sent straight to its viewport, so a size is enough
        // and no window has to appear.
        view.resize(400, 400);

        // A right press on b's hosted widget hits b's proxy; b becomes the context item.
        mouse(view, QEvent::MouseButtonPress, QPointF(35, 35), Qt::RightButton, Qt::RightButton);
        QCOMPARE(view.contextItem(), stack.boxes[1]);
        view.raiseAction();
        // This pins more than b on top: c and d, which lay above b, come out swapped, and a stays
        // lowest.
        QCOMPARE(namesBottomUp(canvas), (QStringList{"a", "d", "c", "b"}));
    }

    void lowerPutsTheItemUnderAllSiblings()
    {
        DispScene canvas(nullptr, false);
        canvas.setSceneRect(0, 0, 300, 300);
        Stack stack(canvas);
        DispSceneView view(&canvas);
        view.resize(400, 400);
        mouse(view, QEvent::MouseButtonPress, QPointF(65, 65), Qt::RightButton, Qt::RightButton);
        QCOMPARE(view.contextItem(), stack.boxes[2]);
        view.lowerAction();
        // Unlike raising, lowering keeps the others in their order: a, b, d are as before, with c
        // now beneath them.
        QCOMPARE(namesBottomUp(canvas), (QStringList{"c", "a", "b", "d"}));

        // Lower on the lowest and raise on the topmost change nothing.
        view.lowerAction();
        QCOMPARE(namesBottomUp(canvas), (QStringList{"c", "a", "b", "d"}));
        mouse(view, QEvent::MouseButtonPress, QPointF(185, 185), Qt::RightButton, Qt::RightButton);
        QCOMPARE(view.contextItem(), stack.boxes[3]);
        view.raiseAction();
        QCOMPARE(namesBottomUp(canvas), (QStringList{"c", "a", "b", "d"}));
    }

    void goneContextItemIsSkipped()
    {
        DispScene canvas(nullptr, false);
        canvas.setSceneRect(0, 0, 300, 300);
        Stack stack(canvas);
        DispSceneView view(&canvas);
        view.resize(400, 400);
        mouse(view, QEvent::MouseButtonPress, QPointF(35, 35), Qt::RightButton, Qt::RightButton);
        QCOMPARE(view.contextItem(), stack.boxes[1]);
        // An editor panel deletes the item.
        delete stack.boxes[1];
        // The box was deleted behind the view's back, so the view has to notice this itself and
        // answer null instead of a dangling pointer.
        QCOMPARE(view.contextItem(), nullptr);
        // With no context item both actions must do nothing; the order below is simply the
        // original one without b.
        view.raiseAction();
        view.lowerAction();
        QCOMPARE(namesBottomUp(canvas), (QStringList{"a", "c", "d"}));

        // Taken off the canvas, or shown on another canvas: skipped too.
        mouse(view, QEvent::MouseButtonPress, QPointF(65, 65), Qt::RightButton, Qt::RightButton);
        QCOMPARE(view.contextItem(), stack.boxes[2]);
        // removeItem hands ownership back to the caller, hence the delete below. Until then the
        // box is alive, which shows that existing is not enough: the context item must also be on
        // the canvas.
        canvas.removeItem(stack.boxes[2]);
        QCOMPARE(view.contextItem(), nullptr);
        view.raiseAction();
        delete stack.boxes[2];
        mouse(view, QEvent::MouseButtonPress, QPointF(5, 5), Qt::RightButton, Qt::RightButton);
        DispScene other(nullptr, false);
        // Only a covers (5, 5), and it stays alive on its own canvas. It still stops being the
        // context item, because the view now shows another one.
        view.setSceneAndFit(&other);
        QCOMPARE(view.contextItem(), nullptr);
        view.lowerAction();
    }

    void contextMenuOffersRaiseAndLower()
    {
        DispScene canvas(nullptr, false);
        canvas.setSceneRect(0, 0, 300, 300);
        Stack stack(canvas);
        DispSceneView view(&canvas);
        view.resize(400, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view, kWaitMs));
        mouse(view, QEvent::MouseButtonPress, QPointF(35, 35), Qt::RightButton, Qt::RightButton);

        QStringList offered;
        QString sheet;
        // The menu runs its own event loop inside the sendEvent call below, so nothing after that
        // call can operate it. This timer, started beforehand, ticks within that loop and works
        // the menu from there.
        auto* poll = new QTimer(this);
        poll->setInterval(10);
        connect(poll, &QTimer::timeout, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // Ticks that come before the menu is up find no popup and leave the work to the next
            // one, 10 ms later.
            if (!menu)
                return;
            // Stopped first, so the menu is handled once and no later tick touches the local
            // variables captured by reference after the test has returned.
            poll->stop();
            for (QAction* action : menu->actions())
                offered << action->text();
            sheet = menu->styleSheet();
            menu->actions().first()->trigger();
            // Triggering an action from code does not close the menu. Closing it ends its loop and
            // lets sendEvent return.
            menu->close();
        });
        poll->start();
        const QPoint at = view.mapFromScene(QPointF(35, 35));
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, view.viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(view.viewport(), &event);
        QCOMPARE(offered, (QStringList{"Raise", "Lower"}));
        QCOMPARE(sheet, QStringLiteral("QMenu { background-color: gray}"));
        QCOMPARE(namesBottomUp(canvas), (QStringList{"a", "d", "c", "b"}));

        // Over empty canvas: no menu at all (the call returns at once).
        const QPoint empty = view.mapFromScene(QPointF(290, 10));
        // The boxes end at x = 190, so nothing lies at (290, 10). The timer has stopped by now, so
        // a menu opened here would have nobody to close it.
        QContextMenuEvent none(QContextMenuEvent::Mouse, empty, view.viewport()->mapToGlobal(empty));
        QCoreApplication::sendEvent(view.viewport(), &none);
        QVERIFY(!QApplication::activePopupWidget());
    }

    // An item that changes at every pass of the event loop repaints the viewport at most
    // once per frame interval; the last change is painted; a still canvas is not painted
    // again.
    void repaintsFollowChangesAtTheFrameInterval()
    {
        DispScene canvas(nullptr, false);
        canvas.setSceneRect(0, 0, 200, 200);
        QGraphicsRectItem* box = canvas.addRect(0, 0, 20, 20, QPen(Qt::NoPen), QBrush(Qt::red));
        DispSceneView view(&canvas);
        view.resize(240, 240);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Created once the window is exposed, so the paints of first showing it are not counted.
        PaintWatch watch(view.viewport(), box);

        QElapsedTimer clock;
        clock.start();
        int moves = 0;
        while (clock.elapsed() < 600) {
            // The remainder keeps x between 0 and 149, so the 20 wide box stays on the 200 wide
            // canvas, and successive positions differ, making each pass a real change.
            box->setPos(++moves % 150, 0);
            QCoreApplication::processEvents();
        }
        const double intervals = double(clock.elapsed()) / DispScene::kFrameIntervalMs;
        QVERIFY(watch.paints >= 1);
        // Timers may fire a little early; a slow machine only paints less.
        QVERIFY2(watch.paints <= intervals / 0.9 + 2,
                 qPrintable(QStringLiteral("%1 paints in %2 intervals for %3 moves")
                                .arg(watch.paints)
                                .arg(intervals)
                                .arg(moves)));

        // The loop kept y at 0, so this position can't have been painted earlier; seeing it proves
        // that the last change was not dropped.
        box->setPos(150, 150);
        QTRY_COMPARE_WITH_TIMEOUT(watch.shownAt, QPointF(150, 150), kWaitMs);
        const int settled = watch.paints;
        QTest::qWait(10 * DispScene::kFrameIntervalMs);
        QCOMPARE(watch.paints, settled);

        // Another canvas, and a new size, show at once too.
        DispScene other(nullptr, false);
        other.setSceneRect(0, 0, 100, 100);
        QGraphicsRectItem* mark = other.addRect(0, 0, 10, 10, QPen(Qt::NoPen), QBrush(Qt::blue));
        mark->setPos(40, 40);
        // Watches the same viewport but is set up before the switch, so the new canvas's first
        // paint counts.
        PaintWatch otherWatch(view.viewport(), mark);
        view.setSceneAndFit(&other);
        QTRY_VERIFY_WITH_TIMEOUT(otherWatch.paints > 0, kWaitMs);
        const int beforeResize = otherWatch.paints;
        view.resize(300, 300);
        QTRY_VERIFY_WITH_TIMEOUT(otherWatch.paints > beforeResize, kWaitMs);
    }

    void middleButtonDragsLikeAHand()
    {
        DispScene canvas(nullptr, false);
        canvas.setSceneRect(0, 0, 300, 300);
        DispSceneView view(&canvas);
        view.resize(400, 400);
        mouse(view, QEvent::MouseButtonPress, QPointF(150, 150), Qt::MiddleButton, Qt::MiddleButton);
        QCOMPARE(view.dragMode(), QGraphicsView::ScrollHandDrag);
        // ScrollHandDrag by itself gives an open hand. The closed one shows that the middle press
        // has really started the drag, which QGraphicsView normally does for the left button.
        QCOMPARE(view.viewport()->cursor().shape(), Qt::ClosedHandCursor);
        mouse(view, QEvent::MouseButtonRelease, QPointF(150, 150), Qt::MiddleButton, Qt::NoButton);
        QCOMPARE(view.dragMode(), QGraphicsView::NoDrag);
        // Release must restore the plain arrow as well as the mode, with no open hand left behind.
        QCOMPARE(view.viewport()->cursor().shape(), Qt::ArrowCursor);
    }
};

QTEST_MAIN(DispSceneViewTest)
#include "DispSceneViewTest.moc"
