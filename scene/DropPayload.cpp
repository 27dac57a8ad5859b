#include "DropPayload.h"

#include <QDataStream>
#include <QIODevice>
#include <QMetaType>

namespace {

// Every value a stream of these kinds holds is either fixed in size or read in bounded
// steps, so a lying length cannot make the reader ask for more than the bytes given.
bool isPlainKind(quint32 typeId)
{
    switch (typeId) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::QChar:
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QRect:
    case QMetaType::QRectF:
    case QMetaType::QSize:
    case QMetaType::QSizeF:
    case QMetaType::QLine:
    case QMetaType::QLineF:
    case QMetaType::QPoint:
    case QMetaType::QPointF:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::ULong:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::Float:
    case QMetaType::SChar:
    case QMetaType::QFont:
    case QMetaType::QColor:
        return true;
    default:
        return false;
    }
}

// The smallest role: its number, the value's kind and its null flag.
constexpr qint64 kMinRoleBytes = 4 + 4 + 1;

} // namespace

QMap<int, QVariant> DropPayload::firstEntryRoles(const QByteArray& payload)
{
    QDataStream stream(payload);
    stream.setVersion(QDataStream::Qt_5_12);
    stream.setByteOrder(QDataStream::BigEndian);
    QIODevice* device = stream.device();
    qint32 row = 0;
    qint32 column = 0;
    quint32 count = 0;
    stream >> row >> column >> count;
    if (stream.status() != QDataStream::Ok || qint64(count) * kMinRoleBytes > device->bytesAvailable())
        return {};
    QMap<int, QVariant> roles;
    for (quint32 i = 0; i < count; ++i) {
        qint32 role = 0;
        quint32 typeId = 0;
        stream >> role;
        const qint64 valueStart = device->pos();
        stream >> typeId;
        if (stream.status() != QDataStream::Ok || !isPlainKind(typeId) || !device->seek(valueStart))
            return {};
        QVariant value;
        stream >> value;
        if (stream.status() != QDataStream::Ok)
            return {};
        roles.insert(role, value);
    }
    return roles;
}
