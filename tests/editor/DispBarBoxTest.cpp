// The bar panel on two device canvases: which rows of its page each path fills, edits,
// the limit, moving between canvases, live values and texts.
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

// Drives the bar panel through its buttons, boxes, menu and canvas signals, then reads the results
// back from the bars, the panel's entries and the strip of item buttons. Data runs both ways:
// making a bar current fills the page from that bar, and editing a control on the page writes to
// the current bar only. The tests therefore set a value on one side and look for it on the other,
// often with a second bar present to show that it stays untouched. The class has no fields, so
// nothing carries over from one test to the next.
class DispBarBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void pathsFillTheirRows_data()
    {
        // The path travels as an int and is cast back to PanelPath in the test. The second column
        // is a bit mask of page rows, so a path that fills only some of them can be written as a
        // row here too.
        QTest::addColumn<int>("path");
        QTest::addColumn<PageRows>("filled");
        const PageRows all = kAllRows;
        QTest::newRow("Add") << int(PanelPath::Add) << all;
        QTest::newRow("button click") << int(PanelPath::ButtonClick) << all;
        QTest::newRow("scene selection") << int(PanelPath::SceneSelect) << all;
        QTest::newRow("Delete key") << int(PanelPath::SceneDelete) << all;
        QTest::newRow("Delete of an added button") << int(PanelPath::MenuDelete) << all;
        QTest::newRow("Delete of a rebuilt button") << int(PanelPath::RebuiltMenuDelete) << all;
        QTest::newRow("canvas switch") << int(PanelPath::SwitchScene) << all;
        QTest::newRow("section read") << int(PanelPath::SectionLoad) << all;
    }

    // Each path makes one bar current while the page shows another's values: every row
    // then shows the current bar's, "Add" and the deletions too, so the page never shows
    // one bar's values while its edits go to another.
    void pathsFillTheirRows()
    {
        QFETCH(int, path);
        QFETCH(PageRows, filled);
        BarRig rig;
        rig.add(3);
        // All bars start out plain and one is then made distinct. The paths end with the distinct
        // bar current, so "after" is the look a filled row must have and "before" the look of a
        // row left alone.
        Shown before = plainLook();
        Shown after = distinctLook();
        switch (PanelPath(path)) {
        case PanelPath::Add:
            makeDistinct(rig, 0);
            rig.add();
            // Here the distinct bar is the one left behind and the new, plain bar becomes current,
            // so the two looks change places.
            std::swap(before, after);
            break;
        case PanelPath::ButtonClick:
            makeDistinct(rig, 0);
            // Button 1 first puts a plain bar on the page, so the click on button 0 has to replace
            // the values and can't pass on ones already there.
            rig.button(1)->click();
            rig.button(0)->click();
            break;
        case PanelPath::SceneSelect:
            makeDistinct(rig, 0);
            rig.button(1)->click();
            // The canvas signal is emitted by hand, with the proxy of bar 0, so the panel takes
            // the same route as for a selection on the canvas.
            emit rig.a.currentSelectItem(rig.bar(0)->proxy());
            break;
        case PanelPath::SceneDelete:
            makeDistinct(rig, 0);
            rig.button(1)->click();
            // Bar 1 is current and survives this deletion, yet the look expected afterwards is
            // that of bar 0. Deleting any bar moves the page, even when the current one stays.
            rig.deleteByKey({rig.bar(2)});
            break;
        case PanelPath::MenuDelete:
            makeDistinct(rig, 0);
            rig.button(1)->click();
            rig.deleteByMenu(1);
            break;
        case PanelPath::RebuiltMenuDelete:
            makeDistinct(rig, 0);
            // Going to the other canvas and back makes the buttons anew, so the delete below runs
            // on a rebuilt button instead of one made by adding.
            rig.panel.switchScene(&rig.b);
            rig.panel.switchScene(&rig.a);
            rig.button(1)->click();
            rig.deleteByMenu(2);
            break;
        case PanelPath::SwitchScene:
            // The last bar is the distinct one because coming back to a canvas makes its last bar
            // current. The plain bar added on canvas b fills the page in between, so the return
            // has to refill it.
            makeDistinct(rig, 2);
            rig.panel.switchScene(&rig.b);
            rig.add();
            rig.button(0)->click();
            rig.panel.switchScene(&rig.a);
            break;
        case PanelPath::SectionLoad: {
            makeDistinct(rig, 0);
            rig.panel.switchScene(&rig.b);
            rig.add();
            rig.button(0)->click();
            BarRig source;
            source.add();
            makeDistinct(source, 0);
            // The section comes from a second rig whose only bar is distinct, and it is loaded
            // while a plain bar of canvas b is on the page.
            rig.panel.loadData(payloadOf(source.panel.saveData()));
            break;
        }
        default:
            QFAIL("no such path");
        }
        // Without a current bar the page could show the right values by accident, left over from
        // an earlier bar.
        QVERIFY(rig.panel.currentIndex() >= 0);
        const Shown shown = shownBy(rig.panel);
        for (const RowCheck& check : rowChecks()) {
            // A row outside the mask must still show the old look, so a path that fills too much
            // fails just as one that fills too little. The message names the row and which of the
            // two was expected.
            const bool expectFilled = (filled & check.row) != 0;
            QVERIFY2(check.same(shown, expectFilled ? after : before),
                     qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(check.name), expectFilled ? "filled" : "kept")));
        }
    }

    void addMakesADefaultBarUpToTheLimit()
    {
        BarRig rig;
        QSignalSpy asks(&rig.panel, &DispBarBox::updateAttribute);
        // One more than fits. The signal still comes for the refused request, so it counts kLimit
        // + 1, while the entries, the canvas and the strip all stop at kLimit.
        rig.add(kLimit + 1);
        QCOMPARE(asks.count(), kLimit + 1);
        QCOMPARE(rig.panel.itemCount(), kLimit);
        QCOMPARE(rig.a.barItems().size(), kLimit);
        QCOMPARE(rig.strip()->itemButtons().size(), kLimit);
        QVERIFY(rig.panel.isSwitchedOn());

        DispProgressBarWidget* bar = rig.bar(0);
        QCOMPARE(bar->pos(), QPointF(0, 0));
        QVERIFY(bar->objectName().startsWith(QStringLiteral("progress_bar_")));
        QCOMPARE(bar->sensorItem(), 0);
        QCOMPARE(bar->progressBar()->maxValue(), 100.0f);
        QCOMPARE(rig.panel.entryAt(0).maximum, 100);
        QCOMPARE(rig.panel.entryAt(0).further, (std::array<int, 3>{1, 11, 10}));
        QCOMPARE(rig.button(0)->text(), QStringLiteral("Bar"));
        // The refused request leaves the check mark on the last bar that was really made.
        QVERIFY(rig.button(kLimit - 1)->isChecked());
        // The page shows the new bar's values at once.
        QCOMPARE(rig.panel.maxValueField()->text(), QStringLiteral("100"));
        QCOMPARE(rig.panel.lengthBox()->value(), 100);
        QCOMPARE(rig.panel.opacitySlider()->value(), 100);
    }

    void aNewBarKeepsItsOwnDefaults()
    {
        BarRig rig;
        rig.add();
        // The page now holds the distinct values of bar 0. A new bar that took its values from the
        // page, and not from its own defaults, would differ from the length 100 and the gray
        // checked below.
        makeDistinct(rig, 0);
        rig.add();
        DispProgressBar* fresh = rig.widget(1);
        QCOMPARE(fresh->barLength(), 100);
        QCOMPARE(fresh->backColor(), QColor(Qt::gray));
        // One control changed applies that one value only.
        rig.panel.lengthBox()->setValue(120);
        QCOMPARE(fresh->barLength(), 120);
        QCOMPARE(fresh->barHeight(), 30);
        QCOMPARE(fresh->backColor(), QColor(Qt::gray));
        QVERIFY(!fresh->isTransparent());
        QCOMPARE(rig.bar(1)->opacity(), 1.0);
    }

    void theSwitchHidesTheBarsButNotANewOne()
    {
        BarRig rig;
        rig.add(2);
        rig.panel.switchBox()->setChecked(false);
        QVERIFY(!rig.bar(0)->isVisible() && !rig.bar(1)->isVisible());
        // Adding a bar doesn't apply the switch to it, and it doesn't bring back the bars hidden
        // before.
        rig.add();
        QVERIFY(rig.bar(2)->isVisible());
        QVERIFY(!rig.bar(0)->isVisible());
    }

    void propertyEditsApplyAtOnce()
    {
        BarRig rig;
        rig.add();
        DispProgressBarWidget* item = rig.bar(0);
        DispProgressBar* bar = item->progressBar();

        rig.panel.directionList()->setCurrentText(QStringLiteral("180"));
        QCOMPARE(bar->angle(), 180);
        rig.panel.heightBox()->setValue(250);
        // The length is still 100, so the widget is a square whose side is the larger of the two
        // measures, here the height of 250.
        QCOMPARE(bar->size(), QSize(250, 250));

        // Each gradient button keeps the other's colour.
        // The gradient button shows the new bar's second colour.
        rig.pick(rig.panel.foreColorButton(), Qt::blue);
        QCOMPARE(bar->gradientColors(), (QVector<QColor>{Qt::blue, QColor(Qt::yellow)}));
        rig.pick(rig.panel.gradientColorButton(), Qt::white);
        QCOMPARE(bar->gradientColors(), (QVector<QColor>{Qt::blue, Qt::white}));
        // Back to the first colour after the second was set: the pair must be put together from
        // both current colours, whichever button was used last.
        rig.pick(rig.panel.foreColorButton(), Qt::black);
        QCOMPARE(bar->gradientColors(), (QVector<QColor>{Qt::black, Qt::white}));
        rig.pick(rig.panel.borderColorButton(), Qt::cyan);
        QCOMPARE(bar->borderColor(), QColor(Qt::cyan));

        // A typed maximum stays when a sensor kind is chosen ("FPS", the last).
        rig.panel.maxValueField()->setText(QStringLiteral("250"));
        // The list index is itself the sensor kind stored on the item, so the order of the list
        // matters. Choosing a kind must change neither the entry's maximum, nor the bar's, nor the
        // text typed in the field.
        rig.panel.sensorList()->setCurrentIndex(34);
        QCOMPARE(rig.panel.sensorList()->currentText(), QStringLiteral("FPS"));
        QCOMPARE(item->sensorItem(), 34);
        QCOMPARE(rig.panel.entryAt(0).maximum, 250);
        QCOMPARE(bar->maxValue(), 250.0f);
        QCOMPARE(rig.panel.maxValueField()->text(), QStringLiteral("250"));
        // 250 of the typed maximum of 250 is 100 percent. Had the bar gone back to its default
        // maximum of 100, the typed range would be lost.
        bar->setValue(250);
        QCOMPARE(bar->percent(), 100.0f);
        // Cleared: the range 0..0, which shows nothing rather than dividing by zero.
        rig.panel.maxValueField()->clear();
        QCOMPARE(rig.panel.entryAt(0).maximum, 0);
        bar->setValue(30);
        QCOMPARE(bar->percent(), 0.0f);

        // Edits without a current bar change nothing (the label still follows).
        rig.panel.clearItems();
        rig.panel.lengthBox()->setValue(64);
        rig.panel.opacitySlider()->setValue(80);
        QCOMPARE(rig.panel.opacityLabel()->text(), QStringLiteral("80%"));
        // The bar and its item are still read here, after clearItems(), so the test relies on that
        // call leaving both alive. The length stays 100 although the box went to 64.
        QCOMPARE(bar->barLength(), 100);
        QCOMPARE(item->opacity(), 1.0);
    }

    void fewerThanTwoColoursFillTheButtons()
    {
        BarRig rig;
        rig.add();
        // The colours are set on the bar behind the page's back, so only the click on its button
        // brings them to the page. A single colour then fills both gradient buttons.
        rig.widget(0)->setGradientColors({Qt::magenta});
        rig.button(0)->click();
        QCOMPARE(rig.panel.foreColorButton()->color(), QColor(Qt::magenta));
        QCOMPARE(rig.panel.gradientColorButton()->color(), QColor(Qt::magenta));
        rig.widget(0)->setGradientColors({});
        // With no gradient colours on the bar, the buttons keep the magenta they showed. Picking
        // another colour must not write that leftover into the bar, whose list has to stay empty.
        rig.pick(rig.panel.backColorButton(), Qt::blue);
        rig.button(0)->click();
        QCOMPARE(rig.panel.foreColorButton()->color(), QColor(Qt::magenta));
        QVERIFY(rig.widget(0)->gradientColors().isEmpty());
    }

    void opacityIsRoundedWhenShown()
    {
        // Percentages such as 29 fall just short as doubles: 0.29 * 100 gives 28.999999999999996,
        // which would show as 28 if cut to an int instead of rounded.
        for (int percent : {29, 57, 58, 0, 100}) {
            BarRig rig;
            rig.add(2);
            rig.bar(0)->setOpacity(percent / 100.0);
            rig.button(0)->click();
            QCOMPARE(rig.panel.opacitySlider()->value(), percent);
            // Filling the slider must not send its value back as an edit that changes the bar.
            QCOMPARE(rig.bar(0)->opacity(), percent / 100.0);
        }
    }

    void menuDeleteKeepsTheOtherButtonsPlaces()
    {
        BarRig rig;
        rig.add(4);
        const QList<QObject*> kept = {rig.button(0), rig.button(2), rig.button(3)};
        const QList<QGraphicsObject*> keptBars = {rig.bar(0), rig.bar(2), rig.bar(3)};
        // A QPointer turns null only when its object is destroyed, so this tells a deleted bar
        // from one merely taken off the canvas.
        QPointer<DispProgressBarWidget> gone(rig.bar(1));
        rig.button(1)->click();
        rig.deleteByMenu(1);
        QVERIFY(gone.isNull());
        QCOMPARE(rig.strip()->rowTexts(), (QStringList{"newButton", "newButton", "newButton", "addButton"}));
        for (int i = 0; i < 3; ++i) {
            // Buttons and bars are compared by identity: the old 0, 2 and 3 must now stand at 0, 1
            // and 2, as the same objects in the same order and still paired.
            QCOMPARE(static_cast<QObject*>(rig.strip()->itemButtons().at(i)), kept.at(i));
            QCOMPARE(rig.panel.entryAt(i).item.data(), keptBars.at(i));
        }
    }

    void everyCanvasKeepsItsBarsAndRoomForTwenty()
    {
        BarRig rig;
        rig.add(3);
        rig.button(1)->click();
        // This maximum belongs to bar 1 of canvas a. It must survive the stay on canvas b, where
        // the panel's list starts empty.
        rig.panel.maxValueField()->setText(QStringLiteral("150"));
        rig.panel.switchScene(&rig.b);
        QCOMPARE(rig.panel.itemCount(), 0);
        rig.add();
        rig.panel.switchScene(&rig.a);
        QCOMPARE(rig.panel.itemCount(), 3);
        QCOMPARE(rig.panel.entryAt(1).maximum, 150);
        // Bar 1 was current on leaving, but coming back makes the last bar current.
        QVERIFY(rig.button(2)->isChecked());
        // The count kept with canvas b stays at its own single bar while the panel works on canvas
        // a.
        QCOMPARE(rig.b.barBlock.itemCount, 1);

        // Deleted all, away and back: twenty new bars fit.
        while (rig.panel.itemCount() > 0)
            rig.deleteByMenu(0);
        rig.panel.switchScene(&rig.b);
        rig.panel.switchScene(&rig.a);
        QCOMPARE(rig.panel.itemCount(), 0);
        // Each deletion must give its place back to the canvas's count. If the three deleted bars
        // were still counted after the switch, only seventeen new ones would fit.
        rig.add(kLimit);
        QCOMPARE(rig.panel.itemCount(), kLimit);
        QCOMPARE(rig.a.barItems().size(), kLimit);

        // A hidden current bar's rebuilt button shows unchecked.
        rig.bar(kLimit - 1)->setVisible(false);
        rig.panel.switchScene(&rig.b);
        rig.panel.switchScene(&rig.a);
        QVERIFY(!rig.button(kLimit - 1)->isChecked());
    }

    void twentyNewBarsAfterAThemeReset()
    {
        BarRig rig;
        rig.add(kLimit);
        BaseInfoConfig settings;
        FakeThemeDialogs dialogs;
        ThemeLibrary library(&settings, &dialogs);
        // The library is given the panel as its only provider and canvas a as its scene, so the
        // reset has to empty both the panel's list and the canvas. Anything left in the count
        // would make the second round of twenty stop early.
        library.setProviders({&rig.panel});
        library.setScene(&rig.a);
        library.resetTheme();
        flushDeletes();
        QCOMPARE(rig.panel.itemCount(), 0);
        QVERIFY(rig.a.barItems().isEmpty());
        rig.add(kLimit);
        QCOMPARE(rig.panel.itemCount(), kLimit);
        QCOMPARE(rig.a.barItems().size(), kLimit);
    }

    void barsShowLiveValues()
    {
        BarRig rig;
        setSensorLists({fixtureReading(67.8, QStringLiteral("°C")), fixtureReading(7.0, QStringLiteral("V"))},
                       {fixtureBinding(0, 0), fixtureBinding(3, SensorBinding::BindingTextOnly, QStringLiteral("x"))});
        rig.add(2);
        // The page is on bar 1, the last one added, so only that bar moves to kind 3, whose
        // binding is text only. Bar 0 keeps kind 0, bound to the 67.8 reading.
        rig.panel.sensorList()->setCurrentIndex(3);
        emit rig.sensors->updateDisplayData();
        // On the default range up to 100 the reading of 67.8 is also the percentage. Both sides
        // are floats, as 67.8 has no exact binary form.
        QCOMPARE(rig.widget(0)->percent(), float(67.8));
        // A text-only binding gives the bar no number, so it stays empty.
        QCOMPARE(rig.widget(1)->percent(), 0.0f);
    }

    void textsFollowTheirContexts()
    {
        ContextTranslator translator;
        // Installed before the panel is built, so texts set during construction pass through it as
        // well. The inner block destroys the page and the panel before the translator is removed.
        QCoreApplication::installTranslator(&translator);
        {
            auto sensors = idleSensorManager();
            DispScene canvas(sensors.get(), false);
            DispBarBox panel(&canvas);
            std::unique_ptr<QWidget> page(panel.createEditWidget());
            QCOMPARE(panel.titleLabel()->text(), QStringLiteral("DispBarBox:Bar Display"));
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(&panel, &change);
            // The translator puts the context in front of each text, which shows that building the
            // panel and a language change look the same title up under two different contexts. A
            // translation has to exist under both.
            QCOMPARE(panel.titleLabel()->text(), QStringLiteral("dispbarbox:Bar Display"));
            QCOMPARE(panel.sensorList()->itemText(34), QStringLiteral("dispsysteminfobox:FPS"));
            QCOMPARE(panel.fillBox()->text(), QStringLiteral("dispbarbox:Fill"));
            // Angles carry no context because they aren't translated. The button text "Bar" below
            // is the same.
            QCOMPARE(panel.directionList()->itemText(3), QStringLiteral("270"));
            panel.createNewItemBox();
            QCOMPARE(panel.entryAt(0).button->text(), QStringLiteral("Bar"));
        }
        QCoreApplication::removeTranslator(&translator);
    }

    // Every text of the panel and its page has a translation (see checkEveryTextTranslated).
    void everyTextHasATranslation()
    {
        // "Bar" names the kind on each item button in every language; "Transparent" and "FPS" are French too.
        checkEveryTextTranslated<BarRig>(QStringLiteral(TREVKA_QM_DIR "/fr_FR.qm"), {"Bar", "Transparent", "FPS"});
    }
};

QTEST_MAIN(DispBarBoxTest)
#include "DispBarBoxTest.moc"
