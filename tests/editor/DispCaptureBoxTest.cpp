// The capture-area panel on a desktop double: its item (made idle and hidden, grabbing
// only while the panel is pressed on the item's canvas), the boxes and their rules, the
// frame window it shows, and a desktop without grabs.
#include "DispCaptureBox.h"

#include "CaptureBoxRig.h"
#include "CaptureSection.h"
#include "DispFrameWidget.h"
#include "DispScene.h"
#include "DispScreenCaptureWidget.h"
#include "FakeScreenGrabber.h"
#include "ThemeFileReader.h"
#include "ThemeSectionDispatcher.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QSpinBox>
#include <QWheelEvent>
#include <QtTest>

// Checks the capture panel against a fake desktop that counts the grabs and records the regions
// asked for. Three parts must agree on one rectangle: the spin boxes, the capture item on the
// canvas and the frame window. Typing in a box moves the item and the frame, and dragging or
// wheeling the frame moves the boxes and the item. Being pressed is the gate: without it typed
// values stay in the boxes, nothing is grabbed and the frame can't be opened. The expected numbers
// follow from a screen of 1920 by 1080.
class DispCaptureBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void madeIdleAndHidden();
    void grabsOnlyWhilePressedOnItsCanvas();
    void showFrameNeedsThePressedPanel();
    void boxesFollowOnlyWhilePressed();
    void typedPastTheScreenAgreesWithTheFrame_data();
    void typedPastTheScreenAgreesWithTheFrame();
    void frameOnAPrimaryScreenAwayFromTheOrigin();
    void frameDrivesTheBoxesAndCloses();
    void zeroWidthGrabsToTheEdgeAndReloadsSo();
    void geometryFollowsTheCanvas();
    void unavailableDesktopIsToldOnce();
};

void DispCaptureBoxTest::madeIdleAndHidden()
{
    // Here and in the other tests the double is declared before the panel. Locals are destroyed in
    // reverse order, so it outlives the panel and the item that grabs from it.
    FakeScreenGrabber desktop;
    DispScene canvas(nullptr, false);
    canvas.setSceneRect(0, 0, 320, 240);
    DispCaptureBox panel(&canvas);

    QCOMPARE(panel.titleLabel()->text(), QStringLiteral("Capture Display"));
    QCOMPARE(panel.showFrameBox()->text(), QStringLiteral("show frame"));
    QVERIFY(!panel.showFrameBox()->isChecked());
    const QList<QSpinBox*> boxes = {panel.xBox(), panel.yBox(), panel.widthBox(), panel.heightBox()};
    const QList<int> values = {0, 0, 480, 480};
    for (int i = 0; i < boxes.size(); ++i) {
        QCOMPARE(boxes[i]->minimum(), 0);
        // The limit lies beyond the 1920 by 1080 screen, so the boxes accept values that don't
        // fit. Holding them on the screen is left to the item and the frame.
        QCOMPARE(boxes[i]->maximum(), 4096);
        QCOMPARE(boxes[i]->value(), values[i]);
    }
    QVERIFY(!panel.isPressed());

    DispScreenCaptureWidget* item = panel.captureItem();
    QVERIFY(item);
    QCOMPARE(item->objectName(), QStringLiteral("screen_capture_display"));
    QVERIFY(!item->isVisible());
    QVERIFY(!item->isCapturing());
    QVERIFY(!item->isSelected());
    // Without these two flags the item can't be selected or dragged on the canvas like a theme's
    // items.
    QVERIFY(!(item->flags() & QGraphicsItem::ItemIsSelectable));
    QVERIFY(!(item->flags() & QGraphicsItem::ItemIsMovable));
    // Below the default z value of 0, so the captured picture lies under the other items.
    QCOMPARE(item->zValue(), -1.0);
    QCOMPARE(item->pos(), QPointF(0, 0));
    // Two separate sizes: the label covers the canvas, 320 by 240, while the grabbed area comes
    // from the boxes, 480 by 480.
    QCOMPARE(item->labelSize(), QSize(320, 240));
    QCOMPARE(item->captureRect(), QRectF(0, 0, 480, 480));

    // One item per canvas, made again only when it is gone; a theme's items go without it.
    panel.ensureCaptureItem();
    QCOMPARE(panel.captureItem(), item);
    canvas.removeAllItems();
    // Runs pending deferred deletions first, so an item that was only marked for deletion would be
    // gone by the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(panel.captureItem(), item);
    // Taking the item off the scene hands its ownership to the caller, so the test has to delete
    // it itself.
    canvas.removeItem(item);
    delete item;
    // Clearing for a load also makes a missing item again, so a loaded section finds one to work
    // on.
    panel.clearForLoad();
    QVERIFY(panel.captureItem());
    QVERIFY(panel.captureItem() != item);

    QVERIFY(panel.frame()->testAttribute(Qt::WA_ShowModal));
    QVERIFY(!panel.frame()->isVisible());
    // Until it is first moved, the frame has the size of the canvas and not the 480 by 480 of the
    // boxes.
    QCOMPARE(panel.frame()->screenRect(), QRect(0, 0, 320, 240));
    QWidget* page = panel.createEditWidget();
    QVERIFY(page->children().isEmpty());
    // A second call returns the same page while it exists. The test deletes that page itself.
    QCOMPARE(panel.createEditWidget(), page);
    delete page;
}

void DispCaptureBoxTest::grabsOnlyWhilePressedOnItsCanvas()
{
    FakeScreenGrabber desktop;
    DispScene first(nullptr, false);
    DispScene second(nullptr, false);
    DispCaptureBox panel(&first);
    DispScreenCaptureWidget* firstItem = panel.captureItem();

    // Released: nothing grabs, however long the program runs.
    QTest::qWait(1000);
    QCOMPARE(desktop.grabCount(), 0);

    panel.setPressed(true);
    QVERIFY(firstItem->isVisible());
    // Ten grabs, not one: pressing must start a repeated capture instead of taking a single
    // picture.
    QTRY_VERIFY_WITH_TIMEOUT(desktop.grabCount() >= 10, kWaitMs);
    panel.setPressed(false);
    QVERIFY(!firstItem->isVisible());
    QVERIFY(!firstItem->isCapturing());

    // The panel moves to another canvas while pressed: the canvas it left stops grabbing.
    panel.setPressed(true);
    QVERIFY(firstItem->isCapturing());
    // Moving to another canvas must stop the item left behind, which the panel no longer reaches
    // through captureItem() afterwards.
    panel.setScene(&second);
    QVERIFY(!firstItem->isCapturing());
    panel.ensureCaptureItem();
    DispScreenCaptureWidget* secondItem = panel.captureItem();
    QVERIFY(secondItem && secondItem != firstItem);
    // The press on the first canvas doesn't carry over. The new item stays idle until
    // setPressed(true) is called again.
    QVERIFY(!secondItem->isCapturing());
    panel.setPressed(true);
    QVERIFY(secondItem->isCapturing());

    // The canvas is going: its grab stops at once.
    panel.stopCapture();
    QVERIFY(!secondItem->isCapturing());
    // The count is taken after the stop, so any later rise could only come from a grab that was
    // still scheduled.
    const int stopped = desktop.grabCount();
    QTest::qWait(200);
    QCOMPARE(desktop.grabCount(), stopped);
}

void DispCaptureBoxTest::showFrameNeedsThePressedPanel()
{
    FakeScreenGrabber desktop;
    DispScene canvas(nullptr, false);
    DispCaptureBox panel(&canvas);

    // Released, the panel refuses the check at once and the box jumps back to unchecked.
    panel.showFrameBox()->setChecked(true);
    QVERIFY(!panel.showFrameBox()->isChecked());
    QVERIFY(!panel.frame()->isVisible());

    panel.setPressed(true);
    // Set on the item directly, so the boxes still hold 0. The area starts far right of the
    // screen, and opening the frame pulls x back to 1920 - 300 = 1620, while y fits and stays at
    // 40.
    panel.captureItem()->setCaptureRect(QRectF(5000, 40, 300, 200));
    panel.showFrameBox()->setChecked(true);
    QVERIFY(panel.showFrameBox()->isChecked());
    QVERIFY(panel.frame()->isVisible());
    // Opened where the item grabs, held whole on the screen: the frame and the grab agree,
    // and the boxes keep what they held.
    QCOMPARE(panel.frame()->screenRect(), QRect(1620, 40, 300, 200));
    QCOMPARE(panel.captureItem()->captureRect(), QRectF(1620, 40, 300, 200));
    QCOMPARE(panel.xBox()->value(), 0);

    // Unchecking leaves the frame: only the frame closes itself.
    panel.showFrameBox()->setChecked(false);
    QVERIFY(panel.frame()->isVisible());

    // Released (the device switched, the background chosen), the panel shows no frame,
    // and a theme that loads "on" then leaves it off.
    panel.showFrameBox()->setChecked(true);
    panel.setPressed(false);
    QVERIFY(!panel.frame()->isVisible());
    QVERIFY(!panel.showFrameBox()->isChecked());
    CaptureSection saved;
    saved.showFrame = true;
    // loadData() takes the section without its first four bytes. The panel is still released, so
    // the saved "on" must not open the frame.
    panel.loadData(saved.toSection().mid(4));
    QVERIFY(!panel.showFrameBox()->isChecked());
    QVERIFY(!panel.frame()->isVisible());
}

void DispCaptureBoxTest::boxesFollowOnlyWhilePressed()
{
    FakeScreenGrabber desktop;
    DispScene canvas(nullptr, false);
    DispCaptureBox panel(&canvas);
    DispScreenCaptureWidget* item = panel.captureItem();

    // The panel is released: the boxes take these values, but the item keeps the area it had.
    panel.xBox()->setValue(100);
    panel.widthBox()->setValue(200);
    QCOMPARE(item->captureRect(), QRectF(0, 0, 480, 480));

    panel.setPressed(true);
    panel.xBox()->setValue(150);
    panel.yBox()->setValue(160);
    panel.widthBox()->setValue(64);
    panel.heightBox()->setValue(32);
    QCOMPARE(item->captureRect(), QRectF(150, 160, 64, 32));
    // The frame was never opened in this test. It follows the boxes while hidden too, so it is in
    // the right place when shown.
    QCOMPARE(panel.frame()->screenRect(), QRect(150, 160, 64, 32));

}

void DispCaptureBoxTest::typedPastTheScreenAgreesWithTheFrame_data()
{
    // "before" is typed into all four boxes first, then "value" into the one numbered by "box".
    // "grabbed" is the item's area and "framed" the frame's. They differ only when the width
    // reaches to the edge.
    QTest::addColumn<QRect>("before");
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("value");
    QTest::addColumn<QRectF>("grabbed");
    QTest::addColumn<QRect>("framed");
    // Boxes: 0 x, 1 y, 2 w, 3 h. A grabbed side of -1 reaches the edge (its box shows 0).
    // The boxes keep what was typed: a width grown past the edge leaves x where it is.
    QTest::newRow("x past the right edge") << QRect(150, 160, 64, 32) << 0 << 4096 << QRectF(1856, 160, 64, 32)
                                           << QRect(1856, 160, 64, 32);
    // The position is held so that the whole area fits: 1080 - 32 = 1048 here, and 1920 - 64 =
    // 1856 for x in the row above.
    QTest::newRow("y past the bottom") << QRect(150, 160, 64, 32) << 1 << 2000 << QRectF(150, 1048, 64, 32)
                                       << QRect(150, 1048, 64, 32);
    // No position can make 3000 fit, so the width is cut to the 1920 of the screen and x goes to
    // 0.
    QTest::newRow("width wider than the screen") << QRect(150, 160, 64, 32) << 2 << 3000
                                                 << QRectF(0, 160, 1920, 32) << QRect(0, 160, 1920, 32);
    // From x 1800 a width of 500 would end at 2300, so the area moves left to 1920 - 500 = 1420.
    // The x box still shows 1800.
    QTest::newRow("width grown past the edge moves left") << QRect(1800, 160, 64, 32) << 2 << 500
                                                          << QRectF(1420, 160, 500, 32) << QRect(1420, 160, 500, 32);
    // With the width open to the edge there is no fixed side to fit in, so x stops at the last
    // column, 1919. The item keeps -1 and the frame shows the one pixel left.
    QTest::newRow("x past the edge with the width to the edge")
        << QRect(150, 160, 0, 32) << 0 << 4000 << QRectF(1919, 160, -1, 32) << QRect(1919, 160, 1, 32);
}

void DispCaptureBoxTest::typedPastTheScreenAgreesWithTheFrame()
{
    QFETCH(QRect, before);
    QFETCH(int, box);
    QFETCH(int, value);
    QFETCH(QRectF, grabbed);
    QFETCH(QRect, framed);
    FakeScreenGrabber desktop;
    DispScene canvas(nullptr, false);
    DispCaptureBox panel(&canvas);
    DispScreenCaptureWidget* item = panel.captureItem();
    // Pressed before anything is typed, as the boxes don't reach the item otherwise.
    panel.setPressed(true);
    // This order must match the box numbers in the data table.
    const QList<QSpinBox*> boxes = {panel.xBox(), panel.yBox(), panel.widthBox(), panel.heightBox()};
    for (int i = 0; i < 4; ++i)
        boxes[i]->setValue(QList<int>{before.x(), before.y(), before.width(), before.height()}[i]);

    boxes[box]->setValue(value);
    QCOMPARE(item->captureRect(), grabbed);
    QCOMPARE(panel.frame()->screenRect(), framed);
    // Only the edited box may differ from what was typed first. The values corrected for the item
    // and the frame must not flow back into the boxes.
    QList<int> typed{before.x(), before.y(), before.width(), before.height()};
    typed[box] = value;
    for (int i = 0; i < 4; ++i)
        QCOMPARE(boxes[i]->value(), typed[i]);
    // The grab takes what the frame shows, and finds it on the screen.
    item->updateCapture();
    QCOMPARE(desktop.regions.last(), QRect(int(grabbed.x()), int(grabbed.y()), int(grabbed.width()),
                                           int(grabbed.height())));
    QVERIFY(item->label()->pixmap() && !item->label()->pixmap()->isNull());
}

void DispCaptureBoxTest::frameOnAPrimaryScreenAwayFromTheOrigin()
{
    // The primary monitor right of and below another one: the desktop's origin is not
    // the screen's, and the boxes, the frame and the grab all count from the screen's.
    FakeScreenGrabber desktop;
    // From here on, desktop positions are screen positions plus (1280, 200).
    desktop.setScreenOrigin(QPoint(1280, 200));
    desktop.screen().fill(Qt::blue);
    // Red fills exactly the area captured below and blue the rest, so a grab counted from the
    // wrong origin would bring blue into the picture.
    QPainter(&desktop.screen()).fillRect(QRect(100, 50, 300, 200), Qt::red);
    DispScene canvas(nullptr, false);
    DispCaptureBox panel(&canvas);
    DispScreenCaptureWidget* item = panel.captureItem();
    panel.setPressed(true);
    for (QSpinBox* box : {panel.xBox(), panel.yBox(), panel.widthBox(), panel.heightBox()})
        box->setValue(box == panel.xBox() ? 100 : box == panel.yBox() ? 50 : box == panel.widthBox() ? 300 : 200);
    panel.showFrameBox()->setChecked(true);
    DispFrameWidget* frame = panel.frame();
    // The window itself is placed on the desktop, at 1280 + 100 and 200 + 50, while screenRect()
    // still counts from the screen's corner.
    QCOMPARE(frame->pos(), QPoint(1380, 250));
    QCOMPARE(frame->screenRect(), QRect(100, 50, 300, 200));
    QCOMPARE(item->captureRect(), QRectF(100, 50, 300, 200));
    item->updateCapture();
    QCOMPARE(desktop.regions.last(), QRect(100, 50, 300, 200));
    const QImage shown = item->label()->pixmap()->toImage();
    // Two points near opposite corners: a shifted area would show blue at one of them.
    QCOMPARE(QColor(shown.pixel(2, 2)), QColor(Qt::red));
    QCOMPARE(QColor(shown.pixel(shown.width() - 2, shown.height() - 2)), QColor(Qt::red));

    // Dragged 30 to the right and 20 down on the desktop.
    sendMouse(*frame, QEvent::MouseButtonPress, QPoint(1381, 251), Qt::LeftButton);
    sendMouse(*frame, QEvent::MouseMove, QPoint(1411, 271), Qt::LeftButton);
    sendMouse(*frame, QEvent::MouseButtonRelease, QPoint(1411, 271), Qt::NoButton);
    QCOMPARE(frame->pos(), QPoint(1410, 270));
    // The way back takes the origin off again: 1410 - 1280 = 130 and 270 - 200 = 70.
    QCOMPARE(panel.xBox()->value(), 130);
    QCOMPARE(panel.yBox()->value(), 70);
    QCOMPARE(item->captureRect(), QRectF(130, 70, 300, 200));
    item->updateCapture();
    QCOMPARE(desktop.regions.last(), QRect(130, 70, 300, 200));

    // Held on this screen, not on the desktop's origin.
    panel.xBox()->setValue(4000);
    // Held against the screen's own width, 1920 - 300 = 1620. The frame then stands at 2900 on the
    // desktop, which is right only with the origin added after the limit.
    QCOMPARE(item->captureRect(), QRectF(1620, 70, 300, 200));
    QCOMPARE(frame->pos(), QPoint(1280 + 1620, 270));
}

void DispCaptureBoxTest::frameDrivesTheBoxesAndCloses()
{
    FakeScreenGrabber desktop;
    DispScene canvas(nullptr, false);
    DispCaptureBox panel(&canvas);
    DispScreenCaptureWidget* item = panel.captureItem();
    panel.setPressed(true);
    panel.xBox()->setValue(100);
    panel.yBox()->setValue(100);
    panel.showFrameBox()->setChecked(true);
    DispFrameWidget* frame = panel.frame();
    QVERIFY(frame->isVisible());

    sendMouse(*frame, QEvent::MouseButtonPress, QPoint(101, 101), Qt::LeftButton);
    sendMouse(*frame, QEvent::MouseMove, QPoint(131, 151), Qt::LeftButton);
    sendMouse(*frame, QEvent::MouseButtonRelease, QPoint(131, 151), Qt::NoButton);
    // The drag went 30 right and 50 down from (100, 100). The size isn't touched by it.
    QCOMPARE(panel.xBox()->value(), 130);
    QCOMPARE(panel.yBox()->value(), 150);
    QCOMPARE(item->captureRect(), QRectF(130, 150, 480, 480));

    // An angle delta of 120 is one notch of an ordinary wheel. It makes both sides grow by 48,
    // from 480 to 528, and the top left corner stays put.
    QWheelEvent wheel(QPointF(2, 2), QPointF(132, 152), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(frame, &wheel);
    QCOMPARE(panel.widthBox()->value(), 528);
    QCOMPARE(panel.heightBox()->value(), 528);
    QCOMPARE(item->captureRect(), QRectF(130, 150, 528, 528));
    QCOMPARE(frame->screenRect(), QRect(130, 150, 528, 528));

    // A double click closes the frame and clears the box with it, so the next check of the box
    // opens the frame anew.
    sendMouse(*frame, QEvent::MouseButtonDblClick, QPoint(131, 151), Qt::LeftButton);
    QVERIFY(!frame->isVisible());
    QVERIFY(!panel.showFrameBox()->isChecked());
}

void DispCaptureBoxTest::zeroWidthGrabsToTheEdgeAndReloadsSo()
{
    FakeScreenGrabber desktop;
    DispScene canvas(nullptr, false);
    addBackground(canvas, false);
    DispCaptureBox panel(&canvas);
    panel.setPressed(true);
    panel.xBox()->setValue(150);
    panel.widthBox()->setValue(0);
    // A width of 0 in the box becomes -1 on the item, which the grab takes as "to the edge". The
    // frame needs a real size and shows 1920 - 150 = 1770.
    QCOMPARE(panel.captureItem()->captureRect(), QRectF(150, 0, -1, 480));
    QCOMPARE(panel.frame()->screenRect(), QRect(150, 0, 1770, 480));
    // Counted after the edits, so the region read below comes from a grab made with the new width.
    const int before = desktop.grabCount();
    QTRY_VERIFY_WITH_TIMEOUT(desktop.grabCount() > before, kWaitMs);
    QCOMPARE(desktop.regions.last(), QRect(150, 0, -1, 480));

    const QByteArray section = panel.saveSection(ThemeSaveContext());
    DispScene other(nullptr, false);
    addBackground(other, false);
    DispCaptureBox reloaded(&other);
    // The second panel is released, yet loading sets the area on its item at once, unlike typing
    // into the boxes.
    reloaded.loadSection(payloadOf(section), ThemeLoadContext());
    QCOMPARE(reloaded.widthBox()->value(), 0);
    QCOMPARE(reloaded.captureItem()->captureRect(), QRectF(150, 0, -1, 480));
    reloaded.setPressed(true);
    const int reloadedBefore = desktop.grabCount();
    QTRY_VERIFY_WITH_TIMEOUT(desktop.grabCount() > reloadedBefore, kWaitMs);
    QCOMPARE(desktop.regions.last(), QRect(150, 0, -1, 480));
    // A literal zero width must never reach the grabber, neither from typing nor after the reload.
    QVERIFY(!desktop.regions.contains(QRect(150, 0, 0, 480)));
}

void DispCaptureBoxTest::geometryFollowsTheCanvas()
{
    FakeScreenGrabber desktop;
    DispScene canvas(nullptr, false);
    canvas.setSceneRect(0, 0, 480, 480);
    DispCaptureBox panel(&canvas);
    canvas.setSceneRect(0, 0, 1920, 480);
    // The panel was built for a 480 by 480 canvas. This call makes the label take the canvas's new
    // size.
    panel.updateCaptureGeometry();
    QCOMPARE(panel.captureItem()->labelSize(), QSize(1920, 480));
    QCOMPARE(panel.captureItem()->pos(), QPointF(0, 0));
}

void DispCaptureBoxTest::unavailableDesktopIsToldOnce()
{
    FakeScreenGrabber desktop;
    // Set before the panel is pressed, so the very first grab already fails.
    desktop.works = false;
    DispScene canvas(nullptr, false);
    DispCaptureBox panel(&canvas);
    panel.setPressed(true);
    DispScreenCaptureWidget* item = panel.captureItem();
    // Pressing starts the capture and a failing grab ends it, so the test waits for the stop
    // instead of expecting it right after the press.
    QTRY_VERIFY_WITH_TIMEOUT(!item->isCapturing(), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(unavailableBoxes().size(), 1, kWaitMs);
    // Failed attempts aren't counted, only grabs that gave a picture.
    QCOMPARE(desktop.grabCount(), 0);

    // No overlay: "show frame" is refused, and the user is not told again.
    panel.showFrameBox()->setChecked(true);
    QVERIFY(!panel.showFrameBox()->isChecked());
    QVERIFY(!panel.frame()->isVisible());
    // Closed here so that any box found at the end would be a new one.
    unavailableBoxes().first()->close();
    panel.setPressed(false);
    panel.setPressed(true);
    QTRY_VERIFY_WITH_TIMEOUT(!item->isCapturing(), kWaitMs);
    // Gives a message still waiting in the event queue the chance to appear before the test checks
    // that there is none.
    QCoreApplication::processEvents();
    QVERIFY(unavailableBoxes().isEmpty());
}

QTEST_MAIN(DispCaptureBoxTest)
#include "DispCaptureBoxTest.moc"
