/*
 * Connects the property page to the current arc in both directions, and moves arcs in and out of
 * their theme section. A control's signal looks up the current arc and changes its ring directly,
 * while fillPage() copies the ring's state back into the controls. The ring holds the look; the
 * panel entry holds the sensor kind, the whole-number maximum and the further integers, so a
 * handler that touches the kind or the maximum updates both sides. Loading applies a stored group
 * to an arc and then reads the maximum back from the ring.
 */
#include "DispArcBox.h"

#include "ArcSectionGroup.h"
#include "DebugLog.h"
#include "DispArcWidget.h"
#include "DispCircularProgressBar.h"
#include "DispColorSelectButton.h"
#include "DispFontSelectButton.h"
#include "DispScene.h"
#include "ListPopupWidth.h"
#include "PixelSize.h"
#include "PropertyPage.h"
#include "SensorItemKind.h"
#include "SensorValueLookup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

#include <climits>
#include <cmath>

namespace {

constexpr int kNewItemPointSize = 16;
constexpr int kPagePointSize = 22;
// Start value of both the size and the line width box, shown until an arc fills the page.
constexpr int kDefaultSide = 10;
constexpr int kMaxSide = 2000;
const QColor kTextColor(255, 0, 0);
const QColor kBackColor(255, 0, 0);
const QColor kGradientColor(80, 80, 80);
// Passed to the ring both when its style record is saved and when it is loaded, so a change here
// affects both directions.
const char* const kResourceDir = "res/";

const EditorPanelTraits& arcTraits()
{
    // Relies on the traits table having an entry for the arc kind. It is called for the base
    // class, before the members of this class exist.
    return *EditorPanelTraits::find(EditorPanelKind::Arc);
}

// A ring's maximum as the whole number the page shows.
int wholeMaximum(float maximum)
{
    // Clamped in 64 bits before the cast, since a float can exceed an int: 3000000000 becomes
    // 2147483647 instead of an undefined or wrapped number.
    const qint64 v = SensorValueLookup::truncated(maximum);
    return int(qBound<qint64>(INT_MIN, v, INT_MAX));
}

} // namespace

DispArcBox::DispArcBox(DispScene* scene, QWidget* parent)
    : DispItemPanel(arcTraits(), scene, parent)
{
    // The controls must exist before they are connected. Filling them first also means that their
    // start values run no handler.
    buildPage();
    connectPage();
}

DispArcBox::~DispArcBox() = default;

// ---------------------------------------------------------------- page

QLabel* DispArcBox::addRowLabel(QGridLayout* grid, const char* text, int row)
{
    auto* label = PropertyPage::rowLabel(classText(text));
    grid->addWidget(label, row, 0);
    // Registered with its untranslated text, from which retranslatePage() can translate again
    // after a language change.
    m_texts.add(label, text);
    return label;
}

void DispArcBox::buildPage()
{
    // makePage() hands back the grid through the pointer. The controls below are created without a
    // parent and get one when they are added to the grid.
    QGridLayout* grid = nullptr;
    QWidget* page = PropertyPage::makePage(&grid);
    page->setStyleSheet(PropertyPage::pageStyle(12));
    setPage(page);

    auto* pageTitle = new QLabel(classText(traits().headerTitle));
    m_texts.add(pageTitle, traits().headerTitle);
    grid->addWidget(pageTitle, 0, 0, 1, 3);

    addRowLabel(grid, "Select Item:", 1);
    m_sensorList = new QComboBox();
    m_sensorList->setFixedSize(165, 28);
    ListPopupWidth::follow(m_sensorList);
    // The order of the names matters: a row's index is stored as the sensor kind in the entry and
    // in the theme.
    for (const QString& name : SensorItemKinds::names())
        m_sensorList->addItem(classText(name.toLatin1().constData()));
    grid->addWidget(m_sensorList, 1, 1, 1, 2);

    m_textColor = PropertyPage::textColorButton(kTextColor);
    m_font = PropertyPage::fontButton(kPagePointSize);
    grid->addWidget(m_textColor, 2, 0);
    grid->addWidget(m_font, 2, 1, 1, 3);

    addRowLabel(grid, "Size:", 3);
    m_size = new QSpinBox();
    m_size->setRange(0, kMaxSide);
    m_size->setValue(kDefaultSide);
    grid->addWidget(m_size, 3, 1);

    addRowLabel(grid, "LineWidth:", 4);
    m_lineWidth = new QSpinBox();
    m_lineWidth->setRange(0, kMaxSide);
    m_lineWidth->setValue(kDefaultSide);
    grid->addWidget(m_lineWidth, 4, 1);

    // Adds a label and a colour button in one row and returns the button, so that the caller can
    // keep it in its member.
    auto addColorRow = [&](const char* text, int row, const QColor& color) {
        addRowLabel(grid, text, row);
        auto* button = PropertyPage::textColorButton(color);
        grid->addWidget(button, row, 1);
        return button;
    };
    m_backColor = addColorRow("BackColor:", 5, kBackColor);
    m_foreColor = addColorRow("ForeColor:", 6, kGradientColor);
    m_gradientColor = addColorRow("gradientColor:", 7, kGradientColor);

    addRowLabel(grid, "Max Value:", 8);
    m_maxValue = new QLineEdit();
    m_maxValue->setFixedSize(150, 30);
    m_maxValue->setStyleSheet(
        QStringLiteral("QLineEdit{border:1px solid gray;background:black;color:white;font-size:12px;}"));
    grid->addWidget(m_maxValue, 8, 1);

    m_transparent = new QCheckBox(classText("Transparent"));
    m_roundCap = new QCheckBox(classText("RoundCap"));
    m_texts.add(m_transparent, "Transparent");
    m_texts.add(m_roundCap, "RoundCap");
    grid->addWidget(m_transparent, 9, 0);
    grid->addWidget(m_roundCap, 9, 1);

    addRowLabel(grid, "TransParent:", 10);
    m_opacity = PropertyPage::opacityRow(140);
    grid->addWidget(m_opacity.slider, 10, 1);
    grid->addWidget(m_opacity.label, 10, 2);

    // Row 11 holds no control; it takes up the spare height, so the rows above stay together at
    // the top.
    grid->setRowStretch(11, 3);
}

void DispArcBox::connectPage()
{
    connect(m_sensorList, qOverload<int>(&QComboBox::currentIndexChanged), this, &DispArcBox::onSensorChosen);
    // The handlers ask for the current arc when the signal arrives rather than capturing one, so a
    // single connection serves whichever arc is selected and does nothing when there is none.
    connect(m_textColor, &DispColorSelectButton::colorChanged, this, [this](const QColor& color) {
        if (DispArcWidget* arc = currentArc())
            arc->progressBar()->setTextColor(color);
    });
    connect(m_font, &DispFontSelectButton::fontChanged, this, [this](const QFont& font) {
        if (DispArcWidget* arc = currentArc())
            arc->progressBar()->setTextFont(font);
    });
    connect(m_size, qOverload<int>(&QSpinBox::valueChanged), this, [this](int side) {
        // One number sets both sides. A ring loaded from a theme with unequal sides, say 120 by
        // 80, becomes square at the first change here.
        if (DispArcWidget* arc = currentArc())
            arc->progressBar()->resize(side, side);
    });
    connect(m_lineWidth, qOverload<int>(&QSpinBox::valueChanged), this, [this](int width) {
        if (DispArcWidget* arc = currentArc())
            arc->progressBar()->setLineWidth(float(width));
    });
    connect(m_backColor, &DispColorSelectButton::colorChanged, this, [this](const QColor& color) {
        if (DispArcWidget* arc = currentArc())
            arc->progressBar()->setBackColor(color);
    });
    // Both colour buttons share a handler, because the ring takes its gradient colours as one
    // list.
    connect(m_foreColor, &DispColorSelectButton::colorChanged, this, &DispArcBox::applyGradient);
    connect(m_gradientColor, &DispColorSelectButton::colorChanged, this, &DispArcBox::applyGradient);
    connect(m_maxValue, &QLineEdit::textChanged, this, &DispArcBox::onMaximumTyped);
    connect(m_transparent, &QCheckBox::toggled, this, [this](bool on) {
        if (DispArcWidget* arc = currentArc())
            arc->progressBar()->setTransparent(on);
    });
    connect(m_roundCap, &QCheckBox::toggled, this, [this](bool on) {
        if (DispArcWidget* arc = currentArc())
            arc->progressBar()->setRoundCap(on);
    });
    connect(m_opacity.slider, &QSlider::valueChanged, this, &DispArcBox::onOpacityMoved);
}

DispArcWidget* DispArcBox::currentArc()
{
    PanelEntry* entry = currentEntry();
    // Null when there is no current entry, when its item is gone, or when the item is not an arc;
    // callers need only this one check.
    return entry ? qobject_cast<DispArcWidget*>(entry->item.data()) : nullptr;
}

void DispArcBox::applyGradient()
{
    // Replaces the whole list with two colours, so a ring that a theme gave one or three colours
    // has exactly two afterwards.
    if (DispArcWidget* arc = currentArc())
        arc->progressBar()->setGradientColors({m_foreColor->color(), m_gradientColor->color()});
}

void DispArcBox::onSensorChosen(int index)
{
    PanelEntry* entry = currentEntry();
    DispArcWidget* arc = currentArc();
    // A combo box reports -1 when nothing is selected, which is no sensor kind to store.
    if (!entry || !arc || index < 0)
        return;
    entry->sensorKind = index;
    arc->setSensorItem(index);
    // A maximum typed for the previous sensor does not carry over: the entry, the arc and the
    // field go back to the default together.
    entry->maximum = PanelEntry::kDefaultMaximum;
    arc->setMaxValue(PanelEntry::kDefaultMaximum);
    if (page()) {
        // Without the blocker, setText() would run onMaximumTyped() and set the maximum a second
        // time.
        const QSignalBlocker blocker(m_maxValue);
        m_maxValue->setText(QString::number(PanelEntry::kDefaultMaximum));
    }
}

void DispArcBox::onMaximumTyped(const QString& text)
{
    PanelEntry* entry = currentEntry();
    DispArcWidget* arc = currentArc();
    if (!entry || !arc)
        return;
    bool ok = false;
    // Runs at each edit, so typing 250 sets 2, then 25, then 250. An empty field, "12.5" or a
    // number too large for an int does not parse and counts as 0.
    const int maximum = text.toInt(&ok, 10);
    entry->maximum = ok ? maximum : 0;
    arc->setMaxValue(entry->maximum);
}

void DispArcBox::onOpacityMoved(int percent)
{
    // The label follows the slider even when no arc is selected. The arc takes a fraction: 40
    // percent becomes 0.4.
    PropertyPage::showPercent(m_opacity.label, percent);
    if (DispArcWidget* arc = currentArc())
        arc->setOpacity(percent / 100.0);
}

void DispArcBox::fillPage(const PanelEntry& entry, PageRows rows)
{
    auto* arc = qobject_cast<DispArcWidget*>(entry.item.data());
    if (!arc || !page())
        return;
    const DispCircularProgressBar* ring = arc->progressBar();
    // Showing an arc changes neither the arc nor its entry: no handler may run.
    const QSignalBlocker b1(m_sensorList), b2(m_size), b3(m_lineWidth), b4(m_maxValue), b5(m_transparent),
        b6(m_roundCap);

    // Only the rows named in the mask are refreshed; the others keep what they show.
    if (rows & RowText) {
        m_textColor->setColor(ring->textColor());
        m_font->setFont(ring->textFont());
    }
    // The page has one size, so the width stands for both sides. A ring wider than kMaxSide shows
    // as 2000 but keeps its real width, because the blocked box does not write back.
    if (rows & RowSize)
        m_size->setValue(ring->width());
    if (rows & RowLineWidth)
        m_lineWidth->setValue(ring->lineWidth());
    if (rows & RowColours) {
        m_backColor->setColor(ring->backColor());
        // A theme may give a ring fewer than two colours: the missing ones repeat the
        // ones there are, and with none the buttons keep what they show.
        const QVector<QColor> colors = ring->gradientColors();
        if (!colors.isEmpty()) {
            m_foreColor->setColor(colors.at(0));
            m_gradientColor->setColor(colors.size() > 1 ? colors.at(1) : colors.at(0));
        }
    }
    if (rows & RowFlags) {
        m_transparent->setChecked(ring->isTransparent());
        m_roundCap->setChecked(ring->roundCap());
    }
    if (rows & RowOpacity)
        PropertyPage::fillOpacity(m_opacity, arc->opacity());
    // The sensor kind and the maximum come from the entry, unlike the rows above, which read the
    // arc or its ring.
    if (rows & RowSensor)
        PropertyPage::fillIndex(m_sensorList, entry.sensorKind);
    if (rows & RowMaximum)
        m_maxValue->setText(QString::number(entry.maximum));
}

// ---------------------------------------------------------------- items and entries

QGraphicsObject* DispArcBox::makeItem()
{
    DispScene* canvas = scene();
    if (!canvas)
        return nullptr;
    DispArcWidget* arc = canvas->addArcWidget(QPointF(0, 0));
    DispCircularProgressBar* ring = arc->progressBar();
    // A new arc takes its text colour and font from the page's buttons; without a page, null
    // pointers are passed along with the constants to fall back on.
    const PropertyPage::NewItemStyle style = PropertyPage::newItemStyle(
        page() ? m_textColor : nullptr, page() ? m_font : nullptr, kTextColor, kNewItemPointSize, devicePixelRatioF());
    // The argument of value_or() is evaluated even when the style has a font, so the lambda must
    // stay free of side effects.
    ring->setTextFont(style.font.value_or([this] {
        QFont other;
        // Sized in device pixels with the fraction cut off: a ratio of 1.5 gives 24, and 1.1 gives
        // 17 from 17.6.
        other.setPixelSize(int(kNewItemPointSize * devicePixelRatioF()));
        return other;
    }()));
    ring->setTextColor(style.color);
    return arc;
}

void DispArcBox::onEntryAdded(PanelEntry& entry)
{
    auto* arc = qobject_cast<DispArcWidget*>(entry.item.data());
    if (!arc)
        return;
    // The kind is set on both sides: the arc displays it, but writeGroup() saves the entry's copy.
    entry.sensorKind = 0;
    arc->setSensorItem(0);
    entry.maximum = PanelEntry::kDefaultMaximum;
    arc->setMaxValue(PanelEntry::kDefaultMaximum);
    const QSignalBlocker blocker(m_maxValue);
    m_maxValue->setText(QString::number(PanelEntry::kDefaultMaximum));
}

void DispArcBox::onEntryRebuilt(PanelEntry& entry)
{
    // The ring's own maximum is taken over here, so that the page, which shows the entry's number,
    // agrees with the ring.
    if (auto* arc = qobject_cast<DispArcWidget*>(entry.item.data()))
        entry.maximum = wholeMaximum(arc->progressBar()->maxValue());
}

// ---------------------------------------------------------------- section 133

void DispArcBox::writeGroup(QDataStream& out, const PanelEntry& entry) const
{
    // An entry whose item is gone still writes a group, made of the group's default values and the
    // entry's own numbers.
    ArcSectionGroup group;
    if (auto* arc = qobject_cast<DispArcWidget*>(entry.item.data())) {
        const DispCircularProgressBar* ring = arc->progressBar();
        group.name = arc->objectName();
        // The position is the scene item's, the size is the ring widget's: an arc at (30, 40) with
        // a 120 by 120 ring is stored as (30, 40, 120, 120).
        group.geometry = QRectF(arc->pos(), QSizeF(ring->size()));
        group.textColor = ring->textColor();
        group.textFont = ring->textFont();
        group.style = ring->saveSettings(QString::fromLatin1(kResourceDir));
        group.opacity = arc->opacity();
        group.visible = arc->isVisible();
    }
    group.sensorKind = entry.sensorKind;
    for (size_t i = 0; i < group.further.size(); ++i)
        group.further[i] = entry.further[i];
    group.write(out);
}

std::unique_ptr<SectionGroup> DispArcBox::readGroup(StoredFields& fields) const
{
    return ArcSectionGroup::read(fields);
}

void DispArcBox::applyGroup(const SectionGroup& stored, PanelEntry& entry)
{
    // The cast is unchecked, so the group must be one that readGroup() of this panel made.
    const auto& group = static_cast<const ArcSectionGroup&>(stored);
    auto* arc = qobject_cast<DispArcWidget*>(entry.item.data());
    if (!arc)
        return;
    DispCircularProgressBar* ring = arc->progressBar();
    // Only an arc's own name: another kind's prefix would send the item into that kind's
    // finders and casts.
    if (acceptsItemName(group.name))
        arc->setObjectName(group.name);
    else
        DebugLog::write(QStringLiteral("DispArcBox: stored name refused: ") + group.name);
    ring->resize(PixelSize::fromDouble(group.geometry.width()), PixelSize::fromDouble(group.geometry.height()));
    // This move is relative and reaches the stored position only from the origin, where makeItem()
    // asks for new arcs. Applying (30, 40) twice to the same arc would leave it at (60, 80).
    arc->moveBy(group.geometry.x(), group.geometry.y());
    ring->setTextColor(group.textColor);
    ring->setTextFont(group.textFont);
    // A refused record is only logged; the remaining values of the group are still applied.
    if (!ring->loadSettings(group.style, QString::fromLatin1(kResourceDir)))
        DebugLog::write(QStringLiteral("DispArcBox: style record refused, ring keeps its defaults"));
    // Must follow loadSettings(): the group has no maximum of its own to apply, so the entry takes
    // the ring's number after the style record was loaded.
    entry.maximum = wholeMaximum(ring->maxValue());
    arc->setOpacity(group.opacity);
    arc->setVisible(group.visible);
    entry.sensorKind = group.sensorKind;
    for (size_t i = 0; i < entry.further.size(); ++i)
        entry.further[i] = group.further[i];
    arc->setSensorItem(group.sensorKind);
}

void DispArcBox::retranslatePage()
{
    m_texts.retranslate(traits().languageContext);
    if (!page())
        return;
    const QStringList names = SensorItemKinds::names();
    // The rows are renamed in place, which keeps the selection. Clearing and refilling the list
    // would select row 0 on the first insertion, and onSensorChosen() would then reset the current
    // arc's sensor and maximum.
    for (int i = 0; i < names.size() && i < m_sensorList->count(); ++i)
        m_sensorList->setItemText(i, QCoreApplication::translate(SensorItemKinds::translationContext(),
                                                                 names.at(i).toLatin1().constData()));
}

// ---------------------------------------------------------------- controls

QComboBox* DispArcBox::sensorList() const { return m_sensorList; }
// These accessors hand out the page's live controls. Changing a value through one sends the
// signals connected in connectPage(), so it edits the current arc as a user's input would.
DispColorSelectButton* DispArcBox::textColorButton() const { return m_textColor; }
DispFontSelectButton* DispArcBox::fontButton() const { return m_font; }
QSpinBox* DispArcBox::sizeBox() const { return m_size; }
QSpinBox* DispArcBox::lineWidthBox() const { return m_lineWidth; }
DispColorSelectButton* DispArcBox::backColorButton() const { return m_backColor; }
DispColorSelectButton* DispArcBox::foreColorButton() const { return m_foreColor; }
DispColorSelectButton* DispArcBox::gradientColorButton() const { return m_gradientColor; }
QLineEdit* DispArcBox::maxValueField() const { return m_maxValue; }
QCheckBox* DispArcBox::transparentBox() const { return m_transparent; }
QCheckBox* DispArcBox::roundCapBox() const { return m_roundCap; }
QSlider* DispArcBox::opacitySlider() const { return m_opacity.slider; }
QLabel* DispArcBox::opacityLabel() const { return m_opacity.label; }
