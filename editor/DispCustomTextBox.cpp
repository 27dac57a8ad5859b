#include "DispCustomTextBox.h"

#include "DebugLog.h"
#include "DispColorSelectButton.h"
#include "DispFontSelectButton.h"
#include "DispScene.h"
#include "DispTextWidget.h"
#include "TextItemSectionGroup.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>

namespace {

constexpr int kFontPointSize = 22;
const QColor kTextColor(255, 0, 0);

// The effect list's texts; the row is the index DispTextWidget::setEffect takes.
const char* const kEffectTexts[] = {"Default", "Left", "Right", "Up", "Down", "Flicker"};

const EditorPanelTraits& customTextTraits()
{
    return *EditorPanelTraits::find(EditorPanelKind::CustomText);
}

} // namespace

DispCustomTextBox::DispCustomTextBox(DispScene* scene, QWidget* parent)
    : DispItemPanel(customTextTraits(), scene, parent)
{
    buildPage();
    connectPage();
}

void DispCustomTextBox::createNewCustomTextBox()
{
    createNewItemBox();
}

void DispCustomTextBox::customTextButtonsSlot()
{
    itemButtonsSlot();
}

// ---------------------------------------------------------------- page

void DispCustomTextBox::buildPage()
{
    QGridLayout* grid = nullptr;
    QWidget* page = PropertyPage::makePage(&grid);
    page->setStyleSheet(PropertyPage::pageStyle(14));
    setPage(page);

    auto addLabel = [&](const char* text, int row, int column, int columnSpan) {
        auto* label = PropertyPage::rowLabel(classText(text));
        m_texts.add(label, text);
        grid->addWidget(label, row, column, 1, columnSpan);
    };
    addLabel("Text Edit", 0, 0, 3);

    addLabel("Input Content:", 1, 0, 1);
    m_textField = new QPlainTextEdit();
    m_textField->setFixedSize(165, 30);
    m_textField->setPlaceholderText(classText("Input Content"));
    m_texts.add(m_textField, [field = m_textField](const QString& text) { field->setPlaceholderText(text); }, "Input Content");
    m_textField->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_textField->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textField->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textField->setStyleSheet(
        QStringLiteral("border:1px solid gray;background-color:black;color:white;font-size:14px;"));
    grid->addWidget(m_textField, 1, 1, 1, 2);

    m_color = PropertyPage::textColorButton(kTextColor);
    m_font = PropertyPage::fontButton(kFontPointSize);
    grid->addWidget(m_color, 2, 0);
    grid->addWidget(m_font, 2, 1, 1, 3);

    addLabel("TransParent:", 3, 0, 1);
    m_opacity = PropertyPage::opacityRow(130);
    grid->addWidget(m_opacity.slider, 3, 1);
    grid->addWidget(m_opacity.label, 3, 2);

    addLabel("Effect:", 4, 0, 1);
    m_effects = new QComboBox();
    m_effects->setFixedSize(170, 28);
    for (int i = 0; i < int(std::size(kEffectTexts)); ++i) {
        m_effects->addItem(classText(kEffectTexts[i]));
        m_texts.add(m_effects, [list = m_effects, i](const QString& text) { list->setItemText(i, text); }, kEffectTexts[i]);
    }
    grid->addWidget(m_effects, 4, 1, 1, 3);

    grid->setRowStretch(5, 1);
}

void DispCustomTextBox::connectPage()
{
    connect(m_textField, &QPlainTextEdit::textChanged, this, [this] {
        if (DispTextWidget* item = currentText())
            item->setPlainText(m_textField->toPlainText());
    });
    connect(m_color, &DispColorSelectButton::colorChanged, this, [this](const QColor& color) {
        if (DispTextWidget* item = currentText())
            item->setDefaultTextColor(color);
    });
    connect(m_font, &DispFontSelectButton::fontChanged, this, [this](const QFont& font) {
        if (DispTextWidget* item = currentText())
            item->setFont(font);
    });
    connect(m_opacity.slider, &QSlider::valueChanged, this, [this](int percent) {
        PropertyPage::showPercent(m_opacity.label, percent);
        if (DispTextWidget* item = currentText())
            item->setOpacity(percent / 100.0);
    });
    connect(m_effects, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int effect) {
        DispTextWidget* item = currentText();
        if (item && effect >= 0)
            item->setEffect(effect);
    });
}

DispTextWidget* DispCustomTextBox::currentText()
{
    PanelEntry* entry = currentEntry();
    return entry ? qobject_cast<DispTextWidget*>(entry->item.data()) : nullptr;
}

void DispCustomTextBox::fillPage(const PanelEntry& entry, PageRows rows)
{
    auto* item = qobject_cast<DispTextWidget*>(entry.item.data());
    if (!item || !page())
        return;
    // Showing a text changes nothing on it: no handler may run (a scrolling text would
    // start its pass again, an effect outside the list would be stored as -1).
    if (rows & RowText) {
        const QSignalBlocker blocker(m_textField);
        m_textField->setPlainText(item->toPlainText());
        showFieldFromItsStart();
    }
    if (rows & RowStyle) {
        m_color->setColor(item->defaultTextColor());
        m_font->setFont(item->font());
    }
    if (rows & RowOpacity)
        PropertyPage::fillOpacity(m_opacity, item->opacity());
    if (rows & RowEffect)
        PropertyPage::fillIndex(m_effects, item->effect());
}

// The field is one line high, and Enter in it scrolls it to the new line. A line of
// Chinese with the document's margins is taller than the field: Qt then counts one line
// more to scroll through than it shows and keeps the scroll a new text is set into, so
// every text filled in after that showed nothing. A text shown is shown from its start.
void DispCustomTextBox::showFieldFromItsStart()
{
    m_textField->verticalScrollBar()->setValue(0);
    m_textField->horizontalScrollBar()->setValue(0);
}

void DispCustomTextBox::retranslatePage()
{
    m_texts.retranslate(traits().languageContext);
}

// ---------------------------------------------------------------- items

QGraphicsObject* DispCustomTextBox::makeItem()
{
    DispScene* canvas = scene();
    if (!canvas)
        return nullptr;
    DispTextWidget* item = canvas->addTextWidget(QString(), QPointF(0, 0));
    const PropertyPage::NewItemStyle style = PropertyPage::newItemStyle(
        page() ? m_color : nullptr, page() ? m_font : nullptr, kTextColor, kFontPointSize, devicePixelRatioF());
    item->setDefaultTextColor(style.color);
    if (style.font)
        item->setFont(*style.font);
    return item;
}

// ---------------------------------------------------------------- section 129

void DispCustomTextBox::writeGroup(QDataStream& out, const PanelEntry& entry) const
{
    TextItemSectionGroup group;
    if (auto* item = qobject_cast<DispTextWidget*>(entry.item.data())) {
        group.name = item->objectName();
        group.position = item->pos();
        group.color = item->defaultTextColor();
        group.font = item->font();
        group.text = item->toPlainText();
        group.opacity = item->opacity();
        group.index = item->effect();
    }
    group.write(out);
}

std::unique_ptr<SectionGroup> DispCustomTextBox::readGroup(StoredFields& fields) const
{
    return TextItemSectionGroup::read(fields, "effect", int(std::size(kEffectTexts)) - 1);
}

void DispCustomTextBox::applyGroup(const SectionGroup& stored, PanelEntry& entry)
{
    const auto& group = static_cast<const TextItemSectionGroup&>(stored);
    auto* item = qobject_cast<DispTextWidget*>(entry.item.data());
    if (!item)
        return;
    // Only a text's own name: another kind's prefix would send the item into that kind's
    // finders and casts.
    if (acceptsItemName(group.name))
        item->setObjectName(group.name);
    else
        DebugLog::write(QStringLiteral("DispCustomTextBox: stored name refused: ") + group.name);
    // The text and font first: the canvas holds the box on it by the box's size, and the
    // new item's "text" is not the size the saved one had.
    item->setDefaultTextColor(group.color);
    item->setFont(group.font);
    item->setPlainText(group.text);
    item->setPos(group.position);
    item->setOpacity(group.opacity);
    item->setEffect(group.index);
}

// ---------------------------------------------------------------- controls

QPlainTextEdit* DispCustomTextBox::textField() const { return m_textField; }
DispColorSelectButton* DispCustomTextBox::colorButton() const { return m_color; }
DispFontSelectButton* DispCustomTextBox::fontButton() const { return m_font; }
QSlider* DispCustomTextBox::opacitySlider() const { return m_opacity.slider; }
QLabel* DispCustomTextBox::opacityLabel() const { return m_opacity.label; }
QComboBox* DispCustomTextBox::effectList() const { return m_effects; }
