#pragma once

// Reads desktop entry files back by the freedesktop.org rules, written apart from the
// code that writes them: string escapes first, then the Exec key's quoting, then "%%".
#include <QString>
#include <QStringList>

#include <optional>

inline std::optional<QString> unescapeDesktopString(const QString& value)
{
    QString plain;
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c != QLatin1Char('\\')) {
            plain += c;
            continue;
        }
        if (++i == value.size())
            return std::nullopt;
        switch (value.at(i).toLatin1()) {
        case 's': plain += QLatin1Char(' '); break;
        case 'n': plain += QLatin1Char('\n'); break;
        case 't': plain += QLatin1Char('\t'); break;
        case 'r': plain += QLatin1Char('\r'); break;
        case '\\': plain += QLatin1Char('\\'); break;
        default: return std::nullopt;
        }
    }
    return plain;
}

// The program and its arguments; nothing when the value breaks a rule.
inline std::optional<QStringList> parseExecValue(const QString& fileValue)
{
    const std::optional<QString> command = unescapeDesktopString(fileValue);
    if (!command)
        return std::nullopt;
    const QString reservedUnquoted = QStringLiteral("\"'\\><~|&;$*?#()`");
    QStringList arguments;
    int i = 0;
    const QString& s = *command;
    while (i < s.size()) {
        if (s.at(i) == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        QString argument;
        if (s.at(i) == QLatin1Char('"')) {
            ++i;
            bool closed = false;
            while (i < s.size()) {
                const QChar c = s.at(i++);
                if (c == QLatin1Char('"')) {
                    closed = true;
                    break;
                }
                if (c == QLatin1Char('\\')) {
                    if (i == s.size() || !QStringLiteral("\"`$\\").contains(s.at(i)))
                        return std::nullopt;
                    argument += s.at(i++);
                    continue;
                }
                argument += c;
            }
            if (!closed || (i < s.size() && s.at(i) != QLatin1Char(' ')))
                return std::nullopt;
        } else {
            while (i < s.size() && s.at(i) != QLatin1Char(' ')) {
                if (reservedUnquoted.contains(s.at(i)))
                    return std::nullopt;
                argument += s.at(i++);
            }
        }
        // Field codes: only "%%" (a literal percent sign) may appear.
        QString expanded;
        for (int j = 0; j < argument.size(); ++j) {
            if (argument.at(j) != QLatin1Char('%')) {
                expanded += argument.at(j);
                continue;
            }
            if (j + 1 == argument.size() || argument.at(j + 1) != QLatin1Char('%'))
                return std::nullopt;
            expanded += QLatin1Char('%');
            ++j;
        }
        arguments << expanded;
    }
    return arguments;
}

// The raw value of "key=" in a desktop entry's text; empty when absent.
inline QString desktopKey(const QByteArray& fileText, const QString& key)
{
    for (const QString& line : QString::fromUtf8(fileText).split(QLatin1Char('\n'))) {
        if (line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    }
    return QString();
}
