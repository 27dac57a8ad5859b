#include "ArcStyleRecord.h"

#include "PixelSize.h"
#include "RecordStream.h"
#include "StoredFields.h"

#include <QDataStream>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

namespace {

// The ring keeps these numbers as floats.
bool fitsFloat(double v)
{
    return std::isfinite(v) && std::fabs(v) <= double(FLT_MAX);
}

} // namespace

QByteArray ArcStyleRecord::encode() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    RecordStream::pin(out);
    out << roundCap << solid << transparent << backColor << textColor;
    out << qint32(stops.size());
    for (const QGradientStop& stop : stops)
        out << double(stop.first) << stop.second;
    out << lineWidth << startAngle << span << minimum << maximum;
    return bytes;
}

std::optional<ArcStyleRecord> ArcStyleRecord::decode(const QByteArray& bytes)
{
    QDataStream in(bytes);
    RecordStream::pin(in);
    StoredFields fields(in);
    ArcStyleRecord record;
    fields.flag("round cap", &record.roundCap).flag("solid", &record.solid).flag("transparent", &record.transparent);
    fields.color("background colour", &record.backColor).color("text colour", &record.textColor);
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
        fields.read("stop", position).check("stop", std::isfinite(position));
        fields.color("stop", &color);
        record.stops.append(QGradientStop(position, color));
    }
    fields.read("line width", record.lineWidth).read("start angle", record.startAngle).read("span", record.span);
    fields.read("minimum", record.minimum).read("maximum", record.maximum);
    fields.check("line width", fitsFloat(record.lineWidth));
    fields.check("start angle", fitsFloat(record.startAngle)).check("span", fitsFloat(record.span));
    fields.check("minimum", fitsFloat(record.minimum)).check("maximum", fitsFloat(record.maximum));
    if (!fields.ok())
        return std::nullopt;
    // Held to what a canvas can show: a line no wider than a canvas, a start within one
    // turn, a span of at most one turn either way.
    record.lineWidth = std::clamp(record.lineWidth, 0.0, double(PixelSize::kMaxSide));
    record.startAngle = std::fmod(record.startAngle, 360.0);
    record.span = std::clamp(record.span, -360.0, 360.0);
    return record;
}
