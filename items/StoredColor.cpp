/*
 * Reads a colour in two steps, so that its kind can be checked before Qt decodes it. The raw bytes
 * are taken from the caller's stream first, then decoded from a private copy.
 */
#include "StoredColor.h"

#include "RecordStream.h"

#include <QByteArray>
#include <QColor>
#include <QDataStream>

namespace {

// Kind byte, alpha, three components and a pad.
constexpr int kColorBytes = 1 + 5 * 2;

bool isKnownColourKind(qint8 kind)
{
    switch (kind) {
    case QColor::Invalid:
    case QColor::Rgb:
    case QColor::Hsv:
    case QColor::Cmyk:
    case QColor::Hsl:
    case QColor::ExtendedRgb:
        return true;
    default:
        return false;
    }
}

} // namespace

bool StoredColor::read(QDataStream& in, QColor* color)
{
    if (in.status() != QDataStream::Ok)
        return false;
    QByteArray bytes(kColorBytes, '\0');
    if (in.readRawData(bytes.data(), kColorBytes) != kColorBytes || !isKnownColourKind(qint8(bytes.at(0)))) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    QDataStream field(bytes);
    // The private stream must match the caller's version and byte order, or the 16-bit fields
    // would decode differently.
    field.setVersion(in.version());
    field.setByteOrder(in.byteOrder());
    field >> *color;
    return field.status() == QDataStream::Ok;
}
