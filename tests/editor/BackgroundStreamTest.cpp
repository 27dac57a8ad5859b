// A picture background saved as a theme through the theme library and loaded onto a
// device canvas reaches an emulated serial panel, behind nothing else.
#include "DispBackgroundBox.h"

#include "BaseInfoConfig.h"
#include "DispImageWidget.h"
#include "FakeThemeDialogs.h"
#include "StreamingDevice.h"
#include "ThemeLibrary.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Bounds instead of an exact match: pure green (0, 255, 0) passes with room for each channel to
// drift, while white fails on red and blue and black fails on green.
bool greenish(QRgb p)
{
    return qGreen(p) > 170 && qRed(p) < 100 && qBlue(p) < 100;
}

} // namespace

// One panel object serves both ends of the test: it supplies the section saved from the home
// canvas, then moves to the stream's canvas and takes that section back from the theme library.
class BackgroundStreamTest : public QObject
{
    Q_OBJECT

private slots:
    void savedPictureBackgroundReachesTheEmulatedPanel()
    {
        QTemporaryDir media;
        const QString picture = media.path() + QStringLiteral("/meadow.png");
        QImage green(480, 480, QImage::Format_RGB32);
        green.fill(Qt::green);
        QVERIFY(green.save(picture));

        // The picture chosen on the default canvas; the dialog closed without a render
        // hands the source back.
        DispScene home(nullptr, false);
        // Canvas and picture are both 480 by 480, so the picture covers the corners sampled at the
        // end.
        home.setSceneRect(0, 0, 480, 480);
        DispBackgroundBox panel(&home, nullptr);
        std::unique_ptr<QWidget> page(panel.createEditWidget());
        FakeThemeDialogs dialogs;
        panel.setDialogs(&dialogs);
        panel.setPressed(true);
        panel.typeList()->setCurrentIndex(DispBackgroundBox::Picture);
        dialogs.openAnswer = picture;
        panel.selectFile();
        panel.onBackgroundPathUpdated(0, picture);

        BaseInfoConfig settings;
        ThemeLibrary library(&settings, &dialogs);
        library.setProviders({&panel});
        library.setScene(&home);
        QTemporaryDir themes;
        const QString base = themes.path() + QStringLiteral("/meadow");
        QVERIFY(library.saveTheme(base));
        // The base path ends in "meadow", but the theme lands in a "theme_meadow" folder beside
        // it, with the media under "res".
        const QString themeFolder = themes.path() + QStringLiteral("/theme_meadow");
        QVERIFY(QFileInfo(themeFolder + QStringLiteral("/res/meadow.png")).isFile());

        StreamingDevice stream;
        const QString failure = stream.start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        // The panel must be on the stream's canvas before the load, or the section would be
        // applied to the home canvas.
        panel.switchScene(&stream.canvas);
        panel.setPanelSize(480, 480);
        library.setCurrentDevice(stream.themeDevice(), &stream.canvas);
        QVERIFY(library.loadTheme(themeFolder + QStringLiteral("/meadow.theme")));
        // The original picture still exists, so only comparing paths proves that the theme's own
        // copy is in use.
        QCOMPARE(panel.picturePath(), themeFolder + QStringLiteral("/res/meadow.png"));
        QCOMPARE(panel.backgroundItem()->path(), panel.picturePath());

        // The null test comes first because no frame may have arrived yet, and an empty image has
        // no pixels to read.
        const auto showsThePicture = [&stream] {
            const QImage shown = stream.latestFrame();
            return !shown.isNull() && greenish(shown.pixel(20, 20)) && greenish(shown.pixel(460, 460))
                   && greenish(shown.pixel(240, 240));
        };
        QTRY_VERIFY_WITH_TIMEOUT(showsThePicture(), kStreamWaitMs);
        // The stream is declared after the panel and so is destroyed first; the panel's thread is
        // cleared while the canvas it uses still exists.
        panel.clearThread();
    }
};

QTEST_MAIN(BackgroundStreamTest)
#include "BackgroundStreamTest.moc"
