/*
 * Turns the text table into Qt translation files in two steps: parse fills a list of texts and
 * stops at the first error, then tsFile walks that list and writes the XML for one language. A
 * text is complete only when the next source line or the end of the table is reached, so parse
 * checks the previous text at that point. The writing step tests nothing itself and relies on
 * those checks, so a successful parse has to come first.
 */
#include "TranslationTable.h"

#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamWriter>

namespace {

// Removes one surrounding pair of quotes and nothing else, so spaces inside them survive. The
// length test keeps a lone quote character, which both starts and ends the text, from counting as
// a pair.
QString unquoted(const QString& text)
{
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        return text.mid(1, text.size() - 2);
    return text;
}

QString lineError(int line, const QString& what)
{
    return QStringLiteral("line %1: %2").arg(line).arg(what);
}

// Collects each % that is followed by a digit, as a set: order and repetition do not count, so "%2
// of %1" equals "%1 of %2". One digit is taken, so "%12" counts as %1.
QSet<QString> markers(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%\\d"));
    QSet<QString> found;
    auto it = marker.globalMatch(text);
    while (it.hasNext())
        found.insert(it.next().captured());
    return found;
}

} // namespace

// A name added here makes check demand its translation for every text in the table.
const QStringList& TranslationTable::languages()
{
    static const QStringList names{
        QStringLiteral("zh_EN"), QStringLiteral("zh_CH"), QStringLiteral("zh_TW"), QStringLiteral("zh_Arabic"),
        QStringLiteral("es_ES"), QStringLiteral("de_DE"), QStringLiteral("fr_FR"), QStringLiteral("it_IT"),
        QStringLiteral("pt_PT"), QStringLiteral("pl_PL"), QStringLiteral("tr_TR"), QStringLiteral("ja_JP"),
        QStringLiteral("ko_KR"), QStringLiteral("ru_RU"),
    };
    return names;
}

QString TranslationTable::sourceLanguage()
{
    return QStringLiteral("zh_EN");
}

// Three names differ from the locale that Qt needs; the others already are locale names and pass
// through, as de_DE does.
QString TranslationTable::localeOf(const QString& language)
{
    if (language == QLatin1String("zh_EN"))
        return QStringLiteral("en");
    if (language == QLatin1String("zh_CH"))
        return QStringLiteral("zh_CN");
    if (language == QLatin1String("zh_Arabic"))
        return QStringLiteral("ar");
    return language;
}

// The first character decides what a line is: # a comment, [ a context line, a space a
// translation, anything else a source text. Blank lines have to be dropped before the space test,
// or a line of spaces would be read as a translation. error must not be null. After a failure the
// texts read so far stay in the list.
bool TranslationTable::parse(const QByteArray& table, QString* error)
{
    m_texts.clear();
    QStringList contexts;
    QSet<QString> seen; // context + source
    const QStringList lines = QString::fromUtf8(table).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const int number = i + 1;
        QString line = lines.at(i);
        // The split is at the newline alone, so a table with Windows line ends leaves a carriage
        // return here, and a context line would then not end with ].
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            if (!line.endsWith(QLatin1Char(']'))) {
                *error = lineError(number, QStringLiteral("a context line ends with ]"));
                return false;
            }
            // Replaces the earlier contexts and does not add to them. "[A  B]" gives A and B, "[
            // ]" gives none and is refused below.
            contexts = line.mid(1, line.size() - 2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (contexts.isEmpty()) {
                *error = lineError(number, QStringLiteral("no context named"));
                return false;
            }
            continue;
        }
        if (line.startsWith(QLatin1Char(' '))) {
            if (m_texts.isEmpty()) {
                *error = lineError(number, QStringLiteral("a translation without its source text"));
                return false;
            }
            // The translation goes to the text appended last, even when a context line stands
            // between the two.
            if (!addTranslation(m_texts.last(), line.trimmed(), number, error))
                return false;
            continue;
        }
        if (contexts.isEmpty()) {
            *error = lineError(number, QStringLiteral("a text before the first [context] line"));
            return false;
        }
        if (!m_texts.isEmpty() && !check(m_texts.last(), error))
            return false;
        Text text;
        text.contexts = contexts;
        text.source = unquoted(line.trimmed());
        text.line = number;
        // Keys are stored one context at a time, so a context named twice in one line, as in "[A
        // A]", is reported as a duplicate too.
        for (const QString& context : contexts) {
            // Neither part can contain a newline, as the table was split there, so two different
            // pairs cannot give the same key.
            const QString key = context + QLatin1Char('\n') + text.source;
            if (seen.contains(key)) {
                *error = lineError(number, QStringLiteral("\"%1\" is in context %2 twice").arg(text.source, context));
                return false;
            }
            seen.insert(key);
        }
        m_texts.append(text);
    }
    // No source line follows the last text to set off its check, so it is made here. A table
    // without texts is accepted.
    return m_texts.isEmpty() || check(m_texts.last(), error);
}

// Expects a trimmed line and splits it at the first space: "de_DE Farbe" gives de_DE and Farbe.
// Just one space belongs between them, as a second one would stay in the text.
bool TranslationTable::addTranslation(Text& text, const QString& line, int lineNumber, QString* error) const
{
    const int space = line.indexOf(QLatin1Char(' '));
    const QString language = space < 0 ? line : line.left(space);
    if (!languages().contains(language) || language == sourceLanguage()) {
        *error = lineError(lineNumber, QStringLiteral("unknown language \"%1\"").arg(language));
        return false;
    }
    if (text.translations.contains(language)) {
        *error = lineError(lineNumber, QStringLiteral("%1 given twice").arg(language));
        return false;
    }
    // A language name alone and one followed by "" both end up empty and are refused.
    const QString translated = space < 0 ? QString() : unquoted(line.mid(space + 1));
    if (translated.isEmpty()) {
        *error = lineError(lineNumber, QStringLiteral("empty translation"));
        return false;
    }
    text.translations.insert(language, translated);
    return true;
}

// Errors name the line of the source text, because a missing translation has no line of its own.
bool TranslationTable::check(const Text& text, QString* error) const
{
    for (const QString& language : languages()) {
        if (language == sourceLanguage())
            continue;
        if (!text.translations.contains(language)) {
            *error = lineError(text.line, QStringLiteral("\"%1\" has no %2 translation").arg(text.source, language));
            return false;
        }
        // Comparing the sets for equality also refuses a marker that the source does not have.
        if (markers(text.translations.value(language)) != markers(text.source)) {
            *error = lineError(text.line, QStringLiteral("the %1 translation of \"%2\" lacks a marker").arg(language, text.source));
            return false;
        }
    }
    return true;
}

const QVector<TranslationTable::Text>& TranslationTable::texts() const
{
    return m_texts;
}

// For a language the text lacks, value() gives an empty string; after a successful parse this
// cannot happen for a name from languages().
QString TranslationTable::translation(const Text& text, const QString& language)
{
    return language == sourceLanguage() ? text.source : text.translations.value(language);
}

// A text that belongs to two contexts is written in full under each of them.
QByteArray TranslationTable::tsFile(const QString& language) const
{
    // Contexts in the order they first appear, texts in table order within each.
    QStringList contextOrder;
    for (const Text& text : m_texts) {
        for (const QString& context : text.contexts) {
            if (!contextOrder.contains(context))
                contextOrder << context;
        }
    }
    QByteArray file;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    xml.writeAttribute(QStringLiteral("language"), localeOf(language));
    for (const QString& context : contextOrder) {
        xml.writeStartElement(QStringLiteral("context"));
        xml.writeTextElement(QStringLiteral("name"), context);
        for (const Text& text : m_texts) {
            if (!text.contexts.contains(context))
                continue;
            xml.writeStartElement(QStringLiteral("message"));
            xml.writeTextElement(QStringLiteral("source"), text.source);
            xml.writeTextElement(QStringLiteral("translation"), translation(text, language));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return file;
}
