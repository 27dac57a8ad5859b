#pragma once

#include <QByteArray>
#include <QColor>
#include <QGradientStops>

#include <optional>

// The ring's style as it travels in a theme: three flags, two colours, the gradient
// stops, line width, start angle, span and range, in a Qt 5.12 data stream. Plain values:
// a record is read whole and checked before any of it reaches a ring.
// Pure value type; any thread.
class ArcStyleRecord
{
public:
    // Bytes of one stop on the stream: a double and a QColor (kind byte and five 16-bit
    // fields).
    static constexpr int kStopBytes = 8 + 11;

    bool roundCap = true;
    bool solid = true;
    bool transparent = false;
    QColor backColor = Qt::gray;
    QColor textColor = Qt::white;
    // A new ring's: green at the start of the arc, yellow half way, red at a full turn.
    QGradientStops stops = {{1.0, Qt::green}, {0.5, Qt::yellow}, {0.0, Qt::red}};
    double lineWidth = 10.0;
    double startAngle = 90.0;
    double span = 360.0;
    double minimum = 0.0;
    double maximum = 100.0;

    QByteArray encode() const;

    // The record in bytes, or none when the bytes end early, announce more stops than
    // they hold, or carry a number that is not finite or does not fit the ring's floats.
    // The line width is held to 0..PixelSize::kMaxSide, the start angle within one turn,
    // the span to +-360 degrees. Bytes after the last field are ignored.
    static std::optional<ArcStyleRecord> decode(const QByteArray& bytes);
};
