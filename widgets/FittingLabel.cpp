#include "FittingLabel.h"

#include <QFontMetrics>

#include <algorithm>

FittingLabel::FittingLabel(const QString& text, QSize drawnSize, QWidget* parent)
    : QLabel(text, parent)
    , m_drawnSize(drawnSize)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void FittingLabel::setWidestWidth(int width)
{
    m_widest = std::max(width, m_drawnSize.width());
    updateGeometry();
}

QSize FittingLabel::sizeHint() const
{
    ensurePolished();
    const int textWidth = fontMetrics().horizontalAdvance(text()) + 2 * (margin() + kSidePadding);
    const int height = std::max(m_drawnSize.height(), QLabel::sizeHint().height());
    return QSize(std::min(std::max(m_drawnSize.width(), textWidth), m_widest), height);
}

QSize FittingLabel::minimumSizeHint() const
{
    return sizeHint();
}
