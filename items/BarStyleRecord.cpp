#include "BarStyleRecord.h"

#include "RecordStream.h"
#include "StoredFields.h"

#include <QDataStream>

#include <cfloat>
#include <climits>
#include <cmath>

namespace {

// The bar keeps these numbers as floats.
bool fitsFloat(double v)
{
    return std::isfinite(v) && std::fabs(v) <= double(FLT_MAX);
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
    // Huge but finite sides are taken: the bar saturates its sides itself.
    fields.check("angle", fitsFloat(record.angle)).check("maximum", fitsFloat(record.maximum));
    fields.check("length", fitsFloat(record.length)).check("thickness", fitsFloat(record.height));
    fields.check("gap", fitsFloat(record.gap));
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
