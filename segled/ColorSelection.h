#pragma once

#include <QColor>
#include <QPointF>
#include <QWidget>

// The colour wheel of the segment-LED colour editor: a ring of fully saturated hues with a
// pointer dot inside it. A left press in the inner zone places the pointer and arms a
// pick; moves while armed turn the pointer; the release reads the colour the dot was
// painted with and announces it. The editor restores a device's pointer with setAngle and
// sends angle() along with the effect values.
//
// The pick samples the wheel's own rendering, never the screen: a screen grab is black
// under Wayland and empty offscreen, and a window over the wheel would colour it.
// GUI thread only.
class ColorSelection : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSide = 290;
    // Presses strictly inside this band on both axes place the pointer.
    static constexpr int kZoneLow = 40;
    static constexpr int kZoneHigh = 250;

    explicit ColorSelection(QWidget* parent = nullptr);

    // Degrees: 0 points right, growing clockwise on screen.
    double angle() const { return mAngle; }
    // Places the pointer and repaints. It does not arm a pick: only a press in the zone
    // does, so loading a device's values never turns the next stray click into a pick.
    void setAngle(double degrees);
    bool isArmed() const { return mArmed; }
    // The colour last picked; invalid before the first pick.
    QColor pickedColor() const { return mColour; }

    // Geometry shared by painting, the mouse and the pick.
    double ringRadius() const;
    QPointF centre() const;
    // Where the dot's centre is, to the nearest whole pixel, in widget coordinates.
    QPoint dotPixel() const;

signals:
    void currentColorChanged(QColor color);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    double angleTowards(const QPointF& position) const;
    QPointF dotOffset() const;
    QColor colourAt(const QPoint& pixel);

    double mAngle = 0.0;
    bool mArmed = false;
    QColor mColour;
};
