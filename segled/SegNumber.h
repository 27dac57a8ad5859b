#pragma once

#include <QColor>
#include <QGraphicsWidget>
#include <QPolygonF>

#include <array>

// One seven-segment digit of the segment-LED preview, 180 x 180 in its own coordinates.
// Lit segments take the on colour, the others a dark grey; 10 (and any value that is not
// a digit) lights none.
// GUI thread only.
class SegNumber : public QGraphicsWidget
{
    Q_OBJECT
public:
    static constexpr int kSegmentCount = 7;
    static constexpr int kBlank = 10;
    static constexpr int kPenWidth = 5;
    static const QColor kOffColour;

    // Segment order: top, upper left, upper right, middle, lower left, bottom, lower right.
    enum Segment { Top, UpperLeft, UpperRight, Middle, LowerLeft, Bottom, LowerRight };

    explicit SegNumber(QGraphicsItem* parent = nullptr);

    int number() const { return mNumber; }
    QColor onColour() const { return mOnColour; }
    // The colour each segment is drawn with now.
    QColor segmentColour(int segment) const;
    // Whether the digit lights that segment.
    static bool lit(int digit, int segment);
    static const QPolygonF& polygon(int segment);

    // The segments' outlines reach past the 180 x 180 box by half a pen.
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

public slots:
    void setNumber(int digit);
    // A colour equal to the current one changes nothing and repaints nothing.
    void setColor(const QColor& colour);

private:
    void applySegments();

    int mNumber = kBlank;
    QColor mOnColour = Qt::red;
    std::array<QColor, kSegmentCount> mSegmentColours{};
};
