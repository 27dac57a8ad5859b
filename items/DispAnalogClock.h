#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <QTime>
#include <QWidget>

class QTimer;

// An analogue clock drawn from pictures: a dial and an hour, a minute and a second hand
// turned about their pivots to the local time (read through ItemClock), repainted every
// 100 ms. A hand picture points to twelve o'clock; its pivot is the distance from its
// bottom edge up to the turning point. A path that does not load gives the built-in
// picture (and, for a hand, the built-in pivot). The widget takes the dial's size.
// GUI thread only.
class DispAnalogClock : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kRepaintMs = 100;
    static constexpr int kBuiltInHourPivot = 30;
    static constexpr int kBuiltInMinutePivot = 40;
    static constexpr int kBuiltInSecondPivot = 60;

    struct HandAngles
    {
        qreal hour;
        qreal minute;
        qreal second;
    };
    // Degrees clockwise from twelve o'clock; the hands move in whole minutes and seconds,
    // the hour hand by the minute ((hour + minute / 60) x 30, the hour 0 to 23).
    static HandAngles handAngles(const QTime& time);

    explicit DispAnalogClock(QWidget* parent = nullptr);

    void setDialImage(const QString& path);
    void setHourHand(const QString& path, int pivot);
    void setMinuteHand(const QString& path, int pivot);
    void setSecondHand(const QString& path, int pivot);

    void setHourPivot(int pivot);
    void setMinutePivot(int pivot);
    void setSecondPivot(int pivot);
    int hourPivot() const;
    int minutePivot() const;
    int secondPivot() const;

    void setShowHour(bool show);
    void setShowMinute(bool show);
    void setShowSecond(bool show);
    bool showHour() const;
    bool showMinute() const;
    bool showSecond() const;

    QImage dialImage() const;
    QImage hourImage() const;
    QImage minuteImage() const;
    QImage secondImage() const;

    // Paths, pivots, colour and the second hand's visibility (big-endian, version 18).
    QByteArray saveSettings() const;
    // Reads as far as the record goes (missing fields: zero, empty, an invalid colour,
    // false), then sets the dial and hands from what was read.
    void loadSettings(const QByteArray& settings);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawHand(QPainter& painter, const QImage& hand, int pivot, qreal degrees) const;

    QString m_dialPath;
    QString m_hourPath;
    QString m_minutePath;
    QString m_secondPath;
    int m_hourPivot = kBuiltInHourPivot;
    int m_minutePivot = kBuiltInMinutePivot;
    int m_secondPivot = kBuiltInSecondPivot;
    QColor m_color = Qt::white;
    bool m_showHour = true;
    bool m_showMinute = true;
    bool m_showSecond = true;
    QImage m_dial;
    QImage m_hour;
    QImage m_minute;
    QImage m_second;
    QTimer* m_timer = nullptr;
};
