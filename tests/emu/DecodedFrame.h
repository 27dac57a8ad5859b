#pragma once

#include <QImage>

// One frame the emulated panel decoded from a frame packet.
struct DecodedFrame
{
    int index = 0;          // position among the frame packets that carried bytes
    QImage image;           // Format_RGB32
    bool idr = false;       // H.264: the packet held an IDR slice
    bool hasSps = false;    // H.264: the packet carried SPS and PPS
    bool bSlice = false;    // H.264: the decoder saw a B picture
};
