#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>

class DispDateWidget;
class DispTimeWidget;
class DispWeekdayWidget;
class QGraphicsObject;
class QGraphicsScene;

// A date, a time and a weekday item stacked one under the other (time 28 and weekday 56
// below the date), as a "DateTime" drop puts them on a canvas. Not an item itself: named
// "data_time_comp", it only makes and places the three. It holds them weakly: the canvas
// that takes them owns them; any it never handed to a canvas goes with it.
// GUI thread only.
class DispDateTimeComp : public QObject
{
    Q_OBJECT

public:
    static constexpr qreal kTimeOffset = 28;
    static constexpr qreal kWeekdayOffset = 56;

    DispDateTimeComp(QObject* parent, const QPointF& pos);
    ~DispDateTimeComp() override;

    // Adds each of the three items that still exists to the canvas.
    void addToScene(QGraphicsScene* scene);
    // Selects the first existing item of date, time, weekday.
    void select();

    DispDateWidget* dateItem() const;
    DispTimeWidget* timeItem() const;
    DispWeekdayWidget* weekdayItem() const;

private:
    QList<QGraphicsObject*> threeItems() const;

    QPointer<DispDateWidget> m_date;
    QPointer<DispTimeWidget> m_time;
    QPointer<DispWeekdayWidget> m_weekday;
};
