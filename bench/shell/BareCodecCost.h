#pragma once
// What the bare libraries cost for a panel's frames and a theme's video, on the calling
// thread: the floor the program is set against.
#include <QImage>
#include <QSize>
#include <QVector>

class BareVideoDecoder;

namespace bench {

struct CodecCost
{
    double backToBack = 0; // CPU seconds per frame, frames one after another
    double paced = 0;      // CPU seconds per frame, one frame per tick of the rate the program meets them at
};

// The bare encoder a panel product needs (libopenh264 or TurboJPEG alone, one thread) over
// the frames in their order: back to back, and paced at fps, the rate the program sent
// them. Paced, each frame meets caches the other threads and the pause have cooled, as
// the program's transport meets every frame.
CodecCost bareEncoderCost(int product, QSize size, const QVector<QImage>& frames, double fps);

// The bare decoder's CPU per frame of the video (libavcodec and libswscale alone, one
// thread), back to back and paced at the file's own rate; zeros when it cannot be read.
CodecCost bareDecoderCost(BareVideoDecoder& decoder, int pacedFrames);

} // namespace bench
