/*
 * Builds a new bold font at the fractional point size given.
 */
#include "QcGaugeFont.h"

QFont QcGaugeFont::make(qreal pointSize)
{
    QFont font(QStringLiteral("Meiryo UI"));
    font.setBold(true);
    font.setPointSizeF(pointSize);
    return font;
}
