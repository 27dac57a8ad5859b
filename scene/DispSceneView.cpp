#include "DispSceneView.h"

#include "DispScene.h"

#include <QContextMenuEvent>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

DispSceneView::DispSceneView(QGraphicsScene* scene)
    : QGraphicsView(scene, nullptr)
{
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    m_holdTimer = new QTimer(this);
    m_holdTimer->setSingleShot(true);
    m_holdTimer->setInterval(DispScene::kFrameIntervalMs);
    connect(m_holdTimer, &QTimer::timeout, this, &DispSceneView::releaseUpdates);
    watchScene();
}

void DispSceneView::watchScene()
{
    if (scene() == m_watchedScene)
        return;
    if (m_watchedScene)
        disconnect(m_watchedScene, &QGraphicsScene::changed, this, &DispSceneView::noteChange);
    m_watchedScene = scene();
    if (m_watchedScene)
        connect(m_watchedScene, &QGraphicsScene::changed, this, &DispSceneView::noteChange);
}

void DispSceneView::paintEvent(QPaintEvent* event)
{
    QGraphicsView::paintEvent(event);
    m_paintedScene = scene();
    m_paintedTransform = viewportTransform();
    watchScene();
    holdUpdates();
}

void DispSceneView::holdUpdates()
{
    // A paint inside a hold (the window system's, or a widget below) keeps the hold as it is.
    if (m_holdTimer->isActive())
        return;
    m_changedWhileHeld = false;
    viewport()->setUpdatesEnabled(false);
    m_holdTimer->start();
}

void DispSceneView::releaseUpdates()
{
    const bool stale = m_changedWhileHeld || scene() != m_paintedScene || viewportTransform() != m_paintedTransform;
    m_changedWhileHeld = false;
    if (stale) {
        // Updates come back with one whole repaint of the viewport.
        viewport()->setUpdatesEnabled(true);
        return;
    }
    // Nothing to show: updates come back without a repaint.
    viewport()->setAttribute(Qt::WA_ForceUpdatesDisabled, false);
    viewport()->setAttribute(Qt::WA_UpdatesDisabled, false);
}

void DispSceneView::noteChange()
{
    if (m_holdTimer->isActive())
        m_changedWhileHeld = true;
}

void DispSceneView::scrollContentsBy(int dx, int dy)
{
    noteChange();
    QGraphicsView::scrollContentsBy(dx, dy);
}

void DispSceneView::setSceneAndFit(QGraphicsScene* scene)
{
    setScene(scene);
    watchScene();
    noteChange();
    resetTransform();
    fitSceneRect();
}

QGraphicsItem* DispSceneView::contextItem() const
{
    return m_contextItem.get(scene());
}

void DispSceneView::fitSceneRect()
{
    if (scene() && !scene()->sceneRect().isEmpty())
        fitInView(scene()->sceneRect(), Qt::KeepAspectRatio);
}

void DispSceneView::resizeEvent(QResizeEvent* event)
{
    noteChange();
    fitSceneRect();
    // The plain widget handling, not the graphics view's, which would re-anchor the view.
    QWidget::resizeEvent(event);
}

void DispSceneView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        if (QGraphicsItem* item = itemAt(event->pos())) {
            QGraphicsItem* target = item->parentItem() ? item->parentItem() : item;
            m_contextItem = SceneItemRef(target);
        }
        QGraphicsView::mousePressEvent(event);
        return;
    }
    if (event->button() == Qt::MiddleButton) {
        setDragMode(QGraphicsView::ScrollHandDrag);
        viewport()->setCursor(Qt::ClosedHandCursor);
        // The hand drag works on the left button: hand the view a left press instead.
        QMouseEvent leftPress(QEvent::MouseButtonPress, event->localPos(), event->windowPos(),
                              event->screenPos(), Qt::LeftButton, Qt::LeftButton, event->modifiers());
        QGraphicsView::mousePressEvent(&leftPress);
        return;
    }
    QGraphicsView::mousePressEvent(event);
}

bool DispSceneView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
        setDragMode(QGraphicsView::NoDrag);
        viewport()->setCursor(Qt::ArrowCursor);
    }
    return QGraphicsView::viewportEvent(event);
}

void DispSceneView::contextMenuEvent(QContextMenuEvent* event)
{
    if (itemAt(event->pos())) {
        QMenu menu(this);
        menu.setStyleSheet(QStringLiteral("QMenu { background-color: gray}"));
        QAction* raise = menu.addAction(tr("Raise"));
        QAction* lower = menu.addAction(tr("Lower"));
        connect(raise, &QAction::triggered, this, &DispSceneView::raiseAction);
        connect(lower, &QAction::triggered, this, &DispSceneView::lowerAction);
        menu.exec(event->globalPos());
    }
    QGraphicsView::contextMenuEvent(event);
}

void DispSceneView::raiseAction()
{
    QGraphicsScene* canvas = scene();
    QGraphicsItem* target = contextItem();
    if (!canvas || !target)
        return;
    bool restacked = false;
    const QList<QGraphicsItem*> stack =
        canvas->items(canvas->itemsBoundingRect(), Qt::IntersectsItemBoundingRect, Qt::DescendingOrder);
    for (QGraphicsItem* item : stack) {
        if (item == target)
            break;
        if (item->parentItem() == target->parentItem()) {
            item->stackBefore(target);
            restacked = true;
        }
    }
    if (restacked)
        canvas->update();
}

void DispSceneView::lowerAction()
{
    QGraphicsScene* canvas = scene();
    QGraphicsItem* target = contextItem();
    if (!canvas || !target)
        return;
    bool passed = false;
    const QList<QGraphicsItem*> stack =
        canvas->items(canvas->itemsBoundingRect(), Qt::IntersectsItemBoundingRect, Qt::AscendingOrder);
    for (QGraphicsItem* item : stack) {
        if (item == target)
            break;
        if (item->parentItem() == target->parentItem()) {
            // Once the target stands below a sibling, restacking it below a higher one
            // changes nothing: Qt only ever moves an item down here.
            target->stackBefore(item);
            passed = true;
        }
    }
    if (passed)
        canvas->update();
}

void DispSceneView::update()
{
    noteChange();
    viewport()->update();
}
