#pragma once

// Whether the texts a window paints can be read, judged from its pictures: the colour most
// of a widget's picture shows is taken for its background, and enough pixels must stand
// off it in a readable contrast (the glyphs). A popup that leaves its background
// see-through is judged over black and over white, since an X screen without a
// compositor shows whatever lay there before.
//
// The popups a window offers are opened one at a time: every menu that exists under it,
// the drop-down of every list that shows, the context menu of every text field that
// shows, and the tool tip of every widget that shows one. A list's entries must also fit
// the width of its drop-down, or they are drawn cut short.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStringList>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>
#include <QWidget>
#include <QtMath>
#include <QtTest>

#include <functional>

namespace TextLegibility {

// The contrast WCAG asks of large text at the least; plain grey on black still passes.
constexpr double kReadableContrast = 3.0;
// Fewer pixels than this standing off the background is no text a person could read (the
// three dots of "..." take a few pixels each).
constexpr int kGlyphPixels = 3;
constexpr int kPopupWaitMs = 10000;

inline double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : qPow((c + 0.055) / 1.055, 2.4);
}

inline double luminance(QRgb colour)
{
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) + 0.0722 * channel(qBlue(colour));
}

inline double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The picture as it shows over an opaque backdrop.
inline QImage over(const QImage& picture, const QColor& backdrop)
{
    QImage shown(picture.size(), QImage::Format_RGB32);
    shown.fill(backdrop);
    QPainter painter(&shown);
    painter.drawImage(0, 0, picture);
    painter.end();
    return shown;
}

// Why no text on an opaque picture can be read; empty when one can.
inline QString unreadableOpaque(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    if (image.isNull() || image.width() == 0 || image.height() == 0)
        return QStringLiteral("nothing painted");
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++counts[line[x]];
    }
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    int glyphs = 0;
    double best = 1.0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        const double c = contrast(it.key(), background);
        best = qMax(best, c);
        if (c >= kReadableContrast)
            glyphs += it.value();
    }
    if (glyphs >= kGlyphPixels)
        return QString();
    return QStringLiteral("background %1, best contrast %2:1, %3 pixels at %4:1")
        .arg(QColor(background).name())
        .arg(best, 0, 'f', 2)
        .arg(glyphs)
        .arg(kReadableContrast);
}

// The same for a picture that may leave its background see-through.
inline QString unreadable(const QImage& picture)
{
    for (const QColor& backdrop : {QColor(Qt::black), QColor(Qt::white)}) {
        const QString why = unreadableOpaque(over(picture, backdrop));
        if (!why.isEmpty())
            return why + QStringLiteral(" over ") + backdrop.name();
    }
    return QString();
}

inline QString nameOf(const QWidget* widget)
{
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        name += QLatin1Char(' ') + widget->objectName();
    return name;
}

// Opens a popup, judges its picture, closes it.
inline QString judgePopup(QWidget* popup, const std::function<void()>& open, const std::function<void()>& close)
{
    open();
    if (!QTest::qWaitFor([&] { return popup->isVisible(); }, kPopupWaitMs))
        return QStringLiteral("does not open");
    const QString why = unreadable(popup->grab().toImage());
    close();
    if (!QTest::qWaitFor([&] { return !popup->isVisible(); }, kPopupWaitMs))
        return why + QStringLiteral(" (and does not close)");
    return why;
}

inline QString judgeMenu(QMenu* menu, const QPoint& at)
{
    if (menu->actions().isEmpty())
        return QString();
    return judgePopup(
        menu, [&] { menu->popup(at); }, [&] { menu->hide(); });
}

// Room an entry of a drop-down needs beside its text, on each side: the frame, the entry's
// padding and the text's margin the style leaves (about 7 on an X screen, where an entry
// with less was drawn cut short) and a few pixels more for fonts hinted wider there.
constexpr int kEntryMargin = 10;

// The entries of a list's open drop-down that it draws cut short: the entries are drawn in
// the list's own font, and each needs its text's width and a margin on both sides.
inline QStringList cutEntries(QComboBox* list)
{
    QStringList cut;
    const int room = list->view()->viewport()->width();
    const QFontMetrics metrics(list->font());
    for (int row = 0; row < list->count(); ++row) {
        const int needed = metrics.horizontalAdvance(list->itemText(row)) + 2 * kEntryMargin;
        if (needed > room)
            cut << QStringLiteral("entry \"%1\" needs %2 px, has %3").arg(list->itemText(row)).arg(needed).arg(room);
    }
    return cut;
}

// The tool tip on show, if any.
inline QWidget* shownToolTip()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// Whether a widget shows, as far as root is concerned.
inline bool shows(QWidget* widget, QWidget* root)
{
    return widget->isVisibleTo(root) && widget->width() > 0 && widget->height() > 0;
}

// Every popup root offers on what it shows now, opened one at a time: a line for each
// whose text cannot be read, or whose list entries are cut short.
inline QStringList unreadablePopups(QWidget* root, const QString& where)
{
    QStringList found;
    const auto note = [&](const QString& what, const QString& why) {
        if (!why.isEmpty())
            found << QStringLiteral("%1 %2: %3").arg(where, what, why);
    };
    const QPoint corner = root->mapToGlobal(QPoint(20, 20));

    for (QMenu* menu : root->findChildren<QMenu*>()) {
        const QString what = QStringLiteral("menu of %1 (%2)").arg(
            menu->parentWidget() ? nameOf(menu->parentWidget()) : QStringLiteral("none"),
            menu->actions().isEmpty() ? QString() : menu->actions().first()->text());
        note(what, judgeMenu(menu, corner));
    }

    for (QComboBox* list : root->findChildren<QComboBox*>()) {
        if (!shows(list, root) || list->count() == 0)
            continue;
        const QString what = QStringLiteral("drop-down of %1 (%2)").arg(nameOf(list), list->itemText(0));
        // The drop-down's frame exists as soon as the view does.
        QWidget* popup = list->view()->window();
        QStringList cut;
        note(what, judgePopup(
                       popup, [&] { list->showPopup(); },
                       [&] {
                           cut = cutEntries(list);
                           list->hidePopup();
                       }));
        for (const QString& entry : cut)
            note(what, entry);
    }

    for (QLineEdit* field : root->findChildren<QLineEdit*>()) {
        if (!shows(field, root))
            continue;
        // The menu's entries are judged as they look when they apply (an empty field
        // would show most of them disabled, grey on purpose).
        QPointer<QMenu> menu = field->createStandardContextMenu();
        for (QAction* action : menu->actions())
            action->setEnabled(true);
        note(QStringLiteral("context menu of %1").arg(nameOf(field)), judgeMenu(menu, corner));
        delete menu.data();
    }

    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        if (widget->toolTip().isEmpty() || !shows(widget, root))
            continue;
        const QString what = QStringLiteral("tool tip of %1 (%2)").arg(nameOf(widget), widget->toolTip());
        QToolTip::showText(widget->mapToGlobal(widget->rect().center()), widget->toolTip(), widget);
        if (!QTest::qWaitFor([] { return shownToolTip() != nullptr; }, kPopupWaitMs)) {
            note(what, QStringLiteral("does not open"));
            continue;
        }
        note(what, unreadable(shownToolTip()->grab().toImage()));
        QToolTip::hideText();
        if (!QTest::qWaitFor([] { return shownToolTip() == nullptr; }, kPopupWaitMs))
            note(what, QStringLiteral("does not close"));
    }
    return found;
}

// The labels and captioned buttons root shows whose text cannot be read where it stands
// on the window's own picture. A button captionHidden names is left out (a caption put
// out of sight on purpose), and so is a tool button that shows its icon alone.
inline QStringList unreadableTexts(QWidget* root, const QString& where,
                                   const std::function<bool(QAbstractButton*)>& captionHidden)
{
    QStringList found;
    QWidget* window = root->window();
    const QImage picture = window->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!shows(widget, root))
            continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (!label->pixmap(Qt::ReturnByValue).isNull())
                continue;
            text = label->text();
            if (Qt::mightBeRichText(text))
                continue;
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // A tool button that shows its icon alone paints no caption.
            auto* tool = qobject_cast<QToolButton*>(button);
            if (captionHidden(button)
                || (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()))
                continue;
            text = button->text();
        }
        if (text.trimmed().isEmpty())
            continue;
        // What of the widget its ancestors leave in view.
        QRect visible = widget->rect();
        for (QWidget* w = widget; w != window; w = w->parentWidget()) {
            visible.translate(w->pos());
            visible &= w->parentWidget()->rect();
        }
        // A widget partly out of view is the view checks' business; its text may lie in
        // the part not shown.
        if (visible.size() != widget->size())
            continue;
        const QRect pixels(qFloor(visible.x() * ratio), qFloor(visible.y() * ratio), qFloor(visible.width() * ratio),
                           qFloor(visible.height() * ratio));
        const QString why = unreadableOpaque(picture.copy(pixels));
        if (!why.isEmpty())
            found << QStringLiteral("%1 %2 \"%3\": %4").arg(where, nameOf(widget), text, why);
    }
    return found;
}

} // namespace TextLegibility
