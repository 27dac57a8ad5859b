/*
 * Draws a box outline in two passes, using the palette's text colour and a contrast derived from
 * it.
 */
#include "SelectionOutline.h"

#include <QPainter>
#include <QPalette>
#include <QPen>

namespace {

int contrastChannel(int value)
{
    // Each channel jumps to its far end, at least 128 away: 127 gives 255 and 128 gives 0.
    return value < 128 ? 255 : 0;
}

} // namespace

void SelectionOutline::draw(QPainter* painter, const QRectF& box, const QPalette& palette)
{
    const QColor text = palette.windowText().color();
    const QColor contrast(contrastChannel(text.red()), contrastChannel(text.green()),
                          contrastChannel(text.blue()), 255);
    painter->save();
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(contrast, 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawRect(box);
    // The dashes go on second, so the solid line shows in their gaps.
    painter->setPen(QPen(palette.windowText(), 0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawRect(box);
    painter->restore();
}
