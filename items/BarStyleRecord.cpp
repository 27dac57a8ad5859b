#include "BarStyleRecord.h"

#include "PixelSize.h"
#include "RecordStream.h"
#include "StoredFields.h"

#include <QDataStream>

#include <cfloat>
#include <climits>
#include <utility>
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
    fields.check("angle", fitsFloat(record.angle)).check("maximum", fitsFloat(record.maximum));
    for (auto [field, side] : {std::pair<const char*, double>{"length", record.length},
                               {"thickness", record.height}, {"gap", record.gap}})
        fields.check(field, fitsFloat(side) && side >= 0.0 && side <= double(PixelSize::kMaxSide));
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
        fields.read("stop", position).check("stop", std::isfinite(position) && position >= 0.0 && position <= 1.0);
        fields.color("stop", &color);
        record.stops.append(QGradientStop(position, color));
    }
    if (!fields.ok())
        return std::nullopt;
    return record;
}
