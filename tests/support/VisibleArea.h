#pragma once

// Whether what a window shows lies in view: each label and button inside its
// parent, its parent inside its own, and so on up to the window, so that nothing is cut
// by a page, a page by the window. Only a scroll area may hold more than it shows, and
// only in a direction its scroll bar shows in.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>

namespace VisibleArea {

inline QString nameOf(const QWidget* widget)
{
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        name += QLatin1Char(' ') + widget->objectName();
    return name;
}

inline QString rectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The scroll area whose viewport parent is, if any.
inline QAbstractScrollArea* scrollAreaOf(QWidget* parent)
{
    auto* area = parent ? qobject_cast<QAbstractScrollArea*>(parent->parentWidget()) : nullptr;
    return area && area->viewport() == parent ? area : nullptr;
}

// Why widget is not wholly in view in window; empty when it is.
inline QString outOfView(QWidget* widget, QWidget* window)
{
    for (QWidget* w = widget; w && w != window; w = w->parentWidget()) {
        QWidget* parent = w->parentWidget();
        if (!parent)
            break;
        const QRect room = parent->rect();
        const QRect place = w->geometry();
        if (room.contains(place))
            continue;
        if (QAbstractScrollArea* area = scrollAreaOf(parent)) {
            const bool across = place.left() < room.left() || place.right() > room.right();
            const bool down = place.top() < room.top() || place.bottom() > room.bottom();
            const bool scrollsAcross = area->horizontalScrollBar()->isVisibleTo(window);
            const bool scrollsDown = area->verticalScrollBar()->isVisibleTo(window);
            if ((!across || scrollsAcross) && (!down || scrollsDown))
                continue;
        }
        QString why = QStringLiteral("%1 at %2 reaches past %3 (%4)")
                          .arg(nameOf(w), rectText(place), nameOf(parent), rectText(room));
        return why;
    }
    return QString();
}

// The labels with a text or picture and the buttons under root that show but do not lie
// wholly in view.
inline QStringList outOfView(QWidget* root, const QString& where)
{
    QStringList found;
    QWidget* window = root->window();
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || widget->width() <= 0 || widget->height() <= 0)
            continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
            if (text.trimmed().isEmpty() && label->pixmap(Qt::ReturnByValue).isNull())
                continue;
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text();
        } else {
            continue;
        }
        const QString why = outOfView(widget, window);
        if (!why.isEmpty())
            found << QStringLiteral("%1 %2 \"%3\": %4").arg(where, nameOf(widget), text, why);
    }
    return found;
}

// The least room between a label's text and a widget beside it.
constexpr int kLeastGap = 6;

// Where a label's text stands in its parent, as the label aligns and wraps it.
inline QRect textArea(QLabel* label, const QString& shownText)
{
    const int wrap = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
    const QRect inLabel =
        QFontMetrics(label->font()).boundingRect(label->contentsRect(), int(label->alignment()) | wrap, shownText);
    return inLabel.translated(label->pos());
}

// The labels under root whose text comes closer than kLeastGap to a control beside it in
// the same parent (one that does not overlap the label itself). shownText gives the text
// as a label lays it out.
template <typename ShownText>
QStringList crowded(QWidget* root, const QString& where, ShownText shownText)
{
    QStringList found;
    QWidget* window = root->window();
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().trimmed().isEmpty() || !label->parentWidget())
            continue;
        const QRect text = textArea(label, shownText(label));
        for (QObject* child : label->parentWidget()->children()) {
            auto* other = qobject_cast<QWidget*>(child);
            // Only the controls beside a label: labels side by side (a channel's letter and
            // its value) are laid out as one.
            if (!other || other == label || qobject_cast<QLabel*>(other) || !other->isVisibleTo(window)
                || other->isWindow() || other->geometry().intersects(label->geometry()))
                continue;
            const QRect place = other->geometry();
            if (place.bottom() < text.top() || place.top() > text.bottom())
                continue;
            const int gap = place.left() > text.right() ? place.left() - text.right() - 1
                                                         : text.left() - place.right() - 1;
            if (gap < kLeastGap)
                found << QStringLiteral("%1 %2 \"%3\": %4 px from %5").arg(where, nameOf(label), label->text())
                             .arg(gap).arg(nameOf(other));
        }
    }
    return found;
}

} // namespace VisibleArea
