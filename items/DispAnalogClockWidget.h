#pragma once

#include "DispWidget.h"

#include <functional>

class DispAnalogClock;

// The analogue clock item: hosts a DispAnalogClock, which keeps the size of its dial.
// Named "clock_N" from the class's counter.
// GUI thread only.
class DispAnalogClockWidget : public DispWidget
{
    Q_OBJECT

public:
    static constexpr int kRecordType = 11;
    // The pivot a hand picture chosen in the grid starts with.
    static constexpr int kChosenHandPivot = 10;

    // Asks for a picture to open (caption, folder, filter); empty means cancelled.
    using OpenFileChooser = std::function<QString(const QString& caption, const QString& dir, const QString& filter)>;
    // The grid's file dialogs; an empty chooser brings the standard dialog back.
    static void setOpenFileChooser(OpenFileChooser chooser);

    explicit DispAnalogClockWidget(QGraphicsItem* parent = nullptr);

    DispAnalogClock* clock() const;

    // Rows "Background:" and the three hand groups under the base grid. The caller owns it.
    QGridLayout* createAttributeLayout() override;
    // The clock keeps its dial's size: nothing to do.
    void resizeContent(qreal w, qreal h) override;
    // Record type 11: name, (position, clock size), clock settings. dir unused.
    QByteArray saveData(const QString& dir) override;
    // Applies a whole type 11 record named "clock_..." with a finite geometry; anything
    // else changes nothing.
    void loadData(const QByteArray& record, const QString& dir) override;

private:
    DispAnalogClock* m_clock = nullptr;
};
