#pragma once

#include "DispWidget.h"

class DispCircularProgressBar;
class DispSensorManager;

// The ring item: hosts one DispCircularProgressBar and, on every sensor pass, shows the
// value of the sensor item kind it is bound to (kind 0, "CPU Temperature", at first).
// Named "arc_N" from the class's counter.
// GUI thread only; the sensor manager's signal reaches it queued.
class DispArcWidget : public DispWidget
{
    Q_OBJECT

public:
    static constexpr int kRecordType = 9;

    DispArcWidget(QGraphicsItem* parent, DispSensorManager* sensors);

    // The hosted ring; resizing it sizes the item.
    DispCircularProgressBar* progressBar() const;

    // The kind the ring follows, shown at once and then at every sensor pass. A kind with
    // no value shows 0 without unit on a ring that showed the kind before it.
    void setSensorItem(int kind);
    int sensorItem() const;
    // Range 0..v; a negative v is ignored.
    void setMaxValue(int v);

    // Resizes the ring to w x h whole pixels.
    void resizeContent(qreal w, qreal h) override;
    // Record type 9: name, (position, ring size), sensor kind, style record. dir unused.
    QByteArray saveData(const QString& dir) override;
    // Applies a whole type 9 record named "arc_..."; anything else changes nothing.
    void loadData(const QByteArray& record, const QString& dir) override;

public slots:
    // One sensor pass: a reading or a sum shows its value truncated toward zero with its
    // unit; a text-only or missing reading shows 0 without unit; no binding changes nothing.
    void updateData();

private:
    // Shows the lookup's value; false when the lookup has none.
    bool showLookup();

    DispCircularProgressBar* m_ring = nullptr;
    int m_sensorItem = 0;
    // The ring shows a value the lookup gave (not the one it was made or loaded with).
    bool m_showsLookup = false;
};
