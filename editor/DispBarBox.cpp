/*
 * Edits bar gauges on the canvas through a property page and carries them to and from a theme
 * section. The page is built first and wired second; from then on a changed control goes straight
 * to the current bar, looked up anew at the moment of the change. The sensor kind and the maximum
 * are held twice, in the panel entry and in the bar item, so the code that sets one sets the other
 * too. Showing an entry runs the opposite way, from bar and entry to the controls, with signals
 * blocked so that nothing is written back. Saving gathers a group from item and entry, and loading
 * applies such a group to a bar already made.
 */
#include "DispBarBox.h"

#include "BarSectionGroup.h"
#include "DebugLog.h"
#include "DispColorSelectButton.h"
#include "DispProgressBar.h"
#include "DispProgressBarWidget.h"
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

namespace {

constexpr int kDefaultSide = 10;
// Upper end of the length and height boxes. A bar of 2500 loaded from a theme is shown as 2000 but
// keeps its real length, because fillPage blocks the box's signal.
constexpr int kMaxSide = 2000;
// Degrees per position in the direction list: index 3 gives 270, and fillPage divides an angle of
// 270 by it to get index 3 back.
constexpr int kQuarterTurn = 90;
const QColor kBackColor(255, 0, 0);
const QColor kLineColor(80, 80, 80);
const char* const kResourceDir = "res/";

const EditorPanelTraits& barTraits()
{
    // The result of the lookup is dereferenced at once, so the Bar kind must have an entry among
    // the traits.
    return *EditorPanelTraits::find(EditorPanelKind::Bar);
}

// A bar's maximum as the whole number the page shows.
int wholeMaximum(float maximum)
{
    // The bounds are applied in 64 bits, before the narrowing to int: 3000000000 becomes
    // 2147483647 instead of wrapping to a negative maximum.
    const qint64 v = SensorValueLookup::truncated(double(maximum));
    return int(qBound<qint64>(INT_MIN, v, INT_MAX));
}

} // namespace

DispBarBox::DispBarBox(DispScene* scene, QWidget* parent)
    : DispItemPanel(barTraits(), scene, parent)
{
    // Filling the controls emits change signals, such as the sensor list selecting its first item.
    // They are connected only afterwards, so these starting values reach no handler.
    buildPage();
    connectPage();
}

DispBarBox::~DispBarBox() = default;

// ---------------------------------------------------------------- page

void DispBarBox::addRowLabel(QGridLayout* grid, const char* text, int row)
{
    // The text is translated for now and also kept untranslated in m_texts, from which
    // retranslatePage sets the label again after a language change.
    auto* label = PropertyPage::rowLabel(classText(text));
    grid->addWidget(label, row, 0);
    m_texts.add(label, text);
}

QSpinBox* DispBarBox::addSizeRow(QGridLayout* grid, const char* text, int row)
{
    addRowLabel(grid, text, row);
    auto* box = new QSpinBox();
    box->setRange(0, kMaxSide);
    box->setValue(kDefaultSide);
    grid->addWidget(box, row, 1);
    return box;
}

DispColorSelectButton* DispBarBox::addColorRow(QGridLayout* grid, const char* text, int row, const QColor& color)
{
    addRowLabel(grid, text, row);
    DispColorSelectButton* button = PropertyPage::textColorButton(color);
    grid->addWidget(button, row, 1);
    return button;
}

// Lays the controls out in rows 0 to 11 of a three-column grid. They are made without a parent:
// adding them to the grid hands them to the widget it lays out, which then owns them.
void DispBarBox::buildPage()
{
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
    // A kind's position in this list is its number: onSensorChosen stores the index as the entry's
    // sensorKind and writeGroup saves it. Putting the names in another order would change what
    // saved themes show.
    for (const QString& name : SensorItemKinds::names())
        m_sensorList->addItem(classText(name.toLatin1().constData()));
    grid->addWidget(m_sensorList, 1, 1, 1, 2);

    m_length = addSizeRow(grid, "Length:", 2);
    m_height = addSizeRow(grid, "Height:", 3);
    m_backColor = addColorRow(grid, "BackColor:", 4, kBackColor);
    m_foreColor = addColorRow(grid, "ForeColor:", 5, kLineColor);
    m_gradientColor = addColorRow(grid, "gradientColor:", 6, kLineColor);
    m_borderColor = addColorRow(grid, "borderColor:", 7, kLineColor);

    addRowLabel(grid, "Max Value:", 8);
    m_maxValue = new QLineEdit();
    m_maxValue->setFixedSize(150, 30);
    m_maxValue->setStyleSheet(
        QStringLiteral("QLineEdit{border:1px solid gray;background:black;color:white;font-size:12px;}"));
    grid->addWidget(m_maxValue, 8, 1);

    addRowLabel(grid, "Direction:", 9);
    m_direction = new QComboBox();
    m_direction->setFixedSize(140, 28);
    // The order and the even steps matter, since the angle is worked out from the position and the
    // text is never read.
    m_direction->addItems({QStringLiteral("0"), QStringLiteral("90"), QStringLiteral("180"), QStringLiteral("270")});
    grid->addWidget(m_direction, 9, 1);

    m_transparent = new QCheckBox(classText("Transparent"));
    m_fill = new QCheckBox(classText("Fill"));
    m_texts.add(m_transparent, "Transparent");
    m_texts.add(m_fill, "Fill");
    grid->addWidget(m_transparent, 10, 0);
    grid->addWidget(m_fill, 10, 1);

    // This row is the item's opacity in percent, separate from the "Transparent" check box above,
    // which sets a flag on the bar.
    addRowLabel(grid, "TransParent:", 11);
    m_opacity = PropertyPage::opacityRow(140);
    grid->addWidget(m_opacity.slider, 11, 1);
    grid->addWidget(m_opacity.label, 11, 2);

    grid->setColumnStretch(2, 1);
    // Row 12 is empty and takes the spare height, which keeps the rows above packed at the top.
    grid->setRowStretch(12, 3);
}

// The handlers ask for the current bar when they run and do nothing without one, so the
// connections stay valid when the selection changes or a bar is deleted.
void DispBarBox::connectPage()
{
    connect(m_sensorList, qOverload<int>(&QComboBox::currentIndexChanged), this, &DispBarBox::onSensorChosen);
    connect(m_length, qOverload<int>(&QSpinBox::valueChanged), this, [this](int length) {
        if (DispProgressBarWidget* bar = currentBar())
            bar->progressBar()->setBarLength(length);
    });
    connect(m_height, qOverload<int>(&QSpinBox::valueChanged), this, [this](int height) {
        if (DispProgressBarWidget* bar = currentBar())
            bar->progressBar()->setBarHeight(height);
    });
    connect(m_backColor, &DispColorSelectButton::colorChanged, this, [this](const QColor& color) {
        if (DispProgressBarWidget* bar = currentBar())
            bar->progressBar()->setBackColor(color);
    });
    // Both buttons share one slot because the bar takes its gradient as a pair: a change to either
    // colour sends the two again.
    connect(m_foreColor, &DispColorSelectButton::colorChanged, this, &DispBarBox::applyGradient);
    connect(m_gradientColor, &DispColorSelectButton::colorChanged, this, &DispBarBox::applyGradient);
    connect(m_borderColor, &DispColorSelectButton::colorChanged, this, [this](const QColor& color) {
        if (DispProgressBarWidget* bar = currentBar())
            bar->progressBar()->setBorderColor(color);
    });
    connect(m_maxValue, &QLineEdit::textChanged, this, &DispBarBox::onMaximumTyped);
    connect(m_direction, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        DispProgressBarWidget* bar = currentBar();
        // An index of -1 means the list has no selection, and would otherwise turn the bar by -90.
        if (bar && index >= 0)
            bar->progressBar()->setAngle(index * kQuarterTurn);
    });
    connect(m_transparent, &QCheckBox::toggled, this, [this](bool on) {
        if (DispProgressBarWidget* bar = currentBar())
            bar->progressBar()->setTransparent(on);
    });
    connect(m_fill, &QCheckBox::toggled, this, [this](bool on) {
        if (DispProgressBarWidget* bar = currentBar())
            bar->progressBar()->setFill(on);
    });
    connect(m_opacity.slider, &QSlider::valueChanged, this, &DispBarBox::onOpacityMoved);
}

// Null when there is no current entry, when the entry's item is null, or when the item is of
// another class; qobject_cast passes a null pointer through.
DispProgressBarWidget* DispBarBox::currentBar()
{
    PanelEntry* entry = currentEntry();
    return entry ? qobject_cast<DispProgressBarWidget*>(entry->item.data()) : nullptr;
}

void DispBarBox::applyGradient()
{
    // The order counts: fillPage reads position 0 back into the fore button and position 1 into
    // the gradient button.
    if (DispProgressBarWidget* bar = currentBar())
        bar->progressBar()->setGradientColors({m_foreColor->color(), m_gradientColor->color()});
}

// Updates the entry, from which the kind is saved, together with the item on the canvas. A
// negative index, sent when the list loses its selection, leaves both as they were.
void DispBarBox::onSensorChosen(int index)
{
    PanelEntry* entry = currentEntry();
    DispProgressBarWidget* bar = currentBar();
    if (!entry || !bar || index < 0)
        return;
    // The maximum stays what was typed: a kind is often chosen after its range.
    entry->sensorKind = index;
    bar->setSensorItem(index);
}

// Runs at each keystroke, so typing 250 sets 2, then 25, then 250. Text that is no decimal int,
// such as an empty field, "12a" or 3000000000, gives 0; a negative number is accepted as typed.
void DispBarBox::onMaximumTyped(const QString& text)
{
    PanelEntry* entry = currentEntry();
    DispProgressBarWidget* bar = currentBar();
    if (!entry || !bar)
        return;
    bool ok = false;
    const int maximum = text.toInt(&ok, 10);
    entry->maximum = ok ? maximum : 0;
    bar->setMaxValue(entry->maximum);
}

void DispBarBox::onOpacityMoved(int percent)
{
    // The label follows the slider even when no bar is current. The item takes a fraction, so 35
    // percent becomes 0.35.
    PropertyPage::showPercent(m_opacity.label, percent);
    if (DispProgressBarWidget* bar = currentBar())
        bar->setOpacity(percent / 100.0);
}

// Copies an entry's values into the rows whose bits are set in rows and leaves the other controls
// alone. It reads the entry it is given, not the current one.
void DispBarBox::fillPage(const PanelEntry& entry, PageRows rows)
{
    auto* item = qobject_cast<DispProgressBarWidget*>(entry.item.data());
    if (!item || !page())
        return;
    const DispProgressBar* bar = item->progressBar();
    // Showing a bar changes neither the bar nor its entry: no handler may run.
    const QSignalBlocker b1(m_sensorList), b2(m_length), b3(m_height), b4(m_maxValue), b5(m_direction),
        b6(m_transparent), b7(m_fill);

    if (rows & RowSize) {
        m_length->setValue(bar->barLength());
        m_height->setValue(bar->barHeight());
    }
    if (rows & RowColours) {
        m_backColor->setColor(bar->backColor());
        // A theme may give a bar fewer than two colours: a single one shows on both
        // buttons, and with none the buttons keep what they show.
        const QVector<QColor> colors = bar->gradientColors();
        // With one colour, red for example, both buttons turn red, but the bar keeps its single
        // colour until one of them is changed; applyGradient then gives it two.
        if (!colors.isEmpty()) {
            m_foreColor->setColor(colors.at(0));
            m_gradientColor->setColor(colors.size() > 1 ? colors.at(1) : colors.at(0));
        }
        m_borderColor->setColor(bar->borderColor());
    }
    if (rows & RowDirection)
        PropertyPage::fillIndex(m_direction, bar->angle() / kQuarterTurn);
    if (rows & RowFlags) {
        m_transparent->setChecked(bar->isTransparent());
        m_fill->setChecked(bar->isFill());
    }
    if (rows & RowSensor)
        PropertyPage::fillIndex(m_sensorList, entry.sensorKind);
    if (rows & RowOpacity)
        PropertyPage::fillOpacity(m_opacity, item->opacity());
    if (rows & RowMaximum)
        m_maxValue->setText(QString::number(entry.maximum));
}

// ---------------------------------------------------------------- items and entries

QGraphicsObject* DispBarBox::makeItem()
{
    // Without a canvas there is no item. A new bar starts at the origin, which applyGroup relies
    // on when it moves the bar by its stored position.
    DispScene* canvas = scene();
    return canvas ? canvas->addProgressBarWidget(QPointF(0, 0)) : nullptr;
}

// Gives a new bar sensor kind 0 and the default maximum, in entry and item alike, so the page, the
// canvas and a save agree from the start.
void DispBarBox::onEntryAdded(PanelEntry& entry)
{
    auto* bar = qobject_cast<DispProgressBarWidget*>(entry.item.data());
    if (!bar)
        return;
    entry.sensorKind = 0;
    bar->setSensorItem(0);
    entry.maximum = PanelEntry::kDefaultMaximum;
    bar->setMaxValue(PanelEntry::kDefaultMaximum);
}

// Here the bar is the source: its float maximum is brought back into the entry as a whole number,
// and the sensor kind is left alone.
void DispBarBox::onEntryRebuilt(PanelEntry& entry)
{
    if (auto* bar = qobject_cast<DispProgressBarWidget*>(entry.item.data()))
        entry.maximum = wholeMaximum(bar->progressBar()->maxValue());
}

// ---------------------------------------------------------------- section 134

void DispBarBox::writeGroup(QDataStream& out, const PanelEntry& entry) const
{
    // If the item is gone, the group keeps its initial values for name, geometry, style, opacity
    // and visibility, and is still written with the entry's own fields. The entry's maximum is not
    // stored by itself; applyGroup takes it from the bar once the style is loaded.
    BarSectionGroup group;
    if (auto* item = qobject_cast<DispProgressBarWidget*>(entry.item.data())) {
        const DispProgressBar* bar = item->progressBar();
        group.name = item->objectName();
        // The position comes from the canvas item but the size from the bar inside it; applyGroup
        // splits them the same way.
        group.geometry = QRectF(item->pos(), QSizeF(bar->size()));
        group.style = bar->saveSettings(QString::fromLatin1(kResourceDir));
        group.opacity = item->opacity();
        group.visible = item->isVisible();
    }
    group.sensorKind = entry.sensorKind;
    // This loop runs to the group's size and the one in applyGroup to the entry's, so the two
    // arrays must be equally long.
    for (size_t i = 0; i < group.further.size(); ++i)
        group.further[i] = entry.further[i];
    group.write(out);
}

std::unique_ptr<SectionGroup> DispBarBox::readGroup(StoredFields& fields) const
{
    return BarSectionGroup::read(fields);
}

void DispBarBox::applyGroup(const SectionGroup& stored, PanelEntry& entry)
{
    // The cast is unchecked: the group must be of the kind readGroup makes.
    const auto& group = static_cast<const BarSectionGroup&>(stored);
    auto* item = qobject_cast<DispProgressBarWidget*>(entry.item.data());
    if (!item)
        return;
    DispProgressBar* bar = item->progressBar();
    // Only a bar's own name: another kind's fragment ("image_ico", "arc_") would send the
    // item into that kind's finders and casts.
    if (acceptsItemName(group.name))
        item->setObjectName(group.name);
    else
        DebugLog::write(QStringLiteral("DispBarBox: stored name refused: ") + group.name);
    bar->resize(PixelSize::fromDouble(group.geometry.width()), PixelSize::fromDouble(group.geometry.height()));
    // A refused style does not stop the load: position, opacity, visibility and sensor kind are
    // still applied, and the maximum is whatever the bar then holds.
    if (!bar->loadSettings(group.style, QString::fromLatin1(kResourceDir)))
        DebugLog::write(QStringLiteral("DispBarBox: style record refused, bar keeps its defaults"));
    // A relative move, which lands on the stored position only if the item still stands at the
    // origin.
    item->moveBy(group.geometry.x(), group.geometry.y());
    // Must follow loadSettings, or the entry would take the maximum the bar had before its style
    // was loaded.
    entry.maximum = wholeMaximum(bar->maxValue());
    item->setOpacity(group.opacity);
    item->setVisible(group.visible);
    entry.sensorKind = group.sensorKind;
    for (size_t i = 0; i < entry.further.size(); ++i)
        entry.further[i] = group.further[i];
    item->setSensorItem(group.sensorKind);
    // Hands the whole number back to the bar, so that a maximum stored with a fraction matches
    // what the entry and the page hold.
    item->setMaxValue(entry.maximum);
}

void DispBarBox::retranslatePage()
{
    m_texts.retranslate(traits().languageContext);
    if (!page())
        return;
    // List items are not among m_texts and are renamed by position. Changing an item's text keeps
    // the selection, so the current bar's sensor kind is untouched.
    const QStringList names = SensorItemKinds::names();
    for (int i = 0; i < names.size() && i < m_sensorList->count(); ++i)
        m_sensorList->setItemText(i, QCoreApplication::translate(SensorItemKinds::translationContext(),
                                                                 names.at(i).toLatin1().constData()));
}

// ---------------------------------------------------------------- controls

QComboBox* DispBarBox::sensorList() const { return m_sensorList; }
// The controls handed out here are the live ones, null until the page is built: setting a value
// through them edits the current bar just as a user's change would.
QSpinBox* DispBarBox::lengthBox() const { return m_length; }
QSpinBox* DispBarBox::heightBox() const { return m_height; }
DispColorSelectButton* DispBarBox::backColorButton() const { return m_backColor; }
DispColorSelectButton* DispBarBox::foreColorButton() const { return m_foreColor; }
DispColorSelectButton* DispBarBox::gradientColorButton() const { return m_gradientColor; }
DispColorSelectButton* DispBarBox::borderColorButton() const { return m_borderColor; }
QLineEdit* DispBarBox::maxValueField() const { return m_maxValue; }
QComboBox* DispBarBox::directionList() const { return m_direction; }
QCheckBox* DispBarBox::transparentBox() const { return m_transparent; }
QCheckBox* DispBarBox::fillBox() const { return m_fill; }
QSlider* DispBarBox::opacitySlider() const { return m_opacity.slider; }
QLabel* DispBarBox::opacityLabel() const { return m_opacity.label; }
