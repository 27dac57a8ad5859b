#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

// Qt's own texts in the interface language: the buttons of message boxes, the file,
// colour and font dialogs and the text fields' context menus come from Qt, not from the
// program's translations, and stay English unless Qt's own translation of the language is
// installed beside the program's. Debian ships them in qttranslations5-l10n; where a
// language has none (or the package is missing) Qt's texts stay English, said once in the
// debug log.
//
// Qt's Arabic translation also asks for right-to-left layouts; the windows keep the
// left-to-right layout their sizes are drawn for, as they do in every other language.
//
// GUI thread only.
class QtOwnTexts
{
public:
    // Where Qt's translations are looked for (Qt's own folder unless a test says otherwise).
    explicit QtOwnTexts(QString folder = QString());
    ~QtOwnTexts();
    QtOwnTexts(const QtOwnTexts&) = delete;
    QtOwnTexts& operator=(const QtOwnTexts&) = delete;

    // Replaces Qt's installed translation by the one of the program's language index
    // (0..13, the settings window's list); English and any other index install none.
    void switchTo(int languageIndex);
    // Whether a translation of Qt's is installed now.
    bool installed() const;

    // The names Qt's translations of a language index go by, most fitting first; empty
    // for English and outside 0..13.
    static QStringList localeNames(int languageIndex);

private:
    void remove();

    QString m_folder;
    std::unique_ptr<QTranslator> m_translator;
};
