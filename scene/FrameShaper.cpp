/*
 * Turns a picture by right angles, then sets it into a wider frame where a fixed table asks for
 * one. The caller rotates first, asks paddingOffset with both sizes, and calls pad with the offset
 * found only when that returns true.
 */
#include "FrameShaper.h"

#include <QTransform>

#include <algorithm>
#include <cstring>

namespace {

struct PaddedPanel
{
    QSize panelSize;
    QSize transferSize;
    int offsetX;
};

// The panel sizes whose frames travel in a wider picture.
const PaddedPanel kPaddedPanels[] = {
    {QSize(360, 960), QSize(420, 960), 60},
    {QSize(462, 1920), QSize(480, 1920), 0},
    {QSize(440, 1920), QSize(480, 1920), 0},
};

} // namespace

QImage FrameShaper::rotate(const QImage& frame, int rotationIndex)
{
    if (rotationIndex < 1 || rotationIndex > 3)
        return frame;
    // Qt's y axis points down, so a positive angle turns clockwise on screen; right
    // angles take Qt's exact pixel-moving paths.
    return frame.transformed(QTransform().rotate(90.0 * rotationIndex), Qt::FastTransformation);
}

bool FrameShaper::paddingOffset(const QSize& panelSize, const QSize& transferSize, int* offsetX)
{
    for (const PaddedPanel& padded : kPaddedPanels) {
        // Both sizes must match: 360 x 960 with any transfer size but 420 x 960 finds no entry,
        // and offsetX keeps the caller's value.
        if (padded.panelSize == panelSize && padded.transferSize == transferSize) {
            *offsetX = padded.offsetX;
            return true;
        }
    }
    return false;
}

QImage FrameShaper::pad(const QImage& frame, const QSize& transferSize, int offsetX)
{
    QImage padded(transferSize, kFrameFormat);
    padded.fill(Qt::transparent);
    const QImage source = frame.format() == kFrameFormat ? frame : frame.convertToFormat(kFrameFormat);
    // Clamps the copy to the room right of the offset, so no row is written past its end: 420 - 60
    // leaves 360 columns, and a 400-wide picture loses its last 40.
    const int columns = std::min(source.width(), transferSize.width() - offsetX);
    const int rows = std::min(source.height(), transferSize.height());
    if (columns <= 0 || rows <= 0)
        return padded;
    const size_t rowBytes = size_t(columns) * 4;
    for (int y = 0; y < rows; ++y) {
        std::memcpy(padded.scanLine(y) + size_t(offsetX) * 4, source.constScanLine(y), rowBytes);
    }
    return padded;
}
