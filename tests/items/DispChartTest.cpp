// The chart widget's sampling and plot geometry (the timer slot called directly), and the
// chart item that feeds it a watched sensor type.
#include "DispChart.h"
#include "DispChartWidget.h"
#include "DispColorSelectButton.h"
#include "SensorListFixture.h"

#include <QComboBox>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

QVector<QPointF> pointsOf(const QPainterPath& path)
{
    // A curve's control points are elements too, so there is one point per plotted value only when
    // the chart draws straight lines.
    QVector<QPointF> points;
    for (int i = 0; i < path.elementCount(); ++i)
        points.append(path.elementAt(i));
    return points;
}

void sample(DispChart& chart, float value)
{
    // The value is set before the timer slot runs, because the slot records whatever is current.
    // One call therefore stands for one second without waiting.
    chart.setCurrentValue(value);
    chart.onTimer();
}

QImage render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// A one-pixel antialiased line on a pixel edge tints both rows it touches.
bool tintedRed(QRgb p)
{
    // Red must lead both other channels by more than 60. White and gray have equal channels and
    // fail, while a line covering half a white pixel still passes.
    return qRed(p) - qGreen(p) > 60 && qRed(p) - qBlue(p) > 60;
}

bool near(qreal a, qreal b)
{
    // Steps such as 200 / 19 have no exact binary value, so positions are compared to a thousandth
    // of a pixel.
    return std::abs(a - b) < 1e-3;
}

bool bluish(QRgb p)
{
    return qBlue(p) > 150 && qRed(p) < 120 && qGreen(p) < 120;
}

template <class T>
QList<T*> widgetsInGrid(QGridLayout* grid)
{
    QList<T*> found;
    for (int i = 0; i < grid->count(); ++i) {
        // Looks only at widgets placed directly in the grid, in cell order; the tests below pick
        // lists and buttons by that index.
        if (auto* widget = qobject_cast<T*>(grid->itemAt(i)->widget()))
            found.append(widget);
    }
    return found;
}

void deleteGrid(QGridLayout* grid)
{
    // Deleting a layout does not delete the widgets it arranged, so each is deleted with its item
    // until takeAt returns null.
    while (QLayoutItem* item = grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    delete grid;
}

} // namespace

class DispChartTest : public QObject
{
    Q_OBJECT

private slots:
    void historyGrowsOnePointASecondUpToTwentyOne()
    {
        DispChart chart;
        chart.resize(200, 100);
        chart.setStraightLines(true);
        chart.onTimer();
        QCOMPARE(chart.sampleCount(), 1);
        QVERIFY(chart.linePath().isEmpty());
        for (int samples = 2; samples <= 25; ++samples) {
            chart.onTimer();
            // The path has one more point than there are samples, up to a limit: 2 samples give 3
            // points, 20 give 21, and the count stays at 21 for 25.
            QCOMPARE(chart.linePath().elementCount(), std::min(samples, 20) + 1);
        }
        // The oldest point at the left edge, the newest one step beyond the right edge.
        const QVector<QPointF> points = pointsOf(chart.linePath());
        QCOMPARE(points.first().x(), 0.0);
        // Twenty steps of 200 / 19 end at about 210.5, outside the 200-pixel chart.
        QVERIFY(near(points.last().x(), 20 * 200.0 / 19));
    }

    void newChartDrawsAFlatLineAlongTheBottom()
    {
        DispChart chart;
        chart.resize(200, 100);
        QCOMPARE(chart.currentValue(), 0.0f);
        QCOMPARE(chart.header(), QStringLiteral("000--"));
        chart.onTimer();
        const QImage before = render(chart);
        for (int y = 0; y < before.height(); ++y)
            QVERIFY(!tintedRed(before.pixel(195, y)));
        chart.onTimer();
        for (const QPointF& p : pointsOf(chart.linePath()))
            QCOMPARE(p.y(), 80.0);
        const QImage after = render(chart);
        // Two samples: the line enters from the right edge, growing leftwards a step a second.
        QVERIFY(tintedRed(after.pixel(195, 79)) || tintedRed(after.pixel(195, 80)));
        QVERIFY(!tintedRed(after.pixel(195, 40)));
        QVERIFY(!tintedRed(after.pixel(100, 80)));
    }

    void valuesMapOntoTheRange()
    {
        DispChart chart;
        chart.resize(200, 100);
        chart.setStraightLines(true);
        chart.setRange(0, 100);
        // An empty range and a reversed one are both refused, which leaves 0 to 100 in force.
        chart.setRange(5, 5);
        chart.setRange(10, 0);
        QCOMPARE(chart.minimum(), 0.0f);
        QCOMPARE(chart.maximum(), 100.0f);
        for (float v : {50.0f, 100.0f, 0.0f, 150.0f})
            sample(chart, v);
        QCOMPARE(chart.plotHeight(), 80);
        const QVector<QPointF> points = pointsOf(chart.linePath());
        QCOMPARE(points.size(), 5);
        // Point 0 is the ring slot before the first sample; then the four samples.
        QVERIFY(near(points[1].y(), 0.55 * 80));
        QVERIFY(near(points[2].y(), 0.10 * 80));
        QCOMPARE(points[3].y(), 80.0);
        QVERIFY(points[4].y() < 0);
        const double spacing = 200.0 / 19;
        for (int i = 1; i < points.size(); ++i)
            QVERIFY(near(points[i].x() - points[i - 1].x(), spacing));
        // The fill closes along the bottom of the plot.
        const QRectF filled = chart.fillPath().boundingRect();
        QCOMPARE(filled.bottom(), 80.0);
    }

    void curveEndsWithAZeroTangentAndTheHeaderSitsBelowThePlot()
    {
        DispChart chart;
        chart.resize(200, 100);
        chart.setRange(0, 100);
        for (float v : {10.0f, 90.0f, 40.0f})
            sample(chart, v);
        const QPainterPath curve = chart.linePath();
        // One starting element, then three for each cubic segment; three samples make four points
        // and so three segments.
        QCOMPARE(curve.elementCount(), 1 + 3 * 3);
        QCOMPARE(curve.elementAt(1).type, QPainterPath::CurveToElement);
        QCOMPARE(chart.tangents().last(), QPointF(0, 0));

        chart.setHeader(QStringLiteral("8888888888"));
        const QImage image = render(chart);
        int headerPixels = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // The default line is red, so blue pixels come from the header, and each must lie
                // below the plot's 80 rows.
                if (bluish(image.pixel(x, y))) {
                    QVERIFY2(y >= 80, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
                    ++headerPixels;
                }
            }
        }
        // Without this the loop would also pass if no header had been drawn.
        QVERIFY(headerPixels > 0);
    }

    void itemPlotsItsSourceType()
    {
        auto sensors = idleSensorManager();
        DispChartWidget item(nullptr, sensors.get());
        QVERIFY(item.objectName().startsWith(QLatin1String("chart_")));
        QCOMPARE(item.sourceType(), 1);
        // The item registers its source type with the manager, which counts the users of each
        // type. Changing the type below must release the old one as well as take the new one.
        QCOMPARE(sensors->refCount(1), 1);
        QCOMPARE(item.chart()->maximum(), 10000.0f);

        item.updateData(1, 3600.254, QStringLiteral("MHz"));
        // The header is rounded to two decimals while the chart keeps the value unrounded. The
        // update for type 2 that follows is ignored, as the item watches type 1.
        QCOMPARE(item.chart()->header(), QStringLiteral("3600.25 MHz"));
        QCOMPARE(item.chart()->currentValue(), 3600.254f);
        item.updateData(2, 50.0, QStringLiteral("°C"));
        QCOMPARE(item.chart()->header(), QStringLiteral("3600.25 MHz"));

        item.setSourceType(2);
        QCOMPARE(sensors->refCount(1), 0);
        QCOMPARE(sensors->refCount(2), 1);
        QCOMPARE(item.chart()->maximum(), 120.0f);
        QCOMPARE(item.chart()->header(), QStringLiteral("000--"));
        emit sensors->dataChanged(2, 61.5, QStringLiteral("°C"));
        QCOMPARE(item.chart()->header(), QStringLiteral("61.50 °C"));
    }

    void droppedSizeSurvivesThePaint()
    {
        QGraphicsScene canvas(0, 0, 480, 480);
        auto* item = new DispChartWidget(nullptr, nullptr);
        // The scene takes ownership of the item and deletes it when the test ends.
        canvas.addItem(item);
        QCOMPARE(item->sourceType(), 1);
        // Without a manager the maximum stays at 1 instead of type 1's 10000.
        QCOMPARE(item->chart()->maximum(), 1.0f);
        QImage image(480, 480, QImage::Format_ARGB32);
        QPainter painter(&image);
        canvas.render(&painter);
        painter.end();
        QCOMPARE(item->chart()->size(), QSize(200, 100));
        QCOMPARE(item->size(), QSizeF(200, 100));
    }

    void gridSettingsReachTheChart()
    {
        auto sensors = idleSensorManager();
        DispChartWidget item(nullptr, sensors.get());
        QGridLayout* grid = item.createAttributeLayout();
        const QList<QComboBox*> lists = widgetsInGrid<QComboBox>(grid);
        QCOMPARE(lists.size(), 2);
        QCOMPARE(lists[0]->count(), 6);
        lists[0]->setCurrentIndex(4);
        // The list starts with type 1, so index 4 selects type 5.
        QCOMPARE(item.sourceType(), 5);
        QCOMPARE(item.chart()->maximum(), 120.0f);
        QCOMPARE(sensors->refCount(5), 1);

        lists[1]->setCurrentIndex(1);
        for (int i = 0; i < 3; ++i)
            item.chart()->onTimer();
        // Index 1 of the second list selects straight lines: three samples give 4 elements, where
        // curves would give 10.
        QCOMPARE(item.chart()->linePath().elementCount(), 4);

        const QList<DispColorSelectButton*> colors = widgetsInGrid<DispColorSelectButton>(grid);
        QCOMPARE(colors.size(), 5);
        DispColorSelectButton* background = colors[2];
        background->setColor(Qt::green);
        // setColor alone is not relied on to notify the item, so the signal a user's choice would
        // send is emitted by hand.
        emit background->colorChanged(Qt::green);
        QCOMPARE(item.chart()->backgroundColor(), QColor(Qt::green));
        deleteGrid(grid);

        DispChartWidget bare(nullptr, nullptr);
        QGridLayout* bareGrid = bare.createAttributeLayout();
        // The types come from the manager, so without one the list is empty, yet the grid can
        // still be built.
        QCOMPARE(widgetsInGrid<QComboBox>(bareGrid).first()->count(), 0);
        deleteGrid(bareGrid);
    }
};

QTEST_MAIN(DispChartTest)
#include "DispChartTest.moc"
