#include "BarStyleRecord.h"

#include "PixelSize.h"
#include "RecordStream.h"
#include "StoredFields.h"

#include <QDataStream>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

namespace {

// The bar keeps these numbers as floats.
bool fitsFloat(double v)
{
    return std::isfinite(v) && std::fabs(v) <= double(FLT_MAX);
}

// A side no canvas can show would size the bar's widget past any screen and move the
// bar far off the canvas; saved there, the next load would refuse it.
double heldSide(double v)
{
    return std::clamp(v, 0.0, double(PixelSize::kMaxSide));
}

// A direction in degrees, 0 up to a full turn: the same direction as v.
double heldAngle(double v)
{
    const double turn = std::fmod(v, 360.0);
    const double held = turn < 0.0 ? turn + 360.0 : turn;
    // The bar keeps a float: just below a full turn rounds to the full turn, which is 0.
    return float(held) < 360.0f ? held : 0.0;
}

} // namespace

QByteArray BarStyleRecord::encode() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    RecordStream::pin(out);
    out << flagA << transparent << flagB << fill << angle << maximum << length << height << gap << backColor
        << borderColor;
    out << qint32(stops.size());
    for (const QGradientStop& stop : stops)
        out << double(stop.first) << stop.second;
    return bytes;
}

std::optional<BarStyleRecord> BarStyleRecord::decode(const QByteArray& bytes)
{
    QDataStream in(bytes);
    RecordStream::pin(in);
    StoredFields fields(in);
    BarStyleRecord record;
    fields.flag("first flag", &record.flagA).flag("transparent", &record.transparent);
    fields.flag("second flag", &record.flagB).flag("fill", &record.fill);
    fields.read("angle", record.angle).read("maximum", record.maximum).read("length", record.length);
    fields.read("thickness", record.height).read("gap", record.gap);
    // Huge sides and angles that fit the bar's floats are taken, held to what a canvas
    // can show.
    fields.check("angle", fitsFloat(record.angle)).check("maximum", fitsFloat(record.maximum));
    fields.check("length", fitsFloat(record.length)).check("thickness", fitsFloat(record.height));
    fields.check("gap", fitsFloat(record.gap));
    if (fields.ok()) {
        record.angle = heldAngle(record.angle);
        record.length = heldSide(record.length);
        record.height = heldSide(record.height);
        record.gap = std::clamp(record.gap, -double(PixelSize::kMaxSide), double(PixelSize::kMaxSide));
    }
    fields.color("background colour", &record.backColor).color("border colour", &record.borderColor);
    qint32 count = 0;
    fields.read("stop count", count).within("stop count", count, 0, INT_MAX);
    // The count is the file's word: no more stops than the bytes left can hold.
    fields.check("stop count", qint64(count) * kStopBytes <= in.device()->bytesAvailable());
    if (!fields.ok())
        return std::nullopt;
    record.stops.clear();
    record.stops.reserve(count);
    for (qint32 i = 0; i < count && fields.ok(); ++i) {
        double position = 0.0;
        QColor color;
        // A stop outside 0..1 is taken; the gradient drops it as it would any other.
        fields.read("stop", position).check("stop", std::isfinite(position));
        fields.color("stop", &color);
        record.stops.append(QGradientStop(position, color));
    }
    if (!fields.ok())
        return std::nullopt;
    return record;
}
