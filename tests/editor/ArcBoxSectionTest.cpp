// The arc panel's theme section 133: golden bytes, save, load and save again, the further
// integers and the switch, damaged sections, the limit, and names of other kinds.
#include "DispArcBox.h"

#include "ArcRig.h"
#include "ArcStyleRecord.h"
#include "DebugLog.h"
#include "DispArcWidget.h"
#include "DispCircularProgressBar.h"
#include "DispColorSelectButton.h"
#include "DispFontSelectButton.h"
#include "DispNumberWidget.h"
#include "DispScene.h"
#include "ListItemStrip.h"
#include "SensorListFixture.h"
#include "StreamBytes.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGraphicsProxyWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTranslator>
#include <QtTest>

#include <limits>
#include <memory>

// Loads theme section 133 into the panel of an ArcRig and checks the outcome in the panel's
// entries and controls, in the items on canvas a and in the bytes saved again. Sections are
// written out by StreamBytes helpers or saved by another panel, and payloadOf() makes of them what
// loadData() takes. Every test builds its own rigs, so no arcs carry over from one to the next.
// The damaged sections are rows of a table run through one body.
class ArcBoxSectionTest : public QObject
{
    Q_OBJECT

private slots:
    // Compares with bytes written by hand, because a round trip alone would still pass if reader
    // and writer changed in the same way.
    void sectionGoldenBytes()
    {
        ArcRig rig;
        const QByteArray golden = oneArcSection(true);
        // Attached before the load, since a spy counts only what is emitted after it exists.
        QSignalSpy asks(&rig.panel, &DispArcBox::updateAttribute);
        QVERIFY(rig.panel.loadData(payloadOf(golden)));
        QCOMPARE(asks.count(), 1);
        QCOMPARE(rig.panel.itemCount(), 1);
        DispArcWidget* arc = rig.arc(0);
        QCOMPARE(arc->objectName(), QStringLiteral("arc_7"));
        QCOMPARE(arc->pos(), QPointF(10, 20));
        QCOMPARE(rig.panel.saveData().toHex(), golden.toHex());
        QCOMPARE(rig.a.arcBlock.itemCount, 1);

        // A new arc made by "Add" writes the same bytes once named and placed the same.
        ArcRig fresh;
        // Only name and position are set afterwards. The size of 80, the red text, the integers 1,
        // 11, 10 and the switch being on must all come from "Add" itself.
        fresh.add();
        fresh.arc(0)->setObjectName(QStringLiteral("arc_7"));
        fresh.arc(0)->setPos(10, 20);
        QCOMPARE(fresh.panel.saveData().toHex(), golden.toHex());

        // The empty section: length 13, tag, switch, count 0.
        ArcRig empty;
        // The length counts its own four bytes: 4 + 4 for the tag + 1 for the switch + 4 for the
        // count = 13. It is stored low byte first, the tag high byte first.
        QCOMPARE(empty.panel.saveData().toHex(), QByteArray("0d00000000000085" "00" "00000000"));
    }

    void sectionSavesLoadsAndSavesTheSame()
    {
        ArcRig rig;
        // The second arc is the current one after this, so the fields below edit arc 1, while arc
        // 0 is changed directly on its item.
        rig.add(2);
        rig.panel.maxValueField()->setText(QStringLiteral("250"));
        rig.panel.sensorList()->setCurrentIndex(7);
        // Typed again after the sensor is chosen, so the 250 expected later does not depend on
        // what that choice does to the maximum.
        rig.panel.maxValueField()->setText(QStringLiteral("250"));
        rig.panel.sizeBox()->setValue(90);
        rig.arc(0)->setPos(33, 44);
        rig.arc(0)->setVisible(false);
        rig.arc(0)->setOpacity(0.25);
        rig.panel.entryAt(0);
        const QByteArray first = rig.panel.saveData();

        ArcRig other;
        other.panel.switchBox()->setChecked(true);
        QVERIFY(other.panel.loadData(payloadOf(first)));
        QCOMPARE(other.panel.itemCount(), 2);
        QCOMPARE(other.panel.saveData(), first);
        // The last arc loaded becomes the current one, which is why the fields below show the
        // values of arc 1.
        QCOMPARE(other.panel.currentIndex(), 1);
        QVERIFY(!other.arc(0)->isVisible());
        QCOMPARE(other.arc(0)->pos(), QPointF(33, 44));
        QCOMPARE(other.panel.entryAt(1).maximum, 250);
        QCOMPARE(other.panel.maxValueField()->text(), QStringLiteral("250"));
        QCOMPARE(other.panel.sensorList()->currentIndex(), 7);
        QCOMPARE(other.arc(1)->progressBar()->size(), QSize(90, 90));
    }

    void furtherIntegersAndTheSwitchTravel()
    {
        StreamBytes s;
        // The integers 5, -6, 7 differ from one another and from the usual 1, 11, 10, so a swap, a
        // reset or a lost sign would show.
        s.i32(133).boolean(false).i32(1)
            .string(QStringLiteral("arc_3")).f64(0).f64(0).f64(80).f64(80).rgb(1, 2, 3)
            .raw(newRingFontBytes()).byteArray(styleWithText(QColor(1, 2, 3)))
            .f64(1.0).boolean(false).i32(12).i32(5).i32(-6).i32(7);
        // Taken before stacking() is called on s: a section without that part still loads whole,
        // and the panel adds it when saving.
        const QByteArray section = s.section();
        ArcRig rig;
        QVERIFY(rig.panel.loadData(payloadOf(section)));
        QCOMPARE(rig.panel.entryAt(0).further, (std::array<int, 3>{5, -6, 7}));
        QCOMPARE(rig.panel.entryAt(0).sensorKind, 12);
        QCOMPARE(rig.arc(0)->sensorItem(), 12);
        // Saved with the switch off: the arcs come back hidden and the switch off.
        QVERIFY(!rig.panel.isSwitchedOn());
        QVERIFY(!rig.arc(0)->isVisible());
        QVERIFY(!rig.a.arcBlock.switchedOn);
        QCOMPARE(rig.panel.saveData(), s.stacking({0}).section());

        // No arcs: the switch stays as it was.
        ArcRig empty;
        empty.panel.switchBox()->setChecked(true);
        // A payload begins at the tag, without the four length bytes. Its switch byte is 00 while
        // the panel is on, so applying it would show.
        QVERIFY(empty.panel.loadData(QByteArray::fromHex("00000085" "00" "00000000")));
        QVERIFY(empty.panel.isSwitchedOn());
    }

    // "arcs" is how many arcs remain after the load and "whole" is what loadData() returns. Groups
    // read before a fault are kept.
    void damagedSectionsStopAtTheFault_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("arcs");
        QTest::addColumn<bool>("whole");
        // All 25 groups are present and sound, so only the limit of 20 can end the load.
        QTest::newRow("count above the limit") << payloadOf(arcsSection(25, 25)) << kLimit << false;
        // The load ends where the data does; the declared count must not decide how much is
        // reserved or repeated.
        QTest::newRow("count 0x7FFFFFFF, one group") << payloadOf(arcsSection(0x7FFFFFFF, 1)) << 1 << false;
        // Read as no arcs and not as a fault, even though a group follows.
        QTest::newRow("negative count") << payloadOf(arcsSection(-3, 1)) << 0 << true;
        QByteArray cut = payloadOf(arcsSection(2, 2));
        // A group ends in 25 bytes of opacity (8), visibility (1) and four integers (16), so
        // cutting 30 also reaches into the style record before them.
        cut.chop(30);
        QTest::newRow("second group cut short") << cut << 1 << false;
        QByteArray wrongTag = payloadOf(arcsSection(1, 1));
        // The tag is stored high byte first, so index 3 holds its low byte: 133 becomes 134.
        wrongTag[3] = char(134);
        QTest::newRow("another panel's tag") << wrongTag << 0 << false;
        QTest::newRow("empty payload") << QByteArray() << 0 << false;
        QTest::newRow("head only") << QByteArray::fromHex("00000085") << 0 << false;

        StreamBytes nan;
        nan.i32(133).boolean(true).i32(2);
        // A sound group comes first, to show that it survives the bad one. Both may be called
        // arc_100, as the test body expects that name when one arc is left.
        for (double opacity : {0.5, std::numeric_limits<double>::quiet_NaN()}) {
            nan.string(QStringLiteral("arc_100")).f64(0).f64(0).f64(80).f64(80).rgb(1, 2, 3)
                .raw(newRingFontBytes()).byteArray(ArcStyleRecord().encode())
                .f64(opacity).boolean(true).i32(0).i32(1).i32(11).i32(10);
        }
        QTest::newRow("opacity not a number") << payloadOf(nan.section()) << 1 << false;

        // 1e300 is a finite number, so a test for NaN or infinity would let it through; the size
        // needs an upper bound. The rest of the group is complete.
        StreamBytes hugeFont;
        hugeFont.i32(133).boolean(true).i32(1).string(QStringLiteral("arc_1")).f64(0).f64(0).f64(80).f64(80)
            .rgb(1, 2, 3).string(QStringLiteral("DejaVu Sans")).nullString().f64(1e300).i32(-1)
            .u8(5).u16(1).u8(0).u8(50).u8(0x10).u16(0).u8(1).i32(0).i32(0).u8(0).u8(0)
            .byteArray(ArcStyleRecord().encode()).f64(1).boolean(true).i32(0).i32(1).i32(11).i32(10);
        QTest::newRow("font of 1e300 points") << payloadOf(hugeFont.section()) << 0 << false;
    }

    void damagedSectionsStopAtTheFault()
    {
        QFETCH(QByteArray, payload);
        QFETCH(int, arcs);
        QFETCH(bool, whole);
        ArcRig rig;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(rig.panel.loadData(payload), whole);
        QCOMPARE(rig.panel.itemCount(), arcs);
        // The canvas is counted as well as the panel, so an item left behind by a group that
        // failed halfway would be noticed.
        QCOMPARE(rig.a.arcItems().size(), arcs);
        if (arcs > 0) {
            QCOMPARE(rig.a.arcBlock.itemCount, arcs);
            QCOMPARE(rig.panel.currentIndex(), arcs - 1);
            // The last group read is the last arc's, never one beyond the limit.
            QCOMPARE(rig.arc(arcs - 1)->objectName(), QStringLiteral("arc_%1").arg(100 + arcs - 1));
        }
        // What was loaded saves with a count equal to its groups.
        const QByteArray saved = rig.panel.saveData();
        // The count sits behind the length (4), the tag (4) and the switch (1), at offset 9.
        QCOMPARE(saved.mid(9, 4), StreamBytes().i32(arcs).bytes());
    }

    void aRepeatedSectionAddsUpToTheLimit()
    {
        ArcRig rig;
        QVERIFY(rig.panel.loadData(payloadOf(arcsSection(15, 15))));
        // Loading adds to the arcs already there. Fifteen leave room for five, so the second load
        // takes five groups and then reports failure, even though the section itself is sound.
        QVERIFY(!rig.panel.loadData(payloadOf(arcsSection(15, 15))));
        QCOMPARE(rig.panel.itemCount(), kLimit);
        QCOMPARE(rig.a.arcItems().size(), kLimit);
        QCOMPARE(rig.a.arcBlock.itemCount, kLimit);
        // Panel, canvas and the canvas's arcBlock each keep their own tally, and all must stop at
        // the same number.
        QCOMPARE(rig.a.arcBlock.entries.size(), kLimit);
        QCOMPARE(rig.panel.saveData().mid(9, 4), StreamBytes().i32(kLimit).bytes());
    }

    // A name of another kind, or a null one, does not fail the load: the arc is kept under an
    // "arc_" name, and the canvas lists it among the arcs and not among the bars.
    void onlyAnArcNameIsTaken()
    {
        for (const QString& stored : {QStringLiteral("progress_bar_3"), QStringLiteral("data_3"),
                                      QStringLiteral("image_background"), QString()}) {
            ArcRig rig;
            QVERIFY(rig.panel.loadData(payloadOf(oneArcSection(true, stored))));
            // The message gives the stored name, because a plain loop has no row name to tell
            // which case failed.
            QVERIFY2(rig.arc(0)->objectName().startsWith(QStringLiteral("arc_")), qPrintable(stored));
            QCOMPARE(rig.a.arcItems().size(), 1);
            QVERIFY(rig.a.barItems().isEmpty());
        }
    }
};

QTEST_MAIN(ArcBoxSectionTest)
#include "ArcBoxSectionTest.moc"
