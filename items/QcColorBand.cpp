/*
 * Draws consecutive arcs along one circle, each starting where the one before ended. A band stores
 * only its upper value, so the list must ascend for the sweeps to run forward.
 */
#include "QcColorBand.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QVector<QcColorBand::Band> defaultBands()
{
    QVector<QcColorBand::Band> bands;
    bands.append({Qt::white, 1.0f});
    bands.append({QColor(0, 102, 255), 10.0f});
    // Ten segments of nine units, each after a one-unit white gap: four black, five red.
    for (int upper = 20; upper <= 90; upper += 10) {
        // For upper 20 the white gap ends at 11 and black runs from there to 20.
        bands.append({Qt::white, float(upper - 9)});
        bands.append({upper <= 50 ? QColor(Qt::black) : QColor(Qt::red), float(upper)});
    }
    bands.append({Qt::white, 91.0f});
    bands.append({Qt::red, 99.0f});
    bands.append({Qt::white, 100.0f});
    return bands;
}

} // namespace

QcColorBand::QcColorBand(QObject* parent)
    : QcScaleItem(parent)
    , m_bands(defaultBands())
{
}

void QcColorBand::draw(QPainter* painter)
{
    resetRect();
    const float r = radiusOf(rect());
    const QRectF bandRect = adjustRect(position());
    painter->setBrush(Qt::NoBrush);
    QPen pen;
    // QPen's default square cap would push each arc's ends into its neighbours.
    pen.setCapStyle(Qt::FlatCap);
    float start = deg(minValue());
    float lowerDegree = minDegree();
    for (const Band& band : m_bands) {
        const float upperDegree = deg(band.second);
        const float sweep = upperDegree - lowerDegree;
        lowerDegree = upperDegree;
        QPainterPath path;
        // Without this move the path would begin at (0, 0) and arcTo() would join that point to
        // the arc with a line.
        path.arcMoveTo(bandRect, 180.0f - start);
        path.arcTo(bandRect, 180.0f - start, -sweep);
        start += sweep;
        pen.setColor(Qt::white);
        pen.setWidthF(r / 15.0f);
        painter->strokePath(path, pen);
        pen.setColor(band.first);
        // Narrower than the white below it: at radius 120, 6 over 8 leaves an edge of 1 on each
        // side.
        pen.setWidthF(r / 20.0f);
        painter->strokePath(path, pen);
    }
}

QVector<QcColorBand::Band> QcColorBand::bands() const
{
    return m_bands;
}
