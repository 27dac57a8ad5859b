#pragma once

#include "DispItemPanel.h"
#include "PropertyPage.h"
#include "TranslatedTexts.h"

class DispColorSelectButton;
class DispDateWidget;
class DispFontSelectButton;
class QComboBox;
class QLabel;
class QSlider;

// The date and time panel: up to five date items, each showing today's date, the time or
// the weekday in one of five formats, in a colour, font and opacity of the user's choice.
// Theme section 131. Its property page edits the current item at once: the date type
// (format), colour, font and opacity. Each entry keeps the index of its format.
// GUI thread only.
class DispTimeBox : public DispItemPanel
{
    Q_OBJECT

public:
    // Page rows, for EditorPanelTraits::fill.
    enum PageRow : PageRows {
        RowFormat = 1u << 0,  // "Date Type:"
        RowStyle = 1u << 1,   // colour and font buttons
        RowOpacity = 1u << 2, // slider and its label
    };

    // The date item's format for each index of the "Date Type:" list.
    static constexpr int kFormatCount = 5;
    static QString formatAt(int index);

    DispTimeBox(DispScene* scene, QWidget* parent = nullptr);

    // The page's controls, for tests.
    QComboBox* typeList() const;
    DispColorSelectButton* colorButton() const;
    DispFontSelectButton* fontButton() const;
    QSlider* opacitySlider() const;
    QLabel* opacityLabel() const;

protected:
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
    DispDateWidget* currentDate();

    TranslatedTexts m_texts;
    QComboBox* m_types = nullptr;
    DispColorSelectButton* m_color = nullptr;
    DispFontSelectButton* m_font = nullptr;
    PropertyPage::OpacityRow m_opacity;
};
