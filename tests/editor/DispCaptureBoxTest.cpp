// The capture-area panel on a desktop double: its item (made idle and hidden, grabbing
// only while the panel is pressed on the item's canvas), the boxes and their rules, the
// frame window it shows, section 145 and a desktop without grabs.
#include "CaptureSection.h"
#include "DispCaptureBox.h"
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
#include <QSpinBox>
#include <QWheelEvent>
#include <QtTest>

namespace {

constexpr int kWaitMs = 60000;

// The canvas's background item as the theme library finds it: only its name and
// visibility matter here.
DispWidget* addBackground(DispScene& canvas, bool visible)
{
    auto* background = new DispWidget();
    background->setObjectName(QStringLiteral("image_background"));
    canvas.addItem(background);
    background->setVisible(visible);
    return background;
}

QList<QMessageBox*> unavailableBoxes()
{
    QList<QMessageBox*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box && box->isVisible() && box->text() == QLatin1String(DispCaptureBox::kUnavailableText))
            found.append(box);
    }
    return found;
}

void sendMouse(QWidget& window, QEvent::Type type, const QPoint& global, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(global - window.pos()), QPointF(global), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

// The section's payload as the theme library hands it over (tag first, no length).
QByteArray payloadOf(const QByteArray& section)
{
    return section.mid(4);
}

} // namespace

class DispCaptureBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void madeIdleAndHidden();
    void grabsOnlyWhilePressedOnItsCanvas();
    void showFrameNeedsThePressedPanel();
    void boxesFollowOnlyWhilePressed();
    void frameDrivesTheBoxesAndCloses();
    void zeroWidthGrabsToTheEdgeAndReloadsSo();
    void sectionIsGoldenAndRoundTrips();
    void loadPicksTheSurface_data();
    void loadPicksTheSurface();
    void loadedFrameIsShownOnlyWhenPressed();
    void themeWithoutTheSectionLeavesTheBoxes();
    void geometryFollowsTheCanvas();
    void unavailableDesktopIsToldOnce();
};

void DispCaptureBoxTest::madeIdleAndHidden()
{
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
    QVERIFY(!(item->flags() & QGraphicsItem::ItemIsSelectable));
    QVERIFY(!(item->flags() & QGraphicsItem::ItemIsMovable));
    QCOMPARE(item->zValue(), -1.0);
    QCOMPARE(item->pos(), QPointF(0, 0));
    QCOMPARE(item->labelSize(), QSize(320, 240));
    QCOMPARE(item->captureRect(), QRectF(0, 0, 480, 480));

    // One item per canvas, made again only when it is gone; a theme's items go without it.
    panel.ensureCaptureItem();
    QCOMPARE(panel.captureItem(), item);
    canvas.removeAllItems();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(panel.captureItem(), item);
    canvas.removeItem(item);
    delete item;
    panel.clearForLoad();
    QVERIFY(panel.captureItem());
    QVERIFY(panel.captureItem() != item);

    QVERIFY(panel.frame()->testAttribute(Qt::WA_ShowModal));
    QVERIFY(!panel.frame()->isVisible());
    QCOMPARE(panel.frame()->screenRect(), QRect(0, 0, 320, 240));
    QWidget* page = panel.createEditWidget();
    QVERIFY(page->children().isEmpty());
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
    QTRY_VERIFY_WITH_TIMEOUT(desktop.grabCount() >= 10, kWaitMs);
    panel.setPressed(false);
    QVERIFY(!firstItem->isVisible());
    QVERIFY(!firstItem->isCapturing());

    // The panel moves to another canvas while pressed: the canvas it left stops grabbing.
    panel.setPressed(true);
    QVERIFY(firstItem->isCapturing());
    panel.setScene(&second);
    QVERIFY(!firstItem->isCapturing());
    panel.ensureCaptureItem();
    DispScreenCaptureWidget* secondItem = panel.captureItem();
    QVERIFY(secondItem && secondItem != firstItem);
    QVERIFY(!secondItem->isCapturing());
    panel.setPressed(true);
    QVERIFY(secondItem->isCapturing());

    // The canvas is going: its grab stops at once.
    panel.stopCapture();
    QVERIFY(!secondItem->isCapturing());
    const int stopped = desktop.grabCount();
    QTest::qWait(200);
    QCOMPARE(desktop.grabCount(), stopped);
}

void DispCaptureBoxTest::showFrameNeedsThePressedPanel()
{
    FakeScreenGrabber desktop;
    DispScene canvas(nullptr, false);
    DispCaptureBox panel(&canvas);

    panel.showFrameBox()->setChecked(true);
    QVERIFY(!panel.showFrameBox()->isChecked());
    QVERIFY(!panel.frame()->isVisible());

    panel.setPressed(true);
    panel.captureItem()->setCaptureRect(QRectF(5000, 40, 300, 200));
    panel.showFrameBox()->setChecked(true);
    QVERIFY(panel.showFrameBox()->isChecked());
    QVERIFY(panel.frame()->isVisible());
    // Opened where the item grabs, held whole on the screen.
    QCOMPARE(panel.frame()->screenRect(), QRect(1620, 40, 300, 200));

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

    panel.xBox()->setValue(100);
    panel.widthBox()->setValue(200);
    QCOMPARE(item->captureRect(), QRectF(0, 0, 480, 480));

    panel.setPressed(true);
    panel.xBox()->setValue(150);
    panel.yBox()->setValue(160);
    panel.widthBox()->setValue(64);
    panel.heightBox()->setValue(32);
    QCOMPARE(item->captureRect(), QRectF(150, 160, 64, 32));
    QCOMPARE(panel.frame()->screenRect(), QRect(150, 160, 64, 32));

    // Past the screen: the item keeps what was typed, the frame stays on the screen.
    panel.xBox()->setValue(4096);
    QCOMPARE(item->captureRect().x(), 4096.0);
    QCOMPARE(panel.frame()->screenRect(), QRect(1856, 160, 64, 32));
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
    QCOMPARE(panel.xBox()->value(), 130);
    QCOMPARE(panel.yBox()->value(), 150);
    QCOMPARE(item->captureRect(), QRectF(130, 150, 480, 480));

    QWheelEvent wheel(QPointF(2, 2), QPointF(132, 152), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(frame, &wheel);
    QCOMPARE(panel.widthBox()->value(), 528);
    QCOMPARE(panel.heightBox()->value(), 528);
    QCOMPARE(item->captureRect(), QRectF(130, 150, 528, 528));
    QCOMPARE(frame->screenRect(), QRect(130, 150, 528, 528));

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
    QCOMPARE(panel.captureItem()->captureRect(), QRectF(150, 0, -1, 480));
    QCOMPARE(panel.frame()->screenRect(), QRect(150, 0, 1770, 480));
    const int before = desktop.grabCount();
    QTRY_VERIFY_WITH_TIMEOUT(desktop.grabCount() > before, kWaitMs);
    QCOMPARE(desktop.regions.last(), QRect(150, 0, -1, 480));

    const QByteArray section = panel.saveSection(ThemeSaveContext());
    DispScene other(nullptr, false);
    addBackground(other, false);
    DispCaptureBox reloaded(&other);
    reloaded.loadSection(payloadOf(section), ThemeLoadContext());
    QCOMPARE(reloaded.widthBox()->value(), 0);
    QCOMPARE(reloaded.captureItem()->captureRect(), QRectF(150, 0, -1, 480));
    reloaded.setPressed(true);
    const int reloadedBefore = desktop.grabCount();
    QTRY_VERIFY_WITH_TIMEOUT(desktop.grabCount() > reloadedBefore, kWaitMs);
    QCOMPARE(desktop.regions.last(), QRect(150, 0, -1, 480));
    QVERIFY(!desktop.regions.contains(QRect(150, 0, 0, 480)));
}

void DispCaptureBoxTest::sectionIsGoldenAndRoundTrips()
{
    FakeScreenGrabber desktop;
    DispScene canvas(nullptr, false);
    DispCaptureBox panel(&canvas);
    panel.xBox()->setValue(0x102);
    panel.yBox()->setValue(3);
    panel.widthBox()->setValue(640);
    panel.heightBox()->setValue(0);
    const QByteArray section = panel.saveSection(ThemeSaveContext());
    const QByteArray golden = QByteArray::fromHex("1a000000"   // length, little-endian
                                                  "00000091"   // tag 145
                                                  "00"         // show frame
                                                  "00000102" "00000003" "00000280" "00000000"
                                                  "00");       // the item hidden
    QCOMPARE(section.toHex(), golden.toHex());

    panel.setPressed(true);
    QVERIFY(panel.saveSection(ThemeSaveContext()).endsWith('\x01'));

    DispScene other(nullptr, false);
    DispCaptureBox reloaded(&other);
    reloaded.loadSection(payloadOf(section), ThemeLoadContext());
    QCOMPARE(reloaded.xBox()->value(), 0x102);
    QCOMPARE(reloaded.yBox()->value(), 3);
    QCOMPARE(reloaded.widthBox()->value(), 640);
    QCOMPARE(reloaded.heightBox()->value(), 0);
    QCOMPARE(reloaded.saveSection(ThemeSaveContext()), section);
}

void DispCaptureBoxTest::loadPicksTheSurface_data()
{
    QTest::addColumn<bool>("backgroundShown");
    QTest::newRow("saved with the capture active") << false;
    QTest::newRow("saved with the background active") << true;
}

void DispCaptureBoxTest::loadPicksTheSurface()
{
    QFETCH(bool, backgroundShown);
    FakeScreenGrabber desktop;
    CaptureSection saved;
    saved.x = 40;
    saved.y = 50;
    saved.width = 300;
    saved.height = 200;
    saved.visible = !backgroundShown;

    DispScene canvas(nullptr, false);
    addBackground(canvas, backgroundShown);
    DispCaptureBox panel(&canvas);
    panel.loadSection(payloadOf(saved.toSection()), ThemeLoadContext());
    DispScreenCaptureWidget* item = panel.captureItem();
    QCOMPARE(panel.xBox()->value(), 40);
    QCOMPARE(panel.heightBox()->value(), 200);
    QCOMPARE(item->isVisible(), !backgroundShown);
    QCOMPARE(item->captureRect(), backgroundShown ? QRectF(0, 0, 480, 480) : QRectF(40, 50, 300, 200));
    // The panel itself is made active afterwards, by the library's announcement.
    QVERIFY(!item->isCapturing());
}

void DispCaptureBoxTest::loadedFrameIsShownOnlyWhenPressed()
{
    FakeScreenGrabber desktop;
    CaptureSection saved;
    saved.showFrame = true;
    saved.x = -5;
    saved.y = 0x7FFFFFFF;
    saved.width = 0;
    saved.height = 100;

    DispScene canvas(nullptr, false);
    addBackground(canvas, false);
    DispCaptureBox panel(&canvas);
    panel.loadSection(payloadOf(saved.toSection()), ThemeLoadContext());
    QVERIFY(!panel.showFrameBox()->isChecked());
    QVERIFY(!panel.frame()->isVisible());
    QCOMPARE(panel.xBox()->value(), 0);
    QCOMPARE(panel.yBox()->value(), 4096);

    panel.setPressed(true);
    panel.loadSection(payloadOf(saved.toSection()), ThemeLoadContext());
    QVERIFY(panel.showFrameBox()->isChecked());
    QVERIFY(panel.frame()->isVisible());
    QCOMPARE(panel.captureItem()->captureRect(), QRectF(0, 4096, -1, 100));
    QCOMPARE(panel.frame()->screenRect(), QRect(0, 980, 1920, 100));
    QTest::keyClick(panel.frame(), Qt::Key_Escape);
    QVERIFY(!panel.frame()->isVisible());
    QVERIFY(!panel.showFrameBox()->isChecked());
}

void DispCaptureBoxTest::themeWithoutTheSectionLeavesTheBoxes()
{
    FakeScreenGrabber desktop;
    DispScene canvas(nullptr, false);
    DispCaptureBox panel(&canvas);
    panel.xBox()->setValue(12);
    panel.widthBox()->setValue(34);
    // A theme file of one foreign section (tag 128, no payload).
    const ThemeFileContent content = ThemeFileReader::parse(QByteArray::fromHex("0800000000000080"));
    QCOMPARE(content.sections.size(), 1);
    ThemeSectionDispatcher::dispatch(content, {&panel}, ThemeLoadContext());
    QCOMPARE(panel.xBox()->value(), 12);
    QCOMPARE(panel.widthBox()->value(), 34);
    QCOMPARE(panel.heightBox()->value(), 480);
}

void DispCaptureBoxTest::geometryFollowsTheCanvas()
{
    FakeScreenGrabber desktop;
    DispScene canvas(nullptr, false);
    canvas.setSceneRect(0, 0, 480, 480);
    DispCaptureBox panel(&canvas);
    canvas.setSceneRect(0, 0, 1920, 480);
    panel.updateCaptureGeometry();
    QCOMPARE(panel.captureItem()->labelSize(), QSize(1920, 480));
    QCOMPARE(panel.captureItem()->pos(), QPointF(0, 0));
}

void DispCaptureBoxTest::unavailableDesktopIsToldOnce()
{
    FakeScreenGrabber desktop;
    desktop.works = false;
    DispScene canvas(nullptr, false);
    DispCaptureBox panel(&canvas);
    panel.setPressed(true);
    DispScreenCaptureWidget* item = panel.captureItem();
    QTRY_VERIFY_WITH_TIMEOUT(!item->isCapturing(), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(unavailableBoxes().size(), 1, kWaitMs);
    QCOMPARE(desktop.grabCount(), 0);

    // No overlay: "show frame" is refused, and the user is not told again.
    panel.showFrameBox()->setChecked(true);
    QVERIFY(!panel.showFrameBox()->isChecked());
    QVERIFY(!panel.frame()->isVisible());
    unavailableBoxes().first()->close();
    panel.setPressed(false);
    panel.setPressed(true);
    QTRY_VERIFY_WITH_TIMEOUT(!item->isCapturing(), kWaitMs);
    QCoreApplication::processEvents();
    QVERIFY(unavailableBoxes().isEmpty());
}

QTEST_MAIN(DispCaptureBoxTest)
#include "DispCaptureBoxTest.moc"
