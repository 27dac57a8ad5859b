#pragma once

#include <QLabel>
#include <QPoint>
#include <QSize>

// The clipping dialog's picture label: the user drags it with the left button inside the
// preview area, and it stops where less than a small strip of the picture would still lie
// over the panel (ClipGeometry::dragBound). Both sizes are in preview pixels.
// GUI thread.
class ScaleLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ScaleLabel(QWidget* parent);

    // The picture's size, which decides how far it may leave the area.
    void setOffset(int width, int height);
    // The size of the area it moves in.
    void setBoundSize(int width, int height);
    QSize pictureSize() const { return m_picture; }
    QSize boundSize() const { return m_bound; }
    // The top-left positions allowed now, edges included.
    QRect allowedTopLefts() const;
    // Moves to the nearest allowed position (after the picture or the area changed).
    void keepInBound();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QSize m_picture;
    QSize m_bound;
    QPoint m_pressOffset;
};
