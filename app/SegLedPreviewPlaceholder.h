#pragma once

#include <QGraphicsScene>

// What the canvas view shows for a segment-LED device until its preview canvas is built:
// a black canvas of the preview's 400 x 480.
// GUI thread only.
class SegLedPreviewPlaceholder : public QGraphicsScene
{
    Q_OBJECT
public:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 480;

    explicit SegLedPreviewPlaceholder(QObject* parent = nullptr);

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
};
