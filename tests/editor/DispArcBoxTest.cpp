// The arc panel on two device canvases: add, select both ways, edit, delete, move between
// canvases, live values, texts and the pressed header.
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

// The slots share no fields; each builds the panel and canvases it needs. The indices given to the
// rig's arc, button and triggerDelete are positions in the panel's list, so deleting one moves
// those after it down by one.
class DispArcBoxTest : public QObject
{
    Q_OBJECT

private slots:
    // Checks the arc, the panel's entry and the page separately, since each holds its own copy of
    // values such as the maximum.
    void addMakesADefaultArc()
    {
        ArcRig rig;
        QSignalSpy asks(&rig.panel, &DispArcBox::updateAttribute);
        QVERIFY(!rig.panel.isSwitchedOn());
        rig.add();
        QCOMPARE(asks.count(), 1);
        QVERIFY(rig.panel.isSwitchedOn());
        QCOMPARE(rig.panel.itemCount(), 1);
        QCOMPARE(rig.panel.currentIndex(), 0);
        DispArcWidget* arc = rig.arc(0);
        QVERIFY(arc && arc->scene() == &rig.a);
        QCOMPARE(arc->pos(), QPointF(0, 0));
        QVERIFY(arc->isVisible());
        QCOMPARE(arc->progressBar()->textColor(), QColor(255, 0, 0));
        QCOMPARE(arc->progressBar()->textFont().family(), QStringLiteral("Microsoft YaHei"));
        QCOMPARE(arc->progressBar()->textFont().pixelSize(), 16);
        QCOMPARE(arc->progressBar()->maxValue(), 100.0f);
        QCOMPARE(arc->sensorItem(), 0);
        const PanelEntry& entry = rig.panel.entryAt(0);
        QCOMPARE(entry.sensorKind, 0);
        QCOMPARE(entry.maximum, 100);
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(entry.further, (std::array<int, 3>{1, 11, 10}));
        QCOMPARE(rig.panel.maxValueField()->text(), QStringLiteral("100"));
        // The page shows the new ring's own values at once, not its start values.
        QCOMPARE(rig.panel.sizeBox()->value(), 80);
        QCOMPARE(rig.panel.lineWidthBox()->value(), 10);
        QVERIFY(rig.panel.roundCapBox()->isChecked());
        QVERIFY(!rig.panel.transparentBox()->isChecked());
        QCOMPARE(rig.panel.opacitySlider()->value(), 100);
        QCOMPARE(rig.panel.backColorButton()->color(), QColor(Qt::gray));
        // Compared with the ring's own first gradient colour, so the test holds whatever that
        // default is.
        QCOMPARE(rig.panel.foreColorButton()->color(), arc->progressBar()->gradientColors().at(0));
        QCOMPARE(rig.button(0)->text(), QStringLiteral("Arc"));
        QVERIFY(rig.button(0)->isChecked());
        QCOMPARE(rig.strip()->rowTexts(), (QStringList{"newButton", "addButton"}));

        // Another arc made current through the page, then a new one: the page follows.
        rig.panel.sizeBox()->setValue(120);
        // The first arc now differs from a new one in size and opacity, so the page can't pass the
        // checks below by simply standing still.
        rig.panel.opacitySlider()->setValue(40);
        rig.add();
        QVERIFY(!rig.button(0)->isChecked());
        QVERIFY(rig.button(1)->isChecked());
        QCOMPARE(rig.panel.currentIndex(), 1);
        QCOMPARE(rig.panel.sizeBox()->value(), 80);
        QCOMPARE(rig.panel.opacitySlider()->value(), 100);
        // Deleting the new one through its menu shows the first as it is.
        rig.triggerDelete(1);
        QCOMPARE(rig.panel.currentIndex(), 0);
        QCOMPARE(rig.panel.sizeBox()->value(), 120);
        QCOMPARE(rig.panel.opacitySlider()->value(), 40);
        // Adding again after the delete shows that no row or button of the deleted arc was left in
        // the strip.
        rig.add();
        QCOMPARE(rig.strip()->rowTexts(), (QStringList{"newButton", "newButton", "addButton"}));
        QCOMPARE(rig.strip()->itemButtons(), (QList<QPushButton*>{rig.button(0), rig.button(1)}));
    }

    // Of 21 presses the last makes no arc, yet the signal still goes out 21 times; whoever listens
    // can't take it as proof that an arc was added.
    void theLimitRefusesAddButStillAsks()
    {
        ArcRig rig;
        QSignalSpy asks(&rig.panel, &DispArcBox::updateAttribute);
        rig.add(kLimit + 1);
        QCOMPARE(asks.count(), kLimit + 1);
        QCOMPARE(rig.panel.itemCount(), kLimit);
        QCOMPARE(rig.a.arcItems().size(), kLimit);
        QCOMPARE(rig.strip()->itemButtons().size(), kLimit);
        rig.panel.clearItems();
        QCOMPARE(rig.panel.itemCount(), 0);
        QCOMPARE(rig.strip()->rowTexts(), QStringList{"addButton"});
        // A full set fits again after clearing, so the limit counts the arcs present and not those
        // ever made.
        rig.add(kLimit);
        QCOMPARE(rig.panel.itemCount(), kLimit);
    }

    void theSwitchShowsAndHidesTheArcs()
    {
        ArcRig rig;
        rig.add(2);
        // Hiding is all the switch does: both arcs stay in the list and can be shown again.
        rig.panel.switchBox()->setChecked(false);
        QVERIFY(!rig.arc(0)->isVisible() && !rig.arc(1)->isVisible());
        QCOMPARE(rig.panel.itemCount(), 2);
        // An arc added now is visible; the others stay hidden.
        rig.add();
        QVERIFY(rig.arc(2)->isVisible());
        QVERIFY(!rig.arc(0)->isVisible());
        QVERIFY(!rig.panel.isSwitchedOn());
        // The first arc of an empty panel turns the switch on, which shows every arc.
        ArcRig other;
        // Put straight on the canvas, this arc has no entry in the panel. The panel therefore
        // still counts as empty, and the next add is its first; the switch that add turns on must
        // reach this hidden arc too.
        other.a.addArcWidget(QPointF())->setVisible(false);
        other.add();
        QVERIFY(other.panel.isSwitchedOn());
        for (DispWidget* arc : other.a.arcItems())
            QVERIFY(arc->isVisible());
    }

    void clickAndSceneSelectionFillThePage()
    {
        ArcRig rig;
        rig.add(2);
        // A: CPU Temperature with maximum 150; B: GPU Usage.
        rig.button(0)->click();
        rig.panel.maxValueField()->setText(QStringLiteral("150"));
        rig.button(1)->click();
        // The second arc was made current by the click above, so the sensor goes to it and leaves
        // the first arc's entry alone.
        rig.panel.sensorList()->setCurrentIndex(9);
        QCOMPARE(rig.panel.sensorList()->currentText(), QStringLiteral("GPU Usage"));

        QSignalSpy asks(&rig.panel, &DispArcBox::updateAttribute);
        rig.button(0)->click();
        QCOMPARE(asks.count(), 1);
        QCOMPARE(rig.panel.sensorList()->currentText(), QStringLiteral("CPU Temperature"));
        QCOMPARE(rig.panel.maxValueField()->text(), QStringLiteral("150"));
        // Going back to the first arc moves the sensor list from 9 to 0. That must not count as
        // the choice of a new sensor kind, which would put the 150 back to 100 in the entry and on
        // the ring.
        QCOMPARE(rig.panel.entryAt(0).maximum, 150);
        QCOMPARE(rig.arc(0)->progressBar()->maxValue(), 150.0f);
        QVERIFY(rig.arc(0)->isSelected() && !rig.arc(1)->isSelected());
        QVERIFY(rig.button(0)->isChecked() && !rig.button(1)->isChecked());
        QVERIFY(rig.a.selectionFlashActive());

        // The canvas reports the proxy inside the arc.
        emit rig.a.currentSelectItem(rig.arc(1)->proxy());
        QCOMPARE(asks.count(), 2);
        QCOMPARE(rig.panel.currentIndex(), 1);
        QCOMPARE(rig.panel.sensorList()->currentIndex(), 9);
        QVERIFY(rig.button(1)->isChecked() && !rig.button(0)->isChecked());
        QCOMPARE(rig.panel.entryAt(1).sensorKind, 9);

        // Items of other kinds, or of no kind, neither change the current arc nor ask.
        DispNumberWidget* number = rig.a.addNumberWidget(QString(), QPointF());
        emit rig.a.currentSelectItem(number->proxy());
        emit rig.a.currentSelectItem(rig.arc(0)); // the arc itself has no parent
        QCOMPARE(asks.count(), 2);
        QCOMPARE(rig.panel.currentIndex(), 1);
    }

    void onlyTheCurrentButtonOpensItsMenu()
    {
        ArcRig rig;
        rig.add(2);
        QMenu* firstMenu = rig.button(0)->findChild<QMenu*>();
        QMenu* secondMenu = rig.button(1)->findChild<QMenu*>();
        QVERIFY(firstMenu && secondMenu);
        // The second arc, added last, is current, so a request on the first button must open
        // nothing. After a click on that button the same request opens its menu.
        emit rig.button(0)->customContextMenuRequested(QPoint(5, 5));
        QVERIFY(!firstMenu->isVisible());
        rig.button(0)->click();
        emit rig.button(0)->customContextMenuRequested(QPoint(5, 5));
        QVERIFY(firstMenu->isVisible());
        firstMenu->close();
        QCOMPARE(firstMenu->actions().size(), 1);
        QCOMPARE(firstMenu->actions().first()->text(), QStringLiteral("Delete"));
    }

    void menuAndDeleteKeyLeaveTheSameState()
    {
        // Both ways of deleting run through the same checks, so a difference in what they leave
        // behind shows up as a failure of one pass only.
        for (const bool byMenu : {true, false}) {
            ArcRig rig;
            rig.add(3);
            // These pointers turn null when their object is destroyed, which tells a real delete
            // from an item that was only hidden or taken off the canvas.
            QPointer<DispArcWidget> gone(rig.arc(2));
            QPointer<QPushButton> goneButton(rig.button(2));
            QPushButton* first = rig.button(0);
            if (byMenu) {
                rig.triggerDelete(2);
            } else {
                // Clears the selection left by adding, so that the key can only act on the third
                // arc.
                rig.a.clearSelection();
                gone->setSelected(true);
                QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
                QCoreApplication::sendEvent(&rig.a, &key);
                // Deferred deletes wait for an event loop, and none runs here; without this call
                // the arc and its button could still exist at the checks below.
                flushDeletes();
            }
            QVERIFY2(gone.isNull(), byMenu ? "menu" : "key");
            QVERIFY(goneButton.isNull());
            QCOMPARE(rig.panel.itemCount(), 2);
            QCOMPARE(rig.a.arcItems().size(), 2);
            QCOMPARE(rig.panel.currentIndex(), 0);
            // The same button object must remain: deleting one arc doesn't rebuild the buttons of
            // the others.
            QCOMPARE(rig.button(0), first);
            QVERIFY(first->isChecked());
            QCOMPARE(rig.strip()->rowTexts(), (QStringList{"newButton", "newButton", "addButton"}));

            // Index 0 twice, because the second arc moves into that place once the first is gone.
            // With nothing left the current index is -1.
            rig.triggerDelete(0);
            rig.triggerDelete(0);
            QCOMPARE(rig.panel.itemCount(), 0);
            QCOMPARE(rig.panel.currentIndex(), -1);
            QCOMPARE(rig.strip()->rowTexts(), QStringList{"addButton"});
        }
    }

    // The row to remove must be found from the button, since the list's own current row may point
    // elsewhere.
    void menuDeleteRemovesTheRowThatHoldsTheButton()
    {
        ArcRig rig;
        rig.add(3);
        QPushButton* first = rig.button(0);
        QPushButton* last = rig.button(2);
        rig.button(1)->click();
        // A menu opened from the keyboard leaves the list's current row wherever it was.
        rig.strip()->listWidget()->setCurrentRow(3);
        DebugLog::startCapture();
        rig.triggerDelete(1);
        // Read before the capture is stopped; the logged row 1 shows which row the delete worked
        // out.
        const QStringList lines = DebugLog::captured();
        DebugLog::stopCapture();
        QVERIFY(lines.contains(QStringLiteral("listWidget row: 1")));
        QCOMPARE(rig.strip()->itemButtons(), (QList<QPushButton*>{first, last}));
        QCOMPARE(rig.strip()->rowTexts(), (QStringList{"newButton", "newButton", "addButton"}));
        // The strip may itself be hidden in a test, so the add button is expected to be visible
        // exactly when the strip is.
        QCOMPARE(rig.strip()->addButton()->isVisible(), rig.strip()->isVisible());
        QCOMPARE(rig.panel.itemCount(), 2);
    }

    // An edit is checked where it lands: on the ring, in the entry and, where the panel changes a
    // value itself, on the page.
    void propertyEditsApplyAtOnce()
    {
        ArcRig rig;
        rig.add();
        DispArcWidget* arc = rig.arc(0);
        DispCircularProgressBar* ring = arc->progressBar();

        rig.panel.maxValueField()->setText(QStringLiteral("250"));
        QCOMPARE(ring->maxValue(), 250.0f);
        QCOMPARE(rig.panel.entryAt(0).maximum, 250);
        // A new sensor kind brings the maximum back to 100, whatever was typed.
        rig.panel.sensorList()->setCurrentIndex(34);
        QCOMPARE(arc->sensorItem(), 34);
        QCOMPARE(rig.panel.entryAt(0).maximum, 100);
        QCOMPARE(ring->maxValue(), 100.0f);
        QCOMPARE(rig.panel.maxValueField()->text(), QStringLiteral("100"));
        // Text that isn't a number counts as 0, and the 0 reaches both the entry and the ring.
        rig.panel.maxValueField()->setText(QStringLiteral("abc"));
        QCOMPARE(rig.panel.entryAt(0).maximum, 0);
        QCOMPARE(ring->maxValue(), 0.0f);
        // 40 gives the ring a known value before the negative one. The entry then takes -5 while
        // the ring stays at 40, so the two can differ and neither may be read in place of the
        // other.
        rig.panel.maxValueField()->setText(QStringLiteral("40"));
        rig.panel.maxValueField()->setText(QStringLiteral("-5"));
        QCOMPARE(rig.panel.entryAt(0).maximum, -5);
        QCOMPARE(ring->maxValue(), 40.0f);

        rig.panel.sizeBox()->setValue(120);
        QCOMPARE(ring->size(), QSize(120, 120));
        rig.panel.lineWidthBox()->setValue(14);
        QCOMPARE(ring->lineWidth(), 14);
        // A line width of 0 is not passed on: the ring keeps the 14 set just before.
        rig.panel.lineWidthBox()->setValue(0);
        QCOMPARE(ring->lineWidth(), 14);
        rig.panel.transparentBox()->setChecked(true);
        QVERIFY(ring->isTransparent());
        // A check box signals only when its state changes. Checking it first makes sure that the
        // second call is a change, whatever the box showed before.
        rig.panel.roundCapBox()->setChecked(true);
        rig.panel.roundCapBox()->setChecked(false);
        QVERIFY(!ring->roundCap());

        // The first gradient change replaces the ring's three colours by the two buttons',
        // which show the ring's first two.
        QCOMPARE(ring->gradientColors().size(), 3);
        // Copied now, because the next edit replaces the ring's list of colours.
        const QColor second = ring->gradientColors().at(1);
        QCOMPARE(rig.panel.gradientColorButton()->color(), second);
        // The panel builds the gradient from what both buttons hold, so the button must have its
        // colour before the signal goes out. With blue on the first and the ring's second colour
        // on the other, the ring's three colours become those two.
        rig.panel.foreColorButton()->setColor(Qt::blue);
        emit rig.panel.foreColorButton()->colorChanged(Qt::blue);
        QCOMPARE(ring->gradientColors(), (QVector<QColor>{Qt::blue, second}));
        rig.panel.gradientColorButton()->setColor(Qt::yellow);
        emit rig.panel.gradientColorButton()->colorChanged(Qt::yellow);
        QCOMPARE(ring->gradientColors(), (QVector<QColor>{Qt::blue, Qt::yellow}));
        // Only the signal is sent here and in the text colour and font edits below: the ring takes
        // the value carried by the signal, without the button being set.
        emit rig.panel.backColorButton()->colorChanged(Qt::darkGreen);
        QCOMPARE(ring->backColor(), QColor(Qt::darkGreen));
        emit rig.panel.textColorButton()->colorChanged(Qt::cyan);
        QCOMPARE(ring->textColor(), QColor(Qt::cyan));
        QFont font(QStringLiteral("DejaVu Sans"), 20);
        emit rig.panel.fontButton()->fontChanged(font);
        QCOMPARE(ring->textFont(), font);

        rig.panel.opacitySlider()->setValue(37);
        QCOMPARE(rig.panel.opacityLabel()->text(), QStringLiteral("37%"));
        QCOMPARE(arc->opacity(), 0.37);

        // With no current arc an edit changes nothing (the label still follows).
        rig.panel.clearItems();
        // The checks that follow still read the ring after clearItems, so they depend on the arc
        // outliving that call; a flushDeletes in between could leave the pointer dangling.
        rig.panel.sizeBox()->setValue(64);
        rig.panel.maxValueField()->setText(QStringLiteral("9"));
        rig.panel.opacitySlider()->setValue(80);
        QCOMPARE(rig.panel.opacityLabel()->text(), QStringLiteral("80%"));
        QCOMPARE(ring->size(), QSize(120, 120));
        QCOMPARE(ring->maxValue(), 40.0f);
    }

    // Every colour button of the page is drawn as the other panels' are: the picture above
    // a band of the colour, so the icon's left edge above the band stays clear.
    void colourButtonsShowThePictureAboveTheColour()
    {
        ArcRig rig;
        for (DispColorSelectButton* button : {rig.panel.textColorButton(), rig.panel.backColorButton(),
                                              rig.panel.foreColorButton(), rig.panel.gradientColorButton()}) {
            // Converted to a format with an alpha channel, so that the clear part reads as alpha
            // 0. At the left edge, y 50 is above the band and y 70 inside it.
            const QImage icon = button->icon().pixmap(QSize(50, 80)).toImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(icon.size(), QSize(50, 80));
            QCOMPARE(qAlpha(icon.pixel(1, 50)), 0);
            QCOMPARE(QColor(icon.pixel(1, 70)), button->color());
        }
    }

    void fillingThePageChangesNothing()
    {
        ArcRig rig;
        rig.add(2);
        DispArcWidget* arc = rig.arc(0);
        // States the page can't express: it has one size box and two gradient buttons. If filling
        // the page set off the edit slots, the ring would come back as 100 by 100 with two
        // colours.
        arc->progressBar()->resize(100, 60);
        arc->progressBar()->setGradientColors({Qt::magenta});
        // Set without a signal, so the button shows a stale colour that filling the page has to
        // replace.
        rig.panel.foreColorButton()->setColor(Qt::black);
        rig.button(0)->click();
        QCOMPARE(arc->progressBar()->size(), QSize(100, 60));
        QCOMPARE(rig.panel.sizeBox()->value(), 100);
        QCOMPARE(rig.panel.entryAt(0).maximum, 100);
        // One gradient colour: both buttons show it.
        QCOMPARE(rig.panel.foreColorButton()->color(), QColor(Qt::magenta));
        QCOMPARE(rig.panel.gradientColorButton()->color(), QColor(Qt::magenta));
        // None: the buttons keep what they showed.
        arc->progressBar()->setGradientColors({});
        rig.button(0)->click();
        QCOMPARE(rig.panel.foreColorButton()->color(), QColor(Qt::magenta));
        // The buttons still show a colour, but it must not be written back to a ring that has
        // none.
        QVERIFY(arc->progressBar()->gradientColors().isEmpty());
    }

    void opacityIsRoundedWhenShown_data()
    {
        QTest::addColumn<int>("percent");
        // 0.57 * 100 and 0.58 * 100 come out just below 57 and 58, as 29 does below its own value,
        // so cutting off would show one percent too little. 0 and 100 are the ends of the range.
        for (int percent : {29, 57, 58, 37, 0, 100})
            QTest::addRow("%d", percent) << percent;
    }

    void opacityIsRoundedWhenShown()
    {
        QFETCH(int, percent);
        ArcRig rig;
        // With two arcs the second is current, so the click on the first really fills the page
        // from an opacity that the panel did not set.
        rig.add(2);
        rig.arc(0)->setOpacity(percent / 100.0);
        rig.button(0)->click();
        QCOMPARE(rig.panel.opacitySlider()->value(), percent);
        QCOMPARE(rig.panel.opacityLabel()->text(), QString::number(percent) + QLatin1Char('%'));
        // Showing the value must not write a rounded one back to the arc.
        QCOMPARE(rig.arc(0)->opacity(), percent / 100.0);
    }

    // Follows both canvases through several switches: the panel keeps entries for the canvas being
    // edited, and the others stay stored on their own canvas.
    void eachCanvasKeepsItsArcs()
    {
        ArcRig rig;
        rig.add(3);
        rig.button(1)->click();
        rig.panel.maxValueField()->setText(QStringLiteral("150"));
        const QStringList namesOnA = rig.itemNames(rig.a);
        // Kept as pointers, so that the return to this canvas can be checked to bring back the
        // same items and not equal copies.
        QList<QGraphicsObject*> itemsOnA;
        for (int i = 0; i < 3; ++i)
            itemsOnA.append(rig.panel.entryAt(i).item.data());

        rig.panel.switchScene(&rig.b);
        QCOMPARE(rig.panel.itemCount(), 0);
        QCOMPARE(rig.strip()->rowTexts(), QStringList{"addButton"});
        QVERIFY(rig.panel.isSwitchedOn()); // nothing stored on B: the switch keeps its state
        // The canvas's stored record holds the three entries while the panel itself lists none.
        QCOMPARE(rig.a.arcBlock.itemCount, 3);
        QCOMPARE(rig.a.arcItems().size(), 3);

        rig.add(2);
        QCOMPARE(rig.arc(0)->scene(), &rig.b);
        // Presses on the canvas now edited reach the panel.
        QSignalSpy asks(&rig.panel, &DispArcBox::updateAttribute);
        emit rig.b.currentSelectItem(rig.arc(0)->proxy());
        QCOMPARE(asks.count(), 1);
        QCOMPARE(rig.panel.currentIndex(), 0);
        rig.triggerDelete(1);

        rig.panel.switchScene(&rig.a);
        QCOMPARE(rig.panel.itemCount(), 3);
        QCOMPARE(rig.itemNames(rig.a), namesOnA);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(rig.panel.entryAt(i).item.data(), itemsOnA.at(i));
        // The last arc becomes current on return, not the second one, which was current when the
        // canvas was left.
        QCOMPARE(rig.panel.currentIndex(), 2);
        QVERIFY(rig.button(2)->isChecked());
        QVERIFY(!rig.button(0)->isChecked());
        QCOMPARE(rig.panel.entryAt(1).maximum, 150); // from the ring's range
        // Two arcs were added there and one deleted; the record was written when the canvas was
        // left, so it says 1.
        QCOMPARE(rig.b.arcBlock.itemCount, 1);

        // The switch state travels with the canvas; a hidden current arc shows unchecked.
        rig.panel.switchBox()->setChecked(false);
        rig.panel.switchScene(&rig.b);
        QVERIFY(rig.panel.isSwitchedOn());
        QCOMPARE(rig.panel.itemCount(), 1);
        rig.panel.switchScene(&rig.a);
        QVERIFY(!rig.panel.isSwitchedOn());
        QVERIFY(!rig.button(2)->isChecked());
        QCOMPARE(rig.panel.currentIndex(), 2);

        // Rebuilt buttons delete with the page filled from the first arc.
        rig.panel.entryAt(0).item->setOpacity(0.42);
        // Looks at the button's direct children only, which gives its own delete action and
        // nothing nested deeper. This button was rebuilt by the switch, so the test shows that its
        // action was connected again.
        QAction* remove = rig.button(2)->findChild<QAction*>(QString(), Qt::FindDirectChildrenOnly);
        remove->trigger();
        flushDeletes();
        QCOMPARE(rig.panel.itemCount(), 2);
        // The opacity was set on the arc directly, so 42 can only be on the slider if the page was
        // filled from the first arc after the delete.
        QCOMPARE(rig.panel.opacitySlider()->value(), 42);
    }

    // A canvas's record can grow stale in two ways: the panel deletes an arc after the record was
    // written, or an arc vanishes while another canvas is edited. Either way, coming back must not
    // bring up an entry for a freed arc.
    void parkedEntriesNeverPointAtFreedArcs()
    {
        ArcRig rig;
        QVERIFY(rig.panel.loadData(payloadOf(arcsSection(2, 2))));
        QCOMPARE(rig.panel.itemCount(), 2);
        QPointer<DispArcWidget> survivor(rig.arc(0));
        // Delete one after the load stored the canvas's record, then a new panel arrives.
        rig.triggerDelete(1);
        // Leaving the canvas has to write its record anew. The one from the load still counts two
        // arcs, of which one is gone.
        rig.panel.connectScene(&rig.b);
        QCOMPARE(rig.panel.itemCount(), 0);
        rig.panel.switchScene(&rig.a);
        QCOMPARE(rig.panel.itemCount(), 1);
        QCOMPARE(rig.arc(0), survivor.data());

        // An arc deleted behind the panel's back while it edits another canvas is dropped.
        rig.add();
        rig.panel.switchScene(&rig.b);
        // Deletes an arc directly while its entry is parked with the canvas. Of the two arcs
        // there, one entry must remain on return.
        delete rig.a.arcItems().first();
        rig.panel.switchScene(&rig.a);
        QCOMPARE(rig.panel.itemCount(), 1);
        QVERIFY(rig.arc(0));
        QCOMPARE(rig.a.arcItems().size(), 1);

        // One deleted while the panel shows it takes its button along.
        delete rig.arc(0);
        QCOMPARE(rig.panel.itemCount(), 0);
        QCOMPARE(rig.strip()->rowTexts(), QStringList{"addButton"});
    }

    void setSceneParksTheEntriesFirst()
    {
        // A device goes while another was edited: the panels are pointed at the departing
        // canvas and cleared, then the remaining one is edited again.
        ArcRig rig;
        rig.add(2);
        // The entries have to be parked before the panel points at the other canvas; otherwise
        // clearItems would wipe the two arcs of the first.
        rig.panel.setScene(&rig.b);
        rig.panel.clearItems();
        rig.panel.switchScene(&rig.a);
        QCOMPARE(rig.panel.itemCount(), 2);
        QCOMPARE(rig.panel.entryAt(0).item->scene(), &rig.a);
    }

    void arcsShowLiveValues()
    {
        ArcRig rig;
        // The bindings tie sensor kind 0 to the first reading and kind 2 to the second. The first
        // arc keeps kind 0 from its creation, and the second, being current, is given kind 2
        // below.
        setSensorLists({fixtureReading(67.8, QStringLiteral("°C")), fixtureReading(25.0, QStringLiteral("%"))},
                       {fixtureBinding(0, 0), fixtureBinding(2, 1)});
        rig.add(2);
        rig.panel.sensorList()->setCurrentIndex(2);
        // Emitted by hand, so the test needs no timer and no real sensors.
        emit rig.sensors->updateDisplayData();
        // 67.8 is cut to 67, not rounded to 68.
        QCOMPARE(rig.arc(0)->progressBar()->displayText(), QStringLiteral("67°C"));
        QCOMPARE(rig.arc(1)->progressBar()->displayText(), QStringLiteral("25%"));
        // 25 of a maximum of 100 is a quarter of the circle, 90 degrees; the negative sign means
        // clockwise in Qt's painter angles.
        QCOMPARE(rig.arc(1)->progressBar()->sweep(), -90.0f);
    }

    void textsFollowTheirContexts()
    {
        ContextTranslator translator;
        // Installed before the page is made, so the first texts already pass through it. The texts
        // it returns start with the context asked for, which lets the checks tell which context
        // each caption uses.
        QCoreApplication::installTranslator(&translator);
        {
            // The inner block destroys the page, panel and canvas before the translator is
            // removed.
            auto sensors = idleSensorManager();
            DispScene canvas(sensors.get(), false);
            DispArcBox panel(&canvas);
            std::unique_ptr<QWidget> page(panel.createEditWidget());
            QCOMPARE(panel.titleLabel()->text(), QStringLiteral("DispArcBox:Arc Display"));
            QCOMPARE(panel.strip()->addButton()->text(), QStringLiteral("DispArcBox:Add"));
            QEvent change(QEvent::LanguageChange);
            // Sent straight to the panel, which then fetches its texts under other contexts than
            // at creation: the title moves from DispArcBox to disparcbox, and the sensor names
            // come from dispsysteminfobox.
            QCoreApplication::sendEvent(&panel, &change);
            QCOMPARE(panel.titleLabel()->text(), QStringLiteral("disparcbox:Arc Display"));
            QCOMPARE(panel.sensorList()->itemText(0), QStringLiteral("dispsysteminfobox:CPU Temperature"));
            QCOMPARE(panel.sensorList()->itemText(34), QStringLiteral("dispsysteminfobox:FPS"));
            QCOMPARE(panel.transparentBox()->text(), QStringLiteral("disparcbox:Transparent"));
            // The "Add" caption keeps its text; item captions are never translated.
            QCOMPARE(panel.strip()->addButton()->text(), QStringLiteral("DispArcBox:Add"));
            panel.createNewItemBox();
            QCOMPARE(panel.entryAt(0).button->text(), QStringLiteral("Arc"));
        }
        QCoreApplication::removeTranslator(&translator);
    }

    void pressedHeader()
    {
        ArcRig rig;
        // Only a direct child will do, because a search of all levels could return a label nested
        // deeper in the panel.
        QLabel* header = rig.panel.findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(header);
        QCOMPARE(header->property("picture").toString(), QStringLiteral(":/images/home/mode_bg.png"));
        rig.panel.setPressed(true);
        QVERIFY(rig.panel.isPressed());
        QCOMPARE(header->property("picture").toString(), QStringLiteral(":/images/home/mode_bg_pressed.png"));
        // A hidden widget gets its resize event only once it is shown, so the panel is shown first
        // and the header can follow the new size at once.
        rig.panel.show();
        rig.panel.resize(400, 150);
        QCOMPARE(header->geometry(), QRect(0, 0, 400, 150));
    }
};

// Supplies a main function with an application object, which widgets need. The include after it
// brings in the generated code for the Q_OBJECT class, as that class is declared in a source file
// and not in a header.
QTEST_MAIN(DispArcBoxTest)
#include "DispArcBoxTest.moc"
