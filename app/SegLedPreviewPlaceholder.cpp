/*
 * Fixes the scene's size and paints black only where the area to redraw overlaps it.
 */
#include "SegLedPreviewPlaceholder.h"

#include <QPainter>

SegLedPreviewPlaceholder::SegLedPreviewPlaceholder(QObject* parent) : QGraphicsScene(parent)
{
    setSceneRect(0, 0, kWidth, kHeight);
}

void SegLedPreviewPlaceholder::drawBackground(QPainter* painter, const QRectF& rect)
{
    painter->fillRect(rect & sceneRect(), Qt::black);
}
