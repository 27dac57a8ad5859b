// Real grabs of a virtual X screen (1920 x 1080): a red window at (100, 100, 400, 300)
// shows red in a region over it, and a width or height of -1 reaches the screen's edge.
#include "X11ScreenGrabber.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <QtTest>

namespace {

// The X errors Qt reports, as the program's log would show them.
QStringList g_xErrors;
QtMessageHandler g_previousHandler = nullptr;

void keepXErrors(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("XCB error")))
        g_xErrors.append(message);
    g_previousHandler(type, context, message);
}

} // namespace

class X11ScreenGrabTest : public QObject
{
    Q_OBJECT

private slots:
    void grabsWhatTheScreenShows();
    void regionsOffTheScreenGrabWithoutXErrors();
};

void X11ScreenGrabTest::grabsWhatTheScreenShows()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run under xvfb-run)");
    QWidget red(nullptr, Qt::FramelessWindowHint);
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::red);
    red.setPalette(palette);
    red.setAutoFillBackground(true);
    red.setGeometry(100, 100, 400, 300);
    red.show();
    QVERIFY(QTest::qWaitForWindowExposed(&red));

    X11ScreenGrabber grabber;
    QVERIFY(grabber.available());
    QCOMPARE(grabber.screenGeometry().size(), QSize(1920, 1080));
    QTRY_COMPARE_WITH_TIMEOUT(QColor(grabber.grab(QRect(150, 150, 64, 64)).toImage().pixel(32, 32)),
                              QColor(Qt::red), 60000);
    const QImage region = grabber.grab(QRect(150, 150, 64, 64)).toImage();
    QCOMPARE(region.size(), QSize(64, 64));
    QCOMPARE(QColor(region.pixel(0, 0)), QColor(Qt::red));
    QCOMPARE(QColor(region.pixel(63, 63)), QColor(Qt::red));

    const QImage toEdge = grabber.grab(QRect(150, 120, -1, -1)).toImage();
    QCOMPARE(toEdge.size(), QSize(1920 - 150, 1080 - 120));
    QCOMPARE(QColor(toEdge.pixel(10, 10)), QColor(Qt::red));
    QVERIFY(QColor(toEdge.pixel(toEdge.width() - 1, 10)) != QColor(Qt::red));
}

void X11ScreenGrabTest::regionsOffTheScreenGrabWithoutXErrors()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run under xvfb-run)");
    X11ScreenGrabber grabber;
    QVERIFY(grabber.available());
    g_xErrors.clear();
    g_previousHandler = qInstallMessageHandler(keepXErrors);

    struct Case {
        QRect region;
        QSize picture; // empty: no picture
    };
    const Case cases[] = {
        {QRect(2500, 0, -1, 100), QSize()},       // to the edge from past the right edge
        {QRect(0, 1200, 100, -1), QSize()},       // to the bottom from below it
        {QRect(1920, 0, 100, 100), QSize()},      // just right of the screen
        {QRect(1870, 1000, 100, 100), QSize(50, 80)}, // over the bottom right corner
        {QRect(-30, -20, 100, 100), QSize(70, 80)},   // over the top left corner
        {QRect(1900, 0, -1, -1), QSize(20, 1080)},
    };
    for (const Case& c : cases) {
        const QPixmap picture = grabber.grab(c.region);
        QCOMPARE(picture.size(), c.picture.isEmpty() ? QSize(0, 0) : c.picture);
    }
    // X errors arrive after their requests, in order: a grab of a window that does not
    // exist, asked of Qt directly, marks where the grabber's requests end.
    const auto marked = [] { return !g_xErrors.filter(QStringLiteral("(GetGeometry)")).isEmpty(); };
    QGuiApplication::primaryScreen()->grabWindow(WId(0x1FFFFFF0), 0, 0, 1, 1);
    QTRY_VERIFY_WITH_TIMEOUT(marked(), 60000);
    qInstallMessageHandler(g_previousHandler);
    QCOMPARE(g_xErrors.filter(QStringLiteral("(GetGeometry)")), g_xErrors);
}

QTEST_MAIN(X11ScreenGrabTest)
#include "X11ScreenGrabTest.moc"
