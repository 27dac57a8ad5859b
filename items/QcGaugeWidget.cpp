#include "QcGaugeWidget.h"

#include "QcArcItem.h"
#include "QcBackgroundItem.h"
#include "QcColorBand.h"
#include "QcDegreesItem.h"
#include "QcLabelItem.h"
#include "QcNeedleItem.h"
#include "QcValuesItem.h"

#include <QPaintEngine>
#include <QPainter>

namespace {

constexpr double kMetresPerInch = 0.0254;

} // namespace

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
    m_items.append(item);
    m_staticPicture = QImage();
    update();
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

void QcGaugeWidget::layerChanged(const QcItem* item)
{
    if (!item->followsValue())
        m_staticPicture = QImage();
}

int QcGaugeWidget::staticPictureBuilds() const
{
    return m_staticPictureBuilds;
}

int QcGaugeWidget::staticLayerCount() const
{
    int count = 0;
    while (count < m_items.size() && !m_items.at(count)->followsValue())
        ++count;
    return count;
}

bool QcGaugeWidget::canUseStaticPicture(const QPainter& painter)
{
    // A picture drawn through a scale or a rotation would blur, and a recording device
    // must see every layer's own drawing.
    return painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster
        && painter.deviceTransform().type() <= QTransform::TxTranslate;
}

void QcGaugeWidget::buildStaticPicture(int layers)
{
    m_staticPicture = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    // Point sizes turn into pixels at the device's resolution: the widget's, as on the
    // uncached path, not the picture's own default.
    m_staticPicture.setDotsPerMeterX(qRound(logicalDpiX() / kMetresPerInch));
    m_staticPicture.setDotsPerMeterY(qRound(logicalDpiY() / kMetresPerInch));
    m_staticPicture.fill(Qt::transparent);
    m_staticPictureLayers = layers;
    ++m_staticPictureBuilds;
    QPainter painter(&m_staticPicture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Every layer sets the pen, brush and font it draws with, so the painter's starting
    // state (the widget's palette and font on the uncached path) does not show.
    for (int i = 0; i < layers; ++i)
        m_items.at(i)->draw(&painter);
}

void QcGaugeWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    int first = 0;
    const int layers = staticLayerCount();
    if (layers > 0 && canUseStaticPicture(painter)) {
        // A hidden widget gets its resize event only when shown: the size is checked here.
        if (m_staticPicture.isNull() || m_staticPictureLayers != layers || m_staticPicture.size() != size())
            buildStaticPicture(layers);
        painter.drawImage(QPointF(0, 0), m_staticPicture);
        first = layers;
    }
    for (int i = first; i < m_items.size(); ++i)
        m_items.at(i)->draw(&painter);
}

