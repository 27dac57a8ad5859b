#pragma once

class QDataStream;

// Every theme section is a Qt data stream frozen at one encoding: stream version 18
// (Qt 5.12), big-endian, doubles as 8 bytes. Later Qt releases write QFont with an extra
// field and would shift everything after it, so no stream over section bytes may use the
// library's defaults.
// Any thread; the streams themselves belong to their caller.
class ThemeStream
{
public:
    static void pin(QDataStream& stream);
};
