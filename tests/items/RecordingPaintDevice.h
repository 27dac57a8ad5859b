#pragma once

// A paint device that draws nothing and keeps what was asked of it: the lines, the texts
// and the polygons, so a test can count the ticks of a dial or read its numbers.
#include <QPaintDevice>
#include <QPaintEngine>
#include <QStringList>

class RecordingPaintEngine : public QPaintEngine
{
public:
    RecordingPaintEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawLines(const QLineF*, int count) override { lines += count; }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++polygons; }
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts.append(item.text()); }

    int lines = 0;
    int polygons = 0;
    QStringList texts;
};

class RecordingPaintDevice : public QPaintDevice
{
public:
    QPaintEngine* paintEngine() const override { return &engine; }

    mutable RecordingPaintEngine engine;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 480;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }
};
