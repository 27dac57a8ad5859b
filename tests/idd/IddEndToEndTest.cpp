// Displays of the indirect-display driver in the control program, end to end in one
// process: the main window and home page with the SDK binding, the SDK core and the
// in-process driver. A display the driver reports gets its record, canvas and transport,
// the canvas's frames reach the driver whole, and the display goes again when the driver
// says so; padded frames keep their rows; callbacks that keep coming while the page is
// destroyed do no harm.
#include "AutoStartIsolation.h"
#include "CallbackRecorder.h"
#include "DebugLog.h"
#include "DeviceRecord.h"
#include "DispHomePage.h"
#include "DispMainWindow.h"
#include "DispScene.h"
#include "FakeGraphicsAdapterInfo.h"
#include "FakeIddDriver.h"
#include "FakeMasterVolume.h"
#include "FakeMemoryModuleInfo.h"
#include "FakeSensorLibrary.h"
#include "SdkRuntime.h"
#include "Transport.h"
#include "VexaSdkBinding.h"

#include <QGraphicsRectItem>
#include <QMutex>
#include <QSet>
#include <QtTest>

#include <cstring>
#include <memory>

using vexa::test::FakeIddDriver;

namespace {

constexpr int kWaitMs = 60000;

constexpr uint32_t kBase = VEXA_VIRTUAL_DISPLAY_ID_BASE;

SensorPlatform fakeSensorPlatform()
{
    SensorPlatform platform;
    platform.library = std::make_unique<FakeSensorLibrary>();
    platform.graphics = std::make_unique<FakeGraphicsAdapterInfo>();
    platform.memory = std::make_unique<FakeMemoryModuleInfo>();
    platform.volume = std::make_unique<FakeMasterVolume>(true, 0.0);
    platform.volumes = [] { return QVector<DiskTotals::Volume>(); };
    platform.libraryPath = QStringLiteral("/fake/configure.dat");
    return platform;
}

std::unique_ptr<DispMainWindow> makeWindow()
{
    keepAutoStartInTemporaryConfig();
    HomePageServices services;
    services.sensors = fakeSensorPlatform();
    services.sdk = std::make_unique<VexaSdkBinding>();
    return std::make_unique<DispMainWindow>(std::move(services));
}

FakeIddDriver::Display display(uint16_t statusWord, std::vector<DisplayMode> modes)
{
    FakeIddDriver::Display d;
    d.statusWord = statusWord;
    d.info.productId = 0x0042;
    d.info.usbGeneration = 3;
    d.modes = std::move(modes);
    if (!d.modes.empty()) {
        d.currentWidth = d.modes[0].width;
        d.currentHeight = d.modes[0].height;
        d.currentRefreshHz = d.modes[0].refreshHz;
    }
    return d;
}

uint64_t hashOf(const QImage& frame)
{
    if (frame.bytesPerLine() != frame.width() * 4)
        return 0;
    return FakeIddDriver::pixelHash(frame.constBits(), size_t(frame.sizeInBytes()));
}

// The hashes of every frame a canvas handed to its transport (GUI thread).
class FrameHashes : public QObject
{
public:
    explicit FrameHashes(DispScene* scene)
    {
        connect(scene, &DispScene::frameHandedOver, this, [this](const QImage& frame) {
            QMutexLocker lock(&mutex);
            hashes.insert(hashOf(frame));
            sizes.insert(qMakePair(frame.width(), frame.height()));
        });
    }
    bool contains(uint64_t hash)
    {
        QMutexLocker lock(&mutex);
        return hashes.contains(hash);
    }

    QMutex mutex;
    QSet<uint64_t> hashes;
    QSet<QPair<int, int>> sizes;
};

const DeviceRecord* recordOf(DispHomePage* home, uint32_t id)
{
    return home->findDevice(QStringLiteral("VXD_%1").arg(id));
}

} // namespace

class IddEndToEndTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        driver = FakeIddDriver::create();
        driver->setVersion(0x0001000200030004ULL);
        auto shared = driver;
        vexa::SdkRuntime::instance().setIddPortFactory([shared] { return shared->makePort(); });
        DebugLog::startCapture();
    }

    void cleanup()
    {
        window.reset();
        DebugLog::stopCapture();
        QVERIFY(currentHomePage.load() == nullptr);
        int count = 0;
        QCOMPARE(Wrraper_VexaDisplayGetDeviceList(nullptr, 0, &count), -2); // stopped with the page
        QVERIFY2(driver->violations().empty(), driver->violations().empty() ? "" : driver->violations().front().c_str());
        QVERIFY(!driver->isOpen());
    }

    // The driver's display at index 0 (status 5; 1920x1080 and 1280x720): record, canvas
    // and transport of the SDK kind, the canvas's frames reaching the driver, and the
    // display withdrawn with status 4.
    void virtualDisplayStreamsAndGoes()
    {
        driver->setDisplay(0, display(5, {{1920, 1080, 60}, {1280, 720, 60}}));
        driver->setTopology(1);
        window = makeWindow();
        DispHomePage* home = window->homePage();

        QTRY_VERIFY_WITH_TIMEOUT(recordOf(home, kBase) != nullptr, kWaitMs);
        const DeviceRecord* record = recordOf(home, kBase);
        QCOMPARE(record->name, QStringLiteral("VXD_1987597568"));
        QCOMPARE(record->handle, kBase);
        QCOMPARE(record->vid, 0);
        QCOMPARE(record->pid, 0);
        QCOMPARE(record->width, 1920);
        QCOMPARE(record->height, 1080);
        DispScene* scene = record->scene;
        QVERIFY(scene);
        QCOMPARE(scene->sceneRect().size().toSize(), QSize(1920, 1080));
        Transport* transport = scene->transport();
        QCOMPARE(transport->kind(), TransportKind::Sdk);
        QCOMPARE(transport->displayId(), kBase);
        QVERIFY(transport->isConnected());
        QVERIFY(DebugLog::capturedContains(QStringLiteral("VexaDisplay Version: 3.2.7.36")));
        QVERIFY(window->deviceNames().join(' ').contains(QStringLiteral("VXD_1987597568")));

        // Something to see on the canvas, so the pixels say whose they are.
        auto* block = scene->addRect(QRectF(0, 0, 960, 540), QPen(Qt::NoPen), QBrush(QColor(10, 200, 30)));
        block->setZValue(1000);

        // The stream keeps flowing, with the driver keeping only the headers so the test
        // costs nothing. Its rate is a matter for the benchmark: a busy machine or a
        // sanitizer build renders a 1920x1080 canvas many times slower.
        driver->setPictureRecording(FakeIddDriver::PictureRecording::HeaderOnly);
        int before = driver->pictureCount();
        constexpr int kPictures = 40;
        QTRY_VERIFY_WITH_TIMEOUT(driver->pictureCount() >= before + kPictures, kWaitMs);

        // The pictures themselves: the canvas's frames, byte for byte.
        driver->setPictureRecording(FakeIddDriver::PictureRecording::HashAndPixels);
        FrameHashes handed(scene);
        before = driver->pictureCount();
        QTRY_VERIFY_WITH_TIMEOUT(driver->pictureCount() >= before + 5, kWaitMs);
        const auto pictures = driver->pictures();
        for (const FakeIddDriver::Picture& picture : pictures) {
            QCOMPARE(picture.index, uint16_t(0));
            QCOMPARE(picture.width, uint16_t(1920));
            QCOMPARE(picture.height, uint16_t(1080));
            QCOMPARE(picture.format, uint16_t(0));
            QCOMPARE(picture.requestBytes, size_t(1920) * 1080 * 4 + 12);
        }
        QVERIFY(handed.contains(pictures.back().pixelHash));
        // B G R A order.
        const std::vector<uint8_t> last = driver->lastPicture();
        QCOMPARE(last.size(), size_t(1920) * 1080 * 4);
        const size_t inside = (size_t(100) * 1920 + 100) * 4;
        QCOMPARE(int(last[inside]), 30);
        QCOMPARE(int(last[inside + 1]), 200);
        QCOMPARE(int(last[inside + 2]), 10);
        QCOMPARE(int(last[inside + 3]), 255);

        driver->setStatus(0, 4);
        QTRY_VERIFY_WITH_TIMEOUT(recordOf(home, kBase) == nullptr, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(transport->isFinished(), kWaitMs);
        QVERIFY(!window->deviceNames().join(' ').contains(QStringLiteral("VXD_1987597568")));
        const int afterWithdrawal = driver->pictureCount();
        QTest::qWait(300);
        QVERIFY(driver->pictureCount() <= afterWithdrawal + 1);
    }

    // A 360x960 display is sent 420x960 frames (the canvas pads them): each picture is
    // described with the frame's own size, so its rows arrive as they were laid out.
    void paddedDisplayKeepsItsRows()
    {
        driver->setDisplay(1, display(6, {{360, 960, 60}}));
        driver->setTopology(1u << 1);
        window = makeWindow();
        DispHomePage* home = window->homePage();
        QTRY_VERIFY_WITH_TIMEOUT(recordOf(home, kBase + 1) != nullptr, kWaitMs);
        DispScene* scene = recordOf(home, kBase + 1)->scene;
        QCOMPARE(scene->transport()->transferSize(), QSize(420, 960));
        scene->addRect(QRectF(0, 0, 360, 480), QPen(Qt::NoPen), QBrush(QColor(250, 20, 120)))->setZValue(1000);
        FrameHashes handed(scene);

        const int before = driver->pictureCount();
        QTRY_VERIFY_WITH_TIMEOUT(driver->pictureCount() >= before + 5, kWaitMs);
        const auto pictures = driver->pictures();
        QCOMPARE(pictures.back().width, uint16_t(420));
        QCOMPARE(pictures.back().height, uint16_t(960));
        QCOMPARE(pictures.back().requestBytes, size_t(420) * 960 * 4 + 12);
        QVERIFY(handed.contains(pictures.back().pixelHash));
    }

    // A display announced without resolutions is set up at 0 x 0: no encoder, so none of
    // its frames leaves the transport; the others keep streaming.
    void displayWithoutModesSendsNothing()
    {
        driver->setDisplay(2, display(5, {}));
        driver->setDisplay(3, display(5, {{320, 240, 60}}));
        driver->setTopology((1u << 2) | (1u << 3));
        window = makeWindow();
        DispHomePage* home = window->homePage();
        QTRY_VERIFY_WITH_TIMEOUT(recordOf(home, kBase + 2) != nullptr, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(recordOf(home, kBase + 3) != nullptr, kWaitMs);
        QCOMPARE(recordOf(home, kBase + 2)->width, 0);
        QCOMPARE(recordOf(home, kBase + 2)->height, 0);
        QVERIFY(!recordOf(home, kBase + 2)->scene->transport()->isEncoderReady());
        const int before = driver->pictureCount();
        QTRY_VERIFY_WITH_TIMEOUT(driver->pictureCount() >= before + 10, kWaitMs);
        for (const FakeIddDriver::Picture& picture : driver->pictures())
            QCOMPARE(picture.index, uint16_t(3));
    }

    // The library fails to start (it is running already): logged, no display ever comes.
    void startFailureLeavesNoSdkDisplays()
    {
        StartConfig config;
        std::memset(&config, 0, sizeof config);
        QCOMPARE(Wrraper_VexaDisplayStart(1, &config), 0);
        QCOMPARE(Wrraper_VexaDisplayEnableSDKScreenProcessor(1), 0);
        driver->setDisplay(0, display(5, {{800, 480, 60}}));
        driver->setTopology(1);
        vexa::test::CallbackRecorder::instance().install();
        QVERIFY(vexa::test::CallbackRecorder::instance().waitForAdded(kBase, 1));

        window = makeWindow();
        QTRY_VERIFY_WITH_TIMEOUT(DebugLog::capturedContains(QStringLiteral("VexaDisplayStart fail")), kWaitMs);
        QVERIFY(!DebugLog::capturedContains(QStringLiteral("VexaDisplay Version")));
        driver->setStatus(0, 4);
        driver->setStatus(0, 5);
        QTest::qWait(1000);
        QVERIFY(window->homePage()->devices().empty());
        window.reset();
        QCOMPARE(Wrraper_VexaDisplayStop(), 0); // the binding left the library it did not start
    }

    // Six displays that flip between usable and not at every poll keep the callbacks coming
    // while the page is destroyed, again and again; late callbacks find nothing to reach.
    void callbacksWhileThePageIsDestroyed()
    {
        for (uint16_t index = 0; index < 6; ++index) {
            driver->setDisplay(index, display(5, {{160 + 16 * index, 120, 60}}));
            driver->setStatusCycle(index, {5, 4});
        }
        driver->setTopology(0x3F);
        for (int round = 0; round < 3; ++round) {
            window = makeWindow();
            const int before = driver->requests(vexa::IddRequest::DeviceStatus);
            QTRY_VERIFY_WITH_TIMEOUT(!window->homePage()->devices().empty(), kWaitMs);
            QTRY_VERIFY_WITH_TIMEOUT(driver->requests(vexa::IddRequest::DeviceStatus) >= before + 12 * (round + 1), kWaitMs);
            window.reset();
            QVERIFY(currentHomePage.load() == nullptr);
        }
        const DisplayMode mode{640, 480, 60};
        VexaSdkBinding::sdkAttachedCallback(kBase, &mode, 1);
        VexaSdkBinding::sdkAttachedCallback(kBase, nullptr, 0);
        VexaSdkBinding::sdkDetachedCallback(kBase);
        QCoreApplication::processEvents();
    }

private:
    std::shared_ptr<FakeIddDriver> driver;
    std::unique_ptr<DispMainWindow> window;
};

QTEST_MAIN(IddEndToEndTest)
#include "IddEndToEndTest.moc"
