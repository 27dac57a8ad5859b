#pragma once

#include <QImage>
#include <QSize>

#include <deque>

// Shrinks frames for a preview shown below half size, so that thin lines and small text
// stay whole: a bilinear pass alone samples a few source pixels per target pixel and skips
// the rest, and a one-pixel line then breaks into dots. Every source pixel counts here:
// exact 2x2 averages halve the frame until a bilinear pass to the target no longer skips
// any. The images in between are kept for the next frame of the same size: fresh ones
// would cost fresh pages of memory at every frame. Any one thread at a time.
class FrameShrinker
{
public:
    // The frame at target's size, in an image this shrinker writes again at its next call
    // (a copy taken meanwhile keeps its pixels). A frame that is not 32-bit RGB, that a
    // halving would meet at an odd size, or a target not smaller than it, goes through Qt's
    // smooth scaling instead, which averages every pixel too at several times the cost.
    const QImage& shrink(const QImage& frame, const QSize& target);
    // What the last call gave.
    const QImage& shrunk() const;

private:
    std::deque<QImage> m_halves; // a deque: adding one keeps the others in place
    QImage m_shrunk;
};
