// Bars saved as a theme through the theme library load back onto a device canvas and
// reach an emulated serial panel in its frames: the gradient where the bar is filled, the
// background colour beyond.
#include "DispBarBox.h"

#include "BaseInfoConfig.h"
#include "FakeThemeDialogs.h"
#include "ThemeDevice.h"
#include "ThemeLibrary.h"

#include "DispColorSelectButton.h"
#include "DispProgressBar.h"
#include "DispProgressBarWidget.h"
#include "DispScene.h"
#include "PanelEmulator.h"
#include "Transport.h"

#include <QFile>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr quint16 kVendor = 0x7a11; // an H.264 panel
constexpr quint16 kProduct = 0x0001;
// An upper bound only: the waiting macros poll and go on as soon as their condition holds.
constexpr int kWaitMs = 60000;

// The colour tests use wide bounds because the frames come back from lossy video, where an exact
// 255, 0, 0 can't be expected.
bool reddish(QRgb p)
{
    return qRed(p) > 170 && qGreen(p) < 100 && qBlue(p) < 100;
}

// Half way along a red-to-blue gradient.
bool purplish(QRgb p)
{
    return qRed(p) > 70 && qBlue(p) > 70 && qGreen(p) < 90;
}

bool greenish(QRgb p)
{
    return qGreen(p) > 150 && qRed(p) < 90 && qBlue(p) < 90;
}

bool light(QRgb p)
{
    return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200;
}

// A file that can't be opened reads as empty, which then fails the comparison with the saved
// bytes.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void pick(DispColorSelectButton* button, const QColor& color)
{
    button->setColor(color);
    emit button->colorChanged(color);
}

} // namespace

class BarStreamTest : public QObject
{
    Q_OBJECT

private slots:
    // The stages build on each other, so they stay in one slot: edit, save, connect, load, save
    // again, look at the frames. The bytes are compared before the picture, which separates a
    // wrong file from a wrong drawing.
    void savedBarsStreamFromTheDeviceCanvas()
    {
        // Made on the default canvas, as a user does before any panel is attached: a bar
        // 400 long and 100 thick across the middle, half full (no reading yet).
        DispScene home(nullptr, false);
        home.setSceneRect(0, 0, 480, 480);
        DispBarBox panel(&home);
        std::unique_ptr<QWidget> page(panel.createEditWidget());
        panel.createNewItemBox();
        panel.lengthBox()->setValue(400);
        panel.heightBox()->setValue(100);
        pick(panel.backColorButton(), QColor(0, 200, 0));
        pick(panel.foreColorButton(), QColor(255, 0, 0));
        pick(panel.gradientColorButton(), QColor(0, 0, 255));
        auto* bar = qobject_cast<DispProgressBarWidget*>(panel.entryAt(0).item.data());
        // At x 40 the 400 long bar leaves 40 free on either side of the 480 canvas.
        bar->setPos(40, 40);
        // Checked early because the sample points below rest on it: the fill ends at 40 + 400 *
        // 0.5 = 240.
        QCOMPARE(bar->progressBar()->percent(), 50.0f);

        BaseInfoConfig settings;
        FakeThemeDialogs dialogs;
        ThemeLibrary library(&settings, &dialogs);
        library.setProviders({&panel});
        library.setScene(&home);
        QTemporaryDir themes;
        QVERIFY(library.saveTheme(themes.path() + QStringLiteral("/bars")));
        const QString themeFile = themes.path() + QStringLiteral("/theme_bars/bars.theme");
        const QByteArray saved = contentOf(themeFile);
        // The panel is the only provider, so the file must equal its data byte for byte.
        QCOMPARE(saved, panel.saveData());

        QTemporaryDir ports;
        PanelEmulator::Options options;
        options.portsDir = ports.path();
        options.vendorId = kVendor;
        options.productId = kProduct;
        options.size = QSize(480, 480);
        PanelEmulator emulator(options);
        DispScene device(nullptr, false);
        Transport* transport = device.transport();
        // Connected before the port is opened, so the signal can't be missed; the canvas gets its
        // size from what the transport found.
        connect(transport, &Transport::searchDeviceFinish, &device,
                [&device, transport] { device.initScene(transport->panelWidth(), transport->panelHeight()); });
        QVERIFY2(emulator.start(), qPrintable(emulator.error()));
        QVERIFY(transport->openPort(emulator.devicePath(), kVendor, kProduct));
        QTRY_VERIFY_WITH_TIMEOUT(device.isFrameTickRunning(), kWaitMs);

        panel.connectScene(&device);
        ThemeDevice record;
        record.name = QStringLiteral("emu-panel");
        record.width = 480;
        record.height = 480;
        library.setCurrentDevice(record, &device);
        QVERIFY(library.loadTheme(themeFile));
        // One and not two: the bar made on the home canvas isn't carried along.
        QCOMPARE(panel.itemCount(), 1);
        QCOMPARE(device.barItems().size(), 1);
        QVERIFY(dialogs.shown.isEmpty());

        QVERIFY(library.saveTheme(themes.path() + QStringLiteral("/again")));
        QCOMPARE(contentOf(themes.path() + QStringLiteral("/theme_again/again.theme")), saved);

        // The band runs from x 40 to 440 at y 190..290; the fill ends half way, at 240.
        auto showsTheBar = [&emulator] {
            const std::deque<DecodedFrame> frames = emulator.recentFrames();
            // No frame yet, or one of another size, counts as not shown, so the wait below tries
            // again.
            if (frames.empty() || frames.back().image.size() != QSize(480, 480))
                return false;
            const QImage& shown = frames.back().image;
            // The gradient spans the whole bar, not just the fill. At x 225 it is 185 / 400 = 46%
            // along, about 137 red and 118 blue; stretched over the 200 of the fill it would be
            // 92% along and nearly blue. The points at 320 and 420 lie past the fill, the light
            // ones above, below and left of the band.
            return reddish(shown.pixel(60, 240)) && purplish(shown.pixel(225, 240)) && greenish(shown.pixel(320, 240))
                && greenish(shown.pixel(420, 220)) && light(shown.pixel(240, 120)) && light(shown.pixel(240, 360))
                && light(shown.pixel(20, 240));
        };
        QTRY_VERIFY_WITH_TIMEOUT(showsTheBar(), kWaitMs);
        QVERIFY2(emulator.violations().isEmpty(), qPrintable(emulator.violations().join('\n')));

        // The device canvas is destroyed before the panel, being declared later, so the panel has
        // to go back to the home canvas first. The bar there must be the same object, not a
        // rebuilt one.
        panel.switchScene(&home);
        QCOMPARE(panel.itemCount(), 1);
        QCOMPARE(panel.entryAt(0).item.data(), static_cast<QGraphicsObject*>(bar));
        device.clearThread();
    }
};

QTEST_MAIN(BarStreamTest)
#include "BarStreamTest.moc"
