#pragma once

#include <QImage>
#include <QSize>

// A moving test picture whose frame number can be read back from a decoded copy, so a
// test can compare each decoded frame with the frame that was sent even when the
// transport dropped some on the way.
class TestPattern
{
public:
    static constexpr int kIndexBits = 12;
    static constexpr int kCellPixels = 32;

    // Smooth moving gradients, a moving block and the frame number in a row of cells
    // along the top edge. Format_ARGB32, as the canvas renders.
    static QImage make(const QSize& size, int frameNumber);
    // The frame number the cells show; -1 when the picture is too small.
    static int readIndex(const QImage& image);
    // Peak signal-to-noise ratio over the colour channels, in dB (99 for identical
    // pictures, 0 when the sizes differ).
    static double psnr(const QImage& a, const QImage& b);
};
