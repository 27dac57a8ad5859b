#include "DispSceneView.h"

#include "DispScene.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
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
}

DispSceneView::~DispSceneView()
{
    // A held request is the window's only one: without it the window would never repaint.
    releaseUpdates();
}

void DispSceneView::paintEvent(QPaintEvent* event)
{
    watchWindow();
    QGraphicsView::paintEvent(event);
}

// The view is made without parent and placed later: it follows the window it is shown in.
void DispSceneView::watchWindow()
{
    QWidget* shownIn = window();
    if (shownIn == m_window)
        return;
    releaseUpdates();
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = shownIn;
    m_window->installEventFilter(this);
}

bool DispSceneView::eventFilter(QObject* watched, QEvent* event)
{
    // The window repaints what became dirty when it takes a repaint request; one taken
    // starts an interval in which further requests wait for its end.
    if (watched == m_window && event->type() == QEvent::UpdateRequest) {
        if (m_holdTimer->isActive()) {
            m_requestHeld = true;
            return true;
        }
        m_holdTimer->start();
    }
    return QGraphicsView::eventFilter(watched, event);
}

void DispSceneView::releaseUpdates()
{
    if (!m_requestHeld || !m_window)
        return;
    m_requestHeld = false;
    QCoreApplication::postEvent(m_window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

void DispSceneView::setSceneAndFit(QGraphicsScene* scene)
{
    setScene(scene);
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
    viewport()->update();
}
