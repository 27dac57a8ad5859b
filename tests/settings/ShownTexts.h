#pragma once

// The texts a window tree shows, found by walking its widgets: what each one shows (by
// its place in the tree, so two builds of the same window pair up), and which captions
// are cut off because their widget is narrower than the text in the widget's own font.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>
#include <QToolButton>
#include <QWidget>

#include "WrappingLabel.h"

namespace ShownTexts {

// A widget's place: the class names and sibling indexes from the root down.
inline QString placeOf(const QWidget* widget, const QWidget* root)
{
    QStringList steps;
    for (const QWidget* w = widget; w && w != root; w = w->parentWidget()) {
        const QObject* parent = w->parent();
        const int index = parent ? parent->children().indexOf(const_cast<QWidget*>(w)) : 0;
        steps.prepend(QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('#') + QString::number(index));
    }
    return steps.join(QLatin1Char('/'));
}

inline QString captionOf(const QAbstractButton* button)
{
    QString text = button->text();
    return text.remove(QLatin1Char('&'));
}

// Every text under root (itself included), shown or on a page not shown yet: captions,
// list entries, place holders, tool tips, titles and the widgets' actions.
inline QMap<QString, QString> collect(QWidget* root)
{
    QMap<QString, QString> texts;
    const auto add = [&](const QString& key, const QString& text) {
        if (!text.trimmed().isEmpty())
            texts.insert(key, text);
    };
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        const QString place = placeOf(widget, root);
        if (auto* label = qobject_cast<QLabel*>(widget))
            add(place + QStringLiteral(":text"), label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(place + QStringLiteral(":text"), captionOf(button));
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            add(place + QStringLiteral(":title"), group->title());
        if (auto* list = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < list->count(); ++i)
                add(place + QStringLiteral(":item") + QString::number(i), list->itemText(i));
        }
        if (auto* field = qobject_cast<QLineEdit*>(widget))
            add(place + QStringLiteral(":placeholder"), field->placeholderText());
        add(place + QStringLiteral(":tip"), widget->toolTip());
        const QList<QAction*> actions = widget->actions();
        for (int i = 0; i < actions.size(); ++i)
            add(place + QStringLiteral(":action") + QString::number(i), actions[i]->text());
    }
    return texts;
}

// The room a button gives its caption: the contents area its style leaves (for a style
// sheet, after its padding), beside the indicator or icon.
inline int captionRoom(QAbstractButton* button)
{
    if (auto* box = qobject_cast<QCheckBox*>(button)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
    }
    if (auto* radio = qobject_cast<QRadioButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        return radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio).width();
    }
    if (auto* push = qobject_cast<QPushButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        option.icon = push->icon();
        option.iconSize = push->iconSize();
        int room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).width();
        if (!push->icon().isNull())
            room -= push->iconSize().width() + 4;
        return room;
    }
    int room = button->contentsRect().width();
    auto* tool = qobject_cast<QToolButton*>(button);
    if (tool && !tool->icon().isNull() && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
        room -= tool->iconSize().width();
    return room;
}

inline QString cutOffLabel(QLabel* label, const QString& place)
{
    const QString text = label->text();
    if (text.trimmed().isEmpty() || Qt::mightBeRichText(text) || label->hasScaledContents())
        return QString();
    const QFontMetrics metrics(label->font());
    const int room = label->contentsRect().width() - 2 * label->margin() - qMax(label->indent(), 0);
    if (label->wordWrap()) {
        // Laid out the way the label wraps it: no line may stay wider than the room, and
        // the lines together must fit the label's height.
        // A label that keeps words together is laid out as it lays itself out.
        QTextLayout layout(qobject_cast<WrappingLabel*>(label) ? WrappingLabel::layoutText(text) : text, label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(room);
            if (line.naturalTextWidth() > room) {
                layout.endLayout();
                return QStringLiteral("%1 \"%2\": a line needs %3 px, has %4").arg(place, text)
                    .arg(qCeil(line.naturalTextWidth())).arg(room);
            }
        }
        layout.endLayout();
        const int height = label->heightForWidth(label->width());
        if (height > label->height())
            return QStringLiteral("%1 \"%2\": needs %3 px high, has %4").arg(place, text).arg(height).arg(label->height());
        return QString();
    }
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const int needed = metrics.horizontalAdvance(line);
        if (needed > room)
            return QStringLiteral("%1 \"%2\": needs %3 px, has %4").arg(place, line).arg(needed).arg(room);
    }
    return QString();
}

inline QString cutOffButton(QAbstractButton* button, const QString& place)
{
    const QString text = captionOf(button);
    if (text.trimmed().isEmpty())
        return QString();
    const int room = captionRoom(button);
    // A caption with no room at all is put out of sight on purpose (the "Add" buttons).
    if (room <= 0)
        return QString();
    const QFontMetrics metrics(button->font());
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const int needed = metrics.horizontalAdvance(line);
        if (needed > room)
            return QStringLiteral("%1 \"%2\": needs %3 px, has %4").arg(place, line).arg(needed).arg(room);
    }
    return QString();
}

// The labels and buttons under root that show, whose caption is wider than their room.
inline QStringList cutOff(QWidget* root, const QString& where)
{
    QStringList found;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(root) || widget->width() <= 0)
            continue;
        const QString place = where + QLatin1Char(' ') + widget->metaObject()->className() + QLatin1Char(' ')
                              + widget->objectName();
        QString why;
        if (auto* label = qobject_cast<QLabel*>(widget))
            why = cutOffLabel(label, place);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            why = cutOffButton(button, place);
        if (!why.isEmpty())
            found << why;
    }
    return found;
}

} // namespace ShownTexts
