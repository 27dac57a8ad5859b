#pragma once

#include <QString>
#include <QStringList>

// The value rules of freedesktop.org desktop entry files, for writing them.
// Pure functions; any thread.
class DesktopEntryText
{
public:
    // A value of type string as it stands in the file: backslash, newline, tab and
    // carriage return escaped, a leading space written as \s.
    static QString escapeString(const QString& value);
    // One argument of the Exec key before the string escapes: in double quotes, with ",
    // `, $ and \ behind a backslash, and % doubled.
    static QString quoteArgument(const QString& argument);
    // The Exec value as it stands in the file: every argument quoted, joined by spaces,
    // then escaped as a string (so one backslash of a path is four in the file).
    static QString execValue(const QStringList& commandLine);
};
