/*
 * Checks a slider with two handles through its public calls and through mouse events sent straight
 * to it, without showing it. The tests set a size, range and values, press or drag at pixel
 * positions worked out from the handle geometry, and then compare values, signals or painted
 * pixels. Size and range have to be set before positions mean anything, because both decide where
 * a handle lies. A slider is built anew for each data row, so no state passes between rows.
 */
#include "RangeSlider.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {

// 236 wide with both handles: a 200 px track, so value v of 0..100 puts the lower handle
// at 3 + 2v and the upper one at 18 + 2v.
constexpr int kWidth = 236;

// Delivered directly and at once, so the result can be checked on the next line, and positions
// outside the widget, such as x = -40, still reach it. The buttons are those held after the event:
// left for a press or move, none for a release.
void send(RangeSlider& slider, QEvent::Type type, const QPoint& pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, slider.mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&slider, &event);
}

// Leaves the button down, so the pressed state can be examined afterwards.
void press(RangeSlider& slider, const QPoint& pos)
{
    send(slider, QEvent::MouseButtonPress, pos, Qt::LeftButton);
}

// Goes to the target in a single move, so the slider has to cope with a jump across its whole
// track.
void drag(RangeSlider& slider, const QPoint& from, const QPoint& to)
{
    press(slider, from);
    send(slider, QEvent::MouseMove, to, Qt::LeftButton);
    send(slider, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// Every signal in the order it came, as "lower 5", "upper 9", "range 0 9".
void record(RangeSlider& slider, QStringList* log)
{
    // The three signals write into one list, which keeps their order relative to each other; a
    // separate spy for each would lose it.
    QObject::connect(&slider, &RangeSlider::lowerValueChanged, [log](int v) { *log << QString("lower %1").arg(v); });
    QObject::connect(&slider, &RangeSlider::upperValueChanged, [log](int v) { *log << QString("upper %1").arg(v); });
    QObject::connect(&slider, &RangeSlider::rangeChanged,
                     [log](int a, int b) { *log << QString("range %1 %2").arg(a).arg(b); });
}

} // namespace

class RangeSliderTest : public QObject
{
    Q_OBJECT

private slots:
    void startsAtFullRange()
    {
        RangeSlider slider(Qt::Horizontal, RangeSlider::BothHandles);
        QCOMPARE(slider.minimum(), 0);
        QCOMPARE(slider.maximum(), 100);
        QCOMPARE(slider.lowerValue(), 0);
        QCOMPARE(slider.upperValue(), 100);
        QVERIFY(!slider.isLowerPressed());
        QVERIFY(!slider.isUpperPressed());
        // Two 15 px handles and a 3 px margin at each end make 36, which leaves a track of no
        // length.
        QCOMPARE(slider.minimumSizeHint(), QSize(36, 15));
        // Tracking is off in a plain QWidget; with it on, moves also arrive while no button is
        // held.
        QVERIFY(slider.hasMouseTracking());
    }

    void settersAnnounceInOrder_data()
    {
        QTest::addColumn<int>("call");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<QStringList>("signals");
        QTest::newRow("minimum above maximum swaps") << 0 << 100 << 150
            << QStringList{"lower 100", "upper 150", "range 100 150"};
        // The first three signals still carry the old maximum of 100 and the last three the new
        // one of 59, so listeners see an intermediate range.
        QTest::newRow("setRange announces each end twice") << 1 << 0 << 59
            << QStringList{"lower 0", "upper 100", "range 0 100", "lower 0", "upper 59", "range 0 59"};
        QTest::newRow("maximum below minimum swaps") << 2 << -5 << 0
            << QStringList{"lower -5", "upper 0", "range -5 0"};
        QTest::newRow("lower above maximum is clamped") << 3 << 100 << 100 << QStringList{"lower 100"};
        // A setter limits a value to the range but not to the other handle, so lower 80 stands
        // with upper 50. A drag, in contrast, stops at the other handle.
        QTest::newRow("lower past upper within range is kept") << 4 << 80 << 50
            << QStringList{"lower 80"};
        QTest::newRow("unchanged value is announced") << 5 << 0 << 100 << QStringList{"upper 100"};
        QTest::newRow("silent lower move") << 6 << 40 << 100 << QStringList{};
    }

    void settersAnnounceInOrder()
    {
        QFETCH(int, call);
        RangeSlider slider(Qt::Horizontal, RangeSlider::BothHandles);
        // Moved before the log is connected, so that this preparation does not show up among the
        // expected signals.
        if (call == 4)
            slider.setUpperValue(50);
        QStringList log;
        record(slider, &log);
        switch (call) {
        case 0: slider.setMinimum(150); break;
        case 1: slider.setRange(0, 59); break;
        case 2: slider.setMaximum(-5); break;
        case 3: slider.setLowerValue(1000); break;
        case 4: slider.setLowerValue(80); break;
        case 5: slider.setUpperValue(100); break;
        case 6: slider.setLowerValueSilently(40); break;
        }
        QTEST(log, "signals");
        QTEST(slider.lowerValue(), "lower");
        QTEST(slider.upperValue(), "upper");
    }

    void handleRectsFollowValues()
    {
        RangeSlider slider(Qt::Horizontal, RangeSlider::BothHandles);
        slider.resize(kWidth, 20);
        slider.setLowerValue(25);
        slider.setUpperValue(60);
        // Lower 25 gives x = 3 + 50 = 53 and upper 60 gives x = 18 + 120 = 138. Across the slider,
        // the 15 px handle is centred in 20 px: (20 - 15) / 2 = 2.
        QCOMPARE(slider.firstHandleRect(), QRect(53, 2, 15, 15));
        QCOMPARE(slider.secondHandleRect(), QRect(138, 2, 15, 15));
        RangeSlider vertical(Qt::Vertical, RangeSlider::UpperHandle);
        vertical.resize(21, 121); // a 100 px track
        vertical.setUpperValue(30);
        // With a single handle there is no 15 px shift for a lower one, so value 30 lies at 3 + 30
        // = 33. Across, (21 - 15) / 2 = 3.
        QCOMPARE(vertical.secondHandleRect(), QRect(3, 33, 15, 15));
    }

    // A press on the groove moves the nearer handle by a tenth of the range (at least 1).
    void groovePressSteps_data()
    {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("wantLower");
        QTest::addColumn<int>("wantUpper");
        // A tenth of 9 rounds down to 0, so the minimum step of 1 applies and 5 becomes 4. In the
        // row for 59 the step is 5, and 30 becomes 25.
        QTest::newRow("left of lower, interval 9") << 9 << 5 << 9 << 50 << 4 << 9;
        QTest::newRow("left of lower, interval 100") << 100 << 50 << 100 << 50 << 40 << 100;
        QTest::newRow("left of lower, interval 59") << 59 << 30 << 59 << 50 << 25 << 59;
        // Lower at 83, upper at 108: the gap's middle is 103.
        QTest::newRow("gap nearer lower, not past upper") << 100 << 40 << 45 << 100 << 45 << 45;
        QTest::newRow("gap nearer upper, not below lower") << 100 << 40 << 45 << 105 << 40 << 40;
        QTest::newRow("right of upper") << 100 << 0 << 50 << 200 << 0 << 60;
        // Upper 50 covers x from 118 to 133, so 125 grabs the handle and nothing moves.
        QTest::newRow("on the upper handle") << 100 << 0 << 50 << 125 << 0 << 50;
    }

    void groovePressSteps()
    {
        QFETCH(int, maximum);
        RangeSlider slider(Qt::Horizontal, RangeSlider::BothHandles);
        slider.resize(kWidth, 20);
        slider.setRange(0, maximum);
        QFETCH(int, lower);
        QFETCH(int, upper);
        // Set after the range, because setRange() puts the handles at its ends.
        slider.setLowerValue(lower);
        slider.setUpperValue(upper);
        QFETCH(int, x);
        press(slider, QPoint(x, 10));
        QTEST(slider.lowerValue(), "wantLower");
        QTEST(slider.upperValue(), "wantUpper");
    }

    void pressNearTheLongEdgesPicksButDoesNotStep()
    {
        RangeSlider slider(Qt::Horizontal, RangeSlider::BothHandles);
        slider.resize(kWidth, 15);
        slider.setLowerValue(50); // lower handle at 103
        QStringList log;
        record(slider, &log);
        press(slider, QPoint(112, 1));
        QVERIFY(slider.isLowerPressed());
        // The offset is counted from the handle's middle: 103 + 7 = 110, and 112 - 110 = 2.
        QCOMPARE(slider.pressOffset(), 2);
        // This press is beside the handle and close to the bottom edge. It releases the lower
        // handle but neither steps a value nor changes the stored offset.
        press(slider, QPoint(50, 14));
        QVERIFY(!slider.isLowerPressed());
        QCOMPARE(slider.pressOffset(), 2);
        QCOMPARE(log, QStringList{});
        QCOMPARE(slider.lowerValue(), 50);
    }

    void dragsMoveHandles_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("wantLower");
        QTest::addColumn<int>("wantUpper");
        QTest::newRow("lower to the middle") << QPoint(10, 10) << QPoint(110, 10) << 50 << 100;
        QTest::newRow("lower past upper stops at it") << QPoint(10, 10) << QPoint(230, 10) << 100 << 100;
        // The upper handle at 100 has its middle at 218 + 7 = 225, so the grab has no offset. A
        // middle at 175 puts its left edge at 168, and (168 - 18) / 2 = 75.
        QTest::newRow("upper to three quarters") << QPoint(225, 10) << QPoint(175, 10) << 0 << 75;
        QTest::newRow("upper below lower stops at it") << QPoint(225, 10) << QPoint(5, 10) << 0 << 0;
        QTest::newRow("lower before the track clamps") << QPoint(10, 10) << QPoint(-40, 10) << 0 << 100;
    }

    void dragsMoveHandles()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        RangeSlider slider(Qt::Horizontal, RangeSlider::BothHandles);
        slider.resize(kWidth, 20);
        drag(slider, from, to);
        QTEST(slider.lowerValue(), "wantLower");
        QTEST(slider.upperValue(), "wantUpper");
        QVERIFY(!slider.isLowerPressed());
        QVERIFY(!slider.isUpperPressed());
    }

    // An empty range (a source of no length) and a slider at its minimum width (a track of
    // no length) have no scale: presses, drags and painting keep every value in range.
    void degenerateScalesStayInRange_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::newRow("empty range") << kWidth << 5 << 5;
        // 36 px leave a track of 0 and 20 px one of -16, so a pixel position cannot simply be
        // divided by the track length.
        QTest::newRow("minimum width") << 36 << 0 << 100;
        QTest::newRow("narrower than the handles") << 20 << 0 << 100;
    }

    void degenerateScalesStayInRange()
    {
        QFETCH(int, width);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        RangeSlider slider(Qt::Horizontal, RangeSlider::BothHandles);
        slider.resize(width, 15);
        slider.setRange(minimum, maximum);
        QList<int> seen;
        // Connected only after setRange(), which announces intermediate ends: going to 5..5 it
        // would still report the old upper end of 100, outside the range checked below.
        connect(&slider, &RangeSlider::lowerValueChanged, [&seen](int v) { seen << v; });
        connect(&slider, &RangeSlider::upperValueChanged, [&seen](int v) { seen << v; });
        // Steps of 3 px are much smaller than a 15 px handle, so presses land on handles as well
        // as beside them and outside the widget. grab() paints after each drag.
        for (int from = -5; from <= width + 5; from += 3) {
            for (int to : {-1000, 0, width / 2, width, 1000}) {
                drag(slider, QPoint(from, 7), QPoint(to, 7));
                slider.grab();
            }
        }
        // Without this, the loop below would pass even if no signal had come.
        QVERIFY(!seen.isEmpty());
        for (int v : seen)
            QVERIFY2(v >= minimum && v <= maximum, qPrintable(QString::number(v)));
    }

    void disablingUsesTheDisabledColour()
    {
        RangeSlider slider(Qt::Horizontal, RangeSlider::BothHandles);
        // Both dark gray at first, so the two are told apart only once one is changed.
        QCOMPARE(slider.rangeColor(), QColor(Qt::darkGray));
        slider.setEnabled(false);
        QCOMPARE(slider.rangeColor(), QColor(Qt::darkGray));
        slider.setEnabled(true);

        slider.resize(kWidth, 21);
        slider.setLowerValue(25);
        slider.setUpperValue(60);
        const QColor enabled(200, 40, 40);
        const QColor disabled(40, 40, 200);
        slider.setEnabledColor(enabled);
        slider.setDisabledColor(disabled);
        // The disabled colour was set last, so this also shows that changing the other state's
        // colour leaves the current one alone.
        QCOMPARE(slider.rangeColor(), enabled);
        // x = 100 lies between the handles, which cover 53 to 68 and 138 to 153, and y = 10 is the
        // middle row of 21.
        QCOMPARE(slider.grab().toImage().pixelColor(100, 10), enabled);
        slider.setEnabled(false);
        QCOMPARE(slider.rangeColor(), disabled);
        QCOMPARE(slider.grab().toImage().pixelColor(100, 10), disabled);
        slider.setEnabled(true);
        QCOMPARE(slider.rangeColor(), enabled);
        QCOMPARE(slider.grab().toImage().pixelColor(100, 10), enabled);
        // A colour changed while in its state shows at once.
        slider.setEnabledColor(Qt::green);
        QCOMPARE(slider.grab().toImage().pixelColor(100, 10), QColor(Qt::green));
    }

    void paintsGrooveHandlesAndRange()
    {
        RangeSlider slider(Qt::Horizontal, RangeSlider::BothHandles);
        slider.resize(kWidth, 21);
        slider.setLowerValue(25); // handle 53..68
        slider.setUpperValue(60); // handle 138..153
        const QImage image = slider.grab().toImage();
        QCOMPARE(image.pixelColor(30, 10), QColor(0, 0, 0));        // groove
        QCOMPARE(image.pixelColor(60, 10), QColor(250, 250, 250));  // lower handle
        QCOMPARE(image.pixelColor(145, 10), QColor(250, 250, 250)); // upper handle
        QCOMPARE(image.pixelColor(100, 10), QColor(Qt::darkGray));  // range between
    }
};

QTEST_MAIN(RangeSliderTest)
#include "RangeSliderTest.moc"
