// The screenshot window on a virtual X screen (1920 x 1080) without a compositing
// manager: shown, it takes the keyboard and shows the desktop dimmed (a red window dark
// red) but for its rectangle, and confirmed over the red window it hands a red picture;
// the program's own window, hidden for it, is not in the picture.
#include "ScreenshotArea.h"
#include "X11ScreenGrabber.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

namespace {

constexpr int kWaitMs = 60000;

void paint(QWidget& window, const QColor& colour, const QRect& geometry)
{
    QPalette palette;
    palette.setColor(QPalette::Window, colour);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setGeometry(geometry);
}

void sendMouse(QWidget& window, QEvent::Type type, const QPoint& pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), QPointF(window.mapToGlobal(pos)), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

} // namespace

class ScreenshotAreaX11Test : public QObject
{
    Q_OBJECT

private slots:
    void confirmedOverARedWindowHandsRed();
};

void ScreenshotAreaX11Test::confirmedOverARedWindowHandsRed()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run under xvfb-run)");
    QWidget red(nullptr, Qt::FramelessWindowHint);
    paint(red, Qt::red, QRect(100, 100, 400, 300));
    red.show();
    QVERIFY(QTest::qWaitForWindowExposed(&red));
    // The program's window, green, over the red one until the screenshot is asked for.
    QWidget program(nullptr, Qt::FramelessWindowHint);
    paint(program, Qt::green, QRect(120, 120, 100, 100));
    program.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program));

    ScreenshotArea area(64, 64);
    QSignalSpy selected(&area, &ScreenshotArea::areaSelected);
    program.hide();
    area.showFullScreen();
    QTRY_VERIFY_WITH_TIMEOUT(area.isVisible(), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(area.isActiveWindow(), kWaitMs);
    QCOMPARE(QGuiApplication::focusWindow(), area.windowHandle());

    // What the user sees while choosing, with no compositing manager to show what lies
    // below a translucent window: the desktop as it was, the red window dimmed outside
    // the rectangle.
    X11ScreenGrabber screen;
    const auto seenAt = [&screen](const QPoint& at) { return screen.grab(QRect(at, QSize(1, 1))).toImage().pixel(0, 0); };
    QTRY_VERIFY_WITH_TIMEOUT(qRed(seenAt(QPoint(300, 300))) < 200, kWaitMs);
    const QRgb dimmed = seenAt(QPoint(300, 300));
    QVERIFY2(qRed(dimmed) > 120 && qGreen(dimmed) < 10 && qBlue(dimmed) < 10, qPrintable(QColor(dimmed).name()));

    // Dragged from the middle of the screen to (130, 130), over where the program was.
    const QPoint start = area.selectionPos() + QPoint(32, 32);
    sendMouse(area, QEvent::MouseButtonPress, start, Qt::LeftButton);
    sendMouse(area, QEvent::MouseMove, QPoint(162, 162), Qt::LeftButton);
    sendMouse(area, QEvent::MouseButtonRelease, QPoint(162, 162), Qt::NoButton);
    QCOMPARE(area.selectionPos(), QPoint(130, 130));
    // Under the rectangle (left of its size label and toolbar) the red shows as it is.
    QTRY_COMPARE_WITH_TIMEOUT(QColor(seenAt(QPoint(133, 188))), QColor(Qt::red), kWaitMs);
    QTest::keyClick(&area, Qt::Key_Return);
    QCOMPARE(selected.count(), 1);
    const QImage picture = selected.first().at(0).value<QPixmap>().toImage();
    QCOMPARE(picture.size(), QSize(64, 64));
    QCOMPARE(QColor(picture.pixel(5, 5)), QColor(Qt::red));
    QCOMPARE(QColor(picture.pixel(60, 60)), QColor(Qt::red));
    QVERIFY(!area.isVisible());
}

QTEST_MAIN(ScreenshotAreaX11Test)
#include "ScreenshotAreaX11Test.moc"
