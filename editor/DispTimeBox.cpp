/*
 * Puts date items on the canvas and lets a property page edit the current one. The constructor
 * builds the page, then connects handlers that write to the current entry and its item, while
 * fillPage() copies an item's state back to the controls. The index of the chosen format links the
 * parts: it is the row in the type list, the argument of formatAt() and the number kept in the
 * entry and stored in the theme. A new item starts at index 0, and applyGroup() then replaces that
 * with the stored state.
 */
#include "DispTimeBox.h"

#include "DebugLog.h"
#include "DispColorSelectButton.h"
#include "DispDateWidget.h"
#include "DispFontSelectButton.h"
#include "DispScene.h"
#include "ListPopupWidth.h"
#include "TextItemSectionGroup.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>

namespace {

constexpr int kFontPointSize = 22;
// Serves both as the colour button's starting colour and as the default colour given to
// newItemStyle() for a new item.
const QColor kTextColor(255, 0, 0);

// The "Date Type:" list, never translated, and the format of each row.
const char* const kTypeTexts[DispTimeBox::kFormatCount] = {"YY/MM/DD", "HH:MM:SS", "Week", "MM/DD", "HH:MM"};
// Matched to kTypeTexts by position: row 1 shows "HH:MM:SS" and gives "hh:mm:ss". Themes store the
// position, so reordering the rows would change the format of saved items.
const char* const kFormats[DispTimeBox::kFormatCount] = {"yyyy/MM/dd", "hh:mm:ss", "week", "MM/dd", "hh:mm"};

const EditorPanelTraits& dateTimeTraits()
{
    // Dereferenced unchecked, so the traits table must keep a row for DateTime.
    return *EditorPanelTraits::find(EditorPanelKind::DateTime);
}

} // namespace

// Accepts any index: 0 to 4 give a format, while -1 or 5 gives a null string.
QString DispTimeBox::formatAt(int index)
{
    if (index < 0 || index >= kFormatCount)
        return QString();
    return QString::fromLatin1(kFormats[index]);
}

DispTimeBox::DispTimeBox(DispScene* scene, QWidget* parent)
    : DispItemPanel(dateTimeTraits(), scene, parent)
{
    // The type list gets its rows, and with them a current row, before any handler is connected.
    buildPage();
    connectPage();
}

// ---------------------------------------------------------------- page

void DispTimeBox::buildPage()
{
    QGridLayout* grid = nullptr;
    QWidget* page = PropertyPage::makePage(&grid);
    page->setStyleSheet(PropertyPage::pageStyle(14));
    setPage(page);

    // Keeps the source text beside each label, for retranslatePage() to translate anew.
    auto addLabel = [&](const char* text, int row, int columnSpan) {
        auto* label = PropertyPage::rowLabel(classText(text));
        m_texts.add(label, text);
        grid->addWidget(label, row, 0, 1, columnSpan);
    };
    addLabel(traits().headerTitle, 0, 3);

    addLabel("Date Type:", 1, 1);
    m_types = new QComboBox();
    m_types->setFixedSize(170, 28);
    ListPopupWidth::follow(m_types);
    // Added in array order, because the handler passes the row number to formatAt().
    for (const char* text : kTypeTexts)
        m_types->addItem(QString::fromLatin1(text));
    grid->addWidget(m_types, 1, 1, 1, 2);

    m_color = PropertyPage::textColorButton(kTextColor);
    m_font = PropertyPage::fontButton(kFontPointSize);
    grid->addWidget(m_color, 2, 0);
    grid->addWidget(m_font, 2, 1, 1, 3);

    addLabel("TransParent:", 3, 1);
    m_opacity = PropertyPage::opacityRow(130);
    grid->addWidget(m_opacity.slider, 3, 1);
    grid->addWidget(m_opacity.label, 3, 2);

    // The empty row below the controls takes the spare height.
    grid->setRowStretch(4, 1);
}

void DispTimeBox::connectPage()
{
    connect(m_types, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        PanelEntry* entry = currentEntry();
        DispDateWidget* item = currentDate();
        // An index of -1 means that no row is current; the entry's stored index must survive that.
        if (!entry || !item || index < 0)
            return;
        // Changes the entry as well as the item, since writeGroup() takes the index from the entry
        // and not from the item's format.
        entry->formatIndex = index;
        if (index < kFormatCount)
            item->setFormat(formatAt(index));
    });
    connect(m_color, &DispColorSelectButton::colorChanged, this, [this](const QColor& color) {
        if (DispDateWidget* item = currentDate())
            item->setColor(color);
    });
    connect(m_font, &DispFontSelectButton::fontChanged, this, [this](const QFont& font) {
        if (DispDateWidget* item = currentDate())
            item->setFont(font);
    });
    // Dividing by 100.0 keeps the fraction: 45 gives 0.45, where integer division would give 0.
    connect(m_opacity.slider, &QSlider::valueChanged, this, [this](int percent) {
        PropertyPage::showPercent(m_opacity.label, percent);
        if (DispDateWidget* item = currentDate())
            item->setOpacity(percent / 100.0);
    });
}

// Null without a current entry, or when its item is gone or is not a date item. The handlers rely
// on this to do nothing then.
DispDateWidget* DispTimeBox::currentDate()
{
    PanelEntry* entry = currentEntry();
    return entry ? qobject_cast<DispDateWidget*>(entry->item.data()) : nullptr;
}

void DispTimeBox::fillPage(const PanelEntry& entry, PageRows rows)
{
    auto* item = qobject_cast<DispDateWidget*>(entry.item.data());
    // Also covers a call without a page, when there are no controls to fill.
    if (!item || !page())
        return;
    // Showing an item changes nothing on it: a format index outside the list shows no
    // row and stays as it is.
    if (rows & RowFormat)
        PropertyPage::fillIndex(m_types, entry.formatIndex);
    // Opacity has a bit of its own here, so a caller can refresh the colour and font without
    // moving the slider.
    if (rows & RowStyle) {
        m_color->setColor(item->color());
        m_font->setFont(item->font());
    }
    if (rows & RowOpacity)
        PropertyPage::fillOpacity(m_opacity, item->opacity());
}

void DispTimeBox::retranslatePage()
{
    m_texts.retranslate(traits().languageContext);
}

// ---------------------------------------------------------------- items

QGraphicsObject* DispTimeBox::makeItem()
{
    DispScene* canvas = scene();
    if (!canvas)
        return nullptr;
    DispDateWidget* item = canvas->addDateWidget(QString(), QPointF(0, 0));
    const PropertyPage::NewItemStyle style = PropertyPage::newItemStyle(
        page() ? m_color : nullptr, page() ? m_font : nullptr, kTextColor, kFontPointSize, devicePixelRatioF());
    item->setColor(style.color);
    // Without a font in the style, the item keeps the one it was created with.
    if (style.font)
        item->setFont(*style.font);
    // Must agree with the index 0 that onEntryAdded() gives the entry, or the page would show a
    // different type from the item's.
    item->setFormat(formatAt(0));
    return item;
}

void DispTimeBox::onEntryAdded(PanelEntry& entry)
{
    entry.formatIndex = 0;
}

// ---------------------------------------------------------------- section 131

void DispTimeBox::writeGroup(QDataStream& out, const PanelEntry& entry) const
{
    TextItemSectionGroup group;
    if (auto* item = qobject_cast<DispDateWidget*>(entry.item.data())) {
        group.name = item->objectName();
        group.position = item->pos();
        group.color = item->color();
        group.font = item->font();
        group.text = item->text();
        group.opacity = item->opacity();
    }
    group.index = entry.formatIndex;
    group.write(out);
}

std::unique_ptr<SectionGroup> DispTimeBox::readGroup(StoredFields& fields) const
{
    // kFormatCount - 1 is 4, the last valid index, and follows the list if a format is added.
    return TextItemSectionGroup::read(fields, "format", kFormatCount - 1);
}

void DispTimeBox::applyGroup(const SectionGroup& stored, PanelEntry& entry)
{
    // Unchecked cast: only a group made by this panel's readGroup() may be passed in.
    const auto& group = static_cast<const TextItemSectionGroup&>(stored);
    auto* item = qobject_cast<DispDateWidget*>(entry.item.data());
    if (!item)
        return;
    // Only a date item's own name: another kind's prefix would send the item into that
    // kind's finders and casts.
    if (acceptsItemName(group.name))
        item->setObjectName(group.name);
    else
        DebugLog::write(QStringLiteral("DispTimeBox: stored name refused: ") + group.name);
    item->setColor(group.color);
    item->setFont(group.font);
    item->setText(group.text);
    item->setOpacity(group.opacity);
    // Kept even when outside the list. With an index of 7 the item stays on "yyyy/MM/dd", and
    // writeGroup() stores 7 again until the user picks a type.
    entry.formatIndex = group.index;
    item->setPos(group.position);
    // An index outside the list leaves the format "Add" gave the item.
    if (group.index >= 0 && group.index < kFormatCount)
        item->setFormat(formatAt(group.index));
}

// ---------------------------------------------------------------- controls

QComboBox* DispTimeBox::typeList() const { return m_types; }
DispColorSelectButton* DispTimeBox::colorButton() const { return m_color; }
DispFontSelectButton* DispTimeBox::fontButton() const { return m_font; }
QSlider* DispTimeBox::opacitySlider() const { return m_opacity.slider; }
QLabel* DispTimeBox::opacityLabel() const { return m_opacity.label; }
