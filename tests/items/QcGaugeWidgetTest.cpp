// The dial framework: geometry, the value-to-angle scale, the layers' limits, what each
// layer draws, and the picture of the static layers matching the layers drawn afresh.
#include "QcArcItem.h"
#include "QcBackgroundItem.h"
#include "QcColorBand.h"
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
#include <functional>
#include <limits>

namespace {

QImage render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The widget's own paint, as a canvas frame gets it: a premultiplied picture, scaled by
// the painter or made for a device of ratio device pixels per widget pixel.
QImage painted(QWidget& widget, qreal scale = 1.0, qreal ratio = 1.0)
{
    QImage image((QSizeF(widget.size()) * scale * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    widget.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Every layer drawn afresh, bottom to top, at the widget's resolution: the paint without
// the static layers' picture.
QImage drawnLayerByLayer(QcGaugeWidget& gauge, qreal scale = 1.0, qreal ratio = 1.0)
{
    QImage image((QSizeF(gauge.size()) * scale * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.setDotsPerMeterX(qRound(gauge.logicalDpiX() / 0.0254));
    image.setDotsPerMeterY(qRound(gauge.logicalDpiY() / 0.0254));
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    for (QcItem* item : gauge.items())
        item->draw(&painter);
    return image;
}

// Every kind of layer, the value text and the needle on top, as the gauge item stacks them.
struct FullDial
{
    FullDial()
    {
        gauge.resize(300, 300);
        disc = gauge.addBackground(99);
        gauge.addBackground(19);
        arc = gauge.addArc(96);
        gauge.addColorBand(85);
        ticks = gauge.addDegrees(65);
        numbers = gauge.addValues(50);
        unit = gauge.addLabel(70);
        value = gauge.addLabel(40);
        needle = gauge.addNeedle(70);
        needle->setLabel(value);
        needle->setColor(QColor(243, 83, 50));
    }

    QcGaugeWidget gauge;
    QcBackgroundItem* disc = nullptr;
    QcArcItem* arc = nullptr;
    QcDegreesItem* ticks = nullptr;
    QcValuesItem* numbers = nullptr;
    QcLabelItem* unit = nullptr;
    QcLabelItem* value = nullptr;
    QcNeedleItem* needle = nullptr;
};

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

    void staticLayersArePaintedOnceAndMatchEveryLayerDrawn()
    {
        FullDial dial;
        QCOMPARE(painted(dial.gauge), drawnLayerByLayer(dial.gauge));
        QCOMPARE(dial.gauge.staticPictureBuilds(), 1);
        // Only the needle and its value text move: the picture stays.
        for (const float value : {0.0f, 37.5f, 100.0f}) {
            dial.needle->setCurrentValue(value);
            QCOMPARE(painted(dial.gauge), drawnLayerByLayer(dial.gauge));
        }
        // A sensor repeating its unit changes nothing.
        dial.unit->setText(dial.unit->text());
        QCOMPARE(painted(dial.gauge), drawnLayerByLayer(dial.gauge));
        QCOMPARE(dial.gauge.staticPictureBuilds(), 1);
        // A scaled painter gets every layer drawn at its own scale, not a blurred picture.
        QCOMPARE(painted(dial.gauge, 1.5), drawnLayerByLayer(dial.gauge, 1.5));
        QCOMPARE(dial.gauge.staticPictureBuilds(), 1);
    }

    // A device with two pixels to the widget's one gets a picture of its own pixels, as
    // sharp as every layer drawn there; back on a plain device the picture is painted anew.
    void thePictureFollowsTheDevicePixelRatio()
    {
        FullDial dial;
        dial.needle->setCurrentValue(40);
        QCOMPARE(painted(dial.gauge, 1.0, 2.0), drawnLayerByLayer(dial.gauge, 1.0, 2.0));
        QCOMPARE(dial.gauge.staticPictureBuilds(), 1);
        QCOMPARE(dial.gauge.staticPictureBytes(), qint64(600 * 600 * 4));
        QCOMPARE(painted(dial.gauge, 1.0, 2.0), drawnLayerByLayer(dial.gauge, 1.0, 2.0));
        QCOMPARE(dial.gauge.staticPictureBuilds(), 1);
        QCOMPARE(painted(dial.gauge), drawnLayerByLayer(dial.gauge));
        QCOMPARE(dial.gauge.staticPictureBuilds(), 2);
        QCOMPARE(dial.gauge.staticPictureBytes(), qint64(300 * 300 * 4));
    }

    // A gauge whose picture would pass the bound keeps none: every layer is drawn afresh,
    // and the picture of its smaller size is let go.
    void aHugeGaugeKeepsNoPicture()
    {
        FullDial dial;
        QCOMPARE(painted(dial.gauge), drawnLayerByLayer(dial.gauge));
        QCOMPARE(dial.gauge.staticPictureBytes(), qint64(300 * 300 * 4));
        dial.gauge.resize(2100, 2100);
        QVERIFY(qint64(2100) * 2100 > QcGaugeWidget::kMaxStaticPicturePixels);
        QCOMPARE(painted(dial.gauge), drawnLayerByLayer(dial.gauge));
        QCOMPARE(dial.gauge.staticPictureBytes(), qint64(0));
        QCOMPARE(dial.gauge.staticPictureBuilds(), 1);
        // The bound counts device pixels.
        dial.gauge.resize(1100, 1100);
        painted(dial.gauge, 1.0, 2.0);
        QCOMPARE(dial.gauge.staticPictureBytes(), qint64(0));
        QCOMPARE(dial.gauge.staticPictureBuilds(), 1);
        painted(dial.gauge);
        QCOMPARE(dial.gauge.staticPictureBytes(), qint64(1100 * 1100 * 4));
        QCOMPARE(dial.gauge.staticPictureBuilds(), 2);
    }

    void aChangeOfAStaticLayerPaintsThePictureAgain_data()
    {
        QTest::addColumn<QString>("change");
        for (const char* change : {"arc colour", "tick range", "number range", "disc colours", "unit text",
                                   "arc position", "size", "label leaves the needle"})
            QTest::newRow(change) << QString::fromLatin1(change);
    }
    void aChangeOfAStaticLayerPaintsThePictureAgain()
    {
        QFETCH(QString, change);
        FullDial dial;
        dial.needle->setCurrentValue(20);
        const QImage before = painted(dial.gauge);
        const QMap<QString, std::function<void()>> changes = {
            {"arc colour", [&] { dial.arc->setColor(Qt::green); }},
            {"tick range", [&] { dial.ticks->setValueRange(0, 35); }},
            {"number range", [&] { dial.numbers->setValueRange(0, 35); }},
            {"disc colours", [&] { dial.disc->clearColors(); dial.disc->addColor(1.0f, Qt::darkRed); }},
            {"unit text", [&] { dial.unit->setText(QStringLiteral("rpm")); }},
            {"arc position", [&] { dial.arc->setPosition(60); }},
            {"size", [&] { dial.gauge.resize(260, 300); }},
            // A label the needle no longer writes to is static again.
            {"label leaves the needle", [&] {
                 dial.needle->setLabel(nullptr);
                 dial.value->setText(QStringLiteral("idle"));
             }},
        };
        changes.value(change)();
        const QImage after = painted(dial.gauge);
        QVERIFY(after != before);
        QCOMPARE(after, drawnLayerByLayer(dial.gauge));
        QCOMPARE(dial.gauge.staticPictureBuilds(), 2);
    }
};

QTEST_MAIN(QcGaugeWidgetTest)
#include "QcGaugeWidgetTest.moc"
