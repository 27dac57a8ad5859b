#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

// A groove with one or two square handles that pick a sub-range (lower value, upper value)
// of an integer range. The clipping dialog uses it to choose the start and end of a clip
// and moves the lower handle silently while the preview plays.
// Every method runs on the GUI thread.
class RangeSlider : public QWidget
{
    Q_OBJECT

public:
    enum HandleOption { LowerHandle = 1, UpperHandle = 2, BothHandles = 3 };

    RangeSlider(Qt::Orientation orientation, int handleOption, QWidget* parent = nullptr);

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int lowerValue() const { return m_lowerValue; }
    int upperValue() const { return m_upperValue; }
    bool isLowerPressed() const { return m_lowerPressed; }
    bool isUpperPressed() const { return m_upperPressed; }
    int pressOffset() const { return m_pressOffset; }
    // The range's colour in use: the enabled or the disabled one, as the widget is.
    QColor rangeColor() const { return m_rangeColor; }
    // Both dark gray at first.
    void setEnabledColor(const QColor& color);
    void setDisabledColor(const QColor& color);

    // setMinimum then setMaximum: both ends announced twice, handles at the two ends.
    void setRange(int min, int max);
    // Moves the lower handle without announcing it (the preview's own progress).
    void setLowerValueSilently(int aLowerValue);

    QRect firstHandleRect() const;
    QRect secondHandleRect() const;
    QSize minimumSizeHint() const override;

public slots:
    void setLowerValue(int aLowerValue);
    void setUpperValue(int aUpperValue);
    void setMinimum(int aMinimum);
    void setMaximum(int aMaximum);

signals:
    void lowerValueChanged(int aLowerValue);
    void upperValueChanged(int aUpperValue);
    void rangeChanged(int aMin, int aMax);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool lowerShown() const { return (m_handleOption & LowerHandle) != 0; }
    bool upperShown() const { return (m_handleOption & UpperHandle) != 0; }
    int clamped(int value) const;
    int length() const;
    int crossLength() const;
    int trackLength() const;
    float fractionOf(int value) const;
    int lowerStart() const;
    int upperStart() const;
    QRect handleRect(int start) const;
    QRectF grooveRect() const;
    int alongOf(const QPoint& point) const;
    int acrossOf(const QPoint& point) const;
    int valueAt(double position) const;
    void rangeSettled();
    void takeStateColor();
    void stepOnPress(int along);

    int m_minimum = 0;
    int m_maximum = 100;
    int m_lowerValue = 0;
    int m_upperValue = 100;
    bool m_lowerPressed = false;
    bool m_upperPressed = false;
    int m_interval = 100;
    int m_pressOffset = 0;
    QColor m_enabledColor = Qt::darkGray;
    QColor m_disabledColor = Qt::darkGray;
    QColor m_rangeColor = Qt::darkGray;
    Qt::Orientation m_orientation;
    int m_handleOption;
};
