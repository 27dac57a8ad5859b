// The ring widget, its style record and the ring item that feeds it sensor values.
#include "ArcStyleRecord.h"
#include "DispArcWidget.h"
#include "DispCircularProgressBar.h"
#include "SensorListFixture.h"

#include <QGraphicsProxyWidget>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

constexpr int kSide = 200;
constexpr int kLine = 20;
// Half the side less half the line width, 100 - 10 = 90, is the middle of the stroke, where
// neither edge's smoothing affects the colour.
constexpr double kRadius = kSide / 2.0 - kLine / 2.0;

QImage paint(DispCircularProgressBar& ring)
{
    // Starting from transparent pixels lets the tests read from the alpha alone whether the ring
    // painted a spot.
    QImage image(ring.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    ring.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The pixel on the middle of the ring at degrees clockwise from 12 o'clock.
QRgb ringPixel(const QImage& image, double clockwiseDegrees)
{
    const double a = qDegreesToRadians(clockwiseDegrees);
    const double c = kSide / 2.0;
    // Sine and cosine change places against the usual formula because the angle starts at 12
    // o'clock, and the cosine is subtracted because y grows downwards. 0 degrees gives (100, 10),
    // the middle of the stroke at the top.
    return image.pixel(int(c + kRadius * std::sin(a)), int(c - kRadius * std::cos(a)));
}

bool isGray(QRgb p)
{
    // Red and green must lie within 11 of 0xa0, and the alpha test rejects spots that were hardly
    // painted. The swept colours fail, as green, yellow and red each have a channel far from 0xa0.
    return qAlpha(p) > 200 && std::abs(qRed(p) - 0xa0) < 12 && std::abs(qGreen(p) - 0xa0) < 12;
}

void makeBig(DispCircularProgressBar& ring)
{
    // ringPixel() assumes exactly this side and line width, so a test must call this before it
    // samples pixels.
    ring.resize(kSide, kSide);
    ring.setLineWidth(kLine);
}

// The default record, written out field by field (big-endian, colours as kind byte and
// five 16-bit fields, floats as doubles).
QByteArray defaultRecordBytes()
{
    // The damaged records below cut and patch these bytes by offset: three flags, two colours of
    // 11 bytes, the stop count at 25, stops of 19 bytes from 29, then five doubles from 86.
    // Together that is 126 bytes.
    return QByteArray::fromHex(
        "010100"                                  // round cap, solid, not transparent
        "01ffffa0a0a0a0a4a40000"                  // background gray
        "01ffffffffffffffff0000"                  // text white
        "00000003"                                // three stops
        "3ff0000000000000" "01ffff0000ffff00000000" // 1.0 green
        "3fe0000000000000" "01ffffffffffff00000000" // 0.5 yellow
        "0000000000000000" "01ffffffff000000000000" // 0.0 red
        "4024000000000000"                        // line width 10
        "4056800000000000"                        // start angle 90
        "4076800000000000"                        // span 360
        "0000000000000000"                        // minimum 0
        "4059000000000000");                      // maximum 100
}

} // namespace

class DispArcWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void defaultsAndAQuarterValue()
    {
        DispCircularProgressBar ring;
        QCOMPARE(ring.size(), QSize(80, 80));
        QVERIFY(ring.roundCap());
        QVERIFY(ring.isSolid());
        QVERIFY(!ring.isTransparent());
        QCOMPARE(ring.lineWidth(), 10);
        QCOMPARE(ring.textFont().family(), QStringLiteral("Microsoft YaHei"));
        QCOMPARE(ring.gradientColors(), (QVector<QColor>{Qt::green, Qt::yellow, Qt::red}));

        makeBig(ring);
        ring.setValue(25, QStringLiteral("u"));
        // 25 of 100 is a quarter turn. It is negative because Qt counts arc angles
        // counter-clockwise and the ring runs clockwise.
        QCOMPARE(ring.sweep(), -90.0f);
        QCOMPARE(ring.displayText(), QStringLiteral("25u"));
        const QImage image = paint(ring);
        // Clockwise from 12 o'clock to 3 o'clock, starting green; the rest is background.
        const QRgb swept = ringPixel(image, 45);
        // Some red is expected: the gradient blends from green at stop 1.0 towards yellow at 0.5,
        // so 45 degrees into the sweep the colour is no longer pure green.
        QVERIFY2(qGreen(swept) > 200 && qRed(swept) < 128, qPrintable(QString::number(swept, 16)));
        QVERIFY(isGray(ringPixel(image, 135)));
        QVERIFY(isGray(ringPixel(image, 315)));
        // Just right of 12 o'clock, in the middle of the stroke, sits the dot at the start of the
        // ring. It has the pure start colour, so the limit for red is tighter than above.
        const QRgb dot = image.pixel(kSide / 2 + 2, kLine / 2);
        QVERIFY2(qGreen(dot) > 200 && qRed(dot) < 60, qPrintable(QString::number(dot, 16)));
    }

    void valuesOutsideTheRange()
    {
        DispCircularProgressBar ring;
        ring.setValue(-20, QString());
        // Only the lower end is clamped: -20 becomes 0 in both value and text, while 150 below is
        // kept and sweeps 1.5 turns, -540 degrees.
        QCOMPARE(ring.value(), 0.0f);
        QCOMPARE(ring.sweep(), 0.0f);
        QCOMPARE(ring.displayText(), QStringLiteral("0"));
        ring.setValue(150, QString());
        QCOMPARE(ring.sweep(), -540.0f);
        // Nothing is compared here; the point is that painting more than a full turn returns
        // normally.
        paint(ring);
        // A value no int holds still paints.
        ring.setValue(std::numeric_limits<float>::max(), QString());
        paint(ring);
    }

    void emptyRangeSweepsNothing()
    {
        DispCircularProgressBar ring;
        ring.setRange(0, 0);
        QCOMPARE(ring.maxValue(), 0.0f);
        ring.setValue(42, QStringLiteral("%"));
        // A range of 0 to 0 has no width to divide by, so the sweep is 0 while the text still
        // shows the value.
        QCOMPARE(ring.sweep(), 0.0f);
        QCOMPARE(ring.displayText(), QStringLiteral("42%"));
        // min > max is refused.
        ring.setRange(10, 5);
        // The refused call leaves the earlier range in force, so the maximum stays 0 rather than
        // becoming 5.
        QCOMPARE(ring.maxValue(), 0.0f);
    }

    void gradientStopsAndTheirFallback()
    {
        DispCircularProgressBar ring;
        ring.setGradientColors({Qt::blue, Qt::cyan});
        // Colours are spread evenly from stop 1.0 down to 0.0 in the order given, so the first one
        // is where the clockwise sweep starts. Three colours land on 1.0, 0.5 and 0.0, a single
        // one on 1.0.
        QCOMPARE(ring.gradientStops(), (QGradientStops{{1.0, Qt::blue}, {0.0, Qt::cyan}}));
        QCOMPARE(ring.gradientColors(), (QVector<QColor>{Qt::blue, Qt::cyan}));
        ring.setGradientColors({Qt::magenta});
        QCOMPARE(ring.gradientStops(), (QGradientStops{{1.0, Qt::magenta}}));
        // No stops: the start dot takes the background colour, and painting holds.
        ring.setGradientColors({});
        QVERIFY(ring.gradientStops().isEmpty());
        QCOMPARE(ring.startColor(), QColor(Qt::gray));
        makeBig(ring);
        ring.setValue(50, QString());
        paint(ring);
    }

    void transparentAndDashedRings()
    {
        DispCircularProgressBar ring;
        makeBig(ring);
        ring.setTransparent(true);
        ring.setValue(25, QString());
        QImage image = paint(ring);
        // Past the quarter sweep a transparent ring paints no background, whereas the default ring
        // is gray at this spot.
        QCOMPARE(qAlpha(ringPixel(image, 135)), 0);
        QVERIFY(qAlpha(ringPixel(image, 45)) > 200);

        // Flat caps, not solid: dashes of half the line width; solid: no gaps.
        auto gapsAroundFullCircle = [&ring](bool solid) {
            // Patches the first two flags in a saved record and loads it back. The ring is still
            // transparent from above, so a gap between dashes shows as low alpha and not as gray.
            QByteArray bytes = ring.saveSettings(QString());
            bytes[0] = 0;           // round cap off
            bytes[1] = char(solid);
            ring.loadSettings(bytes, QString());
            ring.setValue(99.9f, QString());
            const QImage full = paint(ring);
            int gaps = 0;
            // Samples every 5 degrees from 10 to 335. 99.9 of 100 stops just short of a full turn,
            // and leaving out the region around 12 o'clock keeps the seam from being counted as a
            // gap.
            for (int degrees = 10; degrees < 340; degrees += 5)
                gaps += qAlpha(ringPixel(full, degrees)) < 40 ? 1 : 0;
            return gaps;
        };
        QVERIFY(gapsAroundFullCircle(false) > 5);
        QCOMPARE(gapsAroundFullCircle(true), 0);
    }

    void recordBytesAreFixed()
    {
        DispCircularProgressBar ring;
        const QByteArray record = ring.saveSettings(QStringLiteral("res/"));
        QCOMPARE(record.size(), 126);
        // The path given to saveSettings does not appear in the bytes. Comparing hex makes a
        // mismatch readable in the test's output.
        QCOMPARE(record.toHex(), defaultRecordBytes().toHex());
        // A default ArcStyleRecord and a new widget must hold the same defaults; changing one
        // without the other fails here.
        QCOMPARE(ArcStyleRecord().encode(), record);
    }

    void recordRoundTripKeepsTheReceiversValue()
    {
        DispCircularProgressBar source;
        source.setRoundCap(false);
        source.setTransparent(true);
        source.setBackColor(QColor(1, 2, 3));
        source.setTextColor(QColor(4, 5, 6, 7));
        source.setGradientColors({Qt::blue, Qt::white, Qt::black});
        source.setLineWidth(7.5f);
        source.setRange(0, 250);
        QByteArray bytes = source.saveSettings(QString());
        DispCircularProgressBar target;
        // Value and unit are not in the record, so the target has to come out of loadSettings with
        // its own 12 MHz and the source's style.
        target.setValue(12, QStringLiteral("MHz"));
        QVERIFY(target.loadSettings(bytes, QStringLiteral("ignored/")));
        QCOMPARE(target.saveSettings(QString()), bytes);
        QVERIFY(!target.roundCap());
        QVERIFY(target.isTransparent());
        QCOMPARE(target.textColor(), QColor(4, 5, 6, 7));
        QCOMPARE(target.gradientColors(), (QVector<QColor>{Qt::blue, Qt::white, Qt::black}));
        QCOMPARE(target.maxValue(), 250.0f);
        QCOMPARE(target.value(), 12.0f);
        QCOMPARE(target.unit(), QStringLiteral("MHz"));
        // Bytes after the last field are ignored.
        QVERIFY(target.loadSettings(bytes + QByteArray(5, 'x'), QString()));
    }

    void damagedRecordsAreRefusedWhole_data()
    {
        QTest::addColumn<QByteArray>("record");
        const QByteArray good = defaultRecordBytes();
        QByteArray hugeCount = good;
        // The stop count follows the flags and two colours: 3 + 11 + 11 = 25. A reader that
        // reserved room for this count before checking it would ask for a huge amount of memory.
        hugeCount.replace(25, 4, QByteArray::fromHex("7fffffff"));
        QByteArray negativeCount = good;
        negativeCount.replace(25, 4, QByteArray::fromHex("ffffffff"));
        QByteArray nanWidth = good;
        // 29 bytes before the stops plus 3 * 19 for the stops gives 86, the line width.
        nanWidth.replace(86, 8, QByteArray::fromHex("7ff8000000000000"));
        QByteArray hugeMaximum = good;
        // The maximum is the last double, at 126 - 8 = 118. This is the largest finite double,
        // which no float can hold.
        hugeMaximum.replace(118, 8, QByteArray::fromHex("7fefffffffffffff"));
        QByteArray unknownKind = good;
        // The first byte after the three flags is the kind of the background colour.
        unknownKind[3] = char(0x7f);
        QTest::newRow("colour kind outside the enum") << unknownKind;
        QTest::newRow("empty") << QByteArray();
        // The second stop occupies bytes 48 to 66, so 60 bytes end inside it. The next row's 120
        // bytes keep only two of the maximum's eight.
        QTest::newRow("cut inside the stops") << good.left(60);
        QTest::newRow("cut before the maximum") << good.left(120);
        QTest::newRow("count 0x7FFFFFFF") << hugeCount;
        QTest::newRow("negative count") << negativeCount;
        QTest::newRow("line width NaN") << nanWidth;
        QTest::newRow("maximum beyond float") << hugeMaximum;
    }

    void damagedRecordsAreRefusedWhole()
    {
        QFETCH(QByteArray, record);
        DispCircularProgressBar ring;
        // The damaged records are built from the defaults, so the ring gets other colours first. A
        // record applied even in part could then change the saved bytes compared below.
        ring.setGradientColors({Qt::blue, Qt::cyan});
        const QByteArray before = ring.saveSettings(QString());
        QVERIFY(!ring.loadSettings(record, QString()));
        QCOMPARE(ring.saveSettings(QString()), before);
        makeBig(ring);
        ring.setValue(30, QString());
        paint(ring);
    }

    void ringItemShowsTheBoundReading()
    {
        auto sensors = idleSensorManager();
        // The first list holds readings, the second ties kinds to them by index: kind 0 to the
        // 67.8 °C reading, kind 6 to a text without a number, kind 7 to nothing. Kind 12, used
        // later, has no entry.
        setSensorLists({fixtureReading(67.8, QStringLiteral("°C")), fixtureReading(5.0, QStringLiteral("V"))},
                       {fixtureBinding(0, 0), fixtureBinding(6, SensorBinding::BindingTextOnly, QStringLiteral("CPU")),
                        fixtureBinding(7, SensorBinding::BindingNotFound)});
        DispArcWidget item(nullptr, sensors.get());
        QVERIFY(item.objectName().startsWith(QStringLiteral("arc_")));
        QCOMPARE(item.sensorItem(), 0);
        QCOMPARE(item.proxy()->widget(), static_cast<QWidget*>(item.progressBar()));
        // Emitting the signal by hand stands in for one update pass, so the test needs no timer.
        // The reading 67.8 is cut, not rounded, to 67 in both value and text.
        emit sensors->updateDisplayData();
        QCOMPARE(item.progressBar()->displayText(), QStringLiteral("67°C"));
        QCOMPARE(item.progressBar()->value(), 67.0f);
        QCOMPARE(item.progressBar()->sweep(), -67.0f * 360.0f / 100.0f);

        // A new kind shows at once, without waiting for the next pass.
        item.setSensorItem(6);
        QCOMPARE(item.progressBar()->displayText(), QStringLiteral("0"));
        emit sensors->updateDisplayData();
        QCOMPARE(item.progressBar()->displayText(), QStringLiteral("0"));
        item.setSensorItem(0);
        QCOMPARE(item.progressBar()->displayText(), QStringLiteral("67°C"));
        item.setSensorItem(7);
        QCOMPARE(item.progressBar()->displayText(), QStringLiteral("0"));
        emit sensors->updateDisplayData();
        QCOMPARE(item.progressBar()->displayText(), QStringLiteral("0"));
        // A kind without binding does not go on showing the kind before it.
        item.setSensorItem(0);
        // Going through kind 0 first puts 67 on the ring, so a leftover value would be noticed.
        item.setSensorItem(12);
        QCOMPARE(item.progressBar()->displayText(), QStringLiteral("0"));
        QCOMPARE(item.progressBar()->value(), 0.0f);
        // A pass without a value for the kind keeps what the ring shows.
        item.setSensorItem(0);
        // The lists are shared, so both are copied before the bindings are swapped and put back
        // afterwards. In between, kind 0 has no binding; unlike a change of kind, a pass in that
        // state does not reset the ring.
        const QVector<SensorReading> readings = sensorReadingList.snapshot();
        const QVector<SensorBinding> bindings = sensorBindingList.snapshot();
        setSensorLists(readings, {fixtureBinding(7, 0)});
        emit sensors->updateDisplayData();
        QCOMPARE(item.progressBar()->displayText(), QStringLiteral("67°C"));
        setSensorLists(readings, bindings);

        // A new maximum sweeps the value shown over the new range at once.
        item.setMaxValue(200);
        QCOMPARE(item.progressBar()->maxValue(), 200.0f);
        // 67 of 200 is 120.6 degrees, down from 241.2 on the old range.
        QCOMPARE(item.progressBar()->sweep(), -67.0f * 360.0f / 200.0f);
        // A maximum below the minimum of 0 leaves 200 in place.
        item.setMaxValue(-5);
        QCOMPARE(item.progressBar()->maxValue(), 200.0f);
    }

    void ringItemRecord()
    {
        DispArcWidget item(nullptr, nullptr);
        item.setPos(15, 25);
        // Fractional sizes are cut to whole pixels, giving 120 x 60.
        item.resizeContent(120.9, 60.2);
        QCOMPARE(item.progressBar()->size(), QSize(120, 60));
        item.setSensorItem(9);
        item.progressBar()->setBackColor(Qt::blue);
        const QByteArray record = item.saveData(QString());
        QCOMPARE(record.mid(4, 4), QByteArray::fromHex("00000009"));
        // The length is little-endian and counts itself, while the kind after it is big-endian.
        // Two bytes are enough to rebuild it for a record this short.
        QCOMPARE(int(quint8(record[0]) | quint8(record[1]) << 8), record.size());

        DispArcWidget copy(nullptr, nullptr);
        // Starting away from the origin tells adding from replacing: 5 + 15 = 20 and 5 + 25 = 30.
        copy.setPos(5, 5);
        copy.loadData(record.mid(4), QString());
        QCOMPARE(copy.objectName(), item.objectName());
        QCOMPARE(copy.pos(), QPointF(20, 30)); // moved by the stored position
        QCOMPARE(copy.progressBar()->size(), QSize(120, 60));
        QCOMPARE(copy.sensorItem(), 9);
        QCOMPARE(copy.progressBar()->backColor(), QColor(Qt::blue));

        // A loaded ring shows its kind's value at once, swept over its own stored range.
        setSensorLists({fixtureReading(67.8, QStringLiteral("°C"))}, {fixtureBinding(9, 0)});
        DispArcWidget ranged(nullptr, nullptr);
        ranged.setSensorItem(9);
        ranged.setMaxValue(200);
        DispArcWidget loaded(nullptr, nullptr);
        loaded.loadData(ranged.saveData(QString()).mid(4), QString());
        QCOMPARE(loaded.progressBar()->maxValue(), 200.0f);
        QCOMPARE(loaded.progressBar()->displayText(), QStringLiteral("67°C"));
        QCOMPARE(loaded.progressBar()->sweep(), -67.0f * 360.0f / 200.0f);
        // Empties the shared lists so that these readings do not reach a later test.
        setSensorLists({}, {});

        // Cut short: nothing is applied.
        DispArcWidget untouched(nullptr, nullptr);
        untouched.loadData(record.mid(4, 30), QString());
        QCOMPARE(untouched.progressBar()->size(), QSize(80, 80));
        QCOMPARE(untouched.pos(), QPointF(0, 0));
    }
};

QTEST_MAIN(DispArcWidgetTest)
#include "DispArcWidgetTest.moc"
