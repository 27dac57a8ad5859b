#pragma once

#include "CachedTextLine.h"

#include <QFont>
#include <QGraphicsTextItem>
#include <QSizeF>
#include <QString>

class QTimer;

// The free text item: a line of the user's own text that stands still, scrolls through
// its box (left, right, up, down) or flickers, driven by a timer of its own. It paints
// its plain text itself rather than through the text document, with a font given in
// points drawn as that many pixels; its box is laid out with that same font, so the box
// fits the text drawn whatever the screen's resolution. type() is 65537.
// GUI thread only.
class DispTextWidget : public QGraphicsTextItem
{
    Q_OBJECT

public:
    enum { Type = UserType + 1 };

    // The effect indices, in the order the custom text panel offers them.
    enum Effect {
        EffectStill = 0,
        EffectScrollLeft = 1,
        EffectScrollRight = 2,
        EffectScrollUp = 3,
        EffectScrollDown = 4,
        EffectFlicker = 5,
    };

    // The longest text an item takes: far more than any panel shows on a line or scrolls
    // through, and small enough that laying it out stays cheap. A theme file may carry
    // millions of characters.
    static constexpr int kMaxTextLength = 4096;

    // Named "text" + name, or "text_N" from the class's counter for an empty name.
    explicit DispTextWidget(QGraphicsItem* parent = nullptr, const QString& name = QString());

    // The text, cut after kMaxTextLength characters (never inside a surrogate pair).
    // Hides QGraphicsTextItem::setPlainText, which is not virtual: every caller holds the
    // item as a DispTextWidget.
    void setPlainText(const QString& text);

    int type() const override;

    // Restarts the effect timer at the effect's pace (stopped for an unknown index) and
    // starts the effect from its beginning.
    void setEffect(int effect);
    int effect() const;

    // Exposed for tests of the pace and the pass length.
    int effectIntervalMs() const;
    bool effectTimerActive() const;
    int scrollOffset() const;
    bool flickerHidden() const;

    // The text laid out as it is drawn, with its document's margins.
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    bool contains(const QPointF& point) const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

public slots:
    // One effect step.
    void onEffectTimer();

signals:
    void xChanged2(int x);
    void yChanged2(int y);
    void wChanged2(int w);
    void hChanged2(int h);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The text's measures, kept while its text and font stay as they are: a tick and a
    // paint come 60-100 times a second, and laying the line out again for each costs more
    // than painting it.
    struct Measures
    {
        QString text;
        QFont font;         // as set: a point size counts as points
        QFont paintingFont; // a point size taken as pixels
        int width = 0;      // with font
        int paintingWidth = 0;
        int paintingLineHeight = 0;
        QSizeF box; // the text laid out with paintingFont, margins included
    };

    QFont paintingFont() const;
    const Measures& measures() const;
    // The text or the font changed: the box is measured again.
    void onLooksChanged();
    void drawEffect(QPainter* painter);

    int m_effect = EffectStill;
    int m_scrollOffset = 0;
    bool m_flickerHidden = false;
    int m_flickerTicks = 0;
    QTimer* m_effectTimer = nullptr;
    CachedTextLine m_line;
    mutable Measures m_measures;
    mutable bool m_measured = false;
};
