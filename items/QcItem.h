#pragma once

#include <QObject>
#include <QPointF>
#include <QRectF>

class QPainter;
class QWidget;

// One layer of a round dial (background disc, arc, band, ticks, numbers, label, needle),
// drawn into a square centred in the gauge widget that owns it. Its place is a position in
// percent of the gauge's radius; its square is recomputed at every paint, so the layer
// follows the widget's size.
// GUI thread only, like the gauge widget.
class QcItem : public QObject
{
    Q_OBJECT

public:
    static constexpr int kGaugeItemType = 50;

    explicit QcItem(QObject* parent);

    virtual void draw(QPainter* painter) = 0;
    virtual int type() const;
    // True for a layer whose look follows the current value (the needle, the value text):
    // the gauge paints it at every paint. Every other layer is static and may be served
    // from the gauge's picture of its static layers, so it must report each change of its
    // look through update() or changed().
    virtual bool followsValue() const;

    // Limited to 0..100.
    void setPosition(float percent);
    float position() const;

    QRectF rect() const;
    // The owning widget's rectangle narrowed to a square on its smaller side, centred;
    // stored as the item's square and returned.
    QRectF resetRect();
    // The item's square shrunk evenly so that its radius is percent of the full radius.
    QRectF adjustRect(float percent) const;
    // The point on the circle of rect at degrees: 0 is 9 o'clock, 90 is 12 o'clock, 180 is
    // 3 o'clock, 270 is 6 o'clock (clockwise on the screen).
    static QPointF getPoint(float degrees, const QRectF& rect);
    // Half the smaller side of r, in single precision as every layer measures it.
    static float radiusOf(const QRectF& r);

protected:
    // The layer's look changed: the owning gauge, if any, drops its picture of the static
    // layers (a static layer's change only) and repaints.
    void update();
    // The same without the repaint, for setters that leave the repaint to their caller.
    void changed();

private:
    QRectF m_rect;
    QWidget* m_parentWidget = nullptr;
    float m_position = 50.0f;
};
