// The home page with emulated serial panels on ptys: the arc panel follows the device
// being edited, the settings window's expansion box, and the page's destruction while
// panels stream.
#include "HomePageRig.h"

#include "AppPaths.h"
#include "BaseInfoConfig.h"
#include "DebugLog.h"
#include "DispArcBox.h"
#include "DispCaptureBox.h"
#include "DispItemPanel.h"
#include "DispScene.h"
#include "DispScreenCaptureWidget.h"
#include "DispSensorManager.h"
#include "DispSettingWidget.h"
#include "ExpansionScreenPanels.h"
#include "FakeScreenGrabber.h"
#include "ProductPanels.h"
#include "PanelProducts.h"
#include "ThreadCensus.h"
#include "Transport.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QStackedWidget>
#include <QFile>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

constexpr int kWaitMs = 60000;
constexpr int kFlowingFrames = 5;

const PanelProduct& product(int number)
{
    return PanelProducts::all()[size_t(number - 1)];
}

// Dark pixels on the bottom and right edges of an item's box in a decoded frame: the
// dashed selection outline, where nothing else of a text item is drawn.
int darkOnEdges(const QImage& frame, const QRect& box)
{
    int dark = 0;
    const auto count = [&](int x, int y) {
        if (!frame.rect().contains(x, y))
            return;
        const QColor c = frame.pixelColor(x, y);
        dark += c.red() < 100 && c.green() < 100 && c.blue() < 100;
    };
    for (int x = box.left(); x <= box.right(); ++x)
        count(x, box.bottom() + 1);
    for (int y = box.top(); y <= box.bottom(); ++y)
        count(box.right() + 1, y);
    return dark;
}

int threadCount()
{
    return ThreadCensus::threadNames().size();
}

} // namespace

class HomePagePanelsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void arcPanelFollowsDeviceSwitches();
    void settingsWindowDoesNotResendTheExpansionMode();
    void destructionWithPanelsStreamingStopsEveryThread();
    void capturePanelStreamsTheScreenUntilTheDeviceGoes();
    void panelSetUpWithoutAThemeShowsTheBackgroundItsButtonSays();
    void addedItemsOutlineLeavesThePanel();

private:
    PanelEmulator* plugPanel(const QString& name, int productNumber, QSize size,
                             std::optional<quint8> expansionByte = std::nullopt);
    const DeviceRecord* waitForSetUp(const QString& name);
    bool waitForDecodedFrames(const PanelEmulator* emulator, int count);
    void select(const QString& rowText);

    QTemporaryDir mPortsDir;
    std::unique_ptr<HomePageRig> mRig;
    std::vector<std::unique_ptr<PanelEmulator>> mPanels;
};

void HomePagePanelsTest::initTestCase()
{
    QVERIFY(mPortsDir.isValid());
    qputenv("TREVKA_EMULATED_PORTS", mPortsDir.path().toUtf8());
    AppPaths::init();
}

void HomePagePanelsTest::init()
{
    QFile::remove(BaseInfoConfig().filePath());
}

void HomePagePanelsTest::cleanup()
{
    // The window goes first: every transport thread stops before the ports vanish.
    mRig.reset();
    for (const auto& panel : mPanels) {
        if (!panel->violations().isEmpty())
            qWarning() << panel->portName() << panel->violations();
        QCOMPARE(panel->violations(), QStringList());
    }
    mPanels.clear();
}

PanelEmulator* HomePagePanelsTest::plugPanel(const QString& name, int productNumber, QSize size,
                                             std::optional<quint8> expansionByte)
{
    PanelEmulator::Options options = productPanelOptions(productNumber, size, name, mPortsDir.path());
    options.expansionByte = expansionByte;
    std::unique_ptr<PanelEmulator> panel = startPanelEmulator(options);
    if (!panel)
        return nullptr;
    mPanels.push_back(std::move(panel));
    return mPanels.back().get();
}

const DeviceRecord* HomePagePanelsTest::waitForSetUp(const QString& name)
{
    const bool ready = QTest::qWaitFor(
        [&] {
            const DeviceRecord* record = mRig->home->findDevice(name);
            return record && record->setUp;
        },
        kWaitMs);
    return ready ? mRig->home->findDevice(name) : nullptr;
}

bool HomePagePanelsTest::waitForDecodedFrames(const PanelEmulator* emulator, int count)
{
    return QTest::qWaitFor([&] { return emulator->stats().decodedFrames >= count; }, kWaitMs);
}

void HomePagePanelsTest::select(const QString& rowText)
{
    const QList<QListWidgetItem*> rows = mRig->window->deviceList()->findItems(rowText, Qt::MatchExactly);
    QCOMPARE(rows.size(), 1);
    mRig->window->ClickUsbDevice(rows.first());
}

void HomePagePanelsTest::arcPanelFollowsDeviceSwitches()
{
    QVERIFY(plugPanel(QStringLiteral("ttyEMUA"), 1, QSize(480, 320)));
    QVERIFY(plugPanel(QStringLiteral("ttyEMUB"), 2, QSize(480, 480)));
    mRig = std::make_unique<HomePageRig>();
    const DeviceRecord* a = waitForSetUp(QStringLiteral("ttyEMUA"));
    const DeviceRecord* b = waitForSetUp(QStringLiteral("ttyEMUB"));
    QVERIFY(a && b);
    DispArcBox* arcs = mRig->home->arcBox();
    auto* dates = qobject_cast<DispItemPanel*>(mRig->home->editorPanel(EditorPanelKind::DateTime));
    QVERIFY(dates);

    // A gets two arcs and a date, B three arcs.
    select(QStringLiteral("DISPLAY_ttyEMUA"));
    QCOMPARE(mRig->home->currentDevice(), a);
    QCOMPARE(arcs->scene(), a->scene);
    arcs->createNewItemBox();
    arcs->createNewItemBox();
    dates->createNewItemBox();
    select(QStringLiteral("DISPLAY_ttyEMUB"));
    QCOMPARE(arcs->scene(), b->scene);
    QCOMPARE(arcs->itemCount(), 0);
    QCOMPARE(dates->scene(), b->scene);
    QCOMPARE(dates->itemCount(), 0);
    for (int i = 0; i < 3; ++i)
        arcs->createNewItemBox();
    QCOMPARE(mRig->library->scene(), b->scene);

    // Back to A: its two arcs and their buttons; B keeps its three.
    select(QStringLiteral("DISPLAY_ttyEMUA"));
    QCOMPARE(arcs->scene(), a->scene);
    QCOMPARE(arcs->itemCount(), 2);
    QCOMPARE(a->scene->arcItems().size(), 2);
    QCOMPARE(b->scene->arcItems().size(), 3);
    QCOMPARE(dates->itemCount(), 1);
    QCOMPARE(dates->entryAt(0).item->scene(), static_cast<QGraphicsScene*>(a->scene));
    QCOMPARE(mRig->library->currentDevice()->name, QStringLiteral("ttyEMUA"));
    QCOMPARE(mRig->library->scene(), a->scene);
    for (int i = 0; i < arcs->itemCount(); ++i)
        QCOMPARE(arcs->entryAt(i).item->scene(), static_cast<QGraphicsScene*>(a->scene));

    select(QStringLiteral("DISPLAY_ttyEMUB"));
    QCOMPARE(arcs->itemCount(), 3);
    QCOMPARE(mRig->home->defaultScene()->arcItems().size(), 0);

    // Both panels keep streaming their own canvases.
    const int aFrames = mPanels[0]->stats().decodedFrames;
    const int bFrames = mPanels[1]->stats().decodedFrames;
    QVERIFY(waitForDecodedFrames(mPanels[0].get(), aFrames + kFlowingFrames));
    QVERIFY(waitForDecodedFrames(mPanels[1].get(), bFrames + kFlowingFrames));
    QCOMPARE(mPanels[0]->recentFrames().back().image.size(), QSize(480, 320));
    QCOMPARE(mPanels[1]->recentFrames().back().image.size(), QSize(480, 480));
}

void HomePagePanelsTest::settingsWindowDoesNotResendTheExpansionMode()
{
    // Two panels that take the expansion-screen mode, both streaming (mode 0).
    for (int number : {2, 6})
        QVERIFY(ExpansionScreenPanels::contains(product(number).vendorId, product(number).productId));
    PanelEmulator* x = plugPanel(QStringLiteral("ttyEMUX"), 6, QSize(480, 480));
    PanelEmulator* y = plugPanel(QStringLiteral("ttyEMUY"), 2, QSize(480, 480));
    QVERIFY(x && y);
    mRig = std::make_unique<HomePageRig>();
    QVERIFY(waitForSetUp(QStringLiteral("ttyEMUX")) && waitForSetUp(QStringLiteral("ttyEMUY")));
    QVERIFY(waitForDecodedFrames(x, 2) && waitForDecodedFrames(y, 2));
    DispSettingWidget* settings = mRig->home->settingWidget();

    // The user turns X's expansion mode on: the mode goes to X and the window closes.
    select(QStringLiteral("DISPLAY_ttyEMUX"));
    mRig->home->showSettingPopup();
    QVERIFY(!settings->expansionBox()->isChecked());
    settings->expansionBox()->click();
    QVERIFY(QTest::qWaitFor([&] { return x->stats().expansionMode == 1; }, kWaitMs));
    QVERIFY(settings->isHidden());

    // Opened for Y (mode 0), the box is cleared without acting on it: Y gets no mode and
    // the window stays open.
    select(QStringLiteral("DISPLAY_ttyEMUY"));
    const int infoRequests = y->stats().infoRequests;
    mRig->home->showSettingPopup();
    QVERIFY(!settings->expansionBox()->isChecked());
    QVERIFY(!settings->isHidden());
    QVERIFY(QTest::qWaitFor([&] { return y->stats().infoRequests > infoRequests; }, kWaitMs));
    QVERIFY(waitForDecodedFrames(y, y->stats().decodedFrames + kFlowingFrames));
    QCOMPARE(y->stats().expansionMode, -1);
    QVERIFY(!settings->isHidden());
    QCOMPARE(mRig->home->findDevice(QStringLiteral("ttyEMUY"))->scene->transport()->expansionMode(), 0);

    // X was told its mode once.
    int modePackets = 0;
    for (const HostPacket& packet : x->packets())
        modePackets += packet.command == 0x91 ? 1 : 0;
    QCOMPARE(modePackets, 1);
}

void HomePagePanelsTest::capturePanelStreamsTheScreenUntilTheDeviceGoes()
{
    FakeScreenGrabber desktop;
    {
        QPainter painter(&desktop.screen());
        painter.fillRect(QRect(100, 100, 400, 300), Qt::red);
    }
    PanelEmulator* panel = plugPanel(QStringLiteral("ttyEMUE"), 1, QSize(480, 320));
    QVERIFY(panel);
    mRig = std::make_unique<HomePageRig>();
    const DeviceRecord* record = waitForSetUp(QStringLiteral("ttyEMUE"));
    QVERIFY(record);
    auto* capture = qobject_cast<DispCaptureBox*>(mRig->home->editorPanel(EditorPanelKind::Capture));
    QVERIFY(capture);
    QCOMPARE(capture->scene(), record->scene);
    DispScreenCaptureWidget* item = capture->captureItem();
    QVERIFY(item);
    QCOMPARE(item->labelSize(), record->scene->sceneRect().size().toSize());
    // Neither the default canvas's item nor the device's grabs before the panel is chosen.
    QVERIFY(!item->isCapturing());
    QCOMPARE(desktop.grabCount(), 0);

    const QList<QListWidgetItem*> rows =
        mRig->home->widgets().panelList->findItems(QStringLiteral("captureDisplay"), Qt::MatchExactly);
    QCOMPARE(rows.size(), 1);
    mRig->home->selectEditorBox(rows.first());
    QVERIFY(capture->isPressed());
    QCOMPARE(mRig->home->propertyTabIndex(), 7);
    capture->xBox()->setValue(150);
    capture->yBox()->setValue(150);
    capture->widthBox()->setValue(64);
    capture->heightBox()->setValue(64);
    QVERIFY(QTest::qWaitFor(
        [&] {
            const std::deque<DecodedFrame> frames = panel->recentFrames();
            if (frames.empty() || frames.back().image.size() != QSize(480, 320))
                return false;
            const QRgb centre = frames.back().image.pixel(240, 160);
            return qRed(centre) > 170 && qGreen(centre) < 100 && qBlue(centre) < 100;
        },
        kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(desktop.grabCount() >= 10, kWaitMs);
    QCOMPARE(desktop.regions.last(), QRect(150, 150, 64, 64));

    // The device goes: no canvas grabs any more.
    panel->unplug();
    QTRY_VERIFY_WITH_TIMEOUT(!mRig->home->findDevice(QStringLiteral("ttyEMUE")), kWaitMs);
    QCOMPARE(capture->scene(), mRig->home->defaultScene());
    const int grabs = desktop.grabCount();
    QTest::qWait(1000);
    QCOMPARE(desktop.grabCount(), grabs);
}

// The capture is the active backdrop of one panel when another, without a theme, is set
// up: that one shows its new background, so the background button is the pressed one of
// the pair (and its page shows), not the capture button with its frame and boxes that
// would edit a capture nobody sees.
void HomePagePanelsTest::panelSetUpWithoutAThemeShowsTheBackgroundItsButtonSays()
{
    FakeScreenGrabber desktop(QSize(1920, 1080), Qt::red);
    PanelEmulator* first = plugPanel(QStringLiteral("ttyEMUF"), 1, QSize(480, 480));
    QVERIFY(first);
    mRig = std::make_unique<HomePageRig>();
    QVERIFY(waitForSetUp(QStringLiteral("ttyEMUF")));
    auto* capture = qobject_cast<DispCaptureBox*>(mRig->home->editorPanel(EditorPanelKind::Capture));
    DispEditorPanel* background = mRig->home->editorPanel(EditorPanelKind::Background);
    QVERIFY(capture && background);
    const QList<QListWidgetItem*> rows =
        mRig->home->widgets().panelList->findItems(QStringLiteral("captureDisplay"), Qt::MatchExactly);
    QCOMPARE(rows.size(), 1);
    mRig->home->selectEditorBox(rows.first());
    QVERIFY(capture->isPressed());
    QVERIFY(QTest::qWaitFor(
        [&] {
            const std::deque<DecodedFrame> frames = first->recentFrames();
            if (frames.empty())
                return false;
            const QColor centre = frames.back().image.pixelColor(240, 240);
            return centre.red() > 170 && centre.green() < 100 && centre.blue() < 100;
        },
        kWaitMs));

    PanelEmulator* second = plugPanel(QStringLiteral("ttyEMUS"), 5, QSize(480, 480));
    QVERIFY(second);
    const DeviceRecord* record = waitForSetUp(QStringLiteral("ttyEMUS"));
    QVERIFY(record);
    QCOMPARE(mRig->home->currentDevice(), record);
    QVERIFY(background->isPressed());
    QVERIFY(!capture->isPressed());
    QCOMPARE(mRig->home->propertyTabIndex(), 0);
    QCOMPARE(capture->scene(), record->scene);
    QVERIFY(!capture->captureItem()->isVisible());
    QVERIFY(!capture->captureItem()->isCapturing());
    capture->showFrameBox()->setChecked(true);
    QVERIFY(!capture->showFrameBox()->isChecked());
    // What the second panel shows is its own empty canvas, no grab of the screen.
    const int seen = second->stats().decodedFrames;
    QVERIFY(waitForDecodedFrames(second, seen + kFlowingFrames));
    const QColor shown = second->recentFrames().back().image.pixelColor(240, 240);
    QVERIFY2(!(shown.red() > 170 && shown.green() < 100 && shown.blue() < 100), qPrintable(shown.name()));
}

// A text added with its panel's "+" is selected by the canvas; its dashed outline shows on
// the panel while it is edited, and leaves the panel once the theme is saved and the user
// is back on the theme lists: at once on the canvas, and in the frames that follow.
void HomePagePanelsTest::addedItemsOutlineLeavesThePanel()
{
    PanelEmulator* panel = plugPanel(QStringLiteral("ttyEMUSEL"), 5, QSize(480, 480));
    QVERIFY(panel);
    mRig = std::make_unique<HomePageRig>();
    const DeviceRecord* record = waitForSetUp(QStringLiteral("ttyEMUSEL"));
    QVERIFY(record);
    const HomePageWidgets& widgets = mRig->home->widgets();
    widgets.editButton->click();
    QCOMPARE(widgets.previewEditStack->currentIndex(), 1);
    auto* texts = qobject_cast<DispItemPanel*>(mRig->home->editorPanel(EditorPanelKind::CustomText));
    QVERIFY(texts);
    texts->createNewItemBox();
    QCOMPARE(texts->itemCount(), 1);
    QGraphicsItem* text = texts->entryAt(0).item;
    QVERIFY(text->isSelected());
    const QRect box = text->sceneBoundingRect().toAlignedRect();
    const auto outlineInLatestFrame = [&] {
        const std::deque<DecodedFrame> frames = panel->recentFrames();
        return frames.empty() ? -1 : darkOnEdges(frames.back().image, box);
    };
    QTRY_VERIFY_WITH_TIMEOUT(outlineInLatestFrame() > box.width() / 4, kWaitMs);

    widgets.topicNameEdit->setText(QStringLiteral("outlined"));
    widgets.saveButton->click();
    QVERIFY(QFileInfo::exists(QDir(record->officialDir).filePath(QStringLiteral("theme_outlined/outlined.theme"))));
    widgets.previewButton->click();
    QCOMPARE(widgets.previewEditStack->currentIndex(), 0);
    QVERIFY(record->scene->selectedItems().isEmpty());
    const int decoded = panel->stats().decodedFrames;
    QVERIFY(waitForDecodedFrames(panel, decoded + kFlowingFrames));
    QTRY_COMPARE_WITH_TIMEOUT(outlineInLatestFrame(), 0, kWaitMs);
}

void HomePagePanelsTest::destructionWithPanelsStreamingStopsEveryThread()
{
    const int threadsBefore = threadCount();
    PanelEmulator* first = plugPanel(QStringLiteral("ttyEMUC"), 1, QSize(480, 320));
    PanelEmulator* second = plugPanel(QStringLiteral("ttyEMUD"), 5, QSize(320, 480));
    QVERIFY(first && second);
    const int emulatorThreads = threadCount() - threadsBefore;

    mRig = std::make_unique<HomePageRig>();
    const DeviceRecord* a = waitForSetUp(QStringLiteral("ttyEMUC"));
    const DeviceRecord* b = waitForSetUp(QStringLiteral("ttyEMUD"));
    QVERIFY(a && b);
    // Arcs on both canvases, so their items take sensor refreshes while the page goes.
    mRig->home->arcBox()->createNewItemBox();
    mRig->home->updateSelectDevice(QStringLiteral("ttyEMUC"), true);
    mRig->home->arcBox()->createNewItemBox();
    QVERIFY(waitForDecodedFrames(first, kFlowingFrames));
    QVERIFY(waitForDecodedFrames(second, kFlowingFrames));
    // The default canvas's frames would go nowhere: it does not tick beside the panels.
    QVERIFY(a->scene->isFrameTickRunning() && b->scene->isFrameTickRunning());
    QVERIFY(!mRig->home->defaultScene()->isFrameTickRunning());

    const QPointer<Transport> firstTransport = a->scene->transport();
    const QPointer<Transport> secondTransport = b->scene->transport();
    const QPointer<Transport> defaultTransport = mRig->home->defaultScene()->transport();
    const QPointer<DispSensorManager> sensors = mRig->home->sensorManager();
    QVERIFY(firstTransport->isRunning() && secondTransport->isRunning() && defaultTransport->isRunning());
    QVERIFY(sensors->isRunning());

    DebugLog::startCapture();
    mRig.reset();
    DebugLog::stopCapture();
    QVERIFY(!firstTransport && !secondTransport && !defaultTransport && !sensors);
    // Only the emulators' own threads are left (Qt may have let an idle one of its own go).
    // A thread whose owner saw it finish still takes a moment to leave the kernel's list, a
    // long one on a busy machine, and an idle pooled thread leaves within 30 s.
    const int expected = threadsBefore + emulatorThreads;
    QTRY_VERIFY2_WITH_TIMEOUT(threadCount() <= expected,
                              qPrintable(QStringLiteral("%1 expected: %2").arg(expected).arg(
                                  ThreadCensus::threadNames().join(QStringLiteral(", ")))),
                              kWaitMs);
    // The panels saw their streams end cleanly.
    QCOMPARE(first->violations(), QStringList());
    QCOMPARE(second->violations(), QStringList());
}

QTEST_MAIN(HomePagePanelsTest)
#include "HomePagePanelsTest.moc"
