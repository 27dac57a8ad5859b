// The capture frame window on a 1920 x 1080 desktop double: its wheel steps, the scaling
// flag, dragging, closing by double click or Escape, and a rectangle that always stays
// whole on the screen.
#include "DispFrameWidget.h"
#include "FakeScreenGrabber.h"

#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

namespace {

// A delta of 120 is one notch of a common wheel, positive for up. sendEvent() delivers at once, so
// the caller can check the result on the next line.
void turnWheel(DispFrameWidget& frame, int delta)
{
    QWheelEvent event(QPointF(5, 5), QPointF(frame.mapToGlobal(QPoint(5, 5))), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&frame, &event);
}

// Takes the position in desktop coordinates and derives the local one from where the frame is now,
// which changes during a drag. buttons is what is held during the event and button what caused it,
// so a release passes NoButton for the first and keeps the left button for the second.
void sendMouse(DispFrameWidget& frame, QEvent::Type type, const QPoint& global, Qt::MouseButtons buttons,
               Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent event(type, QPointF(global - frame.pos()), QPointF(global), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &event);
}

} // namespace

// Tests that build a frame declare the desktop double first, so it is in place before the frame is
// constructed and is destroyed after it. Qt Test runs a slot once per row of the slot with the
// same name plus _data.
class DispFrameWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void screenSizedAndMaskedToTheOutline();
    void wheelSteps_data();
    void wheelSteps();
    void wheelScalesAndHoldsUntilRelease();
    void dragMovesAndReports();
    void doubleClickAndEscapeClose();
    void rectangleStaysOnTheScreen_data();
    void rectangleStaysOnTheScreen();
    void dragOnAScreenAwayFromTheOrigin();
};

void DispFrameWidgetTest::screenSizedAndMaskedToTheOutline()
{
    FakeScreenGrabber desktop;
    DispFrameWidget frame;
    // The window itself spans the screen even though the rectangle starts at 480 x 480; the mask
    // is what confines it to the outline.
    QCOMPARE(frame.size(), QSize(1920, 1080));
    QVERIFY(frame.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(frame.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(frame.frameRect(), QRectF(0, 0, 480, 480));
    // The band around the rectangle takes the mouse; inside and outside it the screen shows.
    const QRegion mask = frame.mask();
    QVERIFY(mask.contains(QPoint(0, 0)));
    // Points on the right edge and 2 px in from the left edge belong to the band; the centre and a
    // point well beyond the corner do not.
    QVERIFY(mask.contains(QPoint(480, 240)));
    QVERIFY(mask.contains(QPoint(2, 300)));
    QVERIFY(!mask.contains(QPoint(240, 240)));
    QVERIFY(!mask.contains(QPoint(600, 600)));
    frame.setCaptureRect(QRectF(10, 10, 100, 50));
    // Mask points count from the window's corner, which moves with the rectangle, so the lower
    // right corner is (100, 50) and not (110, 60).
    QVERIFY(frame.mask().contains(QPoint(100, 50)));
    QVERIFY(!frame.mask().contains(QPoint(200, 240)));
}

// A step is a tenth of the side: 480 gives 528 or 432, and 1800 would give 1980 but is held to
// 1920. Small sides still grow by a whole pixel (5 to 6). Shrinking stops at 16 (17 less a tenth
// is 15.3), yet a side already below 16 is left alone and not raised to it.
void DispFrameWidgetTest::wheelSteps_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("grow");
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("expected");
    QTest::newRow("480 up") << 480 << true << 1920 << 528;
    QTest::newRow("480 down") << 480 << false << 1920 << 432;
    QTest::newRow("1800 up held to the screen") << 1800 << true << 1920 << 1920;
    QTest::newRow("5 px grows") << 5 << true << 1920 << 6;
    QTest::newRow("9 px grows") << 9 << true << 1920 << 10;
    QTest::newRow("17 down stops at the minimum") << 17 << false << 1920 << 16;
    QTest::newRow("16 down stays") << 16 << false << 1920 << 16;
    QTest::newRow("5 down stays") << 5 << false << 1920 << 5;
    QTest::newRow("1 down stays") << 1 << false << 1920 << 1;
}

void DispFrameWidgetTest::wheelSteps()
{
    QFETCH(int, side);
    QFETCH(bool, grow);
    QFETCH(int, screen);
    QFETCH(int, expected);
    QCOMPARE(DispFrameWidget::stepSide(side, grow, screen), expected);
}

void DispFrameWidgetTest::wheelScalesAndHoldsUntilRelease()
{
    FakeScreenGrabber desktop;
    DispFrameWidget frame;
    QSignalSpy reported(&frame, &DispFrameWidget::updateCaptureRect);
    frame.setCaptureRect(QRectF(100, 200, 480, 480));

    turnWheel(frame, 120);
    QVERIFY(frame.isScaling());
    QCOMPARE(frame.frameRect(), QRectF(0, 0, 528, 528));
    QCOMPARE(reported.last().at(0).toRectF(), QRectF(100, 200, 528, 528));
    turnWheel(frame, -120);
    turnWheel(frame, -120);
    // 528 less a tenth is 475.2, and 475 less a tenth is 427.5; fractions are cut off. A notch up
    // followed by one down therefore does not lead back to 480.
    QCOMPARE(frame.frameRect().size(), QSizeF(427, 427));

    // The panel's boxes follow the wheel and answer with setCaptureRect: it is ignored
    // until the user lets go of the mouse.
    frame.setCaptureRect(QRectF(0, 0, 50, 50));
    QCOMPARE(frame.screenRect(), QRect(100, 200, 427, 427));
    // The release ends the scaling state, and the same setCaptureRect() call that was ignored
    // above now takes effect.
    sendMouse(frame, QEvent::MouseButtonRelease, QPoint(101, 201), Qt::NoButton);
    QVERIFY(!frame.isScaling());
    frame.setCaptureRect(QRectF(0, 0, 50, 50));
    QCOMPARE(frame.screenRect(), QRect(0, 0, 50, 50));

    // Grown to the whole width, the rectangle moves left rather than off the screen.
    frame.setCaptureRect(QRectF(300, 0, 1800, 100));
    turnWheel(frame, 120);
    // 1800 wide at x 300 does not fit, so the rectangle already sat at x 120. The notch asks for
    // 1980, which is held to 1920 and forces x to 0, while the height grows freely from 100 to
    // 110.
    QCOMPARE(frame.screenRect(), QRect(0, 0, 1920, 110));
}

void DispFrameWidgetTest::dragMovesAndReports()
{
    FakeScreenGrabber desktop;
    DispFrameWidget frame;
    frame.setCaptureRect(QRectF(100, 100, 200, 150));
    // Attached after setCaptureRect(), so the counts below cover the mouse events alone.
    QSignalSpy reported(&frame, &DispFrameWidget::updateCaptureRect);

    // Grabs the rectangle 2 px right of and 1 px below its corner. The move to (152, 131) must
    // keep that offset, which puts the corner at (150, 130). The count of 1 also shows that the
    // press itself reports nothing.
    sendMouse(frame, QEvent::MouseButtonPress, QPoint(102, 101), Qt::LeftButton);
    sendMouse(frame, QEvent::MouseMove, QPoint(152, 131), Qt::LeftButton);
    QCOMPARE(frame.pos(), QPoint(150, 130));
    QCOMPARE(reported.count(), 1);
    QCOMPARE(reported.last().at(0).toRectF(), QRectF(150, 130, 200, 150));

    // Past the screen's corner the rectangle stops at the edges.
    sendMouse(frame, QEvent::MouseMove, QPoint(5000, -900), Qt::LeftButton);
    // The right limit is 1920 - 200 = 1720 and the top limit 0; the size does not change.
    QCOMPARE(reported.last().at(0).toRectF(), QRectF(1720, 0, 200, 150));

    // Moves without the left button, and presses of other buttons, do nothing.
    sendMouse(frame, QEvent::MouseMove, QPoint(300, 300), Qt::NoButton, Qt::NoButton);
    // The point lies inside the rectangle now at (1720, 0), so the button is the one reason for
    // the press to be ignored. The count stays at the two moves made before.
    sendMouse(frame, QEvent::MouseButtonPress, QPoint(1730, 5), Qt::RightButton, Qt::RightButton);
    QCOMPARE(reported.count(), 2);
}

void DispFrameWidgetTest::doubleClickAndEscapeClose()
{
    FakeScreenGrabber desktop;
    DispFrameWidget frame;
    frame.setCaptureRect(QRectF(100, 100, 200, 150));
    QSignalSpy closed(&frame, &DispFrameWidget::closeFrame);

    // Shown first, or the check that the frame is no longer visible would pass without any
    // closing. The wheel notch sets the scaling flag so that the double click can be seen to clear
    // it; a flag left on would make the frame ignore later setCaptureRect() calls.
    frame.show();
    turnWheel(frame, 120);
    sendMouse(frame, QEvent::MouseButtonDblClick, QPoint(101, 101), Qt::LeftButton);
    QVERIFY(!frame.isVisible());
    QVERIFY(!frame.isScaling());
    QCOMPARE(closed.count(), 1);

    // The same object is shown again after closing, and each way of closing reports once.
    frame.show();
    QTest::keyClick(&frame, Qt::Key_Escape);
    QVERIFY(!frame.isVisible());
    QCOMPARE(closed.count(), 2);
}

void DispFrameWidgetTest::rectangleStaysOnTheScreen_data()
{
    QTest::addColumn<QRectF>("asked");
    QTest::addColumn<QRect>("shown");
    QTest::newRow("inside") << QRectF(100, 100, 400, 300) << QRect(100, 100, 400, 300);
    // A side of 0 or -1 means as far as the screen's edge: 1920 - 150 = 1770 here, and 20 x 80 in
    // the next row.
    QTest::newRow("width 0 shows the distance to the edge") << QRectF(150, 10, 0, 100) << QRect(150, 10, 1770, 100);
    QTest::newRow("both to the edge") << QRectF(1900, 1000, -1, -1) << QRect(1900, 1000, 20, 80);
    // The size is kept and the position gives way: 1920 - 480 = 1440 and 1080 - 480 = 600.
    QTest::newRow("far right") << QRectF(4096, 4096, 480, 480) << QRect(1440, 600, 480, 480);
    QTest::newRow("negative") << QRectF(-500, -7, 100, 100) << QRect(0, 0, 100, 100);
    QTest::newRow("wider than the screen") << QRectF(0, 0, 4096, 4096) << QRect(0, 0, 1920, 1080);
    // x is held to 1919 before the distance is taken, so at least one pixel of width remains.
    QTest::newRow("edge from past the screen") << QRectF(4000, 0, 0, 0) << QRect(1919, 0, 1, 1080);
}

void DispFrameWidgetTest::rectangleStaysOnTheScreen()
{
    QFETCH(QRectF, asked);
    QFETCH(QRect, shown);
    // The same on a primary screen at the desktop's origin and on one that is not (a
    // monitor on its left and one above): the rectangle counts from the screen's corner.
    for (const QPoint& origin : {QPoint(0, 0), QPoint(1280, 200), QPoint(-1920, 0)}) {
        FakeScreenGrabber desktop;
        // Set before the frame is built, because the frame takes its place on the screen in its
        // constructor.
        desktop.setScreenOrigin(origin);
        DispFrameWidget frame;
        frame.setCaptureRect(asked);
        QCOMPARE(frame.screenRect(), shown);
        // screenRect() is the same for all three origins; the window's desktop position alone
        // carries the shift.
        QCOMPARE(frame.pos(), origin + shown.topLeft());
        // The static helper gets the screen's size without an origin and must agree with the live
        // frame.
        QCOMPARE(DispFrameWidget::heldOnScreen(asked, QSize(1920, 1080)), shown);
    }
}

void DispFrameWidgetTest::dragOnAScreenAwayFromTheOrigin()
{
    FakeScreenGrabber desktop;
    desktop.setScreenOrigin(QPoint(1280, 200));
    DispFrameWidget frame;
    QCOMPARE(frame.pos(), QPoint(1280, 200));
    frame.setCaptureRect(QRectF(100, 100, 200, 150));
    // The screen's corner plus the rectangle's: 1280 + 100 and 200 + 100.
    QCOMPARE(frame.pos(), QPoint(1380, 300));
    QSignalSpy reported(&frame, &DispFrameWidget::updateCaptureRect);

    // Desktop coordinates in the mouse events, the screen's own in the report.
    sendMouse(frame, QEvent::MouseButtonPress, QPoint(1382, 301), Qt::LeftButton);
    sendMouse(frame, QEvent::MouseMove, QPoint(1432, 331), Qt::LeftButton);
    // The grab offset of (2, 1) leaves the window at (1430, 330); taking off the origin gives the
    // reported (150, 130).
    QCOMPARE(frame.pos(), QPoint(1430, 330));
    QCOMPARE(reported.last().at(0).toRectF(), QRectF(150, 130, 200, 150));
    sendMouse(frame, QEvent::MouseMove, QPoint(9000, 0), Qt::LeftButton);
    QCOMPARE(reported.last().at(0).toRectF(), QRectF(1720, 0, 200, 150));
    // The limits are those of this screen: 1280 + 1720 = 3000, and the top is 200 although the
    // mouse went up to 0.
    QCOMPARE(frame.pos(), QPoint(3000, 200));
    sendMouse(frame, QEvent::MouseButtonRelease, QPoint(9000, 0), Qt::NoButton);

    turnWheel(frame, 120);
    // A tenth more makes 200 x 150 into 220 x 165. At x 1720 that would reach 1940, so the
    // rectangle moves 20 px left to 1700.
    QCOMPARE(reported.last().at(0).toRectF(), QRectF(1700, 0, 220, 165));
}

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(DispFrameWidgetTest)
#include "DispFrameWidgetTest.moc"
