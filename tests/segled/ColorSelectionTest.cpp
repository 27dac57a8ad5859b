// The colour wheel driven by mouse events: which presses arm a pick, how the pointer
// follows, and that the pick is the colour the wheel itself shows under the dot. Runs
// offscreen and under a virtual X server alike.
#include "ColorSelection.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

void send(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void press(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    send(widget, QEvent::MouseButtonPress, at, button, button);
}

void move(QWidget* widget, QPoint at)
{
    send(widget, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
}

void release(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    send(widget, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

QColor shownAt(QWidget* widget, QPoint pixel)
{
    return widget->grab().toImage().pixelColor(pixel);
}

// Distance between two hues on the circle, in degrees.
int hueDistance(int a, int b)
{
    const int d = std::abs(a - b) % 360;
    return std::min(d, 360 - d);
}

} // namespace

class ColorSelectionTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void geometry();
    void pressesArmOnlyInTheZone_data();
    void pressesArmOnlyInTheZone();
    void movesFollowOnlyWhileArmed();
    void pickIsTheShownColourAtTheDot_data();
    void pickIsTheShownColourAtTheDot();
    void setAngleDoesNotArm();

private:
    ColorSelection* mWheel = nullptr;
};

void ColorSelectionTest::init()
{
    mWheel = new ColorSelection();
    mWheel->show();
    QVERIFY(QTest::qWaitForWindowExposed(mWheel));
}

void ColorSelectionTest::cleanup()
{
    delete mWheel;
    mWheel = nullptr;
}

void ColorSelectionTest::geometry()
{
    QCOMPARE(mWheel->size(), QSize(290, 290));
    QCOMPARE(mWheel->ringRadius(), 116.0);
    // Angle 0: the dot lies right of the centre, 0.8 R out.
    QCOMPARE(mWheel->dotPixel(), QPoint(145 + 93, 145));
    const QColor start = shownAt(mWheel, mWheel->dotPixel());
    QCOMPARE(start.red(), 255);
    QVERIFY2(start.green() < 16 && start.blue() < 16, qPrintable(start.name()));
}

void ColorSelectionTest::pressesArmOnlyInTheZone_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("arms");
    QTest::addColumn<double>("angle");

    QTest::newRow("left of the zone") << QPoint(30, 145) << int(Qt::LeftButton) << false << 0.0;
    QTest::newRow("on the zone's edge") << QPoint(40, 145) << int(Qt::LeftButton) << false << 0.0;
    QTest::newRow("below the zone") << QPoint(145, 250) << int(Qt::LeftButton) << false << 0.0;
    QTest::newRow("top of the zone") << QPoint(145, 41) << int(Qt::LeftButton) << true << -90.0;
    QTest::newRow("bottom of the zone") << QPoint(145, 249) << int(Qt::LeftButton) << true << 90.0;
    QTest::newRow("left inside") << QPoint(41, 145) << int(Qt::LeftButton) << true << 180.0;
    QTest::newRow("right button") << QPoint(145, 41) << int(Qt::RightButton) << false << 0.0;
    QTest::newRow("middle button") << QPoint(145, 41) << int(Qt::MiddleButton) << false << 0.0;
}

void ColorSelectionTest::pressesArmOnlyInTheZone()
{
    QFETCH(QPoint, at);
    QFETCH(int, button);
    QFETCH(bool, arms);
    QFETCH(double, angle);
    QSignalSpy picks(mWheel, &ColorSelection::currentColorChanged);

    press(mWheel, at, Qt::MouseButton(button));
    QCOMPARE(mWheel->isArmed(), arms);
    QVERIFY2(std::abs(mWheel->angle() - angle) < 0.5, qPrintable(QString::number(mWheel->angle())));
    release(mWheel, at, Qt::MouseButton(button));
    QVERIFY(!mWheel->isArmed());
    QCOMPARE(picks.count(), arms ? 1 : 0);
}

void ColorSelectionTest::movesFollowOnlyWhileArmed()
{
    move(mWheel, QPoint(145, 20)); // no press yet
    QCOMPARE(mWheel->angle(), 0.0);

    press(mWheel, QPoint(200, 145));
    QCOMPARE(mWheel->angle(), 0.0);
    // Outside the zone too: the drag goes on wherever the mouse is.
    move(mWheel, QPoint(145, 280));
    QVERIFY(std::abs(mWheel->angle() - 90.0) < 0.5);
    move(mWheel, QPoint(5, 145));
    QVERIFY(std::abs(std::abs(mWheel->angle()) - 180.0) < 0.5);
    release(mWheel, QPoint(5, 145));

    move(mWheel, QPoint(145, 20));
    QVERIFY(std::abs(std::abs(mWheel->angle()) - 180.0) < 0.5);
}

void ColorSelectionTest::pickIsTheShownColourAtTheDot_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("hue");

    // Clockwise on screen the ring runs red, magenta, blue, cyan, green, yellow.
    QTest::newRow("right: red") << QPoint(230, 145) << 0;
    QTest::newRow("lower right: magenta") << QPoint(190, 223) << 300;
    QTest::newRow("lower left: blue") << QPoint(100, 223) << 240;
    QTest::newRow("left: cyan") << QPoint(60, 145) << 180;
    QTest::newRow("upper left: green") << QPoint(100, 67) << 120;
    QTest::newRow("upper right: yellow") << QPoint(190, 67) << 60;
    QTest::newRow("between red and yellow") << QPoint(220, 102) << 30;
}

void ColorSelectionTest::pickIsTheShownColourAtTheDot()
{
    QFETCH(QPoint, at);
    QFETCH(int, hue);
    QSignalSpy picks(mWheel, &ColorSelection::currentColorChanged);

    press(mWheel, at);
    release(mWheel, at);
    QCOMPARE(picks.count(), 1);
    const QColor picked = picks.at(0).at(0).value<QColor>();
    QVERIFY(picked.isValid());
    QCOMPARE(picked, mWheel->pickedColor());
    // Exactly what the wheel shows at the dot, now that the pointer is there.
    QCOMPARE(picked.rgb(), shownAt(mWheel, mWheel->dotPixel()).rgb());
    QVERIFY2(hueDistance(picked.hue(), hue) <= 8,
             qPrintable(QStringLiteral("%1 has hue %2").arg(picked.name()).arg(picked.hue())));
    QCOMPARE(picked.hsvSaturation(), 255);
}

void ColorSelectionTest::setAngleDoesNotArm()
{
    QSignalSpy picks(mWheel, &ColorSelection::currentColorChanged);
    mWheel->setAngle(90);
    QCOMPARE(mWheel->angle(), 90.0);
    QVERIFY(!mWheel->isArmed());
    // The pointer is drawn where it was put: below the centre.
    QCOMPARE(mWheel->dotPixel(), QPoint(145, 145 + 93));

    // A stray click anywhere (a corner, another button) picks nothing and keeps the angle.
    for (const auto& click : {qMakePair(QPoint(5, 5), Qt::LeftButton), qMakePair(QPoint(145, 41), Qt::RightButton),
                              qMakePair(QPoint(280, 280), Qt::LeftButton)}) {
        press(mWheel, click.first, click.second);
        release(mWheel, click.first, click.second);
    }
    QCOMPARE(picks.count(), 0);
    QCOMPARE(mWheel->angle(), 90.0);

    // Only a press in the zone picks.
    press(mWheel, QPoint(145, 200));
    release(mWheel, QPoint(145, 200));
    QCOMPARE(picks.count(), 1);
}

QTEST_MAIN(ColorSelectionTest)
#include "ColorSelectionTest.moc"
