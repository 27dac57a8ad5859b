#include "ItemRepaints.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>

#include <algorithm>

namespace {

bool keepsItsPaint(const QGraphicsItem* item)
{
    if (item->cacheMode() != QGraphicsItem::NoCache)
        return true;
    // An effect draws from its own copy of the item and its children.
    for (const QGraphicsItem* at = item; at; at = at->parentItem()) {
        if (at->graphicsEffect())
            return true;
    }
    return false;
}

bool repaintsOnRequest(const QGraphicsView* view)
{
    return view->isVisible() && view->viewportUpdateMode() != QGraphicsView::NoViewportUpdate;
}

} // namespace

bool ItemRepaints::heard(const QGraphicsItem* item)
{
    const QGraphicsScene* scene = item ? item->scene() : nullptr;
    if (!scene)
        return false;
    if (keepsItsPaint(item))
        return true;
    const QList<QGraphicsView*> views = scene->views();
    return std::any_of(views.cbegin(), views.cend(), repaintsOnRequest);
}

void ItemRepaints::setPixmap(QLabel* label, const QPixmap& picture, const QGraphicsItem* shownBy)
{
    // Set and cleared as an attribute, not through setUpdatesEnabled, whose re-enabling
    // asks for the repaint this avoids. A label whose updates are off stays so.
    const bool quiet = label->updatesEnabled() && !heard(shownBy);
    if (quiet)
        label->setAttribute(Qt::WA_UpdatesDisabled, true);
    label->setPixmap(picture);
    if (quiet)
        label->setAttribute(Qt::WA_UpdatesDisabled, false);
}
