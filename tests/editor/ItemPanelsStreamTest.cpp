// A custom text, a date and a sensor pair, saved as a theme through the theme library on a
// fixed clock and fixed readings, load back onto a device canvas that streams to an
// emulated serial panel: the red text shows in its frames and the theme saves again to
// the same bytes.
#include "DispCustomTextBox.h"
#include "DispSystemInfoBox.h"
#include "DispTimeBox.h"

#include "BaseInfoConfig.h"
#include "ClockOverride.h"
#include "FakeThemeDialogs.h"
#include "SensorListFixture.h"
#include "ThemeLibrary.h"

#include "DispDateWidget.h"
#include "DispNumberWidget.h"
#include "DispScene.h"
#include "DispTextWidget.h"
#include "StreamingDevice.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Where the text stands and how large: thick red strokes survive the stream's coding.
const QRect kTextArea(40, 180, 400, 120);
constexpr int kTextPixels = 90;

int reddishPixelsIn(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += reddish(image.pixel(x, y)) ? 1 : 0;
    return count;
}

// The three panels on one canvas, with their pages, as the home page makes them.
struct ThreePanels
{
    explicit ThreePanels(DispScene* canvas)
        : texts(canvas)
        , dates(canvas)
        , pairs(canvas)
    {
        pairs.setColorGenerator(&generator);
    }
    QList<DispItemPanel*> all() { return {&texts, &dates, &pairs}; }
    QList<ThemeSectionProvider*> providers() { return {&texts, &dates, &pairs}; }

    QRandomGenerator generator{7};
    DispCustomTextBox texts;
    DispTimeBox dates;
    DispSystemInfoBox pairs;
    std::unique_ptr<QWidget> textPage{texts.createEditWidget()};
    std::unique_ptr<QWidget> datePage{dates.createEditWidget()};
    std::unique_ptr<QWidget> pairPage{pairs.createEditWidget()};
};

} // namespace

class ItemPanelsStreamTest : public QObject
{
    Q_OBJECT

private slots:
    void savedItemsStreamFromTheDeviceCanvas()
    {
        ClockOverride clock(mondayMorning());
        setSensorLists({fixtureReading(45.9, QStringLiteral("°C"))}, {fixtureBinding(0, 0)});
        std::unique_ptr<DispSensorManager> sensors = idleSensorManager();

        // Made on the default canvas, as a user does before any panel is attached.
        DispScene home(sensors.get(), false);
        home.setSceneRect(0, 0, 480, 480);
        ThreePanels panels(&home);
        panels.texts.createNewItemBox();
        auto* text = qobject_cast<DispTextWidget*>(panels.texts.entryAt(0).item.data());
        text->setPlainText(QStringLiteral("HHH"));
        QFont big = text->font();
        big.setPixelSize(kTextPixels);
        big.setBold(true);
        text->setFont(big);
        text->setPos(kTextArea.topLeft());
        panels.dates.createNewItemBox();
        panels.pairs.createNewItemBox();
        panels.pairs.entryAt(0).partner->setPos(0, 420);
        panels.pairs.entryAt(0).item->setPos(80, 420);
        emit sensors->updateDisplayData();
        QCOMPARE(qobject_cast<DispNumberWidget*>(panels.pairs.entryAt(0).item.data())->text(), QStringLiteral("45°C"));
        QCOMPARE(qobject_cast<DispDateWidget*>(panels.dates.entryAt(0).item.data())->text(),
                 QStringLiteral("2024/03/04"));

        BaseInfoConfig settings;
        FakeThemeDialogs dialogs;
        ThemeLibrary library(&settings, &dialogs);
        library.setProviders(panels.providers());
        library.setScene(&home);
        QTemporaryDir themes;
        QVERIFY(library.saveTheme(themes.path() + QStringLiteral("/clock")));
        const QString themeFile = themes.path() + QStringLiteral("/theme_clock/clock.theme");
        const QByteArray saved = contentOf(themeFile);
        for (const QByteArray& section : {panels.texts.saveData(), panels.dates.saveData(), panels.pairs.saveData()})
            QVERIFY(saved.contains(section));

        // A panel device arrives: its canvas is sized by the panel's answer, the panels
        // are pointed at it, and the theme is loaded into it.
        StreamingDevice stream(sensors.get());
        DispScene& device = stream.canvas;
        const QString started = stream.start();
        QVERIFY2(started.isEmpty(), qPrintable(started));

        for (DispItemPanel* panel : panels.all())
            panel->connectScene(&device);
        library.setCurrentDevice(stream.themeDevice(), &device);
        QVERIFY(library.loadTheme(themeFile));
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(panels.texts.itemCount(), 1);
        QCOMPARE(panels.dates.itemCount(), 1);
        QCOMPARE(panels.pairs.itemCount(), 1);
        QCOMPARE(device.textItems().size(), 1);
        QCOMPARE(device.dateItems().size(), 1);
        QCOMPARE(device.dataItems().size(), 2);
        emit sensors->updateDisplayData();

        // Saved again from the device, the theme is the same bytes.
        QVERIFY(library.saveTheme(themes.path() + QStringLiteral("/again")));
        QCOMPARE(contentOf(themes.path() + QStringLiteral("/theme_again/again.theme")).toHex(), saved.toHex());

        // The text's thick red strokes in the panel's frames.
        auto showsTheText = [&stream] {
            const QImage shown = stream.latestFrame();
            return !shown.isNull() && reddishPixelsIn(shown, kTextArea) > 1000;
        };
        QTRY_VERIFY_WITH_TIMEOUT(showsTheText(), kStreamWaitMs);
        QVERIFY2(stream.emulator.violations().isEmpty(), qPrintable(stream.emulator.violations().join('\n')));

        // Back on the default canvas its own items are still there.
        for (DispItemPanel* panel : panels.all())
            panel->switchScene(&home);
        QCOMPARE(panels.texts.entryAt(0).item.data(), static_cast<QGraphicsObject*>(text));
        sensorReadingList.clear();
        sensorBindingList.clear();
    }
};

QTEST_MAIN(ItemPanelsStreamTest)
#include "ItemPanelsStreamTest.moc"
