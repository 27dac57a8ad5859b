// Which desktops let the program read the screen, and the X11 grabber where there is no
// desktop at all (the offscreen platform the tests run on): not available, said once,
// null pictures.
#include "DebugLog.h"
#include "ScreenGrabSupport.h"
#include "ScreenGrabber.h"
#include "X11ScreenGrabber.h"

#include <QGuiApplication>
#include <QtTest>

using Verdict = ScreenGrabSupport::Verdict;
// Needed for Verdict to be a column type in the data table and to be fetched from it.
Q_DECLARE_METATYPE(Verdict)

class ScreenGrabSupportTest : public QObject
{
    Q_OBJECT

private slots:
    void judge_data();
    void judge();
    void reachEdges();
    void offscreenIsNotAvailableAndSaysSoOnce();
};

// Each row gives the platform name, whether there is a screen, the Wayland display and the session
// type, in the order judge takes them. They are passed in as values, so desktops other than the
// one running the test can be covered.
void ScreenGrabSupportTest::judge_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("hasScreen");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("session");
    QTest::addColumn<Verdict>("expected");
    QTest::newRow("X11 desktop") << "xcb" << true << QByteArray() << QByteArray("x11") << Verdict::Available;
    QTest::newRow("X11 without a session type") << "xcb" << true << QByteArray() << QByteArray() << Verdict::Available;
    // Either sign of Wayland is enough on "xcb": this row has just the display, the next just the
    // session type.
    QTest::newRow("XWayland by its display") << "xcb" << true << QByteArray("wayland-0") << QByteArray()
                                             << Verdict::XWayland;
    QTest::newRow("XWayland by the session") << "xcb" << true << QByteArray() << QByteArray("wayland")
                                             << Verdict::XWayland;
    // A platform other than "xcb" is NoDesktop even when both Wayland signs are set, so XWayland
    // is reported for X11 clients alone.
    QTest::newRow("Wayland client") << "wayland" << true << QByteArray("wayland-0") << QByteArray("wayland")
                                    << Verdict::NoDesktop;
    QTest::newRow("Wayland EGL client") << "wayland-egl" << true << QByteArray("wayland-0") << QByteArray()
                                        << Verdict::NoDesktop;
    QTest::newRow("offscreen") << "offscreen" << true << QByteArray() << QByteArray() << Verdict::NoDesktop;
    QTest::newRow("minimal") << "minimal" << true << QByteArray() << QByteArray() << Verdict::NoDesktop;
    QTest::newRow("no screen") << "xcb" << false << QByteArray() << QByteArray() << Verdict::NoScreen;
}

void ScreenGrabSupportTest::judge()
{
    QFETCH(QString, platform);
    QFETCH(bool, hasScreen);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, session);
    QFETCH(Verdict, expected);
    QCOMPARE(ScreenGrabSupport::judge(platform, hasScreen, wayland, session), expected);
}

// A width or height of -1 stretches from the rectangle's corner to the screen's edge: 1920 - 150
// gives 1770 wide, and 1080 - 80 gives 1000 high. Sizes that are given stay as they are.
void ScreenGrabSupportTest::reachEdges()
{
    const QSize screen(1920, 1080);
    QCOMPARE(ScreenGrabber::reachEdges(QRect(150, 150, 64, 64), screen), QRect(150, 150, 64, 64));
    QCOMPARE(ScreenGrabber::reachEdges(QRect(150, 100, -1, 64), screen), QRect(150, 100, 1770, 64));
    QCOMPARE(ScreenGrabber::reachEdges(QRect(0, 80, -1, -1), screen), QRect(0, 80, 1920, 1000));
}

void ScreenGrabSupportTest::offscreenIsNotAvailableAndSaysSoOnce()
{
    // The rest relies on the offscreen platform, so a run started on a real desktop fails here
    // with a clear reason.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    // Capturing starts before the grabber exists, so a line logged by its constructor would be
    // counted too.
    DebugLog::startCapture();
    X11ScreenGrabber grabber;
    QVERIFY(!grabber.available());
    QVERIFY(!grabber.available());
    // Asking twice and then grabbing twice gives four chances to repeat the message, yet one line
    // is expected below.
    QVERIFY(grabber.grab(QRect(0, 0, 64, 64)).isNull());
    QVERIFY(grabber.grab(QRect(0, 0, -1, -1)).isNull());
    // The lines are fetched before capturing stops, and the filter keeps other log messages out of
    // the count.
    const QStringList lines = DebugLog::captured().filter(QStringLiteral("screen grabs"));
    DebugLog::stopCapture();
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().contains(QLatin1String("not available")));
    QVERIFY(&ScreenGrabber::current() != nullptr);
    // The grabber shared by the program must come to the same answer as the one built here.
    QVERIFY(!ScreenGrabber::current().available());
}

QTEST_MAIN(ScreenGrabSupportTest)
#include "ScreenGrabSupportTest.moc"
