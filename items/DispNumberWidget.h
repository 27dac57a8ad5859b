#pragma once

#include "DispLabelWidget.h"

#include <QPointF>

class DispSensorManager;

// The sensor number item: a label that shows the value of the sensor item kind it is
// bound to, refreshed on every sensor pass, or a fixed text when it is bound to nothing
// (the system information panel's name items). Named "data" + name, or "data_N" from the
// class's counter for an empty name.
// GUI thread only; the sensor manager's signal reaches it queued.
class DispNumberWidget : public DispLabelWidget
{
    Q_OBJECT

public:
    static constexpr int kUnbound = 0xFFFF;
    static constexpr int kRecordType = 6;

    DispNumberWidget(QGraphicsItem* parent, DispSensorManager* sensors, const QString& name);

    // The kind whose value the text follows, shown at once and then at every sensor pass.
    // A kind no binding carries (kUnbound too) leaves the text of an item that was bound to
    // nothing, and empties that of an item bound to another kind before.
    void setSensorItem(int kind);
    int sensorItem() const;
    void setItemPos(const QPointF& pos);

    // The base grid with its last row's stretch taken away.
    QGridLayout* createAttributeLayout() override;
    // Record type 6: name, position, 1, colour, font, text. dir is not used.
    QByteArray saveData(const QString& dir) override;
    // Applies name, position, colour and font of a whole type 6 record (the text is the
    // sensor pass's to set); a record cut short, or a name of another kind, changes nothing.
    void loadData(const QByteArray& record, const QString& dir) override;

public slots:
    // One sensor pass: the lookup's text, when it has one.
    void updateDisplay();

private:
    // Shows the lookup's text; false when the lookup has none.
    bool showLookup();

    int m_sensorItem = kUnbound;
};
