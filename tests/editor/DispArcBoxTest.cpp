// Kept in one file: every case runs on the one Rig below (the arc panel on two device canvases).
// The arc panel on two device canvases: add, select both ways, edit, delete, move between
// canvases, and write and read theme section 133.
#include "DispArcBox.h"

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

namespace {

constexpr int kLimit = 20;

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Two device canvases and the panel, as the home page makes them.
struct Rig
{
    Rig()
    {
        a.setSceneRect(0, 0, 480, 480);
        b.setSceneRect(0, 0, 320, 240);
    }

    DispArcWidget* arc(int index) const
    {
        return qobject_cast<DispArcWidget*>(panel.entryAt(index).item.data());
    }
    QPushButton* button(int index) const { return panel.entryAt(index).button; }
    ListItemStrip* strip() const { return qobject_cast<ListItemStrip*>(panel.strip()); }
    void add(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            panel.createNewItemBox();
    }
    void triggerDelete(int index) const
    {
        QAction* remove = button(index)->findChild<QAction*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(remove);
        remove->trigger();
        flushDeletes();
    }
    QStringList itemNames(DispScene& canvas) const
    {
        QStringList names;
        for (int i = 0; i < panel.itemCount(); ++i)
            names.append(panel.entryAt(i).item->objectName());
        Q_UNUSED(canvas);
        return names;
    }

    std::unique_ptr<DispSensorManager> sensors = idleSensorManager();
    DispScene a{sensors.get(), false};
    DispScene b{sensors.get(), false};
    DispArcBox panel{&a};
    std::unique_ptr<QWidget> page{panel.createEditWidget()};
};

// A style record as a ring writes it: its text colour is the ring's, as in the group.
QByteArray styleWithText(const QColor& text)
{
    ArcStyleRecord record;
    record.textColor = text;
    return record.encode();
}

// The font "Add" gives a new ring with language 0: 16 points shown as 16 pixels.
QByteArray newRingFontBytes()
{
    return StreamBytes().pixelFont(QStringLiteral("Microsoft YaHei"), 16).bytes();
}

// Section 133 with one arc, written out by hand: name, geometry, text colour, the
// version-18 font (no family list), the default style record, opacity, visibility, sensor
// kind and the three further integers.
QByteArray oneArcSection(bool enabled, const QString& name = QStringLiteral("arc_7"))
{
    return StreamBytes()
        .i32(133)
        .boolean(enabled)
        .i32(1)
        .string(name)
        .f64(10).f64(20).f64(80).f64(80)
        .rgb(255, 0, 0)
        .raw(newRingFontBytes())
        .byteArray(styleWithText(QColor(255, 0, 0)))
        .f64(1.0)
        .boolean(true)
        .i32(0)
        .i32(1).i32(11).i32(10)
        .stacking({0})
        .section();
}

// A section of n arcs as the panel itself would write them (count as given).
QByteArray arcsSection(int declaredCount, int groups)
{
    StreamBytes s;
    s.i32(133).boolean(true).i32(declaredCount);
    for (int i = 0; i < groups; ++i) {
        s.string(QStringLiteral("arc_%1").arg(100 + i))
            .f64(i).f64(2 * i).f64(60).f64(60)
            .rgb(0, 0, 255)
            .raw(newRingFontBytes())
            .byteArray(styleWithText(QColor(0, 0, 255)))
            .f64(0.5)
            .boolean(true)
            .i32(i % 35)
            .i32(1).i32(11).i32(10);
    }
    return s.section();
}

QByteArray payloadOf(const QByteArray& section)
{
    return section.mid(4);
}

// Translates every text as "context:text", so a test sees which context asked.
class ContextTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        return QString::fromLatin1(context) + QLatin1Char(':') + QString::fromUtf8(sourceText);
    }
};

} // namespace

class DispArcBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void addMakesADefaultArc()
    {
        Rig rig;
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
        QCOMPARE(entry.further, (std::array<int, 3>{1, 11, 10}));
        QCOMPARE(rig.panel.maxValueField()->text(), QStringLiteral("100"));
        // The page shows the new ring's own values at once, not its start values.
        QCOMPARE(rig.panel.sizeBox()->value(), 80);
        QCOMPARE(rig.panel.lineWidthBox()->value(), 10);
        QVERIFY(rig.panel.roundCapBox()->isChecked());
        QVERIFY(!rig.panel.transparentBox()->isChecked());
        QCOMPARE(rig.panel.opacitySlider()->value(), 100);
        QCOMPARE(rig.panel.backColorButton()->color(), QColor(Qt::gray));
        QCOMPARE(rig.panel.foreColorButton()->color(), arc->progressBar()->gradientColors().at(0));
        QCOMPARE(rig.button(0)->text(), QStringLiteral("Arc"));
        QVERIFY(rig.button(0)->isChecked());
        QCOMPARE(rig.strip()->rowTexts(), (QStringList{"newButton", "addButton"}));

        // Another arc made current through the page, then a new one: the page follows.
        rig.panel.sizeBox()->setValue(120);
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
        rig.add();
        QCOMPARE(rig.strip()->rowTexts(), (QStringList{"newButton", "newButton", "addButton"}));
        QCOMPARE(rig.strip()->itemButtons(), (QList<QPushButton*>{rig.button(0), rig.button(1)}));
    }

    void theLimitRefusesAddButStillAsks()
    {
        Rig rig;
        QSignalSpy asks(&rig.panel, &DispArcBox::updateAttribute);
        rig.add(kLimit + 1);
        QCOMPARE(asks.count(), kLimit + 1);
        QCOMPARE(rig.panel.itemCount(), kLimit);
        QCOMPARE(rig.a.arcItems().size(), kLimit);
        QCOMPARE(rig.strip()->itemButtons().size(), kLimit);
        rig.panel.clearItems();
        QCOMPARE(rig.panel.itemCount(), 0);
        QCOMPARE(rig.strip()->rowTexts(), QStringList{"addButton"});
        rig.add(kLimit);
        QCOMPARE(rig.panel.itemCount(), kLimit);
    }

    void theSwitchShowsAndHidesTheArcs()
    {
        Rig rig;
        rig.add(2);
        rig.panel.switchBox()->setChecked(false);
        QVERIFY(!rig.arc(0)->isVisible() && !rig.arc(1)->isVisible());
        QCOMPARE(rig.panel.itemCount(), 2);
        // An arc added now is visible; the others stay hidden.
        rig.add();
        QVERIFY(rig.arc(2)->isVisible());
        QVERIFY(!rig.arc(0)->isVisible());
        QVERIFY(!rig.panel.isSwitchedOn());
        // The first arc of an empty panel turns the switch on, which shows every arc.
        Rig other;
        other.a.addArcWidget(QPointF())->setVisible(false);
        other.add();
        QVERIFY(other.panel.isSwitchedOn());
        for (DispWidget* arc : other.a.arcItems())
            QVERIFY(arc->isVisible());
    }

    void clickAndSceneSelectionFillThePage()
    {
        Rig rig;
        rig.add(2);
        // A: CPU Temperature with maximum 150; B: GPU Usage.
        rig.button(0)->click();
        rig.panel.maxValueField()->setText(QStringLiteral("150"));
        rig.button(1)->click();
        rig.panel.sensorList()->setCurrentIndex(9);
        QCOMPARE(rig.panel.sensorList()->currentText(), QStringLiteral("GPU Usage"));

        QSignalSpy asks(&rig.panel, &DispArcBox::updateAttribute);
        rig.button(0)->click();
        QCOMPARE(asks.count(), 1);
        QCOMPARE(rig.panel.sensorList()->currentText(), QStringLiteral("CPU Temperature"));
        QCOMPARE(rig.panel.maxValueField()->text(), QStringLiteral("150"));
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
        Rig rig;
        rig.add(2);
        QMenu* firstMenu = rig.button(0)->findChild<QMenu*>();
        QMenu* secondMenu = rig.button(1)->findChild<QMenu*>();
        QVERIFY(firstMenu && secondMenu);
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
        for (const bool byMenu : {true, false}) {
            Rig rig;
            rig.add(3);
            QPointer<DispArcWidget> gone(rig.arc(2));
            QPointer<QPushButton> goneButton(rig.button(2));
            QPushButton* first = rig.button(0);
            if (byMenu) {
                rig.triggerDelete(2);
            } else {
                rig.a.clearSelection();
                gone->setSelected(true);
                QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
                QCoreApplication::sendEvent(&rig.a, &key);
                flushDeletes();
            }
            QVERIFY2(gone.isNull(), byMenu ? "menu" : "key");
            QVERIFY(goneButton.isNull());
            QCOMPARE(rig.panel.itemCount(), 2);
            QCOMPARE(rig.a.arcItems().size(), 2);
            QCOMPARE(rig.panel.currentIndex(), 0);
            QCOMPARE(rig.button(0), first);
            QVERIFY(first->isChecked());
            QCOMPARE(rig.strip()->rowTexts(), (QStringList{"newButton", "newButton", "addButton"}));

            rig.triggerDelete(0);
            rig.triggerDelete(0);
            QCOMPARE(rig.panel.itemCount(), 0);
            QCOMPARE(rig.panel.currentIndex(), -1);
            QCOMPARE(rig.strip()->rowTexts(), QStringList{"addButton"});
        }
    }

    void menuDeleteRemovesTheRowThatHoldsTheButton()
    {
        Rig rig;
        rig.add(3);
        QPushButton* first = rig.button(0);
        QPushButton* last = rig.button(2);
        rig.button(1)->click();
        // A menu opened from the keyboard leaves the list's current row wherever it was.
        rig.strip()->listWidget()->setCurrentRow(3);
        DebugLog::startCapture();
        rig.triggerDelete(1);
        const QStringList lines = DebugLog::captured();
        DebugLog::stopCapture();
        QVERIFY(lines.contains(QStringLiteral("listWidget row: 1")));
        QCOMPARE(rig.strip()->itemButtons(), (QList<QPushButton*>{first, last}));
        QCOMPARE(rig.strip()->rowTexts(), (QStringList{"newButton", "newButton", "addButton"}));
        QCOMPARE(rig.strip()->addButton()->isVisible(), rig.strip()->isVisible());
        QCOMPARE(rig.panel.itemCount(), 2);
    }

    void propertyEditsApplyAtOnce()
    {
        Rig rig;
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
        rig.panel.maxValueField()->setText(QStringLiteral("abc"));
        QCOMPARE(rig.panel.entryAt(0).maximum, 0);
        QCOMPARE(ring->maxValue(), 0.0f);
        rig.panel.maxValueField()->setText(QStringLiteral("40"));
        rig.panel.maxValueField()->setText(QStringLiteral("-5"));
        QCOMPARE(rig.panel.entryAt(0).maximum, -5);
        QCOMPARE(ring->maxValue(), 40.0f);

        rig.panel.sizeBox()->setValue(120);
        QCOMPARE(ring->size(), QSize(120, 120));
        rig.panel.lineWidthBox()->setValue(14);
        QCOMPARE(ring->lineWidth(), 14);
        rig.panel.lineWidthBox()->setValue(0);
        QCOMPARE(ring->lineWidth(), 14);
        rig.panel.transparentBox()->setChecked(true);
        QVERIFY(ring->isTransparent());
        rig.panel.roundCapBox()->setChecked(true);
        rig.panel.roundCapBox()->setChecked(false);
        QVERIFY(!ring->roundCap());

        // The first gradient change replaces the ring's three colours by the two buttons',
        // which show the ring's first two.
        QCOMPARE(ring->gradientColors().size(), 3);
        const QColor second = ring->gradientColors().at(1);
        QCOMPARE(rig.panel.gradientColorButton()->color(), second);
        rig.panel.foreColorButton()->setColor(Qt::blue);
        emit rig.panel.foreColorButton()->colorChanged(Qt::blue);
        QCOMPARE(ring->gradientColors(), (QVector<QColor>{Qt::blue, second}));
        rig.panel.gradientColorButton()->setColor(Qt::yellow);
        emit rig.panel.gradientColorButton()->colorChanged(Qt::yellow);
        QCOMPARE(ring->gradientColors(), (QVector<QColor>{Qt::blue, Qt::yellow}));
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
        Rig rig;
        for (DispColorSelectButton* button : {rig.panel.textColorButton(), rig.panel.backColorButton(),
                                              rig.panel.foreColorButton(), rig.panel.gradientColorButton()}) {
            const QImage icon = button->icon().pixmap(QSize(50, 80)).toImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(icon.size(), QSize(50, 80));
            QCOMPARE(qAlpha(icon.pixel(1, 50)), 0);
            QCOMPARE(QColor(icon.pixel(1, 70)), button->color());
        }
    }

    void fillingThePageChangesNothing()
    {
        Rig rig;
        rig.add(2);
        DispArcWidget* arc = rig.arc(0);
        arc->progressBar()->resize(100, 60);
        arc->progressBar()->setGradientColors({Qt::magenta});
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
        QVERIFY(arc->progressBar()->gradientColors().isEmpty());
    }

    void opacityIsRoundedWhenShown_data()
    {
        QTest::addColumn<int>("percent");
        for (int percent : {29, 57, 58, 37, 0, 100})
            QTest::addRow("%d", percent) << percent;
    }

    void opacityIsRoundedWhenShown()
    {
        QFETCH(int, percent);
        Rig rig;
        rig.add(2);
        rig.arc(0)->setOpacity(percent / 100.0);
        rig.button(0)->click();
        QCOMPARE(rig.panel.opacitySlider()->value(), percent);
        QCOMPARE(rig.panel.opacityLabel()->text(), QString::number(percent) + QLatin1Char('%'));
        QCOMPARE(rig.arc(0)->opacity(), percent / 100.0);
    }

    void eachCanvasKeepsItsArcs()
    {
        Rig rig;
        rig.add(3);
        rig.button(1)->click();
        rig.panel.maxValueField()->setText(QStringLiteral("150"));
        const QStringList namesOnA = rig.itemNames(rig.a);
        QList<QGraphicsObject*> itemsOnA;
        for (int i = 0; i < 3; ++i)
            itemsOnA.append(rig.panel.entryAt(i).item.data());

        rig.panel.switchScene(&rig.b);
        QCOMPARE(rig.panel.itemCount(), 0);
        QCOMPARE(rig.strip()->rowTexts(), QStringList{"addButton"});
        QVERIFY(rig.panel.isSwitchedOn()); // nothing stored on B: the switch keeps its state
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
        QCOMPARE(rig.panel.currentIndex(), 2);
        QVERIFY(rig.button(2)->isChecked());
        QVERIFY(!rig.button(0)->isChecked());
        QCOMPARE(rig.panel.entryAt(1).maximum, 150); // from the ring's range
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
        QAction* remove = rig.button(2)->findChild<QAction*>(QString(), Qt::FindDirectChildrenOnly);
        remove->trigger();
        flushDeletes();
        QCOMPARE(rig.panel.itemCount(), 2);
        QCOMPARE(rig.panel.opacitySlider()->value(), 42);
    }

    void parkedEntriesNeverPointAtFreedArcs()
    {
        Rig rig;
        QVERIFY(rig.panel.loadData(payloadOf(arcsSection(2, 2))));
        QCOMPARE(rig.panel.itemCount(), 2);
        QPointer<DispArcWidget> survivor(rig.arc(0));
        // Delete one after the load stored the canvas's record, then a new panel arrives.
        rig.triggerDelete(1);
        rig.panel.connectScene(&rig.b);
        QCOMPARE(rig.panel.itemCount(), 0);
        rig.panel.switchScene(&rig.a);
        QCOMPARE(rig.panel.itemCount(), 1);
        QCOMPARE(rig.arc(0), survivor.data());

        // An arc deleted behind the panel's back while it edits another canvas is dropped.
        rig.add();
        rig.panel.switchScene(&rig.b);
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
        Rig rig;
        rig.add(2);
        rig.panel.setScene(&rig.b);
        rig.panel.clearItems();
        rig.panel.switchScene(&rig.a);
        QCOMPARE(rig.panel.itemCount(), 2);
        QCOMPARE(rig.panel.entryAt(0).item->scene(), &rig.a);
    }

    void sectionGoldenBytes()
    {
        Rig rig;
        const QByteArray golden = oneArcSection(true);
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
        Rig fresh;
        fresh.add();
        fresh.arc(0)->setObjectName(QStringLiteral("arc_7"));
        fresh.arc(0)->setPos(10, 20);
        QCOMPARE(fresh.panel.saveData().toHex(), golden.toHex());

        // The empty section: length 13, tag, switch, count 0.
        Rig empty;
        QCOMPARE(empty.panel.saveData().toHex(), QByteArray("0d00000000000085" "00" "00000000"));
    }

    void sectionSavesLoadsAndSavesTheSame()
    {
        Rig rig;
        rig.add(2);
        rig.panel.maxValueField()->setText(QStringLiteral("250"));
        rig.panel.sensorList()->setCurrentIndex(7);
        rig.panel.maxValueField()->setText(QStringLiteral("250"));
        rig.panel.sizeBox()->setValue(90);
        rig.arc(0)->setPos(33, 44);
        rig.arc(0)->setVisible(false);
        rig.arc(0)->setOpacity(0.25);
        rig.panel.entryAt(0);
        const QByteArray first = rig.panel.saveData();

        Rig other;
        other.panel.switchBox()->setChecked(true);
        QVERIFY(other.panel.loadData(payloadOf(first)));
        QCOMPARE(other.panel.itemCount(), 2);
        QCOMPARE(other.panel.saveData(), first);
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
        s.i32(133).boolean(false).i32(1)
            .string(QStringLiteral("arc_3")).f64(0).f64(0).f64(80).f64(80).rgb(1, 2, 3)
            .raw(newRingFontBytes()).byteArray(styleWithText(QColor(1, 2, 3)))
            .f64(1.0).boolean(false).i32(12).i32(5).i32(-6).i32(7);
        const QByteArray section = s.section();
        Rig rig;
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
        Rig empty;
        empty.panel.switchBox()->setChecked(true);
        QVERIFY(empty.panel.loadData(QByteArray::fromHex("00000085" "00" "00000000")));
        QVERIFY(empty.panel.isSwitchedOn());
    }

    void damagedSectionsStopAtTheFault_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("arcs");
        QTest::addColumn<bool>("whole");
        QTest::newRow("count above the limit") << payloadOf(arcsSection(25, 25)) << kLimit << false;
        QTest::newRow("count 0x7FFFFFFF, one group") << payloadOf(arcsSection(0x7FFFFFFF, 1)) << 1 << false;
        QTest::newRow("negative count") << payloadOf(arcsSection(-3, 1)) << 0 << true;
        QByteArray cut = payloadOf(arcsSection(2, 2));
        cut.chop(30);
        QTest::newRow("second group cut short") << cut << 1 << false;
        QByteArray wrongTag = payloadOf(arcsSection(1, 1));
        wrongTag[3] = char(134);
        QTest::newRow("another panel's tag") << wrongTag << 0 << false;
        QTest::newRow("empty payload") << QByteArray() << 0 << false;
        QTest::newRow("head only") << QByteArray::fromHex("00000085") << 0 << false;

        StreamBytes nan;
        nan.i32(133).boolean(true).i32(2);
        for (double opacity : {0.5, std::numeric_limits<double>::quiet_NaN()}) {
            nan.string(QStringLiteral("arc_100")).f64(0).f64(0).f64(80).f64(80).rgb(1, 2, 3)
                .raw(newRingFontBytes()).byteArray(ArcStyleRecord().encode())
                .f64(opacity).boolean(true).i32(0).i32(1).i32(11).i32(10);
        }
        QTest::newRow("opacity not a number") << payloadOf(nan.section()) << 1 << false;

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
        Rig rig;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(rig.panel.loadData(payload), whole);
        QCOMPARE(rig.panel.itemCount(), arcs);
        QCOMPARE(rig.a.arcItems().size(), arcs);
        if (arcs > 0) {
            QCOMPARE(rig.a.arcBlock.itemCount, arcs);
            QCOMPARE(rig.panel.currentIndex(), arcs - 1);
            // The last group read is the last arc's, never one beyond the limit.
            QCOMPARE(rig.arc(arcs - 1)->objectName(), QStringLiteral("arc_%1").arg(100 + arcs - 1));
        }
        // What was loaded saves with a count equal to its groups.
        const QByteArray saved = rig.panel.saveData();
        QCOMPARE(saved.mid(9, 4), StreamBytes().i32(arcs).bytes());
    }

    void aRepeatedSectionAddsUpToTheLimit()
    {
        Rig rig;
        QVERIFY(rig.panel.loadData(payloadOf(arcsSection(15, 15))));
        QVERIFY(!rig.panel.loadData(payloadOf(arcsSection(15, 15))));
        QCOMPARE(rig.panel.itemCount(), kLimit);
        QCOMPARE(rig.a.arcItems().size(), kLimit);
        QCOMPARE(rig.a.arcBlock.itemCount, kLimit);
        QCOMPARE(rig.a.arcBlock.entries.size(), kLimit);
        QCOMPARE(rig.panel.saveData().mid(9, 4), StreamBytes().i32(kLimit).bytes());
    }

    void onlyAnArcNameIsTaken()
    {
        for (const QString& stored : {QStringLiteral("progress_bar_3"), QStringLiteral("data_3"),
                                      QStringLiteral("image_background"), QString()}) {
            Rig rig;
            QVERIFY(rig.panel.loadData(payloadOf(oneArcSection(true, stored))));
            QVERIFY2(rig.arc(0)->objectName().startsWith(QStringLiteral("arc_")), qPrintable(stored));
            QCOMPARE(rig.a.arcItems().size(), 1);
            QVERIFY(rig.a.barItems().isEmpty());
        }
    }

    void arcsShowLiveValues()
    {
        Rig rig;
        setSensorLists({fixtureReading(67.8, QStringLiteral("°C")), fixtureReading(25.0, QStringLiteral("%"))},
                       {fixtureBinding(0, 0), fixtureBinding(2, 1)});
        rig.add(2);
        rig.panel.sensorList()->setCurrentIndex(2);
        emit rig.sensors->updateDisplayData();
        QCOMPARE(rig.arc(0)->progressBar()->displayText(), QStringLiteral("67°C"));
        QCOMPARE(rig.arc(1)->progressBar()->displayText(), QStringLiteral("25%"));
        QCOMPARE(rig.arc(1)->progressBar()->sweep(), -90.0f);
    }

    void textsFollowTheirContexts()
    {
        ContextTranslator translator;
        QCoreApplication::installTranslator(&translator);
        {
            auto sensors = idleSensorManager();
            DispScene canvas(sensors.get(), false);
            DispArcBox panel(&canvas);
            std::unique_ptr<QWidget> page(panel.createEditWidget());
            QCOMPARE(panel.titleLabel()->text(), QStringLiteral("DispArcBox:Arc Display"));
            QCOMPARE(panel.strip()->addButton()->text(), QStringLiteral("DispArcBox:Add"));
            QEvent change(QEvent::LanguageChange);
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
        Rig rig;
        QLabel* header = rig.panel.findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(header);
        QCOMPARE(header->property("picture").toString(), QStringLiteral(":/images/home/mode_bg.png"));
        rig.panel.setPressed(true);
        QVERIFY(rig.panel.isPressed());
        QCOMPARE(header->property("picture").toString(), QStringLiteral(":/images/home/mode_bg_pressed.png"));
        rig.panel.show();
        rig.panel.resize(400, 150);
        QCOMPARE(header->geometry(), QRect(0, 0, 400, 150));
    }
};

QTEST_MAIN(DispArcBoxTest)
#include "DispArcBoxTest.moc"
