/*
 * Gives layouts a preferred width, the larger of drawn and text width, and a minimum of the text
 * width alone, both capped by the widest width.
 */
#include "FittingLabel.h"

#include <QFontMetrics>

#include <algorithm>

FittingLabel::FittingLabel(const QString& text, QSize drawnSize, QWidget* parent)
    : QLabel(text, parent)
    , m_drawnSize(drawnSize)
{
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

void FittingLabel::setWidestWidth(int width)
{
    // The cap never falls below the drawn width.
    m_widest = std::max(width, m_drawnSize.width());
    updateGeometry();
}

int FittingLabel::textWidth() const
{
    // A style sheet's font applies once the label is polished; measuring earlier could use another
    // font.
    ensurePolished();
    // A 50 pixel text without margin needs 50 + 2 * 8 = 66.
    return std::min(fontMetrics().horizontalAdvance(text()) + 2 * (margin() + kSidePadding), m_widest);
}

QSize FittingLabel::sizeHint() const
{
    const int height = std::max(m_drawnSize.height(), QLabel::sizeHint().height());
    return QSize(std::min(std::max(m_drawnSize.width(), textWidth()), m_widest), height);
}

QSize FittingLabel::minimumSizeHint() const
{
    return QSize(textWidth(), sizeHint().height());
}
