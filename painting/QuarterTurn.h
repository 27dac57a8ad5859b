#pragma once

#include <QImage>

// Turns a picture clockwise by whole quarter turns, pixel for pixel as QImage::transformed
// does for 90, 180 and 270 degrees. The preview turns a scaled frame for every frame a
// video plays: pictures of 32 bits a pixel (what the decoder and the smooth scale give)
// are turned in small tiles, four by four pixels at a time where the processor has SSE2,
// with the rows of the result shared out over idle threads of the global pool, which
// costs a fraction of Qt's own single-threaded turn. Other formats go through
// QImage::transformed.
// Pure function; any thread (the calling thread always takes a share of the rows).
class QuarterTurn
{
public:
    static QImage turned(const QImage& picture, int quarterTurns);
};
