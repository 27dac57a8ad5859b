#include "SettingsFileGuard.h"

#include "DebugLog.h"

#include <QFile>

namespace {

const QByteArray kStreamedValue = QByteArrayLiteral("@Variant(");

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
    // lines, an escape gives its character and an unknown one gives nothing. Separators
    // that an escape or quotes would keep inside the value still count as separators
    // here, which can only find more.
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
        if (escape == 'x') {
            quint32 value = 0;
            for (; i < size && hexDigit(bytes.at(i)) >= 0; ++i)
                value = (value << 4) + quint32(hexDigit(bytes.at(i)));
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
    for (int at = text.indexOf(kStreamedValue); at >= 0; at = text.indexOf(kStreamedValue, at + 1)) {
        if (startsAnItem(text, at))
            return true;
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
