// Arcs saved as a theme through the theme library load back onto a device canvas and
// reach an emulated serial panel in its frames.
#include "DispArcBox.h"

#include "BaseInfoConfig.h"
#include "FakeThemeDialogs.h"
#include "ThemeLibrary.h"

#include "DispArcWidget.h"
#include "DispCircularProgressBar.h"
#include "DispColorSelectButton.h"
#include "DispScene.h"
#include "StreamingDevice.h"

#include <QCheckBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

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
        StreamingDevice stream;
        DispScene& device = stream.canvas;
        const QString started = stream.start();
        QVERIFY2(started.isEmpty(), qPrintable(started));

        panel.connectScene(&device);
        library.setCurrentDevice(stream.themeDevice(), &device);
        QVERIFY(library.loadTheme(themeFile));
        QCOMPARE(panel.itemCount(), 1);
        QVERIFY(dialogs.shown.isEmpty());

        // Saved again from the device, the theme is the same bytes.
        QVERIFY(library.saveTheme(themes.path() + QStringLiteral("/again")));
        QCOMPARE(contentOf(themes.path() + QStringLiteral("/theme_again/again.theme")), saved);

        // The ring's background: red round the centre, light inside and outside.
        auto showsTheRing = [&stream] {
            const QImage shown = stream.latestFrame();
            return !shown.isNull() && reddish(shown.pixel(240, 110)) && reddish(shown.pixel(110, 240))
                && reddish(shown.pixel(370, 240)) && reddish(shown.pixel(240, 370)) && light(shown.pixel(40, 40))
                && light(shown.pixel(240, 180));
        };
        QTRY_VERIFY_WITH_TIMEOUT(showsTheRing(), kStreamWaitMs);
        QVERIFY2(stream.emulator.violations().isEmpty(), qPrintable(stream.emulator.violations().join('\n')));

        // Back on the default canvas its own arc is still there.
        panel.switchScene(&home);
        QCOMPARE(panel.itemCount(), 1);
        QCOMPARE(panel.entryAt(0).item.data(), static_cast<QGraphicsObject*>(arc));
    }
};

QTEST_MAIN(ArcStreamTest)
#include "ArcStreamTest.moc"
