/*
 * Drives DispWidget items through a QGraphicsScene and checks where they end up, how large they
 * are and what they paint. Small subclasses give the base a content widget of a known size or
 * another position rule; the tests then move, resize, drag or select the item and compare its
 * state. The canvas rule acts once the item is in a scene, so the tests of that rule add the item
 * before calling setPos. Pixel checks render the scene into an image without a view.
 */
#include "DispWidget.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include <optional>

namespace {

// An item whose content widget has a chosen size.
class BoxItem : public DispWidget
{
public:
    // The content widget and the item get the same size, so a test starts with the two in step and
    // can later change the content alone through proxy()->widget().
    explicit BoxItem(const QSize& size)
    {
        proxy()->widget()->resize(size);
        resize(size);
    }
};

// An item that narrows or drops the canvas rule through the hook.
class HookedItem : public BoxItem
{
public:
    // The bounds are fixed at construction and handed back by positionBounds(). An empty optional
    // means that no rule holds the item.
    explicit HookedItem(std::optional<QRectF> bounds)
        : BoxItem(QSize(40, 40))
        , m_bounds(bounds)
    {
    }
    std::optional<QRectF> positionBounds() const override { return m_bounds; }

private:
    std::optional<QRectF> m_bounds;
};

// The image has the size of the scene rectangle, so scene and image coordinates match pixel for
// pixel when that rectangle starts at 0, 0. The background is filled first because the tests'
// scenes paint none of their own.
QImage renderCanvas(QGraphicsScene& canvas, const QColor& background)
{
    QImage image(canvas.sceneRect().size().toSize(), QImage::Format_ARGB32);
    image.fill(background);
    QPainter painter(&image);
    canvas.render(&painter, QRectF(image.rect()), canvas.sceneRect());
    return image;
}

} // namespace

class DispWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    // The item is in no scene here: flags, type and the proxy's parent come from construction
    // alone. resizeContent(70, 15) must reach the item's own size without a paint in between.
    void basicsOfTheBase()
    {
        BoxItem item(QSize(30, 20));
        QCOMPARE(item.type(), 11);
        QVERIFY(item.flags() & QGraphicsItem::ItemIsMovable);
        QVERIFY(item.flags() & QGraphicsItem::ItemIsSelectable);
        QVERIFY(item.flags() & QGraphicsItem::ItemSendsGeometryChanges);
        QCOMPARE(item.proxy()->parentItem(), &item);
        QVERIFY(item.saveData(QStringLiteral("dir")).isEmpty());
        item.resizeContent(70, 15);
        QCOMPARE(item.size(), QSizeF(70, 15));
    }

    // An item that reaches past the far edges is put at canvas size minus item size: 480 - 100 =
    // 380 and 320 - 50 = 270. A position that already fits keeps its fraction.
    void positionIsHeldOnTheCanvas_data()
    {
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<QSize>("itemSize");
        QTest::addColumn<QPointF>("moveTo");
        QTest::addColumn<QPointF>("expected");
        QTest::newRow("past bottom right") << QSize(480, 320) << QSize(100, 50) << QPointF(450, 300) << QPointF(380, 270);
        QTest::newRow("left of the canvas") << QSize(480, 320) << QSize(100, 50) << QPointF(-20, 10) << QPointF(0, 10);
        QTest::newRow("on the far edge") << QSize(480, 320) << QSize(100, 50) << QPointF(380, 270) << QPointF(380, 270);
        QTest::newRow("fractional inside") << QSize(480, 320) << QSize(100, 50) << QPointF(12.7, 3.2) << QPointF(12.7, 3.2);
        // No x fits an item of 500 on a canvas of 480, so it ends at 480 - 500 = -20, its right
        // edge on the canvas's right edge.
        QTest::newRow("wider than canvas") << QSize(480, 320) << QSize(500, 50) << QPointF(10, 10) << QPointF(-20, 10);
        QTest::newRow("as wide as canvas") << QSize(480, 320) << QSize(480, 50) << QPointF(0, 10) << QPointF(0, 10);
        // With equal widths 480 - 480 = 0 is the one x that fits, so -5 comes back to 0.
        QTest::newRow("as wide, moved") << QSize(480, 320) << QSize(480, 50) << QPointF(-5, 10) << QPointF(0, 10);
    }

    void positionIsHeldOnTheCanvas()
    {
        QFETCH(QSize, canvas);
        QFETCH(QSize, itemSize);
        QFETCH(QPointF, moveTo);
        QFETCH(QPointF, expected);
        QGraphicsScene scene(0, 0, canvas.width(), canvas.height());
        auto* item = new BoxItem(itemSize);
        scene.addItem(item);
        item->setPos(moveTo);
        QCOMPARE(item->pos(), expected);
    }

    // A theme places an item before it has its saved size: the canvas holds the larger
    // box back, and once the content has its size the item stands where it was put. A
    // place taken as asked is not moved by a later size.
    void placeHeldBackIsTakenOnceTheSizeAllowsIt()
    {
        QGraphicsScene scene(0, 0, 480, 320);
        auto* item = new BoxItem(QSize(100, 50));
        scene.addItem(item);
        item->setPos(440, 290);
        QCOMPARE(item->pos(), QPointF(380, 270));
        // At 40 x 30 the place asked for fits exactly: 440 + 40 = 480 and 290 + 30 = 320. The item
        // must therefore have kept the request, not just the corrected position.
        item->proxy()->widget()->resize(40, 30);
        QCOMPARE(item->pos(), QPointF(440, 290));

        // The box now ends at 440 + 60 = 500, past the canvas. The place was taken as asked, so
        // growing does not push the item back.
        item->proxy()->widget()->resize(60, 30);
        QCOMPARE(item->pos(), QPointF(440, 290));
        item->setPos(10, 10);
        item->proxy()->widget()->resize(20, 20);
        QCOMPARE(item->pos(), QPointF(10, 10));

        // Its own size still too large for the place: held against the edges with it, and
        // there it stays, whatever size it takes after (a clock, a sensor value).
        item->proxy()->widget()->resize(100, 50);
        item->setPos(440, 290);
        QCOMPARE(item->pos(), QPointF(380, 270));
        // The first new size moves the item once more, to 480 - 60 = 420 and 320 - 40 = 280, still
        // short of the 440, 290 asked for. The sizes after it must not move the item, not even 10
        // x 10, with which the first request would fit.
        item->proxy()->widget()->resize(60, 40);
        QCOMPARE(item->pos(), QPointF(420, 280));
        for (const QSize& next : {QSize(50, 30), QSize(56, 44), QSize(10, 10)}) {
            item->proxy()->widget()->resize(next);
            QCOMPARE(item->pos(), QPointF(420, 280));
        }
    }

    // Dragged past the right and bottom edges, the item is held against them, and while
    // the drag lasts it follows its size there. Once it is dropped, a new size leaves it
    // where it was dropped.
    void aDragHoldsItsPlaceUntilItEnds()
    {
        QGraphicsScene scene(0, 0, 300, 200);
        QGraphicsView view(&scene);
        // The view is larger than the 300 x 200 scene, so all the points the mouse visits are
        // visible.
        view.setFixedSize(340, 240);
        auto* item = new BoxItem(QSize(60, 40));
        scene.addItem(item);
        item->setPos(100, 80);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Takes scene coordinates and sends the event straight to the viewport, where a view
        // receives its mouse input. A move names no button of its own; the held button travels in
        // the buttons argument, and without it the item would see no drag.
        const auto mouse = [&view](QEvent::Type type, const QPointF& at, Qt::MouseButtons buttons) {
            const QPoint point = view.mapFromScene(at);
            QMouseEvent event(type, point, view.viewport()->mapToGlobal(point),
                              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(view.viewport(), &event);
        };
        mouse(QEvent::MouseButtonPress, QPointF(110, 90), Qt::LeftButton);
        QCOMPARE(scene.mouseGrabberItem(), static_cast<QGraphicsItem*>(item));
        mouse(QEvent::MouseMove, QPointF(200, 150), Qt::LeftButton);
        // The press at (110, 90) took the item 10, 10 inside its corner, so the pointer asks for
        // (280, 180). The edges allow 300 - 60 = 240 and 200 - 40 = 160.
        mouse(QEvent::MouseMove, QPointF(290, 190), Qt::LeftButton);
        QCOMPARE(item->pos(), QPointF(240, 160));
        // Still grabbed, the smaller box moves up to the edges again: 300 - 50 = 250 and 200 - 30
        // = 170.
        item->proxy()->widget()->resize(50, 30);
        QCOMPARE(item->pos(), QPointF(250, 170));
        mouse(QEvent::MouseButtonRelease, QPointF(290, 190), Qt::NoButton);
        QVERIFY(!scene.mouseGrabberItem());

        // The 10 x 10 box would fit at the (280, 180) the pointer asked for, so this also shows
        // that the drop discards that request.
        for (const QSize& next : {QSize(30, 20), QSize(44, 36), QSize(10, 10)}) {
            item->proxy()->widget()->resize(next);
            QCOMPARE(item->pos(), QPointF(250, 170));
        }
    }

    void itemOffCanvasIsNotHeld()
    {
        BoxItem item(QSize(100, 50));
        item.setPos(-500, 9000);
        QCOMPARE(item.pos(), QPointF(-500, 9000));
    }

    // The hook's rectangle limits the position itself, not the item's box: y 500 comes back to the
    // rectangle's bottom at 380, where keeping the 40 high box inside would give 340. On the left,
    // -30 is within the bounds and only -50 is raised to -35.
    void hookDecidesTheRectangle()
    {
        QGraphicsScene scene(0, 0, 480, 480);
        auto* free = new HookedItem(std::nullopt);
        auto* banded = new HookedItem(QRectF(-35, 0, 450, 380));
        scene.addItem(free);
        scene.addItem(banded);
        free->setPos(-100, 900);
        QCOMPARE(free->pos(), QPointF(-100, 900));
        banded->setPos(-30, 500);
        QCOMPARE(banded->pos(), QPointF(-30, 380));
        banded->setPos(-50, 10);
        QCOMPARE(banded->pos(), QPointF(-35, 10));
    }

    // The signals carry whole numbers cut towards zero: 12.7 gives 12 and 40.9 gives 40, where
    // rounding would give 13 and 41. One setPos that changes both coordinates emits each signal
    // once.
    void positionSignalsTruncate()
    {
        QGraphicsScene scene(0, 0, 480, 480);
        auto* item = new BoxItem(QSize(10, 10));
        scene.addItem(item);
        QSignalSpy xSpy(item, &DispWidget::xChanged2);
        QSignalSpy ySpy(item, &DispWidget::yChanged2);
        item->setPos(12.7, 40.9);
        QCOMPARE(xSpy.count(), 1);
        QCOMPARE(xSpy.first().first().toInt(), 12);
        QCOMPARE(ySpy.count(), 1);
        QCOMPARE(ySpy.first().first().toInt(), 40);
    }

    // The content is resized behind the item's back. boundingRect() must follow at once, as the
    // scene relies on it to decide what to paint; size() is compared after a render.
    void sizeFollowsContentOnPaint()
    {
        QGraphicsScene scene(0, 0, 480, 480);
        auto* item = new BoxItem(QSize(80, 20));
        scene.addItem(item);
        item->proxy()->widget()->resize(120, 20);
        QCOMPARE(item->boundingRect(), QRectF(0, 0, 120, 20));
        renderCanvas(scene, Qt::white);
        QCOMPARE(item->size(), QSizeF(120, 20));
    }

    void selectionDrawsBothOutlines()
    {
        QGraphicsScene scene(0, 0, 100, 100);
        auto* item = new BoxItem(QSize(40, 30));
        // A see-through content widget, as the items' own widgets are, so the outline
        // under it shows.
        item->proxy()->widget()->setAttribute(Qt::WA_TranslucentBackground);
        scene.addItem(item);
        item->setPos(20, 20);
        const QColor grey(128, 128, 128);
        const QImage plain = renderCanvas(scene, grey);
        item->setSelected(true);
        const QImage selected = renderCanvas(scene, grey);

        // Counts one colour along the item's top edge: it stands at (20, 20) and is 40 wide, so
        // its columns are 20 to 59.
        auto countAlongTop = [](const QImage& image, QRgb colour) {
            int count = 0;
            for (int x = 20; x < 60; ++x)
                count += image.pixel(x, 20) == colour ? 1 : 0;
            return count;
        };
        const QRgb windowText = QPalette().windowText().color().rgb();
        // Each channel goes to the far end of its range: black text gives white, and a channel of
        // 200 gives 0. Both colours come from the palette in use, so the test does not depend on a
        // theme.
        const QRgb contrast = qRgb(qRed(windowText) < 128 ? 255 : 0, qGreen(windowText) < 128 ? 255 : 0,
                                   qBlue(windowText) < 128 ? 255 : 0);
        // Neither colour may occur on the edge before selection, or the counts below would prove
        // nothing. Both must then share the same row of pixels.
        QCOMPARE(countAlongTop(plain, contrast), 0);
        QCOMPARE(countAlongTop(plain, windowText), 0);
        QVERIFY(countAlongTop(selected, contrast) > 5);
        QVERIFY(countAlongTop(selected, windowText) > 5);
        // The whole image is compared, so an outline left anywhere after deselecting fails the
        // test.
        item->setSelected(false);
        QCOMPARE(renderCanvas(scene, grey), plain);
    }

    void attributeGridEditsTheItem()
    {
        QGraphicsScene scene(0, 0, 480, 480);
        auto* item = new BoxItem(QSize(50, 40));
        item->setObjectName(QStringLiteral("probe_1"));
        scene.addItem(item);
        item->setPos(10, 20);
        // Declared after the scene, the host is destroyed before it, so the editing widgets go
        // before the item they edit.
        QWidget host;
        QGridLayout* grid = item->createAttributeLayout();
        host.setLayout(grid);
        QCOMPARE(grid->rowStretch(3), 1);
        // The cast gives null when the cell holds some other widget, which is why the boxes are
        // verified before they are used.
        auto box = [grid](int row, int column) {
            return qobject_cast<QSpinBox*>(grid->itemAtPosition(row, column)->widget());
        };
        QSpinBox* xBox = box(1, 1);
        QSpinBox* yBox = box(1, 3);
        QSpinBox* wBox = box(2, 1);
        QVERIFY(xBox && yBox && wBox);
        QCOMPARE(xBox->minimum(), -100);
        QCOMPARE(wBox->minimum(), 1);
        QCOMPARE(xBox->value(), 10);
        QCOMPARE(yBox->value(), 20);
        // The link is tested both ways: a move of the item shows in the box, and a value set in a
        // box changes the item.
        item->setPos(33, 20);
        QCOMPARE(xBox->value(), 33);
        yBox->setValue(70);
        QCOMPARE(item->y(), 70.0);
        wBox->setValue(90);
        QCOMPARE(item->size().width(), 90.0);
    }
};

QTEST_MAIN(DispWidgetTest)
#include "DispWidgetTest.moc"
