#include "SegNumber.h"

#include <QPainter>
#include <QPen>

namespace {

constexpr int kSide = 180;

// Bit s set: segment s is lit. Indexed by digit.
constexpr unsigned kLitSegments[10] = {
    0b1110111, // 0: all but the middle
    0b1000100, // 1: upper right, lower right
    0b0111101, // 2: top, upper right, middle, lower left, bottom
    0b1101101, // 3: top, upper right, middle, bottom, lower right
    0b1001110, // 4: upper left, upper right, middle, lower right
    0b1101011, // 5: top, upper left, middle, bottom, lower right
    0b1111011, // 6: all but the upper right
    0b1000101, // 7: top, upper right, lower right
    0b1111111, // 8
    0b1101111, // 9: all but the lower left
};

std::array<QPolygonF, SegNumber::kSegmentCount> makePolygons()
{
    const auto poly = [](std::initializer_list<QPointF> points) { return QPolygonF(QVector<QPointF>(points)); };
    return {
        poly({{7, 0}, {123, 0}, {113, 10}, {17, 10}, {7, 0}}),
        poly({{2, 5}, {12, 15}, {12, 78}, {2, 85}, {2, 5}}),
        poly({{128, 5}, {118, 15}, {118, 78}, {128, 85}, {128, 5}}),
        poly({{5, 90}, {15, 85}, {115, 85}, {125, 90}, {115, 95}, {15, 95}, {5, 90}}),
        poly({{2, 96}, {12, 102}, {12, 163}, {2, 173}, {2, 97}}),
        poly({{7, 178}, {123, 178}, {113, 168}, {17, 168}, {7, 178}}),
        poly({{128, 95}, {118, 102}, {118, 163}, {128, 173}, {128, 97}}),
    };
}

} // namespace

const QColor SegNumber::kOffColour = QColor(15, 15, 15);

SegNumber::SegNumber(QGraphicsItem* parent)
    : QGraphicsWidget(parent)
{
    resize(kSide, kSide);
    applySegments();
}

bool SegNumber::lit(int digit, int segment)
{
    if (digit < 0 || digit > 9 || segment < 0 || segment >= kSegmentCount)
        return false;
    return (kLitSegments[digit] >> segment) & 1u;
}

const QPolygonF& SegNumber::polygon(int segment)
{
    static const std::array<QPolygonF, kSegmentCount> polygons = makePolygons();
    return polygons[size_t(segment)];
}

QColor SegNumber::segmentColour(int segment) const
{
    return mSegmentColours[size_t(segment)];
}

void SegNumber::setNumber(int digit)
{
    mNumber = digit;
    applySegments();
}

void SegNumber::setColor(const QColor& colour)
{
    if (colour == mOnColour)
        return;
    mOnColour = colour;
    applySegments();
}

void SegNumber::applySegments()
{
    for (int segment = 0; segment < kSegmentCount; ++segment)
        mSegmentColours[size_t(segment)] = lit(mNumber, segment) ? mOnColour : kOffColour;
    update();
}

QRectF SegNumber::boundingRect() const
{
    const qreal margin = kPenWidth / 2.0 + 1;
    return QGraphicsWidget::boundingRect().adjusted(-margin, -margin, margin, margin);
}

void SegNumber::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);
    painter->setRenderHint(QPainter::Antialiasing);
    for (int segment = 0; segment < kSegmentCount; ++segment) {
        const QColor& colour = mSegmentColours[size_t(segment)];
        painter->setPen(QPen(colour, kPenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(colour);
        painter->drawPolygon(polygon(segment));
    }
}
