#pragma once

class QColor;
class QDataStream;

// Colours read from theme files and item records. Qt's stream reader takes the colour's
// spec byte as it comes and stores it as the spec enum; a byte outside the enum would then
// be read back wherever the colour is used. The spec is checked first: a colour is taken
// only with a spec Qt knows.
// Any thread.
class StoredColor
{
public:
    // Reads one colour in its stream form (spec byte, alpha and four 16-bit fields). False,
    // with the stream's status set to ReadCorruptData, when the bytes end early or the spec
    // is unknown; color is then left alone.
    static bool read(QDataStream& in, QColor* color);
};
