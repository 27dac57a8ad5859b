#include "DispLabelWidget.h"

#include "DispColorSelectButton.h"
#include "DispFontSelectButton.h"

#include <QGraphicsProxyWidget>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>

#include <cmath>

DispLabelWidget::DispLabelWidget(QGraphicsItem* parent)
    : DispWidget(parent)
{
    m_label = new QLabel();
    updateStyleSheet();
    m_label->setAlignment(Qt::AlignCenter);
    setContentWidget(m_label);
    m_label->installEventFilter(this);
    cacheWhenSmall();
}

bool DispLabelWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_label && event->type() == QEvent::Resize)
        cacheWhenSmall();
    return DispWidget::eventFilter(watched, event);
}

void DispLabelWidget::cacheWhenSmall()
{
    // The canvas renders 30 times a second, the label changes at most once a second:
    // its picture is kept and drawn again until the label repaints (a styled label is
    // costly to paint). The picture is kept in the frame's own pixels, drawn at the
    // label's exact place, so that a frame from it is the frame the label would paint;
    // a picture kept at whole item pixels lands elsewhere than the label's own text once
    // the label stands between pixels. Not for a label of a theme's outsized font, whose
    // picture would take far more memory than painting it within the frame does.
    const QSize size = m_label->size();
    const bool small = qint64(size.width()) * size.height() <= kMaxCachedPixels;
    proxy()->setCacheMode(small ? QGraphicsItem::DeviceCoordinateCache : QGraphicsItem::NoCache);
}

QVariant DispLabelWidget::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionHasChanged)
        redrawOnNewPixelPhase(value.toPointF());
    else if (change == ItemTransformHasChanged)
        proxy()->update();
    return DispWidget::itemChange(change, value);
}

void DispLabelWidget::redrawOnNewPixelPhase(const QPointF& pos)
{
    // A move by whole pixels only moves the kept picture.
    const QPointF phase(pos.x() - std::floor(pos.x()), pos.y() - std::floor(pos.y()));
    if (phase == m_pixelPhase)
        return;
    m_pixelPhase = phase;
    proxy()->update();
}

QString DispLabelWidget::text() const
{
    return m_label->text();
}

void DispLabelWidget::setText(const QString& text)
{
    m_label->setText(text);
    fitLabel();
}

QColor DispLabelWidget::color() const
{
    return m_textColor;
}

void DispLabelWidget::setColor(const QColor& color)
{
    m_textColor = color;
    updateStyleSheet();
}

QFont DispLabelWidget::font() const
{
    // As set, not as the label resolved it against the application's font: a theme
    // saved again must carry the font it was given, whatever the desktop's font is.
    return m_fontSet ? m_font : m_label->font();
}

void DispLabelWidget::setFont(const QFont& font)
{
    QFont shown = font;
    if (shown.pointSize() != -1)
        shown.setPixelSize(shown.pointSize());
    m_label->setFont(shown);
    m_font = shown;
    m_fontSet = true;
    fitLabel();
}

QSize DispLabelWidget::labelSize() const
{
    return m_label->size();
}

void DispLabelWidget::updateStyleSheet()
{
    m_label->setStyleSheet(QStringLiteral("background-color:") + m_backgroundColor.name(QColor::HexArgb)
                           + QStringLiteral(";color:") + m_textColor.name(QColor::HexArgb) + QStringLiteral(";"));
    fitLabel();
}

QGridLayout* DispLabelWidget::createAttributeLayout()
{
    QGridLayout* grid = DispWidget::createAttributeLayout();
    const int row = grid->rowCount() > 0 ? grid->rowCount() - 1 : 0;
    grid->setRowStretch(row, 0);

    auto* colorButton = new DispColorSelectButton(QStringLiteral(":/images/textpointer.png"), Qt::black);
    colorButton->setColor(m_textColor);
    grid->addWidget(colorButton, row, 0);
    connect(colorButton, &DispColorSelectButton::colorChanged, this, [this](const QColor& chosen) {
        m_textColor = chosen;
        updateStyleSheet();
    });

    auto* fontButton = new DispFontSelectButton();
    fontButton->setIconSize(QSize(150, 30));
    fontButton->setFont(font());
    grid->addWidget(fontButton, row, 1, 1, -1);
    connect(fontButton, &DispFontSelectButton::fontChanged, this,
            [this, fontButton](const QFont&) { setFont(fontButton->font()); });

    grid->setRowStretch(row + 1, 1);
    return grid;
}

QLabel* DispLabelWidget::label() const
{
    return m_label;
}

void DispLabelWidget::fitLabel()
{
    m_label->adjustSize();
    updateGeometry();
}
