#pragma once

#include <QByteArray>

class QDataStream;

// The encoding shared by item records and theme sections: a Qt data stream pinned to the
// Qt 5.12 format (version 18), big-endian, doubles in double precision, behind a 32-bit
// length that counts itself and is the one little-endian number. Later Qt releases write
// an extra field into every QFont, so the version is never left to the library default.
// Pure functions; any thread.
class RecordStream
{
public:
    // Sets version, byte order and precision on a stream about to read or write.
    static void pin(QDataStream& stream);

    // Writes the int32 placeholder the length will later replace.
    static void writeLengthPlaceholder(QDataStream& stream);

    // Overwrites bytes 0..3 with the array's size, least significant byte first. Does
    // nothing to an array shorter than four bytes.
    static void patchLength(QByteArray& record);
};
