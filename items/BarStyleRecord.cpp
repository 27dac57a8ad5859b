#include "BarStyleRecord.h"

#include "RecordStream.h"
#include "StoredColor.h"

#include <QDataStream>

#include <cfloat>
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
    BarStyleRecord record;
    in >> record.flagA >> record.transparent >> record.flagB >> record.fill;
    in >> record.angle >> record.maximum >> record.length >> record.height >> record.gap;
    StoredColor::read(in, &record.backColor);
    StoredColor::read(in, &record.borderColor);
    qint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count < 0)
        return std::nullopt;
    for (double v : {record.angle, record.maximum, record.length, record.height, record.gap}) {
        if (!fitsFloat(v))
            return std::nullopt;
    }
    // The count is the file's word: no more stops than the bytes left can hold.
    const qint64 bytesLeft = in.device()->bytesAvailable();
    if (qint64(count) * kStopBytes > bytesLeft)
        return std::nullopt;
    record.stops.clear();
    record.stops.reserve(count);
    for (qint32 i = 0; i < count; ++i) {
        double position = 0.0;
        QColor color;
        in >> position;
        if (!StoredColor::read(in, &color) || !std::isfinite(position))
            return std::nullopt;
        record.stops.append(QGradientStop(position, color));
    }
    return record;
}
