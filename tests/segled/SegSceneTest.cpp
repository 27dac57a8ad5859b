// The segment-LED preview: which readings it picks, how values become digits and lit
// segments, its layout, and what its effect steps paint.
#include "DispLabelWidget.h"
#include "DispSensorManager.h"
#include "SegNumber.h"
#include "SegReadingRows.h"
#include "SegScene.h"
#include "SegValuePick.h"
#include "SensorPlatform.h"
#include "SensorReadingList.h"

#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <array>
#include <climits>
#include <cmath>
#include <limits>

using Digits = std::array<int, 3>;
// Lets Digits be the type of a test data column. The macro specialises a Qt template, so it has to
// stand at global scope, before the unnamed namespace.
Q_DECLARE_METATYPE(Digits)

namespace {

// Vendor codes handed to SegValuePick::pick. A code that is neither, such as -1, is expected to
// follow the AMD rules.
constexpr int kIntel = 0;
constexpr int kAmd = 1;
// The number a digit holds while it shows nothing. It lies just past 9, so it can never be
// mistaken for a digit to light.
constexpr int kBlank = 10;

// Turns the three digits into text so that a failed QCOMPARE prints both sides; blank, 4, 5 reads
// "10 4 5".
QString digitText(const Digits& d)
{
    return QStringLiteral("%1 %2 %3").arg(d[0]).arg(d[1]).arg(d[2]);
}

// Counts the style changes of a label's text widget: each rebuilt style sheet is one.
class StyleChangeCounter : public QObject
{
public:
    // The filter is installed without a parent, so whoever creates the counter has to keep it
    // alive for as long as it should count.
    explicit StyleChangeCounter(QWidget* watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    // Only counts: the event goes on to the base class, which does not stop it, so the label still
    // restyles itself as usual.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++count;
        return QObject::eventFilter(object, event);
    }
};

// The order is fixed: digits 0 to 5, then the source, degree and percent labels. rainbowColumns
// compares its expected list with this one position by position.
QList<QColor> shownColours(const SegScene& scene)
{
    QList<QColor> colours;
    for (int i = 0; i < SegScene::kDigitCount; ++i)
        colours << scene.digit(i)->onColour();
    colours << scene.sourceLabel()->color() << scene.degreeLabel()->color() << scene.percentLabel()->color();
    return colours;
}

} // namespace

// Each private slot is a test, and a slot ending in _data supplies the rows for its namesake. Most
// tests fill the global sensorReadingList, build a scene without a sensor manager and then call
// updateData or animateEffect by hand, so nothing depends on timers or real sensors. The last test
// connects a manager to check when passes are followed.
class SegSceneTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test and each data row. The list is global, so readings left in it would
    // otherwise be picked by the next scene.
    void cleanup() { sensorReadingList.clear(); }

    void digitsOfValues_data();
    void digitsOfValues();
    void eachDigitLightsItsSegments();
    void pickingRules_data();
    void pickingRules();
    void layoutAndStart();
    void sensorPassShowsAndAnnounces();
    void sensorPassesFollowedForListenersOrWhileShown();
    void noMatchAnnouncesTheOldValues();
    void sourceOtherThanCpuOrGpu();
    void fahrenheitReadingsStayCelsius();
    void rainbowColumns();
    void unchangedColourRebuildsNoStyleSheet();
};

void SegSceneTest::digitsOfValues_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<Digits>("digits");
    // Leading places stay blank rather than showing zeros, so 7 lights the last digit alone.
    QTest::newRow("7") << 7 << Digits{kBlank, kBlank, 7};
    QTest::newRow("45") << 45 << Digits{kBlank, 4, 5};
    QTest::newRow("100") << 100 << Digits{1, 0, 0};
    QTest::newRow("105") << 105 << Digits{1, 0, 5};
    // Zero is the exception to blanking: the ones place still shows it, so a reading of 0 differs
    // from no number at all.
    QTest::newRow("0") << 0 << Digits{kBlank, kBlank, 0};
    // There is no minus sign to light, so a negative value blanks all three places instead of
    // showing a misleading positive number.
    QTest::newRow("-5") << -5 << Digits{kBlank, kBlank, kBlank};
    QTest::newRow("-45") << -45 << Digits{kBlank, kBlank, kBlank};
    QTest::newRow("-123") << -123 << Digits{kBlank, kBlank, kBlank};
    // Past 999 the hundreds place goes blank and the last two digits stay: 1234 gives blank, 3, 4.
    QTest::newRow("1234") << 1234 << Digits{kBlank, 3, 4};
    // The tens zero stays lit here, unlike for 7, because tens are blanked only when the value is
    // below 10.
    QTest::newRow("1000") << 1000 << Digits{kBlank, 0, 0};
    QTest::newRow("999") << 999 << Digits{9, 9, 9};
    QTest::newRow("int max") << INT_MAX << Digits{kBlank, 4, 7};
    // INT_MIN has no positive counterpart in int, so splitting it by way of its absolute value
    // would overflow.
    QTest::newRow("int min") << INT_MIN << Digits{kBlank, kBlank, kBlank};
}

void SegSceneTest::digitsOfValues()
{
    QFETCH(int, value);
    QFETCH(Digits, digits);
    QCOMPARE(digitText(SegValuePick::digits(value)), digitText(digits));

    // The scene shows the same on its rows.
    sensorReadingList.reset({segTemperature(11, 10, QStringLiteral("CPU"), value),
                             segUsage(11, 10, QStringLiteral("Load"), value)});
    // The rows carry neither a DTS sensor name nor a Total CPU Usage label, so the Intel rules
    // would match nothing. The test therefore relies on a scene without a manager using the other
    // rules.
    SegScene scene(nullptr);
    scene.updateData();
    // Digits 0 to 2 show the temperature and 3 to 5 the usage. Both readings carry the same value,
    // so one expected result serves both rows.
    for (int row : {0, 3}) {
        const Digits shown{scene.digit(row)->number(), scene.digit(row + 1)->number(),
                           scene.digit(row + 2)->number()};
        QCOMPARE(digitText(shown), digitText(digits));
    }
}

void SegSceneTest::eachDigitLightsItsSegments()
{
    using S = SegNumber::Segment;
    // Indexed by the digit, 0 to 9. Each entry lists the lit segments, and any segment left out is
    // expected in the unlit colour.
    const QList<QList<int>> table = {
        {S::Top, S::UpperLeft, S::UpperRight, S::LowerLeft, S::Bottom, S::LowerRight},
        {S::UpperRight, S::LowerRight},
        {S::Top, S::UpperRight, S::Middle, S::LowerLeft, S::Bottom},
        {S::Top, S::UpperRight, S::Middle, S::Bottom, S::LowerRight},
        {S::UpperLeft, S::UpperRight, S::Middle, S::LowerRight},
        {S::Top, S::UpperLeft, S::Middle, S::Bottom, S::LowerRight},
        {S::Top, S::UpperLeft, S::Middle, S::LowerLeft, S::Bottom, S::LowerRight},
        {S::Top, S::UpperRight, S::LowerRight},
        {S::Top, S::UpperLeft, S::UpperRight, S::Middle, S::LowerLeft, S::Bottom, S::LowerRight},
        {S::Top, S::UpperLeft, S::UpperRight, S::Middle, S::Bottom, S::LowerRight},
    };
    SegNumber number;
    QCOMPARE(number.number(), kBlank);
    QCOMPARE(number.size(), QSizeF(180, 180));
    number.setColor(QColor(0, 200, 40));
    // The range runs past both ends on purpose: -1, 10 and 11 must light nothing.
    for (int digit = -1; digit <= 11; ++digit) {
        number.setNumber(digit);
        // The range test also guards the table, which has no entry for -1, 10 or 11.
        const QList<int> lit = digit >= 0 && digit <= 9 ? table[digit] : QList<int>();
        for (int segment = 0; segment < SegNumber::kSegmentCount; ++segment) {
            // Unlit segments are painted in a very dark grey, not in the black of the background.
            const QColor expected = lit.contains(segment) ? QColor(0, 200, 40) : QColor(15, 15, 15);
            QVERIFY2(number.segmentColour(segment) == expected,
                     qPrintable(QStringLiteral("digit %1 segment %2").arg(digit).arg(segment)));
        }
    }
    // A new on colour applies to the digit shown.
    number.setNumber(1);
    number.setColor(Qt::blue);
    QCOMPARE(number.segmentColour(S::UpperRight), QColor(Qt::blue));
    QCOMPARE(number.segmentColour(S::Top), QColor(15, 15, 15));
}

// Source 0 is the CPU and 1 the GPU. The decoy readings in a row have values of their own, so a
// wrong pick shows up as a wrong number, and their order matters wherever the first match wins.
void SegSceneTest::pickingRules_data()
{
    QTest::addColumn<QVector<SensorReading>>("readings");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("vendor");
    QTest::addColumn<bool>("integratedGpu");
    QTest::addColumn<int>("temperature");
    QTest::addColumn<int>("usage");

    const QString dts = QStringLiteral("Intel CPU DTS");
    const QString package = QStringLiteral("Intel CPU Package");
    // The fraction is cut off, not rounded: 12.9 is expected as 12.
    const SensorReading cpuUsage = segUsage(11, 10, QStringLiteral("Total CPU Usage"), 12.9);
    const SensorReading gpuUsage = segUsage(13, 101, QStringLiteral("GPU Core Load"), 33);

    // The GPU's 70 comes first but has sensor kind 13, so it is passed over. Of the two kind 11
    // temperatures the earlier one wins: 45.7 becomes 45, and 50 is never used.
    QTest::newRow("AMD CPU: the first processor readings")
        << QVector<SensorReading>{segTemperature(13, 10, QStringLiteral("GPU"), 70),
                                  segTemperature(11, 10, QStringLiteral("AMD Tctl"), 45.7),
                                  segTemperature(11, 10, QStringLiteral("AMD CCD"), 50), cpuUsage}
        << 0 << kAmd << false << 45 << 12;
    QTest::newRow("AMD GPU: reading kind 101, not 10")
        << QVector<SensorReading>{segTemperature(13, 10, QStringLiteral("GPU"), 70),
                                  segTemperature(13, 101, QStringLiteral("GPU"), 61), gpuUsage,
                                  segUsage(13, 10, QStringLiteral("GPU D3D Usage"), 90)}
        << 1 << kAmd << false << 61 << 33;
    QTest::newRow("unknown vendor follows AMD")
        << QVector<SensorReading>{segTemperature(13, 101, QStringLiteral("GPU"), 61), gpuUsage}
        << 1 << -1 << false << 61 << 33;
    // The label has to begin with the text, so "Core Total CPU Usage" with 90 is skipped and the
    // "(avg)" row gives 17. The package sensor comes first but is no DTS sensor, which leaves 52.
    QTest::newRow("Intel CPU: DTS and a label beginning with Total CPU Usage")
        << QVector<SensorReading>{segTemperature(11, 10, package, 80),
                                  segTemperature(11, 10, dts, 52),
                                  segUsage(11, 10, QStringLiteral("Core Total CPU Usage"), 90),
                                  segUsage(11, 10, QStringLiteral("Total CPU Usage (avg)"), 17)}
        << 0 << kIntel << false << 52 << 17;
    QTest::newRow("Intel CPU: the tests are case-sensitive")
        << QVector<SensorReading>{segTemperature(11, 10, QStringLiteral("Intel CPU dts"), 80),
                                  segUsage(11, 10, QStringLiteral("total CPU Usage"), 90)}
        << 0 << kIntel << false << 0 << 0;
    QTest::newRow("Intel with integrated GPU, source CPU: the DTS sensor")
        << QVector<SensorReading>{segTemperature(11, 10, package, 80), segTemperature(11, 10, dts, 52)}
        << 0 << kIntel << true << 52 << 0;
    // DTS is excluded here, so the package's 80 is taken before the later 40, and the kind 13
    // reading is ignored. Usage needs reading kind 101, which gives 21 and not 20.
    QTest::newRow("Intel with integrated GPU, source GPU: the first kind 11 without DTS")
        << QVector<SensorReading>{segTemperature(11, 10, dts, 52), segTemperature(11, 10, package, 80),
                                  segTemperature(11, 10, QStringLiteral("Intel GT"), 40),
                                  segTemperature(13, 10, QStringLiteral("GPU"), 66),
                                  segUsage(11, 10, QStringLiteral("GPU Load"), 20),
                                  segUsage(11, 101, QStringLiteral("GPU Load"), 21)}
        << 1 << kIntel << true << 80 << 21;
    // The temperature needs reading kind 10 here, so 58 is taken and 77 passed over, the reverse
    // of the AMD GPU row. The usage label may hold its text anywhere, so "Engine GPU D3D Usage"
    // matches.
    QTest::newRow("Intel without integrated GPU, source GPU: kind 13 and GPU D3D Usage")
        << QVector<SensorReading>{segTemperature(13, 101, QStringLiteral("GPU"), 77),
                                  segTemperature(13, 10, QStringLiteral("GPU"), 58), gpuUsage,
                                  segUsage(13, 101, QStringLiteral("Engine GPU D3D Usage"), 44)}
        << 1 << kIntel << false << 58 << 44;
    QTest::newRow("empty list") << QVector<SensorReading>() << 0 << kAmd << false << 0 << 0;
    // Converting NaN to int is undefined in C++, so it has to be caught first. It counts as 0 and
    // does not disturb the usage beside it.
    QTest::newRow("NaN temperature")
        << QVector<SensorReading>{segTemperature(11, 10, QStringLiteral("CPU"), std::nan("")), cpuUsage}
        << 0 << kAmd << false << 0 << 12;
    // Values that do not fit are clamped to the nearest end of the int range, since a plain
    // conversion of 1e300 or an infinity is undefined.
    QTest::newRow("values past the int range")
        << QVector<SensorReading>{segTemperature(11, 10, QStringLiteral("CPU"), 1e300),
                                  segUsage(11, 10, QStringLiteral("Load"), -std::numeric_limits<double>::infinity())}
        << 0 << kAmd << false << INT_MAX << INT_MIN;
    // (95 - 32) * 5 / 9 = 35.
    QTest::newRow("Fahrenheit back to Celsius")
        << QVector<SensorReading>{segTemperature(11, 10, QStringLiteral("CPU"), 95, QStringLiteral("\u00B0F")), cpuUsage}
        << 0 << kAmd << false << 35 << 12;
}

void SegSceneTest::pickingRules()
{
    QFETCH(QVector<SensorReading>, readings);
    QFETCH(int, source);
    QFETCH(int, vendor);
    QFETCH(bool, integratedGpu);
    QFETCH(int, temperature);
    QFETCH(int, usage);
    // The last argument is left empty, and rows in which nothing matches expect 0 for that value.
    const SegMonitorValues picked = SegValuePick::pick(readings, source, vendor, integratedGpu, {});
    QCOMPARE(picked.temperature, temperature);
    QCOMPARE(picked.usage, usage);
}

void SegSceneTest::layoutAndStart()
{
    SegScene scene(nullptr);
    QCOMPARE(scene.sceneRect(), QRectF(0, 0, 400, 480));
    // Two rows of three digits, 100 apart across and 160 apart down: temperature above, usage
    // below.
    const QPointF positions[] = {{40, 100}, {140, 100}, {240, 100}, {40, 260}, {140, 260}, {240, 260}};
    for (int i = 0; i < SegScene::kDigitCount; ++i) {
        QCOMPARE(scene.digit(i)->pos(), positions[i]);
        QCOMPARE(scene.digit(i)->scale(), 0.7);
        QCOMPARE(scene.digit(i)->number(), kBlank);
    }
    const struct { DispLabelWidget* label; const char* text; QPointF at; int size; } labels[] = {
        {scene.sourceLabel(), "CPU", {40, 65}, 16},
        {scene.degreeLabel(), "\u00B0C", {345, 98}, 22},
        {scene.percentLabel(), "%", {345, 355}, 22},
    };
    for (const auto& l : labels) {
        QCOMPARE(l.label->text(), QString::fromUtf8(l.text));
        QCOMPARE(l.label->pos(), l.at);
        QCOMPARE(l.label->font().pixelSize(), l.size);
        QCOMPARE(l.label->font().family(), QStringLiteral("Microsoft YaHei"));
        // Red lasts only until an effect step paints the labels; after animateEffect below they
        // are expected to be black.
        QCOMPARE(l.label->color(), QColor(Qt::red));
        QVERIFY(!(l.label->flags() & (QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable)));
    }
    // The effect animates every 50 ms while the preview is shown, and only then.
    QCOMPARE(scene.effectTimer()->interval(), 50);
    QVERIFY(!scene.effectTimer()->isActive());
    scene.setShown(true);
    QVERIFY(scene.effectTimer()->isActive());
    QCOMPARE(scene.effectTimer()->interval(), 50);
    scene.setShown(false);
    QVERIFY(!scene.effectTimer()->isActive());

    // Static and black until the editor's first values, whatever the device defaults are.
    scene.animateEffect();
    for (const QColor& colour : shownColours(scene))
        QCOMPARE(colour, QColor(Qt::black));
    // Filled with white first, so that a black pixel proves the scene paints its own background.
    // The point (5, 5) lies above and to the left of every digit and label.
    QImage picture(400, 480, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    scene.render(&painter);
    painter.end();
    QCOMPARE(picture.pixelColor(5, 5), QColor(Qt::black));
}

void SegSceneTest::sensorPassShowsAndAnnounces()
{
    sensorReadingList.reset({segTemperature(11, 10, QStringLiteral("AMD CPU"), 45.9),
                             segUsage(11, 10, QStringLiteral("Total CPU Usage"), 12.2),
                             segTemperature(13, 101, QStringLiteral("GPU"), 61),
                             segUsage(13, 101, QStringLiteral("GPU Load"), 7)});
    SegScene scene(nullptr);
    QSignalSpy announced(&scene, &SegScene::updateMonitorData);
    scene.updateData();
    QCOMPARE(announced.count(), 1);
    // The signal carries the temperature first, then the usage, both already cut to whole numbers.
    QCOMPARE(announced.at(0), (QVariantList{45, 12}));
    QCOMPARE(scene.digit(1)->number(), 4);
    QCOMPARE(scene.digit(2)->number(), 5);
    QCOMPARE(scene.digit(4)->number(), 1);
    QCOMPARE(scene.digit(5)->number(), 2);

    scene.setMonitorSource(1);
    QCOMPARE(scene.sourceLabel()->text(), QStringLiteral("GPU"));
    scene.updateData();
    QCOMPARE(announced.at(1), (QVariantList{61, 7}));
    scene.setMonitorSource(0);
    QCOMPARE(scene.sourceLabel()->text(), QStringLiteral("CPU"));
}

void SegSceneTest::noMatchAnnouncesTheOldValues()
{
    sensorReadingList.reset({segTemperature(11, 10, QStringLiteral("AMD CPU"), 45),
                             segUsage(11, 10, QStringLiteral("Total CPU Usage"), 12)});
    SegScene scene(nullptr);
    QSignalSpy announced(&scene, &SegScene::updateMonitorData);
    scene.updateData();
    // The GPU source has no readings here: the CPU values stay and are announced again.
    scene.setMonitorSource(1);
    scene.updateData();
    // Exactly two, one for each updateData: changing the source announces nothing by itself.
    QCOMPARE(announced.count(), 2);
    QCOMPARE(announced.at(1), (QVariantList{45, 12}));
    QCOMPARE(scene.digit(2)->number(), 5);
}

// A source of 2 is kept as given. The label falls back to CPU, while the values come from the GPU
// readings.
void SegSceneTest::sourceOtherThanCpuOrGpu()
{
    sensorReadingList.reset({segTemperature(11, 10, QStringLiteral("AMD CPU"), 45),
                             segUsage(11, 10, QStringLiteral("Total CPU Usage"), 12),
                             segTemperature(13, 101, QStringLiteral("GPU"), 61),
                             segUsage(13, 101, QStringLiteral("GPU Load"), 7)});
    SegScene scene(nullptr);
    scene.setMonitorSource(2);
    QCOMPARE(scene.monitorSource(), 2);
    QCOMPARE(scene.sourceLabel()->text(), QStringLiteral("CPU"));
    QSignalSpy announced(&scene, &SegScene::updateMonitorData);
    scene.updateData();
    QCOMPARE(announced.at(0), (QVariantList{61, 7}));
}

void SegSceneTest::fahrenheitReadingsStayCelsius()
{
    // 35 degrees Celsius shown as 95 degrees Fahrenheit: the preview beside its "°C" shows
    // 35 and temperature linkage lights green, not red.
    sensorReadingList.reset({segTemperature(11, 10, QStringLiteral("AMD CPU"), 95.0, QStringLiteral("\u00B0F")),
                             segUsage(11, 10, QStringLiteral("Total CPU Usage"), 12)});
    SegScene scene(nullptr);
    QSignalSpy announced(&scene, &SegScene::updateMonitorData);
    scene.updateData();
    QCOMPARE(announced.at(0), (QVariantList{35, 12}));
    QCOMPARE(scene.digit(1)->number(), 3);
    QCOMPARE(scene.digit(2)->number(), 5);
    // Type 4 is temperature linkage. The colour passed in is red, so the green expected below can
    // only come from the temperature.
    scene.updateEffectParam(4, 1, 0xFF0000, 100, 0, 0.0);
    scene.animateEffect();
    QCOMPARE(scene.digit(0)->onColour(), QColor(0, 255, 0));
}

void SegSceneTest::rainbowColumns()
{
    SegScene scene(nullptr);
    scene.updateEffectParam(3, 1, 0xFF0000, 100, 0, 0.0);
    scene.animateEffect();
    // The starting tick moves slots 2 to 4 on once: (255, 96, 0) stays, then 76, 44, 12.
    const QColor slot1(255, 96, 0), slot2(255, 76, 0), slot3(255, 44, 0), slot4(255, 12, 0);
    // Slot 1 colours the left column and the source label, slot 2 the middle column, slot 3 the
    // right column, and slot 4 both unit labels.
    const QList<QColor> expected{slot1, slot2, slot3, slot1, slot2, slot3, slot1, slot4, slot4};
    QCOMPARE(shownColours(scene), expected);
    // The same type again does not restart it.
    scene.updateEffectParam(3, 1, 0xFF0000, 100, 0, 0.0);
    scene.animateEffect();
    // One step adds 12 to the green part, so 96 becomes 108. A restarted rainbow would show 96
    // again.
    QCOMPARE(scene.digit(0)->onColour(), QColor(255, 108, 0));
}

void SegSceneTest::unchangedColourRebuildsNoStyleSheet()
{
    SegScene scene(nullptr);
    scene.updateEffectParam(0, 1, 0x00FF00, 100, 0, 0.0);
    // Paints the first colour before the counters are attached, so that this real change is not
    // counted.
    scene.animateEffect();
    // Held by shared pointer because a QObject cannot be copied, while the list needs elements
    // that can.
    QList<std::shared_ptr<StyleChangeCounter>> counters;
    for (DispLabelWidget* label : {scene.sourceLabel(), scene.degreeLabel(), scene.percentLabel()})
        counters << std::make_shared<StyleChangeCounter>(label->proxy()->widget());
    for (int tick = 0; tick < 5; ++tick)
        scene.animateEffect();
    for (const auto& counter : counters)
        QCOMPARE(counter->count, 0);
    // The counterpart of the zero counts: a new colour must be counted, which shows that the
    // filters really watch the right widgets.
    scene.updateEffectParam(0, 1, 0x0000FF, 100, 0, 0.0);
    scene.animateEffect();
    for (const auto& counter : counters)
        QVERIFY(counter->count > 0);
}

// The values go to the devices that listen and to the preview while it shows; with
// neither, a sensor pass does not reach the scene (it would wake the GUI thread for
// nothing).
void SegSceneTest::sensorPassesFollowedForListenersOrWhileShown()
{
    SensorPlatform platform; // no library: the passes are emitted by hand
    platform.libraryPath = QStringLiteral("/nonexistent/configure.dat");
    DispSensorManager sensors(std::move(platform));
    const auto readings = [](int value) {
        sensorReadingList.reset({segTemperature(11, 10, QStringLiteral("CPU"), value),
                                 segUsage(11, 10, QStringLiteral("Load"), value)});
    };
    readings(45);
    // Built after the manager it points to, so it is also destroyed before it.
    SegScene scene(&sensors);
    emit sensors.updateDisplayData();
    QCoreApplication::processEvents();
    // Nobody listens and the preview is hidden, so the 45 waiting in the list was not taken.
    QCOMPARE(scene.values().temperature, 0);

    // Kept behind a pointer so that the listener can be removed in the middle of the test.
    auto announced = std::make_unique<QSignalSpy>(&scene, &SegScene::updateMonitorData);
    QCoreApplication::processEvents(); // the scene looks at its listeners from the event loop
    emit sensors.updateDisplayData();
    QCOMPARE(announced->count(), 1);
    QCOMPARE(scene.values().temperature, 45);

    // The listener goes without a word: the next pass is the last one taken.
    announced.reset();
    readings(50);
    // This pass still arrives, and the scene takes 50. It then finds no listener left, so the pass
    // with 60 no longer reaches it.
    emit sensors.updateDisplayData();
    readings(60);
    emit sensors.updateDisplayData();
    QCOMPARE(scene.values().temperature, 50);

    // Shown: the latest values at once, and every pass after.
    scene.setShown(true);
    // The 60 was skipped while nobody listened. Showing the preview reads the list again without
    // waiting for another pass.
    QCOMPARE(scene.values().temperature, 60);
    QCOMPARE(scene.digit(1)->number(), 6);
    readings(70);
    emit sensors.updateDisplayData();
    QCOMPARE(scene.values().temperature, 70);
    scene.setShown(false);
    readings(80);
    emit sensors.updateDisplayData();
    // Hidden again and without listeners, the scene keeps 70 and does not take the 80.
    QCOMPARE(scene.values().temperature, 70);
}

// The labels wrap real widgets, which need an application object; this macro creates it before the
// tests run.
QTEST_MAIN(SegSceneTest)
#include "SegSceneTest.moc"
