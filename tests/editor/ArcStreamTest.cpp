// Arcs saved as a theme through the theme library load back onto a device canvas and
// reach an emulated serial panel in its frames.
#include "DispArcBox.h"

#include "BaseInfoConfig.h"
#include "FakeThemeDialogs.h"
#include "ThemeDevice.h"
#include "ThemeLibrary.h"

#include "DispArcWidget.h"
#include "DispCircularProgressBar.h"
#include "DispColorSelectButton.h"
#include "DispScene.h"
#include "PanelEmulator.h"
#include "Transport.h"

#include <QCheckBox>
#include <QFile>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr quint16 kVendor = 0x7a11; // an H.264 panel
constexpr quint16 kProduct = 0x0001;
constexpr int kWaitMs = 60000;

bool reddish(QRgb p)
{
    return qRed(p) > 170 && qGreen(p) < 100 && qBlue(p) < 100;
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool light(QRgb p)
{
    return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200;
}

} // namespace

class ArcStreamTest : public QObject
{
    Q_OBJECT

private slots:
    void savedArcsStreamFromTheDeviceCanvas()
    {
        // Made on the default canvas, as a user does before any panel is attached.
        DispScene home(nullptr, false);
        home.setSceneRect(0, 0, 480, 480);
        DispArcBox panel(&home);
        std::unique_ptr<QWidget> page(panel.createEditWidget());
        panel.createNewItemBox();
        panel.sizeBox()->setValue(300);
        panel.lineWidthBox()->setValue(40);
        emit panel.backColorButton()->colorChanged(QColor(255, 0, 0));
        auto* arc = qobject_cast<DispArcWidget*>(panel.entryAt(0).item.data());
        arc->setPos(90, 90);

        BaseInfoConfig settings;
        FakeThemeDialogs dialogs;
        ThemeLibrary library(&settings, &dialogs);
        library.setProviders({&panel});
        library.setScene(&home);
        QTemporaryDir themes;
        QVERIFY(library.saveTheme(themes.path() + QStringLiteral("/rings")));
        const QString themeFile = themes.path() + QStringLiteral("/theme_rings/rings.theme");
        const QByteArray saved = contentOf(themeFile);
        QCOMPARE(saved, panel.saveData());

        // A panel device arrives: its canvas is sized by the panel's answer, the panels
        // are pointed at it, and the theme is loaded into it.
        QTemporaryDir ports;
        PanelEmulator::Options options;
        options.portsDir = ports.path();
        options.vendorId = kVendor;
        options.productId = kProduct;
        options.size = QSize(480, 480);
        PanelEmulator emulator(options);
        DispScene device(nullptr, false);
        Transport* transport = device.transport();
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
        QCOMPARE(panel.itemCount(), 1);
        QVERIFY(dialogs.shown.isEmpty());

        // Saved again from the device, the theme is the same bytes.
        QVERIFY(library.saveTheme(themes.path() + QStringLiteral("/again")));
        QCOMPARE(contentOf(themes.path() + QStringLiteral("/theme_again/again.theme")), saved);

        // The ring's background: red round the centre, light inside and outside.
        auto showsTheRing = [&emulator] {
            const std::deque<DecodedFrame> frames = emulator.recentFrames();
            if (frames.empty() || frames.back().image.size() != QSize(480, 480))
                return false;
            const QImage& shown = frames.back().image;
            return reddish(shown.pixel(240, 110)) && reddish(shown.pixel(110, 240)) && reddish(shown.pixel(370, 240))
                && reddish(shown.pixel(240, 370)) && light(shown.pixel(40, 40)) && light(shown.pixel(240, 180));
        };
        QTRY_VERIFY_WITH_TIMEOUT(showsTheRing(), kWaitMs);
        QVERIFY2(emulator.violations().isEmpty(), qPrintable(emulator.violations().join('\n')));

        // Back on the default canvas its own arc is still there.
        panel.switchScene(&home);
        QCOMPARE(panel.itemCount(), 1);
        QCOMPARE(panel.entryAt(0).item.data(), static_cast<QGraphicsObject*>(arc));
        device.clearThread();
    }
};

QTEST_MAIN(ArcStreamTest)
#include "ArcStreamTest.moc"
