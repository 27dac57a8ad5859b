#pragma once

#include "DispItemPanel.h"
#include "PropertyPage.h"
#include "TranslatedTexts.h"

class DispColorSelectButton;
class DispFontSelectButton;
class DispNumberWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRandomGenerator;
class QSlider;

// The system information panel: up to twenty pairs of number items, a name the user types
// ("Name: " at first) and, just right of it, the live value of one of the 35 sensor kinds.
// Theme section 130. An entry's item is the value item (its button selects it) and its
// partner the name item; both go with the entry. Its property page edits the current pair
// at once: the name, whether it shows, the sensor kind, colour, font and opacity of both.
// A new pair gets a colour of its own, drawn from the panel's random generator.
// GUI thread only.
class DispSystemInfoBox : public DispItemPanel
{
    Q_OBJECT

public:
    // Page rows, for EditorPanelTraits::fill.
    enum PageRow : PageRows {
        RowName = 1u << 0,        // "Custom Name:"
        RowDisplayName = 1u << 1, // "Display Name:"
        RowKind = 1u << 2,        // "Select Item:"
        RowStyle = 1u << 3,       // colour, font, opacity
        // Colour, font and opacity come from the name item rather than the value item.
        StyleFromNameItem = 1u << 4,
    };
    static constexpr PageRows kRowsFromValueItem = RowName | RowDisplayName | RowKind | RowStyle;

    DispSystemInfoBox(DispScene* scene, QWidget* parent = nullptr);

    // The generator new pairs draw their colour from; null: Qt's global one. Not owned.
    void setColorGenerator(QRandomGenerator* generator);
    // A new pair's colour from three draws in the order made: red from the third, green
    // from the second, blue from the first, each modulo 255.
    static QColor colorFromDraws(quint32 first, quint32 second, quint32 third);

    // The page's controls, for tests.
    QLineEdit* nameField() const;
    QCheckBox* displayNameBox() const;
    QComboBox* kindList() const;
    DispColorSelectButton* colorButton() const;
    DispFontSelectButton* fontButton() const;
    QSlider* opacitySlider() const;
    QLabel* opacityLabel() const;

protected:
    // The name item, then (makeItem) the value item.
    QGraphicsObject* makePartner() override;
    QGraphicsObject* makeItem() override;
    void onEntryAdded(PanelEntry& entry) override;
    void fillPage(const PanelEntry& entry, PageRows rows) override;
    void writeGroup(QDataStream& out, const PanelEntry& entry) const override;
    std::unique_ptr<SectionGroup> readGroup(StoredFields& fields) const override;
    void applyGroup(const SectionGroup& group, PanelEntry& entry) override;
    void retranslatePage() override;

private:
    void buildPage();
    void connectPage();
    QColor drawColor();
    // The colour and font the pair being made takes.
    void styleNewItem(DispNumberWidget* item) const;
    DispNumberWidget* currentValueItem();
    DispNumberWidget* currentNameItem();

    QRandomGenerator* m_generator = nullptr;
    PropertyPage::NewItemStyle m_newStyle;
    TranslatedTexts m_texts;
    QLineEdit* m_nameField = nullptr;
    QCheckBox* m_displayName = nullptr;
    QComboBox* m_kinds = nullptr;
    DispColorSelectButton* m_color = nullptr;
    DispFontSelectButton* m_font = nullptr;
    PropertyPage::OpacityRow m_opacity;
};
