// The system information panel: pairs of name and value items, their colour drawn from
// the panel's generator, live values, edits to both items, deleting either half, device
// switches, and theme section 130 byte for byte.
#include "DispSystemInfoBox.h"

#include "DispColorSelectButton.h"
#include "DispFontSelectButton.h"
#include "DispNumberWidget.h"
#include "DispTextWidget.h"
#include "ListItemStrip.h"
#include "PanelRig.h"
#include "StreamBytes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSlider>

namespace {

using Rig = PanelRig<DispSystemInfoBox>;

// Counts pairs, not items: a full canvas holds 2 * 20 = 40 data items. The tests apply the same
// bound to adding and to loading.
constexpr int kLimit = 20;

// The seven fields of one number item in section 130.
StreamBytes& label(StreamBytes& s, const QString& name, const QString& text, double x, bool visible = true)
{
    // The chain writes the fields in the order the panel reads them back, so moving one call
    // shifts all that follow it. The stream comes back by reference for further chaining.
    return s.string(name)
        .f64(x).f64(0)
        .rgb(10, 20, 30)
        .pixelFont(QStringLiteral("Microsoft YaHei"), 22)
        .string(text)
        .f64(1.0)
        .boolean(visible);
}

// Writes the name item under an even number and its value item under the next odd one, so number 4
// gives data_8 and data_9. Four integers close the pair: the sensor kind first, then the three
// that the panel exposes as `further`.
StreamBytes& pair(StreamBytes& s, int number, qint32 kind = 0, const QString& caption = QStringLiteral("Name: "))
{
    label(s, QStringLiteral("data_%1").arg(2 * number), caption, 0);
    label(s, QStringLiteral("data_%1").arg(2 * number + 1), QStringLiteral("45°C"), 60);
    return s.i32(kind).i32(1).i32(11).i32(10);
}

// Does not cap the count, so a caller can build a section with more pairs than the panel takes.
// Numbering starts at 100, which makes the first names data_200 and data_201, and the kind wraps
// after 34.
QByteArray pairsSection(int count)
{
    StreamBytes s;
    s.i32(130).boolean(true).i32(count);
    for (int i = 0; i < count; ++i)
        pair(s, 100 + i, i % 35);
    return s.section();
}

} // namespace

// Qt Test runs the private slots one by one, and a slot ending in `_data` supplies the rows for
// its namesake. Panels and canvases live in local Rigs, so none carries over to the next test.
// Throughout, `item(i)` is the value half of pair i and `partner(i)` is the name half.
class DispSystemInfoBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void addMakesANamedPairInOneDrawnColour()
    {
        Rig rig;
        QRandomGenerator generator(1234);
        // Seeded like the panel's generator, so it replays the same draws and the expected colour
        // can be worked out without reading it from the panel. The panel must have its generator
        // before the first add.
        QRandomGenerator same(1234);
        rig.panel.setColorGenerator(&generator);
        QSignalSpy asks(&rig.panel, &DispSystemInfoBox::updateAttribute);
        rig.add();
        QCOMPARE(asks.count(), 1);
        auto* value = rig.item<DispNumberWidget>(0);
        auto* name = rig.partner<DispNumberWidget>(0);
        QVERIFY(value && name && value != name);
        QVERIFY(name->objectName().startsWith(QStringLiteral("data_")));
        QVERIFY(value->objectName().startsWith(QStringLiteral("data_")));
        QCOMPARE(name->text(), QStringLiteral("Name: "));
        QCOMPARE(name->pos(), QPointF(0, 0));
        QCOMPARE(value->pos(), QPointF(name->labelSize().width(), 0));
        QVERIFY(name->labelSize().width() > 0);
        // The name item is bound to no sensor, which is why a live update leaves its caption
        // alone, while the value item starts on kind 0.
        QCOMPARE(name->sensorItem(), int(DispNumberWidget::kUnbound));
        QCOMPARE(value->sensorItem(), 0);
        // The draws go into named variables because C++ does not fix the order in which function
        // arguments are evaluated, and the order decides the colour.
        const quint32 first = same.generate();
        const quint32 second = same.generate();
        const quint32 third = same.generate();
        // The draws fill the colour backwards: the third is red, the second green, the first blue.
        // The remainder by 255 gives 0 to 254, so a draw of 255 becomes 0.
        const QColor drawn(int(third % 255), int(second % 255), int(first % 255));
        QCOMPARE(DispSystemInfoBox::colorFromDraws(first, second, third), drawn);
        QCOMPARE(name->color(), drawn);
        QCOMPARE(value->color(), drawn);
        QCOMPARE(rig.panel.colorButton()->color(), drawn);
        QCOMPARE(value->font().pixelSize(), 22);
        QCOMPARE(name->font().family(), QStringLiteral("Microsoft YaHei"));
        QVERIFY(value->isSelected() && !name->isSelected());
        QCOMPARE(rig.panel.entryAt(0).further, (std::array<int, 3>{1, 11, 10}));
        QCOMPARE(rig.button(0)->text(), QStringLiteral("Sensor"));
        auto* strip = qobject_cast<ListItemStrip*>(rig.panel.strip());
        QVERIFY(strip);
        QCOMPARE(strip->rowTexts(), (QStringList{"newButton", "addButton"}));
        // The page shows the new pair.
        QCOMPARE(rig.panel.nameField()->text(), QStringLiteral("Name: "));
        QVERIFY(rig.panel.displayNameBox()->isChecked());
        QCOMPARE(rig.panel.kindList()->currentIndex(), 0);

        // Twenty pairs at most; the next "Add" still asks.
        rig.add(kLimit);
        // One pair exists already, so of these 20 adds 19 succeed and the last is refused. The
        // signal still counts 1 + 20 = 21, because it is emitted even when nothing is added.
        QCOMPARE(asks.count(), kLimit + 1);
        QCOMPARE(rig.panel.itemCount(), kLimit);
        QCOMPARE(rig.a.dataItems().size(), 2 * kLimit);
    }

    void valueItemsShowLiveReadings()
    {
        Rig rig;
        // Kind 0 is bound to the first reading and kind 9 to the second. The value 45.9 tells
        // cutting from rounding: the item must show 45, where rounding would give 46.
        setSensorLists({fixtureReading(45.9, QStringLiteral("°C")), fixtureReading(37.0, QStringLiteral("%"))},
                       {fixtureBinding(0, 0), fixtureBinding(9, 1)});
        rig.add();
        emit rig.sensors->updateDisplayData();
        QCOMPARE(rig.item<DispNumberWidget>(0)->text(), QStringLiteral("45°C"));
        QCOMPARE(rig.partner<DispNumberWidget>(0)->text(), QStringLiteral("Name: "));
        rig.panel.kindList()->setCurrentIndex(9);
        QCOMPARE(rig.panel.kindList()->currentText(), QStringLiteral("GPU Usage"));
        QCOMPARE(rig.panel.entryAt(0).sensorKind, 9);
        // The new kind's value at once, not the old one's until the next pass.
        QCOMPARE(rig.item<DispNumberWidget>(0)->text(), QStringLiteral("37%"));
        emit rig.sensors->updateDisplayData();
        QCOMPARE(rig.item<DispNumberWidget>(0)->text(), QStringLiteral("37%"));
    }

    void editsReachBothItems()
    {
        Rig rig;
        rig.add(2);
        // After two adds the newer pair is current, so the edits below must land on pair 1 and
        // leave pair 0 as it was.
        auto* value = rig.item<DispNumberWidget>(1);
        auto* name = rig.partner<DispNumberWidget>(1);
        rig.panel.nameField()->setText(QStringLiteral("Fan"));
        QCOMPARE(name->text(), QStringLiteral("Fan"));
        emit rig.panel.colorButton()->colorChanged(Qt::cyan);
        QCOMPARE(value->color(), QColor(Qt::cyan));
        QCOMPARE(name->color(), QColor(Qt::cyan));
        // The font is built with a point size of 14, yet the items must report 14 pixels: the
        // panel carries the number over as a pixel size.
        const QFont chosen(QStringLiteral("DejaVu Sans"), 14);
        emit rig.panel.fontButton()->fontChanged(chosen);
        QCOMPARE(value->font().pixelSize(), 14);
        QCOMPARE(name->font().pixelSize(), 14);
        rig.panel.opacitySlider()->setValue(40);
        QCOMPARE(rig.panel.opacityLabel()->text(), QStringLiteral("40%"));
        QCOMPARE(value->opacity(), 0.4);
        QCOMPARE(name->opacity(), 0.4);

        // "Display Name:" hides the name alone; the switch shows it again.
        rig.panel.displayNameBox()->setChecked(false);
        QVERIFY(!name->isVisible() && value->isVisible());
        // Going to the other pair and back makes the page reload, so the cleared box must come
        // from pair 1 itself and not be left over on the page.
        rig.button(0)->click();
        rig.button(1)->click();
        QVERIFY(!rig.panel.displayNameBox()->isChecked());
        // Turning the switch off and on again overrides the cleared name box: the off step hides
        // both halves, and the on step shows the name that was hidden by itself.
        rig.panel.switchBox()->setChecked(false);
        QVERIFY(!value->isVisible() && !rig.partner(0)->isVisible());
        rig.panel.switchBox()->setChecked(true);
        QVERIFY(name->isVisible());
        QCOMPARE(rig.partner<DispNumberWidget>(0)->text(), QStringLiteral("Name: "));
    }

    void theSwitchPassesOverOtherKindsNamedLikeIt()
    {
        Rig rig;
        rig.add();
        // This widget's name shares the "data_" prefix with the pair items but its type differs,
        // so the prefix alone does not identify a pair half. The switch must still reach both real
        // halves with it on the canvas.
        rig.a.addTextWidget(QStringLiteral("data_text"), QPointF());
        rig.panel.switchBox()->setChecked(false);
        QVERIFY(!rig.item(0)->isVisible() && !rig.partner(0)->isVisible());
    }

    // Filling the page moves its controls, and their change signals must not write back to the
    // pair being shown. Comparing the saved bytes after several clicks would reveal any such
    // write.
    void showingAPairChangesNothingOnIt()
    {
        StreamBytes s;
        s.i32(130).boolean(true).i32(2);
        pair(s, 1, 34);
        pair(s, 2, 3);
        // Each pair's name item is made first, beneath its value item.
        s.stacking({1, 0, 3, 2});
        const QByteArray section = s.section();
        Rig rig;
        QVERIFY(rig.panel.loadData(payloadOf(section)));
        rig.button(0)->click();
        rig.button(1)->click();
        rig.button(0)->click();
        QCOMPARE(rig.panel.kindList()->currentIndex(), 34);
        QCOMPARE(rig.panel.entryAt(0).sensorKind, 34);
        // A kind no binding carries keeps the saved text.
        emit rig.sensors->updateDisplayData();
        QCOMPARE(rig.item<DispNumberWidget>(0)->text(), QStringLiteral("45°C"));
        QCOMPARE(rig.panel.saveData(), section);

        Rig opaque;
        // The second pair is current after this, so the click on button 0 below really changes the
        // pair shown.
        opaque.add(2);
        // In floating point 0.29 * 100 comes out just under 29, so cutting it off would put the
        // slider at 28. Were that written back, the items would drop to 0.28.
        opaque.item(0)->setOpacity(0.29);
        opaque.partner(0)->setOpacity(0.29);
        opaque.button(0)->click();
        QCOMPARE(opaque.panel.opacitySlider()->value(), 29);
        QCOMPARE(opaque.item(0)->opacity(), 0.29);
        QCOMPARE(opaque.partner(0)->opacity(), 0.29);
    }

    // The rows cover a selection holding one half, the other half, or both.
    void deletingEitherHalfTakesThePair_data()
    {
        QTest::addColumn<bool>("selectValue");
        QTest::addColumn<bool>("selectName");
        QTest::newRow("value item") << true << false;
        QTest::newRow("name item") << false << true;
        QTest::newRow("both") << true << true;
    }

    void deletingEitherHalfTakesThePair()
    {
        QFETCH(bool, selectValue);
        QFETCH(bool, selectName);
        Rig rig;
        rig.add(3);
        rig.partner<DispNumberWidget>(0)->setText(QStringLiteral("Kept"));
        // A QPointer turns null once its object is destroyed, so the check below proves that both
        // halves were deleted and not merely taken off the canvas.
        QPointer<QGraphicsObject> value(rig.item(2));
        QPointer<QGraphicsObject> name(rig.partner(2));
        QList<QGraphicsItem*> selected;
        if (selectValue)
            selected.append(value.data());
        if (selectName)
            selected.append(name.data());
        // With both halves selected the same pair is named twice, yet it must go just once: 3
        // pairs become 2, leaving 4 items.
        rig.deleteByKey(selected);
        QVERIFY(value.isNull() && name.isNull());
        QCOMPARE(rig.panel.itemCount(), 2);
        QCOMPARE(rig.a.dataItems().size(), 4);
        QCOMPARE(rig.panel.currentIndex(), 0);
        // The page shows the pair now current; what is typed goes to its name.
        QCOMPARE(rig.panel.nameField()->text(), QStringLiteral("Kept"));
        rig.panel.nameField()->setText(QStringLiteral("CPU"));
        QCOMPARE(rig.partner<DispNumberWidget>(0)->text(), QStringLiteral("CPU"));
        QCOMPARE(rig.partner<DispNumberWidget>(1)->text(), QStringLiteral("Name: "));
    }

    void theMenuDeletesBothItems()
    {
        Rig rig;
        rig.add(2);
        rig.button(1)->click();
        // Gives the doomed pair a kind unlike that of pair 0, so the final check shows that the
        // page was refilled from the surviving pair.
        rig.panel.kindList()->setCurrentIndex(9);
        QPointer<QGraphicsObject> value(rig.item(1));
        QPointer<QGraphicsObject> name(rig.partner(1));
        rig.deleteByMenu(1);
        QVERIFY(value.isNull() && name.isNull());
        QCOMPARE(rig.panel.itemCount(), 1);
        QCOMPARE(rig.panel.kindList()->currentIndex(), 0);
    }

    void theCanvasReportsEitherHalf()
    {
        Rig rig;
        rig.add(2);
        // The spy is created after the adds, which emit the same signal, so the count of 2 covers
        // just the two canvas selections.
        QSignalSpy asks(&rig.panel, &DispSystemInfoBox::updateAttribute);
        emit rig.a.currentSelectItem(rig.partner<DispNumberWidget>(0)->proxy());
        QCOMPARE(rig.panel.currentIndex(), 0);
        emit rig.a.currentSelectItem(rig.item<DispNumberWidget>(1)->proxy());
        QCOMPARE(rig.panel.currentIndex(), 1);
        QCOMPARE(asks.count(), 2);
    }

    void eachCanvasKeepsItsPairsAndSwitch()
    {
        Rig rig;
        rig.add(3);
        rig.panel.kindList()->setCurrentIndex(7);
        // Keeps the pointers, so the comparison after coming back demands the very same objects
        // and not rebuilt copies.
        const QList<QGraphicsObject*> onA = rig.items();
        rig.panel.switchBox()->setChecked(false);
        rig.panel.switchScene(&rig.b);
        QCOMPARE(rig.panel.itemCount(), 0);
        // The panel now shows the empty second canvas, while the count of 3 stays in the first
        // canvas's own block, from which the panel restores it later.
        QCOMPARE(rig.a.systemInfoBlock.itemCount, 3);
        rig.add(2);
        rig.panel.switchScene(&rig.a);
        QCOMPARE(rig.items(), onA);
        QVERIFY(!rig.panel.isSwitchedOn());
        QCOMPARE(rig.panel.currentIndex(), 2);
        QCOMPARE(rig.panel.entryAt(2).sensorKind, 7);
        QCOMPARE(rig.panel.kindList()->currentIndex(), 7);
        QVERIFY(rig.partner(0) && rig.partner(0)->scene() == &rig.a);
        rig.panel.switchScene(&rig.b);
        QCOMPARE(rig.panel.itemCount(), 2);
        QVERIFY(rig.panel.isSwitchedOn());
    }

    void sectionBytes()
    {
        Rig empty;
        // The leading length is little-endian and counts its own four bytes: 4 + 4 + 1 + 4 = 13,
        // or 0d. The section number 130 (82 in hex) and the count are big-endian.
        QCOMPARE(empty.panel.saveData().toHex(), QByteArray("0d000000" "00000082" "00" "00000000"));

        StreamBytes s;
        s.i32(130).boolean(true).i32(2);
        pair(s, 4, 9, QStringLiteral("显卡温度"));
        label(s, QStringLiteral("data_20"), QStringLiteral("CPU"), 0, false);
        label(s, QStringLiteral("data_21"), QStringLiteral("12%"), 50);
        // The kind is 2 and the other three differ from each other and from the defaults, one
        // being negative, so a swapped or unsigned field would show up.
        s.i32(2).i32(5).i32(-6).i32(7);
        s.stacking({1, 0, 3, 2});
        const QByteArray golden = s.section();
        Rig rig;
        QVERIFY(rig.panel.loadData(payloadOf(golden)));
        QCOMPARE(rig.panel.itemCount(), 2);
        QCOMPARE(rig.partner<DispNumberWidget>(0)->text(), QStringLiteral("显卡温度"));
        QCOMPARE(rig.item<DispNumberWidget>(0)->sensorItem(), 9);
        QCOMPARE(rig.panel.entryAt(1).further, (std::array<int, 3>{5, -6, 7}));
        // A name saved hidden stays hidden with the switch on.
        QVERIFY(rig.panel.isSwitchedOn());
        QVERIFY(!rig.partner(1)->isVisible());
        QCOMPARE(rig.panel.saveData().toHex(), golden.toHex());
        QCOMPARE(rig.a.systemInfoBlock.itemCount, 2);
        // The page takes colour, font and opacity from the last name item.
        QCOMPARE(rig.panel.nameField()->text(), QStringLiteral("CPU"));
        QVERIFY(!rig.panel.displayNameBox()->isChecked());
        QCOMPARE(rig.panel.colorButton()->color(), QColor(10, 20, 30));
    }

    void oversizedAndForeignSections()
    {
        Rig rig;
        // Loading 21 pairs reports failure but is not undone: the first 20 stay on the canvas and
        // remain usable.
        QVERIFY(!rig.panel.loadData(payloadOf(pairsSection(21))));
        QCOMPARE(rig.panel.itemCount(), kLimit);
        QCOMPARE(rig.a.dataItems().size(), 2 * kLimit);
        for (int i = 0; i < kLimit; ++i) {
            // Pair i was written as number 100 + i, so its name item is data_200 for i = 0 and
            // data_238 for i = 19. Loading keeps these names.
            QCOMPARE(rig.partner(i)->objectName(), QStringLiteral("data_%1").arg(2 * (100 + i)));
            QCOMPARE(rig.panel.entryAt(i).sensorKind, i % 35);
        }
        // The count sits after the length (bytes 0 to 3), the section number (4 to 7) and the flag
        // (8), so it starts at byte 9. It must be the 20 pairs held, not the 21 read.
        QCOMPARE(rig.panel.saveData().mid(9, 4), StreamBytes().i32(kLimit).bytes());

        StreamBytes s;
        s.i32(130).boolean(true).i32(1);
        // This name lacks the "data_" prefix. The load still succeeds, but the item gets a new
        // name with the prefix, while the well-named value item keeps data_9.
        label(s, QStringLiteral("date_3"), QStringLiteral("a"), 0);
        label(s, QStringLiteral("data_9"), QStringLiteral("b"), 0);
        s.i32(0).i32(1).i32(11).i32(10);
        Rig foreign;
        QVERIFY(foreign.panel.loadData(payloadOf(s.section())));
        QVERIFY(foreign.partner(0)->objectName().startsWith(QStringLiteral("data_")));
        QCOMPARE(foreign.item(0)->objectName(), QStringLiteral("data_9"));
        QVERIFY(foreign.a.dateItems().isEmpty());
    }

    // The panel looks its texts up under two contexts: the title uses the class name when built
    // and the lower-case one after a language change. `sendEvent` delivers at once, so the new
    // texts can be checked on the next line.
    void textsFollowTheirContexts()
    {
        ContextTranslator translator;
        QCoreApplication::installTranslator(&translator);
        {
            Rig rig;
            QCOMPARE(rig.panel.titleLabel()->text(), QStringLiteral("DispSystemInfoBox:System Info"));
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(&rig.panel, &change);
            QCOMPARE(rig.panel.titleLabel()->text(), QStringLiteral("dispsysteminfobox:System Info"));
            QCOMPARE(rig.panel.kindList()->itemText(34), QStringLiteral("dispsysteminfobox:FPS"));
            QCOMPARE(rig.panel.nameField()->placeholderText(), QStringLiteral("dispsysteminfobox:Input Item Name"));
        }
        // The inner block has already destroyed the panel here, so removing the translator cannot
        // reach it.
        QCoreApplication::removeTranslator(&translator);
    }

    // Every text of the panel and its page has a translation (see checkEveryTextTranslated).
    void everyTextHasATranslation()
    {
        // "Sensor" names the kind on each item button in every language; "FPS" is French too.
        checkEveryTextTranslated<Rig>(QStringLiteral(TREVKA_QM_DIR "/fr_FR.qm"), {"Sensor", "FPS"});
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_MAIN(DispSystemInfoBoxTest)
#include "DispSystemInfoBoxTest.moc"
