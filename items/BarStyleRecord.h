#pragma once

#include <QByteArray>
#include <QColor>
#include <QGradientStops>

#include <optional>

// The bar's style as it travels in a theme: four flags, angle, maximum, length, thickness
// and gap, the background and border colours and the gradient stops, in a Qt 5.12 data
// stream. Plain values: a record is read whole and checked before any of it reaches a bar.
// Pure value type; any thread.
class BarStyleRecord
{
public:
    // Bytes of one stop on the stream: a double and a QColor (kind byte and five 16-bit
    // fields).
    static constexpr int kStopBytes = 8 + 11;

    // flagA and flagB mean nothing to the bar; they are kept so that a theme's record
    // comes back as it was written.
    bool flagA = false;
    bool transparent = false;
    bool flagB = true;
    bool fill = true;
    double angle = 0.0;
    double maximum = 100.0;
    double length = 100.0;
    double height = 30.0;
    double gap = 0.0;
    QColor backColor = Qt::gray;
    QColor borderColor = Qt::red;
    // A new bar's: green at the start, yellow at the end.
    QGradientStops stops = {{0.0, Qt::green}, {1.0, Qt::yellow}};

    QByteArray encode() const;

    // The record in bytes, or none when the bytes end early, announce more stops than
    // they hold, or carry a number that is not finite or does not fit the bar's floats.
    // Length and thickness are held to 0..PixelSize::kMaxSide, the gap to
    // +-PixelSize::kMaxSide, the angle to 0 up to 360 degrees. Bytes after the last stop
    // are ignored.
    static std::optional<BarStyleRecord> decode(const QByteArray& bytes);
};
