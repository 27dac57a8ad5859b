/*
 * Fixes the stream settings for stored records and fills in their length once the record is
 * complete.
 */
#include "RecordStream.h"

#include <QDataStream>

void RecordStream::pin(QDataStream& stream)
{
    stream.setVersion(QDataStream::Qt_5_12);
    stream.setByteOrder(QDataStream::BigEndian);
    stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
}

void RecordStream::writeLengthPlaceholder(QDataStream& stream)
{
    stream << qint32(0);
}

void RecordStream::patchLength(QByteArray& record)
{
    if (record.size() < 4)
        return;
    // The shifts fix the byte order on any machine: 300 bytes are stored as 2C 01 00 00.
    const quint32 size = quint32(record.size());
    for (int i = 0; i < 4; ++i)
        record[i] = char((size >> (8 * i)) & 0xFF);
}
