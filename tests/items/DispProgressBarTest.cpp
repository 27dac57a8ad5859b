// The bar widget, its style record, the bar item that feeds it sensor values, and the
// canvas's making, finding and holding of bar items.
#include "BarStyleRecord.h"
#include "CanvasDrop.h"
#include "DispProgressBar.h"
#include "DispProgressBarWidget.h"
#include "DispScene.h"
#include "SensorListFixture.h"

#include <QGraphicsProxyWidget>
#include <QImage>
#include <QtTest>

#include <climits>
#include <cmath>
#include <limits>

namespace {

// DrawChildren without DrawWindowBackground leaves out the window's background, so pixels the bar
// does not paint keep the alpha 0 of the fill. Tests rely on that to tell an undrawn area from a
// gray one.
QImage paint(DispProgressBar& bar)
{
    QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    bar.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Turns a pixel into text for QVERIFY2, so a failed colour check shows the colour that was found.
QString describe(QRgb p)
{
    return QStringLiteral("argb %1 %2 %3 %4").arg(qAlpha(p)).arg(qRed(p)).arg(qGreen(p)).arg(qBlue(p));
}

// Near the start of the default gradient (green to yellow): green with little red.
bool isGradientStart(QRgb p)
{
    // Red climbs from 0 to 255 along the default gradient while green stays full, so red alone
    // tells the position: a quarter of the way is about 64, well under 110.
    return qAlpha(p) > 200 && qGreen(p) > 200 && qRed(p) < 110 && qBlue(p) < 40;
}

// Near its end: yellow.
bool isGradientEnd(QRgb p)
{
    return qAlpha(p) > 200 && qGreen(p) > 200 && qRed(p) > 180 && qBlue(p) < 40;
}

// Qt::gray is a0a0a4, with slightly more blue, hence the separate blue centre.
bool isGray(QRgb p)
{
    return qAlpha(p) > 200 && std::abs(qRed(p) - 0xa0) < 12 && std::abs(qGreen(p) - 0xa0) < 12
        && std::abs(qBlue(p) - 0xa4) < 12;
}

// The default record, field by field (big-endian, floats as doubles, colours as kind byte
// and five 16-bit fields).
QByteArray defaultRecordBytes()
{
    return QByteArray::fromHex(
        "00000101"                                  // flag A, transparent, flag B, fill
        "0000000000000000"                          // angle 0
        "4059000000000000"                          // maximum 100
        "4059000000000000"                          // length 100
        "403e000000000000"                          // height 30
        "0000000000000000"                          // gap 0
        "01ffffa0a0a0a0a4a40000"                    // background gray
        "01ffffffff000000000000"                    // border red
        "00000002"                                  // two stops
        "0000000000000000" "01ffff0000ffff00000000" // 0.0 green
        "3ff0000000000000" "01ffffffffffff00000000"); // 1.0 yellow
}

// Offsets into the default record.
constexpr int kAngleAt = 4;
// Four flag bytes come first, then 8-byte doubles: angle at 4, maximum at 12, length at 20, height
// at 28, gap at 36.
constexpr int kLengthAt = 20;
constexpr int kHeightAt = 28;
// The doubles end at 44 and two 11-byte colours follow, which puts the count at 66. Stops start at
// 70 and take 19 bytes each, an 8-byte position and a colour, so two of them end at 108.
constexpr int kCountAt = 66;

// Works on its own copy, so one good record can serve many rows. The hex must be as long as the
// field it replaces, or the offsets after it no longer hold.
QByteArray withField(QByteArray bytes, int at, const char* hex)
{
    const QByteArray field = QByteArray::fromHex(hex);
    bytes.replace(at, field.size(), field);
    return bytes;
}

} // namespace

// Tests the bar at three levels: the widget alone by its pixels and its record bytes, the item
// that feeds it sensor values, and the scene that creates, lists and confines such items. Pixel
// checks use points a little inside or outside a computed edge, so antialiasing does not decide
// them.
class DispProgressBarTest : public QObject
{
    Q_OBJECT

private slots:
    void defaultsAndAQuarterValue()
    {
        DispProgressBar bar;
        QCOMPARE(bar.size(), QSize(100, 100));
        QCOMPARE(bar.angle(), 0);
        QCOMPARE(bar.barLength(), 100);
        QCOMPARE(bar.barHeight(), 30);
        QVERIFY(!bar.isTransparent());
        QVERIFY(bar.isFill());
        QCOMPARE(bar.backColor(), QColor(Qt::gray));
        QCOMPARE(bar.borderColor(), QColor(Qt::red));
        QCOMPARE(bar.gradientStops(), (QGradientStops{{0.0, Qt::green}, {1.0, Qt::yellow}}));
        QCOMPARE(bar.percent(), 50.0f);

        // A quarter of the 96-pixel line is 24, hence -48 to -24. With the widget's centre at 50,
        // x 24 is still filled and x 28 is not.
        bar.setValue(25);
        QCOMPARE(bar.percent(), 25.0f);
        const QImage image = paint(bar);
        // The line runs from -48 to -24 in the bar's frame: x 2 to 26 in the widget.
        QVERIFY2(isGradientStart(image.pixel(4, 50)), qPrintable(describe(image.pixel(4, 50))));
        // Still green near the end of the filled part, which shows that the gradient spans the
        // whole bar; stretched over the filled part alone, it would be almost yellow here.
        QVERIFY2(isGradientStart(image.pixel(24, 50)), qPrintable(describe(image.pixel(24, 50))));
        QVERIFY2(isGray(image.pixel(28, 50)), qPrintable(describe(image.pixel(28, 50))));
        QVERIFY(isGray(image.pixel(90, 50)));
        // The band is 30 high and centred; above and below it nothing is drawn.
        QCOMPARE(qAlpha(image.pixel(50, 30)), 0);
        QCOMPARE(qAlpha(image.pixel(50, 70)), 0);
        // A 30-high band centred in 100 spans y 35 to 65, so y 36 lies on its upper border.
        const QRgb border = image.pixel(50, 36);
        QVERIFY2(qRed(border) > 200 && qGreen(border) < 60, qPrintable(describe(border)));
    }

    void valuesOutsideTheRangeAreNotClamped()
    {
        DispProgressBar bar;
        // 200 % of 96 is 192, so the line would run to x 194 and is cut off by the widget's edge.
        bar.setValue(200);
        QCOMPARE(bar.percent(), 200.0f);
        QImage image = paint(bar);
        // Past the frame's end up to the widget's edge, over the border.
        QVERIFY2(isGradientEnd(image.pixel(99, 50)), qPrintable(describe(image.pixel(99, 50))));

        bar.setValue(-25);
        QCOMPARE(bar.percent(), -25.0f);
        image = paint(bar);
        // Backwards from the start, over the border at the left edge; nothing forwards.
        QVERIFY2(isGradientStart(image.pixel(0, 50)), qPrintable(describe(image.pixel(0, 50))));
        QVERIFY(isGray(image.pixel(10, 50)));

        // Far beyond any widget: still drawn, cut at the edge.
        bar.setValue(1.0e30f);
        image = paint(bar);
        QVERIFY(isGradientEnd(image.pixel(99, 50)));
    }

    void emptyRangeAndNonNumbersShowNothing()
    {
        DispProgressBar bar;
        // A cleared maximum: the range 0..0 shows 0 % rather than dividing by zero.
        bar.setRange(0, 0);
        QCOMPARE(bar.maxValue(), 0.0f);
        bar.setValue(42);
        QCOMPARE(bar.percent(), 0.0f);
        QImage image = paint(bar);
        QVERIFY(isGray(image.pixel(10, 50)));

        // The range has to be real again, since the empty one shows 0 % for 42 and could hide what
        // these values do. The largest float is finite, but a hundred times it no longer fits a
        // float, and it too must show 0 %.
        bar.setRange(0, 100);
        for (float value : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::max()}) {
            bar.setValue(value);
            QVERIFY2(bar.percent() == 0.0f, qPrintable(QString::number(double(value))));
            paint(bar);
        }
        // min > max and NaN are refused; the old range stays.
        bar.setRange(10, 5);
        bar.setRange(std::numeric_limits<float>::quiet_NaN(), 5);
        QCOMPARE(bar.minValue(), 0.0f);
        QCOMPARE(bar.maxValue(), 100.0f);
        // The range alone changes nothing shown.
        bar.setValue(50);
        // The percentage is settled when a value is set. Were it worked out again here, 50 in 0 to
        // 200 would read 25.
        bar.setRange(0, 200);
        QCOMPARE(bar.percent(), 50.0f);
    }

    void quarterTurnsFillFromTheirStart()
    {
        DispProgressBar bar;
        bar.setValue(25);
        // At 90 degrees the filled quarter covers y 98 up to 74, so y 90 is green and y 40 gray.
        // The band now spans x 35 to 65, leaving x 20 and x 80 empty.
        bar.setAngle(90);
        QCOMPARE(bar.size(), QSize(100, 100));
        QImage image = paint(bar);
        // Upright, 30 wide, filling upwards from the bottom.
        QVERIFY2(isGradientStart(image.pixel(50, 90)), qPrintable(describe(image.pixel(50, 90))));
        QVERIFY(isGray(image.pixel(50, 40)));
        QCOMPARE(qAlpha(image.pixel(20, 50)), 0);
        QCOMPARE(qAlpha(image.pixel(80, 50)), 0);

        // Half a turn starts the line at the right, from x 98 back to 74.
        bar.setAngle(180);
        image = paint(bar);
        QVERIFY(isGradientStart(image.pixel(90, 50)));
        QVERIFY(isGray(image.pixel(40, 50)));

        // At 270 degrees it starts at the top and covers y 2 to 26.
        bar.setAngle(270);
        image = paint(bar);
        QVERIFY(isGradientStart(image.pixel(50, 10)));
        QVERIFY(isGray(image.pixel(50, 60)));
    }

    void transparentAndUnfilledFrames()
    {
        DispProgressBar bar;
        bar.setValue(25);
        // Transparent drops the background and the border alike; only the value line remains.
        bar.setTransparent(true);
        QImage image = paint(bar);
        QCOMPARE(qAlpha(image.pixel(60, 50)), 0);
        QCOMPARE(qAlpha(image.pixel(50, 36)), 0);
        QVERIFY(isGradientStart(image.pixel(10, 50)));

        // Transparency must go off first, because it would hide the border that an unfilled frame
        // is expected to keep.
        bar.setTransparent(false);
        bar.setFill(false);
        image = paint(bar);
        QCOMPARE(qAlpha(image.pixel(60, 50)), 0);
        QVERIFY(qRed(image.pixel(60, 36)) > 200);
    }

    void gradientColorsTakeEvenPositions()
    {
        DispProgressBar bar;
        // Three colours lie 1/2 apart. A single colour has no interval to divide and goes to 0.0,
        // and an empty list leaves no stops.
        bar.setGradientColors({Qt::red, Qt::green, Qt::blue});
        QCOMPARE(bar.gradientStops(), (QGradientStops{{0.0, Qt::red}, {0.5, Qt::green}, {1.0, Qt::blue}}));
        QCOMPARE(bar.gradientColors(), (QVector<QColor>{Qt::red, Qt::green, Qt::blue}));
        bar.setGradientColors({Qt::magenta});
        QCOMPARE(bar.gradientStops(), (QGradientStops{{0.0, Qt::magenta}}));
        bar.setGradientColors({});
        QVERIFY(bar.gradientStops().isEmpty());
        // No pixel is checked here; drawing a value without any gradient stop only has to return.
        bar.setValue(80);
        paint(bar);
    }

    void sizingKeepsASquare()
    {
        DispProgressBar bar;
        // The side is the larger of length and height: 200 against 30 gives 200, then a height of
        // 250 gives 250. With the height at 0 the length still counts, so both must be 0 for an
        // empty widget.
        bar.setBarLength(200);
        QCOMPARE(bar.size(), QSize(200, 200));
        bar.setBarHeight(250);
        QCOMPARE(bar.size(), QSize(250, 250));
        QCOMPARE(bar.barHeight(), 250);
        bar.setBarHeight(0);
        bar.setBarLength(0);
        QCOMPARE(bar.size(), QSize(0, 0));
        paint(bar);
        // No side beyond what any panel could show.
        bar.setBarLength(INT_MAX);
        // Lengths are capped at 8192; uncapped, a square with INT_MAX sides would be the result.
        QCOMPARE(bar.size(), QSize(8192, 8192));
    }

    void recordBytesAreFixed()
    {
        DispProgressBar bar;
        // The path argument must leave no trace in the bytes, since they are compared with a fixed
        // record.
        const QByteArray record = bar.saveSettings(QStringLiteral("res/"));
        QCOMPARE(record.size(), 108);
        QCOMPARE(record.toHex(), defaultRecordBytes().toHex());
        // A default BarStyleRecord has to encode to the same bytes, which keeps its defaults and
        // the widget's in step.
        QCOMPARE(BarStyleRecord().encode(), record);
    }

    void recordRoundTripKeepsStyleNotSizeNorMinimum()
    {
        // Each property set here differs from its default, so a field lost in saving or loading
        // cannot go unnoticed.
        DispProgressBar source;
        source.setTransparent(true);
        source.setFill(false);
        source.setAngle(270);
        source.setBarLength(300);
        source.setBarHeight(40);
        source.setBackColor(QColor(1, 2, 3));
        source.setBorderColor(QColor(4, 5, 6, 7));
        source.setGradientColors({Qt::blue, Qt::white, Qt::black});
        source.setRange(10, 250);
        const QByteArray bytes = source.saveSettings(QString());

        DispProgressBar target;
        // The value 20 in 5 to 60 is 15/55, about 27.3 %. Loading replaces the maximum with 250
        // yet must keep both that percentage and the minimum of 5, because the source's minimum of
        // 10 is not in the record.
        target.setRange(5, 60);
        target.setValue(20);
        QVERIFY(target.loadSettings(bytes, QStringLiteral("ignored/")));
        QCOMPARE(target.saveSettings(QString()), bytes);
        QCOMPARE(target.angle(), 270);
        QCOMPARE(target.barLength(), 300);
        QCOMPARE(target.barHeight(), 40);
        QVERIFY(target.isTransparent());
        QVERIFY(!target.isFill());
        QCOMPARE(target.borderColor(), QColor(4, 5, 6, 7));
        QCOMPARE(target.gradientColors(), (QVector<QColor>{Qt::blue, Qt::white, Qt::black}));
        QCOMPARE(target.maxValue(), 250.0f);
        QCOMPARE(target.minValue(), 5.0f);
        QCOMPARE(target.size(), QSize(100, 100));
        QCOMPARE(target.percent(), 100.0f * 15.0f / 55.0f);
        // Loading leaves the widget at 100 by 100. Setting even the same angle applies the size,
        // here the loaded length of 300.
        target.setAngle(target.angle());
        QCOMPARE(target.size(), QSize(300, 300));

        // The flags the bar does not use travel too; the gap comes from the record only.
        QByteArray odd = bytes;
        // Bytes 0 and 2 are the two unused flags, each turned to the opposite of its default.
        odd[0] = 1;
        odd[2] = 0;
        // The gap is the double at offset 36, and 4010000000000000 is 4.0.
        odd.replace(36, 8, QByteArray::fromHex("4010000000000000"));
        QVERIFY(target.loadSettings(odd, QString()));
        QCOMPARE(target.saveSettings(QString()), odd);
        QCOMPARE(target.gap(), 4.0f);
        // Bytes after the last stop are ignored.
        QVERIFY(target.loadSettings(bytes + QByteArray(5, 'x'), QString()));
    }

    void damagedRecordsAreRefusedWhole_data()
    {
        QTest::addColumn<QByteArray>("record");
        const QByteArray good = defaultRecordBytes();
        QTest::newRow("empty") << QByteArray();
        // The first stop ends at 89, so 90 bytes cut the second one after its first byte.
        QTest::newRow("cut in the stops") << good.left(90);
        // Only 38 bytes follow the count, room for two stops of 19. Larger counts must be refused
        // rather than used to read or reserve memory.
        QTest::newRow("count 0x7FFFFFFF") << withField(good, kCountAt, "7fffffff");
        QTest::newRow("count 0x08000000") << withField(good, kCountAt, "08000000");
        QTest::newRow("negative count") << withField(good, kCountAt, "ffffffff");
        QTest::newRow("length NaN") << withField(good, kLengthAt, "7ff8000000000000");
        // 1e300 is a valid double but far above the float limit of about 3.4e38.
        QTest::newRow("height 1e300") << withField(good, kHeightAt, "7e37e43c8800759c");
        QTest::newRow("angle infinite") << withField(good, kAngleAt, "7ff0000000000000");
        QTest::newRow("stop at NaN") << withField(good, 70, "7ff8000000000000");
        // Offset 44 is the kind byte of the background colour.
        QTest::newRow("colour kind outside the enum") << withField(good, 44, "7f");
    }

    void damagedRecordsAreRefusedWhole()
    {
        QFETCH(QByteArray, record);
        DispProgressBar bar;
        // Starts from a style unlike the default, so a record applied in part before its refusal
        // would change the saved bytes.
        bar.setGradientColors({Qt::blue, Qt::cyan});
        bar.setAngle(90);
        const QByteArray before = bar.saveSettings(QString());
        QVERIFY(!bar.loadSettings(record, QString()));
        QCOMPARE(bar.saveSettings(QString()), before);
        QCOMPARE(bar.size(), QSize(100, 100));
    }

    void extremeButFiniteRecordsStayBounded()
    {
        // 3e38 fits a float: taken, held to the largest side a canvas has and to a turn.
        DispProgressBar bar;
        // The angle has the same bits as the length except for the sign, so it is -3e38 and must
        // still end up within 0 to 359.
        const QByteArray huge = withField(withField(defaultRecordBytes(), kLengthAt, "47ec363cbf21f28a"), kAngleAt,
                                          "c7ec363cbf21f28a");
        QVERIFY(bar.loadSettings(huge, QString()));
        QCOMPARE(bar.barLength(), 8192);
        QVERIFY(bar.angle() >= 0 && bar.angle() < 360);
        QCOMPARE(bar.size(), QSize(100, 100));
        bar.setValue(37);
        paint(bar);
        // The first setter after loading applies the size, and the loaded length of 8192 outweighs
        // the height of 10.
        bar.setBarHeight(10);
        QCOMPARE(bar.size(), QSize(8192, 8192));
        // Stops the record puts outside 0..1 are dropped as a gradient would drop them.
        QByteArray outside = withField(defaultRecordBytes(), 70, "3ff8000000000000");
        // 3ff8000000000000 is 1.5, written over the green stop's position; only yellow at 1.0
        // remains.
        QVERIFY(bar.loadSettings(outside, QString()));
        QCOMPARE(bar.gradientColors(), QVector<QColor>{QColor(Qt::yellow)});
    }

    void barItemShowsTheBoundReading()
    {
        auto sensors = idleSensorManager();
        setSensorLists({fixtureReading(67.8, QStringLiteral("°C")), fixtureReading(5.0, QStringLiteral("V"))},
                       {fixtureBinding(0, 0), fixtureBinding(6, SensorBinding::BindingTextOnly, QStringLiteral("CPU")),
                        fixtureBinding(7, SensorBinding::BindingNotFound)});
        DispProgressBarWidget item(nullptr, sensors.get());
        QVERIFY(item.objectName().startsWith(QStringLiteral("progress_bar_")));
        QCOMPARE(item.sensorItem(), 0);
        QCOMPARE(item.proxy()->widget(), static_cast<QWidget*>(item.progressBar()));
        // Before the first pass the bar still shows its default of 50 %.
        QCOMPARE(item.progressBar()->percent(), 50.0f);
        emit sensors->updateDisplayData();
        QCOMPARE(item.progressBar()->percent(), float(67.8));

        // A new kind shows at once, without waiting for the next pass.
        item.setSensorItem(6);
        // A text-only binding has no number to show, so the bar goes to 0, and the next pass must
        // not alter that.
        QCOMPARE(item.progressBar()->percent(), 0.0f);
        emit sensors->updateDisplayData();
        QCOMPARE(item.progressBar()->percent(), 0.0f);
        item.setSensorItem(0);
        QCOMPARE(item.progressBar()->percent(), float(67.8));
        item.setSensorItem(7);
        QCOMPARE(item.progressBar()->percent(), 0.0f);
        // A kind without binding does not go on showing the kind before it.
        item.setSensorItem(0);
        item.setSensorItem(12);
        QCOMPARE(item.progressBar()->percent(), 0.0f);
        // A pass without a value for the kind keeps what the bar shows.
        item.setSensorItem(0);
        // The lists are shared globals. Their contents are kept here and put back below, because
        // the later steps need kind 0 bound again.
        const QVector<SensorReading> readings = sensorReadingList.snapshot();
        const QVector<SensorBinding> bindings = sensorBindingList.snapshot();
        setSensorLists(readings, {fixtureBinding(7, 0)});
        emit sensors->updateDisplayData();
        QCOMPARE(item.progressBar()->percent(), float(67.8));
        setSensorLists(readings, bindings);

        // A new maximum shows the value's share of the new range at once.
        item.setMaxValue(250);
        QCOMPARE(item.progressBar()->maxValue(), 250.0f);
        // 67.8 of 250 is 27.12 %. The item works the share out anew, whereas setRange on the bar
        // alone leaves the percentage as it was.
        QCOMPARE(item.progressBar()->percent(), float(67.8) * 100.0f / 250.0f);
        // A maximum below the minimum of 0 is refused, and 250 stays.
        item.setMaxValue(-5);
        QCOMPARE(item.progressBar()->maxValue(), 250.0f);
        item.setSensorItem(0);
        emit sensors->updateDisplayData();
        QCOMPARE(item.progressBar()->percent(), float(67.8) * 100.0f / 250.0f);
        // A cleared maximum.
        item.setMaxValue(0);
        emit sensors->updateDisplayData();
        QCOMPARE(item.progressBar()->percent(), 0.0f);

        // Two names in each counter's sequence.
        DispProgressBarWidget next(nullptr, nullptr);
        // The prefix progress_bar_ has 13 characters, so the rest is the number. No other bar item
        // may be created between these two, or the numbers would not be adjacent.
        const int first = item.objectName().mid(13).toInt();
        QCOMPARE(next.objectName(), QStringLiteral("progress_bar_%1").arg(first + 1));
    }

    void barItemRecord()
    {
        DispProgressBarWidget item(nullptr, nullptr);
        item.setPos(15, 25);
        item.progressBar()->setBarLength(160);
        item.setSensorItem(9);
        item.progressBar()->setBackColor(Qt::blue);
        const QByteArray record = item.saveData(QString());
        QCOMPARE(record.mid(4, 4), QByteArray::fromHex("00000008"));
        // The first two bytes hold the total size, low byte first: a size of 300 would be stored
        // as 2c 01. The size includes the 4 leading bytes, which loadData does not take.
        QCOMPARE(int(quint8(record[0]) | quint8(record[1]) << 8), record.size());

        DispProgressBarWidget copy(nullptr, nullptr);
        copy.setPos(5, 5);
        // The copy stands at (5, 5) and the record holds (15, 25); their sum is the (20, 30)
        // expected below.
        copy.loadData(record.mid(4), QString());
        QCOMPARE(copy.objectName(), item.objectName());
        QCOMPARE(copy.pos(), QPointF(20, 30)); // moved by the stored position
        // Loading through the item also resizes the bar, unlike loadSettings on the bar itself.
        QCOMPARE(copy.progressBar()->size(), QSize(160, 160));
        QCOMPARE(copy.sensorItem(), 9);
        QCOMPARE(copy.progressBar()->backColor(), QColor(Qt::blue));
        QCOMPARE(copy.progressBar()->barLength(), 160);

        // Cut short: nothing is applied.
        DispProgressBarWidget untouched(nullptr, nullptr);
        untouched.loadData(record.mid(4, 30), QString());
        QCOMPARE(untouched.progressBar()->size(), QSize(100, 100));
        QCOMPARE(untouched.pos(), QPointF(0, 0));
    }

    void canvasMakesFindsAndDropsBars()
    {
        DispScene canvas(nullptr, false);
        canvas.setSceneRect(0, 0, 480, 480);
        DispProgressBarWidget* made = canvas.addProgressBarWidget(QPointF(30, 40));
        QVERIFY(made->isSelected());
        QCOMPARE(made->pos(), QPointF(30, 40));
        dropEntry(canvas, QStringLiteral("Bar"), QPointF(10, 20));
        const QList<DispWidget*> bars = canvas.barItems();
        QCOMPARE(bars.size(), 2);
        QVERIFY(bars.contains(made));
        // Takes whichever entry is not the first bar, so the test does not depend on the list's
        // order.
        auto* dropped = qobject_cast<DispProgressBarWidget*>(bars.at(bars.at(0) == made ? 1 : 0));
        QVERIFY(dropped);
        QCOMPARE(dropped->pos(), QPointF(10, 20));
        canvas.removeAllItems();
        // Deferred deletions wait for an event loop, and none is running inside a test function.
        // Sending them by hand finishes any that the removal queued before the bars are counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(canvas.barItems().isEmpty());
        canvas.clearThread();
    }

    void selectedBarKeepsItsBandOnTheCanvas_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<QPointF>("asked");
        QTest::addColumn<QPointF>("placed");
        // The band takes 30 of the square's 100 pixels, leaving 35 empty on either side that may
        // hang over the edge. On a 480 canvas that allows y from -35 to 415, while x, along the
        // bar, stays within 0 to 380.
        QTest::newRow("0, above and left") << 0 << QPointF(-100, -100) << QPointF(0, -35);
        QTest::newRow("0, below and right") << 0 << QPointF(500, 500) << QPointF(380, 415);
        QTest::newRow("0, inside the band rule") << 0 << QPointF(200, -30) << QPointF(200, -30);
        QTest::newRow("180") << 180 << QPointF(500, -100) << QPointF(380, -35);
        // An upright bar swaps the limits: x from -35 to 415 and y from 0 to 380.
        QTest::newRow("90, above and left") << 90 << QPointF(-100, -100) << QPointF(-35, 0);
        QTest::newRow("90, below and right") << 90 << QPointF(500, 500) << QPointF(415, 380);
        QTest::newRow("270") << 270 << QPointF(-100, 500) << QPointF(-35, 380);
    }

    void selectedBarKeepsItsBandOnTheCanvas()
    {
        QFETCH(int, angle);
        QFETCH(QPointF, asked);
        QFETCH(QPointF, placed);
        DispScene canvas(nullptr, false);
        canvas.setSceneRect(0, 0, 480, 480);
        DispProgressBarWidget* bar = canvas.addProgressBarWidget(QPointF(0, 0));
        bar->progressBar()->setAngle(angle);
        QCOMPARE(bar->boundingRect().size(), QSizeF(100, 100));
        // The bar is held within setPos itself, so the corrected position can be read straight
        // away.
        bar->setPos(asked);
        QCOMPARE(bar->pos(), placed);
        canvas.clearThread();
    }

    void barsNotFirstSelectedAreNotHeld()
    {
        DispScene canvas(nullptr, false);
        canvas.setSceneRect(0, 0, 480, 480);
        DispProgressBarWidget* first = canvas.addProgressBarWidget(QPointF(0, 0));
        // A new bar arrives selected, and the selected bar is held on the canvas; clearing the
        // selection lets this one leave it.
        canvas.clearSelection();
        first->setPos(-100, 600);
        QCOMPARE(first->pos(), QPointF(-100, 600));
        // Another bar is the selected one.
        canvas.addProgressBarWidget(QPointF(0, 0));
        // Adding the second bar selected that one, so the first is still free to move outside.
        first->setPos(-200, 700);
        QCOMPARE(first->pos(), QPointF(-200, 700));
        canvas.clearThread();
    }
};

// QTEST_MAIN supplies the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(DispProgressBarTest)
#include "DispProgressBarTest.moc"
