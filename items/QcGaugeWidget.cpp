#include "QcGaugeWidget.h"

#include "QcArcItem.h"
#include "QcBackgroundItem.h"
#include "QcColorBand.h"
#include "QcDegreesItem.h"
#include "QcLabelItem.h"
#include "QcNeedleItem.h"
#include "QcValuesItem.h"

#include <QPainter>

QcGaugeWidget::QcGaugeWidget(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(50, 50);
}

template <class T>
T* QcGaugeWidget::addItem(float position)
{
    auto* item = new T(this);
    item->setPosition(position);
    update();
    m_items.append(item);
    return item;
}

QcBackgroundItem* QcGaugeWidget::addBackground(float position)
{
    return addItem<QcBackgroundItem>(position);
}

QcArcItem* QcGaugeWidget::addArc(float position)
{
    return addItem<QcArcItem>(position);
}

QcColorBand* QcGaugeWidget::addColorBand(float position)
{
    return addItem<QcColorBand>(position);
}

QcDegreesItem* QcGaugeWidget::addDegrees(float position)
{
    return addItem<QcDegreesItem>(position);
}

QcValuesItem* QcGaugeWidget::addValues(float position)
{
    return addItem<QcValuesItem>(position);
}

QcLabelItem* QcGaugeWidget::addLabel(float position)
{
    return addItem<QcLabelItem>(position);
}

QcNeedleItem* QcGaugeWidget::addNeedle(float position)
{
    return addItem<QcNeedleItem>(position);
}

QList<QcItem*> QcGaugeWidget::items() const
{
    return m_items;
}

void QcGaugeWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (QcItem* item : m_items)
        item->draw(&painter);
}
