#pragma once

#include "SceneItemRef.h"

#include <QGraphicsView>

class QGraphicsItem;

// The editor's window onto the canvas being edited: shows the whole canvas scaled to fit,
// offers "Raise"/"Lower" for the item under a right click, and lets the middle button drag
// the view like a hand. Drops reach the canvas's own drop handling.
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
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void fitSceneRect();

    SceneItemRef m_contextItem;
};
