/*
 * Builds desktop entry values in two layers: execValue() quotes each argument, joins them and
 * escapes the whole line last, so backslashes added by quoting are themselves doubled: $ becomes
 * \$ and then \\$ in the file.
 */
#include "DesktopEntryText.h"

QString DesktopEntryText::escapeString(const QString& value)
{
    QString escaped;
    escaped.reserve(value.size() + 8);
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == QLatin1Char('\\'))
            escaped += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            escaped += QLatin1String("\\n");
        else if (c == QLatin1Char('\t'))
            escaped += QLatin1String("\\t");
        else if (c == QLatin1Char('\r'))
            escaped += QLatin1String("\\r");
        else if (c == QLatin1Char(' ') && i == 0)
            escaped += QLatin1String("\\s");
        else
            escaped += c;
    }
    return escaped;
}

QString DesktopEntryText::quoteArgument(const QString& argument)
{
    // The quotes go around an empty argument too, which so keeps its place in the command line.
    QString quoted(QLatin1Char('"'));
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        // A single % would start a field code in Exec, so 50% becomes 50%%.
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    return quoted;
}

QString DesktopEntryText::execValue(const QStringList& commandLine)
{
    QStringList quoted;
    for (const QString& argument : commandLine)
        quoted << quoteArgument(argument);
    return escapeString(quoted.join(QLatin1Char(' ')));
}
