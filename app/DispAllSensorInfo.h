#pragma once

#include "SensorNameConfig.h"
#include "TitleBandDrag.h"

#include <QString>
#include <QVector>
#include <QWidget>

class DispSensorManager;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
struct SensorReading;

// The "Parameter Setting" window: every reading of the reading list in one table row,
// with a check box (its label), its live value and the user's remark for it, kept in
// "sensorName.cfg" by row number. "Save" stores the edited remarks and reports the
// checked row with its remark; "Cancel" and the close button put the stored remarks back.
//
// The table is built once, from the reading list's shape at that moment (which never
// changes afterwards); the values follow the sensor manager's refreshes, read from one
// snapshot of the list per pass.
//
// GUI thread only: refreshValues arrives queued from the sensor thread's signal.
class DispAllSensorInfo : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 602;
    static constexpr int kHeight = 617;
    // Presses this far below the top edge (1 to 34 px) move the window.
    static constexpr int kDragBandPx = 34;

    explicit DispAllSensorInfo(DispSensorManager* sensors, QWidget* parent = nullptr);
    ~DispAllSensorInfo() override;

    // Checks the row's box, which makes it the selected row; a row outside the table
    // changes nothing.
    void selectRow(int row);
    int selectedRow() const { return m_selectedRow; }

    // The stored remark of the row named by its decimal number; a null string when none.
    QString remark(const QString& row) const;
    void setRemark(const QString& row, const QString& text);

    // "45.5°C": the value with six significant digits followed at once by its unit.
    static QString valueText(double value, const QString& unit);

    QTableWidget* table() const { return m_table; }
    QLineEdit* remarkField(int row) const;
    QCheckBox* rowBox(int row) const;
    QToolButton* closeButton() const { return m_close; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* saveButton() const { return m_save; }
    QLabel* titleLabel() const { return m_title; }

public slots:
    void saveBtnSlot();
    void cancelBtnSlot();
    void refreshValues();
    void retranslateUi();

signals:
    void updateSelectIndex(int index, QString name);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QWidget* buildTitleBar();
    QWidget* buildTableArea();
    QWidget* buildButtonBar();
    void fillRows(const QVector<SensorReading>& readings);

    DispSensorManager* m_sensors = nullptr;
    QMetaObject::Connection m_sensorPasses; // while shown
    SensorNameConfig m_names;
    int m_selectedRow = 0;
    TitleBandDrag m_drag{1, kDragBandPx};

    QLabel* m_title = nullptr;
    QToolButton* m_close = nullptr;
    QTableWidget* m_table = nullptr;
    QButtonGroup* m_boxes = nullptr;
    QVector<QLineEdit*> m_remarkFields;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_save = nullptr;
};
