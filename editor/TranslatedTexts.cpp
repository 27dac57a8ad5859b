/*
 * Keeps each text's source beside the setter that shows it, so a language change only runs the
 * setters again.
 */
#include "TranslatedTexts.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>

void TranslatedTexts::add(QLabel* label, const char* text)
{
    // The lambda holds a bare pointer; naming the label as owner too lets retranslate skip it once
    // deleted.
    add(label, [label](const QString& translated) { label->setText(translated); }, text);
}

void TranslatedTexts::add(QAbstractButton* button, const char* text)
{
    add(button, [button](const QString& translated) { button->setText(translated); }, text);
}

void TranslatedTexts::add(QObject* owner, std::function<void(const QString&)> setter, const char* text)
{
    // Only stores the text; nothing is shown until retranslate runs.
    m_texts.append({owner, std::move(setter), QByteArray(text)});
}

void TranslatedTexts::retranslate(const char* context) const
{
    for (const Text& text : m_texts) {
        if (text.owner)
            text.setter(QCoreApplication::translate(context, text.source.constData()));
    }
}
