#include "QtOwnTexts.h"

#include "DebugLog.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Qt's translations that hold the texts of the classes the program shows (dialogs,
// message boxes, text fields): all of them are in the base module's file.
const char* const kCatalogue = "qtbase_";

} // namespace

QtOwnTexts::QtOwnTexts(QString folder)
    : m_folder(folder.isEmpty() ? QLibraryInfo::location(QLibraryInfo::TranslationsPath) : std::move(folder))
{
}

QtOwnTexts::~QtOwnTexts()
{
    remove();
}

QStringList QtOwnTexts::localeNames(int languageIndex)
{
    // In the order of the settings window's list. Portugal's Portuguese has no Qt
    // translation of its own; Brazil's is far closer to it than English.
    static const char* const kNames[] = {
        "",      "zh_CN", "zh_TW", "ar", "es", "de", "fr", "it", "pt_PT pt pt_BR", "pl", "tr", "ja", "ko", "ru",
    };
    constexpr int kCount = int(sizeof(kNames) / sizeof(kNames[0]));
    if (languageIndex < 0 || languageIndex >= kCount)
        return {};
    return QString::fromLatin1(kNames[languageIndex]).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

void QtOwnTexts::switchTo(int languageIndex)
{
    remove();
    const QStringList names = localeNames(languageIndex);
    if (names.isEmpty())
        return;
    auto translator = std::make_unique<QTranslator>();
    for (const QString& name : names) {
        if (translator->load(QLatin1String(kCatalogue) + name, m_folder)) {
            m_translator = std::move(translator);
            QCoreApplication::installTranslator(m_translator.get());
            // Installing a translation is a language change, and on one Qt takes the
            // layout direction from the translation; the windows stay left to right.
            if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
                gui->setLayoutDirection(Qt::LeftToRight);
            return;
        }
    }
    DebugLog::write(QStringLiteral("QtOwnTexts: no translation of Qt's own texts for %1 in %2 "
                                   "(Debian package qttranslations5-l10n); they stay English")
                        .arg(names.join(QLatin1Char('/')), m_folder));
}

bool QtOwnTexts::installed() const
{
    return m_translator != nullptr;
}

void QtOwnTexts::remove()
{
    if (!m_translator)
        return;
    QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
}
