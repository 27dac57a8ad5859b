/*
 * Checks a text label shown in a graphics scene through a proxy widget: its style sheet, font
 * sizes, growth with its text, attribute controls and cached picture. The simpler tests act on one
 * item and read back the item or the QLabel inside its proxy. The frame comparison builds two
 * equal canvases, one with the proxy's cache switched off, makes the same changes to both and
 * expects equal images. Changes travel as functions in the data table, so one test body serves
 * each row.
 */
#include "DispLabelWidget.h"

#include "DispColorSelectButton.h"
#include "DispFontSelectButton.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QtTest>

#include <functional>

namespace {

// The cast gives null if the proxy holds something other than a QLabel; the first test checks for
// that, the later ones use the pointer directly.
QLabel* labelOf(DispLabelWidget& item)
{
    return qobject_cast<QLabel*>(item.proxy()->widget());
}

// Draws the scene into an image that is thrown away. The image is not filled first because its
// pixels are never read.
void paintOnce(QGraphicsScene& canvas)
{
    QImage image(canvas.sceneRect().size().toSize(), QImage::Format_ARGB32);
    QPainter painter(&image);
    canvas.render(&painter, QRectF(image.rect()), canvas.sceneRect());
}

using LabelChange = std::function<void(DispLabelWidget*)>;

// A canvas as the frame tick draws it, a gradient under the labels so that blending shows.
struct LabelCanvas
{
    LabelCanvas()
    {
        scene.setSceneRect(0, 0, 200, 80);
        QLinearGradient gradient(0, 0, 200, 80);
        gradient.setColorAt(0, Qt::darkBlue);
        gradient.setColorAt(1, Qt::yellow);
        // Items start at z 0, so -1 keeps the gradient beneath each label whatever the order of
        // adding.
        scene.addRect(QRectF(0, 0, 200, 80), Qt::NoPen, gradient)->setZValue(-1);
    }
    // The change runs last, so a row can override the font, colour, text or position set here. The
    // scene owns the item once it is added.
    DispLabelWidget* add(const LabelChange& change)
    {
        auto* item = new DispLabelWidget();
        scene.addItem(item);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(18);
        item->setFont(font);
        item->setColor(QColor(240, 240, 240));
        item->setText(QStringLiteral("CPU 47.5 °C"));
        item->setPos(12, 9);
        change(item);
        return item;
    }
    // Filling the frame gives each pixel a known value before two frames are compared. A 100 by 40
    // frame has the scene's 5:2 shape, so it is drawn at exactly half scale with no margins.
    QImage render(QSize frameSize = QSize(200, 80))
    {
        QImage frame(frameSize, QImage::Format_RGB32);
        frame.fill(Qt::white);
        QPainter painter(&frame);
        scene.render(&painter, QRectF(frame.rect()), scene.sceneRect(), Qt::KeepAspectRatio);
        return frame;
    }
    QGraphicsScene scene;
};

// The same label drawn anew at every frame, without a kept picture.
void drawnEveryTime(DispLabelWidget* item)
{
    item->proxy()->setCacheMode(QGraphicsItem::NoCache);
}

} // namespace

// QTest columns and QFETCH carry values by metatype, so the function type must be declared here,
// at global scope and ahead of its first use.
Q_DECLARE_METATYPE(LabelChange)

class DispLabelWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void freshLabelIsBlackOnTransparent()
    {
        DispLabelWidget item;
        QLabel* label = labelOf(item);
        QVERIFY(label);
        // Qt's eight-digit colours put alpha first: #ff000000 is opaque black, #00000000 fully
        // transparent.
        QCOMPARE(label->styleSheet(), QStringLiteral("background-color:#00000000;color:#ff000000;"));
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        QCOMPARE(item.color(), QColor(Qt::black));
    }

    void colourRebuildsTheSheet()
    {
        DispLabelWidget item;
        item.setColor(QColor(255, 0, 0));
        QCOMPARE(labelOf(item)->styleSheet(), QStringLiteral("background-color:#00000000;color:#ffff0000;"));
        item.setColor(QColor(0, 128, 255, 64));
        // Alpha 64 is hex 40, then 0, 128 and 255 give 00, 80 and ff.
        QCOMPARE(labelOf(item)->styleSheet(), QStringLiteral("background-color:#00000000;color:#400080ff;"));
        QCOMPARE(item.color(), QColor(0, 128, 255, 64));
    }

    void pointsAreShownAsPixels()
    {
        DispLabelWidget item;
        QFont points(QStringLiteral("DejaVu Sans"));
        points.setPointSize(16);
        item.setFont(points);
        // QFont reports -1 for the unit that was not used to set the size, so 16 points must have
        // become 16 pixels with the number unchanged.
        QCOMPARE(item.font().pointSize(), -1);
        QCOMPARE(item.font().pixelSize(), 16);

        QFont pixels(QStringLiteral("DejaVu Sans"));
        pixels.setPixelSize(20);
        item.setFont(pixels);
        QCOMPARE(item.font().pixelSize(), 20);
        QCOMPARE(item.font().pointSize(), -1);
    }

    void longerTextGrowsLabelAndItem()
    {
        QGraphicsScene scene(0, 0, 800, 200);
        auto* item = new DispLabelWidget();
        scene.addItem(item);
        item->setText(QStringLiteral("ab"));
        paintOnce(scene);
        const QSize shortSize = item->labelSize();
        item->setText(QStringLiteral("a much longer line of text"));
        const QSize longSize = item->labelSize();
        QVERIFY(longSize.width() > shortSize.width());
        QCOMPARE(item->text(), QStringLiteral("a much longer line of text"));
        // The new size must be known right after setText, before painting; the item's own
        // rectangle is compared only after a paint.
        QCOMPARE(longSize, labelOf(*item)->sizeHint());
        paintOnce(scene);
        QCOMPARE(item->boundingRect().size(), QSizeF(longSize));
        QCOMPARE(item->size(), QSizeF(longSize));
    }

    void attributeGridAddsColourAndFontRow()
    {
        QGraphicsScene scene(0, 0, 480, 480);
        auto* item = new DispLabelWidget();
        scene.addItem(item);
        item->setColor(Qt::green);
        QWidget host;
        QGridLayout* grid = item->createAttributeLayout();
        host.setLayout(grid);
        auto* colorButton = qobject_cast<DispColorSelectButton*>(grid->itemAtPosition(3, 0)->widget());
        auto* fontButton = qobject_cast<DispFontSelectButton*>(grid->itemAtPosition(3, 1)->widget());
        QVERIFY(colorButton);
        QVERIFY(fontButton);
        QCOMPARE(colorButton->color(), QColor(Qt::green));
        QCOMPARE(fontButton->iconSize(), QSize(150, 30));
        QCOMPARE(grid->rowStretch(3), 0);
        QCOMPARE(grid->rowStretch(4), 1);

        // Emitting the signal by hand stands in for a user's choice, so no dialog has to open.
        emit colorButton->colorChanged(QColor(Qt::blue));
        QCOMPARE(item->color(), QColor(Qt::blue));
        QCOMPARE(labelOf(*item)->styleSheet(), QStringLiteral("background-color:#00000000;color:#ff0000ff;"));

        QFont chosen(QStringLiteral("DejaVu Sans"));
        chosen.setPointSize(22);
        fontButton->setFont(chosen);
        emit fontButton->fontChanged(chosen);
        QCOMPARE(item->font().pixelSize(), 22);
    }

    // A label keeps its picture between frames; the frames are those of a label drawn
    // anew every time, and the frame after a change of text, colour or font shows it.
    void keptPictureGivesTheSameFrames_data()
    {
        QTest::addColumn<LabelChange>("change");
        QTest::addColumn<LabelChange>("later");
        // Plain lambdas each have their own type, while a row's values must match the column type
        // exactly; hence the named LabelChange here and the explicit conversions below.
        const LabelChange none = [](DispLabelWidget*) {};
        const LabelChange newText = [](DispLabelWidget* item) { item->setText(QStringLiteral("GPU 61 %")); };
        QTest::newRow("light text, new text") << none << newText;
        QTest::newRow("translucent text, new colour")
            << LabelChange([](DispLabelWidget* item) { item->setColor(QColor(255, 40, 0, 110)); })
            << LabelChange([](DispLabelWidget* item) { item->setColor(QColor(0, 255, 0)); });
        QTest::newRow("bold font, new font")
            << LabelChange([](DispLabelWidget* item) {
                   QFont bold(QStringLiteral("DejaVu Sans"));
                   bold.setPixelSize(30);
                   bold.setBold(true);
                   item->setFont(bold);
               })
            << LabelChange([](DispLabelWidget* item) {
                   QFont small(QStringLiteral("DejaVu Serif"));
                   small.setPixelSize(11);
                   item->setFont(small);
               });
        QTest::newRow("off the pixel grid, new text")
            << LabelChange([](DispLabelWidget* item) { item->setPos(12.5, 9.25); }) << newText;
        QTest::newRow("moved") << none << LabelChange([](DispLabelWidget* item) { item->setPos(40, 30); });
        QTest::newRow("moved off the grid")
            << none << LabelChange([](DispLabelWidget* item) { item->setPos(40.5, 30.75); });
        QTest::newRow("half opaque, new text")
            << LabelChange([](DispLabelWidget* item) { item->setOpacity(0.5); }) << newText;
    }

    void keptPictureGivesTheSameFrames()
    {
        QFETCH(LabelChange, change);
        QFETCH(LabelChange, later);
        LabelCanvas kept;
        DispLabelWidget* cached = kept.add(change);
        LabelCanvas fresh;
        DispLabelWidget* uncached = fresh.add(change);
        drawnEveryTime(uncached);
        // Without this check both canvases might draw uncached, and the comparisons would prove
        // nothing about the kept picture.
        QVERIFY(cached->proxy()->cacheMode() != QGraphicsItem::NoCache);

        const QImage first = kept.render();
        QCOMPARE(first, fresh.render());
        QCOMPARE(kept.render(), first);
        later(cached);
        later(uncached);
        const QImage changed = kept.render();
        // If the change were invisible, a stale picture would pass the next comparison too.
        QVERIFY(changed != first);
        QCOMPARE(changed, fresh.render());
        // Drawn smaller, as a preview shows the canvas.
        QCOMPARE(kept.render(QSize(100, 40)), fresh.render(QSize(100, 40)));
        // Back at full size the frame must match again, so the picture made for the half-size
        // drawing may not linger.
        QCOMPARE(kept.render(), changed);
    }
};

QTEST_MAIN(DispLabelWidgetTest)
#include "DispLabelWidgetTest.moc"
