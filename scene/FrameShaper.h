#pragma once

#include <QImage>
#include <QSize>

// Turns a rendered canvas picture into the frame a panel takes: rotated when the panel is
// turned, padded for the panel sizes whose transfer size is wider than the panel.
// Pure functions over images; any thread.
class FrameShaper
{
public:
    // The pixel format of every frame: 4 bytes per pixel, blue, green, red, alpha in
    // memory (little-endian), alpha always 255.
    static constexpr QImage::Format kFrameFormat = QImage::Format_RGB32;

    // Rotation index 1, 2, 3: the picture turned 90, 180, 270 degrees clockwise as seen
    // on screen. Any other index: the picture unchanged.
    static QImage rotate(const QImage& frame, int rotationIndex);

    // Where a panel of panelSize shows its picture inside a transfer frame of
    // transferSize: x = 60 for 360 x 960 sent as 420 x 960, x = 0 for 462 or 440 x 1920
    // sent as 480 x 1920. False when the frame is sent as it is.
    static bool paddingOffset(const QSize& panelSize, const QSize& transferSize, int* offsetX);

    // A transferSize frame, filled with the transparent colour (black in this format),
    // with the picture drawn at (offsetX, 0).
    static QImage pad(const QImage& frame, const QSize& transferSize, int offsetX);
};
