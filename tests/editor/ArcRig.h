#pragma once

// The arc panel on two device canvases, as the home page makes them, and theme sections of
// arcs written out by hand, for the arc panel's tests.
#include "DispArcBox.h"

#include "ArcStyleRecord.h"
#include "DispArcWidget.h"
#include "DispScene.h"
#include "ListItemStrip.h"
#include "PanelRig.h"
#include "SensorListFixture.h"
#include "StreamBytes.h"

#include <QAction>
#include <QColor>
#include <QPushButton>
#include <QtTest>

#include <memory>

inline constexpr int kLimit = 20;

// Two device canvases and the panel, as the home page makes them.
struct ArcRig
{
    ArcRig()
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
inline QByteArray styleWithText(const QColor& text)
{
    ArcStyleRecord record;
    record.textColor = text;
    return record.encode();
}

// The font "Add" gives a new ring with language 0: 16 points shown as 16 pixels.
inline QByteArray newRingFontBytes()
{
    return StreamBytes().pixelFont(QStringLiteral("Microsoft YaHei"), 16).bytes();
}

// Section 133 with one arc, written out by hand: name, geometry, text colour, the
// version-18 font (no family list), the default style record, opacity, visibility, sensor
// kind and the three further integers.
inline QByteArray oneArcSection(bool enabled, const QString& name = QStringLiteral("arc_7"))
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
inline QByteArray arcsSection(int declaredCount, int groups)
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
