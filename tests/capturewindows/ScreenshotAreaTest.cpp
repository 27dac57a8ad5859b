// The screenshot window on a desktop double: where the rectangle and the toolbar go, the
// drag, the picture taken only after the program's hidden windows left the screen, and
// the ways it ends (confirm, cancel, keys, a desktop without grabs).
#include "FakeScreenGrabber.h"
#include "TextLegibility.h"
#include "ScreenshotArea.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

namespace {

// A limit, not a delay: the QTRY macros return as soon as their condition holds, so the full
// minute passes only when a test is about to fail.
constexpr int kWaitMs = 60000;

// Hands the event straight to the window, so the real pointer stays where it is and the handler
// has finished when this returns. A press names the button in both button arguments, a move names
// none in button and the held ones in buttons, and a release leaves its button out of buttons.
void sendMouse(QWidget& window, QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    // The position is passed on as given, even outside the window; the drag test uses this with x
    // = 4000 on a window 1920 wide.
    QMouseEvent event(type, QPointF(pos), QPointF(window.mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

} // namespace

// Each test makes its desktop double before the window and never passes it in: the window finds
// its geometry and its picture through the double, so the double must be set up first and outlive
// the window. Showing the window only starts the grab, so tests wait until it is visible before
// they use it.
class ScreenshotAreaTest : public QObject
{
    Q_OBJECT

private slots:
    void placement_data();
    void placement();
    void madeWithoutGrabbing();
    void dragStopsAtTheEdges();
    void grabsOnceTheHiddenWindowsAreGone();
    void confirmHandsTheSelectedPicture();
    void cancelAndEscapeClose();
    void withoutAPictureConfirmingDoesNothing();
    void paintsDimOutlineAndSize();
    void toolbarCaptionAndTipsCanBeRead();
};

// The toolbar is 200 x 70 and its place follows from the rectangle's bottom right corner less
// (202, 72), which leaves 2 pixels inside it. Centred: x = (1920 - 480) / 2 = 720, y = (1040 -
// 320) / 2 = 360, and the toolbar goes to 720 + 480 - 202 = 998, 360 + 320 - 72 = 608.
void ScreenshotAreaTest::placement_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QSize>("selection");
    QTest::addColumn<QPoint>("asked");
    QTest::addColumn<QPoint>("kept");
    QTest::addColumn<QPoint>("toolbar");
    QTest::newRow("centred") << QSize(1920, 1040) << QSize(480, 320)
                             << ScreenshotArea::centred(QSize(1920, 1040), QSize(480, 320)) << QPoint(720, 360)
                             << QPoint(998, 608);
    // The largest x that keeps the whole rectangle inside is 1920 - 480 = 1440, so 1700 is pulled
    // back to it while y stays.
    QTest::newRow("past the right edge") << QSize(1920, 1040) << QSize(480, 320) << QPoint(1700, 360)
                                         << QPoint(1440, 360) << QPoint(1718, 608);
    // A rectangle of 2000 in 1920 cannot fit; the left edge wins and x becomes 0, not 1920 - 2000
    // = -80. The toolbar still follows the right edge: 0 + 2000 - 202 = 1798, which here is partly
    // past the area.
    QTest::newRow("wider than the area") << QSize(1920, 1040) << QSize(2000, 320) << QPoint(-40, 100)
                                         << QPoint(0, 100) << QPoint(1798, 348);
    // The usual rule would put the toolbar at 100 - 202 = -102, 50 - 72 = -22, outside the area,
    // so (10, 10) is expected instead.
    QTest::newRow("small at the origin") << QSize(1920, 1040) << QSize(100, 50) << QPoint(-3, -3) << QPoint(0, 0)
                                         << QPoint(10, 10);
}

void ScreenshotAreaTest::placement()
{
    QFETCH(QSize, area);
    QFETCH(QSize, selection);
    QFETCH(QPoint, asked);
    QFETCH(QPoint, kept);
    QFETCH(QPoint, toolbar);
    // The toolbar is worked out from the clamped position, not the asked one, as it has to follow
    // the rectangle where it really ends up.
    const QPoint placed = ScreenshotArea::clamped(asked, area, selection);
    QCOMPARE(placed, kept);
    QCOMPARE(ScreenshotArea::toolbarPos(placed, selection), toolbar);
}

void ScreenshotAreaTest::madeWithoutGrabbing()
{
    FakeScreenGrabber desktop;
    desktop.setAvailableGeometry(QRect(0, 0, 1920, 1040));
    ScreenshotArea area(480, 320);
    // Making the window must not take the picture, because the program's own windows may still be
    // on the screen then.
    QCOMPARE(desktop.grabCount(), 0);
    QVERIFY(area.screenshot().isNull());
    // The window covers the available geometry set on the double, and the positions below are
    // counted within it.
    QCOMPARE(area.geometry(), QRect(0, 0, 1920, 1040));
    QCOMPARE(area.selectionPos(), QPoint(720, 360));
    QCOMPARE(area.toolbar()->geometry(), QRect(998, 608, 200, 70));
    QVERIFY(area.windowFlags() & Qt::Tool);
    QVERIFY(area.windowFlags() & Qt::FramelessWindowHint);
    // It works by keys: it must be able to take the focus.
    QVERIFY(!area.testAttribute(Qt::WA_ShowWithoutActivating));
    QCOMPARE(area.focusPolicy(), Qt::StrongFocus);
    QVERIFY(!area.okButton()->text().isEmpty());
    QVERIFY(!area.cancelButton()->text().isEmpty());
    QCOMPARE(area.okButton()->iconSize(), QSize(50, 50));
    QVERIFY(!area.okButton()->icon().isNull());
}

// Covers which press starts a drag, how the rectangle follows the pointer and that it stops at the
// area's edge. The toolbar has to move along.
void ScreenshotAreaTest::dragStopsAtTheEdges()
{
    FakeScreenGrabber desktop;
    desktop.setAvailableGeometry(QRect(0, 0, 1920, 1040));
    ScreenshotArea area(480, 320);
    // Outside the rectangle, and with the right button: no drag.
    sendMouse(area, QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton, Qt::LeftButton);
    sendMouse(area, QEvent::MouseMove, QPoint(300, 300), Qt::NoButton, Qt::LeftButton);
    // (800, 400) lies inside the rectangle, which spans 720 to 1200 by 360 to 680, so only the
    // button can be the reason that nothing moves.
    sendMouse(area, QEvent::MouseButtonPress, QPoint(800, 400), Qt::RightButton, Qt::RightButton);
    sendMouse(area, QEvent::MouseMove, QPoint(900, 400), Qt::NoButton, Qt::RightButton);
    QCOMPARE(area.selectionPos(), QPoint(720, 360));

    // The rectangle's edge counts as inside.
    sendMouse(area, QEvent::MouseButtonPress, QPoint(1200, 680), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(area.cursor().shape(), Qt::ClosedHandCursor);
    // The rectangle moves by the pointer's way since the press: (1250 - 1200, 670 - 680) = (50,
    // -10), so (720, 360) becomes (770, 350).
    sendMouse(area, QEvent::MouseMove, QPoint(1250, 670), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(area.selectionPos(), QPoint(770, 350));
    // Unclamped, x would be 720 + 2800 = 3520; it stops at 1920 - 480 = 1440.
    sendMouse(area, QEvent::MouseMove, QPoint(4000, 670), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(area.selectionPos(), QPoint(1440, 350));
    QCOMPARE(area.toolbar()->pos(), QPoint(1718, 598));
    sendMouse(area, QEvent::MouseButtonRelease, QPoint(4000, 670), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(area.cursor().shape(), Qt::ArrowCursor);
    // After the release a move without a button must leave the rectangle alone, which shows that
    // the drag has ended.
    sendMouse(area, QEvent::MouseMove, QPoint(100, 100), Qt::NoButton, Qt::NoButton);
    QCOMPARE(area.selectionPos(), QPoint(1440, 350));
}

void ScreenshotAreaTest::grabsOnceTheHiddenWindowsAreGone()
{
    FakeScreenGrabber desktop;
    QWidget mainWindow;
    mainWindow.resize(300, 200);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));

    // On the heap because WA_DeleteOnClose makes the window delete itself; a local variable would
    // be destroyed twice.
    auto* area = new ScreenshotArea(480, 320);
    area->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<ScreenshotArea> guard(area);
    struct Seen
    {
        bool mainVisible;
        bool mainExposed;
        bool areaVisible;
    };
    QList<Seen> seen;
    // Runs in the middle of the grab and records what was on the screen at that moment; after the
    // test's wait it would be too late to tell. Exposure is recorded besides visibility because a
    // widget counts as hidden before the window system has taken its window away.
    desktop.onGrab = [&] {
        seen.append({mainWindow.isVisible(), mainWindow.windowHandle()->isExposed(), area->isVisible()});
    };

    // As the background panel does it: the main window asked to hide, then the area shown.
    mainWindow.hide();
    area->showFullScreen();
    // showFullScreen() has returned, yet there is neither a picture nor a visible window: both
    // come later, from the event loop that the wait below runs.
    QCOMPARE(desktop.grabCount(), 0);
    QVERIFY(!area->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(area->isVisible(), kWaitMs);
    QCOMPARE(desktop.grabCount(), 1);
    QCOMPARE(desktop.regions.first(), QRect(0, 0, -1, -1));
    QCOMPARE(seen.size(), 1);
    QVERIFY(!seen.first().mainVisible);
    QVERIFY(!seen.first().mainExposed);
    QVERIFY(!seen.first().areaVisible);
    QVERIFY(!area->screenshot().isNull());

    // Shown again later, it keeps its picture.
    area->hide();
    area->show();
    QVERIFY(area->isVisible());
    QCOMPARE(desktop.grabCount(), 1);
    area->close();
    // The deletion after close() is deferred to the event loop, so the guard is cleared only a
    // little later.
    QTRY_VERIFY_WITH_TIMEOUT(!guard, kWaitMs);
}

void ScreenshotAreaTest::confirmHandsTheSelectedPicture()
{
    FakeScreenGrabber desktop;
    desktop.setAvailableGeometry(QRect(0, 0, 1920, 1080));
    {
        // In a block of its own so that the painter has finished with the image before the window
        // grabs it. The red square is exactly the centred rectangle: (1920 - 64) / 2 = 928 and
        // (1080 - 64) / 2 = 508.
        QPainter painter(&desktop.screen());
        painter.fillRect(QRect(928, 508, 64, 64), Qt::red);
    }
    ScreenshotArea area(64, 64);
    QSignalSpy selected(&area, &ScreenshotArea::areaSelected);
    area.show();
    QTRY_VERIFY_WITH_TIMEOUT(area.isVisible(), kWaitMs);
    QCOMPARE(area.selectionPos(), QPoint(928, 508));
    QTest::keyClick(&area, Qt::Key_Return);
    QCOMPARE(selected.count(), 1);
    const QImage picture = selected.first().at(0).value<QPixmap>().toImage();
    QCOMPARE(picture.size(), QSize(64, 64));
    // Opposite corners are compared, so a cut that is off by a single pixel in either direction
    // would show the desktop's colour in one of them.
    QCOMPARE(QColor(picture.pixel(0, 0)), QColor(Qt::red));
    QCOMPARE(QColor(picture.pixel(63, 63)), QColor(Qt::red));
    QVERIFY(!area.isVisible());

    ScreenshotArea second(64, 64);
    QSignalSpy secondSelected(&second, &ScreenshotArea::areaSelected);
    second.show();
    QTRY_VERIFY_WITH_TIMEOUT(second.isVisible(), kWaitMs);
    // Key_Enter is the keypad's key, a different code from Key_Return, so it needs its own check;
    // the third window is confirmed by its button.
    QTest::keyClick(&second, Qt::Key_Enter);
    QCOMPARE(secondSelected.count(), 1);
    ScreenshotArea third(64, 64);
    QSignalSpy thirdSelected(&third, &ScreenshotArea::areaSelected);
    third.show();
    QTRY_VERIFY_WITH_TIMEOUT(third.isVisible(), kWaitMs);
    third.okButton()->click();
    QCOMPARE(thirdSelected.count(), 1);
    QVERIFY(!third.isVisible());
}

void ScreenshotAreaTest::cancelAndEscapeClose()
{
    FakeScreenGrabber desktop;
    // A fresh window for each way out, since the window is hidden once it is cancelled. Both ways
    // must report the cancel once and hand over no picture.
    for (bool byKey : {false, true}) {
        ScreenshotArea area(64, 64);
        QSignalSpy cancelled(&area, &ScreenshotArea::cancelled);
        QSignalSpy selected(&area, &ScreenshotArea::areaSelected);
        area.show();
        QTRY_VERIFY_WITH_TIMEOUT(area.isVisible(), kWaitMs);
        if (byKey)
            QTest::keyClick(&area, Qt::Key_Escape);
        else
            area.cancelButton()->click();
        QCOMPARE(cancelled.count(), 1);
        QCOMPARE(selected.count(), 0);
        QVERIFY(!area.isVisible());
    }
}

void ScreenshotAreaTest::withoutAPictureConfirmingDoesNothing()
{
    FakeScreenGrabber desktop;
    // With every grab failing the window still has to appear, or the user would be left with
    // nothing to close.
    desktop.works = false;
    ScreenshotArea area(64, 64);
    QSignalSpy selected(&area, &ScreenshotArea::areaSelected);
    area.show();
    QTRY_VERIFY_WITH_TIMEOUT(area.isVisible(), kWaitMs);
    QVERIFY(area.screenshot().isNull());
    // Called directly and then through the key: neither may send an empty picture, and the window
    // stays open.
    area.onConfirmClicked();
    QTest::keyClick(&area, Qt::Key_Return);
    QCOMPARE(selected.count(), 0);
    QVERIFY(area.isVisible());
    area.close();
}

void ScreenshotAreaTest::paintsDimOutlineAndSize()
{
    // The picture (800 x 600) is smaller than the area (1000 x 700) on purpose, which leaves a
    // strip where only the dimming is painted.
    FakeScreenGrabber desktop(QSize(800, 600), Qt::green);
    desktop.setAvailableGeometry(QRect(0, 0, 1000, 700));
    ScreenshotArea area(200, 100);
    area.show();
    QTRY_VERIFY_WITH_TIMEOUT(area.isVisible(), kWaitMs);
    QImage image(area.size(), QImage::Format_ARGB32);
    // Starts fully transparent, so the alpha read back below comes from the window's painting
    // alone.
    image.fill(Qt::transparent);
    // Without DrawChildren the toolbar is left out; it would otherwise cover the point compared
    // with plain green below.
    area.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    // The picture shows dimmed, but whole under the rectangle (400, 300, 200 x 100);
    // beyond the picture, the dim black alone.
    const QPoint pos = area.selectionPos();
    QCOMPARE(pos, QPoint(400, 300));
    const QRgb dimmed = image.pixel(50, 50);
    QCOMPARE(qAlpha(dimmed), 255);
    // Black with alpha 100 over green 255 leaves 255 * 155 / 255 = 155; the bounds allow for
    // rounding.
    QVERIFY2(qGreen(dimmed) > 140 && qGreen(dimmed) < 170, qPrintable(QColor(dimmed).name()));
    QCOMPARE(QColor(image.pixel(pos.x() + 150, pos.y() + 80)), QColor(Qt::green));
    QCOMPARE(qAlpha(image.pixel(900, 650)), 100);
    QCOMPARE(qRed(image.pixel(900, 650)), 0);
    // The outline on the rectangle, and the size label's box.
    QCOMPARE(QColor(image.pixel(pos.x(), pos.y() + 50)), QColor(Qt::red));
    // drawRect() puts the right side at x + width, so the outline is at 400 + 200 = 600, one pixel
    // past the last column of the rectangle.
    QCOMPARE(QColor(image.pixel(pos.x() + 200, pos.y() + 50)), QColor(Qt::red));
    QVERIFY(qRed(image.pixel(pos.x() + 7, pos.y() + 7)) < 100);
    area.close();
}

// The cancel button's caption on the black toolbar, and both buttons' tips.
void ScreenshotAreaTest::toolbarCaptionAndTipsCanBeRead()
{
    FakeScreenGrabber desktop(QSize(800, 600), Qt::green);
    ScreenshotArea area(200, 100);
    area.show();
    QTRY_VERIFY_WITH_TIMEOUT(area.isVisible(), kWaitMs);
    QWidget* toolbar = area.cancelButton()->parentWidget();
    const QStringList found = TextLegibility::unreadableTexts(toolbar, QStringLiteral("toolbar"),
                                                              [](QAbstractButton*) { return false; })
                              + TextLegibility::unreadablePopups(toolbar, QStringLiteral("toolbar"));
    // The texts found become the failure message, one to a line.
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    area.close();
}

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(ScreenshotAreaTest)
#include "ScreenshotAreaTest.moc"
