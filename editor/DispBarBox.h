#pragma once

#include "DispItemPanel.h"
#include "PropertyPage.h"
#include "TranslatedTexts.h"

class DispColorSelectButton;
class DispProgressBarWidget;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QSlider;
class QSpinBox;

// The bar panel: bar gauges, each showing one sensor kind as a filled bar. Theme section
// 134. Its property page edits the current bar at once: sensor kind, length, thickness,
// the background, gradient and border colours, the maximum, the direction in quarter
// turns, the transparent and fill flags, and the opacity.
// GUI thread only.
class DispBarBox : public DispItemPanel
{
    Q_OBJECT

public:
    // Page rows, for EditorPanelTraits::fill.
    enum PageRow : PageRows {
        RowSize = 1u << 0,      // length and height
        RowColours = 1u << 1,   // back, fore, gradient and border colours
        RowDirection = 1u << 2,
        RowFlags = 1u << 3,     // "Transparent", "Fill"
        RowSensor = 1u << 4,
        RowOpacity = 1u << 5,   // slider and its label
        RowMaximum = 1u << 6,
    };

    DispBarBox(DispScene* scene, QWidget* parent = nullptr);
    ~DispBarBox() override;

    // The property page (property tab 6) is made with the panel: createEditWidget.

    // The page's controls, for the home page's layout checks and tests.
    QComboBox* sensorList() const;
    QSpinBox* lengthBox() const;
    QSpinBox* heightBox() const;
    DispColorSelectButton* backColorButton() const;
    DispColorSelectButton* foreColorButton() const;
    DispColorSelectButton* gradientColorButton() const;
    DispColorSelectButton* borderColorButton() const;
    QLineEdit* maxValueField() const;
    QComboBox* directionList() const;
    QCheckBox* transparentBox() const;
    QCheckBox* fillBox() const;
    QSlider* opacitySlider() const;
    QLabel* opacityLabel() const;

protected:
    QGraphicsObject* makeItem() override;
    void onEntryAdded(PanelEntry& entry) override;
    void onEntryRebuilt(PanelEntry& entry) override;
    void fillPage(const PanelEntry& entry, PageRows rows) override;
    void writeGroup(QDataStream& out, const PanelEntry& entry) const override;
    std::unique_ptr<SectionGroup> readGroup(StoredFields& fields) const override;
    void applyGroup(const SectionGroup& group, PanelEntry& entry) override;
    void retranslatePage() override;

private:
    void buildPage();
    void connectPage();
    void addRowLabel(QGridLayout* grid, const char* text, int row);
    QSpinBox* addSizeRow(QGridLayout* grid, const char* text, int row);
    DispColorSelectButton* addColorRow(QGridLayout* grid, const char* text, int row, const QColor& color);
    DispProgressBarWidget* currentBar();
    void applyGradient();
    void onSensorChosen(int index);
    void onMaximumTyped(const QString& text);
    void onOpacityMoved(int percent);

    TranslatedTexts m_texts;
    QComboBox* m_sensorList = nullptr;
    QSpinBox* m_length = nullptr;
    QSpinBox* m_height = nullptr;
    DispColorSelectButton* m_backColor = nullptr;
    DispColorSelectButton* m_foreColor = nullptr;
    DispColorSelectButton* m_gradientColor = nullptr;
    DispColorSelectButton* m_borderColor = nullptr;
    QLineEdit* m_maxValue = nullptr;
    QComboBox* m_direction = nullptr;
    QCheckBox* m_transparent = nullptr;
    QCheckBox* m_fill = nullptr;
    PropertyPage::OpacityRow m_opacity;
};
