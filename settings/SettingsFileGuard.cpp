#include "SettingsFileGuard.h"

#include "DebugLog.h"

#include <QFile>

namespace {

// The value forms Qt's INI reader hands to QDataStream (both hold a whole QVariant).
const QByteArray kStreamedValueMarkers[] = {QByteArrayLiteral("@Variant("), QByteArrayLiteral("@DateTime(")};

// The reader's named escapes and the characters they give.
char namedEscape(char escape)
{
    switch (escape) {
    case 'a':
        return '\a';
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case 'v':
        return '\v';
    case '"':
    case '?':
    case '\'':
    case '\\':
        return escape;
    default:
        return '\0';
    }
}

// Whether a value or an item of a list starts at this place: only blanks stand
// between it and the "=" before the value or the "," before the item. Qt writes
// a text that starts with "@" as "@String(...)" or "@@...": neither starts a
// value with the marker.
bool startsAnItem(const QByteArray& text, int at)
{
    int before = at - 1;
    while (before >= 0 && (text.at(before) == ' ' || text.at(before) == '\t'))
        --before;
    if (before < 0)
        return true;
    const char c = text.at(before);
    return c == '=' || c == ',' || c == '\n' || c == '\r';
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isOctalDigit(char c)
{
    return c >= '0' && c <= '7';
}

bool isLineBreak(char c)
{
    return c == '\n' || c == '\r';
}

// The reader keeps the low 16 bits of a numeric escape, however long it runs:
// "\x10040" is '@'. Characters outside Latin-1 cannot be part of the marker, so
// they read as NUL.
char escapedCharacter(quint32 value)
{
    const quint16 unit = quint16(value & 0xffff);
    return unit < 0x80 ? char(unit) : '\0';
}

} // namespace

bool SettingsFileGuard::holdsStreamedValue(const QByteArray& bytes)
{
    // Read as the reader reads a value: quotes only group, an escaped line break joins
    // lines, an escape gives its character and an unknown one (with the character after
    // the backslash) gives nothing. Separators and blanks that an escape or quotes would
    // keep inside the value, and a value that does not end in ")", still count here,
    // which can only find more.
    QByteArray text;
    text.reserve(bytes.size());
    const int size = bytes.size();
    for (int i = 0; i < size;) {
        const char c = bytes.at(i++);
        if (c == '"')
            continue;
        if (c != '\\' || i >= size) {
            text.append(c);
            continue;
        }
        const char escape = bytes.at(i++);
        if (isLineBreak(escape)) {
            // A line break of either order, "\r\n" or "\n\r", is joined whole.
            if (i < size && isLineBreak(bytes.at(i)) && bytes.at(i) != escape)
                ++i;
        } else if (escape == 'x') {
            // "\x" without a digit gives nothing, as an unknown escape does.
            const int digits = i;
            quint32 value = 0;
            for (; i < size && hexDigit(bytes.at(i)) >= 0; ++i)
                value = (value << 4) + quint32(hexDigit(bytes.at(i)));
            if (i > digits)
                text.append(escapedCharacter(value));
        } else if (isOctalDigit(escape)) {
            quint32 value = quint32(escape - '0');
            for (; i < size && isOctalDigit(bytes.at(i)); ++i)
                value = value * 8 + quint32(bytes.at(i) - '0');
            text.append(escapedCharacter(value));
        } else if (namedEscape(escape) != '\0') {
            text.append(namedEscape(escape));
        }
    }
    for (const QByteArray& marker : kStreamedValueMarkers) {
        for (int at = text.indexOf(marker); at >= 0; at = text.indexOf(marker, at + 1)) {
            if (startsAnItem(text, at))
                return true;
        }
    }
    return false;
}

bool SettingsFileGuard::setAsideIfUnsafe(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const bool unsafe = holdsStreamedValue(file.readAll());
    file.close();
    if (!unsafe)
        return false;
    const QString aside = path + QStringLiteral(".unreadable");
    QFile::remove(aside);
    if (QFile::rename(path, aside))
        DebugLog::write(QStringLiteral("settings: %1 holds a value that cannot be "
                                       "read safely; set aside as %2")
                            .arg(path, aside));
    else
        DebugLog::write(QStringLiteral("settings: %1 holds a value that cannot be "
                                       "read safely and cannot be set aside")
                            .arg(path));
    return true;
}
