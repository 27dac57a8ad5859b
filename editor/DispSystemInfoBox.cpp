/*
 * Builds and edits pairs of number items on the canvas: a typed name and a live sensor value
 * beside it. The constructor first builds the property page, then connects its controls, whose
 * handlers write straight to the current entry's two items. fillPage() goes the other way, from
 * the items to the controls. A new pair is made in steps that share m_newStyle: makePartner() sets
 * it, makeItem() uses it, and onEntryAdded() places and binds the value item. writeGroup() and
 * applyGroup() carry a pair to and from its stored group.
 */
#include "DispSystemInfoBox.h"

#include "DebugLog.h"
#include "DispColorSelectButton.h"
#include "DispFontSelectButton.h"
#include "DispNumberWidget.h"
#include "DispScene.h"
#include "ListPopupWidth.h"
#include "SensorItemKind.h"
#include "SystemInfoSectionGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSignalBlocker>
#include <QSlider>

namespace {

constexpr int kFontPointSize = 22;
// The colour button's own starting colour. A new pair does not fall back to it: makePartner()
// hands newItemStyle() a drawn colour instead.
const QColor kButtonColor(255, 0, 0);

const EditorPanelTraits& systemInfoTraits()
{
    // find() returns null for a kind without a row and the result is dereferenced unchecked, so
    // the traits table must keep its SystemInfo row. The row is static, so the reference stays
    // valid.
    return *EditorPanelTraits::find(EditorPanelKind::SystemInfo);
}

// A refused name is logged and the item keeps the object name it already has; the rest of the
// label is applied either way.
void applyLabel(DispNumberWidget* item, const SystemInfoSectionGroup::Label& label, bool nameAccepted)
{
    if (nameAccepted)
        item->setObjectName(label.name);
    else
        DebugLog::write(QStringLiteral("DispSystemInfoBox: stored name refused: ") + label.name);
    item->setColor(label.color);
    item->setFont(label.font);
    item->setText(label.text);
    item->setPos(label.position);
    item->setOpacity(label.opacity);
    item->setVisible(label.visible);
}

// Reads back the same seven properties that applyLabel() sets, so a field added to one belongs in
// the other too. A null item gives a default-constructed label.
SystemInfoSectionGroup::Label labelOf(const DispNumberWidget* item)
{
    SystemInfoSectionGroup::Label label;
    if (!item)
        return label;
    label.name = item->objectName();
    label.position = item->pos();
    label.color = item->color();
    label.font = item->font();
    label.text = item->text();
    label.opacity = item->opacity();
    label.visible = item->isVisible();
    return label;
}

} // namespace

DispSystemInfoBox::DispSystemInfoBox(DispScene* scene, QWidget* parent)
    : DispItemPanel(systemInfoTraits(), scene, parent)
{
    // The page comes first because connectPage() needs the controls' pointers. Filling the kind
    // list also makes its row 0 current, which must not reach a handler.
    buildPage();
    connectPage();
}

void DispSystemInfoBox::setColorGenerator(QRandomGenerator* generator)
{
    // Only the pointer is kept, so the generator must outlive its use here. Null takes effect at
    // the next draw.
    m_generator = generator;
}

QColor DispSystemInfoBox::colorFromDraws(quint32 first, quint32 second, quint32 third)
{
    // The remainder lies in 0 to 254, so no channel reaches 255. Draws of 256, 255 and 10 give red
    // 10, green 0 and blue 1.
    return QColor(int(third % 255), int(second % 255), int(first % 255));
}

QColor DispSystemInfoBox::drawColor()
{
    QRandomGenerator* generator = m_generator ? m_generator : QRandomGenerator::global();
    // Three statements rather than three calls in the argument list, whose evaluation order C++
    // leaves open. A seeded generator thus gives the same colour each time.
    const quint32 first = generator->generate();
    const quint32 second = generator->generate();
    const quint32 third = generator->generate();
    return colorFromDraws(first, second, third);
}

// ---------------------------------------------------------------- page

void DispSystemInfoBox::buildPage()
{
    QGridLayout* grid = nullptr;
    QWidget* page = PropertyPage::makePage(&grid);
    page->setStyleSheet(PropertyPage::pageStyle(12));
    setPage(page);

    // Registers each label with its untranslated source text, so that retranslatePage() can set it
    // again in another language.
    auto addLabel = [&](const char* text, int row, int columnSpan) {
        auto* label = PropertyPage::rowLabel(classText(text));
        m_texts.add(label, text);
        grid->addWidget(label, row, 0, 1, columnSpan);
    };
    addLabel(traits().headerTitle, 0, 3);

    addLabel("Custom Name:", 1, 1);
    m_nameField = new QLineEdit();
    m_nameField->setFixedSize(165, 30);
    m_nameField->setPlaceholderText(classText("Input Item Name"));
    // The placeholder is not the field's text, so it is registered with a setter of its own. A
    // plain setText() would overwrite the name the user typed.
    m_texts.add(m_nameField, [field = m_nameField](const QString& text) { field->setPlaceholderText(text); }, "Input Item Name");
    m_nameField->setStyleSheet(
        QStringLiteral("QLineEdit{border:1px solid gray;background-color:black;color:white;font-size:12px;}"));
    grid->addWidget(m_nameField, 1, 1, 1, 3);

    addLabel("Display Name:", 2, 1);
    m_displayName = new QCheckBox();
    m_displayName->setStyleSheet(PropertyPage::switchStyle());
    grid->addWidget(m_displayName, 2, 1, 1, 2);

    addLabel("Select Item:", 3, 1);
    m_kinds = new QComboBox();
    m_kinds->setFixedSize(165, 28);
    ListPopupWidth::follow(m_kinds);
    const QStringList names = SensorItemKinds::names();
    for (int i = 0; i < names.size(); ++i) {
        const QByteArray source = names.at(i).toLatin1();
        // The row number is the sensor kind that the handler stores and binds, so the rows must
        // stay in the order of SensorItemKinds::names().
        m_kinds->addItem(classText(source.constData()));
        // Retranslation replaces the text of row i in place, which keeps the current row and so
        // the pair's sensor kind.
        m_texts.add(m_kinds, [list = m_kinds, i](const QString& text) { list->setItemText(i, text); }, source.constData());
    }
    grid->addWidget(m_kinds, 3, 1, 1, 2);

    m_color = PropertyPage::textColorButton(kButtonColor);
    m_font = PropertyPage::fontButton(kFontPointSize);
    grid->addWidget(m_color, 4, 0);
    grid->addWidget(m_font, 4, 1, 1, 3);

    addLabel("TransParent:", 5, 1);
    m_opacity = PropertyPage::opacityRow(130);
    grid->addWidget(m_opacity.slider, 5, 1);
    grid->addWidget(m_opacity.label, 5, 2);

    // The empty row 6 takes the spare height and keeps rows 0 to 5 together at the top.
    grid->setRowStretch(6, 1);
}

void DispSystemInfoBox::connectPage()
{
    // textChanged also fires when code calls setText(), not just on typing, which is why
    // fillPage() has to block it.
    connect(m_nameField, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (DispNumberWidget* name = currentNameItem())
            name->setText(text);
    });
    connect(m_displayName, &QCheckBox::toggled, this, [this](bool shown) {
        if (DispNumberWidget* name = currentNameItem())
            name->setVisible(shown);
    });
    connect(m_kinds, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int kind) {
        PanelEntry* entry = currentEntry();
        DispNumberWidget* value = currentValueItem();
        // The index is -1 when the list has no current row. The entry then keeps its kind and the
        // item its binding.
        if (!entry || !value || kind < 0)
            return;
        // The entry's copy is what writeGroup() stores, so it must change together with the item's
        // binding.
        entry->sensorKind = kind;
        value->setSensorItem(kind);
    });
    connect(m_color, &DispColorSelectButton::colorChanged, this, [this](const QColor& color) {
        // The page has one colour button for the pair, so both items take the colour, whichever of
        // them the button was filled from.
        for (DispNumberWidget* item : {currentValueItem(), currentNameItem()}) {
            if (item)
                item->setColor(color);
        }
    });
    connect(m_font, &DispFontSelectButton::fontChanged, this, [this](const QFont& font) {
        for (DispNumberWidget* item : {currentValueItem(), currentNameItem()}) {
            if (item)
                item->setFont(font);
        }
    });
    connect(m_opacity.slider, &QSlider::valueChanged, this, [this](int percent) {
        // The percentage label follows the slider even when there is no current pair.
        PropertyPage::showPercent(m_opacity.label, percent);
        for (DispNumberWidget* item : {currentValueItem(), currentNameItem()}) {
            if (item)
                item->setOpacity(percent / 100.0);
        }
    });
}

// Gives null when there is no current entry, or when its item is gone or is not a number item; the
// handlers then skip it.
DispNumberWidget* DispSystemInfoBox::currentValueItem()
{
    PanelEntry* entry = currentEntry();
    return entry ? qobject_cast<DispNumberWidget*>(entry->item.data()) : nullptr;
}

DispNumberWidget* DispSystemInfoBox::currentNameItem()
{
    PanelEntry* entry = currentEntry();
    return entry ? qobject_cast<DispNumberWidget*>(entry->partner.data()) : nullptr;
}

// The rows mask picks the controls to fill. kRowsFromValueItem is 1 + 2 + 4 + 8 = 15 and lacks the
// 16 of StyleFromNameItem, so the style comes from the value item; with that bit set it comes from
// the name item.
void DispSystemInfoBox::fillPage(const PanelEntry& entry, PageRows rows)
{
    auto* value = qobject_cast<DispNumberWidget*>(entry.item.data());
    auto* name = qobject_cast<DispNumberWidget*>(entry.partner.data());
    if (!value || !name || !page())
        return;
    // Showing a pair changes nothing on it: no handler may run.
    if (rows & RowName) {
        // Blocks just for this scope, so later typing reaches the handler again.
        const QSignalBlocker blocker(m_nameField);
        m_nameField->setText(name->text());
    }
    if (rows & RowDisplayName) {
        const QSignalBlocker blocker(m_displayName);
        m_displayName->setChecked(name->isVisible());
    }
    if (rows & RowKind)
        PropertyPage::fillIndex(m_kinds, entry.sensorKind);
    if (rows & RowStyle) {
        const DispNumberWidget* source = (rows & StyleFromNameItem) ? name : value;
        m_color->setColor(source->color());
        m_font->setFont(source->font());
        PropertyPage::fillOpacity(m_opacity, source->opacity());
    }
}

void DispSystemInfoBox::retranslatePage()
{
    m_texts.retranslate(traits().languageContext);
}

// ---------------------------------------------------------------- items

void DispSystemInfoBox::styleNewItem(DispNumberWidget* item) const
{
    // m_newStyle must already hold this pair's style, so makePartner() has to run before
    // makeItem(). Without a font in it, the item keeps the one it was created with.
    item->setColor(m_newStyle.color);
    if (m_newStyle.font)
        item->setFont(*m_newStyle.font);
}

QGraphicsObject* DispSystemInfoBox::makePartner()
{
    DispScene* canvas = scene();
    if (!canvas)
        return nullptr;
    DispNumberWidget* name = canvas->addNumberWidget(QString(), QPointF(0, 0));
    // One colour of its own for the pair, drawn once for both items.
    m_newStyle = PropertyPage::newItemStyle(page() ? m_color : nullptr, page() ? m_font : nullptr, drawColor(),
                                            kFontPointSize, devicePixelRatioF());
    styleNewItem(name);
    name->setText(QStringLiteral("Name: "));
    return name;
}

QGraphicsObject* DispSystemInfoBox::makeItem()
{
    DispScene* canvas = scene();
    if (!canvas)
        return nullptr;
    // The origin is provisional: onEntryAdded() moves the item once the name's width can be asked
    // for.
    DispNumberWidget* value = canvas->addNumberWidget(QString(), QPointF(0, 0));
    styleNewItem(value);
    return value;
}

void DispSystemInfoBox::onEntryAdded(PanelEntry& entry)
{
    auto* value = qobject_cast<DispNumberWidget*>(entry.item.data());
    auto* name = qobject_cast<DispNumberWidget*>(entry.partner.data());
    if (!value || !name)
        return;
    // Just right of the name.
    value->setItemPos(QPointF(name->labelSize().width(), 0));
    // Kind 0 is the first row of the list. Entry and item are set together here because the list's
    // handler acts on the current pair and only when its row changes.
    entry.sensorKind = 0;
    value->setSensorItem(0);
}

// ---------------------------------------------------------------- section 130

void DispSystemInfoBox::writeGroup(QDataStream& out, const PanelEntry& entry) const
{
    SystemInfoSectionGroup group;
    group.nameItem = labelOf(qobject_cast<const DispNumberWidget*>(entry.partner.data()));
    group.valueItem = labelOf(qobject_cast<const DispNumberWidget*>(entry.item.data()));
    group.sensorKind = entry.sensorKind;
    // The further values have no control on this page; they pass from applyGroup() through the
    // entry back to the stored group. Both arrays need the same length, since one sets the bound
    // and both are indexed.
    for (size_t i = 0; i < group.further.size(); ++i)
        group.further[i] = entry.further[i];
    group.write(out);
}

std::unique_ptr<SectionGroup> DispSystemInfoBox::readGroup(StoredFields& fields) const
{
    return SystemInfoSectionGroup::read(fields);
}

void DispSystemInfoBox::applyGroup(const SectionGroup& stored, PanelEntry& entry)
{
    // The cast is unchecked: the group must come from this panel's readGroup(), which makes this
    // type.
    const auto& group = static_cast<const SystemInfoSectionGroup&>(stored);
    auto* value = qobject_cast<DispNumberWidget*>(entry.item.data());
    auto* name = qobject_cast<DispNumberWidget*>(entry.partner.data());
    if (!value || !name)
        return;
    // Bound before its saved text is set: binding shows the kind's value at once (or none
    // for a kind outside the list), and the saved text is to show until the next pass.
    value->setSensorItem(group.sensorKind);
    // Only number items' own names: another kind's prefix would send the items into that
    // kind's finders and casts.
    applyLabel(name, group.nameItem, acceptsItemName(group.nameItem.name));
    // Each name is judged on its own, so refusing one leaves the other in force.
    applyLabel(value, group.valueItem, acceptsItemName(group.valueItem.name));
    // A kind outside the list is kept as it is, so writeGroup() stores the same number again
    // unless the user picks another.
    entry.sensorKind = group.sensorKind;
    for (size_t i = 0; i < entry.further.size(); ++i)
        entry.further[i] = group.further[i];
}

// ---------------------------------------------------------------- controls

QLineEdit* DispSystemInfoBox::nameField() const { return m_nameField; }
QCheckBox* DispSystemInfoBox::displayNameBox() const { return m_displayName; }
QComboBox* DispSystemInfoBox::kindList() const { return m_kinds; }
DispColorSelectButton* DispSystemInfoBox::colorButton() const { return m_color; }
DispFontSelectButton* DispSystemInfoBox::fontButton() const { return m_font; }
QSlider* DispSystemInfoBox::opacitySlider() const { return m_opacity.slider; }
QLabel* DispSystemInfoBox::opacityLabel() const { return m_opacity.label; }
