#pragma once

#include "QcItem.h"

#include <QVector>

// A dial layer that maps values onto the dial's angle range: by default 0..100 onto
// -45..225 degrees, clockwise over the top, 50 at 12 o'clock.
// GUI thread only.
class QcScaleItem : public QcItem
{
    Q_OBJECT

public:
    explicit QcScaleItem(QObject* parent);

    // Taken only when min < max; an empty or reversed range is refused (false) and the
    // old range kept. No repaint (a static layer's picture is dropped).
    bool setValueRange(float min, float max);
    float minValue() const;
    float maxValue() const;
    float minDegree() const;
    float maxDegree() const;

    // The angle of value v (getPoint's convention).
    float deg(float v) const;
    // The values from the minimum up to the maximum, step apart: what the tick and number
    // layers mark. A huge range stops at kMaxMarks values rather than spin.
    QVector<float> marks(float step) const;

    static constexpr int kMaxMarks = 1000;

private:
    float m_minValue = 0.0f;
    float m_maxValue = 100.0f;
    float m_minDegree = -45.0f;
    float m_maxDegree = 225.0f;
};
