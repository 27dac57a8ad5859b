/*
 * Hides the tab bar and takes both size hints from the page stack inside the tab widget.
 */
#include "BarlessTabs.h"

#include <QStackedWidget>
#include <QTabBar>

BarlessTabs::BarlessTabs(QWidget* parent)
    : QTabWidget(parent)
{
    tabBar()->hide();
}

QSize BarlessTabs::sizeHint() const
{
    // QTabWidget keeps its pages in a direct child stack; a deeper search could find a stack
    // inside a page.
    const auto* pages = findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    return pages ? pages->sizeHint() : QTabWidget::sizeHint();
}

QSize BarlessTabs::minimumSizeHint() const
{
    const auto* pages = findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    return pages ? pages->minimumSizeHint() : QTabWidget::minimumSizeHint();
}
