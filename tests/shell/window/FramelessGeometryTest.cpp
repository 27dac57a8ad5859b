// The frameless window's move and resize rules as tables, the window system it asks for
// so that it can place itself, and where the windows it opens are placed over it.
#include "FramelessGeometry.h"
#include "WindowPlacement.h"
#include "WindowSystemChoice.h"

#include <QtTest>

using FG = FramelessGeometry;

// Both enums are column types in the tables below, and QFETCH can only return registered types.
// The macro has to stand at global scope.
Q_DECLARE_METATYPE(FG::PressAction)
Q_DECLARE_METATYPE(FG::WindowState)

namespace {

// The two sizes are equal but play different roles: kMinimum is the lower limit for resized(),
// kWindow the window in which edgeAt() and pressAction() place the pointer. Changing either one
// invalidates numbers in the tables.
const QSize kMinimum(1400, 800);
const QSize kWindow(1400, 800);

} // namespace

// Edges are bit sums throughout: 1 left, 2 right, 4 top, 8 bottom. A corner is the sum of its two
// sides, so top-left is 5 and bottom-right is 10.
class FramelessGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    // The limits are inclusive: 0 to 6 counts as left or top, and from size - 6 on as right or
    // bottom. In a window 1400 wide, x = 1394 is the right edge and 1393 is inside.
    void edgeAt_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("edge");
        QTest::newRow("inside") << QPoint(700, 400) << 0;
        QTest::newRow("top-left corner") << QPoint(0, 0) << 5;
        QTest::newRow("top-left, 6 px in") << QPoint(6, 6) << 5;
        QTest::newRow("top-right corner") << QPoint(1399, 2) << 6;
        QTest::newRow("bottom-left corner") << QPoint(3, 799) << 9;
        QTest::newRow("bottom-right corner") << QPoint(1394, 794) << 10;
        QTest::newRow("left") << QPoint(6, 400) << 1;
        QTest::newRow("7 px in from the left") << QPoint(7, 400) << 0;
        QTest::newRow("right at w - 6") << QPoint(1394, 400) << 2;
        QTest::newRow("w - 7 is inside") << QPoint(1393, 400) << 0;
        QTest::newRow("top") << QPoint(700, 6) << 4;
        QTest::newRow("bottom at h - 6") << QPoint(700, 794) << 8;
        QTest::newRow("h - 7 is inside") << QPoint(700, 793) << 0;
    }
    void edgeAt()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, edge);
        QCOMPARE(FG::edgeAt(kWindow, pos), edge);
    }

    // The edge is tested before the title strip, which covers y below 60. So (2, 30) resizes
    // although it lies in the strip, and y = 7, the first pixel past the top edge, drags.
    void pressAction_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<FG::WindowState>("state");
        QTest::addColumn<FG::PressAction>("action");
        const auto normal = FG::WindowState::Normal;
        const auto maximised = FG::WindowState::Maximised;
        QTest::newRow("y 59 moves") << QPoint(700, 59) << normal << FG::PressAction::Drag;
        QTest::newRow("y 60 does nothing") << QPoint(700, 60) << normal << FG::PressAction::None;
        QTest::newRow("y 7 in the strip moves") << QPoint(700, 7) << normal << FG::PressAction::Drag;
        QTest::newRow("top edge resizes") << QPoint(700, 3) << normal << FG::PressAction::Resize;
        QTest::newRow("left edge in the strip resizes") << QPoint(2, 30) << normal << FG::PressAction::Resize;
        QTest::newRow("right edge resizes") << QPoint(1399, 400) << normal << FG::PressAction::Resize;
        QTest::newRow("middle does nothing") << QPoint(700, 400) << normal << FG::PressAction::None;
        // The same point resizes a normal window; when maximised, neither the edges nor the strip
        // react.
        QTest::newRow("maximised edge") << QPoint(1399, 400) << maximised << FG::PressAction::None;
        QTest::newRow("maximised strip") << QPoint(700, 30) << maximised << FG::PressAction::None;
    }
    void pressAction()
    {
        QFETCH(QPoint, pos);
        QFETCH(FG::WindowState, state);
        QFETCH(FG::PressAction, action);
        QCOMPARE(FG::pressAction(kWindow, pos, state), action);
    }

    // The travel is measured from the press, and the result is computed from the geometry at the
    // press. For "right +140" the width becomes 1540 and the height 1540 * 800 / 1400 = 880; the
    // 80 extra pixels are split around the centre, so the top goes from 100 to 60.
    void resized_data()
    {
        QTest::addColumn<QRect>("pressGeometry");
        QTest::addColumn<int>("edge");
        QTest::addColumn<QPoint>("travel");
        QTest::addColumn<QRect>("expected");
        const QRect start(100, 100, 1400, 800);
        // Right edge: left edge kept, vertical centre kept (top up by 40).
        QTest::newRow("right +140") << start << 2 << QPoint(140, 0) << QRect(100, 60, 1540, 880);
        QTest::newRow("right +140, vertical travel ignored")
            << start << 2 << QPoint(140, 300) << QRect(100, 60, 1540, 880);
        // Centring would put the top at 20 - 40 = -20. It is held at 0 and the height stays 880,
        // so the window reaches further down instead.
        QTest::newRow("right +140 near the top stops at 0")
            << QRect(100, 20, 1400, 800) << 2 << QPoint(140, 0) << QRect(100, 0, 1540, 880);
        // 1260 would be below the minimum width, so size and position both stay as they were.
        QTest::newRow("right -140 stops at the minimum")
            << start << 2 << QPoint(-140, 0) << QRect(100, 100, 1400, 800);
        // The requested width is negative here; the result is still the minimum size with the left
        // edge in place, not a flipped rectangle.
        QTest::newRow("right dragged past the left edge")
            << start << 2 << QPoint(-5000, 0) << QRect(100, 100, 1400, 800);
        // Left edge: right edge kept.
        QTest::newRow("left -140") << start << 1 << QPoint(-140, 0) << QRect(-40, 60, 1540, 880);
        // Bottom edge: width in proportion, horizontal centre kept, top kept.
        QTest::newRow("bottom +80") << start << 8 << QPoint(0, 80) << QRect(30, 100, 1540, 880);
        // A height of 720 is under the minimum of 800, so nothing changes, the horizontal position
        // included.
        QTest::newRow("bottom -80 stops at the minimum")
            << start << 8 << QPoint(0, -80) << QRect(100, 100, 1400, 800);
        // Top edge: bottom edge kept.
        QTest::newRow("top -80") << start << 4 << QPoint(0, -80) << QRect(30, 20, 1540, 880);
        // The height becomes 1000 and the width 1750, so the left edge moves by half of 350 to
        // -75. The top would be -100 and is held at 0. Only the top has such a limit; the left may
        // be negative.
        QTest::newRow("top -200 stops at 0") << start << 4 << QPoint(0, -200) << QRect(-75, 0, 1750, 1000);
        // Corners: the width leads.
        QTest::newRow("bottom-right +140") << start << 10 << QPoint(140, 999) << QRect(100, 100, 1540, 880);
        // For a corner the opposite corner stays fixed. Here that is the bottom-right: the width
        // grows by 140 to the left and the height by 80 upward, giving (-40, 20).
        QTest::newRow("top-left -140") << start << 5 << QPoint(-140, 0) << QRect(-40, 20, 1540, 880);
        QTest::newRow("top-right +140") << start << 6 << QPoint(140, 0) << QRect(100, 20, 1540, 880);
        QTest::newRow("bottom-left -140") << start << 9 << QPoint(-140, 0) << QRect(-40, 100, 1540, 880);
        // 1401 * 800 / 1400 = 800.57 -> 801; the half-pixel centre shift rounds away from zero.
        QTest::newRow("right +1 rounds the height") << start << 2 << QPoint(1, 0) << QRect(100, 99, 1401, 801);
        // A wider window than the minimum ratio grows back as a whole to the minimum.
        QTest::newRow("wide window shrunk: scaled to the minimum height")
            << QRect(0, 100, 2000, 800) << 2 << QPoint(-600, 0) << QRect(0, 100, 2000, 800);
        // The window's own ratio is kept, not that of the minimum: height 500 would go with width
        // 700, and doubling both to reach 1400 gives 1400 x 1000 again.
        QTest::newRow("tall window shrunk: scaled to the minimum width")
            << QRect(0, 100, 1400, 1000) << 8 << QPoint(0, -500) << QRect(0, 100, 1400, 1000);
    }
    void resized()
    {
        QFETCH(QRect, pressGeometry);
        QFETCH(int, edge);
        QFETCH(QPoint, travel);
        QFETCH(QRect, expected);
        // The minimum is the same for all rows, so each limit in the table follows from 1400 x
        // 800.
        QCOMPARE(FG::resized(pressGeometry, edge, travel, kMinimum), expected);
    }

    void resizedKeepsTheAspectRatio()
    {
        const QRect start(0, 0, 1400, 800);
        // The widths start at the minimum and only grow, so the size limit never interferes. The
        // step of 37 is no multiple of 7, so most exact heights are fractions and the rounding is
        // really used.
        for (int dx = 0; dx <= 600; dx += 37) {
            const QRect r = FG::resized(start, 2, QPoint(dx, 0), kMinimum);
            // Rounding to whole pixels may miss the exact height by at most half a pixel.
            QVERIFY2(std::abs(r.height() - r.width() * 800.0 / 1400.0) <= 0.5,
                     qPrintable(QStringLiteral("%1x%2").arg(r.width()).arg(r.height())));
        }
    }

    // The new position is the first point minus the second: 500 - 50 and 300 - 20 give (450, 280).
    // A top of 10 - 20 = -10 is held at 0, while a left of -40 is allowed.
    void dragged()
    {
        QCOMPARE(FG::dragged(QPoint(500, 300), QPoint(50, 20)), QPoint(450, 280));
        QCOMPARE(FG::dragged(QPoint(500, 10), QPoint(50, 20)), QPoint(450, 0));
        QCOMPARE(FG::dragged(QPoint(10, 300), QPoint(50, 20)), QPoint(-40, 280));
    }

    void cursorFor()
    {
        QCOMPARE(FG::cursorFor(1), std::optional<Qt::CursorShape>(Qt::SizeHorCursor));
        QCOMPARE(FG::cursorFor(2), std::optional<Qt::CursorShape>(Qt::SizeHorCursor));
        QCOMPARE(FG::cursorFor(4), std::optional<Qt::CursorShape>(Qt::SizeVerCursor));
        QCOMPARE(FG::cursorFor(8), std::optional<Qt::CursorShape>(Qt::SizeVerCursor));
        // Opposite corners share a diagonal: 5 and 10 run from top-left to bottom-right, 6 and 9
        // the other way.
        QCOMPARE(FG::cursorFor(5), std::optional<Qt::CursorShape>(Qt::SizeFDiagCursor));
        QCOMPARE(FG::cursorFor(10), std::optional<Qt::CursorShape>(Qt::SizeFDiagCursor));
        QCOMPARE(FG::cursorFor(6), std::optional<Qt::CursorShape>(Qt::SizeBDiagCursor));
        QCOMPARE(FG::cursorFor(9), std::optional<Qt::CursorShape>(Qt::SizeBDiagCursor));
        // No edge gives no cursor, and neither do sums that contain opposite sides, such as 3
        // (left and right) or 15 (all four).
        QVERIFY(!FG::cursorFor(0));
        QVERIFY(!FG::cursorFor(3));
        QVERIFY(!FG::cursorFor(15));
    }

    // The first three columns are the arguments of platformPlugin() in order. An empty result
    // means that no plugin is asked for; "xcb" is expected only when nothing was chosen and both
    // displays are present.
    void windowSystem_data()
    {
        QTest::addColumn<QByteArray>("qpa");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("x11");
        QTest::addColumn<QByteArray>("plugin");
        QTest::newRow("Wayland with XWayland: X11") << QByteArray() << QByteArray("wayland-0") << QByteArray(":0")
                                                   << QByteArray("xcb");
        QTest::newRow("the user's choice stands")
            << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0") << QByteArray();
        QTest::newRow("offscreen stands") << QByteArray("offscreen") << QByteArray() << QByteArray()
                                          << QByteArray();
        // Without an X display the xcb plugin would have nothing to connect to, so it must not be
        // asked for.
        QTest::newRow("Wayland without XWayland: Qt's choice")
            << QByteArray() << QByteArray("wayland-0") << QByteArray() << QByteArray();
        QTest::newRow("X11 desktop: Qt's choice") << QByteArray() << QByteArray() << QByteArray(":0")
                                                  << QByteArray();
    }
    void windowSystem()
    {
        QFETCH(QByteArray, qpa);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, x11);
        QFETCH(QByteArray, plugin);
        QCOMPARE(WindowSystemChoice::platformPlugin(qpa, wayland, x11), plugin);
    }
    void placedOverTheMainWindow_data()
    {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("place");
        const QSize settings(602, 617);
        // Half the spare room is added to the main window's corner: 260 + (1400 - 602) / 2 = 659,
        // and 140 + 91.5 cut to 231.
        QTest::newRow("centred") << QRect(260, 140, 1400, 800) << settings << QPoint(659, 231);
        QTest::newRow("at the origin") << QRect(0, 0, 1400, 800) << settings << QPoint(399, 91);
        // Centring gives x = 1599, but 1920 - 602 = 1318 is the last position at which the window
        // still fits.
        QTest::newRow("main window past the right edge: kept on the screen")
            << QRect(1200, 100, 1400, 800) << settings << QPoint(1318, 191);
        // Centring gives y = -609, which is raised to 24, the top of the free area.
        QTest::newRow("main window above the top: kept below the bar")
            << QRect(100, -700, 1400, 800) << settings << QPoint(499, 24);
        // The window can't fit, so the limits contradict each other: 1920 - 2400 is negative. The
        // left and top limits win, which keeps the window's upper-left corner reachable.
        QTest::newRow("larger than the screen: its top-left on it")
            << QRect(0, 0, 1400, 800) << QSize(2400, 1200) << QPoint(0, 24);
    }
    // The free area of a 1920 x 1080 screen below a 24 pixel bar.
    void placedOverTheMainWindow()
    {
        QFETCH(QRect, main);
        QFETCH(QSize, size);
        QFETCH(QPoint, place);
        QCOMPARE(WindowPlacement::centredOver(main, size, QRect(0, 24, 1920, 1056)), place);
    }
};

// No application object is created; the functions tested here work on plain values and don't need
// one.
QTEST_APPLESS_MAIN(FramelessGeometryTest)
#include "FramelessGeometryTest.moc"
