/*
 * Lets the user drag a picture label within limits worked out from the picture and area sizes. The
 * size setters only store, so keepInBound has to follow them to bring the label back inside.
 */
#include "ScaleLabel.h"

#include "ClipGeometry.h"

#include <QMouseEvent>

#include <algorithm>

ScaleLabel::ScaleLabel(QWidget* parent)
    : QLabel(parent)
{
}

void ScaleLabel::setOffset(int width, int height)
{
    m_picture = QSize(width, height);
}

void ScaleLabel::setBoundSize(int width, int height)
{
    m_bound = QSize(width, height);
}

QRect ScaleLabel::allowedTopLefts() const
{
    return ClipGeometry::dragBound(m_picture, m_bound);
}

void ScaleLabel::keepInBound()
{
    const QRect allowed = allowedTopLefts();
    // std::clamp needs a non-empty rectangle here.
    move(std::clamp(x(), allowed.left(), allowed.right()), std::clamp(y(), allowed.top(), allowed.bottom()));
}

void ScaleLabel::mousePressEvent(QMouseEvent* event)
{
    // Taken in global coordinates, as local ones would shift while the label moves under the
    // pointer.
    if (event->button() == Qt::LeftButton)
        m_pressOffset = event->globalPos() - pos();
    QLabel::mousePressEvent(event);
}

void ScaleLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        const QPoint candidate = event->globalPos() - m_pressOffset;
        // A position outside is dropped, not clamped: the label waits at its last allowed place.
        if (allowedTopLefts().contains(candidate))
            move(candidate);
    }
    QLabel::mouseMoveEvent(event);
}
