// The dial framework: geometry, the value-to-angle scale, the layers' limits and what
// each layer draws.
#include "QcArcItem.h"
#include "QcBackgroundItem.h"
#include "QcDegreesItem.h"
#include "QcGaugeWidget.h"
#include "QcLabelItem.h"
#include "QcNeedleItem.h"
#include "QcValuesItem.h"
#include "RecordingPaintDevice.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

QImage render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

bool near(QRgb p, const QColor& c, int tolerance = 40)
{
    return std::abs(qRed(p) - c.red()) <= tolerance && std::abs(qGreen(p) - c.green()) <= tolerance
        && std::abs(qBlue(p) - c.blue()) <= tolerance && qAlpha(p) > 200;
}

} // namespace

class QcGaugeWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void anglesRunClockwiseFromNineOClock_data()
    {
        QTest::addColumn<float>("degrees");
        QTest::addColumn<QPointF>("point");
        const QRectF dial(0, 0, 100, 100);
        QTest::newRow("0: 9 o'clock") << 0.0f << QPointF(0, 50);
        QTest::newRow("90: 12 o'clock") << 90.0f << QPointF(50, 0);
        QTest::newRow("180: 3 o'clock") << 180.0f << QPointF(100, 50);
        QTest::newRow("270: 6 o'clock") << 270.0f << QPointF(50, 100);
    }
    void anglesRunClockwiseFromNineOClock()
    {
        QFETCH(float, degrees);
        QFETCH(QPointF, point);
        const QPointF got = QcItem::getPoint(degrees, QRectF(0, 0, 100, 100));
        QVERIFY2(std::abs(got.x() - point.x()) < 1e-3 && std::abs(got.y() - point.y()) < 1e-3,
                 qPrintable(QStringLiteral("(%1, %2)").arg(got.x()).arg(got.y())));
    }

    void defaultScaleSpansTwoHundredSeventyDegreesOverTheTop()
    {
        QcGaugeWidget gauge;
        QcNeedleItem* needle = gauge.addNeedle(50);
        QCOMPARE(needle->deg(0), -45.0f);
        QCOMPARE(needle->deg(50), 90.0f);
        QCOMPARE(needle->deg(100), 225.0f);
        // An empty or reversed range is refused and the old one kept.
        QVERIFY(!needle->setValueRange(5, 5));
        QVERIFY(!needle->setValueRange(10, 0));
        QVERIFY(!needle->setValueRange(std::numeric_limits<float>::quiet_NaN(), 1));
        QCOMPARE(needle->minValue(), 0.0f);
        QCOMPARE(needle->maxValue(), 100.0f);
        QVERIFY(needle->setValueRange(0, 120));
        QCOMPARE(needle->deg(120), 225.0f);
    }

    void positionsAreLimitedAndEveryLayerTakesACentredSquare()
    {
        QcGaugeWidget gauge;
        QCOMPARE(gauge.minimumSize(), QSize(50, 50));
        gauge.setMinimumSize(0, 0);
        gauge.resize(40, 80);
        QCOMPARE(gauge.addArc(150)->position(), 100.0f);
        QCOMPARE(gauge.addLabel(-5)->position(), 0.0f);
        gauge.addBackground(99);
        gauge.addColorBand(85);
        gauge.addDegrees(65);
        gauge.addValues(50);
        gauge.addNeedle(70);
        QCOMPARE(gauge.items().size(), 7);
        for (QcItem* item : gauge.items()) {
            QCOMPARE(item->type(), 50);
            QCOMPARE(item->resetRect(), QRectF(0, 20, 40, 40));
        }
        QcItem* arc = gauge.items().first();
        QCOMPARE(arc->adjustRect(50), QRectF(10, 30, 20, 20));
    }

    void ticksAndNumbersEveryTenUnits()
    {
        QcGaugeWidget gauge;
        gauge.resize(480, 480);
        QcDegreesItem* ticks = gauge.addDegrees(65);
        QcValuesItem* values = gauge.addValues(50);
        RecordingPaintDevice device;
        {
            QPainter painter(&device);
            ticks->draw(&painter);
            values->draw(&painter);
        }
        QCOMPARE(device.engine.lines, 11);
        QCOMPARE(device.engine.texts, QStringList({"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}));

        // A range far larger than the step stops at a bound instead of spinning.
        QVERIFY(ticks->setValueRange(0, 1e12f));
        RecordingPaintDevice huge;
        {
            QPainter painter(&huge);
            ticks->draw(&painter);
        }
        QCOMPARE(huge.engine.lines, QcScaleItem::kMaxMarks);
    }

    void needleKeepsItsRangeAndWritesItsLabel_data()
    {
        QTest::addColumn<float>("given");
        QTest::addColumn<float>("shown");
        QTest::addColumn<QString>("label");
        QTest::newRow("inside") << 12.5f << 12.5f << "12.5";
        QTest::newRow("above") << 150.0f << 100.0f << "100";
        QTest::newRow("below") << -3.0f << 0.0f << "0";
        QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << 0.0f << "0";
        QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << 100.0f << "100";
    }
    void needleKeepsItsRangeAndWritesItsLabel()
    {
        QFETCH(float, given);
        QFETCH(float, shown);
        QFETCH(QString, label);
        QcGaugeWidget gauge;
        QcLabelItem* text = gauge.addLabel(40);
        QcNeedleItem* needle = gauge.addNeedle(70);
        needle->setLabel(text);
        needle->setCurrentValue(given);
        QCOMPARE(needle->currentValue(), shown);
        QCOMPARE(text->text(), label);
    }

    void needleShapes()
    {
        QcGaugeWidget gauge;
        gauge.resize(200, 200);
        QcNeedleItem* needle = gauge.addNeedle(70);
        auto polygonsDrawn = [needle] {
            RecordingPaintDevice device;
            QPainter painter(&device);
            needle->draw(&painter);
            painter.end();
            return device.engine.polygons;
        };
        // An unknown shape on the first paint has nothing to draw.
        needle->setNeedle(9);
        QCOMPARE(polygonsDrawn(), 0);
        for (int type = 0; type <= 4; ++type) {
            needle->setNeedle(type);
            QCOMPARE(polygonsDrawn(), 1);
        }
        // Afterwards it draws the shape kept from the last paint.
        needle->setNeedle(-1);
        QCOMPARE(polygonsDrawn(), 1);
    }

    void backgroundShadesFromWhiteToItsOuterStop()
    {
        QcGaugeWidget gauge;
        gauge.resize(480, 480);
        QcBackgroundItem* disc = gauge.addBackground(97);
        disc->clearColors();
        disc->addColor(1.0f, Qt::black);
        disc->addColor(1.5f, Qt::red); // outside 0..1: ignored
        disc->addColor(-0.1f, Qt::red);
        QCOMPARE(disc->colors().size(), 1);
        const QImage image = render(gauge);
        QVERIFY(near(image.pixel(240, 240), Qt::white));
        // 0.2 of the gradient's 194 pixels.
        QVERIFY(near(image.pixel(240 + 39, 240), QColor(65, 131, 215)));
        QVERIFY(near(image.pixel(240 + 200, 240), Qt::black, 8));
        // Outside 97 % of the radius nothing is drawn.
        QCOMPARE(qAlpha(image.pixel(240 + 236, 240)), 0);
    }

    void arcRunsOverTheWholeScale()
    {
        QcGaugeWidget gauge;
        gauge.resize(480, 480);
        QcArcItem* arc = gauge.addArc(96);
        arc->setColor(Qt::green);
        const QImage image = render(gauge);
        const QRectF r = arc->adjustRect(96);
        for (float v : {1.0f, 50.0f, 99.0f}) {
            const QPoint p = QcItem::getPoint(arc->deg(v), r).toPoint();
            QVERIFY2(qGreen(image.pixel(p)) > 100, qPrintable(QString::number(v)));
        }
        // Nothing below the centre, between the ends of the scale.
        const QPoint bottom = QcItem::getPoint(270, r).toPoint();
        QCOMPARE(qAlpha(image.pixel(bottom)), 0);
    }
};

QTEST_MAIN(QcGaugeWidgetTest)
#include "QcGaugeWidgetTest.moc"
