#pragma once

#include <QByteArray>
#include <QColor>
#include <QGradientStops>
#include <QString>
#include <QVector>
#include <QWidget>

// The bar widget: one value drawn as a thick line inside a rounded frame, revealing a
// colour gradient laid along the whole bar, turned about the widget's centre by a whole
// number of degrees. It keeps the bar's style; the bar item feeds it values.
// GUI thread only.
class DispProgressBar : public QWidget
{
    Q_OBJECT

public:
    explicit DispProgressBar(QWidget* parent = nullptr);

    // Angle, length and thickness also size the widget to a square whose side is the
    // larger of length and thickness, so the bar fits at every quarter turn.
    void setAngle(int degrees);
    int angle() const;
    void setBarLength(int length);
    int barLength() const;
    void setBarHeight(int height);
    int barHeight() const;

    QColor backColor() const;
    void setBackColor(const QColor& color);
    QColor borderColor() const;
    void setBorderColor(const QColor& color);
    bool isTransparent() const;
    void setTransparent(bool on);
    bool isFill() const;
    void setFill(bool on);

    // n colours get the positions i/(n-1): the first at the bar's start; one colour sits
    // at 0; none leave no stops.
    void setGradientColors(const QVector<QColor>& colors);
    QVector<QColor> gradientColors() const;
    QGradientStops gradientStops() const;

    // Ignored when min > max (or either is not a number); the percent waits for setValue.
    void setRange(float min, float max);
    float minValue() const;
    float maxValue() const;

    // percent = the value's share of the range, not clamped: past the maximum the line
    // runs on to the widget's edge, below the minimum it runs backwards. An empty range,
    // or a share that is not a number, shows 0 %.
    void setValue(float value);
    float percent() const;
    // Taken from the style record only.
    float gap() const;

    // The style record (BarStyleRecord); the folder is not part of it.
    QByteArray saveSettings(const QString& resourceDir) const;
    // Applies a whole, well-formed style record and repaints; the widget keeps its size
    // and the percent waits for the next setValue. Anything else is refused (false,
    // logged) and leaves the bar as it was. The folder is not used.
    bool loadSettings(const QByteArray& record, const QString& resourceDir);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitToSquare();
    void setStops(const QGradientStops& stops);

    bool m_flagA = false;
    bool m_transparent = false;
    bool m_flagB = true;
    bool m_fill = true;
    float m_angle = 0.0f;
    float m_border = 2.0f;
    float m_length = 100.0f;
    float m_height = 30.0f;
    float m_gap = 0.0f;
    QColor m_backColor = Qt::gray;
    QColor m_borderColor = Qt::red;
    QGradientStops m_stops;
    float m_percent = 50.0f;
    float m_minimum = 0.0f;
    float m_maximum = 100.0f;
};
