// The capture item on a virtual X screen (1920 x 1080): a region over a red window shows
// red, a width of -1 runs to the screen's right edge, and capturing keeps grabbing.
#include "DispScreenCaptureWidget.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QWidget>
#include <QtTest>

namespace {

QImage shown(const DispScreenCaptureWidget& item)
{
    return item.label()->pixmap() ? item.label()->pixmap()->toImage() : QImage();
}

QColor centre(const QImage& picture)
{
    return picture.isNull() ? QColor() : QColor(picture.pixel(picture.width() / 2, picture.height() / 2));
}

} // namespace

class ScreenCaptureX11Test : public QObject
{
    Q_OBJECT

private slots:
    void showsTheRegionOverARedWindow();
};

void ScreenCaptureX11Test::showsTheRegionOverARedWindow()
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

    DispScreenCaptureWidget item(nullptr, QStringLiteral("_display"));
    item.setGeometryRect(QRectF(0, 0, 48, 48));
    item.setCaptureRect(QRectF(150, 150, 64, 64));
    item.setCapturing(true);
    QTRY_COMPARE_WITH_TIMEOUT(centre(shown(item)), QColor(Qt::red), 60000);
    QVERIFY(item.isCapturing());
    QCOMPARE(shown(item).size(), QSize(48, 48));

    // From x 450 to the right edge: the red window's last 50 pixels, then the bare screen.
    item.setGeometryRect(QRectF(0, 0, 1470, 10));
    item.setCaptureX(450);
    item.setCaptureWidth(0);
    item.updateCapture();
    const QImage toEdge = shown(item);
    QCOMPARE(toEdge.size(), QSize(1470, 10));
    QCOMPARE(QColor(toEdge.pixel(10, 5)), QColor(Qt::red));
    QVERIFY(QColor(toEdge.pixel(1460, 5)) != QColor(Qt::red));
    item.stopWorkers();
    QVERIFY(!item.isCapturing());
}

QTEST_MAIN(ScreenCaptureX11Test)
#include "ScreenCaptureX11Test.moc"
