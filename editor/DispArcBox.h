#pragma once

#include "DispItemPanel.h"
#include "PropertyPage.h"
#include "TranslatedTexts.h"

class DispArcWidget;
class DispColorSelectButton;
class DispFontSelectButton;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QSlider;
class QSpinBox;

// The arc panel: ring gauges, each showing one sensor kind as a swept arc with the value
// as text. Theme section 133. Its property page edits the current arc at once: sensor
// kind, text colour and font, size, line width, the background and the two gradient
// colours, the maximum, the background-ring and round-cap flags, and the opacity.
// GUI thread only.
class DispArcBox : public DispItemPanel
{
    Q_OBJECT

public:
    // Page rows, for EditorPanelTraits::fill.
    enum PageRow : PageRows {
        RowText = 1u << 0,      // text colour and font buttons
        RowSize = 1u << 1,
        RowLineWidth = 1u << 2,
        RowColours = 1u << 3,   // back, fore and gradient colours
        RowFlags = 1u << 4,     // "Transparent", "RoundCap"
        RowOpacity = 1u << 5,   // slider and its label
        RowSensor = 1u << 6,
        RowMaximum = 1u << 7,
    };

    DispArcBox(DispScene* scene, QWidget* parent = nullptr);
    ~DispArcBox() override;

    // The property page (property tab 5) is made with the panel: createEditWidget.

    // The page's controls, for the home page's layout checks and tests.
    QComboBox* sensorList() const;
    DispColorSelectButton* textColorButton() const;
    DispFontSelectButton* fontButton() const;
    QSpinBox* sizeBox() const;
    QSpinBox* lineWidthBox() const;
    DispColorSelectButton* backColorButton() const;
    DispColorSelectButton* foreColorButton() const;
    DispColorSelectButton* gradientColorButton() const;
    QLineEdit* maxValueField() const;
    QCheckBox* transparentBox() const;
    QCheckBox* roundCapBox() const;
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
    QLabel* addRowLabel(QGridLayout* grid, const char* text, int row);
    DispArcWidget* currentArc();
    void applyGradient();
    void onSensorChosen(int index);
    void onMaximumTyped(const QString& text);
    void onOpacityMoved(int percent);

    TranslatedTexts m_texts;
    QComboBox* m_sensorList = nullptr;
    DispColorSelectButton* m_textColor = nullptr;
    DispFontSelectButton* m_font = nullptr;
    QSpinBox* m_size = nullptr;
    QSpinBox* m_lineWidth = nullptr;
    DispColorSelectButton* m_backColor = nullptr;
    DispColorSelectButton* m_foreColor = nullptr;
    DispColorSelectButton* m_gradientColor = nullptr;
    QLineEdit* m_maxValue = nullptr;
    QCheckBox* m_transparent = nullptr;
    QCheckBox* m_roundCap = nullptr;
    PropertyPage::OpacityRow m_opacity;
};
