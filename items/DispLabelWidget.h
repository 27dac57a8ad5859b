#pragma once

#include "DispWidget.h"

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>

class QLabel;

// Item base of the text-like items whose text comes from the program (date, time,
// weekday, sensor numbers) and of the segment-LED preview's labels: a centred label
// whose colours come from a style sheet and whose font points are shown as pixels.
// GUI thread only.
class DispLabelWidget : public DispWidget
{
    Q_OBJECT

public:
    explicit DispLabelWidget(QGraphicsItem* parent = nullptr);

    QString text() const;
    void setText(const QString& text);

    QColor color() const;
    void setColor(const QColor& color);

    // The font as last set: after setFont it carries a pixel size (point size -1).
    QFont font() const;
    // A set point size is shown as the same number of pixels; a pixel-size font is used
    // unchanged.
    void setFont(const QFont& font);

    QSize labelSize() const;

    // Rebuilds the label's style sheet from the background and text colours.
    void updateStyleSheet();

    // The base grid plus a colour button and a font button.
    QGridLayout* createAttributeLayout() override;

protected:
    QLabel* label() const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    // Labels up to this many pixels (a sensor reading, a date) paint from a cached picture.
    static constexpr qint64 kMaxCachedPixels = 512 * 1024;

    void fitLabel();
    void cacheWhenSmall();
    // The kept picture was drawn for the old position's fraction of a pixel.
    void redrawOnNewPixelPhase(const QPointF& pos);

    QLabel* m_label = nullptr;
    QFont m_font;
    bool m_fontSet = false;
    QColor m_textColor = Qt::black;
    QColor m_backgroundColor = Qt::transparent;
    QPointF m_pixelPhase;
};
