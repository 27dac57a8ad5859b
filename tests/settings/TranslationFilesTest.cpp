// The fourteen translation files: the .ts files are the ones the table gives, and every
// compiled .qm file loads and translates every text of the table in each of its contexts.
#include "FileBytes.h"
#include "TranslationTable.h"

#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

// Checks the translation files against one parsed table. Qt Test runs initTestCase() first, which
// fills m_table from texts.txt, and the tests of the .ts files, the .qm files and the French
// spacing then only read it. The table's error messages are tested apart from that, on small
// tables built in memory and parsed into a fresh object for each row.
class TranslationFilesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_table.parse(readFileBytes(QStringLiteral(TREVKA_TRANSLATIONS_DIR "/texts.txt")), &error), qPrintable(error));
        // With an empty table the loops over its texts would pass without checking anything.
        QVERIFY(!m_table.texts().isEmpty());
    }

    void tsFilesFollowTheTable()
    {
        for (const QString& language : TranslationTable::languages()) {
            const QString path = QStringLiteral(TREVKA_TRANSLATIONS_DIR "/") + language + QStringLiteral(".ts");
            // The comparison is byte for byte, so even a changed line ending or indent fails.
            QVERIFY2(readFileBytes(path) == m_table.tsFile(language),
                     qPrintable(path + QStringLiteral(" differs from texts.txt: run scripts/translations")));
        }
    }

    void everyLanguageLoadsAndTranslatesEveryText()
    {
        // The loop below covers only the languages listed, so a dropped one would go unnoticed
        // without this count.
        QCOMPARE(TranslationTable::languages().size(), 14);
        for (const QString& language : TranslationTable::languages()) {
            // The translator is asked directly and never installed, so the application's own
            // language plays no part.
            QTranslator translator;
            QVERIFY2(translator.load(QStringLiteral(TREVKA_QM_DIR "/") + language + QStringLiteral(".qm")),
                     qPrintable(language));
            for (const TranslationTable::Text& text : m_table.texts()) {
                const QByteArray source = text.source.toUtf8();
                for (const QString& context : text.contexts) {
                    const QString translated = translator.translate(context.toUtf8().constData(), source.constData());
                    // A text the .qm file lacks comes back as a null string, which differs from
                    // any non-empty translation.
                    QVERIFY2(translated == TranslationTable::translation(text, language),
                             qPrintable(QStringLiteral("%1: %2 / %3 gives \"%4\"").arg(language, context, text.source, translated)));
                }
            }
        }
    }

    // French puts a space before ":", ";", "?" and "!": a no-break one, or a narrow
    // label ends a line with the text and starts the next with the sign alone.
    void frenchSignsStayWithTheirWord()
    {
        // Matches only the ordinary space; a no-break space before the sign is another character
        // and passes.
        static const QRegularExpression plainSpaceBeforeSign(QStringLiteral(" [:;?!]"));
        // Offending texts are gathered first, so one failure lists them all.
        QStringList loose;
        for (const TranslationTable::Text& text : m_table.texts()) {
            const QString french = TranslationTable::translation(text, QStringLiteral("fr_FR"));
            if (french.contains(plainSpaceBeforeSign))
                loose << french;
        }
        QVERIFY2(loose.isEmpty(), qPrintable(loose.join(QStringLiteral(" | "))));
    }

    void tableMistakesAreNamed_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QString>("error");
        QByteArray complete = "[Ctx]\nFile %1\n";
        for (const QString& language : TranslationTable::languages().mid(1))
            complete += "  " + language.toUtf8() + " X %1\n";
        QTest::newRow("complete") << complete << QString();
        QTest::newRow("a translation missing") << QByteArray("[Ctx]\nText\n  de_DE Text\n")
                                               << QStringLiteral("line 2: \"Text\" has no zh_CH translation");
        QTest::newRow("unknown language") << QByteArray("[Ctx]\nText\n  xx_XX Text\n")
                                          << QStringLiteral("line 3: unknown language \"xx_XX\"");
        QByteArray lostMarker = complete;
        lostMarker.replace("  de_DE X %1", "  de_DE X");
        QTest::newRow("marker lost") << lostMarker << QStringLiteral("line 2: the de_DE translation of \"File %1\" lacks a marker");
        QTest::newRow("twice in a context") << complete + "[Ctx]\nFile %1\n"
                                            << QStringLiteral("line 17: \"File %1\" is in context Ctx twice");
    }
    void tableMistakesAreNamed()
    {
        QFETCH(QByteArray, table);
        QFETCH(QString, error);
        TranslationTable parsed;
        QString message;
        // An empty expected error means parsing must succeed, and the message must then stay empty
        // too.
        QCOMPARE(parsed.parse(table, &message), error.isEmpty());
        QCOMPARE(message, error);
    }

private:
    TranslationTable m_table;
};

QTEST_GUILESS_MAIN(TranslationFilesTest)
#include "TranslationFilesTest.moc"
