/*
 * Keeps the minimum width of a combo box's drop-down view in step with its entries. A follower
 * object attaches to the box, listens to its model and to its font events, and measures all
 * entries anew in fit each time. The model is looked up once, in the constructor, so a box has to
 * have its final model before follow is called.
 */
#include "ListPopupWidth.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

void ListPopupWidth::follow(QComboBox* list)
{
    // A follower found among the direct children makes a second call do nothing.
    if (list->findChild<ListPopupWidth*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    new ListPopupWidth(list);
}

ListPopupWidth::ListPopupWidth(QComboBox* list)
    : QObject(list)
    , m_list(list)
{
    QAbstractItemModel* model = list->model();
    connect(model, &QAbstractItemModel::dataChanged, this, &ListPopupWidth::fit);
    connect(model, &QAbstractItemModel::rowsInserted, this, &ListPopupWidth::fit);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ListPopupWidth::fit);
    connect(model, &QAbstractItemModel::modelReset, this, &ListPopupWidth::fit);
    // The list's font comes from its style sheet once it is polished.
    list->installEventFilter(this);
    // Entries already in the list send no signal, so they are measured here.
    fit();
}

bool ListPopupWidth::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && (event->type() == QEvent::FontChange || event->type() == QEvent::Polish))
        fit();
    return QObject::eventFilter(watched, event);
}

void ListPopupWidth::fit()
{
    const QFontMetrics metrics(m_list->font());
    int widest = 0;
    for (int row = 0; row < m_list->count(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(m_list->itemText(row)));
    QAbstractItemView* view = m_list->view();
    // A widest text of 100 with a frame of 1 gives 100 + 24 + 2 = 126.
    int width = widest + 2 * kEntryMargin + 2 * view->frameWidth();
    // A list longer than its drop-down shows its scroll bar beside the entries.
    if (m_list->count() > m_list->maxVisibleItems())
        width += view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view->verticalScrollBar());
    const QScreen* screen = m_list->screen() ? m_list->screen() : QGuiApplication::primaryScreen();
    if (screen)
        width = std::min(width, screen->availableGeometry().width() / 2);
    view->setMinimumWidth(width);
}
