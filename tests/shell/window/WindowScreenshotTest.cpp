// The window as a user sees it, on a virtual X screen: at start, with one emulated panel,
// and on the editor page. The controls a user needs (title bar buttons, settings button,
// preview/edit switch, Save As, Import, Export) are on screen with a picture, the theme
// bar's texts fit their widgets at the smallest and the largest window, the edit switch
// leads to the editor page with the arc panel, and changing pages decodes no picture
// again. Each screenshot is written to TREVKA_SCREENSHOT_DIR for a reviewer.
#include "ShellRig.h"

#include "AppPaths.h"
#include "BaseInfoConfig.h"
#include "DebugLog.h"
#include "DeviceRecord.h"
#include "AcceptedDeviceTable.h"
#include "DispArcBox.h"
#include "DispSceneView.h"
#include "PanelEmulator.h"
#include "PanelProducts.h"
#include "ProductPanels.h"
#include "PictureCache.h"
#include "ColorAdjustWidget.h"
#include "ColorSelection.h"
#include "DispLabelWidget.h"
#include "SegLedEmulator.h"
#include "SegNumber.h"
#include "SegScene.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// Drives the real main window against emulated devices and judges the result from pixels the
// window paints of itself. A case builds the window with startWindow(), then plugs in an emulator
// whose port sits in a shared temporary folder, waits until the window reports the device, and
// grabs a picture. notShown() and cutOff() turn what they find into a reason text, where an empty
// string means success, so a failing case says what is wrong. The last two cases need no device:
// they depend on whether the X screen has a tray, which FakeTrayManager can provide midway. Waits
// poll and return as soon as their condition holds; this constant only bounds them.
constexpr int kWaitMs = 60000;

QString screenshotDir()
{
    // The system's temporary folder is the fallback when the variable is not set. The folder is
    // created first, because saving an image does not create missing folders.
    const QString dir = qEnvironmentVariable("TREVKA_SCREENSHOT_DIR", QDir::tempPath());
    QDir().mkpath(dir);
    return dir;
}

// The window as it paints itself, at its own size.
QImage screenshot(QWidget* window, const QString& name)
{
    // grab() renders the widget into a pixmap rather than reading the screen, so other windows
    // lying over it do not matter. The name becomes the file name, so two pictures with the same
    // name in one run would overwrite each other.
    const QImage image = window->grab().toImage();
    image.save(QDir(screenshotDir()).filePath(name + QStringLiteral(".png")));
    return image;
}

// Why a widget does not show on the window's picture; empty when it does: it is visible,
// has an area inside the window, and its pixels there are not all alike.
QString notShown(QWidget* window, const QImage& picture, QWidget* widget, const char* what)
{
    if (!widget)
        return QStringLiteral("%1: missing").arg(QLatin1String(what));
    if (!widget->isVisible())
        return QStringLiteral("%1: hidden").arg(QLatin1String(what));
    // mapTo() needs the window to be an ancestor of the widget. The intersection cuts off what
    // lies outside the picture: a widget 100 wide at x 950 in a picture 1000 wide is judged by its
    // 50 visible columns, and one wholly outside has no area.
    const QRect area = QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()) & picture.rect();
    if (area.isEmpty())
        return QStringLiteral("%1: no area").arg(QLatin1String(what));
    const QImage part = picture.copy(area);
    // One pixel that differs from the top left one is enough to pass. A widget that painted
    // nothing over a flat background therefore fails, and so does one that is by design a single
    // flat colour.
    const QRgb first = part.pixel(0, 0);
    for (int y = 0; y < part.height(); ++y) {
        for (int x = 0; x < part.width(); ++x) {
            if (part.pixel(x, y) != first)
                return QString();
        }
    }
    return QStringLiteral("%1: one plain colour at %2,%3 %4x%5")
        .arg(QLatin1String(what))
        .arg(area.x())
        .arg(area.y())
        .arg(area.width())
        .arg(area.height());
}

// Why a text does not fit its widget; empty when it fits.
QString cutOff(QWidget* widget, const char* what)
{
    // The size hint stands for the room the text needs, and either dimension can fail. A hint of
    // 96x20 in a widget of 90x24 gives "needs 96x20, has 90x24", although the height is enough.
    const QSize needed = widget->sizeHint();
    if (needed.width() <= widget->width() && needed.height() <= widget->height())
        return QString();
    return QStringLiteral("%1: needs %2x%3, has %4x%5")
        .arg(QLatin1String(what))
        .arg(needed.width())
        .arg(needed.height())
        .arg(widget->width())
        .arg(widget->height());
}

// A tray's manager, as far as finding a tray goes: the owner of the X screen's tray
// selection. Going, it takes the selection with it.
class FakeTrayManager
{
public:
    FakeTrayManager() = default;
    // The destructor disconnects the connection, so a copy would disconnect it a second time.
    FakeTrayManager(const FakeTrayManager&) = delete;
    FakeTrayManager& operator=(const FakeTrayManager&) = delete;
    ~FakeTrayManager()
    {
        // Null only if start() was not called. xcb_connect() returns an object even when
        // connecting fails, and that one has to be released with xcb_disconnect() too.
        if (m_connection)
            xcb_disconnect(m_connection);
    }

    // Opens its own connection, so to the X server this is a client separate from Qt's. Returns
    // true only once the server confirms the ownership; call it once per object, as a second call
    // would replace the connection without closing the first.
    bool start()
    {
        int screenNumber = 0;
        m_connection = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(m_connection))
            return false;
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        // xcb_connect() reports the screen number the display name asks for, and the iterator
        // starts at screen 0, so it is stepped that many times to reach the right root window.
        for (int i = 0; i < screenNumber && screens.rem; ++i)
            xcb_screen_next(&screens);
        const xcb_window_t window = xcb_generate_id(m_connection);
        // The window is never mapped; it exists because a selection has to be owned by a window.
        // An input-only window must have depth 0 and no border, which is what XCB_COPY_FROM_PARENT
        // (0) and the border width 0 give.
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, screens.data->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        // Each X screen has its own tray selection, named by its number: screen 0 gives
        // "_NET_SYSTEM_TRAY_S0".
        const QByteArray name = QByteArrayLiteral("_NET_SYSTEM_TRAY_S") + QByteArray::number(screenNumber);
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(name.size()), name.constData()), nullptr);
        if (!atom)
            return false;
        const xcb_atom_t selection = atom->atom;
        free(atom);
        // This request has no reply. Asking for the owner straight afterwards sends both and waits
        // for the answer, so the ownership is settled when start() returns.
        xcb_set_selection_owner(m_connection, window, selection, XCB_CURRENT_TIME);
        xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
            m_connection, xcb_get_selection_owner(m_connection, selection), nullptr);
        const bool owned = owner && owner->owner == window;
        free(owner);
        return owned;
    }

private:
    xcb_connection_t* m_connection = nullptr;
};

} // namespace

// Each case gets a new window, and a new panel if it plugs one in; only the ports folder and the
// environment last for the whole run.
class WindowScreenshotTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(mPortsDir.isValid());
        // Set before any window exists, so that the program under test and the emulators agree on
        // the same ports folder. The settings file is removed below so that nothing an earlier run
        // left there affects these cases.
        qputenv("TREVKA_EMULATED_PORTS", mPortsDir.path().toUtf8());
        AppPaths::init();
        QFile::remove(BaseInfoConfig().filePath());
    }
    void cleanup()
    {
        // The window goes before the panel is judged, so violations recorded while the window
        // closes count as well. Cases without a panel skip the check.
        mWindow.reset();
        if (mPanel)
            QCOMPARE(mPanel->violations(), QStringList());
        mPanel.reset();
    }

    void windowAtStart();
    void windowWithOnePanel();
    void editSwitchShowsTheEditorPageWithTheArcPanel();
    void segmentLedDeviceShowsPreviewAndEditor();
    void panelWithoutThemeLooksLikeItsPreview_data();
    void panelWithoutThemeLooksLikeItsPreview();
    void closeWithoutTrayMinimises();
    void closeUsesATrayThatAppears();

private:
    void startWindow();
    bool plugPanel(int productNumber = 1, QSize size = QSize(480, 480));
    void verifyShown(const QImage& picture, const QList<QPair<QWidget*, const char*>>& widgets);
    void verifyThemeBarTextsFit();

    QTemporaryDir mPortsDir;
    std::unique_ptr<DispMainWindow> mWindow;
    std::unique_ptr<PanelEmulator> mPanel;
};

void WindowScreenshotTest::startWindow()
{
    mWindow = makeShellWindow();
    QVERIFY(QTest::qWaitForWindowExposed(mWindow.get(), kWaitMs));
}

// Needs startWindow() first, as the wait asks the window's home page. False means either that the
// emulator did not start or that the device was not ready in time.
bool WindowScreenshotTest::plugPanel(int productNumber, QSize size)
{
    PanelEmulator::Options options =
        productPanelOptions(productNumber, size, QStringLiteral("ttyEMUSHOT"), mPortsDir.path());
    // No case here reads frame payloads; the one that looks at frames uses their decoded images.
    options.keepFramePayloads = false;
    mPanel = std::make_unique<PanelEmulator>(options);
    if (!mPanel->start())
        return false;
    return QTest::qWaitFor(
        [&] {
            const DeviceRecord* record = mWindow->homePage()->currentDevice();
            // A device record can exist before its set-up is done, and the page stack has to be
            // showing as well, or the controls the cases look at would still be hidden.
            return record && record->setUp && mWindow->pageStackShown();
        },
        kWaitMs);
}

// The picture must be of mWindow as it stands now, because visibility and position are read from
// the live widgets while the pixels come from the picture.
void WindowScreenshotTest::verifyShown(const QImage& picture, const QList<QPair<QWidget*, const char*>>& widgets)
{
    for (const auto& widget : widgets) {
        const QString why = notShown(mWindow.get(), picture, widget.first, widget.second);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
}

void WindowScreenshotTest::verifyThemeBarTextsFit()
{
    const HomePageWidgets& widgets = mWindow->homePage()->widgets();
    const QList<QPair<QWidget*, const char*>> texts = {
        {widgets.landscapeButton, "Landscape Theme"}, {widgets.portraitButton, "Portrait Theme"},
        {widgets.importLabel, "Import:"},             {widgets.exportLabel, "Export:"},
        {widgets.angleLabel, "Angle:"},               {widgets.topicNameLabel, "Topic Name:"},
        {widgets.saveAsLabel, "Save As:"},
    };
    for (const auto& text : texts) {
        const QString why = cutOff(text.first, text.second);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
}

void WindowScreenshotTest::windowAtStart()
{
    // Capturing starts before the window is made, since the first paint may already be logged
    // while startWindow() waits for the exposure.
    DebugLog::startCapture();
    startWindow();
    // The start-up benchmark's mark: once, however often the window paints again.
    QTRY_COMPARE_WITH_TIMEOUT(DebugLog::captured().filter(QStringLiteral("DispMainWindow: first paint")).size(), 1,
                              kWaitMs);
    // repaint() paints at once, unlike update(), which only queues a paint, so the count can be
    // compared right after it without waiting.
    mWindow->repaint();
    QCOMPARE(DebugLog::captured().filter(QStringLiteral("DispMainWindow: first paint")).size(), 1);
    DebugLog::stopCapture();
    const QImage picture = screenshot(mWindow.get(), QStringLiteral("window-at-start"));
    verifyShown(picture, {
                             {mWindow->findChild<QToolButton*>(QStringLiteral("minimizeButton")), "minimise"},
                             {mWindow->findChild<QToolButton*>(QStringLiteral("maximizeButton")), "maximise"},
                             {mWindow->findChild<QToolButton*>(QStringLiteral("hideButton")), "hide"},
                             {mWindow->findChild<QToolButton*>(QStringLiteral("settingButton")), "settings"},
                         });
}

void WindowScreenshotTest::windowWithOnePanel()
{
    startWindow();
    QVERIFY(plugPanel());
    const HomePageWidgets& widgets = mWindow->homePage()->widgets();
    const QList<QPair<QWidget*, const char*>> controls = {
        {mWindow->findChild<QToolButton*>(QStringLiteral("minimizeButton")), "minimise"},
        {mWindow->findChild<QToolButton*>(QStringLiteral("maximizeButton")), "maximise"},
        {mWindow->findChild<QToolButton*>(QStringLiteral("hideButton")), "hide"},
        {mWindow->findChild<QToolButton*>(QStringLiteral("settingButton")), "settings"},
        {widgets.previewButton, "preview switch"},
        {widgets.editButton, "edit switch"},
        {widgets.saveButton, "Save As"},
        {widgets.importButton, "Import"},
        {widgets.exportButton, "Export"},
    };
    // Pins the first round to the smallest size; without it the text check below would not cover
    // the tightest layout.
    QCOMPARE(mWindow->size(), QSize(DispMainWindow::kMinimumWidth, DispMainWindow::kMinimumHeight));
    verifyShown(screenshot(mWindow.get(), QStringLiteral("window-one-panel")), controls);
    verifyThemeBarTextsFit();

    // The largest the window gets: the whole screen.
    mWindow->setGeometry(mWindow->screen()->availableGeometry());
    // The resize passes through the X server, so the new size is polled before the picture is
    // taken.
    QTRY_COMPARE_WITH_TIMEOUT(mWindow->size(), mWindow->screen()->availableGeometry().size(), kWaitMs);
    verifyShown(screenshot(mWindow.get(), QStringLiteral("window-one-panel-largest")), controls);
    verifyThemeBarTextsFit();
}

void WindowScreenshotTest::editSwitchShowsTheEditorPageWithTheArcPanel()
{
    startWindow();
    QVERIFY(plugPanel());
    DispHomePage* home = mWindow->homePage();
    const HomePageWidgets& widgets = home->widgets();
    screenshot(mWindow.get(), QStringLiteral("before-edit"));

    QTest::mouseClick(widgets.editButton, Qt::LeftButton);
    QCOMPARE(widgets.previewEditStack->currentIndex(), 1);
    QVERIFY(widgets.editButton->isChecked());
    const QImage picture = screenshot(mWindow.get(), QStringLiteral("editor-page"));
    verifyShown(picture, {{home->arcBox(), "arc panel"}, {widgets.panelList, "panel list"}});

    // Through the panels and back to the theme page; the second time round every
    // picture has been decoded already.
    const auto visitPages = [&] {
        // Starts from either page and ends on the theme page. The grab at the end makes that page
        // paint, so pictures decoded only when drawn are counted too.
        QTest::mouseClick(widgets.editButton, Qt::LeftButton);
        for (int row = 0; row < widgets.panelList->count(); ++row)
            home->selectEditorBox(widgets.panelList->item(row));
        QTest::mouseClick(widgets.previewButton, Qt::LeftButton);
        QCOMPARE(widgets.previewEditStack->currentIndex(), 0);
        mWindow->grab();
    };
    visitPages();
    const int decodes = PictureCache::decodeCount();
    visitPages();
    // If the first round leaves the counter at 40, the second must leave it at 40; a single
    // picture decoded again makes it 41 and fails.
    QCOMPARE(PictureCache::decodeCount(), decodes);
}

void WindowScreenshotTest::segmentLedDeviceShowsPreviewAndEditor()
{
    startWindow();
    SegLedEmulator::Options options;
    options.name = QStringLiteral("ttyEMULED");
    options.portsDir = mPortsDir.path();
    options.vendorId = AcceptedDeviceTable::kSegmentLedVendorId;
    options.productId = AcceptedDeviceTable::kSegmentLedProductId;
    SegLedEmulator led(options);
    QVERIFY2(led.start(), qPrintable(led.error()));
    DispHomePage* home = mWindow->homePage();
    // A segment device is reported through currentSegmentDevice(), not the currentDevice() that
    // plugPanel() waits for, hence the separate wait here.
    QTRY_VERIFY_WITH_TIMEOUT(home->currentSegmentDevice() && mWindow->pageStackShown(), kWaitMs);

    const HomePageWidgets& widgets = home->widgets();
    QCOMPARE(widgets.rightTabs->currentIndex(), HomePageLayout::kLedEditorTab);
    auto* editor = qobject_cast<ColorAdjustWidget*>(widgets.rightTabs->currentWidget());
    QVERIFY(editor);
    auto* preview = qobject_cast<SegScene*>(home->sceneView()->scene());
    QVERIFY(preview);
    QVERIFY(!widgets.angleRow->isVisible());
    // After a sensor pass the units digits show (0 without readings), lit in the device's red.
    QTRY_VERIFY_WITH_TIMEOUT(preview->digit(2)->number() != SegNumber::kBlank, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(preview->digit(2)->onColour(), QColor(Qt::red), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(preview->degreeLabel()->color(), QColor(Qt::red), kWaitMs);
    const QImage picture = screenshot(mWindow.get(), QStringLiteral("segment-led-page"));
    QWidget* wheel = editor->wheel();
    QWidget* gpuButton = editor->sourceButton(1);
    verifyShown(picture, {{editor, "colour editor"}, {wheel, "colour wheel"}, {gpuButton, "Monitor GPU"},
                          {home->sceneView(), "preview"}});
    // Labels without a pixmap hold text and are skipped; one with a pixmap must be visible and
    // painted.
    for (QLabel* label : editor->findChildren<QLabel*>()) {
        if (label->pixmap() && !label->pixmap()->isNull())
            QVERIFY2(notShown(mWindow.get(), picture, label, "picture").isEmpty(), qPrintable(label->objectName()));
    }
    // The view shows the black canvas with red in it (the lit segments).
    const QRect viewArea(home->sceneView()->mapTo(mWindow.get(), QPoint(0, 0)), home->sceneView()->size());
    const QImage view = picture.copy(viewArea);
    int black = 0;
    int red = 0;
    for (int y = 0; y < view.height(); ++y) {
        for (int x = 0; x < view.width(); ++x) {
            const QColor c = view.pixelColor(x, y);
            // Each comparison adds 0 or 1. A pixel of (10,10,10) counts as black and (220,30,30)
            // as red, while a blended edge such as (128,0,0) counts as neither.
            black += c.red() < 20 && c.green() < 20 && c.blue() < 20;
            red += c.red() > 200 && c.green() < 60 && c.blue() < 60;
        }
    }
    // A view of 600x400 has 240000 pixels, so more than 60000 must be black.
    QVERIFY2(black > view.width() * view.height() / 4, qPrintable(QString::number(black)));
    QVERIFY2(red > 100, qPrintable(QString::number(red)));
    // The emulator is a local and is gone before cleanup() runs, so the window is closed here
    // first, while its device is still present.
    mWindow.reset();
    led.unplug();
}

void WindowScreenshotTest::panelWithoutThemeLooksLikeItsPreview_data()
{
    // The column names and types must match the QFETCH lines of the test. Every row runs with a
    // window and a panel of its own.
    QTest::addColumn<int>("productNumber");
    QTest::addColumn<QSize>("size");
    QTest::newRow("H.264 480x480") << 1 << QSize(480, 480);
    QTest::newRow("JPEG 480x480") << 5 << QSize(480, 480);
    QTest::newRow("1920x480") << 1 << QSize(1920, 480);
}

// A panel without a theme (none stored, none in its lists) streams its empty canvas; the
// preview shows that canvas as the panel does, at its middle and near its corners.
void WindowScreenshotTest::panelWithoutThemeLooksLikeItsPreview()
{
    QFETCH(int, productNumber);
    QFETCH(QSize, size);
    startWindow();
    QVERIFY(plugPanel(productNumber, size));
    DispHomePage* home = mWindow->homePage();
    // A precondition: with a stored theme the canvas would not be empty, and the comparison would
    // mean something else.
    QVERIFY(home->currentDevice()->lastTheme.isEmpty());
    QVERIFY(QTest::qWaitFor([&] { return mPanel->stats().decodedFrames >= 3; }, kWaitMs));
    // A copy of the list, so the frame picked from it stays put while the panel goes on receiving.
    const std::deque<DecodedFrame> frames = mPanel->recentFrames();
    QVERIFY(!frames.empty());
    const QImage panel = frames.back().image;
    QCOMPARE(panel.size(), size);

    DispSceneView* view = home->sceneView();
    const QImage preview = screenshot(mWindow.get(), QStringLiteral("no-theme-%1x%2-p%3")
                                                         .arg(size.width())
                                                         .arg(size.height())
                                                         .arg(productNumber));
    const QRectF canvas = view->scene()->sceneRect();
    // The scene and the panel have the same size, so a scene point can be used as a panel pixel
    // without scaling. For a 480x480 canvas starting at 0,0 the points are (240,240), (8,8) and
    // (472,472); the corner itself, (480,480), would lie outside the image.
    QCOMPARE(canvas.size(), QSizeF(size));
    for (const QPointF& at : {canvas.center(), canvas.topLeft() + QPointF(8, 8),
                              canvas.bottomRight() - QPointF(8, 8)}) {
        // mapFromScene() applies the view's scaling and answers in viewport coordinates, so the
        // way to the window starts at the viewport, not at the view with its frame.
        const QPoint onWindow = view->viewport()->mapTo(mWindow.get(), view->mapFromScene(at));
        const QColor shown = preview.pixelColor(onWindow);
        const QColor sent = panel.pixelColor(at.toPoint());
        // The largest difference of the three channels counts: (20,30,40) against (24,30,28) gives
        // 4, 0 and 12, so 12, which passes. Some difference is expected, since the panel's image
        // went through lossy coding and the preview is scaled.
        const int apart = qMax(qAbs(shown.red() - sent.red()),
                               qMax(qAbs(shown.green() - sent.green()), qAbs(shown.blue() - sent.blue())));
        QVERIFY2(apart <= 16, qPrintable(QStringLiteral("at %1,%2 the preview shows %3, the panel %4")
                                             .arg(at.x())
                                             .arg(at.y())
                                             .arg(shown.name(), sent.name())));
    }
}

// This X screen has no tray: a hidden window could not come back, and a second start only
// says the program runs. The title bar's close minimises it instead; it stays on screen.
void WindowScreenshotTest::closeWithoutTrayMinimises()
{
    startWindow();
    QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
    auto* close = mWindow->findChild<QToolButton*>(QStringLiteral("hideButton"));
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    // Checked right after the click, because hiding would take effect at once, while minimising is
    // only seen after an answer from outside and is polled. Qt counts a minimised window as
    // visible, so both checks can hold together.
    QVERIFY(mWindow->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(mWindow->isMinimized(), kWaitMs);
    QVERIFY(mWindow->isVisible());
}

// A tray that appears while the program runs is used from then on: the close hides.
void WindowScreenshotTest::closeUsesATrayThatAppears()
{
    startWindow();
    // Makes sure the tray found later is the one made here and was not there when the window
    // started.
    QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
    // A local, so the selection is given up when the case returns, before cleanup(), and the next
    // case finds no tray again.
    FakeTrayManager tray;
    QVERIFY(tray.start());
    QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), kWaitMs);
    auto* close = mWindow->findChild<QToolButton*>(QStringLiteral("hideButton"));
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(mWindow->isHidden());
    // A hidden window alone could also mean that the program is on its way out; this tells the two
    // apart.
    QVERIFY(!mWindow->isExiting());
}

QTEST_MAIN(WindowScreenshotTest)
#include "WindowScreenshotTest.moc"
