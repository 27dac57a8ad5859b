/*
 * Fixes a stream's encoding; call it before the first field passes through.
 */
#include "ThemeStream.h"

#include <QDataStream>

void ThemeStream::pin(QDataStream& stream)
{
    stream.setVersion(QDataStream::Qt_5_12);
    stream.setByteOrder(QDataStream::BigEndian);
    stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
}
