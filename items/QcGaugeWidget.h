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
// labels) are painted once into a picture, kept until the size or one of those layers
// changes; each paint draws that picture and the moving layers over it. A painter that is
// not a plain raster one (scaled, rotated, recording) gets every layer drawn afresh.
// GUI thread only.
class QcGaugeWidget : public QWidget
{
    Q_OBJECT

public:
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
    // How often the static layers' picture has been painted; for tests.
    int staticPictureBuilds() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    template <class T>
    T* addItem(float position);

    // The number of layers below the first one that follows the value.
    int staticLayerCount() const;
    static bool canUseStaticPicture(const QPainter& painter);
    void buildStaticPicture(int layers);

    QList<QcItem*> m_items;
    QImage m_staticPicture; // null while it has to be painted again
    // The static layers it holds, from the first.
    int m_staticPictureLayers = 0;
    int m_staticPictureBuilds = 0;
};
