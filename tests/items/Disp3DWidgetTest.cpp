// The 3D text item without any display: its name, its text from sensor values, its
// property grid, its sensor counts, its drop onto the canvas, and a canvas that ticks
// with it where no OpenGL context can be made.
#include "CanvasDrop.h"
#include "DebugLog.h"
#include "Disp3D.h"
#include "Disp3DWidget.h"
#include "DispColorSelectButton.h"
#include "DispFontSelectButton.h"
#include "DispScene.h"
#include "SensorListFixture.h"

#include <QComboBox>
#include <QGraphicsRectItem>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>
#include <QtTest>

#include <atomic>
#include <thread>

namespace {

// Looked up in DebugLog's captured lines by canvasTicksWithoutOpenGl, which expects it exactly
// once.
const QString kNoContextLine = QStringLiteral("no OpenGL context");
// Atomic because Qt may call a message handler from any thread that logs.
std::atomic<int> s_contextFailures{0};
// The handler that was in force before countContextFailures; each message is passed on to it.
QtMessageHandler s_previousHandler = nullptr;

// Counts matching messages and forwards every one, so DebugLog and the test output lose nothing
// while this handler is installed.
void countContextFailures(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("Failed to create context")))
        ++s_contextFailures;
    s_previousHandler(type, context, message);
}

// Gives null both for an empty cell and for a widget of another type, since qobject_cast also
// returns null for null. Callers check the result before using it.
template <class T>
T* widgetAt(QGridLayout* grid, int row, int column)
{
    QLayoutItem* item = grid->itemAtPosition(row, column);
    return item ? qobject_cast<T*>(item->widget()) : nullptr;
}

} // namespace

// Qt Test runs the slots in order of declaration, between initTestCase and cleanupTestCase. The
// failure count and the captured log span the whole run, so the last test's checks on them cover
// the earlier tests too.
class Disp3DWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Capture starts before the handler is swapped, so s_previousHandler is whatever handler
        // is in force once capture runs.
        DebugLog::startCapture();
        s_previousHandler = qInstallMessageHandler(countContextFailures);
    }

    void cleanupTestCase()
    {
        // Undone in the reverse order of initTestCase; restoring the handler after capture had
        // stopped would bring back the one that was in force during capture.
        qInstallMessageHandler(s_previousHandler);
        DebugLog::stopCapture();
    }

    void newItemShowsNothingAndWatchesType1()
    {
        auto sensors = idleSensorManager();
        Disp3DWidget first(nullptr, sensors.get());
        Disp3DWidget second(nullptr, nullptr);
        QVERIFY(first.objectName().startsWith(QStringLiteral("gauge_")));
        // Skips the six characters of "gauge_". Only the step between the two names is checked,
        // say gauge_4 then gauge_5, so the starting number does not matter, but no other item may
        // be made between these two.
        const int number = first.objectName().mid(6).toInt();
        QCOMPARE(second.objectName(), QStringLiteral("gauge_%1").arg(number + 1));
        QCOMPARE(first.type(), 11);

        QVERIFY(first.view()->text().isEmpty());
        QVERIFY(first.view()->vertexData().isEmpty());
        QCOMPARE(first.boundingRect(), QRectF(0, 0, 300, 300));
        QCOMPARE(first.sensorType(), 1);
        // One, not two: the second item was given no manager and so adds nothing to this count.
        QCOMPARE(sensors->refCount(1), 1);
        QCOMPARE(second.sensorType(), 1);
    }

    void valuesOfItsTypeBecomeText_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("text");
        QTest::newRow("its type") << 1 << 3.14159 << QStringLiteral("GHz") << QStringLiteral("3.14 GHz");
        QTest::newRow("negative") << 1 << -7.0 << QStringLiteral("°C") << QStringLiteral("-7.00 °C");
        // A new item watches type 1, so this value is dropped and the text stays empty.
        QTest::newRow("another type") << 2 << 55.0 << QStringLiteral("°C") << QString();
    }

    void valuesOfItsTypeBecomeText()
    {
        QFETCH(int, type);
        QFETCH(double, value);
        QFETCH(QString, unit);
        QFETCH(QString, text);
        Disp3DWidget item(nullptr, nullptr);
        item.updateData(type, value, unit);
        QCOMPARE(item.view()->text(), text);
        // Nothing is drawn here, so an accepted value leaves its mesh still to be built, while a
        // dropped one leaves nothing to do.
        QCOMPARE(item.view()->meshDirty(), !text.isEmpty());
    }

    void propertyGridDrivesTheView()
    {
        auto sensors = idleSensorManager();
        Disp3DWidget item(nullptr, sensors.get());
        QWidget host;
        QGridLayout* grid = item.createAttributeLayout();
        // The host takes over the layout and its widgets. Being declared after the item, it is
        // destroyed first, so the controls go before the item they drive.
        host.setLayout(grid);
        // The rows checked here start at 3: captions stand in rows 3 to 7, and row 8 takes the
        // spare height.
        const int r = 3;
        const QStringList captions{QStringLiteral("xAngle:"), QStringLiteral("yAngle:"), QStringLiteral("zAngle:"),
                                   QStringLiteral("Src:"), QStringLiteral("Color:")};
        for (int i = 0; i < captions.size(); ++i) {
            auto* label = widgetAt<QLabel>(grid, r + i, 0);
            QVERIFY2(label, qPrintable(captions[i]));
            QCOMPARE(label->text(), captions[i]);
        }
        QCOMPARE(grid->rowStretch(r), 0);
        QCOMPARE(grid->rowStretch(r + 5), 1);

        // Pairs each slider with its getter. The values 45, 46 and 47 differ, so two sliders wired
        // to each other's axis would fail.
        float (Disp3D::*const angles[])() const = {&Disp3D::xRotation, &Disp3D::yRotation, &Disp3D::zRotation};
        for (int i = 0; i < 3; ++i) {
            auto* slider = widgetAt<QSlider>(grid, r + i, 1);
            QVERIFY(slider);
            QCOMPARE(slider->maximum(), 360);
            QCOMPARE(slider->value(), 0);
            slider->setValue(45 + i);
            QCOMPARE((item.view()->*angles[i])(), float(45 + i));
        }

        auto* source = widgetAt<QComboBox>(grid, r + 3, 1);
        QVERIFY(source);
        QCOMPARE(source->count(), 6);
        // Index 2 selects type 3, as types count from 1. The item must release its old type as
        // well as take the new one.
        source->setCurrentIndex(2);
        QCOMPARE(item.sensorType(), 3);
        QCOMPARE(sensors->refCount(1), 0);
        QCOMPARE(sensors->refCount(3), 1);

        auto* colorButton = widgetAt<DispColorSelectButton>(grid, r + 4, 1);
        auto* fontButton = widgetAt<DispFontSelectButton>(grid, r + 4, 2);
        QVERIFY(colorButton && fontButton);
        QCOMPARE(colorButton->color(), QColor(Qt::black));
        // The signal is emitted by hand, standing in for a user's choice without opening a dialog.
        emit colorButton->colorChanged(QColor(200, 10, 30));
        QCOMPARE(item.view()->color(), QColor(200, 10, 30));
        const QFont font(QStringLiteral("DejaVu Sans"), 20);
        emit fontButton->fontChanged(font);
        QCOMPARE(item.view()->textFont(), font);
        // No value has come, so the text is empty and a new font gives no mesh to rebuild.
        QVERIFY(!item.view()->meshDirty());
    }

    void withoutSensorManager()
    {
        Disp3DWidget item(nullptr, nullptr);
        QWidget host;
        QGridLayout* grid = item.createAttributeLayout();
        host.setLayout(grid);
        auto* source = widgetAt<QComboBox>(grid, 3 + 3, 1);
        QVERIFY(source);
        QCOMPARE(source->count(), 0);
        // Set directly, since the empty list offers nothing to choose.
        item.setSensorType(4);
        QCOMPARE(item.sensorType(), 4);
        item.updateData(4, 12.0, QStringLiteral("%"));
        QCOMPARE(item.view()->text(), QStringLiteral("12.00 %"));
    }

    void valueFromAnotherThreadArrivesOnTheGuiThread()
    {
        auto sensors = idleSensorManager();
        Disp3DWidget item(nullptr, sensors.get());
        std::thread emitter([&sensors] { emit sensors->dataChanged(1, 2.5, QStringLiteral("GHz")); });
        // After the join the emission is over, yet this thread has not run its event loop since.
        emitter.join();
        // Nothing may touch the item on the emitting thread: the value waits for this one.
        QVERIFY(item.view()->text().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(item.view()->text(), QStringLiteral("2.50 GHz"), 10000);
    }

    void dropMakesAnItemThatThemeResetsKeep()
    {
        auto sensors = idleSensorManager();
        DispScene canvas(sensors.get(), false);
        canvas.setSceneRect(0, 0, 480, 480);
        QSignalSpy listUpdated(&canvas, &DispScene::widgetListUpdated);
        dropEntry(canvas, QStringLiteral("3D"), QPointF(10, 20));
        QCOMPARE(listUpdated.count(), 1);
        const QList<QGraphicsItem*> selected = canvas.selectedItems();
        QCOMPARE(selected.size(), 1);
        auto* item = qobject_cast<Disp3DWidget*>(selected.first()->toGraphicsObject());
        QVERIFY(item);
        QCOMPARE(item->pos(), QPointF(10, 20));
        QVERIFY(item->objectName().startsWith(QStringLiteral("gauge_")));
        QCOMPARE(sensors->refCount(1), 1);

        canvas.removeAllItems();
        // Carries out pending deleteLater calls now; otherwise an item merely waiting for deletion
        // would still be found in the canvas.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(canvas.items().contains(item));
        canvas.clearThread();
    }

    // Runs without a display (see main): the process has no OpenGL at all.
    void canvasTicksWithoutOpenGl()
    {
        const QColor ground(24, 40, 72);
        DispScene canvas(nullptr, false);
        canvas.initScene(480, 480);
        canvas.addRect(QRectF(0, 0, 480, 480), Qt::NoPen, ground)->setZValue(-1);
        auto* item = new Disp3DWidget(nullptr, nullptr);
        canvas.addDroppedItem(item, QPointF(90, 90));
        canvas.clearSelection();
        item->updateData(1, 3.14159, QStringLiteral("GHz"));
        QImage frame;
        QObject::connect(&canvas, &DispScene::frameHandedOver, &canvas, [&frame](const QImage& f) { frame = f; });
        // Several frames, so that a message logged on each frame would show up as three lines
        // instead of one.
        for (int i = 0; i < 3; ++i)
            canvas.renderFrame();
        QVERIFY(!frame.isNull());
        // Samples every seventh pixel of the item's 300 by 300 box at (90, 90); all must show the
        // ground.
        for (int y = 90; y < 390; y += 7) {
            for (int x = 90; x < 390; x += 7)
                QCOMPARE(QColor(frame.pixel(x, y)), ground);
        }
        QCOMPARE(s_contextFailures.load(), 0);
        QCOMPARE(DebugLog::captured().filter(kNoContextLine).size(), 1);
        canvas.clearThread();
    }
};

int main(int argc, char** argv)
{
    // This test is about a machine with no display, hence without OpenGL.
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    // Must precede the QApplication, whose constructor picks the platform plugin; this is why
    // QTEST_MAIN is not used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    Disp3DWidgetTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "Disp3DWidgetTest.moc"
