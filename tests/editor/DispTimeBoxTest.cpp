// The date and time panel on a clock of the test's own: new dates, the "Date Type:" list
// and its fills, deletions, device switches, and theme section 131 byte for byte.
#include "DispTimeBox.h"

#include "BoxItemStrip.h"
#include "ClockOverride.h"
#include "DispColorSelectButton.h"
#include "DispDateWidget.h"
#include "DispFontSelectButton.h"
#include "ItemLanguage.h"
#include "PanelRig.h"
#include "StreamBytes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QSlider>

namespace {

using Rig = PanelRig<DispTimeBox>;

// Writes one date in the order the section stores it: name, x, y, colour, font, text, opacity,
// format index. Red, 22 pixels and opacity 1.0 are also what "Add" gives a date, so the same
// helper describes both loaded and newly made ones. A changed field order here must match the
// panel's, or every byte comparison below fails.
StreamBytes& dateGroup(StreamBytes& s, const QString& name, const QString& text, qint32 format, double y = 0)
{
    return s.string(name)
        .f64(0).f64(y)
        .rgb(255, 0, 0)
        .pixelFont(QStringLiteral("Microsoft YaHei"), 22)
        .string(text)
        .f64(1.0)
        .i32(format);
}

// Name and y both carry the group's place: group 3 is "date_103" at y = 3. A test can therefore
// tell from an item which group it came from.
QByteArray datesSection(int count)
{
    StreamBytes s;
    s.i32(131).boolean(true).i32(count);
    for (int i = 0; i < count; ++i)
        dateGroup(s, QStringLiteral("date_%1").arg(100 + i), QStringLiteral("2024/03/04"), 0, i);
    return s.section();
}

} // namespace

// Each slot builds its own rig, so no dates pass from one test to the next. The language source
// and the translator are process-wide, and the slots that set them put them back.
class DispTimeBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void addPutsTodayInRedAtTheTopLeft()
    {
        // The clock stands at Monday 4 March 2024, 09:05:07, which is what makes the expected
        // texts constant. Declared before the rig, it also outlives it.
        ClockOverride clock(mondayMorning());
        Rig rig;
        // The list shows another item's type before "Add".
        rig.panel.typeList()->setCurrentIndex(4);
        QSignalSpy asks(&rig.panel, &DispTimeBox::updateAttribute);
        rig.add();
        QCOMPARE(asks.count(), 1);
        auto* date = rig.item<DispDateWidget>(0);
        QVERIFY(date && date->scene() == &rig.a);
        QVERIFY(date->objectName().startsWith(QStringLiteral("date_")));
        QCOMPARE(date->pos(), QPointF(0, 0));
        QCOMPARE(date->text(), QStringLiteral("2024/03/04"));
        QCOMPARE(date->color(), QColor(255, 0, 0));
        QCOMPARE(date->font().pixelSize(), 22);
        QCOMPARE(rig.panel.entryAt(0).formatIndex, 0);
        QCOMPARE(rig.button(0)->text(), QStringLiteral("Date"));
        // QComboBox signals only a change of index. Had "Add" left the list at 4, choosing 4 again
        // below would signal nothing and the date would go on showing "2024/03/04".
        QCOMPARE(rig.panel.typeList()->currentIndex(), 0);
        // So choosing "HH:MM" now applies it.
        rig.panel.typeList()->setCurrentIndex(4);
        QCOMPARE(date->text(), QStringLiteral("09:05"));
        QCOMPARE(rig.panel.entryAt(0).formatIndex, 4);
        QCOMPARE(qobject_cast<BoxItemStrip*>(rig.panel.strip())->layout()->spacing(), 13);

        // One date exists already, so five more would make six; the panel stops at five.
        rig.add(5);
        QCOMPARE(asks.count(), 6);
        QCOMPARE(rig.panel.itemCount(), 5);
        QCOMPARE(rig.a.dateItems().size(), 5);
    }

    // The slot of the same name without "_data" runs once for each of these rows.
    void theTypeListSetsTheFormat_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("listText");
        QTest::addColumn<QString>("text");
        // The list text and the shown text are checked apart because they differ: the entry says
        // "YY", but the year is written with four digits.
        QTest::newRow("0") << 0 << "YY/MM/DD" << "2024/03/04";
        QTest::newRow("1") << 1 << "HH:MM:SS" << "09:05:07";
        QTest::newRow("2") << 2 << "Week" << "Mon";
        QTest::newRow("3") << 3 << "MM/DD" << "03/04";
        QTest::newRow("4") << 4 << "HH:MM" << "09:05";
    }

    void theTypeListSetsTheFormat()
    {
        QFETCH(int, index);
        QFETCH(QString, listText);
        QFETCH(QString, text);
        ClockOverride clock(mondayMorning());
        Rig rig;
        rig.add(2);
        // Moves the list away first, so that the next line is a real change. For index 0 it goes
        // 0, 1, 0; without the detour the list would already stand at 0 and signal nothing.
        rig.panel.typeList()->setCurrentIndex(index == 0 ? 1 : 0);
        rig.panel.typeList()->setCurrentIndex(index);
        QCOMPARE(rig.panel.typeList()->itemText(index), listText);
        QCOMPARE(rig.item<DispDateWidget>(1)->text(), text);
        QCOMPARE(rig.item<DispDateWidget>(1)->format(), DispTimeBox::formatAt(index));
        // Only the current date, the one added last, takes the new type.
        QCOMPARE(rig.item<DispDateWidget>(0)->text(), QStringLiteral("2024/03/04"));
        // Clicking the other item's button shows its type.
        rig.button(0)->click();
        QCOMPARE(rig.panel.typeList()->currentIndex(), 0);
        rig.button(1)->click();
        QCOMPARE(rig.panel.typeList()->currentIndex(), index);
    }

    void editsAndFills()
    {
        ClockOverride clock(mondayMorning());
        Rig rig;
        rig.add(2);
        auto* date = rig.item<DispDateWidget>(1);
        emit rig.panel.colorButton()->colorChanged(Qt::blue);
        QCOMPARE(date->color(), QColor(Qt::blue));
        // The font is given as 30 points, so its own pixelSize() is -1. The panel carries the
        // number over as 30 pixels, which the next line checks.
        emit rig.panel.fontButton()->fontChanged(QFont(QStringLiteral("DejaVu Sans"), 30));
        QCOMPARE(date->font().pixelSize(), 30);
        rig.panel.opacitySlider()->setValue(57);
        QCOMPARE(date->opacity(), 0.57);
        QCOMPARE(rig.panel.opacityLabel()->text(), QStringLiteral("57%"));
        rig.button(0)->click();
        QCOMPARE(rig.panel.opacitySlider()->value(), 100);
        QCOMPARE(rig.panel.colorButton()->color(), QColor(255, 0, 0));
        rig.button(1)->click();
        QCOMPARE(rig.panel.opacitySlider()->value(), 57);
        // The clicks moved the slider from 57 to 100 and back. The opacity is still 0.57, so
        // filling the page for one date did not write into the other.
        QCOMPARE(date->opacity(), 0.57);
        QCOMPARE(rig.panel.fontButton()->font().pixelSize(), 30);

        // Deleting shows the first remaining date's type too.
        rig.panel.typeList()->setCurrentIndex(2);
        rig.deleteByMenu(1);
        QCOMPARE(rig.panel.typeList()->currentIndex(), 0);
        QCOMPARE(rig.panel.colorButton()->color(), QColor(255, 0, 0));

        // No date: edits change nothing; the label still follows.
        rig.deleteByKey({rig.item(0)});
        QCOMPARE(rig.panel.itemCount(), 0);
        rig.panel.typeList()->setCurrentIndex(3);
        rig.panel.opacitySlider()->setValue(10);
        QCOMPARE(rig.panel.opacityLabel()->text(), QStringLiteral("10%"));
    }

    void aFormatOutsideTheListShowsTheFirst()
    {
        ClockOverride clock(mondayMorning());
        StreamBytes s;
        s.i32(131).boolean(true).i32(2);
        // Format 9 lies past the last index, 4. The stored text "Mon" differs from what format 0
        // shows, which proves that the shown text is worked out from the clock and not taken from
        // the section.
        dateGroup(s, QStringLiteral("date_1"), QStringLiteral("Mon"), 9);
        dateGroup(s, QStringLiteral("date_2"), QStringLiteral("Mon"), 2);
        Rig rig;
        // The group with format 9 is taken, showing "yyyy/MM/dd"; the one after it loads.
        QVERIFY(rig.panel.loadData(payloadOf(s.section())));
        QCOMPARE(rig.panel.itemCount(), 2);
        QCOMPARE(rig.item<DispDateWidget>(0)->objectName(), QStringLiteral("date_1"));
        QCOMPARE(rig.item<DispDateWidget>(0)->text(), QStringLiteral("2024/03/04"));
        QCOMPARE(rig.item<DispDateWidget>(1)->text(), QStringLiteral("Mon"));
        QCOMPARE(rig.panel.typeList()->currentIndex(), 2);
        // Saving writes what is shown, not what was read: 9 has become 0 and "Mon" the date. The
        // stacking ranks, absent from the loaded section, are added.
        StreamBytes kept;
        kept.i32(131).boolean(true).i32(2);
        dateGroup(kept, QStringLiteral("date_1"), QStringLiteral("2024/03/04"), 0);
        dateGroup(kept, QStringLiteral("date_2"), QStringLiteral("Mon"), 2);
        QCOMPARE(rig.panel.saveData(), kept.stacking({0, 1}).section());
    }

    void eachCanvasKeepsItsDatesAndSwitch()
    {
        ClockOverride clock(mondayMorning());
        Rig rig;
        rig.add(3);
        rig.panel.typeList()->setCurrentIndex(1);
        const QList<QGraphicsObject*> onA = rig.items();
        rig.panel.switchBox()->setChecked(false);
        rig.panel.switchScene(&rig.b);
        QCOMPARE(rig.panel.itemCount(), 0);
        rig.add();
        rig.panel.switchScene(&rig.a);
        // Compares pointers: coming back to the first canvas takes up the same items instead of
        // making new ones.
        QCOMPARE(rig.items(), onA);
        QVERIFY(!rig.panel.isSwitchedOn());
        QCOMPARE(rig.panel.currentIndex(), 2);
        QVERIFY(rig.button(2)->isChecked());
        QCOMPARE(rig.panel.entryAt(2).formatIndex, 1);
        QCOMPARE(rig.panel.typeList()->currentIndex(), 1);
        rig.panel.switchScene(&rig.b);
        QCOMPARE(rig.panel.itemCount(), 1);
        QVERIFY(rig.panel.isSwitchedOn());
    }

    void sectionBytes()
    {
        ClockOverride clock(mondayMorning());
        Rig empty;
        // The length 0d000000 has its low byte first and counts itself: 4 + 4 (tag) + 1 (switch) +
        // 4 (count) = 13. The tag, 00000083 for 131, has its high byte first. Without dates no
        // stacking ranks follow.
        QCOMPARE(empty.panel.saveData().toHex(), QByteArray("0d000000" "00000083" "00" "00000000"));

        StreamBytes s;
        s.i32(131).boolean(true).i32(2);
        // Texts are made anew on loading, so the stored ones must be exactly what the clock and
        // language give, or the saved bytes would differ.
        dateGroup(s, QStringLiteral("date_5"), QStringLiteral("09:05:07"), 1, 30);
        dateGroup(s, QStringLiteral("date_日期"), QString::fromUtf8("星期一"), 2);
        s.stacking({0, 1});
        const QByteArray golden = s.section();
        Rig rig;
        {
            // The weekday in Chinese, for the interface language 1.
            ItemLanguage::setSource([] { return 1; });
            QVERIFY(rig.panel.loadData(payloadOf(golden)));
            QCOMPARE(rig.panel.saveData().toHex(), golden.toHex());
            // The source is static and would outlast this test; other tests expect "Mon".
            ItemLanguage::setSource({});
        }
        QCOMPARE(rig.item(0)->pos(), QPointF(0, 30));
        QCOMPARE(rig.item(1)->objectName(), QStringLiteral("date_日期"));
        QCOMPARE(rig.a.dateTimeBlock.itemCount, 2);

        // The same date made by hand instead of loaded. "Add" picks its own name, so the name is
        // set to get predictable bytes.
        Rig fresh;
        fresh.add();
        fresh.item(0)->setObjectName(QStringLiteral("date_5"));
        fresh.item(0)->setPos(0, 30);
        fresh.panel.typeList()->setCurrentIndex(1);
        StreamBytes one;
        one.i32(131).boolean(true).i32(1);
        dateGroup(one, QStringLiteral("date_5"), QStringLiteral("09:05:07"), 1, 30);
        QCOMPARE(fresh.panel.saveData().toHex(), one.stacking({0}).section().toHex());
    }

    void oversizedAndForeignSections()
    {
        ClockOverride clock(mondayMorning());
        Rig rig;
        // Seven groups exceed the limit of five: loading reports failure, yet the first five dates
        // stay, in order.
        QVERIFY(!rig.panel.loadData(payloadOf(datesSection(7))));
        QCOMPARE(rig.panel.itemCount(), 5);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(rig.item(i)->objectName(), QStringLiteral("date_%1").arg(100 + i));
            QCOMPARE(rig.item(i)->pos(), QPointF(0, i));
        }

        StreamBytes s;
        s.i32(131).boolean(true).i32(1);
        // A name without the "date_" prefix does not refuse the group; the item goes by a "date_"
        // name instead.
        dateGroup(s, QStringLiteral("data_2"), QStringLiteral("x"), 0);
        Rig foreign;
        QVERIFY(foreign.panel.loadData(payloadOf(s.section())));
        QVERIFY(foreign.item(0)->objectName().startsWith(QStringLiteral("date_")));
        QVERIFY(foreign.a.dataItems().isEmpty());
    }

    void textsFollowTheirContexts()
    {
        ContextTranslator translator;
        // Installed before the rig is built, because the constructor already looks up its texts.
        // The inner block destroys the rig before the translator is removed.
        QCoreApplication::installTranslator(&translator);
        {
            Rig rig;
            QCOMPARE(rig.panel.titleLabel()->text(), QStringLiteral("DispTimeBox:Date Display"));
            // The title is looked up in context "DispTimeBox" when built and in "disptimebox"
            // after a language change, so a translation needs both. sendEvent delivers at once, so
            // the title can be checked on the next line.
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(&rig.panel, &change);
            QCOMPARE(rig.panel.titleLabel()->text(), QStringLiteral("disptimebox:Date Display"));
            // The type list is never translated.
            QCOMPARE(rig.panel.typeList()->itemText(0), QStringLiteral("YY/MM/DD"));
            QStringList texts;
            for (QLabel* label : rig.page->findChildren<QLabel*>())
                texts.append(label->text());
            QVERIFY(texts.contains(QStringLiteral("disptimebox:Date Type:")));
        }
        QCoreApplication::removeTranslator(&translator);
    }

    // Every text of the panel and its page has a translation (see checkEveryTextTranslated).
    void everyTextHasATranslation()
    {
        // "Date" names the kind on each item button in every language; the date types are
        // formats, not words.
        checkEveryTextTranslated<Rig>(QStringLiteral(TREVKA_QM_DIR "/fr_FR.qm"), {"Date", "YY/MM/DD", "HH:MM:SS", "Week", "MM/DD", "HH:MM"});
    }
};

// Creates the QApplication that the widgets need before any slot runs. The .moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(DispTimeBoxTest)
#include "DispTimeBoxTest.moc"
