/*
 * Checks a text item's names, effects, box and position, partly through its state and partly
 * through the pixels it paints. Effects are advanced by calling the timer slot a known number of
 * times, so offsets and phases can be compared exactly; one test leaves the stepping to the real
 * timer. For the pixels, the item is put in a scene, the scene is rendered at one pixel per unit,
 * and the dark columns or rows are compared with the item's box. Choosing an effect starts it from
 * offset 0 with the text visible, which the tests use to bring an item to a known step.
 */
#include "DispTextWidget.h"

#include <QFontMetrics>
#include <QGraphicsScene>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Generous: on a busy machine the event loop and other threads get little time.
constexpr int kWaitMs = 60000;

// A size in pixels keeps the text's measures independent of the screen's resolution.
QFont pixelFont(int pixels)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    return font;
}

QImage renderCanvas(QGraphicsScene& canvas)
{
    // The image has the size of the scene, so a pixel column or row can be compared directly with
    // scene coordinates.
    QImage image(canvas.sceneRect().size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    canvas.render(&painter, QRectF(image.rect()), canvas.sceneRect());
    return image;
}

// Columns (or rows) of the image holding any dark pixel, as [first, last]; -1 when none.
QPair<int, int> darkSpan(const QImage& image, Qt::Orientation along)
{
    // The outer loop walks the columns for Horizontal and the rows for Vertical, and leaves each
    // one at its first dark pixel. Dark pixels in columns 3, 4 and 9 alone give {3, 9}.
    int first = -1;
    int last = -1;
    const int outer = along == Qt::Horizontal ? image.width() : image.height();
    const int inner = along == Qt::Horizontal ? image.height() : image.width();
    for (int a = 0; a < outer; ++a) {
        for (int b = 0; b < inner; ++b) {
            const QRgb p = along == Qt::Horizontal ? image.pixel(a, b) : image.pixel(b, a);
            // Below 100 of 255 counts as dark, so the pale rim that antialiasing leaves around
            // glyphs is passed over.
            if (qGray(p) < 100) {
                if (first < 0)
                    first = a;
                last = a;
                break;
            }
        }
    }
    return {first, last};
}

// Calls the slot directly. The item's own timer fires only from the event loop, which tests using
// this don't run in between, so the number of steps is exact.
void tick(DispTextWidget& item, int times)
{
    for (int i = 0; i < times; ++i)
        item.onEffectTimer();
}

} // namespace

// QtTest runs the slots in the order they are declared, and the name counter outlives the items,
// so a test placed before the first one would shift the numbers it expects.
class DispTextWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs first: the name counter is fresh in this process.
    void namesComeFromOneCounter()
    {
        DispTextWidget first;
        // An item given its own suffix takes no number from the counter, which is why the next
        // unnamed one is text_1 and not text_2.
        DispTextWidget named(nullptr, QStringLiteral("_3"));
        DispTextWidget second;
        QCOMPARE(first.objectName(), QStringLiteral("text_0"));
        QCOMPARE(named.objectName(), QStringLiteral("text_3"));
        QCOMPARE(second.objectName(), QStringLiteral("text_1"));
    }

    void freshItem()
    {
        DispTextWidget item;
        // QGraphicsItem::UserType is 65536, so this is the first type number above it.
        QCOMPARE(item.type(), 65537);
        QCOMPARE(item.toPlainText(), QStringLiteral("text"));
        QCOMPARE(item.effect(), 0);
        // A new item ticks every 50 ms although its effect is 0; setting effect 0 explicitly gives
        // 100 ms, as the next test shows.
        QCOMPARE(item.effectIntervalMs(), 50);
        QVERIFY(item.effectTimerActive());
        QCOMPARE(item.textInteractionFlags(), Qt::NoTextInteraction);
        QVERIFY(item.flags() & QGraphicsItem::ItemIsMovable);
        QVERIFY(item.flags() & QGraphicsItem::ItemIsSelectable);
    }

    void effectSetsThePace_data()
    {
        QTest::addColumn<int>("effect");
        QTest::addColumn<int>("intervalMs");
        QTest::addColumn<bool>("active");
        QTest::newRow("still") << 0 << 100 << true;
        QTest::newRow("left") << 1 << 15 << true;
        QTest::newRow("right") << 2 << 15 << true;
        QTest::newRow("up") << 3 << 50 << true;
        QTest::newRow("down") << 4 << 50 << true;
        QTest::newRow("flicker") << 5 << 50 << true;
        // A number that is no effect stops the timer. The interval in these rows is a filler,
        // since the test compares it only for an active timer.
        QTest::newRow("unknown") << 7 << 0 << false;
        QTest::newRow("negative") << -1 << 0 << false;
    }

    void effectSetsThePace()
    {
        QFETCH(int, effect);
        QFETCH(int, intervalMs);
        QFETCH(bool, active);
        DispTextWidget item;
        // Steps taken beforehand, so that the zero offset and visible phase below are checked on
        // an item that has already ticked.
        tick(item, 3);
        item.setEffect(effect);
        // An unknown number is kept as given, neither refused nor replaced by a known effect.
        QCOMPARE(item.effect(), effect);
        QCOMPARE(item.effectTimerActive(), active);
        if (active)
            QCOMPARE(item.effectIntervalMs(), intervalMs);
        QCOMPARE(item.scrollOffset(), 0);
        QCOMPARE(item.flickerHidden(), false);
    }

    void horizontalPassLastsTwiceTheTextWidth()
    {
        DispTextWidget item;
        item.setFont(pixelFont(20));
        item.setPlainText(QStringLiteral("scroll me"));
        const int width = QFontMetrics(item.font()).horizontalAdvance(item.toPlainText());
        item.setEffect(DispTextWidget::EffectScrollLeft);
        // The offset runs from 0 up to and including twice the width, so a pass has one tick more
        // than that: for a width of 90, tick 180 gives 180 and tick 181 gives 0.
        tick(item, 2 * width);
        QCOMPARE(item.scrollOffset(), 2 * width);
        tick(item, 1);
        QCOMPARE(item.scrollOffset(), 0);

        // A new text, then a new font: the next pass follows the new width at once.
        item.setPlainText(QStringLiteral("scroll me further"));
        const int longer = QFontMetrics(item.font()).horizontalAdvance(item.toPlainText());
        // Guards the test itself: with equal widths, a limit left over from the old text would go
        // unnoticed.
        QVERIFY(longer > width);
        tick(item, 2 * longer);
        QCOMPARE(item.scrollOffset(), 2 * longer);
        tick(item, 1);
        QCOMPARE(item.scrollOffset(), 0);
        item.setFont(pixelFont(10));
        const int smaller = QFontMetrics(item.font()).horizontalAdvance(item.toPlainText());
        QVERIFY(smaller < longer);
        // The offset was 0 when the font changed. Were the old, larger limit still in use, it
        // would now stand at 2 * smaller + 1 instead of having wrapped.
        tick(item, 2 * smaller + 1);
        QCOMPARE(item.scrollOffset(), 0);
    }

    void verticalPassLastsBoxPlusFont()
    {
        DispTextWidget item;
        item.setFont(pixelFont(20));
        item.setEffect(DispTextWidget::EffectScrollUp);
        // A vertical pass covers the box's height plus the font's 20 pixels: a box 33 high would
        // give offsets up to 53 and a return to 0 on tick 54.
        const int length = int(item.boundingRect().height()) + 20;
        tick(item, length);
        QCOMPARE(item.scrollOffset(), length);
        tick(item, 1);
        QCOMPARE(item.scrollOffset(), 0);
    }

    void flickerChangesPhaseEveryElevenTicks()
    {
        DispTextWidget item;
        item.setEffect(DispTextWidget::EffectFlicker);
        // Phases change on ticks 11 and 22. Checking after 10 and again after 11 catches a count
        // that is one off either way.
        tick(item, 10);
        QCOMPARE(item.flickerHidden(), false);
        tick(item, 1);
        QCOMPARE(item.flickerHidden(), true);
        tick(item, 10);
        QCOMPARE(item.flickerHidden(), true);
        tick(item, 1);
        QCOMPARE(item.flickerHidden(), false);
    }

    void timerDrivesTheEffect()
    {
        DispTextWidget item;
        item.setEffect(DispTextWidget::EffectScrollRight);
        // Compared with "at least", because the timer may step several times between two looks at
        // the offset.
        QTRY_VERIFY_WITH_TIMEOUT(item.scrollOffset() >= 3, kWaitMs);
    }

    // What each effect puts on the canvas after a few steps: where the dark text pixels
    // lie inside the item's box.
    void effectsDrawInTheirDirection()
    {
        QGraphicsScene scene(0, 0, 400, 100);
        auto* item = new DispTextWidget();
        scene.addItem(item);
        item->setFont(pixelFont(30));
        item->setPlainText(QStringLiteral("WWWWWW"));
        item->setDefaultTextColor(Qt::black);
        item->setPos(50, 20);
        // The box moved to scene coordinates, which are also the image's pixel coordinates.
        const QRectF box = item->boundingRect().translated(item->pos());

        item->setEffect(DispTextWidget::EffectStill);
        QPair<int, int> still = darkSpan(renderCanvas(scene), Qt::Horizontal);
        QVERIFY(still.first > box.left() && still.second < box.right());

        item->setEffect(DispTextWidget::EffectScrollLeft);
        tick(*item, 12);
        QPair<int, int> left = darkSpan(renderCanvas(scene), Qt::Horizontal);
        // Scrolling left brings the text in from the right edge. After 12 steps it reaches about
        // 12 pixels into the box, and one more is allowed for rounding.
        QVERIFY2(left.first >= box.right() - 13 && left.first >= 0, qPrintable(QString::number(left.first)));

        item->setEffect(DispTextWidget::EffectScrollRight);
        tick(*item, 12);
        QPair<int, int> right = darkSpan(renderCanvas(scene), Qt::Horizontal);
        // The box's right edge is set to the offset in item coordinates.
        QVERIFY(right.first >= 0);
        // Here the text comes in from the left, its right end about 12 pixels inside. An empty
        // picture has -1 as its last column and would pass this check alone, hence the check that
        // something is drawn.
        QVERIFY2(right.second <= box.left() + 13, qPrintable(QString::number(right.second)));

        item->setEffect(DispTextWidget::EffectScrollUp);
        tick(*item, 8);
        QPair<int, int> up = darkSpan(renderCanvas(scene), Qt::Vertical);
        // Scrolling up enters at the bottom edge: 8 steps and one pixel of tolerance.
        QVERIFY(up.first >= box.bottom() - 9);

        item->setEffect(DispTextWidget::EffectFlicker);
        QVERIFY(darkSpan(renderCanvas(scene), Qt::Horizontal).first >= 0);
        tick(*item, 11);
        QCOMPARE(darkSpan(renderCanvas(scene), Qt::Horizontal).first, -1);

        item->setEffect(7);
        QCOMPARE(darkSpan(renderCanvas(scene), Qt::Horizontal).first, -1);
    }

    void theBoxFollowsTheTextDrawn_data()
    {
        QTest::addColumn<int>("effect");
        QTest::addColumn<bool>("italic");
        // The cast matters: the column is declared as int, and QtTest checks the type of each
        // value put into a row.
        QTest::newRow("still") << int(DispTextWidget::EffectStill) << false;
        QTest::newRow("italic, scrolling left") << int(DispTextWidget::EffectScrollLeft) << true;
        QTest::newRow("italic, scrolling up") << int(DispTextWidget::EffectScrollUp) << true;
    }

    // A font given in points (as the font dialog gives it) is drawn as that many pixels,
    // and the box is laid out with it: changing from a pixel font to a point font of the
    // same size moves neither the text nor the box, and the box is the one the same font
    // in pixels has, whatever the screen's resolution makes of points.
    void theBoxFollowsTheTextDrawn()
    {
        QFETCH(int, effect);
        QFETCH(bool, italic);
        QGraphicsScene scene(0, 0, 480, 200);
        auto* item = new DispTextWidget();
        scene.addItem(item);
        QFont pixels = pixelFont(30);
        pixels.setItalic(italic);
        item->setFont(pixels);
        item->setPlainText(QStringLiteral("Kept in place"));
        item->setDefaultTextColor(Qt::black);
        item->setPos(60, 40);
        item->setEffect(effect);
        tick(*item, 20);
        const QRectF pixelBox = item->boundingRect();
        const QImage drawn = renderCanvas(scene);

        QFont points = pixels;
        // Setting a point size drops the pixel size. At 96 dots per inch 30 points would be 40
        // pixels, so text or box would grow if either used the points as such.
        points.setPointSize(30);
        item->setFont(points);
        QCOMPARE(item->boundingRect(), pixelBox);
        QCOMPARE(item->sceneBoundingRect(), pixelBox.translated(60, 40));
        // One point just inside the far corner and one just past the right edge: hit testing has
        // to follow the same box.
        QVERIFY(item->contains(QPointF(pixelBox.width() - 1, pixelBox.height() - 1)));
        QVERIFY(!item->contains(QPointF(pixelBox.width() + 1, 1)));
        // Setting the effect again restarts it at 0, so both pictures are taken at step 20 and can
        // be compared whole.
        item->setEffect(effect);
        tick(*item, 20);
        QVERIFY(renderCanvas(scene) == drawn);
    }

    // Every new text is drawn and measured: one as wide as the last (a clock's digits), a
    // shorter one, none at all.
    void aNewTextIsDrawnAndMeasuredAfresh()
    {
        QGraphicsScene scene(0, 0, 400, 100);
        auto* item = new DispTextWidget();
        scene.addItem(item);
        item->setFont(pixelFont(30));
        item->setDefaultTextColor(Qt::black);
        item->setPos(20, 20);
        item->setPlainText(QStringLiteral("12:34"));
        const QImage first = renderCanvas(scene);
        const QRectF firstBox = item->boundingRect();

        // What a fresh item with the same text draws.
        auto drawnAfresh = [](const QString& text) {
            QGraphicsScene fresh(0, 0, 400, 100);
            // The scene takes ownership of the item in addItem(), so it goes when the local scene
            // does.
            auto* other = new DispTextWidget();
            fresh.addItem(other);
            other->setFont(pixelFont(30));
            other->setDefaultTextColor(Qt::black);
            other->setPos(20, 20);
            other->setPlainText(text);
            return qMakePair(renderCanvas(fresh), other->boundingRect());
        };
        QImage previous = first;
        // Neighbouring texts differ, so each picture must differ from the one before; the last
        // returns to the starting text for the comparison after the loop.
        for (const QString& text : {QStringLiteral("43:21"), QStringLiteral("1"), QString(), QStringLiteral("12:34")}) {
            item->setPlainText(text);
            const auto expected = drawnAfresh(text);
            const QImage drawn = renderCanvas(scene);
            QCOMPARE(item->boundingRect(), expected.second);
            QVERIFY2(drawn == expected.first, qPrintable(text));
            QVERIFY2(drawn != previous, qPrintable(text));
            // Only the empty text may leave the canvas without a dark pixel.
            QCOMPARE(darkSpan(drawn, Qt::Horizontal).first < 0, text.isEmpty());
            previous = drawn;
        }
        QCOMPARE(item->boundingRect(), firstBox);
        QVERIFY(renderCanvas(scene) == first);
    }

    void staysOnTheCanvas()
    {
        QGraphicsScene scene(0, 0, 480, 320);
        auto* item = new DispTextWidget();
        scene.addItem(item);
        const QRectF box = item->boundingRect();
        item->setPos(470, 10);
        // The whole box is kept inside, not just its corner: a box 40 wide would stop at x 440.
        // The y of 10 already fits and stays.
        QCOMPARE(item->pos(), QPointF(480 - box.width(), 10));
        item->setPos(-5, -5);
        QCOMPARE(item->pos(), QPointF(0, 0));
    }

    void positionSignalsTruncate()
    {
        DispTextWidget item;
        QSignalSpy xSpy(&item, &DispTextWidget::xChanged2);
        item.setX(12.7);
        QCOMPARE(xSpy.count(), 1);
        // The signal carries whole numbers with the fraction cut off: 12.7 arrives as 12, not 13.
        QCOMPARE(xSpy.first().first().toInt(), 12);
    }
};

QTEST_MAIN(DispTextWidgetTest)
#include "DispTextWidgetTest.moc"
