#pragma once

#include <QEvent>
#include <QGraphicsItem>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

// Counts the paints a widget gets and notes where an item stood at the last one.
class PaintWatch : public QObject
{
public:
    PaintWatch(QWidget* widget, const QGraphicsItem* item) : m_item(item) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent*>(event)->region();
            shownAt = m_item->pos();
        }
        return false;
    }
    int paints = 0;
    QPointF shownAt;
    QRegion painted;

private:
    const QGraphicsItem* m_item;
};
