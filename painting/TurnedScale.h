#pragma once

#include <QImage>
#include <QSize>

// A frame smoothly scaled and turned clockwise by whole quarter turns in one pass, pixel
// for pixel as QImage::scaled (smooth, aspect ratio ignored) followed by
// QuarterTurn::turned. The clipping dialog's preview does this for every frame a video
// plays; turning the scaled picture afterwards would read and write all of it once more
// while it is no longer in the cache. Frames of 32 bits a pixel that shrink along both
// sides (what the decoder gives for the preview) are scaled here with Qt's own weights,
// each scaled row turned into place while it is hot; the rows are shared out over the
// global pool. Everything else goes through QImage::scaled and QuarterTurn.
// Pure functions; any thread.
class TurnedScale
{
public:
    // The arithmetic is the same on every kernel; the fastest the processor has is used.
    enum class Kernel { Portable, Sse41, Avx2 };
    static Kernel bestKernel();
    static bool kernelAvailable(Kernel kernel);

    static QImage picture(const QImage& frame, const QSize& scaledSize, int quarterTurns,
                          Kernel kernel = bestKernel());

    // The same, written over `into` when it already has the result's size and format and
    // shares its pixels with nothing (a picture handed to a pixmap that is gone again),
    // so a playing preview does not take fresh memory for every frame; otherwise `into`
    // becomes a new picture.
    static void pictureInto(const QImage& frame, const QSize& scaledSize, int quarterTurns, QImage& into,
                            Kernel kernel = bestKernel());
};
