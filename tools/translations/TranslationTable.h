#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

// The table of the program's texts and their translations (translations/texts.txt), and
// the Qt translation source (.ts) file it gives for each of the fourteen languages.
//
// The table is read line by line: "[A B]" names the contexts of the texts that follow, a
// line at the start of the row is a source text, an indented line "<language> <text>" one
// of its translations. Texts with leading or trailing spaces stand in double quotes.
// Every text needs all thirteen translations (the English file shows the source), each
// keeping the source's %1-style markers; a text appears once per context.
//
// Pure; any thread.
class TranslationTable
{
public:
    struct Text
    {
        QStringList contexts;
        QString source;
        QMap<QString, QString> translations; // by language name (zh_CH ...)
        int line = 0;
    };

    // The fourteen language names in the settings window's order; the .ts and .qm files
    // are named after them.
    static const QStringList& languages();
    // The language whose file shows the source texts unchanged.
    static QString sourceLanguage();
    // The locale written into a language's .ts file.
    static QString localeOf(const QString& language);

    // False with a message naming the line on the first error.
    bool parse(const QByteArray& table, QString* error);
    const QVector<Text>& texts() const;
    // The translation of a text in a language (the source for the source language).
    static QString translation(const Text& text, const QString& language);

    // The whole .ts file of a language.
    QByteArray tsFile(const QString& language) const;

private:
    bool addTranslation(Text& text, const QString& line, int lineNumber, QString* error) const;
    bool check(const Text& text, QString* error) const;

    QVector<Text> m_texts;
};
