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
#include <QtMath>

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

qint64 QcGaugeWidget::staticPictureBytes() const
{
    return m_staticPicture.sizeInBytes();
}

int QcGaugeWidget::staticLayerCount() const
{
    int count = 0;
    while (count < m_items.size() && !m_items.at(count)->followsValue())
        ++count;
    return count;
}

qreal QcGaugeWidget::staticPictureRatio(const QPainter& painter)
{
    // A picture drawn through a scale or a rotation would blur, and a recording device
    // must see every layer's own drawing. The scale of a device with more pixels than
    // widget units (a high-density screen or picture) is the picture's own: the device
    // the engine paints on, since a widget painted through another painter (on a canvas,
    // into a picture) reports its own ratio rather than the target's.
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice())
        return 0;
    const qreal ratio = engine->paintDevice()->devicePixelRatioF();
    const QTransform transform = painter.deviceTransform();
    if (!(ratio > 0) || transform.type() > QTransform::TxScale || !qFuzzyCompare(transform.m11(), ratio)
        || !qFuzzyCompare(transform.m22(), ratio))
        return 0;
    return ratio;
}

QSize QcGaugeWidget::staticPicturePixels(qreal ratio) const
{
    return QSize(qCeil(width() * ratio), qCeil(height() * ratio));
}

void QcGaugeWidget::buildStaticPicture(int layers, qreal ratio)
{
    m_staticPicture = QImage(staticPicturePixels(ratio), QImage::Format_ARGB32_Premultiplied);
    m_staticPicture.setDevicePixelRatio(ratio);
    // Point sizes turn into pixels at the device's resolution: the widget's, as on the
    // uncached path, not the picture's own default.
    m_staticPicture.setDotsPerMeterX(qRound(logicalDpiX() / kMetresPerInch));
    m_staticPicture.setDotsPerMeterY(qRound(logicalDpiY() / kMetresPerInch));
    m_staticPicture.fill(Qt::transparent);
    m_staticPictureLayers = layers;
    m_staticPictureSize = size();
    m_staticPictureRatio = ratio;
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
    const qreal ratio = layers > 0 ? staticPictureRatio(painter) : 0;
    const QSize pixels = staticPicturePixels(ratio);
    if (ratio > 0 && qint64(pixels.width()) * pixels.height() > kMaxStaticPicturePixels) {
        // Too large to keep: a picture of a former, smaller size goes too.
        m_staticPicture = QImage();
    } else if (ratio > 0) {
        // A hidden widget gets its resize event only when shown: the size is checked here.
        if (m_staticPicture.isNull() || m_staticPictureLayers != layers || m_staticPictureSize != size()
            || !qFuzzyCompare(m_staticPictureRatio, ratio))
            buildStaticPicture(layers, ratio);
        painter.drawImage(QPointF(0, 0), m_staticPicture);
        first = layers;
    }
    for (int i = first; i < m_items.size(); ++i)
        m_items.at(i)->draw(&painter);
}

