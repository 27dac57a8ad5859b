// Icons saved as a theme through the theme library: their files copied into "res", a
// deleted source keeping its copy, a failed write leaving the theme and the playing icons
// as they were; loaded onto a device canvas, they reach an emulated serial panel.
#include "DispIconBox.h"

#include "BaseInfoConfig.h"
#include "DecodedFrameCount.h"
#include "FakeThemeDialogs.h"
#include "FileSystemCalls.h"
#include "MediaFixtures.h"
#include "ThemeDevice.h"
#include "ThemeLibrary.h"
#include "WriteFailures.h"

#include "DispImageWidget.h"
#include "DispScene.h"
#include "DispVideoDecoder.h"
#include "PanelEmulator.h"
#include "Transport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <memory>

namespace {

constexpr quint16 kVendor = 0x7a11; // an H.264 panel
constexpr quint16 kProduct = 0x0001;
constexpr int kWaitMs = 60000;
const QPoint kPictureAt(40, 40);
const QPoint kAnimationAt(240, 240);

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Which of red, green and blue a panel pixel is; -1 for none.
int primary(QRgb p)
{
    if (qRed(p) > 170 && qGreen(p) < 90 && qBlue(p) < 90)
        return 0;
    if (qGreen(p) > 170 && qRed(p) < 90 && qBlue(p) < 90)
        return 1;
    if (qBlue(p) > 170 && qRed(p) < 90 && qGreen(p) < 90)
        return 2;
    return -1;
}

bool playing(DispImageWidget* icon)
{
    return DecodedFrameCount(icon->decoder()).waitForMore(2, kWaitMs);
}

} // namespace

class IconStreamTest : public QObject
{
    Q_OBJECT

private slots:
    void savedIconsStreamFromTheDeviceCanvas()
    {
        QTemporaryDir media;
        const QString picture = media.path() + QStringLiteral("/red.png");
        QImage red(64, 64, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(picture));
        // An animation padded past its end, so that its copy is the largest write.
        const QString animation = media.path() + QStringLiteral("/cycle.gif");
        {
            QFile file(animation);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contentOf(mediaFixture(QStringLiteral("three-frames-64.gif"))) + QByteArray(16384, '\0'));
        }

        // Two icons on the default canvas, chosen through "...".
        DispScene home(nullptr, false);
        home.setSceneRect(0, 0, 480, 480);
        DispIconBox panel(&home);
        std::unique_ptr<QWidget> page(panel.createEditWidget());
        for (const auto& [file, at] : {std::pair{picture, kPictureAt}, std::pair{animation, kAnimationAt}}) {
            panel.createNewItemBox();
            panel.setFileChooser([file = file](const QString&, const QString&, const QString&) { return file; });
            panel.selectFile();
            panel.entryAt(panel.itemCount() - 1).item->setPos(at);
        }
        auto* gifIcon = qobject_cast<DispImageWidget*>(panel.entryAt(1).item.data());
        QCOMPARE(gifIcon->labelSize(), QSize(64, 64));

        BaseInfoConfig settings;
        FakeThemeDialogs dialogs;
        ThemeLibrary library(&settings, &dialogs);
        library.setProviders({&panel});
        ThemeDevice record;
        record.name = QStringLiteral("emu-panel");
        record.width = 480;
        record.height = 480;
        library.setCurrentDevice(record, &home);
        QVERIFY(QDir().mkpath(library.officialFolder()));
        library.setTopicName(QStringLiteral("icons"));
        library.saveThemeAs();
        QCOMPARE(dialogs.shown, QStringList{QStringLiteral("Information|Save Finish")});
        const QString folder = library.officialFolder() + QStringLiteral("/theme_icons");
        const QString themeFile = folder + QStringLiteral("/icons.theme");
        QCOMPARE(QDir(folder + QStringLiteral("/res")).entryList(QDir::Files),
                 (QStringList{"cycle.gif", "red.png"}));
        QCOMPARE(gifIcon->path(), folder + QStringLiteral("/res/cycle.gif"));

        // The picture's source is deleted: saved again, its copy stays.
        QVERIFY(QFile::remove(picture));
        QVERIFY(library.saveTheme(library.officialFolder() + QStringLiteral("/icons")));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/res/red.png")));

        // A disk that fills up during the copy: the save fails and says so, the theme and
        // its media stay, and the icons go on playing.
        const QByteArray themeBefore = contentOf(themeFile);
        const QByteArray copyBefore = contentOf(folder + QStringLiteral("/res/cycle.gif"));
        QVERIFY(themeBefore.size() < 4096);
        {
            FileSizeLimit limit(4096);
            QVERIFY(limit.active());
            library.saveThemeAs();
        }
        QCOMPARE(dialogs.shown.last(), QStringLiteral("Warning|Save Failed: ") + FileSystemCalls::reasonOf(EFBIG));
        QCOMPARE(contentOf(themeFile), themeBefore);
        QCOMPARE(contentOf(folder + QStringLiteral("/res/cycle.gif")), copyBefore);
        QVERIFY(playing(gifIcon));

        // A panel device arrives and the theme is loaded onto its canvas.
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
        library.setCurrentDevice(record, &device);
        QVERIFY(library.loadTheme(themeFile));
        QCOMPARE(panel.itemCount(), 2);
        QCOMPARE(device.iconItems().size(), 2);

        // The picture's red where it stands; the animation's colours change where it stands.
        QSet<int> animationColours;
        auto shows = [&] {
            const std::deque<DecodedFrame> frames = emulator.recentFrames();
            if (frames.empty() || frames.back().image.size() != QSize(480, 480))
                return false;
            const QImage& shown = frames.back().image;
            if (primary(shown.pixel(kPictureAt + QPoint(32, 32))) != 0)
                return false;
            animationColours.insert(primary(shown.pixel(kAnimationAt + QPoint(32, 32))));
            animationColours.remove(-1);
            return animationColours.size() >= 2;
        };
        QTRY_VERIFY_WITH_TIMEOUT(shows(), kWaitMs);
        QVERIFY2(emulator.violations().isEmpty(), qPrintable(emulator.violations().join('\n')));

        panel.clearThread();
        device.clearThread();
        panel.switchScene(&home);
    }
};

QTEST_MAIN(IconStreamTest)
#include "IconStreamTest.moc"
