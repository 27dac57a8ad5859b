/*
 * Maps values linearly to angles and lists the values to be marked. Both use the range that
 * setValueRange() guards.
 */
#include "QcScaleItem.h"

QcScaleItem::QcScaleItem(QObject* parent)
    : QcItem(parent)
{
}

bool QcScaleItem::setValueRange(float min, float max)
{
    // Written as a negation so that NaN is refused too. It also keeps the divisor in deg() from
    // being zero.
    if (!(min < max))
        return false;
    m_minValue = min;
    m_maxValue = max;
    changed();
    return true;
}

float QcScaleItem::minValue() const
{
    return m_minValue;
}

float QcScaleItem::maxValue() const
{
    return m_maxValue;
}

float QcScaleItem::minDegree() const
{
    return m_minDegree;
}

float QcScaleItem::maxDegree() const
{
    return m_maxDegree;
}

float QcScaleItem::deg(float v) const
{
    // With the defaults, 50 gives -45 + 50 * 270 / 100 = 90.
    return m_minDegree + (v - m_minValue) * (m_maxDegree - m_minDegree) / (m_maxValue - m_minValue);
}

QVector<float> QcScaleItem::marks(float step) const
{
    QVector<float> values;
    if (!(step > 0.0f))
        return values;
    for (int i = 0; i < kMaxMarks; ++i) {
        // Multiplying by i avoids the rounding error that repeated addition would pile up.
        const float v = m_minValue + float(i) * step;
        if (!(v <= m_maxValue))
            break;
        values.append(v);
    }
    return values;
}
