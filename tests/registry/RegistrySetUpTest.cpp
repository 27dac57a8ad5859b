// The registry's set-up rules, driven through displays of the display SDK kind, which the
// registry sets up at once without a serial handshake: the last theme and orientation from
// the settings store, the theme download queue, a display announced twice, a display
// that reports a new size, and removal of an SDK display.
#include "RegistryRig.h"

#include "AppPaths.h"
#include "BaseInfoConfig.h"
#include "DebugLog.h"
#include "DispScene.h"
#include "Transport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

constexpr int kWaitMs = 60000;

// The library's picture function as the SDK binding will hand it over: counts frames and
// keeps the size of the last one. Called on transport threads.
struct PictureCounter
{
    std::atomic<int> frames{0};
    std::atomic<int> lastWidth{0};
    std::atomic<int> lastHeight{0};
    std::atomic<int> lastBytes{0};
    std::atomic<uint> onlyDisplay{0}; // 0: every display's frames count
};

} // namespace

class RegistrySetUpTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sdkDisplayStreamsAndGoesOnRemoval();
    void displayAnnouncedTwiceMakesOneRecord();
    void newSizeReplyResizesTheDevice();
    void newSizeOfAPanelNotEditedKeepsItsTurn();
    void storedThemeAndOrientation_data();
    void storedThemeAndOrientation();
    void themeDownloadsAreQueuedBySize();
    void removingTheEditedDeviceSelectsTheLastOne();
    void pickedPanelTurnsWithItsCanvas();
    void deviceListRowsAndClicks();

private:
    const DeviceRecord* attach(uint handle, int width, int height);

    std::unique_ptr<RegistryRig> mRig;
    std::shared_ptr<PictureCounter> mPictures;
};

void RegistrySetUpTest::initTestCase()
{
    AppPaths::init();
}

void RegistrySetUpTest::init()
{
    DebugLog::startCapture();
    QFile::remove(BaseInfoConfig().filePath());
    mRig = std::make_unique<RegistryRig>();
    mPictures = std::make_shared<PictureCounter>();
    mRig->home->setSdkPictureSink(
        [pictures = mPictures](uint display, int width, int height, const QByteArray& pixels) {
            if (pictures->onlyDisplay && display != pictures->onlyDisplay)
                return;
            pictures->lastWidth = width;
            pictures->lastHeight = height;
            pictures->lastBytes = pixels.size();
            ++pictures->frames;
        });
}

void RegistrySetUpTest::cleanup()
{
    mRig.reset();
    QDir(AppPaths::dataPath(QStringLiteral("themes"))).removeRecursively();
    DebugLog::stopCapture();
}

const DeviceRecord* RegistrySetUpTest::attach(uint handle, int width, int height)
{
    mRig->home->onVexaDisplayAttached(handle, width, height, 1);
    return mRig->home->findDevice(QStringLiteral("VXD_%1").arg(handle));
}

void RegistrySetUpTest::sdkDisplayStreamsAndGoesOnRemoval()
{
    QSignalSpy version(mRig->home, &DispHomePage::deviceVersionText);
    const DeviceRecord* record = attach(0x76785500u, 480, 480);
    QVERIFY(record);
    QCOMPARE(record->name, QStringLiteral("VXD_1987597568"));
    QCOMPARE(record->handle, 0x76785500u);
    QVERIFY(record->setUp);
    QCOMPARE(record->deviceGroup(), QStringLiteral("480480VXD_1987597568"));
    // Announced by the registry, and again when the settings window asks the new panel.
    QVERIFY(version.count() >= 1);
    QCOMPARE(version.last().at(0).toString(), QStringLiteral("Ruvir Arirada VX v1.0.0"));
    QCOMPARE(mRig->window->deviceList()->item(0)->text(), QStringLiteral("VXD_1987597568"));

    // Raw frames reach the library's picture function.
    QVERIFY(QTest::qWaitFor([&] { return mPictures->frames >= 5; }, kWaitMs));
    QCOMPARE(mPictures->lastWidth.load(), 480);
    QCOMPARE(mPictures->lastBytes.load(), 480 * 480 * 4);

    DispScene* canvas = record->scene;
    Transport* transport = canvas->transport();
    mRig->home->onVexaDisplayDetached(0x76785500u);
    QVERIFY(!mRig->home->findDevice(QStringLiteral("VXD_1987597568")));
    QVERIFY(!transport->isRunning());
    QVERIFY(!transport->isConnected());
    QCOMPARE(mRig->window->deviceList()->count(), 0);
    // A removal for a display that has no record changes nothing.
    mRig->home->onVexaDisplayDetached(42);
    QVERIFY(mRig->home->devices().empty());

    // The same display back: its kept canvas streams again, at its size.
    const int framesBefore = mPictures->frames;
    record = attach(0x76785500u, 480, 480);
    QVERIFY(record && record->setUp);
    QCOMPARE(record->scene, canvas);
    QVERIFY(QTest::qWaitFor([&] { return mPictures->frames >= framesBefore + 5; }, kWaitMs));
    QCOMPARE(mPictures->lastBytes.load(), 480 * 480 * 4);
    QCOMPARE(mRig->window->deviceList()->count(), 1);
}

void RegistrySetUpTest::displayAnnouncedTwiceMakesOneRecord()
{
    QVERIFY(attach(7, 480, 320));
    attach(7, 480, 320);
    QCOMPARE(mRig->home->devices().size(), size_t(1));
    QVERIFY(DebugLog::capturedContains(QStringLiteral("handle 7 already present, skip")));
    QCOMPARE(mRig->window->deviceList()->count(), 1);
}

void RegistrySetUpTest::newSizeReplyResizesTheDevice()
{
    const DeviceRecord* record = attach(9, 480, 320);
    QVERIFY(record);
    QSignalSpy listed(mRig->home, &DispHomePage::updateDeviceList);
    Transport* transport = record->scene->transport();

    // The same size again only logs.
    emit transport->searchDeviceFinish(record->name);
    QCOMPARE(listed.count(), 0);
    QCOMPARE(mRig->downloads.size(), 1);

    // A new size: the canvas, the transport and the list entry follow, once.
    transport->attachSdkDisplay(9, 320, 240);
    emit transport->searchDeviceFinish(record->name);
    QCOMPARE(record->width, 320);
    QCOMPARE(record->height, 240);
    QCOMPARE(record->scene->sceneRect(), QRectF(0, 0, 320, 240));
    QCOMPARE(record->officialDir, mRig->themesRoot() + QStringLiteral("/320240/official"));
    QCOMPARE(listed.count(), 2);
    QCOMPARE(listed.at(0), (QVariantList{false, QStringLiteral("VXD_9"), 480, 320}));
    QCOMPARE(listed.at(1), (QVariantList{true, QStringLiteral("VXD_9"), 320, 240}));
    QCOMPARE(mRig->window->deviceList()->count(), 1);
    QVERIFY(QTest::qWaitFor([&] { return mPictures->lastWidth == 320 && mPictures->lastHeight == 240; },
                            kWaitMs));
}

// The portrait panel lies on its side (angle 1) and another panel is edited when it
// reports a new size: its canvas takes the new size, still on its side, so its frames
// have the panel's new size.
void RegistrySetUpTest::newSizeOfAPanelNotEditedKeepsItsTurn()
{
    const DeviceRecord* portrait = attach(1, 320, 480);
    const DeviceRecord* landscape = attach(2, 480, 320);
    QVERIFY(portrait && landscape);
    QCOMPARE(mRig->home->currentDevice(), landscape);
    QCOMPARE(portrait->scene->rotation(), 1);

    Transport* transport = portrait->scene->transport();
    transport->attachSdkDisplay(1, 240, 320);
    emit transport->searchDeviceFinish(portrait->name);
    QCOMPARE(portrait->width, 240);
    QCOMPARE(portrait->scene->rotation(), 1);
    QCOMPARE(portrait->scene->sceneRect(), QRectF(0, 0, 320, 240));
    mPictures->onlyDisplay = 1;
    QVERIFY(QTest::qWaitFor([&] { return mPictures->lastWidth == 240 && mPictures->lastHeight == 320; },
                            kWaitMs));
}

void RegistrySetUpTest::storedThemeAndOrientation_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("storedInPersonal"); // the settings' "path" names a personal theme
    QTest::addColumn<bool>("firstOfficial");    // the official list has a first theme
    QTest::addColumn<int>("storedAngle");
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("themeTab");

    QTest::newRow("portrait panel, personal theme, portrait angle 3 shows 0")
        << 320 << 480 << true << false << 3 << 0 << 1;
    QTest::newRow("landscape panel, personal theme, portrait angle 2 shows 1")
        << 480 << 320 << true << false << 2 << 1 << 1;
    QTest::newRow("landscape panel, first official theme, landscape angle 3 shows 0")
        << 480 << 320 << false << true << 3 << 0 << 0;
    QTest::newRow("portrait panel, first official theme, landscape angle 2 shows 1")
        << 320 << 480 << false << true << 2 << 1 << 0;
    QTest::newRow("portrait panel, no theme: portrait tab at angle 1")
        << 320 << 480 << false << false << 0 << 1 << 1;
}

void RegistrySetUpTest::storedThemeAndOrientation()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, storedInPersonal);
    QFETCH(bool, firstOfficial);
    QFETCH(int, storedAngle);
    QFETCH(int, angle);
    QFETCH(int, themeTab);

    const QString name = QStringLiteral("VXD_5");
    const QString resolution = QString::number(width) + QString::number(height);
    const QString resolutionDir = mRig->themesRoot() + QLatin1Char('/') + resolution;
    BaseInfoConfig config;
    QString expectedTheme;
    if (storedInPersonal) {
        expectedTheme = makeThemeFile(resolutionDir + QStringLiteral("/personal"), QStringLiteral("mine"));
        config.setPath(resolution + name, expectedTheme);
        config.setPortrait(resolution, storedAngle);
    }
    if (firstOfficial) {
        expectedTheme = makeThemeFile(resolutionDir + QStringLiteral("/official"), QStringLiteral("shipped"));
        config.setLandscape(resolution + name, storedAngle);
    }

    const DeviceRecord* record = attach(5, width, height);
    QVERIFY(record);
    QCOMPARE(record->lastTheme, expectedTheme);
    QCOMPARE(mRig->home->angleIndex(), angle);
    QCOMPARE(mRig->home->themeTabIndex(), themeTab);
    QCOMPARE(mRig->home->landscapeButtonChecked(), themeTab == 0);
    QCOMPARE(mRig->home->portraitButtonChecked(), themeTab == 1);
    QCOMPARE(record->scene->rotation(), angle);
    const bool turned = angle == 1 || angle == 3;
    QCOMPARE(record->scene->sceneRect().size().toSize(),
             turned ? QSize(height, width) : QSize(width, height));
    // Frames of the panel's own size reach the display.
    QVERIFY(QTest::qWaitFor([&] { return mPictures->lastWidth == width && mPictures->lastHeight == height; },
                            kWaitMs));
    // The theme library loaded that theme on the panel, or none.
    QCOMPARE(mRig->library->lastTheme(), expectedTheme);
    if (expectedTheme.isEmpty()) {
        QVERIFY(mRig->home->themeName().isEmpty());
    } else {
        QCOMPARE(mRig->home->themeName(), QFileInfo(expectedTheme).completeBaseName());
        // The theme is remembered for its tab.
        if (storedInPersonal)
            QCOMPARE(config.portraitTheme(resolution + name), expectedTheme);
        else
            QCOMPARE(config.landscapeTheme(resolution + name), expectedTheme);
    }
}

void RegistrySetUpTest::themeDownloadsAreQueuedBySize()
{
    QVERIFY(attach(1, 480, 320));
    QVERIFY(attach(2, 320, 480));
    QVERIFY(attach(3, 320, 480)); // a size already queued adds no entry
    QCOMPARE(mRig->downloads, QStringList{QStringLiteral("480x320")});

    mRig->library->onThemeDownloadFinished();
    QCOMPARE(mRig->downloads, (QStringList{QStringLiteral("480x320"), QStringLiteral("320x480")}));

    mRig->library->onThemeDownloadFinished();
    QVERIFY(DebugLog::capturedContains(QStringLiteral("m_downloadThemeDeviceQueue is empty")));
    QCOMPARE(mRig->downloads.size(), 2);

    // A panel attached after the queue ran dry still gets its themes.
    QVERIFY(attach(4, 800, 480));
    QCOMPARE(mRig->downloads.last(), QStringLiteral("800x480"));
}

void RegistrySetUpTest::removingTheEditedDeviceSelectsTheLastOne()
{
    const DeviceRecord* first = attach(1, 480, 320);
    const DeviceRecord* second = attach(2, 480, 480);
    const DeviceRecord* third = attach(3, 320, 480);
    QVERIFY(first && second && third);
    mRig->home->updateSelectDevice(QStringLiteral("VXD_2"), true);
    QCOMPARE(mRig->home->currentDevice(), second);
    QCOMPARE(mRig->home->currentScene(), second->scene);

    DispScene* thirdScene = third->scene;
    mRig->home->onVexaDisplayDetached(2);
    QCOMPARE(mRig->home->devices().size(), size_t(2));
    QCOMPARE(mRig->home->currentDevice(), third);
    QCOMPARE(mRig->home->currentScene(), thirdScene);
    // The portrait panel without a theme keeps the angle it streams at: set up on its
    // side, it is not turned because another panel went.
    QCOMPARE(mRig->home->angleIndex(), 1);
    QCOMPARE(third->scene->rotation(), 1);

    mRig->home->onVexaDisplayDetached(3);
    mRig->home->onVexaDisplayDetached(1);
    QVERIFY(!mRig->home->currentDevice());
    QCOMPARE(mRig->home->currentScene(), mRig->home->defaultScene());
    QVERIFY(!mRig->window->pageStackShown());
}

// A panel picked without a theme keeps its angle, and the "Angle:" list shows it, not the
// one of the panel set up before it. Saving the canvas as a theme of the list shown and
// showing the other list turns the canvas: the canvas is laid on its side with its angle,
// and its frames keep the panel's size.
void RegistrySetUpTest::pickedPanelTurnsWithItsCanvas()
{
    const DeviceRecord* landscape = attach(1, 480, 320);
    const DeviceRecord* portrait = attach(2, 320, 480);
    QVERIFY(landscape && portrait);
    QCOMPARE(mRig->home->angleIndex(), 1); // the portrait panel lies on its side
    mRig->home->updateSelectDevice(QStringLiteral("VXD_1"), true);
    QCOMPARE(mRig->home->currentDevice(), landscape);
    QCOMPARE(landscape->scene->rotation(), 0);
    QCOMPARE(mRig->home->angleIndex(), 0);
    QCOMPARE(landscape->scene->sceneRect(), QRectF(0, 0, 480, 320));

    const HomePageWidgets& widgets = mRig->home->widgets();
    widgets.topicNameEdit->setText(QStringLiteral("mine"));
    widgets.saveButton->click();
    QVERIFY(QFileInfo::exists(landscape->lastTheme));
    widgets.portraitButton->click();
    // A portrait theme on a landscape panel takes a quarter turn.
    QCOMPARE(landscape->scene->rotation(), 1);
    QCOMPARE(landscape->scene->sceneRect(), QRectF(0, 0, 320, 480));
    QCOMPARE(mRig->home->angleIndex(), 1);
    // Past the few frames queued before the turn.
    mPictures->onlyDisplay = 1;
    const int before = mPictures->frames.load();
    QTRY_VERIFY_WITH_TIMEOUT(mPictures->frames.load() > before + 6, kWaitMs);
    QCOMPARE(QSize(mPictures->lastWidth.load(), mPictures->lastHeight.load()), QSize(480, 320));
}

void RegistrySetUpTest::deviceListRowsAndClicks()
{
    DispMainWindow& window = *mRig->window;
    QListWidget* list = window.deviceList();
    QSignalSpy picked(&window, &DispMainWindow::deviceSelectChange);
    window.onUpdateDeviceList(true, QStringLiteral("COM3"), 480, 320);
    window.onUpdateDeviceList(true, QStringLiteral("VXD_7"), 480, 480);
    window.onUpdateDeviceList(true, QStringLiteral("COM5"), 0, 0);
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->item(0)->text(), QStringLiteral("DISPLAY_COM3"));
    QCOMPARE(list->item(1)->text(), QStringLiteral("VXD_7"));
    QCOMPARE(list->item(2)->text(), QStringLiteral("DIGITAL_COM5"));
    // The last row is highlighted without a pick; clicking it picks nothing.
    QCOMPARE(list->currentRow(), 2);
    window.ClickUsbDevice(list->item(2));
    QCOMPARE(picked.count(), 0);

    window.ClickUsbDevice(list->item(0));
    window.ClickUsbDevice(list->item(0));
    window.ClickUsbDevice(list->item(1));
    window.ClickUsbDevice(list->item(2));
    QCOMPARE(picked.count(), 3);
    QCOMPARE(picked.at(0), (QVariantList{QStringLiteral("COM3"), true}));
    QCOMPARE(picked.at(1), (QVariantList{QStringLiteral("VXD_7"), true}));
    QCOMPARE(picked.at(2), (QVariantList{QStringLiteral("COM5"), false}));

    window.onUpdateDeviceList(false, QStringLiteral("COM3"), 480, 320);
    window.onUpdateDeviceList(false, QStringLiteral("COM9"), 480, 320); // not listed
    QCOMPARE(window.deviceNames(), (QStringList{QStringLiteral("VXD_7"), QStringLiteral("COM5")}));
    QCOMPARE(list->count(), 2);
    QVERIFY(window.pageStackShown());
    window.onUpdateDeviceList(false, QStringLiteral("VXD_7"), 480, 480);
    window.onUpdateDeviceList(false, QStringLiteral("COM5"), 0, 0);
    QCOMPARE(list->count(), 0);
    QVERIFY(!window.pageStackShown());
}

QTEST_MAIN(RegistrySetUpTest)
#include "RegistrySetUpTest.moc"
