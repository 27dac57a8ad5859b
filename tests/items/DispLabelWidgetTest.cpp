#include "DispLabelWidget.h"

#include "DispColorSelectButton.h"
#include "DispFontSelectButton.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QtTest>

namespace {

QLabel* labelOf(DispLabelWidget& item)
{
    return qobject_cast<QLabel*>(item.proxy()->widget());
}

void paintOnce(QGraphicsScene& canvas)
{
    QImage image(canvas.sceneRect().size().toSize(), QImage::Format_ARGB32);
    QPainter painter(&image);
    canvas.render(&painter, QRectF(image.rect()), canvas.sceneRect());
}

} // namespace

class DispLabelWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void freshLabelIsBlackOnTransparent()
    {
        DispLabelWidget item;
        QLabel* label = labelOf(item);
        QVERIFY(label);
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
        QCOMPARE(labelOf(item)->styleSheet(), QStringLiteral("background-color:#00000000;color:#400080ff;"));
        QCOMPARE(item.color(), QColor(0, 128, 255, 64));
    }

    void pointsAreShownAsPixels()
    {
        DispLabelWidget item;
        QFont points(QStringLiteral("DejaVu Sans"));
        points.setPointSize(16);
        item.setFont(points);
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

        emit colorButton->colorChanged(QColor(Qt::blue));
        QCOMPARE(item->color(), QColor(Qt::blue));
        QCOMPARE(labelOf(*item)->styleSheet(), QStringLiteral("background-color:#00000000;color:#ff0000ff;"));

        QFont chosen(QStringLiteral("DejaVu Sans"));
        chosen.setPointSize(22);
        fontButton->setFont(chosen);
        emit fontButton->fontChanged(chosen);
        QCOMPARE(item->font().pixelSize(), 22);
    }
};

QTEST_MAIN(DispLabelWidgetTest)
#include "DispLabelWidgetTest.moc"
