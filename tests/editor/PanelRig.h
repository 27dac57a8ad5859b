#pragma once

// An item panel on two device canvases, as the home page makes them, with its page, for
// the tests of the panels: add, delete by menu or key, switch canvases, read sections.
#include "DispScene.h"
#include "ItemStrip.h"
#include "PanelEntry.h"
#include "SensorListFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <memory>

inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline QByteArray payloadOf(const QByteArray& section)
{
    return section.mid(4);
}

template <class Panel>
struct PanelRig
{
    PanelRig()
    {
        a.setSceneRect(0, 0, 480, 480);
        b.setSceneRect(0, 0, 320, 240);
    }

    template <class Item = QGraphicsObject>
    Item* item(int index) const
    {
        return qobject_cast<Item*>(panel.entryAt(index).item.data());
    }
    template <class Item = QGraphicsObject>
    Item* partner(int index) const
    {
        return qobject_cast<Item*>(panel.entryAt(index).partner.data());
    }
    QPushButton* button(int index) const { return panel.entryAt(index).button; }
    void add(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            panel.createNewItemBox();
    }
    // "Delete" in the menu of the entry's button.
    void deleteByMenu(int index)
    {
        QAction* remove = button(index)->template findChild<QAction*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(remove);
        remove->trigger();
        flushDeletes();
    }
    // The Delete key on the canvas with these items selected.
    void deleteByKey(const QList<QGraphicsItem*>& selected)
    {
        a.clearSelection();
        for (QGraphicsItem* each : selected)
            each->setSelected(true);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(&a, &key);
        flushDeletes();
    }
    // The entries' items in entry order.
    QList<QGraphicsObject*> items() const
    {
        QList<QGraphicsObject*> all;
        for (int i = 0; i < panel.itemCount(); ++i)
            all.append(panel.entryAt(i).item.data());
        return all;
    }

    std::unique_ptr<DispSensorManager> sensors = idleSensorManager();
    DispScene a{sensors.get(), false};
    DispScene b{sensors.get(), false};
    Panel panel{&a};
    std::unique_ptr<QWidget> page{panel.createEditWidget()};
};

// Translates every text as "context:text", so a test sees which context asked.
class ContextTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        return QString::fromLatin1(context) + QLatin1Char(':') + QString::fromUtf8(sourceText);
    }
};

// Every text a person reads on these widgets and their children (labels, buttons, list
// entries), in the order the widgets were made.
inline QStringList shownTexts(const QList<QWidget*>& roots)
{
    QStringList texts;
    for (QWidget* root : roots) {
        QList<QWidget*> widgets = root->findChildren<QWidget*>();
        widgets.prepend(root);
        for (QWidget* widget : widgets) {
            if (auto* label = qobject_cast<QLabel*>(widget))
                texts << label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                texts << button->text();
            else if (auto* list = qobject_cast<QComboBox*>(widget))
                for (int i = 0; i < list->count(); ++i)
                    texts << list->itemText(i);
        }
    }
    return texts;
}

// shownTexts, then the hints of the empty text fields and the entries of the menus the
// widgets own ("Delete" on an item button).
inline QStringList everyText(const QList<QWidget*>& roots)
{
    QStringList texts = shownTexts(roots);
    for (QWidget* root : roots) {
        for (QLineEdit* field : root->findChildren<QLineEdit*>())
            texts << field->placeholderText();
        for (QPlainTextEdit* field : root->findChildren<QPlainTextEdit*>())
            texts << field->placeholderText();
        for (QAction* action : root->findChildren<QAction*>())
            texts << action->text();
    }
    return texts;
}

// The texts of `english` that `translated` shows unchanged, apart from those that are
// not words of a language (empty, "...", a number) and those in `kept`.
inline QStringList untranslated(const QStringList& english, const QStringList& translated, const QStringList& kept)
{
    QStringList same;
    for (int i = 0; i < english.size() && i < translated.size(); ++i) {
        const QString& text = english.at(i);
        const bool word = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
        if (word && !kept.contains(text) && translated.at(i) == text)
            same << text;
    }
    if (english.size() != translated.size())
        same << QStringLiteral("(%1 texts against %2)").arg(english.size()).arg(translated.size());
    return same;
}

// Every text of a panel and its page has a translation in `frenchFile` (the real one): for a
// panel made in French, and for one made in English when the language changes to French.
// `kept` are the same words in both languages. The "Add" button and an item button's
// "Delete" keep the language they were made in, as every item panel's do.
template <typename Rig>
void checkEveryTextTranslated(const QString& frenchFile, const QStringList& kept)
{
    const auto textsOf = [](Rig& rig) { return everyText({&rig.panel, rig.page.get()}); };
    Rig english;
    english.add();
    const QStringList source = textsOf(english);
    QTranslator french;
    QVERIFY(french.load(frenchFile));
    QCoreApplication::installTranslator(&french);
    Rig made;
    made.add();
    const QStringList madeTexts = textsOf(made);
    QCoreApplication::removeTranslator(&french);
    QCOMPARE(untranslated(source, madeTexts, kept), QStringList());
    QCoreApplication::installTranslator(&french);
    QTRY_COMPARE(untranslated(source, textsOf(english), kept + QStringList({"Add", "Delete"})), QStringList());
    QCoreApplication::removeTranslator(&french);
}
