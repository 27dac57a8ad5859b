#pragma once

class QPainter;
class QPalette;
class QRectF;

// The outline every selected panel item draws around its box: a solid line in the
// contrast of the window-text colour, then a dashed line in the window-text colour, both
// one device pixel wide. The frame tick renders it into panel frames too.
class SelectionOutline
{
public:
    static void draw(QPainter* painter, const QRectF& box, const QPalette& palette);
};
