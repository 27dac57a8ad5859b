#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

class DispColorSelectButton;
class DispFontSelectButton;
class QComboBox;
class QGridLayout;
class QLabel;
class QSlider;
class QWidget;

// The pieces the item panels' property pages share: the grid with the pages' spacing and
// margins, the text colour and font buttons with their looks, the opacity slider with its
// percentage label, the looks of lists and sliders, and the default text font by
// language. The page's texts that a language change sets again are TranslatedTexts.
// GUI thread only.
class PropertyPage
{
public:
    // The opacity row: the slider (0..100) and the label showing "N%".
    struct OpacityRow
    {
        QSlider* slider = nullptr;
        QLabel* label = nullptr;
    };

    // A parentless page with its grid (vertical spacing 30, margins 15, 5, 0, 0).
    static QWidget* makePage(QGridLayout** grid);

    // A row's label: the page's column is as wide as the panel leaves it, and a longer
    // translation goes on to a second line there rather than be cut off, breaking only
    // between words (WrappingLabel).
    static QLabel* rowLabel(const QString& text);

    // The page's style sheet: lists (#030303, 1 px gray border, the drop-down arrow, a
    // black list view) with listFontPx text, 12 px labels, white check boxes, the slider.
    static QString pageStyle(int listFontPx);

    // A colour button: ":/images/textpointer.png" over the colour.
    static DispColorSelectButton* textColorButton(const QColor& color);
    // The font button, 160 x 30 icon, transparent with a gray border, showing the
    // language's font at pointSize (its own default for other languages).
    static DispFontSelectButton* fontButton(int pointSize);

    // A check box drawn as an on/off switch (the panels' headers, "Display Name:").
    static QString switchStyle();

    // The slider of the given width (20 high), at 0, and its label "0%".
    static OpacityRow opacityRow(int sliderWidth);
    // The label follows the slider's value.
    static void showPercent(QLabel* label, int percent);
    // An item's opacity as the slider shows it: rounded, since 0.29 is 28.999... in
    // binary and truncating would show (and, once touched, store) one percent less.
    static int percentOf(qreal opacity);
    // Sets slider and label from an opacity without running the slider's handlers.
    static void fillOpacity(const OpacityRow& row, qreal opacity);
    // A list's row without running its handlers; an index outside the list shows none.
    static void fillIndex(QComboBox* list, int index);

    // The text colour and font a new item takes. With the page's buttons: they are set to
    // the colour and the language's font (a font button keeps its own for other
    // languages) and read back, so the font is in the button's pixels. Without (the page
    // is gone): the colour and the language's font in pixels of pointSize x ratio, or no
    // font for other languages.
    struct NewItemStyle
    {
        QColor color;
        std::optional<QFont> font;
    };
    static NewItemStyle newItemStyle(DispColorSelectButton* colorButton, DispFontSelectButton* fontButton,
                                     const QColor& color, int pointSize, qreal devicePixelRatio);

    // The text font a new item gets for the interface language: "Microsoft YaHei" for 0,
    // "微软雅黑" for 1, none for the others (the font button then keeps its font).
    static std::optional<QFont> languageFont(int language, int pointSize);
};
