#include "ArcStyleRecord.h"

#include "RecordStream.h"
#include "StoredColor.h"

#include <QDataStream>

#include <cfloat>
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
    ArcStyleRecord record;
    in >> record.roundCap >> record.solid >> record.transparent;
    StoredColor::read(in, &record.backColor);
    StoredColor::read(in, &record.textColor);
    qint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count < 0)
        return std::nullopt;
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
    in >> record.lineWidth >> record.startAngle >> record.span >> record.minimum >> record.maximum;
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    for (double v : {record.lineWidth, record.startAngle, record.span, record.minimum, record.maximum}) {
        if (!fitsFloat(v))
            return std::nullopt;
    }
    return record;
}
