// The windows under a window manager (openbox, started on the test's own virtual X
// screen; the cases skip where it is not installed): the main window comes back from the
// tray restored and in front after the title bar's minimise, stays where it was across a
// screen capture, and the settings window and the sensor table open over it. Where a
// window is and whether it shows is asked of the X server itself, not of Qt.
#include "ShellRig.h"

#include "AppPaths.h"
#include "BaseInfoConfig.h"
#include "DispAllSensorInfo.h"
#include "DispBackgroundBox.h"
#include "DispSettingWidget.h"
#include "DispSystemInfoView.h"
#include "ScreenshotArea.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QToolButton>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr int kWaitMs = 60000;

// What the X server says of one window: its place on the screen and whether it shows.
class XServerView
{
public:
    XServerView() : m_connection(xcb_connect(nullptr, nullptr)) {}
    ~XServerView() { xcb_disconnect(m_connection); }
    XServerView(const XServerView&) = delete;
    XServerView& operator=(const XServerView&) = delete;

    bool works() const { return !xcb_connection_has_error(m_connection); }

    xcb_window_t root() const { return xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root; }

    bool viewable(WId window) const
    {
        xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, xcb_window_t(window)), nullptr);
        const bool shows = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
        free(reply);
        return shows;
    }

    // The window's area in root coordinates.
    QRect geometry(WId window) const
    {
        xcb_get_geometry_reply_t* size =
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, xcb_window_t(window)), nullptr);
        xcb_translate_coordinates_reply_t* place = xcb_translate_coordinates_reply(
            m_connection, xcb_translate_coordinates(m_connection, xcb_window_t(window), root(), 0, 0), nullptr);
        QRect area;
        if (size && place)
            area = QRect(place->dst_x, place->dst_y, size->width, size->height);
        free(size);
        free(place);
        return area;
    }

    // Whether a window manager announces itself on the screen.
    bool managed() const
    {
        static const char kName[] = "_NET_SUPPORTING_WM_CHECK";
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 1, uint16_t(sizeof kName - 1), kName), nullptr);
        if (!atom || atom->atom == XCB_ATOM_NONE) {
            free(atom);
            return false;
        }
        xcb_get_property_reply_t* property = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, root(), atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
        const bool announced = property && xcb_get_property_value_length(property) > 0;
        free(property);
        free(atom);
        return announced;
    }

private:
    xcb_connection_t* m_connection;
};

// openbox on the test's X screen, for as long as the object lives.
class WindowManager
{
public:
    ~WindowManager()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(kWaitMs))
                m_process.kill();
            m_process.waitForFinished(kWaitMs);
        }
    }

    static bool installed() { return !QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty(); }

    bool start(const XServerView& server)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        if (!m_process.waitForStarted(kWaitMs))
            return false;
        return QTest::qWaitFor([&] { return server.managed() || m_process.state() == QProcess::NotRunning; },
                               kWaitMs)
               && m_process.state() == QProcess::Running;
    }

private:
    QProcess m_process;
};

bool centredOver(const QRect& window, const QRect& over)
{
    const QPoint apart = window.center() - over.center();
    return qAbs(apart.x()) <= 2 && qAbs(apart.y()) <= 2;
}

QString describe(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

ScreenshotArea* shownCaptureWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* area = qobject_cast<ScreenshotArea*>(widget); area && area->isVisible())
            return area;
    }
    return nullptr;
}

} // namespace

class WindowManagerTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        AppPaths::init();
        QFile::remove(BaseInfoConfig().filePath());
        if (!qEnvironmentVariableIsSet("DISPLAY") || QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X screen");
        QVERIFY(mServer.works());
    }
    void init()
    {
        if (!WindowManager::installed())
            QSKIP("openbox is not installed");
        mManager = std::make_unique<WindowManager>();
        QVERIFY(mManager->start(mServer));
    }
    void cleanup()
    {
        mWindow.reset();
        mManager.reset();
    }

    void trayBringsBackAMinimisedWindow();
    void windowsOpenOverTheMainWindow();
    void captureLeavesTheMainWindowWhereItWas_data();
    void captureLeavesTheMainWindowWhereItWas();

private:
    // The main window shown away from the screen's corner, as the window manager placed it.
    void startWindow();
    QRect placeOnScreen(const QWidget* window) const { return mServer.geometry(window->winId()); }

    XServerView mServer;
    std::unique_ptr<WindowManager> mManager;
    std::unique_ptr<DispMainWindow> mWindow;
};

void WindowManagerTest::startWindow()
{
    mWindow = makeShellWindow();
    QVERIFY(QTest::qWaitForWindowExposed(mWindow.get(), kWaitMs));
    mWindow->move(260, 140);
    QTRY_COMPARE_WITH_TIMEOUT(placeOnScreen(mWindow.get()).topLeft(), QPoint(260, 140), kWaitMs);
}

// With no task bar, the tray is the only way back: the first double click puts the
// minimised window away, the second brings it up again restored, where it was.
void WindowManagerTest::trayBringsBackAMinimisedWindow()
{
    startWindow();
    const QRect placed = placeOnScreen(mWindow.get());
    auto* minimise = mWindow->findChild<QToolButton*>(QStringLiteral("minimizeButton"));
    QVERIFY(minimise);
    QTest::mouseClick(minimise, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!mServer.viewable(mWindow->winId()), kWaitMs);

    QSystemTrayIcon* tray = mWindow->trayIcon();
    QVERIFY(tray);
    emit tray->activated(QSystemTrayIcon::DoubleClick);
    QVERIFY(mWindow->isHidden());
    emit tray->activated(QSystemTrayIcon::DoubleClick);
    QTRY_VERIFY_WITH_TIMEOUT(mServer.viewable(mWindow->winId()), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!mWindow->isMinimized(), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(placeOnScreen(mWindow.get()), placed, kWaitMs);

    // Put away by the tray while shown, it comes back the same way.
    emit tray->activated(QSystemTrayIcon::DoubleClick);
    QTRY_VERIFY_WITH_TIMEOUT(!mServer.viewable(mWindow->winId()), kWaitMs);
    emit tray->activated(QSystemTrayIcon::DoubleClick);
    QTRY_VERIFY_WITH_TIMEOUT(mServer.viewable(mWindow->winId()), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(placeOnScreen(mWindow.get()), placed, kWaitMs);
}

// The settings window (for a display being edited) and the sensor table (a tile's double
// click) open centred over the main window, wherever that is, and again after it moved.
void WindowManagerTest::windowsOpenOverTheMainWindow()
{
    startWindow();
    DispHomePage* home = mWindow->homePage();
    home->onVexaDisplayAttached(3, 480, 480, 1);
    QVERIFY(home->currentDevice());
    auto* setting = mWindow->findChild<QToolButton*>(QStringLiteral("settingButton"));
    QVERIFY(setting);
    DispSettingWidget* settings = home->settingWidget();
    DispAllSensorInfo* table = home->widgets().systemInfo->sensorTable();
    QWidget* tile = home->widgets().systemInfo->tileWidget(1);
    QVERIFY(tile);

    for (const QPoint& mainAt : {QPoint(260, 140), QPoint(500, 260)}) {
        mWindow->move(mainAt);
        QTRY_COMPARE_WITH_TIMEOUT(placeOnScreen(mWindow.get()).topLeft(), mainAt, kWaitMs);
        const QRect main = placeOnScreen(mWindow.get());

        setting->click();
        QTRY_VERIFY_WITH_TIMEOUT(mServer.viewable(settings->winId()), kWaitMs);
        QTRY_VERIFY2_WITH_TIMEOUT(centredOver(placeOnScreen(settings), main),
                                  qPrintable(QStringLiteral("settings at %1, main window at %2")
                                                 .arg(describe(placeOnScreen(settings)), describe(main))),
                                  kWaitMs);
        settings->hide();
        QTRY_VERIFY_WITH_TIMEOUT(!mServer.viewable(settings->winId()), kWaitMs);

        QTest::mouseClick(tile, Qt::LeftButton);
        QTest::mouseDClick(tile, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(mServer.viewable(table->winId()), kWaitMs);
        QTRY_VERIFY2_WITH_TIMEOUT(centredOver(placeOnScreen(table), main),
                                  qPrintable(QStringLiteral("sensor table at %1, main window at %2")
                                                 .arg(describe(placeOnScreen(table)), describe(main))),
                                  kWaitMs);
        table->hide();
        QTRY_VERIFY_WITH_TIMEOUT(!mServer.viewable(table->winId()), kWaitMs);
    }
}

void WindowManagerTest::captureLeavesTheMainWindowWhereItWas_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("area chosen") << int(Qt::Key_Return);
    QTest::newRow("cancelled") << int(Qt::Key_Escape);
}

// The main window goes while the capture window covers the screen, and comes back where
// it was once an area is chosen or the capture is given up.
void WindowManagerTest::captureLeavesTheMainWindowWhereItWas()
{
    QFETCH(int, key);
    startWindow();
    const QRect placed = placeOnScreen(mWindow.get());
    DispBackgroundBox* background = mWindow->homePage()->backgroundBox();
    QVERIFY(background);
    background->typeList()->setCurrentIndex(DispBackgroundBox::ScreenCapture);
    ScreenshotArea* area = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((area = shownCaptureWindow()) != nullptr, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!mServer.viewable(mWindow->winId()), kWaitMs);
    QVERIFY(QTest::qWaitForWindowExposed(area, kWaitMs));
    QTest::keyClick(area, Qt::Key(key));

    QTRY_VERIFY_WITH_TIMEOUT(mServer.viewable(mWindow->winId()), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(placeOnScreen(mWindow.get()), placed, kWaitMs);
    if (background->confirmWindow()->isVisible())
        background->confirmNoButton()->click();
}

QTEST_MAIN(WindowManagerTest)
#include "WindowManagerTest.moc"
