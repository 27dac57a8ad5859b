#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QVector>
#include <QWidget>

class QPropertyAnimation;
class QTimer;

// A scrolling history of one value: once a second the current value, scaled to the range,
// goes into a ring of 21 samples and the plot is rebuilt, sliding one step to the left
// over 300 ms. A header text sits in a strip under the plot. The curve is smooth (cubic
// through the samples) or a polyline, with a gradient area under it.
// The current value starts at 0, the minimum of every default range, so a new chart draws
// a flat line along the bottom of its plot instead of an undefined one.
// GUI thread only.
class DispChart : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(float xOffset READ xOffset WRITE setXOffset)

public:
    static constexpr int kShownSamples = 20;
    static constexpr int kScrollMs = 300;

    explicit DispChart(QWidget* parent = nullptr);

    // Taken only when min < max.
    void setRange(float min, float max);
    float minimum() const;
    float maximum() const;
    // The value the next sample takes.
    void setCurrentValue(float value);
    float currentValue() const;
    void setHeader(const QString& text);
    QString header() const;
    // Restarts the history (the timer keeps running, the ring keeps its contents).
    void reset();

    void setStraightLines(bool straight);
    void setLineColor(const QColor& color);
    void setHeaderColor(const QColor& color);
    void setHeaderFont(const QFont& font);
    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const;
    void setGradientColors(const QColor& first, const QColor& second);

    float xOffset() const;
    void setXOffset(float offset);

    // What the last rebuild made, for the paint and for tests.
    int sampleCount() const;
    int plotHeight() const;
    QPainterPath linePath() const;
    QPainterPath fillPath() const;
    QVector<QPointF> tangents() const;

public slots:
    // Stores one sample of the current value and rebuilds the plot.
    void onTimer();
    // Rebuilds both paths from the samples (nothing with fewer than two) and starts the
    // slide.
    void buildPath();

protected:
    void paintEvent(QPaintEvent* event) override;
    // A new size shows at the next rebuild.
    void resizeEvent(QResizeEvent* event) override;

private:
    int ringSize() const;

    bool m_fill = true;
    bool m_straightLines = false;
    quint8 m_extraSamples = 1;
    quint16 m_headerHeight = 20;
    quint16 m_sampleIntervalMs = 1000;
    qint16 m_plotHeight = 0;
    QVector<float> m_samples;
    quint16 m_writePosition = 0;
    quint16 m_count = 0;
    float m_minimum = 0.0f;
    float m_maximum = 1.0f;
    float m_xOffset = 0.0f;
    float m_scale = 0.9f;
    float m_lineWidth = 1.0f;
    float m_currentValue = 0.0f;
    QString m_header;
    QColor m_lineColor = Qt::red;
    QColor m_headerColor = Qt::blue;
    QFont m_font;
    QColor m_backgroundColor = Qt::white;
    QVector<QColor> m_gradientColors;
    QPainterPath m_linePath;
    QPainterPath m_fillPath;
    QVector<QPointF> m_tangents;
    QPropertyAnimation* m_animation = nullptr;
    QTimer* m_timer = nullptr;
};
