#include "StackingOrder.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QVariant>
// Qt's own stacking comparison (z value, stacks-behind-parent flag, sibling order); the
// sibling order is not public.
#include <QtWidgets/private/qgraphicsitem_p.h>

#include <algorithm>
#include <utility>

namespace {

// The item data key of the saved rank; nothing else in the program uses item data.
constexpr int kSavedRankKey = 0x5354;

} // namespace

QList<QGraphicsItem*> StackingOrder::topmostFirst(const QGraphicsScene& canvas)
{
    QList<QGraphicsItem*> all = canvas.items();
    std::stable_sort(all.begin(), all.end(), qt_closestItemFirst);
    return all;
}

QList<QGraphicsItem*> StackingOrder::bottommostFirst(const QGraphicsScene& canvas)
{
    QList<QGraphicsItem*> all = topmostFirst(canvas);
    std::reverse(all.begin(), all.end());
    return all;
}

QHash<const QGraphicsItem*, int> StackingOrder::topLevelRanks(const QGraphicsScene& canvas)
{
    QHash<const QGraphicsItem*, int> ranks;
    for (const QGraphicsItem* item : bottommostFirst(canvas)) {
        if (!item->parentItem())
            ranks.insert(item, ranks.size());
    }
    return ranks;
}

void StackingOrder::setSavedRank(QGraphicsItem* item, int rank)
{
    if (item)
        item->setData(kSavedRankKey, rank);
}

void StackingOrder::restoreSavedRanks(const QGraphicsScene& canvas)
{
    QList<std::pair<int, QGraphicsItem*>> ranked;
    for (QGraphicsItem* item : bottommostFirst(canvas)) {
        const QVariant rank = item->data(kSavedRankKey);
        if (!item->parentItem() && rank.isValid())
            ranked.append({rank.toInt(), item});
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // From the top down: Qt only ever moves an item down with stackBefore, so each item
    // either goes directly below the one ranked next above it or already stands below it.
    for (int i = ranked.size() - 2; i >= 0; --i)
        ranked.at(i).second->stackBefore(ranked.at(i + 1).second);
}
