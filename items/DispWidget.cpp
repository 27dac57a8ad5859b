#include "DispWidget.h"

#include "ItemPictures.h"

#include "DebugLog.h"
#include "ItemPlacement.h"
#include "PixelSize.h"
#include "SelectionOutline.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QLabel>
#include <QPainterPath>
#include <QSpinBox>
#include <QStyleOptionGraphicsItem>
#include <QWidget>

DispWidget::DispWidget(QGraphicsItem* parent)
    : DispWidget(parent, new QGraphicsProxyWidget())
{
}

DispWidget::DispWidget(QGraphicsItem* parent, QGraphicsProxyWidget* proxy)
    : QGraphicsWidget(parent, Qt::WindowFlags())
{
    ItemPictures::load();
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    m_proxy = proxy;
    m_proxy->setParentItem(this);
    m_proxy->setWidget(new QWidget());
    connect(this, &QGraphicsObject::xChanged, this, [this] { emit xChanged2(PixelSize::position(x())); });
    connect(this, &QGraphicsObject::yChanged, this, [this] { emit yChanged2(PixelSize::position(y())); });
    // The box is the content widget's: the proxy follows its size at once, the item itself
    // at its next paint.
    connect(m_proxy, &QGraphicsWidget::geometryChanged, this, &DispWidget::placeAgainIfHeldBack);
    connect(this, &QGraphicsWidget::geometryChanged, this, &DispWidget::placeAgainIfHeldBack);
}

DispWidget::~DispWidget()
{
    // The proxy and its content widget go first, while the item is still whole.
    delete m_proxy;
    m_proxy = nullptr;
}

QGraphicsProxyWidget* DispWidget::proxy() const
{
    return m_proxy;
}

QRectF DispWidget::boundingRect() const
{
    const QWidget* content = m_proxy ? m_proxy->widget() : nullptr;
    if (!content)
        return QRectF();
    return QRectF(0, 0, content->width(), content->height());
}

QPainterPath DispWidget::shape() const
{
    QPainterPath area;
    area.addRect(boundingRect());
    return area;
}

void DispWidget::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    const QRectF box = boundingRect();
    const QSizeF current = size();
    if (!qFuzzyCompare(box.width(), current.width()) || !qFuzzyCompare(box.height(), current.height()))
        resize(box.size());
    if (option->state & QStyle::State_Selected)
        SelectionOutline::draw(painter, box, option->palette);
}

QGridLayout* DispWidget::createAttributeLayout()
{
    DebugLog::write(QStringLiteral("enter:DispWidget::createAttributeLayout"));
    auto* grid = new QGridLayout();

    auto* nameLabel = new QLabel(tr("name:"));
    auto* nameValue = new QLabel(objectName());
    nameLabel->setBuddy(nameValue);
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(nameValue, 0, 1, 1, -1);

    auto makeBox = [](int minimum, int value) {
        auto* box = new QSpinBox();
        box->setRange(minimum, 1000);
        box->setValue(value);
        return box;
    };
    auto addField = [grid](const QString& text, QSpinBox* box, int row, int column) {
        auto* label = new QLabel(text);
        label->setBuddy(box);
        grid->addWidget(label, row, column);
        grid->addWidget(box, row, column + 1);
    };

    QSpinBox* xBox = makeBox(-100, PixelSize::position(x()));
    QSpinBox* yBox = makeBox(-100, PixelSize::position(y()));
    QSpinBox* wBox = makeBox(1, int(size().width()));
    QSpinBox* hBox = makeBox(1, int(size().height()));
    addField(tr("x:"), xBox, 1, 0);
    addField(tr("y:"), yBox, 1, 2);
    addField(tr("w:"), wBox, 2, 0);
    addField(tr("h:"), hBox, 2, 2);

    connect(this, &DispWidget::xChanged2, xBox, &QSpinBox::setValue);
    connect(this, &DispWidget::yChanged2, yBox, &QSpinBox::setValue);
    connect(xBox, qOverload<int>(&QSpinBox::valueChanged), this, [this](int value) { setX(value); });
    connect(yBox, qOverload<int>(&QSpinBox::valueChanged), this, [this](int value) { setY(value); });
    connect(wBox, qOverload<int>(&QSpinBox::valueChanged), this,
            [this](int value) { resizeContent(value, size().height()); });
    connect(hBox, qOverload<int>(&QSpinBox::valueChanged), this,
            [this](int value) { resizeContent(size().width(), value); });

    grid->setRowStretch(3, 1);
    grid->setContentsMargins(5, 5, 5, 5);
    return grid;
}

QByteArray DispWidget::saveData(const QString&)
{
    return QByteArray();
}

void DispWidget::loadData(const QByteArray&, const QString&)
{
}

void DispWidget::resizeContent(qreal w, qreal h)
{
    resize(w, h);
}

std::optional<QRectF> DispWidget::positionBounds() const
{
    return ItemPlacement::canvasBounds(*this);
}

void DispWidget::stopWorkers()
{
}

QVariant DispWidget::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionChange && scene()) {
        const std::optional<QRectF> bounds = positionBounds();
        const QPointF proposed = value.toPointF();
        const QPointF placed = bounds ? ItemPlacement::clamp(proposed, *bounds) : proposed;
        m_placedSize = boundingRect().size();
        if (placed != proposed) {
            m_heldBack = proposed;
            return placed;
        }
        m_heldBack.reset();
    }
    return QGraphicsWidget::itemChange(change, value);
}

void DispWidget::placeAgainIfHeldBack()
{
    if (!m_heldBack || !scene() || boundingRect().size() == m_placedSize)
        return;
    const QPointF asked = *m_heldBack;
    setPos(asked);
    // Taken as asked, or held back again with the new size: either way settled for now.
    m_placedSize = boundingRect().size();
    // A place set while the item still had a new item's size waits for its own size, this
    // one; a drag's for as long as the drag lasts. Past that the item stays put: a value
    // or a clock of another width against the edge must not move it with every change.
    if (!isDragged())
        m_heldBack.reset();
}

bool DispWidget::isDragged() const
{
    return scene() && scene()->mouseGrabberItem() == this;
}

void DispWidget::ungrabMouseEvent(QEvent* event)
{
    // The drag is over: where it left the item is its place.
    m_heldBack.reset();
    QGraphicsWidget::ungrabMouseEvent(event);
}

void DispWidget::setContentWidget(QWidget* content)
{
    QWidget* previous = m_proxy->widget();
    m_proxy->setWidget(content);
    if (previous != content)
        delete previous;
}
