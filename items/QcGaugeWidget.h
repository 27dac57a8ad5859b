#pragma once

#include <QImage>
#include <QList>
#include <QWidget>

class QcArcItem;
class QcBackgroundItem;
class QcColorBand;
class QcDegreesItem;
class QcItem;
class QcLabelItem;
class QcNeedleItem;
class QcValuesItem;

// A round dial painted from a stack of layers, later layers over earlier ones. Each add
// makes a layer owned by the widget at a position in percent of the dial's radius
// (limited to 0..100) and keeps it until the widget goes.
//
// The layers below the first one that follows the value (discs, arc, band, ticks, numbers,
// labels) are painted once into a picture at the device's pixel ratio, kept until the
// size, the ratio or one of those layers changes; each paint draws that picture and the
// moving layers over it. A painter that is not a plain raster one (scaled beyond its
// device's ratio, rotated, recording), or a gauge whose picture would pass
// kMaxStaticPicturePixels, gets every layer drawn afresh.
// GUI thread only.
class QcGaugeWidget : public QWidget
{
    Q_OBJECT

public:
    // 16 MiB of picture; a gauge of many thousand pixels would otherwise hold hundreds.
    static constexpr qint64 kMaxStaticPicturePixels = qint64(2048) * 2048;

    explicit QcGaugeWidget(QWidget* parent = nullptr);

    QcBackgroundItem* addBackground(float position);
    QcArcItem* addArc(float position);
    QcColorBand* addColorBand(float position);
    QcDegreesItem* addDegrees(float position);
    QcValuesItem* addValues(float position);
    QcLabelItem* addLabel(float position);
    QcNeedleItem* addNeedle(float position);

    QList<QcItem*> items() const;

    // Called by a layer whose look changed: a static layer's change drops the picture.
    void layerChanged(const QcItem* item);
    // How often the static layers' picture has been painted, and the memory it holds; for tests.
    int staticPictureBuilds() const;
    qint64 staticPictureBytes() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    template <class T>
    T* addItem(float position);

    // The number of layers below the first one that follows the value.
    int staticLayerCount() const;
    // The device pixels per widget pixel of a painter the picture may serve; 0 for none.
    static qreal staticPictureRatio(const QPainter& painter);
    QSize staticPicturePixels(qreal ratio) const;
    void buildStaticPicture(int layers, qreal ratio);

    QList<QcItem*> m_items;
    QImage m_staticPicture; // null while it has to be painted again
    // The static layers it holds, from the first, and the size and ratio it was painted for.
    int m_staticPictureLayers = 0;
    QSize m_staticPictureSize;
    qreal m_staticPictureRatio = 0;
    int m_staticPictureBuilds = 0;
};
