#pragma once

#include "SceneItemRef.h"

#include <QGraphicsView>
#include <QPointer>
#include <QTransform>

class QGraphicsItem;
class QTimer;

// The editor's window onto the canvas being edited: shows the whole canvas scaled to fit,
// offers "Raise"/"Lower" for the item under a right click, and lets the middle button drag
// the view like a hand. Drops reach the canvas's own drop handling.
//
// The whole viewport is repainted on every change, at most once per frame interval of the
// canvas: items ask for repaints far more often than a panel takes frames (a scrolling
// text every 15 ms, a video at its own rate, each on its own timer), and every repaint
// also paints the widgets under the viewport. After a paint the viewport takes no updates
// for the rest of the interval; a change made meanwhile is painted when it ends.
// GUI thread only.
class DispSceneView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit DispSceneView(QGraphicsScene* scene);

    // Shows scene, fitted with its aspect ratio kept.
    void setSceneAndFit(QGraphicsScene* scene);

    // The item "Raise"/"Lower" act on while it is still on the shown canvas; else null.
    QGraphicsItem* contextItem() const;

public slots:
    void raiseAction();
    void lowerAction();
    void update();

protected:
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void fitSceneRect();
    void holdUpdates();
    void releaseUpdates();
    void noteChange();
    void watchScene();

    SceneItemRef m_contextItem;
    QTimer* m_holdTimer = nullptr;
    bool m_changedWhileHeld = false;
    // What the last paint showed: a change of scene or transform during a hold is painted
    // at its end even if the scene reported nothing.
    QPointer<QGraphicsScene> m_paintedScene;
    QTransform m_paintedTransform;
    QPointer<QGraphicsScene> m_watchedScene;
};
