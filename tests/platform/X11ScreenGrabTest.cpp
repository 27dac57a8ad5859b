// Real grabs of a virtual X screen (1920 x 1080): a red window at (100, 100, 400, 300)
// shows red in a region over it, and a width or height of -1 reaches the screen's edge.
#include "X11ScreenGrabber.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>
#include <QtTest>

class X11ScreenGrabTest : public QObject
{
    Q_OBJECT

private slots:
    void grabsWhatTheScreenShows();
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

QTEST_MAIN(X11ScreenGrabTest)
#include "X11ScreenGrabTest.moc"
