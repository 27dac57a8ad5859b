/*
 * Builds three clock items, stacks them at a given point and hands them to a scene. After
 * addToScene the scene owns the items and may delete them before this object goes, so addToScene,
 * select and the destructor test each entry of threeItems for null.
 */
#include "DispDateTimeComp.h"

#include "DispDateWidget.h"
#include "DispTimeWidget.h"
#include "DispWeekdayWidget.h"

#include <QGraphicsScene>

DispDateTimeComp::DispDateTimeComp(QObject* parent, const QPointF& pos)
    : QObject(parent)
{
    setObjectName(QStringLiteral("data_time_comp"));
    m_date = new DispDateWidget(nullptr, QString());
    m_time = new DispTimeWidget(nullptr, QString());
    m_weekday = new DispWeekdayWidget(nullptr, QString());
    m_date->setPos(pos);
    m_time->setPos(pos + QPointF(0, kTimeOffset));
    m_weekday->setPos(pos + QPointF(0, kWeekdayOffset));
}

DispDateTimeComp::~DispDateTimeComp()
{
    // An item still in a scene is left to that scene. One that was taken out of its scene again
    // has no scene either, and is deleted here too.
    for (QGraphicsObject* item : threeItems()) {
        if (item && !item->scene())
            delete item;
    }
}

void DispDateTimeComp::addToScene(QGraphicsScene* scene)
{
    if (!scene)
        return;
    for (QGraphicsObject* item : threeItems()) {
        if (item)
            scene->addItem(item);
    }
}

void DispDateTimeComp::select()
{
    for (QGraphicsObject* item : threeItems()) {
        if (item) {
            item->setSelected(true);
            return;
        }
    }
}

QList<QGraphicsObject*> DispDateTimeComp::threeItems() const
{
    // In the order of the stack; an item gone reads as null.
    return {m_date.data(), m_time.data(), m_weekday.data()};
}

DispDateWidget* DispDateTimeComp::dateItem() const
{
    return m_date.data();
}

DispTimeWidget* DispDateTimeComp::timeItem() const
{
    return m_time.data();
}

DispWeekdayWidget* DispDateTimeComp::weekdayItem() const
{
    return m_weekday.data();
}
