#pragma once

#include "DispItemPanel.h"
#include "PropertyPage.h"
#include "TranslatedTexts.h"

class DispColorSelectButton;
class DispFontSelectButton;
class DispTextWidget;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QSlider;

// The custom text panel: up to five free text items, each a line (or lines) of the user's
// own text in a colour, font and opacity of their choice, still or with a motion effect.
// Theme section 129. Its property page edits the current text at once: the text, colour,
// font, opacity and effect.
// GUI thread only.
class DispCustomTextBox : public DispItemPanel
{
    Q_OBJECT

public:
    // Page rows, for EditorPanelTraits::fill.
    enum PageRow : PageRows {
        RowText = 1u << 0,    // "Input Content:"
        RowStyle = 1u << 1,   // colour and font buttons
        RowOpacity = 1u << 2, // slider and its label
        RowEffect = 1u << 3,
    };

    DispCustomTextBox(DispScene* scene, QWidget* parent = nullptr);

    // The page's controls, for tests.
    QPlainTextEdit* textField() const;
    DispColorSelectButton* colorButton() const;
    DispFontSelectButton* fontButton() const;
    QSlider* opacitySlider() const;
    QLabel* opacityLabel() const;
    QComboBox* effectList() const;

public slots:
    // This panel's names for "Add" and an item button's click.
    void createNewCustomTextBox();
    void customTextButtonsSlot();

protected:
    QGraphicsObject* makeItem() override;
    void fillPage(const PanelEntry& entry, PageRows rows) override;
    void writeGroup(QDataStream& out, const PanelEntry& entry) const override;
    std::unique_ptr<SectionGroup> readGroup(StoredFields& fields) const override;
    void applyGroup(const SectionGroup& group, PanelEntry& entry) override;
    void retranslatePage() override;

private:
    void buildPage();
    void connectPage();
    DispTextWidget* currentText();
    void showFieldFromItsStart();

    TranslatedTexts m_texts;
    QPlainTextEdit* m_textField = nullptr;
    DispColorSelectButton* m_color = nullptr;
    DispFontSelectButton* m_font = nullptr;
    PropertyPage::OpacityRow m_opacity;
    QComboBox* m_effects = nullptr;
};
