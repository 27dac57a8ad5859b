#pragma once

#include <QByteArray>
#include <QString>

// Qt's INI reader turns a value that starts with "@Variant(" or "@DateTime(" (and
// ends with ")") into a QVariant through QDataStream, trusting the counts inside it:
// a damaged or hand-edited file can make it allocate without bound or throw
// std::bad_alloc, and end the program. The program's
// own INI files never hold such a value (it stores text, numbers and flags
// there), so a file that does is set aside whole, under the same name with
// ".unreadable" added, before Qt reads it; the program then starts that file
// afresh.
class SettingsFileGuard {
public:
    // Whether the bytes could give the reader a streamed value: escapes are read
    // as characters, quotes and escaped line breaks as nothing, as the reader
    // reads them. A doubled "@@" is plain text.
    static bool holdsStreamedValue(const QByteArray& bytes);

    // Sets the file aside when it holds such a value; true when it did.
    static bool setAsideIfUnsafe(const QString& path);
};
