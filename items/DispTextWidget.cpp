/*
 * Draws plain text on the canvas, still, scrolling or flickering. A timer advances the scroll
 * offset or the flicker state and asks for a repaint; paint then has drawEffect turn that state
 * into a box and an alignment for the text. Sizes come from measures(), a cache that
 * onLooksChanged drops when the document changes and that also checks the font at each call. A
 * point size is drawn as the same number of pixels, so the text as drawn and the text as the
 * document lays it out can differ in size.
 */
#include "DispTextWidget.h"

#include "DebugLog.h"
#include "ItemNaming.h"
#include "ItemPlacement.h"
#include "ItemRepaints.h"
#include "PixelSize.h"
#include "SelectionOutline.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QPainter>
#include <QTextDocument>
#include <QStyleOptionGraphicsItem>
#include <QTextCursor>
#include <QTimer>

namespace {

int s_nameCounter = 0;

// Used from construction until the first setEffect call.
constexpr int kFirstIntervalMs = 50;
constexpr int kStillIntervalMs = 100;
// The offset grows by one pixel a tick, so 15 ms moves the text about 67 pixels a second and 50 ms
// moves it 20.
constexpr int kHorizontalIntervalMs = 15;
constexpr int kVerticalIntervalMs = 50;
// The count climbs from 0 to 10 and the tick after that flips the phase, so a phase lasts 11
// ticks, or 550 ms at 50 ms each.
constexpr int kFlickerTicksPerPhase = 10;

// The effect's timer interval, or 0 for an index that has no effect.
int intervalForEffect(int effect)
{
    switch (effect) {
    case DispTextWidget::EffectStill:
        return kStillIntervalMs;
    case DispTextWidget::EffectScrollLeft:
    case DispTextWidget::EffectScrollRight:
        return kHorizontalIntervalMs;
    case DispTextWidget::EffectScrollUp:
    case DispTextWidget::EffectScrollDown:
    case DispTextWidget::EffectFlicker:
        return kVerticalIntervalMs;
    // With 0, setEffect leaves the timer stopped, and drawEffect draws no text for such an index.
    default:
        return 0;
    }
}

// A font's size in pixels, counting a point size as pixels.
int pixelsOf(const QFont& font)
{
    // QFont reports a point size of -1 when the font was set in pixels.
    return font.pointSize() != -1 ? font.pointSize() : font.pixelSize();
}

} // namespace

DispTextWidget::DispTextWidget(QGraphicsItem* parent, const QString& name)
    : QGraphicsTextItem(parent)
{
    setObjectName(ItemNaming::compose(QStringLiteral("text"), name, s_nameCounter));
    // Without ItemSendsGeometryChanges, itemChange would not be told of position changes and the
    // item could leave its bounds.
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setPlainText(QStringLiteral("text"));

    connect(this, &QGraphicsObject::xChanged, this, [this] { emit xChanged2(PixelSize::position(x())); });
    connect(this, &QGraphicsObject::yChanged, this, [this] { emit yChanged2(PixelSize::position(y())); });
    connect(this, &QGraphicsObject::widthChanged, this, [this] {
        DebugLog::write(QStringLiteral("test point 1"));
        emit wChanged2(int(boundingRect().width()));
    });
    connect(this, &QGraphicsObject::heightChanged, this, [this] {
        DebugLog::write(QStringLiteral("test point 2"));
        emit hChanged2(int(boundingRect().height()));
    });

    // The document is laid out with the font as set, a point size as points at the
    // screen's resolution; the box follows the text as drawn (measures()).
    connect(document(), &QTextDocument::contentsChanged, this, &DispTextWidget::onLooksChanged);
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &DispTextWidget::onLooksChanged);

    m_effectTimer = new QTimer(this);
    connect(m_effectTimer, &QTimer::timeout, this, &DispTextWidget::onEffectTimer);
    m_effectTimer->start(kFirstIntervalMs);
}

// The base class's setPlainText is not virtual, so the length limit holds only for calls made
// through DispTextWidget.
void DispTextWidget::setPlainText(const QString& text)
{
    if (text.size() <= kMaxTextLength) {
        QGraphicsTextItem::setPlainText(text);
        return;
    }
    int length = kMaxTextLength;
    // Lengths count UTF-16 units, and a character outside the basic plane takes two. If the cut
    // would fall between them, one unit less is kept, so no lone half ends the text.
    if (text.at(length - 1).isHighSurrogate())
        --length;
    DebugLog::write(QStringLiteral("DispTextWidget: text of %1 characters cut to %2").arg(text.size()).arg(length));
    QGraphicsTextItem::setPlainText(text.left(length));
}

int DispTextWidget::type() const
{
    return Type;
}

void DispTextWidget::setEffect(int effect)
{
    m_effectTimer->stop();
    const int intervalMs = intervalForEffect(effect);
    if (intervalMs > 0)
        m_effectTimer->start(intervalMs);
    m_effect = effect;
    // A new effect starts from its beginning, not from where the old one stood.
    m_scrollOffset = 0;
    m_flickerTicks = 0;
    m_flickerHidden = false;
}

int DispTextWidget::effect() const
{
    return m_effect;
}

int DispTextWidget::effectIntervalMs() const
{
    // After an index without an effect this still gives the previous interval; effectTimerActive()
    // tells whether the timer runs.
    return m_effectTimer->interval();
}

bool DispTextWidget::effectTimerActive() const
{
    return m_effectTimer->isActive();
}

int DispTextWidget::scrollOffset() const
{
    return m_scrollOffset;
}

bool DispTextWidget::flickerHidden() const
{
    return m_flickerHidden;
}

void DispTextWidget::onEffectTimer()
{
    switch (m_effect) {
    case EffectScrollLeft:
    case EffectScrollRight: {
        ++m_scrollOffset;
        // Measured with the font as set: a point size counts as points here.
        const int textWidth = measures().width;
        // For a width of 80 the offset counts from 0 to 160 and the next tick returns it to 0. An
        // empty text has width 0, so its offset stays at 0.
        if (m_scrollOffset > 2 * textWidth)
            m_scrollOffset = 0;
        break;
    }
    case EffectScrollUp:
    case EffectScrollDown: {
        ++m_scrollOffset;
        // A box 28 high with a 14 pixel font gives a pass of 42, so the offset returns to 0 on
        // reaching 43.
        const qreal passLength = boundingRect().height() + pixelsOf(font());
        if (m_scrollOffset > passLength)
            m_scrollOffset = 0;
        break;
    }
    case EffectFlicker:
        if (m_flickerTicks >= kFlickerTicksPerPhase) {
            m_flickerTicks = 0;
            m_flickerHidden = !m_flickerHidden;
        } else {
            ++m_flickerTicks;
        }
        break;
    default:
        break;
    }
    // The effect's state has already advanced, so it keeps time even while no repaint is asked
    // for.
    if (ItemRepaints::heard(this))
        update();
}

QFont DispTextWidget::paintingFont() const
{
    QFont painting = font();
    // Setting a pixel size replaces the point size: a 12 point font paints 12 pixels high at every
    // screen resolution.
    if (painting.pointSize() != -1)
        painting.setPixelSize(painting.pointSize());
    return painting;
}

const DispTextWidget::Measures& DispTextWidget::measures() const
{
    // Asked many times a frame (the bounds, the paint, the effect's tick): the text is
    // taken from the document only after it changed (onLooksChanged), the font at every
    // ask, since a new font of the same size leaves the document's size as it was.
    const QFont itemFont = font();
    // The reference returned points at the cache itself, so a later call after a change overwrites
    // what an earlier caller still holds.
    if (m_measured && itemFont == m_measures.font)
        return m_measures;
    const QString text = toPlainText();
    m_measures.text = text;
    m_measures.font = itemFont;
    m_measures.paintingFont = paintingFont();
    m_measures.width = QFontMetrics(itemFont).horizontalAdvance(text);
    const QFontMetrics painting(m_measures.paintingFont);
    m_measures.paintingWidth = painting.horizontalAdvance(text);
    m_measures.paintingLineHeight = painting.height();
    // Laid out as the item's own document lays out its text, with the painting font: a
    // font in pixels gives the document's own box, one in points the box of the text drawn.
    QTextDocument laidOut;
    // The margin is part of the laid-out size; without copying it the box would not match the
    // item's own document.
    laidOut.setDocumentMargin(document()->documentMargin());
    laidOut.setDefaultFont(m_measures.paintingFont);
    laidOut.setPlainText(text);
    m_measures.box = laidOut.size();
    m_measured = true;
    return m_measures;
}

void DispTextWidget::onLooksChanged()
{
    // Must come before the cache is dropped, while measures() can still answer with the old text's
    // box: the scene needs the old area to repaint what the item leaves.
    prepareGeometryChange();
    m_measured = false;
}

QRectF DispTextWidget::boundingRect() const
{
    return QRectF(QPointF(0, 0), measures().box);
}

// shape() and contains() use the same box as boundingRect(), so the item can be clicked anywhere
// in it, even where an effect has moved the text away.
QPainterPath DispTextWidget::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

bool DispTextWidget::contains(const QPointF& point) const
{
    return boundingRect().contains(point);
}

void DispTextWidget::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    // Drawn first, so the text lies over the outline.
    if (option->state & QStyle::State_Selected)
        SelectionOutline::draw(painter, boundingRect(), option->palette);
    drawEffect(painter);
}

void DispTextWidget::drawEffect(QPainter* painter)
{
    const Measures& measured = measures();
    const QString& text = measured.text;
    const int textWidth = measured.paintingWidth;
    const int lineHeight = measured.paintingLineHeight;
    const int s = m_scrollOffset;
    QRectF box = boundingRect();
    int flags = 0;
    QString shown = text;

    switch (m_effect) {
    case EffectStill:
        flags = Qt::AlignCenter;
        break;
    case EffectScrollLeft:
        if (s < textWidth) {
            // First phase, the text coming in. With a box from 0 to 88 and a text 80 wide, s = 30
            // puts the text's left end at 58.
            box.setLeft(box.right() - s);
            flags = Qt::AlignLeft | Qt::AlignVCenter;
        } else {
            // Second phase, the text going out: s = 110 puts its right end at 58. At s = 80 both
            // formulas place the text from 8 to 88, so it does not jump at the switch.
            box.setRight(box.right() - (s - textWidth));
            flags = Qt::AlignRight | Qt::AlignVCenter;
        }
        break;
    case EffectScrollRight:
        if (s < textWidth) {
            // s serves directly as a coordinate because the box starts at 0: at s = 30 the text's
            // right end is at 30.
            box.setRight(s);
            flags = Qt::AlignRight | Qt::AlignVCenter;
        } else {
            box.setLeft(box.left() + s - textWidth);
            flags = Qt::AlignLeft | Qt::AlignVCenter;
        }
        break;
    case EffectScrollUp:
        if (s < lineHeight) {
            box.setTop(box.bottom() - s);
            flags = Qt::AlignTop | Qt::AlignHCenter;
        } else {
            // The vertical effects switch phase at the line height. With a box 28 high and lines
            // of 20, s = 25 puts the text's bottom at 23.
            box.setBottom(box.bottom() - (s - lineHeight));
            flags = Qt::AlignBottom | Qt::AlignHCenter;
        }
        break;
    case EffectScrollDown:
        if (s < lineHeight) {
            box.setBottom(s);
            flags = Qt::AlignBottom | Qt::AlignHCenter;
        } else {
            box.setTop(box.top() + (s - lineHeight));
            flags = Qt::AlignTop | Qt::AlignHCenter;
        }
        break;
    case EffectFlicker:
        flags = Qt::AlignCenter;
        if (m_flickerHidden)
            shown.clear();
        break;
    default:
        // Leaves before save(), so the painter's state is untouched.
        return;
    }

    painter->save();
    painter->setFont(measured.paintingFont);
    painter->setPen(defaultTextColor());
    m_line.draw(painter, box, flags, shown);
    painter->restore();
}

QVariant DispTextWidget::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // The value returned replaces the proposed position, which holds drags and setPos calls alike
    // inside the bounds. Outside a scene there is no canvas to keep to, and the position passes
    // unchanged.
    if (change == ItemPositionChange && scene()) {
        const QPointF proposed = value.toPointF();
        const QPointF placed = ItemPlacement::clamp(proposed, ItemPlacement::canvasBounds(*this));
        if (placed != proposed)
            return placed;
    }
    return QGraphicsTextItem::itemChange(change, value);
}

void DispTextWidget::focusOutEvent(QFocusEvent* event)
{
    DebugLog::write(QStringLiteral("DispTextWidget::focusOutEvent"));
    QTextCursor cursor = textCursor();
    // Losing focus ends editing; the selection is cleared as well, so no highlighted text remains
    // in the item's cursor.
    cursor.clearSelection();
    setTextCursor(cursor);
    setTextInteractionFlags(Qt::NoTextInteraction);
    QGraphicsTextItem::focusOutEvent(event);
}
