// The main window in-process: visibility at start (the minimise choice without a tray),
// the tray's double click and "Exit", closing the window, the title-bar buttons, the
// language change, and moving and resizing through mouse events on the window and on
// its children.
#include "ShellRig.h"

#include "AppPaths.h"
#include "BaseInfoConfig.h"
#include "DebugLog.h"
#include "DeviceRecord.h"
#include "DispScene.h"
#include "DispSettingWidget.h"
#include "FrameStatsProbe.h"
#include "ThreadCensus.h"
#include "Transport.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QSystemTrayIcon>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <atomic>

namespace {

constexpr int kWaitMs = 60000;

// Answers every text of one context with a marked copy, so a test can tell which
// context a text was looked up in.
class MarkingTranslator : public QTranslator
{
public:
    explicit MarkingTranslator(const char* context) : m_context(context) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (qstrcmp(context, m_context) != 0)
            return QString();
        return QStringLiteral("[%1] %2").arg(QLatin1String(context), QLatin1String(sourceText));
    }

private:
    const char* m_context;
};

// Sends a mouse event to a widget at a position given in window coordinates.
void sendMouse(QWidget* target, DispMainWindow& window, QEvent::Type type, QPoint windowPos,
               Qt::MouseButton button, Qt::MouseButtons buttons)
{
    const QPoint local = target == &window ? windowPos : target->mapFrom(&window, windowPos);
    QMouseEvent event(type, local, window.mapToGlobal(windowPos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Press at from, move by travel with the left button held, release: all on target.
void dragWithLeft(QWidget* target, DispMainWindow& window, QPoint from, QPoint travel)
{
    sendMouse(target, window, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // Positions are window coordinates at the press: the global travel is what counts.
    const QPoint globalFrom = window.mapToGlobal(from);
    const QPoint globalTo = globalFrom + travel;
    const QPoint localTo = target->mapFromGlobal(globalTo);
    QMouseEvent move(QEvent::MouseMove, localTo, globalTo, Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, localTo, globalTo, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

QStringList ourThreadsRunning()
{
    // Thread names as the kernel keeps them: at most 15 characters.
    static const QStringList ours = {QStringLiteral("Transport"), QStringLiteral("DispSensorManag"),
                                     QStringLiteral("DispVideoDecode")};
    QStringList running;
    for (const QString& name : ThreadCensus::threadNames()) {
        for (const QString& our : ours) {
            if (name.startsWith(our))
                running << name;
        }
    }
    return running;
}

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { AppPaths::init(); }
    void init()
    {
        DebugLog::startCapture();
        QFile::remove(BaseInfoConfig().filePath());
    }
    void cleanup() { DebugLog::stopCapture(); }

    void showsAtStart_data()
    {
        QTest::addColumn<bool>("minimize");
        QTest::addColumn<bool>("tray");
        QTest::addColumn<bool>("shows");
        QTest::newRow("not minimised, tray") << false << true << true;
        QTest::newRow("not minimised, no tray") << false << false << true;
        QTest::newRow("minimised, tray: only the tray icon") << true << true << false;
        QTest::newRow("minimised, no tray: shown anyway") << true << false << true;
    }
    void showsAtStart()
    {
        QFETCH(bool, minimize);
        QFETCH(bool, tray);
        QFETCH(bool, shows);
        QCOMPARE(DispMainWindow::showsAtStart(minimize, tray), shows);
    }

    void minimiseChoiceShowsTheWindowOnlyWithoutATray()
    {
        BaseInfoConfig().setMinimize(true);
        auto window = makeShellWindow();
        if (QSystemTrayIcon::isSystemTrayAvailable()) {
            QVERIFY(!window->isVisible());
            QVERIFY(window->trayIcon()->isVisible());
        } else {
            // Otherwise nothing could show the window or end the program.
            QVERIFY(window->isVisible());
            QVERIFY(DebugLog::capturedContains(QStringLiteral("no system tray")));
        }
    }

    void windowShowsWhenNotMinimised()
    {
        BaseInfoConfig().setMinimize(false);
        auto window = makeShellWindow();
        QVERIFY(window->isVisible());
        QCOMPARE(window->size(), QSize(1400, 800));
        QCOMPARE(window->minimumSize(), QSize(1400, 800));
        QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(window->hasMouseTracking());
    }

    void startUpHidesThePageStackUntilAFirstDevice()
    {
        auto window = makeShellWindow();
        QVERIFY(!window->pageStackShown());
        QTRY_VERIFY_WITH_TIMEOUT(DebugLog::capturedContains(QStringLiteral("DispMainWindow: start-up")),
                                 kWaitMs);
        QVERIFY(!window->pageStackShown());
        window->onUpdateDeviceList(true, QStringLiteral("COM3"), 480, 320);
        QVERIFY(window->pageStackShown());
        QVERIFY(DebugLog::capturedContains(QStringLiteral("device list: DISPLAY_COM3")));
        window->onUpdateDeviceList(false, QStringLiteral("COM3"), 480, 320);
        QVERIFY(!window->pageStackShown());
    }

    // Each panel size the program serves shows its outline in the device list; the wide
    // 1920 x 480 panel as well as its portrait twin.
    void everyPanelSizeHasItsIconInTheDeviceList_data()
    {
        QTest::addColumn<QSize>("size");
        for (const QSize size : {QSize(1080, 1920), QSize(180, 640), QSize(1920, 480), QSize(240, 320),
                                 QSize(320, 240), QSize(320, 320), QSize(320, 480), QSize(360, 960),
                                 QSize(440, 1920), QSize(462, 1920), QSize(480, 1280), QSize(480, 1920),
                                 QSize(480, 272), QSize(480, 320), QSize(480, 480), QSize(480, 854),
                                 QSize(515, 1920), QSize(720, 1280), QSize(800, 1280), QSize(800, 480)})
            QTest::newRow(qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()))) << size;
    }
    void everyPanelSizeHasItsIconInTheDeviceList()
    {
        QFETCH(QSize, size);
        auto window = makeShellWindow();
        window->onUpdateDeviceList(true, QStringLiteral("COM5"), size.width(), size.height());
        QCOMPARE(window->deviceList()->count(), 1);
        QVERIFY(!window->deviceList()->item(0)->icon().isNull());
        // An unknown size has none.
        window->onUpdateDeviceList(true, QStringLiteral("COM6"), 123, 45);
        QVERIFY(window->deviceList()->item(1)->icon().isNull());
    }

    void trayDoubleClickTogglesTheWindow()
    {
        auto window = makeShellWindow();
        QSystemTrayIcon* tray = window->trayIcon();
        QVERIFY(tray);
        QCOMPARE(tray->contextMenu()->actions(), QList<QAction*>{window->exitAction()});
        QVERIFY(window->isVisible());
        emit tray->activated(QSystemTrayIcon::DoubleClick);
        QVERIFY(window->isHidden());
        emit tray->activated(QSystemTrayIcon::Trigger);
        emit tray->activated(QSystemTrayIcon::Context);
        QVERIFY(window->isHidden());
        emit tray->activated(QSystemTrayIcon::DoubleClick);
        QVERIFY(window->isVisible());
        // A minimised window is not hidden: the double click hides it.
        window->showMinimized();
        emit tray->activated(QSystemTrayIcon::DoubleClick);
        QVERIFY(window->isHidden());
    }

    void exitReleasesEveryDisplayRemovesTheTrayAndEndsTheLoopWithZero()
    {
        auto window = makeShellWindow();
        DispHomePage* home = window->homePage();
        home->onVexaDisplayAttached(7, 480, 480, 1);
        const DeviceRecord* record = home->findDevice(QStringLiteral("VXD_7"));
        QVERIFY(record);
        Transport* transport = record->scene->transport();
        QVERIFY(transport->isRunning());
        // The census sees the threads it is to miss later.
        QTRY_VERIFY_WITH_TIMEOUT(ourThreadsRunning().contains(QStringLiteral("DispSensorManag")), kWaitMs);
        QVERIFY(ourThreadsRunning().contains(QStringLiteral("Transport")));

        QTimer::singleShot(0, window->exitAction(), &QAction::trigger);
        const int code = QApplication::exec();
        QCOMPARE(code, 0);
        QVERIFY(window->isExiting());
        QVERIFY(home->devices().empty());
        QVERIFY(!transport->isRunning());
        QVERIFY(!window->trayIcon());
        QVERIFY(!window->exitAction());
        // A second request changes nothing.
        window->onExit();

        window.reset();
        // Stopped threads take a moment to leave the kernel's list.
        QTRY_COMPARE_WITH_TIMEOUT(ourThreadsRunning(), QStringList(), kWaitMs);
    }

    void closingTheWindow()
    {
        auto window = makeShellWindow();
        if (QSystemTrayIcon::isSystemTrayAvailable()) {
            // Hidden, reachable through the tray; the program goes on.
            window->close();
            QVERIFY(window->isHidden());
            QVERIFY(!window->isExiting());
            QVERIFY(window->trayIcon());
            return;
        }
        // No tray: the close takes the way out, so the program can be ended at all.
        QTimer::singleShot(0, window.get(), &QWidget::close);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(window->isExiting());
        QVERIFY(!window->trayIcon());
        window.reset();
        // Stopped threads take a moment to leave the kernel's list.
        QTRY_COMPARE_WITH_TIMEOUT(ourThreadsRunning(), QStringList(), kWaitMs);
    }

    void loopEndedElsewhereStillStopsEveryThread()
    {
        // Any other end of the event loop skips "Exit"'s release: the window's destructor
        // still stops every thread before its owner goes.
        auto window = makeShellWindow();
        window->homePage()->onVexaDisplayAttached(9, 480, 480, 1);
        QVERIFY(window->homePage()->findDevice(QStringLiteral("VXD_9")));
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!window->isExiting());
        window.reset();
        // Stopped threads take a moment to leave the kernel's list.
        QTRY_COMPARE_WITH_TIMEOUT(ourThreadsRunning(), QStringList(), kWaitMs);
    }

    void hiddenWindowAndClosedDialogKeepTheProgram()
    {
        // The program decides itself when it ends (main sets this): closing a dialog
        // while the window is hidden must not end it.
        QApplication::setQuitOnLastWindowClosed(false);
        auto window = makeShellWindow();
        window->hide();
        QLabel dialog(QStringLiteral("dialog"));
        dialog.show();
        bool stillRunning = false;
        QTimer::singleShot(0, &dialog, &QWidget::close);
        QTimer::singleShot(200, [&] {
            stillRunning = true;
            QApplication::exit(3);
        });
        QCOMPARE(QApplication::exec(), 3);
        QVERIFY(stillRunning);
    }

    void settingButtonAndShowRequestsGoThroughTheHomePage()
    {
        auto window = makeShellWindow();
        DispHomePage* home = window->homePage();
        auto* setting = window->findChild<QToolButton*>(QStringLiteral("settingButton"));
        QVERIFY(setting);
        // No panel being edited: nothing opens.
        setting->click();
        QVERIFY(!home->settingWidget()->isVisible());
        home->onVexaDisplayAttached(3, 480, 480, 1);
        QVERIFY(home->currentDevice());
        setting->click();
        QVERIFY(home->settingWidget()->isVisible());
        home->settingWidget()->hide();

        emit home->hideMainWindow(false);
        QVERIFY(window->isHidden());
        emit home->hideMainWindow(true);
        QVERIFY(window->isVisible());
    }

    void frameStatisticsFollowEveryPanel()
    {
        qputenv(FrameStatsProbe::kIntervalVariable, "250");
        QCOMPARE(FrameStatsProbe::intervalFromEnvironment(), 250);
        qputenv(FrameStatsProbe::kIntervalVariable, "soon");
        QCOMPARE(FrameStatsProbe::intervalFromEnvironment(), 0);
        qunsetenv(FrameStatsProbe::kIntervalVariable);
        QCOMPARE(FrameStatsProbe::intervalFromEnvironment(), 0);

        std::atomic<int> pictures{0}; // outlives the window and its transports
        auto window = makeShellWindow();
        DispHomePage* home = window->homePage();
        home->setSdkPictureSink([&pictures](uint, int, int, const QByteArray&) { ++pictures; });
        FrameStatsProbe probe(home, 50);
        home->onVexaDisplayAttached(5, 480, 480, 1);
        QTRY_VERIFY_WITH_TIMEOUT(pictures >= 5, kWaitMs);
        const QRegularExpression line(QStringLiteral(
            "frame stats: VXD_5 handed=(\\d+) encoded=(\\d+) dropped=(\\d+) depth=(\\d+) maxDepth=(\\d+)"));
        QRegularExpressionMatch match;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const QStringList lines = DebugLog::captured();
                for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
                    match = line.match(*it);
                    if (match.hasMatch())
                        return match.captured(1).toInt() >= 5;
                }
                return false;
            }(),
            kWaitMs);
        // The queue's own high-water mark: at least the frame just handed, at most its
        // capacity, however far the encoder falls behind.
        QVERIFY(match.captured(5).toInt() >= 1);
        QVERIFY(match.captured(5).toInt() <= Transport::kFrameQueueCapacity);
        // A panel that goes is no longer reported.
        home->onVexaDisplayDetached(5);
        DebugLog::startCapture();
        QTest::qWait(200);
        QVERIFY(!DebugLog::capturedContains(QStringLiteral("frame stats: VXD_5")));
        home->setSdkPictureSink(Transport::SdkPictureSink());
    }

    void titleBarButtons()
    {
        auto window = makeShellWindow();
        auto* minimize = window->findChild<QToolButton*>(QStringLiteral("minimizeButton"));
        auto* maximize = window->findChild<QToolButton*>(QStringLiteral("maximizeButton"));
        auto* hide = window->findChild<QToolButton*>(QStringLiteral("hideButton"));
        QVERIFY(minimize && maximize && hide);
        QCOMPARE(maximize->size(), QSize(18, 18));

        maximize->click();
        QVERIFY(window->isMaximized());
        maximize->click();
        QVERIFY(!window->isMaximized());
        minimize->click();
        QVERIFY(window->isMinimized());
        window->showNormal();
        hide->click();
        // Hidden while a tray can bring it back; without one (as here) minimised.
        if (QSystemTrayIcon::isSystemTrayAvailable()) {
            QVERIFY(window->isHidden());
        } else {
            QVERIFY(!window->isHidden());
            QVERIFY(window->isMinimized());
        }
        QVERIFY(!window->isExiting());
    }

    void languageChangeRetranslatesSettingAndExit()
    {
        auto window = makeShellWindow();
        QCOMPARE(window->settingLabel()->text(), QStringLiteral("Setting"));
        MarkingTranslator translator("DispMainWIndow");
        QCoreApplication::installTranslator(&translator);
        QCoreApplication::processEvents();
        QCOMPARE(window->settingLabel()->text(), QStringLiteral("[DispMainWIndow] Setting"));
        QCOMPARE(window->exitAction()->text(), QStringLiteral("[DispMainWIndow] Exit"));
        QCoreApplication::removeTranslator(&translator);
    }

    void edgeCursors()
    {
        auto window = makeShellWindow();
        window->setEdgeCursor(2);
        QVERIFY(window->hasOverrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::SizeHorCursor);
        window->setEdgeCursor(9);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::SizeBDiagCursor);
        window->setEdgeCursor(0);
        QVERIFY(!window->hasOverrideCursor());
        QVERIFY(!QApplication::overrideCursor());
        // Leaving the window takes the override away.
        window->setEdgeCursor(8);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(window.get(), &leave);
        QVERIFY(!QApplication::overrideCursor());
    }

    void mouseResizesAndMovesTheWindow()
    {
        auto window = makeShellWindow();
        window->setGeometry(100, 100, 1400, 800);
        QTRY_COMPARE_WITH_TIMEOUT(window->geometry(), QRect(100, 100, 1400, 800), kWaitMs);

        // Right edge +140 on the window itself.
        dragWithLeft(window.get(), *window, QPoint(1397, 400), QPoint(140, 0));
        QTRY_COMPARE_WITH_TIMEOUT(window->geometry(), QRect(100, 60, 1540, 880), kWaitMs);

        // Back left beyond the minimum, through a child in the left column (the list).
        window->setGeometry(100, 100, 1400, 800);
        QTRY_COMPARE_WITH_TIMEOUT(window->geometry(), QRect(100, 100, 1400, 800), kWaitMs);
        QWidget* viewport = window->deviceList()->viewport();
        const QPoint onLeftEdge(2, 400);
        QCOMPARE(window->childAt(onLeftEdge), viewport);
        dragWithLeft(viewport, *window, onLeftEdge, QPoint(-140, 0));
        QTRY_COMPARE_WITH_TIMEOUT(window->geometry(), QRect(-40, 60, 1540, 880), kWaitMs);

        // A drag in the top strip over the title bar moves the window.
        window->setGeometry(100, 100, 1400, 800);
        QTRY_COMPARE_WITH_TIMEOUT(window->geometry(), QRect(100, 100, 1400, 800), kWaitMs);
        QWidget* titleArea = window->childAt(QPoint(700, 30));
        QVERIFY(titleArea);
        QVERIFY(!qobject_cast<QAbstractButton*>(titleArea));
        dragWithLeft(titleArea, *window, QPoint(700, 30), QPoint(50, -200));
        QTRY_COMPARE_WITH_TIMEOUT(window->pos(), QPoint(150, 0), kWaitMs);

        // Below the strip, away from the edges, a press starts nothing.
        window->setGeometry(100, 100, 1400, 800);
        QTRY_COMPARE_WITH_TIMEOUT(window->geometry(), QRect(100, 100, 1400, 800), kWaitMs);
        dragWithLeft(window.get(), *window, QPoint(700, 60), QPoint(50, 50));
        QCoreApplication::processEvents();
        QCOMPARE(window->geometry(), QRect(100, 100, 1400, 800));

        // Maximised: the border starts nothing.
        window->showMaximized();
        QTRY_VERIFY_WITH_TIMEOUT(window->geometry() != QRect(100, 100, 1400, 800), kWaitMs);
        const QRect maximised = window->geometry();
        dragWithLeft(window.get(), *window, QPoint(window->width() - 2, 400), QPoint(140, 0));
        QCoreApplication::processEvents();
        QCOMPARE(window->geometry(), maximised);
        QVERIFY(!window->hasOverrideCursor());
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
