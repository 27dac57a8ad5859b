// Writes the fourteen .ts files of translations/ from translations/texts.txt.
//
//   translations-update [translations folder]
//
// The folder defaults to the source tree's. Exit code 1 on an error in the table.
#include "TranslationTable.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

// The whole table is parsed before an output file is opened, so an error in it leaves the existing
// .ts files as they were. File errors give exit code 1 too; files committed before a failed one
// keep their new content.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString folder = arguments.size() > 1 ? arguments.at(1) : QStringLiteral(TREVKA_TRANSLATIONS_DIR);
    QTextStream err(stderr);

    QFile tableFile(folder + QStringLiteral("/texts.txt"));
    if (!tableFile.open(QIODevice::ReadOnly)) {
        err << tableFile.fileName() << ": " << tableFile.errorString() << "\n";
        return 1;
    }
    TranslationTable table;
    QString error;
    if (!table.parse(tableFile.readAll(), &error)) {
        err << tableFile.fileName() << ": " << error << "\n";
        return 1;
    }
    for (const QString& language : TranslationTable::languages()) {
        // QSaveFile writes to a temporary file and replaces the real one on commit, so a failed
        // write leaves the old file in place.
        QSaveFile ts(folder + QLatin1Char('/') + language + QStringLiteral(".ts"));
        const QByteArray text = table.tsFile(language);
        // The tests run in this order and stop at the first failure, so commit is reached only
        // after a complete write.
        if (!ts.open(QIODevice::WriteOnly) || ts.write(text) != text.size() || !ts.commit()) {
            err << ts.fileName() << ": " << ts.errorString() << "\n";
            return 1;
        }
    }
    QTextStream(stdout) << table.texts().size() << " texts written to " << TranslationTable::languages().size()
                        << " files in " << folder << "\n";
    return 0;
}
