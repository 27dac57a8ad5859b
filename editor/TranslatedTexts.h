#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class QAbstractButton;
class QLabel;
class QObject;

// Texts of a page set again on a language change, each from its source text.
// GUI thread only.
class TranslatedTexts
{
public:
    void add(QLabel* label, const char* text);
    void add(QAbstractButton* button, const char* text);
    // Any other setter of owner's, given the text translated; skipped once owner is gone.
    void add(QObject* owner, std::function<void(const QString&)> setter, const char* text);

    // Sets every text again, translated in context.
    void retranslate(const char* context) const;

private:
    struct Text
    {
        QPointer<QObject> owner;
        std::function<void(const QString&)> setter;
        QByteArray source;
    };
    QList<Text> m_texts;
};
