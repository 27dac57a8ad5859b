// The bar panel on two device canvases: which rows of its page each path fills, edits,
// the limit, moving between canvases, and writing and reading theme section 134.
#include "DispBarBox.h"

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

namespace {

constexpr int kLimit = 20;

struct BarRig : PanelRig<DispBarBox>
{
    DispProgressBarWidget* bar(int index) const { return item<DispProgressBarWidget>(index); }
    DispProgressBar* widget(int index) const { return bar(index)->progressBar(); }
    ListItemStrip* strip() const { return qobject_cast<ListItemStrip*>(panel.strip()); }
    void pick(DispColorSelectButton* button, const QColor& color)
    {
        button->setColor(color);
        emit button->colorChanged(color);
    }
};

// What the page shows, row by row.
struct Shown
{
    int length = 0;
    int height = 0;
    QColor back, fore, gradient, border;
    int direction = 0;
    bool transparent = false;
    bool fill = false;
    int sensor = 0;
    int opacity = 0;
    QString opacityText;
    QString maximum;
};

Shown shownBy(const DispBarBox& panel)
{
    Shown s;
    s.length = panel.lengthBox()->value();
    s.height = panel.heightBox()->value();
    s.back = panel.backColorButton()->color();
    s.fore = panel.foreColorButton()->color();
    s.gradient = panel.gradientColorButton()->color();
    s.border = panel.borderColorButton()->color();
    s.direction = panel.directionList()->currentIndex();
    s.transparent = panel.transparentBox()->isChecked();
    s.fill = panel.fillBox()->isChecked();
    s.sensor = panel.sensorList()->currentIndex();
    s.opacity = panel.opacitySlider()->value();
    s.opacityText = panel.opacityLabel()->text();
    s.maximum = panel.maxValueField()->text();
    return s;
}

// A new bar as the page shows it.
Shown plainLook()
{
    Shown s;
    s.length = 100;
    s.height = 30;
    s.back = Qt::gray;
    s.fore = Qt::green;
    s.gradient = Qt::yellow;
    s.border = Qt::red;
    s.direction = 0;
    s.transparent = false;
    s.fill = true;
    s.sensor = 0;
    s.opacity = 100;
    s.opacityText = QStringLiteral("100%");
    s.maximum = QStringLiteral("100");
    return s;
}

// Every row set away from a new bar's, through the page's own controls.
Shown distinctLook()
{
    Shown s;
    s.length = 150;
    s.height = 40;
    s.back = Qt::blue;
    s.fore = Qt::cyan;
    s.gradient = Qt::magenta;
    s.border = Qt::darkGreen;
    s.direction = 2;
    s.transparent = true;
    s.fill = false;
    s.sensor = 5;
    s.opacity = 29;
    s.opacityText = QStringLiteral("29%");
    s.maximum = QStringLiteral("250");
    return s;
}

void makeDistinct(BarRig& rig, int index)
{
    const Shown s = distinctLook();
    rig.button(index)->click();
    rig.panel.lengthBox()->setValue(s.length);
    rig.panel.heightBox()->setValue(s.height);
    rig.pick(rig.panel.backColorButton(), s.back);
    rig.pick(rig.panel.foreColorButton(), s.fore);
    rig.pick(rig.panel.gradientColorButton(), s.gradient);
    rig.pick(rig.panel.borderColorButton(), s.border);
    rig.panel.directionList()->setCurrentIndex(s.direction);
    rig.panel.transparentBox()->setChecked(s.transparent);
    rig.panel.fillBox()->setChecked(s.fill);
    rig.panel.sensorList()->setCurrentIndex(s.sensor);
    rig.panel.opacitySlider()->setValue(s.opacity);
    rig.panel.maxValueField()->setText(s.maximum);
}

// The row bits of the page, each with its check that the page shows one look's value.
struct RowCheck
{
    PageRows row;
    const char* name;
    std::function<bool(const Shown&, const Shown&)> same;
};

const QList<RowCheck>& rowChecks()
{
    static const QList<RowCheck> checks = {
        {DispBarBox::RowSize, "size",
         [](const Shown& a, const Shown& b) { return a.length == b.length && a.height == b.height; }},
        {DispBarBox::RowColours, "colours",
         [](const Shown& a, const Shown& b) {
             return a.back == b.back && a.fore == b.fore && a.gradient == b.gradient && a.border == b.border;
         }},
        {DispBarBox::RowDirection, "direction", [](const Shown& a, const Shown& b) { return a.direction == b.direction; }},
        {DispBarBox::RowFlags, "flags",
         [](const Shown& a, const Shown& b) { return a.transparent == b.transparent && a.fill == b.fill; }},
        {DispBarBox::RowSensor, "sensor", [](const Shown& a, const Shown& b) { return a.sensor == b.sensor; }},
        {DispBarBox::RowOpacity, "opacity",
         [](const Shown& a, const Shown& b) { return a.opacity == b.opacity && a.opacityText == b.opacityText; }},
        {DispBarBox::RowMaximum, "maximum", [](const Shown& a, const Shown& b) { return a.maximum == b.maximum; }},
    };
    return checks;
}

QByteArray newBarGroup(const QString& name)
{
    return StreamBytes()
        .string(name)
        .f64(0).f64(0).f64(100).f64(100)
        .byteArray(BarStyleRecord().encode())
        .f64(1.0)
        .boolean(true)
        .i32(0)
        .i32(1).i32(11).i32(10)
        .bytes();
}

QByteArray barsSection(int declaredCount, int groups)
{
    StreamBytes s;
    s.i32(134).boolean(true).i32(declaredCount);
    for (int i = 0; i < groups; ++i)
        s.raw(newBarGroup(QStringLiteral("progress_bar_%1").arg(100 + i)));
    return s.section();
}

} // namespace

class DispBarBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void pathsFillTheirRows_data()
    {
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
        Shown before = plainLook();
        Shown after = distinctLook();
        switch (PanelPath(path)) {
        case PanelPath::Add:
            makeDistinct(rig, 0);
            rig.add();
            std::swap(before, after);
            break;
        case PanelPath::ButtonClick:
            makeDistinct(rig, 0);
            rig.button(1)->click();
            rig.button(0)->click();
            break;
        case PanelPath::SceneSelect:
            makeDistinct(rig, 0);
            rig.button(1)->click();
            emit rig.a.currentSelectItem(rig.bar(0)->proxy());
            break;
        case PanelPath::SceneDelete:
            makeDistinct(rig, 0);
            rig.button(1)->click();
            rig.deleteByKey({rig.bar(2)});
            break;
        case PanelPath::MenuDelete:
            makeDistinct(rig, 0);
            rig.button(1)->click();
            rig.deleteByMenu(1);
            break;
        case PanelPath::RebuiltMenuDelete:
            makeDistinct(rig, 0);
            rig.panel.switchScene(&rig.b);
            rig.panel.switchScene(&rig.a);
            rig.button(1)->click();
            rig.deleteByMenu(2);
            break;
        case PanelPath::SwitchScene:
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
            rig.panel.loadData(payloadOf(source.panel.saveData()));
            break;
        }
        default:
            QFAIL("no such path");
        }
        QVERIFY(rig.panel.currentIndex() >= 0);
        const Shown shown = shownBy(rig.panel);
        for (const RowCheck& check : rowChecks()) {
            const bool expectFilled = (filled & check.row) != 0;
            QVERIFY2(check.same(shown, expectFilled ? after : before),
                     qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(check.name), expectFilled ? "filled" : "kept")));
        }
    }

    void addMakesADefaultBarUpToTheLimit()
    {
        BarRig rig;
        QSignalSpy asks(&rig.panel, &DispBarBox::updateAttribute);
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
        QCOMPARE(bar->size(), QSize(250, 250));

        // Each gradient button keeps the other's colour.
        // The gradient button shows the new bar's second colour.
        rig.pick(rig.panel.foreColorButton(), Qt::blue);
        QCOMPARE(bar->gradientColors(), (QVector<QColor>{Qt::blue, QColor(Qt::yellow)}));
        rig.pick(rig.panel.gradientColorButton(), Qt::white);
        QCOMPARE(bar->gradientColors(), (QVector<QColor>{Qt::blue, Qt::white}));
        rig.pick(rig.panel.foreColorButton(), Qt::black);
        QCOMPARE(bar->gradientColors(), (QVector<QColor>{Qt::black, Qt::white}));
        rig.pick(rig.panel.borderColorButton(), Qt::cyan);
        QCOMPARE(bar->borderColor(), QColor(Qt::cyan));

        // A typed maximum stays when a sensor kind is chosen ("FPS", the last).
        rig.panel.maxValueField()->setText(QStringLiteral("250"));
        rig.panel.sensorList()->setCurrentIndex(34);
        QCOMPARE(rig.panel.sensorList()->currentText(), QStringLiteral("FPS"));
        QCOMPARE(item->sensorItem(), 34);
        QCOMPARE(rig.panel.entryAt(0).maximum, 250);
        QCOMPARE(bar->maxValue(), 250.0f);
        QCOMPARE(rig.panel.maxValueField()->text(), QStringLiteral("250"));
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
        QCOMPARE(bar->barLength(), 100);
        QCOMPARE(item->opacity(), 1.0);
    }

    void fewerThanTwoColoursFillTheButtons()
    {
        BarRig rig;
        rig.add();
        rig.widget(0)->setGradientColors({Qt::magenta});
        rig.button(0)->click();
        QCOMPARE(rig.panel.foreColorButton()->color(), QColor(Qt::magenta));
        QCOMPARE(rig.panel.gradientColorButton()->color(), QColor(Qt::magenta));
        rig.widget(0)->setGradientColors({});
        rig.pick(rig.panel.backColorButton(), Qt::blue);
        rig.button(0)->click();
        QCOMPARE(rig.panel.foreColorButton()->color(), QColor(Qt::magenta));
        QVERIFY(rig.widget(0)->gradientColors().isEmpty());
    }

    void opacityIsRoundedWhenShown()
    {
        for (int percent : {29, 57, 58, 0, 100}) {
            BarRig rig;
            rig.add(2);
            rig.bar(0)->setOpacity(percent / 100.0);
            rig.button(0)->click();
            QCOMPARE(rig.panel.opacitySlider()->value(), percent);
            QCOMPARE(rig.bar(0)->opacity(), percent / 100.0);
        }
    }

    void menuDeleteKeepsTheOtherButtonsPlaces()
    {
        BarRig rig;
        rig.add(4);
        const QList<QObject*> kept = {rig.button(0), rig.button(2), rig.button(3)};
        const QList<QGraphicsObject*> keptBars = {rig.bar(0), rig.bar(2), rig.bar(3)};
        QPointer<DispProgressBarWidget> gone(rig.bar(1));
        rig.button(1)->click();
        rig.deleteByMenu(1);
        QVERIFY(gone.isNull());
        QCOMPARE(rig.strip()->rowTexts(), (QStringList{"newButton", "newButton", "newButton", "addButton"}));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(static_cast<QObject*>(rig.strip()->itemButtons().at(i)), kept.at(i));
            QCOMPARE(rig.panel.entryAt(i).item.data(), keptBars.at(i));
        }
    }

    void everyCanvasKeepsItsBarsAndRoomForTwenty()
    {
        BarRig rig;
        rig.add(3);
        rig.button(1)->click();
        rig.panel.maxValueField()->setText(QStringLiteral("150"));
        rig.panel.switchScene(&rig.b);
        QCOMPARE(rig.panel.itemCount(), 0);
        rig.add();
        rig.panel.switchScene(&rig.a);
        QCOMPARE(rig.panel.itemCount(), 3);
        QCOMPARE(rig.panel.entryAt(1).maximum, 150);
        QVERIFY(rig.button(2)->isChecked());
        QCOMPARE(rig.b.barBlock.itemCount, 1);

        // Deleted all, away and back: twenty new bars fit.
        while (rig.panel.itemCount() > 0)
            rig.deleteByMenu(0);
        rig.panel.switchScene(&rig.b);
        rig.panel.switchScene(&rig.a);
        QCOMPARE(rig.panel.itemCount(), 0);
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

    void sectionGoldenBytes()
    {
        BarRig rig;
        rig.add();
        rig.bar(0)->setObjectName(QStringLiteral("progress_bar_7"));
        const QByteArray golden =
            StreamBytes().i32(134).boolean(true).i32(1).raw(newBarGroup(QStringLiteral("progress_bar_7"))).stacking({0}).section();
        QCOMPARE(rig.panel.saveData().toHex(), golden.toHex());

        BarRig other;
        QVERIFY(other.panel.loadData(payloadOf(golden)));
        QCOMPARE(other.bar(0)->objectName(), QStringLiteral("progress_bar_7"));
        QCOMPARE(other.panel.saveData().toHex(), golden.toHex());
        QCOMPARE(other.a.barBlock.itemCount, 1);

        BarRig empty;
        QCOMPARE(empty.panel.saveData().toHex(), QByteArray("0d00000000000086" "00" "00000000"));
    }

    void sectionSavesLoadsAndSavesTheSame()
    {
        BarRig rig;
        rig.add(2);
        makeDistinct(rig, 0);
        rig.panel.directionList()->setCurrentIndex(3);
        rig.bar(0)->setPos(33, 44);
        rig.bar(1)->setVisible(false);
        const QByteArray first = rig.panel.saveData();

        BarRig other;
        QVERIFY(other.panel.loadData(payloadOf(first)));
        QCOMPARE(other.panel.itemCount(), 2);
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
        QVERIFY(!rig.panel.isSwitchedOn());
        const QByteArray saved = rig.panel.saveData();
        QCOMPARE(saved.right(28), StreamBytes().i32(12).i32(5).i32(-6).i32(7).stacking({0}).bytes());
    }

    void damagedSectionsStopAtTheFault_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("bars");
        QTest::newRow("21 groups") << payloadOf(barsSection(21, 21)) << kLimit;
        QTest::newRow("count 0x7FFFFFFF, one group") << payloadOf(barsSection(0x7FFFFFFF, 1)) << 1;
        QByteArray cut = payloadOf(barsSection(2, 2));
        cut.chop(30);
        QTest::newRow("second group cut short") << cut << 1;
        QTest::newRow("empty payload") << QByteArray() << 0;

        StreamBytes nanRect;
        nanRect.i32(134).boolean(true).i32(2).raw(newBarGroup(QStringLiteral("progress_bar_100")))
            .string(QStringLiteral("progress_bar_101")).f64(std::numeric_limits<double>::quiet_NaN()).f64(0)
            .f64(100).f64(100).byteArray(BarStyleRecord().encode()).f64(1).boolean(true).i32(0).i32(1).i32(11).i32(10);
        QTest::newRow("rectangle not a number") << payloadOf(nanRect.section()) << 1;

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
        rig.panel.loadData(payload);
        QCOMPARE(rig.panel.itemCount(), bars);
        QCOMPARE(rig.a.barItems().size(), bars);
        if (bars > 0)
            QCOMPARE(rig.bar(bars - 1)->objectName(), QStringLiteral("progress_bar_%1").arg(100 + bars - 1));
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
        rig.button(0)->click();
        for (int side : {rig.widget(0)->width(), rig.widget(0)->height(), rig.widget(0)->barLength(),
                         rig.widget(0)->barHeight()})
            QVERIFY2(side >= 0 && side <= 8192, qPrintable(QString::number(side)));
        QVERIFY(rig.widget(0)->angle() >= 0 && rig.widget(0)->angle() < 360);
        const QByteArray saved = rig.panel.saveData();

        BarRig again;
        QVERIFY(again.panel.loadData(payloadOf(saved)));
        QCOMPARE(again.panel.itemCount(), 1);
        QCOMPARE(again.bar(0)->pos(), rig.bar(0)->pos());
        QCOMPARE(again.panel.saveData(), saved);
    }

    void storedNamesAndStylesOfOtherKindsAreNotTaken()
    {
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
        badStyle.replace(66, 4, QByteArray::fromHex("7fffffff"));
        QVERIFY(rig.panel.loadData(payloadOf(StreamBytes()
                                                 .i32(134).boolean(true).i32(1)
                                                 .string(QStringLiteral("progress_bar_9"))
                                                 .f64(12).f64(0).f64(60).f64(60)
                                                 .byteArray(badStyle)
                                                 .f64(0.5).boolean(true).i32(3).i32(1).i32(11).i32(10)
                                                 .section())));
        QCOMPARE(rig.widget(0)->saveSettings(QString()), BarStyleRecord().encode());
        QCOMPARE(rig.bar(0)->pos(), QPointF(12, 0));
        QCOMPARE(rig.widget(0)->size(), QSize(60, 60));
        QCOMPARE(rig.panel.entryAt(0).maximum, 100);
    }

    void barsShowLiveValues()
    {
        BarRig rig;
        setSensorLists({fixtureReading(67.8, QStringLiteral("°C")), fixtureReading(7.0, QStringLiteral("V"))},
                       {fixtureBinding(0, 0), fixtureBinding(3, SensorBinding::BindingTextOnly, QStringLiteral("x"))});
        rig.add(2);
        rig.panel.sensorList()->setCurrentIndex(3);
        emit rig.sensors->updateDisplayData();
        QCOMPARE(rig.widget(0)->percent(), float(67.8));
        QCOMPARE(rig.widget(1)->percent(), 0.0f);
    }

    void textsFollowTheirContexts()
    {
        ContextTranslator translator;
        QCoreApplication::installTranslator(&translator);
        {
            auto sensors = idleSensorManager();
            DispScene canvas(sensors.get(), false);
            DispBarBox panel(&canvas);
            std::unique_ptr<QWidget> page(panel.createEditWidget());
            QCOMPARE(panel.titleLabel()->text(), QStringLiteral("DispBarBox:Bar Display"));
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(&panel, &change);
            QCOMPARE(panel.titleLabel()->text(), QStringLiteral("dispbarbox:Bar Display"));
            QCOMPARE(panel.sensorList()->itemText(34), QStringLiteral("dispsysteminfobox:FPS"));
            QCOMPARE(panel.fillBox()->text(), QStringLiteral("dispbarbox:Fill"));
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
