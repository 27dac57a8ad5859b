#pragma once

#include "DispWidget.h"

class DispProgressBar;
class DispSensorManager;

// The bar item: hosts one DispProgressBar and, on every sensor pass, shows the value of
// the sensor item kind it is bound to (kind 0, "CPU Temperature", at first). Named
// "progress_bar_N" from the class's counter. While it is the canvas's first selected item
// it keeps its band, not its whole square box, on the canvas.
// GUI thread only; the sensor manager's signal reaches it queued.
class DispProgressBarWidget : public DispWidget
{
    Q_OBJECT

public:
    static constexpr int kRecordType = 8;

    DispProgressBarWidget(QGraphicsItem* parent, DispSensorManager* sensors);

    // The hosted bar; the bar's sizing setters size the item.
    DispProgressBar* progressBar() const;

    // The kind the bar follows, shown at once and then at every sensor pass. A kind with
    // no value empties a bar that showed the kind before it.
    void setSensorItem(int kind);
    int sensorItem() const;
    // Range 0..v; a negative v is ignored.
    void setMaxValue(int v);

    // Record type 8: name, (position, bar size), sensor kind, style record. dir unused.
    QByteArray saveData(const QString& dir) override;
    // Applies a whole type 8 record named "progress_bar_..."; anything else changes nothing.
    void loadData(const QByteArray& record, const QString& dir) override;

    // Horizontal bars (0 and 180 degrees) may reach above and below the canvas by the
    // part of their box beside the band, upright ones to the left and right; none while
    // another item is the canvas's first selected one.
    std::optional<QRectF> positionBounds() const override;

public slots:
    // One sensor pass: a reading or a sum gives the bar its value unrounded; a text-only
    // or missing reading gives 0; no binding changes nothing.
    void updateData();

private:
    // Shows the lookup's value; false when the lookup has none.
    bool showLookup();

    DispProgressBar* m_bar = nullptr;
    int m_sensorItem = 0;
    // The bar shows a value the lookup gave (not the one it was made or loaded with).
    bool m_showsLookup = false;
};
