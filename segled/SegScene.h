#pragma once

#include "SegEffectEngine.h"
#include "SegValuePick.h"

#include <QColor>
#include <QGraphicsScene>

#include <array>

class DispLabelWidget;
class DispSensorManager;
class QTimer;
class SegNumber;

// The on-screen picture of the segment-LED device: two rows of three digits (the
// temperature above, the usage below) and the labels "CPU" / "GPU", "°C" and "%" on black.
//
// After each sensor pass it picks the chosen source's temperature and usage, shows them
// and announces them with updateMonitorData, which every segment-LED device listens to:
// this is the one place where the devices' values are chosen. Every 50 ms it runs the
// light effect with an engine of its own, so the screen shows what the LEDs show.
// It starts static and black until the colour editor's first values arrive.
//
// GUI thread only; the sensor manager's signal is queued into it.
class SegScene : public QGraphicsScene
{
    Q_OBJECT
public:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 480;
    static constexpr int kTickIntervalMs = 50;
    static constexpr qreal kDigitScale = 0.7;
    static constexpr int kDigitCount = 6;

    // sensors may be null: the values then follow the rules of a non-Intel processor
    // without integrated graphics.
    explicit SegScene(DispSensorManager* sensors, QObject* parent = nullptr);
    ~SegScene() override;

    // 0 CPU, 1 GPU; any other value picks GPU values and leaves the label as it is.
    void setMonitorSource(int source);
    int monitorSource() const { return mSource; }
    // Every digit's on colour and every label's text colour.
    void setAllColor(const QColor& colour);
    // The effect animates only while the page shows the preview: hidden, its colours go
    // nowhere (the devices run their effects on their own). Shown again, it goes on from
    // the step where it stopped, and the digits show the latest values at once.
    void setShown(bool shown);

    SegMonitorValues values() const { return mValues; }
    SegEffectParams effectParams() const { return mParams; }
    // 0-2 the upper row (hundreds, tens, units), 3-5 the lower row.
    SegNumber* digit(int index) const { return mDigits[size_t(index)]; }
    DispLabelWidget* sourceLabel() const { return mSourceLabel; }
    DispLabelWidget* degreeLabel() const { return mDegreeLabel; }
    DispLabelWidget* percentLabel() const { return mPercentLabel; }
    QTimer* effectTimer() const { return mTimer; }

signals:
    void updateMonitorData(int temp, int usage);

public slots:
    // One sensor pass: picks, shows and announces the two values; a value with no
    // matching reading keeps the old one, which is announced again.
    void updateData();
    // The colour editor's values; function and angle are the editor's own business.
    void updateEffectParam(int type, int onoff, int color, int light, int function, double angle);
    // One 50 ms step of the light effect.
    void animateEffect();

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void connectNotify(const QMetaMethod& signal) override;
    void disconnectNotify(const QMetaMethod& signal) override;

private:
    // The sensor passes are followed while a device listens to updateMonitorData or the
    // preview shows: otherwise the values go nowhere, and each pass would wake the GUI
    // thread for nothing.
    void followSensorPasses();
    void followSensorPassesLater();
    void buildScene();
    DispLabelWidget* addLabel(const QString& text, const QPointF& at, int pixelSize);
    void showValues(SegMonitorValues values);
    void showRow(int firstDigit, int value);
    void applyOutput(const SegEffectOutput& output);
    void applyRainbowSlot(int slot, const QColor& colour);
    static void setLabelColour(DispLabelWidget* label, const QColor& colour);

    DispSensorManager* mSensors = nullptr;
    std::array<SegNumber*, kDigitCount> mDigits{};
    DispLabelWidget* mSourceLabel = nullptr;
    DispLabelWidget* mDegreeLabel = nullptr;
    DispLabelWidget* mPercentLabel = nullptr;
    int mSource = SegValuePick::kSourceCpu;
    SegMonitorValues mValues;
    // Static and black until the editor's first values.
    SegEffectParams mParams{0, 0, 0, 0};
    SegEffectEngine mEngine;
    QTimer* mTimer = nullptr;
    bool mShown = false;
    QMetaObject::Connection mSensorPasses;
};
