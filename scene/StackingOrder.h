#pragma once

#include <QHash>
#include <QList>

class QGraphicsItem;
class QGraphicsScene;

// Every item of a canvas in stacking order, hidden items included. A canvas keeps no
// spatial index, and without one Qt lists its items in insertion order whatever order is
// asked for; the rectangle queries sort but leave hidden items out, and the editor panels
// hide items with their on/off switches.
//
// A theme stores each item's rank in that order, and a load gives it back: the panels
// make a theme's items kind by kind, so the order they are made in is not the order they
// were stacked in.
class StackingOrder
{
public:
    static QList<QGraphicsItem*> topmostFirst(const QGraphicsScene& canvas);
    static QList<QGraphicsItem*> bottommostFirst(const QGraphicsScene& canvas);

    // Each top-level item's place among the top-level items, 0 the bottommost.
    static QHash<const QGraphicsItem*, int> topLevelRanks(const QGraphicsScene& canvas);

    // The rank an item of a theme being loaded was saved with. It stays with the item: a
    // theme's sections are loaded one after another, and each restack takes in the items
    // loaded before it.
    static void setSavedRank(QGraphicsItem* item, int rank);
    // Restacks the top-level items that carry a saved rank into the order of their ranks
    // (equal ranks keep their present order); the others keep their places.
    static void restoreSavedRanks(const QGraphicsScene& canvas);
};
