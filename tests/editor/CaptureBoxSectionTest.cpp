// The capture-area panel's theme section 145: golden bytes and round trips, the surface a
// load picks, areas past the screen held whole, values kept as typed or loaded, the frame
// shown after a load only when pressed, and a theme without the section.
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

class CaptureBoxSectionTest : public QObject
{
    Q_OBJECT

private slots:
    void sectionIsGoldenAndRoundTrips();
    void loadPicksTheSurface_data();
    void loadPicksTheSurface();
    void loadedPastTheScreenIsHeldWhole();
    void keptAndSavedAsTypedOrLoaded_data();
    void keptAndSavedAsTypedOrLoaded();
    void loadedFrameIsShownOnlyWhenPressed();
    void themeWithoutTheSectionLeavesTheBoxes();
};

void CaptureBoxSectionTest::sectionIsGoldenAndRoundTrips()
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

void CaptureBoxSectionTest::loadPicksTheSurface_data()
{
    QTest::addColumn<bool>("backgroundShown");
    QTest::newRow("saved with the capture active") << false;
    QTest::newRow("saved with the background active") << true;
}

void CaptureBoxSectionTest::loadPicksTheSurface()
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

void CaptureBoxSectionTest::loadedPastTheScreenIsHeldWhole()
{
    // Saved on a larger screen: grabbed on this one whole, x not moved to make room for
    // the width the boxes held before; the boxes keep the theme's rectangle.
    FakeScreenGrabber desktop;
    CaptureSection saved;
    saved.x = 3000;
    saved.y = 50;
    saved.width = 480;
    saved.height = 0;
    saved.visible = true;
    DispScene canvas(nullptr, false);
    addBackground(canvas, false);
    DispCaptureBox panel(&canvas);
    panel.setPressed(true);
    panel.loadSection(payloadOf(saved.toSection()), ThemeLoadContext());
    DispScreenCaptureWidget* item = panel.captureItem();
    QCOMPARE(item->captureRect(), QRectF(1440, 50, 480, -1));
    QCOMPARE(panel.xBox()->value(), 3000);
    QCOMPARE(panel.heightBox()->value(), 0);
    QCOMPARE(panel.frame()->screenRect(), QRect(1440, 50, 480, 1030));

    saved.x = 1800;
    saved.width = 100;
    panel.loadSection(payloadOf(saved.toSection()), ThemeLoadContext());
    QCOMPARE(item->captureRect(), QRectF(1800, 50, 100, -1));
}

void CaptureBoxSectionTest::keptAndSavedAsTypedOrLoaded_data()
{
    QTest::addColumn<bool>("loaded"); // from section 145, else typed into the boxes
    QTest::addColumn<bool>("captureActive");
    QTest::addColumn<QRect>("rectangle");
    QTest::addColumn<QRectF>("grabbed"); // on this 1920 x 1080 screen, while the capture is active
    QTest::newRow("loaded from a 2560 screen, capture active")
        << true << true << QRect(2000, 100, 480, 480) << QRectF(1440, 100, 480, 480);
    QTest::newRow("loaded from a 2560 screen, background active")
        << true << false << QRect(2000, 100, 480, 480) << QRectF(0, 0, 480, 480);
    QTest::newRow("loaded larger than this screen")
        << true << true << QRect(100, 200, 2560, 1440) << QRectF(0, 0, 1920, 1080);
    QTest::newRow("typed past the right edge") << false << true << QRect(1800, 160, 500, 32)
                                               << QRectF(1420, 160, 500, 32);
}

// A theme made on a larger screen, or a rectangle typed past this one's edge: the grab is
// held on this screen, and the boxes and the saved theme keep what was loaded or typed.
void CaptureBoxSectionTest::keptAndSavedAsTypedOrLoaded()
{
    QFETCH(bool, loaded);
    QFETCH(bool, captureActive);
    QFETCH(QRect, rectangle);
    QFETCH(QRectF, grabbed);
    FakeScreenGrabber desktop;
    DispScene canvas(nullptr, false);
    addBackground(canvas, !captureActive);
    DispCaptureBox panel(&canvas);
    panel.setPressed(captureActive);
    CaptureSection stored;
    stored.x = rectangle.x();
    stored.y = rectangle.y();
    stored.width = rectangle.width();
    stored.height = rectangle.height();
    stored.visible = captureActive;
    const QList<QSpinBox*> boxes = {panel.xBox(), panel.yBox(), panel.widthBox(), panel.heightBox()};
    const QList<int> values = {rectangle.x(), rectangle.y(), rectangle.width(), rectangle.height()};
    if (loaded) {
        panel.loadSection(payloadOf(stored.toSection()), ThemeLoadContext());
    } else {
        for (int i = 0; i < 4; ++i)
            boxes[i]->setValue(values[i]);
    }
    for (int i = 0; i < 4; ++i)
        QCOMPARE(boxes[i]->value(), values[i]);
    DispScreenCaptureWidget* item = panel.captureItem();
    QCOMPARE(item->captureRect(), grabbed);
    if (captureActive) {
        panel.showFrameBox()->setChecked(true);
        QCOMPARE(panel.frame()->screenRect(), grabbed.toRect());
        panel.showFrameBox()->setChecked(false);
        item->updateCapture();
        QCOMPARE(desktop.regions.last(), grabbed.toRect());
    }
    QCOMPARE(panel.saveSection(ThemeSaveContext()).toHex(), stored.toSection().toHex());
}

void CaptureBoxSectionTest::loadedFrameIsShownOnlyWhenPressed()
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
    // Held to the boxes' range; the item grabs that whole on the screen.
    QCOMPARE(panel.xBox()->value(), 0);
    QCOMPARE(panel.yBox()->value(), 4096);
    QCOMPARE(panel.captureItem()->captureRect(), QRectF(0, 980, -1, 100));

    panel.setPressed(true);
    panel.loadSection(payloadOf(saved.toSection()), ThemeLoadContext());
    QVERIFY(panel.showFrameBox()->isChecked());
    QVERIFY(panel.frame()->isVisible());
    QCOMPARE(panel.captureItem()->captureRect(), QRectF(0, 980, -1, 100));
    QCOMPARE(panel.frame()->screenRect(), QRect(0, 980, 1920, 100));
    QTest::keyClick(panel.frame(), Qt::Key_Escape);
    QVERIFY(!panel.frame()->isVisible());
    QVERIFY(!panel.showFrameBox()->isChecked());
}

void CaptureBoxSectionTest::themeWithoutTheSectionLeavesTheBoxes()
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

QTEST_MAIN(CaptureBoxSectionTest)
#include "CaptureBoxSectionTest.moc"
