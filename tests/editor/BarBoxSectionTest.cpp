// The bar panel's theme section 134: golden bytes, save, load and save again, the further
// integers, damaged sections, absurd style sizes, and names and styles of other kinds.
#include "DispBarBox.h"

#include "BarRig.h"
#include "BarStyleRecord.h"
#include "BaseInfoConfig.h"
#include "DispColorSelectButton.h"
#include "DispNumberWidget.h"
#include "DispProgressBar.h"
#include "DispProgressBarWidget.h"
#include "DispScene.h"
#include "FakeThemeDialogs.h"
#include "ListItemStrip.h"
#include "PanelRig.h"
#include "StreamBytes.h"
#include "ThemeLibrary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

#include <functional>
#include <limits>

// Feeds hand-built or saved section bytes to the bar panel and compares the bars, the page and the
// bytes of the next save with what went in. Most tests save from one rig and load into a second,
// fresh one, so a value that survives must have travelled in the bytes and not in leftover panel
// state. The damaged and absurd inputs are also saved again, since whatever the panel accepts has
// to produce a consistent section.
class BarBoxSectionTest : public QObject
{
    Q_OBJECT

private slots:
    void sectionGoldenBytes()
    {
        BarRig rig;
        rig.add();
        // A fixed name keeps the golden bytes independent of the name the panel gives a new bar.
        rig.bar(0)->setObjectName(QStringLiteral("progress_bar_7"));
        const QByteArray golden =
            StreamBytes().i32(134).boolean(true).i32(1).raw(newBarGroup(QStringLiteral("progress_bar_7"))).stacking({0}).section();
        // Compared as hex so that a mismatch prints readable bytes.
        QCOMPARE(rig.panel.saveData().toHex(), golden.toHex());

        BarRig other;
        QVERIFY(other.panel.loadData(payloadOf(golden)));
        QCOMPARE(other.bar(0)->objectName(), QStringLiteral("progress_bar_7"));
        QCOMPARE(other.panel.saveData().toHex(), golden.toHex());
        QCOMPARE(other.a.barBlock.itemCount, 1);

        BarRig empty;
        // Thirteen bytes in all: the little-endian length 0x0d, which counts itself, the
        // big-endian tag 0x86 (134), the switch, off while no bar was added, and a count of zero.
        // No stacking data follows when there are no bars.
        QCOMPARE(empty.panel.saveData().toHex(), QByteArray("0d00000000000086" "00" "00000000"));
    }

    void sectionSavesLoadsAndSavesTheSame()
    {
        BarRig rig;
        rig.add(2);
        makeDistinct(rig, 0);
        rig.panel.directionList()->setCurrentIndex(3);
        rig.bar(0)->setPos(33, 44);
        // A hidden bar must still be written and come back hidden, not be dropped from the count.
        rig.bar(1)->setVisible(false);
        const QByteArray first = rig.panel.saveData();

        BarRig other;
        QVERIFY(other.panel.loadData(payloadOf(first)));
        QCOMPARE(other.panel.itemCount(), 2);
        // Saved before any bar is selected, so the match does not depend on the page's fields
        // having been filled.
        QCOMPARE(other.panel.saveData(), first);
        QCOMPARE(other.bar(0)->pos(), QPointF(33, 44));
        QVERIFY(!other.bar(1)->isVisible());
        // The maximum comes back from the style record; the page shows it once selected.
        QCOMPARE(other.panel.entryAt(0).maximum, 250);
        QCOMPARE(other.widget(0)->maxValue(), 250.0f);
        other.button(0)->click();
        QCOMPARE(other.panel.maxValueField()->text(), QStringLiteral("250"));
        QCOMPARE(other.panel.directionList()->currentText(), QStringLiteral("270"));
        QCOMPARE(other.panel.sensorList()->currentIndex(), 5);
        QCOMPARE(other.widget(0)->size(), QSize(150, 150));
    }

    void furtherIntegersFollowTheSensorKind()
    {
        // Kind 12 is followed by three more integers, one of them negative to show that they are
        // read as signed.
        BarRig rig;
        QVERIFY(rig.panel.loadData(payloadOf(StreamBytes()
                                                 .i32(134).boolean(false).i32(1)
                                                 .string(QStringLiteral("progress_bar_3"))
                                                 .f64(0).f64(0).f64(100).f64(100)
                                                 .byteArray(BarStyleRecord().encode())
                                                 .f64(1.0).boolean(false)
                                                 .i32(12).i32(5).i32(-6).i32(7)
                                                 .section())));
        QCOMPARE(rig.panel.entryAt(0).sensorKind, 12);
        QCOMPARE(rig.panel.entryAt(0).further, (std::array<int, 3>{5, -6, 7}));
        QCOMPARE(rig.bar(0)->sensorItem(), 12);
        // Loading a bar must not turn on a section that was stored as off.
        QVERIFY(!rig.panel.isSwitchedOn());
        const QByteArray saved = rig.panel.saveData();
        // The last 28 bytes are the kind and its three integers, 16 bytes, then the 12 bytes of
        // stacking data for one bar.
        QCOMPARE(saved.right(28), StreamBytes().i32(12).i32(5).i32(-6).i32(7).stacking({0}).bytes());
    }

    void damagedSectionsStopAtTheFault_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("bars");
        QTest::newRow("21 groups") << payloadOf(barsSection(21, 21)) << kLimit;
        // The count promises over two billion groups but the data holds one: reading has to end
        // with the data, not with the count.
        QTest::newRow("count 0x7FFFFFFF, one group") << payloadOf(barsSection(0x7FFFFFFF, 1)) << 1;
        QByteArray cut = payloadOf(barsSection(2, 2));
        // Dropping 30 bytes from the end reaches into the second group, so only the first is
        // complete.
        cut.chop(30);
        QTest::newRow("second group cut short") << cut << 1;
        QTest::newRow("empty payload") << QByteArray() << 0;

        // The first group is sound and the second has a NaN as its first coordinate, so one bar is
        // expected.
        StreamBytes nanRect;
        nanRect.i32(134).boolean(true).i32(2).raw(newBarGroup(QStringLiteral("progress_bar_100")))
            .string(QStringLiteral("progress_bar_101")).f64(std::numeric_limits<double>::quiet_NaN()).f64(0)
            .f64(100).f64(100).byteArray(BarStyleRecord().encode()).f64(1).boolean(true).i32(0).i32(1).i32(11).i32(10);
        QTest::newRow("rectangle not a number") << payloadOf(nanRect.section()) << 1;

        // Here the fault is in the only group, so no bar may remain, although its name, rectangle
        // and style were readable.
        StreamBytes nanOpacity;
        nanOpacity.i32(134).boolean(true).i32(1).string(QStringLiteral("progress_bar_100")).f64(0).f64(0).f64(100)
            .f64(100).byteArray(BarStyleRecord().encode()).f64(std::numeric_limits<double>::infinity())
            .boolean(true).i32(0).i32(1).i32(11).i32(10);
        QTest::newRow("opacity infinite") << payloadOf(nanOpacity.section()) << 0;
    }

    void damagedSectionsStopAtTheFault()
    {
        QFETCH(QByteArray, payload);
        QFETCH(int, bars);
        BarRig rig;
        // The return value is left unchecked; what counts is which bars remain.
        rig.panel.loadData(payload);
        QCOMPARE(rig.panel.itemCount(), bars);
        // The canvas is counted as well as the panel, so a bar begun for a faulty group cannot
        // linger there unnoticed.
        QCOMPARE(rig.a.barItems().size(), bars);
        // The groups are named from 100 upwards, so with one bar kept the last must be
        // "progress_bar_100": the groups before the fault stay, in order.
        if (bars > 0)
            QCOMPARE(rig.bar(bars - 1)->objectName(), QStringLiteral("progress_bar_%1").arg(100 + bars - 1));
        // The count sits at offset 9, after the length (4), the tag (4) and the switch (1). It
        // must be the number of bars kept, not the number the damaged section claimed.
        QCOMPARE(rig.panel.saveData().mid(9, 4), StreamBytes().i32(bars).bytes());
    }

    // A style record with sides and an angle no canvas can show, but that fit the bar's
    // floats: held to the canvas's bounds when read, so that the bar keeps its place and
    // the theme saved from it loads again.
    void absurdStyleSizesSurviveASave_data()
    {
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("thickness");
        QTest::addColumn<double>("angle");
        // 3e38 is just below the largest float, about 3.4e38, but far beyond the range of an int,
        // so it has to be bounded before it becomes a pixel size.
        QTest::newRow("3e38 by 3e38") << 3e38 << 3e38 << 0.0;
        QTest::newRow("angle 1e30") << 100.0 << 30.0 << 1e30;
        QTest::newRow("thickness -30") << 100.0 << -30.0 << 90.0;
        QTest::newRow("all at once") << 3e38 << -30.0 << -1e30;
    }

    void absurdStyleSizesSurviveASave()
    {
        QFETCH(double, length);
        QFETCH(double, thickness);
        QFETCH(double, angle);
        BarStyleRecord style;
        style.length = length;
        style.height = thickness;
        style.angle = angle;
        const QByteArray section = StreamBytes()
                                       .i32(134).boolean(true).i32(1)
                                       .string(QStringLiteral("progress_bar_9"))
                                       .f64(40).f64(270).f64(100).f64(100)
                                       .byteArray(style.encode())
                                       .f64(1.0).boolean(true).i32(3).i32(1).i32(11).i32(10)
                                       .section();
        BarRig rig;
        QVERIFY(rig.panel.loadData(payloadOf(section)));
        QCOMPARE(rig.panel.itemCount(), 1);
        // Selecting the bar first means that the sizes are measured after the page has taken up
        // its values.
        rig.button(0)->click();
        for (int side : {rig.widget(0)->width(), rig.widget(0)->height(), rig.widget(0)->barLength(),
                         rig.widget(0)->barHeight()})
            QVERIFY2(side >= 0 && side <= 8192, qPrintable(QString::number(side)));
        // The angle must end up within one turn, 360 excluded, even from 1e30 or -1e30.
        QVERIFY(rig.widget(0)->angle() >= 0 && rig.widget(0)->angle() < 360);
        const QByteArray saved = rig.panel.saveData();

        BarRig again;
        QVERIFY(again.panel.loadData(payloadOf(saved)));
        QCOMPARE(again.panel.itemCount(), 1);
        QCOMPARE(again.bar(0)->pos(), rig.bar(0)->pos());
        // The second save equals the first, so bounding is stable: values already held to the
        // limits are not changed again by another load.
        QCOMPARE(again.panel.saveData(), saved);
    }

    void storedNamesAndStylesOfOtherKindsAreNotTaken()
    {
        // Two names with the prefixes of other item kinds and an empty one: each bar must get a
        // "progress_bar_" name instead, and the canvas must not list it as an icon or an arc.
        for (const QString& stored : {QStringLiteral("image_ico"), QStringLiteral("arc_3"), QString()}) {
            BarRig rig;
            QVERIFY(rig.panel.loadData(payloadOf(StreamBytes().i32(134).boolean(true).i32(1).raw(newBarGroup(stored)).section())));
            QVERIFY2(rig.bar(0)->objectName().startsWith(QStringLiteral("progress_bar_")), qPrintable(stored));
            QVERIFY(rig.a.iconItems().isEmpty());
            QVERIFY(rig.a.arcItems().isEmpty());
        }
        // A bad style record: the bar keeps its defaults, the rest of the group applies.
        BarRig rig;
        QByteArray badStyle = BarStyleRecord().encode();
        // Four bytes inside an otherwise valid record are overwritten, so its length stays right
        // and only the content is bad.
        badStyle.replace(66, 4, QByteArray::fromHex("7fffffff"));
        QVERIFY(rig.panel.loadData(payloadOf(StreamBytes()
                                                 .i32(134).boolean(true).i32(1)
                                                 .string(QStringLiteral("progress_bar_9"))
                                                 .f64(12).f64(0).f64(60).f64(60)
                                                 .byteArray(badStyle)
                                                 .f64(0.5).boolean(true).i32(3).i32(1).i32(11).i32(10)
                                                 .section())));
        // Equality with a default record shows that nothing from the bad one was applied, not even
        // the fields before the damage.
        QCOMPARE(rig.widget(0)->saveSettings(QString()), BarStyleRecord().encode());
        QCOMPARE(rig.bar(0)->pos(), QPointF(12, 0));
        // The size comes from the group's rectangle, 60 by 60, which still applies without a
        // usable style.
        QCOMPARE(rig.widget(0)->size(), QSize(60, 60));
        QCOMPARE(rig.panel.entryAt(0).maximum, 100);
    }
};

QTEST_MAIN(BarBoxSectionTest)
#include "BarBoxSectionTest.moc"
