#pragma once

class QColor;
class QDataStream;

// Colours read from theme files and item records. Qt's stream reader takes the colour's
// kind byte (RGB, HSV, CMYK, ...) as it comes and stores it in its enum; a byte outside the
// enum would then be read back wherever the colour is used. The kind is checked first: a
// colour is taken only with a kind Qt knows.
// Any thread.
class StoredColor
{
public:
    // Reads one colour in its stream form (kind byte, alpha and four 16-bit fields). False,
    // with the stream's status set to ReadCorruptData, when the bytes end early or the kind
    // is unknown; color is then left alone.
    static bool read(QDataStream& in, QColor* color);
};
