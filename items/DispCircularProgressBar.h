#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QGradientStops>
#include <QString>
#include <QVector>
#include <QWidget>

// The ring widget: one value drawn as an arc that sweeps clockwise from the start angle
// over a background ring, coloured by a conical gradient, with the value and its unit in
// the middle. It keeps the ring's style; the ring item feeds it values.
// GUI thread only.
class DispCircularProgressBar : public QWidget
{
    Q_OBJECT

public:
    explicit DispCircularProgressBar(QWidget* parent = nullptr);

    bool roundCap() const;
    void setRoundCap(bool on);
    bool isSolid() const;
    bool isTransparent() const;
    void setTransparent(bool on);
    QColor backColor() const;
    void setBackColor(const QColor& color);
    QColor textColor() const;
    void setTextColor(const QColor& color);
    QFont textFont() const;
    void setTextFont(const QFont& font);

    // Ignored unless width > 0.
    void setLineWidth(float width);
    int lineWidth() const;

    // n colours get the positions 1 - i/(n-1): the first at the start of the arc; one
    // colour sits at 1; none leave no stops.
    void setGradientColors(const QVector<QColor>& colors);
    QVector<QColor> gradientColors() const;
    QGradientStops gradientStops() const;
    // The colour the arc starts with: the first stop's, or the background colour when
    // there are no stops.
    QColor startColor() const;

    // Ignored when min > max (or either is not a number); the sweep waits for setValue.
    void setRange(float min, float max);
    float minValue() const;
    float maxValue() const;
    float startAngle() const;
    float span() const;

    // Shows v (raised to the minimum) with the unit; the sweep is the value's share of the
    // span, clockwise. An empty range sweeps nothing.
    void setValue(float value, const QString& unit);
    float value() const;
    QString unit() const;
    float sweep() const;
    // The text drawn in the middle: the value truncated toward zero, then the unit.
    QString displayText() const;

    // The style record (ArcStyleRecord); the folder is not part of it.
    QByteArray saveSettings(const QString& resourceDir) const;
    // Applies a whole, well-formed style record and repaints; anything else is refused
    // (false) and leaves the ring as it was. The folder is not used.
    bool loadSettings(const QByteArray& record, const QString& resourceDir);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_roundCap = true;
    bool m_solid = true;
    bool m_transparent = false;
    QColor m_backColor = Qt::gray;
    QColor m_textColor = Qt::white;
    QFont m_textFont;
    QGradientStops m_stops;
    float m_lineWidth = 10.0f;
    float m_startAngle = 90.0f;
    float m_sweep = 0.0f;
    float m_span = 360.0f;
    float m_minimum = 0.0f;
    float m_maximum = 100.0f;
    float m_value = 0.0f;
    QString m_unit;
};
