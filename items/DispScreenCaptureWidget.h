#pragma once

#include "DispWidget.h"

#include <QRectF>
#include <QSize>

class QLabel;
class QTimer;

// The screen capture item: mirrors a region of the primary screen, grabbed every 33 ms
// while capturing and scaled (aspect ignored) to the item's label. It is idle when made:
// a grab of the whole screen takes tens of milliseconds on the GUI thread, so only the
// capture panel starts it, and only while it is the active panel. Where grabs do not work
// the first tick stops the timer and says so once (captureUnavailable).
//
// The capture rectangle is in the primary screen's own pixels (its top-left is 0, 0
// wherever it sits among several monitors); a width or height of -1 reaches the screen's
// right or bottom edge. Every way in (the setters, the record, the rectangle itself) maps
// a side of 0 or less to -1, since a grab 0 pixels wide is empty. Only the part of the
// rectangle on the screen is grabbed; one wholly off it shows nothing and is logged once.
//
// GUI thread only.
class DispScreenCaptureWidget : public DispWidget
{
    Q_OBJECT

public:
    static constexpr int kRecordType = 7;
    static constexpr int kGrabIntervalMs = 33;
    static constexpr qreal kToEdge = -1;

    // Object name "screen_capture" + name, or "screen_capture_N" for an empty name.
    DispScreenCaptureWidget(QGraphicsItem* parent, const QString& name);

    // Starts the 33 ms grab, or stops it.
    void setCapturing(bool on);
    bool isCapturing() const;

    QRectF captureRect() const;
    // Sides of 0 or less become -1.
    void setCaptureRect(const QRectF& rect);
    // Move the left or top edge to value, keeping the size.
    void setCaptureX(qreal value);
    void setCaptureY(qreal value);
    void setCaptureWidth(qreal value);
    void setCaptureHeight(qreal value);
    // The label takes rect's size (whole pixels) and the item is placed at rect's top-left.
    void setGeometryRect(const QRectF& rect);

    QLabel* label() const;
    QSize labelSize() const;

    // Stops the grab: the canvas or its panel is going.
    void stopWorkers() override;
    // Record type 7: name, capture rectangle, position, label size. dir unused.
    QByteArray saveData(const QString& dir) override;
    // Applies a whole type 7 record named "screen_capture..." with finite numbers;
    // anything else changes nothing.
    void loadData(const QByteArray& record, const QString& dir) override;

    // The one mapping of a stored or typed side: 0 or less reaches the edge (-1).
    static qreal sideOrEdge(qreal side);
    // The label's picture from a grab of the visible part of region (both in screen
    // pixels, edges reached): the part scaled into its own place, the rest black.
    static QPixmap placed(const QPixmap& part, const QRect& region, const QRect& visible, const QSize& label);

public slots:
    // One grab of the capture rectangle, shown on the label.
    void updateCapture();

signals:
    // Grabs do not work on this desktop; the grab timer has been stopped.
    void captureUnavailable();

private:
    // Logs once that the region lies wholly off the screen, until a grab finds it again.
    void tellOffScreen(const QRect& region, const QSize& screen);

    QLabel* m_label = nullptr;
    QTimer* m_grabTimer = nullptr;
    QRectF m_captureRect{0, 0, kToEdge, kToEdge};
    bool m_toldOffScreen = false;
};
