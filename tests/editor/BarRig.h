/*
 * Lets a test compare the bar page with an expected look and feed the panel theme bytes built
 * apart from its own save code. makeDistinct drives the page's controls to the values of
 * distinctLook, shownBy reads the controls back into a Shown, and rowChecks compares two such
 * looks one row at a time, so a failure can name the row. newBarGroup and barsSection write the
 * load input field by field.
 */
#pragma once

// The bar panel on two device canvases, what its page shows row by row, and theme
// sections of bars written out by hand, for the bar panel's tests.
#include "DispBarBox.h"

#include "BarStyleRecord.h"
#include "DispColorSelectButton.h"
#include "DispProgressBar.h"
#include "DispProgressBarWidget.h"
#include "ListItemStrip.h"
#include "PanelRig.h"
#include "StreamBytes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>

#include <functional>

inline constexpr int kLimit = 20;

struct BarRig : PanelRig<DispBarBox>
{
    DispProgressBarWidget* bar(int index) const { return item<DispProgressBarWidget>(index); }
    DispProgressBar* widget(int index) const { return bar(index)->progressBar(); }
    ListItemStrip* strip() const { return qobject_cast<ListItemStrip*>(panel.strip()); }
    // The button takes the colour first, so a slot that reads the button back finds the new value;
    // the signal is then emitted by hand to reach the panel.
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

// Reads the controls and not the bar behind them, so a page left stale after a change of bar
// differs from the expected look.
inline Shown shownBy(const DispBarBox& panel)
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
inline Shown plainLook()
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
inline Shown distinctLook()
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
    // 0.29 * 100 is 28.999999999999996 in floating point, so a page that cuts off instead of
    // rounding would show 28 here.
    s.opacity = 29;
    s.opacityText = QStringLiteral("29%");
    s.maximum = QStringLiteral("250");
    return s;
}

// The bar at index must exist; it is left as the current one.
inline void makeDistinct(BarRig& rig, int index)
{
    const Shown s = distinctLook();
    // The click has to come first, because the edits below go to the current bar.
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
    // Set before the maximum: a new sensor kind can put the maximum back to 100, as it does in the
    // arc panel, and the 250 typed below must be what stays.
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

// The list is built on the first call and lives until the program ends, so the reference stays
// valid.
inline const QList<RowCheck>& rowChecks()
{
    static const QList<RowCheck> checks = {
        {DispBarBox::RowSize, "size",
         [](const Shown& a, const Shown& b) { return a.length == b.length && a.height == b.height; }},
        {DispBarBox::RowColours, "colours",
         [](const Shown& a, const Shown& b) {
             // The four colours share one row bit, so a single differing colour fails the whole
             // row.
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

// The order of the calls is the order of the bytes; moving or dropping one shifts each field after
// it.
inline QByteArray newBarGroup(const QString& name)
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

// The count written and the groups that follow are separate, so a section can be inconsistent on
// purpose: barsSection(3, 1) declares three bars and holds one.
inline QByteArray barsSection(int declaredCount, int groups)
{
    StreamBytes s;
    s.i32(134).boolean(true).i32(declaredCount);
    // Names count up from 100, so two groups are progress_bar_100 and progress_bar_101 and no two
    // bars share a name.
    for (int i = 0; i < groups; ++i)
        s.raw(newBarGroup(QStringLiteral("progress_bar_%1").arg(100 + i)));
    return s.section();
}
