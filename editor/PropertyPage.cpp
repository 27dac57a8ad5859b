/*
 * Builds the widgets and style sheets that property pages are put together from, and fills
 * controls with values. The fill helpers block a control's signals while setting it, so showing a
 * value is not mistaken for a user's change. Opacity passes through percentOf() on its way to the
 * slider and label, and fontButton() and newItemStyle() both get their font from languageFont(),
 * for the language BaseInfoConfig gives at the time of the call.
 */
#include "PropertyPage.h"

#include "BaseInfoConfig.h"
#include "DispColorSelectButton.h"
#include "DispFontSelectButton.h"
#include "FontFallback.h"
#include "WrappingLabel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include <cmath>

namespace {

constexpr int kSliderHeight = 20;

const QString& colorButtonStyle()
{
    static const QString style = QStringLiteral("background-color:white;border-radius:5px;");
    return style;
}

} // namespace

// The page comes back without a parent, so the caller has to place it or delete it. The grid
// belongs to the page, and the out pointer must not be null.
QWidget* PropertyPage::makePage(QGridLayout** grid)
{
    auto* page = new QWidget();
    auto* layout = new QGridLayout(page);
    layout->setVerticalSpacing(30);
    layout->setContentsMargins(15, 5, 0, 0);
    *grid = layout;
    return page;
}

QLabel* PropertyPage::rowLabel(const QString& text)
{
    return new WrappingLabel(text);
}

// The size given applies to the combo box text alone; the other font sizes are fixed.
QString PropertyPage::pageStyle(int listFontPx)
{
    return QStringLiteral(
               "QSpinBox{background-color:#030303;color:white;font-size:16px;border:1px solid gray;}"
               "QComboBox{background-color:#030303;color:white;font-size:%1px;border:1px solid gray;}"
               "QComboBox::drop-down{width:15px;height:24px;background:transparent;}"
               "QComboBox::down-arrow{image:url(:/images/others/down_arrow.png);}"
               "QComboBox QAbstractItemView{background-color:black;color:white;}"
               "QCheckBox{color:white;font-size:12px;background-color:#272727;}"
               "QLabel{font-size:12px;}"
               "QSlider::groove:horizontal{height:3px;background:rgb(219,219,219);}"
               "QSlider::handle:horizontal{width:16px;height:16px;margin:-7px 0;border-radius:8px;background:white;}"
               "QSlider::add-page:horizontal{background:rgb(219,219,219);}"
               "QSlider::sub-page:horizontal{background:rgb(166,135,85);}")
        .arg(listFontPx);
}

DispColorSelectButton* PropertyPage::textColorButton(const QColor& color)
{
    auto* button = new DispColorSelectButton(QStringLiteral(":/images/textpointer.png"), color);
    button->setStyleSheet(colorButtonStyle());
    return button;
}

DispFontSelectButton* PropertyPage::fontButton(int pointSize)
{
    auto* button = new DispFontSelectButton();
    button->setIconSize(QSize(160, 30));
    button->setStyleSheet(QStringLiteral("background:transparent;border:1px solid gray;"));
    // For a language without a font here, the button keeps the font it was made with.
    if (const std::optional<QFont> font = languageFont(BaseInfoConfig().language(), pointSize))
        button->setFont(*font);
    return button;
}

QString PropertyPage::switchStyle()
{
    return QStringLiteral(
        "QCheckBox{background:transparent;}"
        "QCheckBox::indicator{width:40px;height:20px;}"
        "QCheckBox::indicator:unchecked{image:url(:/images/home/close.png);}"
        "QCheckBox::indicator:checked{image:url(:/images/home/open.png);}");
}

PropertyPage::OpacityRow PropertyPage::opacityRow(int sliderWidth)
{
    OpacityRow row;
    row.slider = new QSlider(Qt::Horizontal);
    row.slider->setRange(0, 100);
    row.slider->setFixedSize(sliderWidth, kSliderHeight);
    row.slider->setValue(0);
    row.label = new QLabel();
    showPercent(row.label, 0);
    return row;
}

void PropertyPage::showPercent(QLabel* label, int percent)
{
    label->setText(QString::number(percent) + QLatin1Char('%'));
}

int PropertyPage::percentOf(qreal opacity)
{
    if (!std::isfinite(opacity))
        return 0;
    return qBound(0, qRound(opacity * 100.0), 100);
}

void PropertyPage::fillOpacity(const OpacityRow& row, qreal opacity)
{
    const int percent = percentOf(opacity);
    const QSignalBlocker blocker(row.slider);
    row.slider->setValue(percent);
    // The blocked slider announces nothing, so the label has to be set here as well.
    showPercent(row.label, percent);
}

void PropertyPage::fillIndex(QComboBox* list, int index)
{
    const QSignalBlocker blocker(list);
    // An index outside the list clears the selection: with three entries, 2 is selected, while 3
    // or -5 becomes -1.
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}

// An empty result means the language has no font of its own, and callers then leave the font as it
// is.
std::optional<QFont> PropertyPage::languageFont(int language, int pointSize)
{
    switch (language) {
    case 0:
        return FontFallback::font(QStringLiteral("Microsoft YaHei"), pointSize);
    case 1:
        return FontFallback::font(QStringLiteral("微软雅黑"), pointSize);
    default:
        return std::nullopt;
    }
}

PropertyPage::NewItemStyle PropertyPage::newItemStyle(DispColorSelectButton* colorButton,
                                                     DispFontSelectButton* fontButton, const QColor& color,
                                                     int pointSize, qreal devicePixelRatio)
{
    const std::optional<QFont> font = languageFont(BaseInfoConfig().language(), pointSize);
    NewItemStyle style;
    if (colorButton && fontButton) {
        colorButton->setColor(color);
        if (font)
            fontButton->setFont(*font);
        // Read back from the buttons after they were set, so the new item starts with what the
        // page shows. Without a language font, that is the font the button already had.
        style.color = colorButton->color();
        style.font = fontButton->font();
        return style;
    }
    style.color = color;
    if (font) {
        style.font = *font;
        // Replaces the point size with pixels scaled to the screen, cutting off fractions: 15 at a
        // ratio of 1.25 is 18.75 and becomes 18.
        style.font->setPixelSize(int(pointSize * devicePixelRatio));
    }
    return style;
}
