#pragma once

#include <QList>
#include <QString>

class DispTextWidget;
class DispWidget;
class QGraphicsObject;
class QGraphicsScene;

// Finds the items of one panel canvas by their object names, topmost first, as the editor
// panels and the theme writer look for them. A list holds every item whose name contains
// the fragment, as the class named when its type() fits, as a null entry otherwise.
class SceneItemFinder
{
public:
    explicit SceneItemFinder(const QGraphicsScene& canvas);

    QList<DispWidget*> arcItems() const;
    QList<DispWidget*> barItems() const;
    QList<DispWidget*> dateItems() const;
    QList<DispWidget*> iconItems() const;
    QList<DispWidget*> maskItems() const;
    QList<DispWidget*> dataItems() const;
    QList<DispTextWidget*> textItems() const;
    // The topmost item named exactly name; null when there is none.
    QGraphicsObject* findItem(const QString& name) const;

private:
    template <class T>
    QList<T*> itemsNamedLike(const QString& fragment, int requiredType) const;

    const QGraphicsScene& m_canvas;
};
