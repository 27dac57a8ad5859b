#pragma once

#include <QByteArray>
#include <QGraphicsWidget>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

class QGraphicsProxyWidget;
class QGridLayout;
class QWidget;

// Base of every panel item but the scrolling text item: a graphics widget that hosts one
// content widget through a child proxy, follows that widget's size, keeps itself on the
// canvas while it is moved and draws the selection outline. type() is 11, the graphics
// widget's.
// Items are GUI-thread objects: every method runs on the GUI thread.
class DispWidget : public QGraphicsWidget
{
    Q_OBJECT

public:
    explicit DispWidget(QGraphicsItem* parent = nullptr);
    ~DispWidget() override;

    QGraphicsProxyWidget* proxy() const;

    // The content widget's rectangle, (0, 0, its width, its height).
    QRectF boundingRect() const override;
    // Where a press picks the item: its content widget's rectangle, as it is now. The
    // graphics widget's own size follows the content only at the next paint; a press
    // before it must not fall through a grown picture to the item beneath.
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // A property grid for the item (name, x, y, w, h); the caller owns it.
    virtual QGridLayout* createAttributeLayout();
    // The item's record; dir is the folder of the theme being written. Base: empty.
    virtual QByteArray saveData(const QString& dir);
    // Reads a record (without its length field); dir is the theme's folder. Base: nothing.
    virtual void loadData(const QByteArray& record, const QString& dir);
    // Base: resizes the graphics widget.
    virtual void resizeContent(qreal w, qreal h);

    // The rectangle the item's position must stay in while the item is on a canvas, or
    // none when the item is not to be held at all. Base: the whole item on the canvas.
    // Items whose visible part is smaller than their box (the bar) narrow or widen it.
    virtual std::optional<QRectF> positionBounds() const;

    // Called by the canvas before it removes the item for a new theme: an item that runs
    // a thread of its own stops it here. Base: nothing to stop.
    virtual void stopWorkers();

signals:
    void xChanged2(int x);
    void yChanged2(int y);
    // Declared for derived items; the base never emits them.
    void wChanged2(int w);
    void hChanged2(int h);

protected:
    // For an item whose content needs a proxy of its own kind; the item takes the proxy.
    DispWidget(QGraphicsItem* parent, QGraphicsProxyWidget* proxy);

    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    // A drag ends: a place the canvas held back during it is given up.
    void ungrabMouseEvent(QEvent* event) override;

    // Puts the item's own content widget into the proxy and deletes the one it replaces.
    void setContentWidget(QWidget* content);

private:
    // The box changed size: a position the canvas held back is asked for again, so an item
    // placed before it had its size (as a theme places it) ends where it was put.
    void placeAgainIfHeldBack();
    // The item follows the mouse: the canvas's mouse grabber is this item.
    bool isDragged() const;

    QGraphicsProxyWidget* m_proxy = nullptr;
    // The position last asked for when the canvas held the item back from it; none once a
    // position is taken as asked, once the item has had its next size, or once the drag
    // that asked for it ended.
    std::optional<QPointF> m_heldBack;
    QSizeF m_placedSize;
};
