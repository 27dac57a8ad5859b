#pragma once

#include "QcItem.h"

#include <QColor>
#include <QPair>
#include <QPen>
#include <QVector>

// A disc shaded by a radial gradient: white at the centre, rgb(65, 131, 215) at 0.2 and
// black at 1, with the item's own stops laid over. The gradient's radius is twice the
// position in pixels, whatever the gauge's size.
// GUI thread only.
class QcBackgroundItem : public QcItem
{
    Q_OBJECT

public:
    using ColorStop = QPair<float, QColor>;

    explicit QcBackgroundItem(QObject* parent);

    void draw(QPainter* painter) override;
    // Ignored outside 0..1.
    void addColor(float position, const QColor& color);
    void clearColors();
    QVector<ColorStop> colors() const;

private:
    QPen m_pen = QPen(Qt::NoPen);
    QVector<ColorStop> m_colors;
};
