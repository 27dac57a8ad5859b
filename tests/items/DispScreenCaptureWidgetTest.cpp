// The screen capture item on a desktop double: idle when made, the region it grabs and
// how the picture lands on its label, the one mapping of a side to "up to the edge", its
// type 7 record, and a desktop without grabs.
#include "DebugLog.h"
#include "DispScreenCaptureWidget.h"
#include "FakeScreenGrabber.h"

#include <QDataStream>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <limits>

namespace {

// QLabel::pixmap() returns a pointer here, null while the label holds no picture. That case and an
// empty pixmap both come back as a null QImage, so callers need only isNull().
QImage shown(const DispScreenCaptureWidget& item)
{
    return item.label()->pixmap() ? item.label()->pixmap()->toImage() : QImage();
}

// A record built by hand, as a theme file could hold one.
QByteArray record(qint32 type, const QString& name, const QRectF& capture, const QPointF& pos = QPointF(),
                  const QSize& size = QSize(10, 10))
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The pinned stream version fixes how the Qt types are laid out, so these bytes can be
    // compared directly with what saveData() writes.
    out.setVersion(QDataStream::Qt_5_12);
    // The order is the record's own: type, name, region, position, label size. No length goes in
    // front, because loadData() is handed the bytes that follow it.
    out << type << name << capture << pos << size;
    return bytes;
}

} // namespace

// Tests that need a desktop make a FakeScreenGrabber before the item and don't hand it over: while
// the double exists, the item's grabs go to it and it keeps the regions asked for. Tests of the
// picture call updateCapture() themselves, one step a call, while those of timed capture wait on
// the event loop.
class DispScreenCaptureWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void idleWhenMadeAndNamed();
    void grabsTheRegionWhileCapturing();
    void defaultRectSqueezesTheWholeScreen();
    // QtTest calls the slot ending in _data first, then runs the test of the same name once for
    // each row it added.
    void regionsPartlyOrWhollyOffTheScreen_data();
    void regionsPartlyOrWhollyOffTheScreen();
    void sidesOfZeroOrLessReachTheEdge_data();
    void sidesOfZeroOrLessReachTheEdge();
    void setGeometryRectPlacesAbsolutely();
    void recordRoundTripAndBytes();
    void recordsThatAreNotWholeChangeNothing();
    void desktopWithoutGrabsStopsAndSaysSo();
    void offscreenDesktopStopsTheGrab();
};

void DispScreenCaptureWidgetTest::idleWhenMadeAndNamed()
{
    FakeScreenGrabber desktop;
    DispScreenCaptureWidget named(nullptr, QStringLiteral("_display"));
    DispScreenCaptureWidget first(nullptr, QString());
    DispScreenCaptureWidget second(nullptr, QString());
    // A given suffix is put behind "screen_capture" as it stands. With an empty one the item makes
    // up its own, different for two items alive together.
    QCOMPARE(named.objectName(), QStringLiteral("screen_capture_display"));
    QVERIFY(first.objectName().startsWith(QLatin1String("screen_capture_")));
    QVERIFY(first.objectName() != second.objectName());
    QCOMPARE(named.captureRect(), QRectF(0, 0, -1, -1));
    QVERIFY(!named.isCapturing());
    // Lets anything the constructors may have queued run, so that a count of 0 means no grab was
    // started.
    QCoreApplication::processEvents();
    QCOMPARE(desktop.grabCount(), 0);
}

void DispScreenCaptureWidgetTest::grabsTheRegionWhileCapturing()
{
    FakeScreenGrabber desktop;
    {
        // The painter has a block of its own so that it is done with the image before the item
        // grabs from it.
        QPainter painter(&desktop.screen());
        painter.fillRect(QRect(100, 100, 400, 300), Qt::red);
    }
    DispScreenCaptureWidget item(nullptr, QStringLiteral("_display"));
    item.setGeometryRect(QRectF(0, 0, 32, 32));
    item.setCaptureRect(QRectF(150, 150, 64, 64));

    item.setCapturing(true);
    QVERIFY(item.isCapturing());
    // Three grabs rather than one show that capturing repeats by itself after a single
    // setCapturing(true).
    QTRY_VERIFY_WITH_TIMEOUT(desktop.grabCount() >= 3, 60000);
    QCOMPARE(desktop.regions.last(), QRect(150, 150, 64, 64));
    const QImage picture = shown(item);
    QCOMPARE(picture.size(), QSize(32, 32));
    // 64 x 64 screen pixels fill a 32 x 32 label, so label pixel 16 stands for screen pixel 150 +
    // 16 * 2 = 182 both ways, inside the red, which covers 100 to 499 across and 100 to 399 down.
    QCOMPARE(QColor(picture.pixel(16, 16)), QColor(Qt::red));

    // Up to the right edge: a region that starts on the red and runs onto the blue.
    item.setCaptureX(450);
    item.setCaptureWidth(-1);
    // The -1 reaches the grabber as it is, not worked out to a width by the item. Capturing was
    // not restarted, so a later tick picks up the changed region.
    QTRY_VERIFY_WITH_TIMEOUT(desktop.regions.last() == QRect(450, 150, -1, 64), 60000);

    item.stopWorkers();
    QVERIFY(!item.isCapturing());
    // Counted after the stop: the events processed below would let a leftover tick run, and an
    // equal count shows there was none. Switching capture off a second time must also do no harm.
    const int stopped = desktop.grabCount();
    item.setCapturing(false);
    QCoreApplication::processEvents();
    QCOMPARE(desktop.grabCount(), stopped);
}

void DispScreenCaptureWidgetTest::defaultRectSqueezesTheWholeScreen()
{
    FakeScreenGrabber desktop;
    {
        QPainter painter(&desktop.screen());
        painter.fillRect(QRect(0, 0, 960, 1080), Qt::red);
        painter.fillRect(QRect(960, 0, 960, 1080), Qt::green);
    }
    DispScreenCaptureWidget item(nullptr, QString());
    item.setGeometryRect(QRectF(0, 0, 100, 40));
    // One step without setCapturing(): the picture is on the label when the call returns, with no
    // timer involved.
    item.updateCapture();
    QCOMPARE(desktop.regions.last(), QRect(0, 0, -1, -1));
    const QImage picture = shown(item);
    QCOMPARE(picture.size(), QSize(100, 40));
    // Width and height are scaled apart, 1920 to 100 and 1080 to 40. One label column covers 19.2
    // screen columns, so x 10 comes from 192, in the red, and x 90 from 1728, in the green.
    QCOMPARE(QColor(picture.pixel(10, 20)), QColor(Qt::red));
    QCOMPARE(QColor(picture.pixel(90, 20)), QColor(Qt::green));
}

void DispScreenCaptureWidgetTest::regionsPartlyOrWhollyOffTheScreen_data()
{
    // On a 1920 x 1080 screen, red on its left half and green on its right; a 100 x 100
    // label. "left" and "right" are the label's colours at x 10 and 90 (at y 50), black
    // where the region leaves the screen; an invalid colour: nothing shown.
    QTest::addColumn<QRectF>("capture");
    QTest::addColumn<QRect>("grabbed");
    QTest::addColumn<QColor>("left");
    QTest::addColumn<QColor>("right");
    // 120 columns on 100 label pixels make 1.2 each: x 10 comes from 912, left of the colour
    // change at 960, and x 90 from 1008, right of it.
    QTest::newRow("on the screen") << QRectF(900, 0, 120, 100) << QRect(900, 0, 120, 100) << QColor(Qt::red)
                                   << QColor(Qt::green);
    // Columns 1870 to 1919 exist, 50 of the 100. Label x 90 would come from 1960, so it stays
    // black and the part on the screen is not stretched over it.
    QTest::newRow("right half off") << QRectF(1870, 0, 100, 100) << QRect(1870, 0, 50, 100) << QColor(Qt::green)
                                    << QColor(Qt::black);
    // Invalid colours beside a region that is grabbed make the test sample top and bottom instead
    // of left and right.
    QTest::newRow("left half off the top") << QRectF(900, -50, 100, 100) << QRect(900, 0, 100, 50) << QColor()
                                           << QColor();
    QTest::newRow("x past the screen, width to the edge") << QRectF(2500, 0, -1, 100) << QRect() << QColor()
                                                          << QColor();
    // Rows run from 0 to 1079, so y 1080 is the first one past the screen and "to the edge" leaves
    // nothing.
    QTest::newRow("y past the screen, height to the edge") << QRectF(0, 1080, 100, -1) << QRect() << QColor()
                                                           << QColor();
    QTest::newRow("wholly right of the screen") << QRectF(1920, 0, 100, 100) << QRect() << QColor() << QColor();
    QTest::newRow("wholly above the screen") << QRectF(0, -200, 100, 100) << QRect() << QColor() << QColor();
}

void DispScreenCaptureWidgetTest::regionsPartlyOrWhollyOffTheScreen()
{
    QFETCH(QRectF, capture);
    QFETCH(QRect, grabbed);
    QFETCH(QColor, left);
    QFETCH(QColor, right);
    FakeScreenGrabber desktop;
    {
        QPainter painter(&desktop.screen());
        painter.fillRect(QRect(0, 0, 960, 1080), Qt::red);
        painter.fillRect(QRect(960, 0, 960, 1080), Qt::green);
    }
    DispScreenCaptureWidget item(nullptr, QStringLiteral("_display"));
    item.setGeometryRect(QRectF(0, 0, 100, 100));
    // A picture from before, to see that one off the screen leaves none behind.
    item.label()->setPixmap(QPixmap(100, 100));
    item.setCaptureRect(capture);
    DebugLog::startCapture();
    // Three steps tell a message given once from one given at each tick.
    for (int tick = 0; tick < 3; ++tick)
        item.updateCapture();
    const QStringList logged = DebugLog::captured();
    DebugLog::stopCapture();

    const QImage picture = shown(item);
    const int told = logged.filter(QStringLiteral("off the 1920 x 1080 screen")).size();
    // A default QRect is 0 x 0 and so null, which marks the rows with nothing to grab.
    if (grabbed.isNull()) {
        // Nothing to grab: no grab asked for, nothing shown, and said once, not each tick.
        QCOMPARE(desktop.grabCount(), 0);
        QVERIFY(picture.isNull());
        QCOMPARE(told, 1);
        return;
    }
    QCOMPARE(told, 0);
    QCOMPARE(desktop.grabCount(), 3);
    // The item may ask for a region that sticks out, so the request is cut to the screen before
    // comparing: (900, -50, 100, 100) becomes (900, 0, 100, 50).
    QCOMPARE(ScreenGrabber::onScreen(desktop.regions.last(), QSize(1920, 1080)), grabbed);
    QCOMPARE(picture.size(), QSize(100, 100));
    if (left.isValid()) {
        QCOMPARE(QColor(picture.pixel(10, 50)), left);
        QCOMPARE(QColor(picture.pixel(90, 50)), right);
    } else {
        // The part on the screen keeps its place: the top half black, the bottom red.
        QCOMPARE(QColor(picture.pixel(50, 10)), QColor(Qt::black));
        QCOMPARE(QColor(picture.pixel(50, 90)), QColor(Qt::red));
    }
}

void DispScreenCaptureWidgetTest::sidesOfZeroOrLessReachTheEdge_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<qreal>("value");
    QTest::addColumn<QRectF>("expected");
    const QRectF start(20, 30, 200, 100);
    // 0 and negative sides are stored as the same -1, so "up to the edge" has one form in
    // captureRect() and in the record.
    QTest::newRow("width 0") << "width" << 0.0 << QRectF(20, 30, -1, 100);
    QTest::newRow("width -5") << "width" << -5.0 << QRectF(20, 30, -1, 100);
    QTest::newRow("width 300") << "width" << 300.0 << QRectF(20, 30, 300, 100);
    QTest::newRow("height 0") << "height" << 0.0 << QRectF(20, 30, 200, -1);
    QTest::newRow("height 50") << "height" << 50.0 << QRectF(20, 30, 200, 50);
    QTest::newRow("x 100") << "x" << 100.0 << QRectF(100, 30, 200, 100);
    QTest::newRow("y 7") << "y" << 7.0 << QRectF(20, 7, 200, 100);
    QTest::newRow("rect 0 x 0") << "rect" << 0.0 << QRectF(20, 30, -1, -1);
    // NaN fails every comparison, so a plain "0 or less" check would let it through. It has to end
    // as -1 like the others.
    QTest::newRow("rect NaN") << "rect" << std::numeric_limits<double>::quiet_NaN() << QRectF(20, 30, -1, -1);
}

void DispScreenCaptureWidgetTest::sidesOfZeroOrLessReachTheEdge()
{
    QFETCH(QString, setter);
    QFETCH(qreal, value);
    QFETCH(QRectF, expected);
    DispScreenCaptureWidget item(nullptr, QString());
    // Each row starts from this region and changes one part of it, so the comparison also shows
    // that the other sides are left alone.
    item.setCaptureRect(QRectF(20, 30, 200, 100));
    if (setter == QLatin1String("width"))
        item.setCaptureWidth(value);
    else if (setter == QLatin1String("height"))
        item.setCaptureHeight(value);
    else if (setter == QLatin1String("x"))
        item.setCaptureX(value);
    else if (setter == QLatin1String("y"))
        item.setCaptureY(value);
    else
        item.setCaptureRect(QRectF(20, 30, value, value));
    QCOMPARE(item.captureRect(), expected);
}

void DispScreenCaptureWidgetTest::setGeometryRectPlacesAbsolutely()
{
    DispScreenCaptureWidget item(nullptr, QString());
    // An earlier position that would show up in the result if the new one were added to it.
    item.setPos(70, 80);
    item.setGeometryRect(QRectF(10, 20, 320.7, 240.2));
    QCOMPARE(item.pos(), QPointF(10, 20));
    // Fractions are cut off, not rounded: 320.7 gives 320, where rounding would give 321.
    QCOMPARE(item.labelSize(), QSize(320, 240));
    QCOMPARE(item.boundingRect(), QRectF(0, 0, 320, 240));
}

void DispScreenCaptureWidgetTest::recordRoundTripAndBytes()
{
    DispScreenCaptureWidget item(nullptr, QStringLiteral("_display"));
    item.setGeometryRect(QRectF(3, 4, 480, 320));
    // The height of 0 is mapped when it is set, so the saved record holds -1.
    item.setCaptureRect(QRectF(150, 160, 64, 0));
    const QByteArray saved = item.saveData(QString());

    // Length (little-endian, counting itself), then the pinned big-endian fields.
    const QByteArray expectedBody = record(7, QStringLiteral("screen_capture_display"), QRectF(150, 160, 64, -1),
                                           QPointF(3, 4), QSize(480, 320));
    QCOMPARE(saved.size(), 4 + expectedBody.size());
    QCOMPARE(saved.mid(4), expectedBody);
    // Each byte goes through quint8 so that one above 127 is not sign-extended. The body is 4 for
    // the type, 48 for the name, 32, 16 and 8 for the rest, 108 in all; with the prefix that makes
    // 112, stored as 70 00 00 00 in hex.
    const quint32 length = quint8(saved[0]) | quint8(saved[1]) << 8 | quint8(saved[2]) << 16
                           | quint32(quint8(saved[3])) << 24;
    QCOMPARE(int(length), saved.size());

    DispScreenCaptureWidget loaded(nullptr, QString());
    loaded.loadData(saved.mid(4), QString());
    QCOMPARE(loaded.objectName(), QStringLiteral("screen_capture_display"));
    QCOMPARE(loaded.captureRect(), QRectF(150, 160, 64, -1));
    QCOMPARE(loaded.pos(), QPointF(3, 4));
    QCOMPARE(loaded.labelSize(), QSize(480, 320));
    // Loading restores the settings but does not start the capture.
    QVERIFY(!loaded.isCapturing());

    // A stored side of 0 reaches the edge as typed into the panel does.
    loaded.loadData(record(7, QStringLiteral("screen_capture_x"), QRectF(5, 6, 0, 0)), QString());
    QCOMPARE(loaded.captureRect(), QRectF(5, 6, -1, -1));
}

void DispScreenCaptureWidgetTest::recordsThatAreNotWholeChangeNothing()
{
    const qreal nan = std::numeric_limits<double>::quiet_NaN();
    const QByteArray whole = record(7, QStringLiteral("screen_capture_y"), QRectF(1, 2, 3, 4));
    // In order: a foreign type, a name without the item's prefix, a region that is not a number,
    // an infinite position, a record cut inside its last field, and no bytes at all.
    const QList<QByteArray> refused = {
        record(1, QStringLiteral("screen_capture_y"), QRectF(1, 2, 3, 4)),
        record(7, QStringLiteral("image_background"), QRectF(1, 2, 3, 4)),
        record(7, QStringLiteral("screen_capture_y"), QRectF(nan, 2, 3, 4)),
        record(7, QStringLiteral("screen_capture_y"), QRectF(1, 2, 3, 4), QPointF(qInf(), 0)),
        whole.left(whole.size() - 3),
        QByteArray(),
    };
    for (const QByteArray& bytes : refused) {
        DispScreenCaptureWidget item(nullptr, QStringLiteral("_kept"));
        item.setGeometryRect(QRectF(9, 9, 50, 50));
        // In the cut record four fields can be read before the size fails, so fields applied while
        // reading would show here. Everything has to be read and checked before the item changes.
        item.loadData(bytes, QString());
        QCOMPARE(item.objectName(), QStringLiteral("screen_capture_kept"));
        QCOMPARE(item.captureRect(), QRectF(0, 0, -1, -1));
        QCOMPARE(item.pos(), QPointF(9, 9));
        QCOMPARE(item.labelSize(), QSize(50, 50));
    }
    // Outsized sizes are held to what a label can take.
    DispScreenCaptureWidget item(nullptr, QString());
    // These numbers are finite, unlike the refused ones, but lie far outside what an int or a
    // label can hold.
    item.loadData(record(7, QStringLiteral("screen_capture_z"), QRectF(1e300, -1e300, 1e300, 2),
                         QPointF(), QSize(-4, 2000000000)),
                  QString());
    QVERIFY(item.labelSize().width() >= 0 && item.labelSize().height() <= 8192);
    // Nothing is checked afterwards: the step only has to return with a region whose values don't
    // fit an int.
    item.updateCapture();
}

void DispScreenCaptureWidgetTest::desktopWithoutGrabsStopsAndSaysSo()
{
    FakeScreenGrabber desktop;
    desktop.works = false;
    DispScreenCaptureWidget item(nullptr, QString());
    // The spy is attached before capturing starts, so that even an early signal is counted.
    QSignalSpy unavailable(&item, &DispScreenCaptureWidget::captureUnavailable);
    item.setCapturing(true);
    // The test never switches capturing off; the item does so itself when a grab fails, and
    // reports it once rather than trying on.
    QTRY_VERIFY_WITH_TIMEOUT(!item.isCapturing(), 60000);
    QCOMPARE(unavailable.count(), 1);
    QCOMPARE(desktop.grabCount(), 0);
    QVERIFY(!item.label()->pixmap() || item.label()->pixmap()->isNull());
}

void DispScreenCaptureWidgetTest::offscreenDesktopStopsTheGrab()
{
    // No double: the program's own grabber on the offscreen platform.
    DispScreenCaptureWidget item(nullptr, QString());
    item.setGeometryRect(QRectF(0, 0, 20, 20));
    QSignalSpy unavailable(&item, &DispScreenCaptureWidget::captureUnavailable);
    item.setCapturing(true);
    // The failure arrives through the event loop, as with the double, so the state is waited for
    // and not read straight after the start.
    QTRY_VERIFY_WITH_TIMEOUT(!item.isCapturing(), 60000);
    QCOMPARE(unavailable.count(), 1);
    QVERIFY(!item.label()->pixmap() || item.label()->pixmap()->isNull());
}

QTEST_MAIN(DispScreenCaptureWidgetTest)
#include "DispScreenCaptureWidgetTest.moc"
