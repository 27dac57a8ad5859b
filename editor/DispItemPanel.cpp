// The body all six item panels share. Add, select, delete and the canvas records all act
// on the same entries, buttons and strip, so they stay one class; the section's bytes are
// ItemPanelSection's.
#include "DispItemPanel.h"

#include "BoxItemStrip.h"
#include "DebugLog.h"
#include "DispScene.h"
#include "DispWidget.h"
#include "ItemPanelSection.h"
#include "ListItemStrip.h"
#include "PopupLook.h"
#include "PropertyPage.h"
#include "StackingOrder.h"
#include "StoredPanelEntry.h"

#include <QAction>
#include <QCheckBox>
#include <QDataStream>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The side in pixels of both the "Add" button and the item buttons, so they match in the strip.
constexpr int kButtonSide = 48;

QString addButtonStyle()
{
    return QStringLiteral(
        "QPushButton{border-image:url(:/images/home/add.png);color:white;font-size:12px;"
        "text-align:left;padding-left:50px;}"
        "QPushButton:pressed,QPushButton:checked{border-image:url(:/images/home/add_pressed.png);}");
}

// Fills %1 with the kind's normal picture and %2 with its pressed one. Checked shares the pressed
// look, so setChecked on a button is enough to mark its entry as current.
QString itemButtonStyle(const EditorPanelTraits& traits)
{
    return QStringLiteral(
               "QPushButton{border-image:url(%1);color:white;font-size:11px;text-align:center;padding-top:20px;}"
               "QPushButton:pressed,QPushButton:checked{border-image:url(%2);color:#b49653;}")
        .arg(QString::fromLatin1(traits.itemImage), QString::fromLatin1(traits.itemPressedImage));
}

// Takes an item off its canvas and deletes it once control is back in the event loop;
// an item that runs a thread of its own stops it first.
void removeFromCanvas(QGraphicsObject* item)
{
    // Null is accepted, so callers can pass a partner that was never made or an item that is
    // already gone.
    if (!item)
        return;
    if (auto* widget = qobject_cast<DispWidget*>(item))
        widget->stopWorkers();
    // removeItem hands ownership back to the caller, which is why the deletion below is this
    // function's job. The item leaves the picture at once, although it is deleted later.
    if (item->scene())
        item->scene()->removeItem(item);
    item->deleteLater();
}

// False for null as well, so a weak pointer whose item has been deleted counts as not being on the
// canvas.
bool isOn(const QGraphicsObject* item, const DispScene* canvas)
{
    return item && item->scene() == canvas;
}

} // namespace

DispItemPanel::DispItemPanel(const EditorPanelTraits& traits, DispScene* scene, QWidget* parent)
    : DispEditorPanel(traits, scene, parent)
{
    auto* addButton = new QPushButton(classText("Add"));
    addButton->setFixedSize(kButtonSide, kButtonSide);
    addButton->setStyleSheet(addButtonStyle());
    if (traits.strip == StripKind::List)
        m_strip = new ListItemStrip(addButton);
    else
        m_strip = new BoxItemStrip(addButton);

    auto* header = new QWidget();
    // A row of buttons sizes itself; a list strip's header keeps the list's width.
    if (traits.strip == StripKind::List)
        header->setMinimumSize(355, 30);
    // The name lets the style rule match this widget alone, so the label and the checkbox inside
    // it keep their own look.
    header->setObjectName(QStringLiteral("panelHeader"));
    header->setStyleSheet(QStringLiteral("QWidget#panelHeader{background-color: transparent;}"));
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    m_title = new QLabel(classText(traits.headerTitle));
    m_title->setStyleSheet(QStringLiteral("QLabel{font-size:12px;}"));
    m_switch = new QCheckBox();
    m_switch->setStyleSheet(PropertyPage::switchStyle());
    m_switch->setChecked(false);
    headerLayout->addWidget(m_title);
    headerLayout->addStretch();
    headerLayout->addWidget(m_switch);

    auto* layout = new QVBoxLayout(this);
    if (traits.strip == StripKind::List)
        layout->setContentsMargins(15, 0, 0, 0);
    else
        layout->setContentsMargins(5, 0, 0, 10);
    layout->addWidget(header);
    layout->addWidget(m_strip);

    // Connected after the switch got its starting state, so building the panel does not show or
    // hide items on the canvas.
    connect(m_switch, &QCheckBox::toggled, this, &DispItemPanel::onSwitchToggled);
    connect(addButton, &QPushButton::clicked, this, &DispItemPanel::createNewItemBox);
    connectCanvasSignals(scene);
}

DispItemPanel::~DispItemPanel()
{
    // Until the hand-over the panel owns the page; afterwards its new holder does, and deleting it
    // here too would destroy it under that holder. Deleting a null page does nothing.
    if (!m_pageHandedOver)
        delete m_page.data();
}

QWidget* DispItemPanel::createEditWidget()
{
    // From here on the destructor leaves the page alone. The weak pointer makes a later call
    // return null once the holder has deleted the page.
    m_pageHandedOver = true;
    return m_page.data();
}

void DispItemPanel::setPage(QWidget* page)
{
    m_page = page;
}

QWidget* DispItemPanel::page() const
{
    return m_page.data();
}

// ---------------------------------------------------------------- state

int DispItemPanel::itemCount() const
{
    return m_entries.size();
}

// The index must lie within 0 to itemCount() - 1. The reference points into the list, so don't
// keep it across an add, a delete or a canvas switch.
const PanelEntry& DispItemPanel::entryAt(int index) const
{
    return m_entries.at(index);
}

int DispItemPanel::currentIndex() const
{
    return m_current;
}

bool DispItemPanel::isSwitchedOn() const
{
    return m_switch->isChecked();
}

QCheckBox* DispItemPanel::switchBox() const
{
    return m_switch;
}

QLabel* DispItemPanel::titleLabel() const
{
    return m_title;
}

ItemStrip* DispItemPanel::strip() const
{
    return m_strip;
}

// Null when nothing is current. The pointer goes into m_entries and must not be kept across a
// change of that list.
PanelEntry* DispItemPanel::currentEntry()
{
    if (m_current < 0 || m_current >= m_entries.size())
        return nullptr;
    return &m_entries[m_current];
}

bool DispItemPanel::acceptsItemName(const QString& name) const
{
    return name.startsWith(QLatin1String(traits().itemNamePrefix));
}

void DispItemPanel::retranslateUi()
{
    m_title->setText(languageText(traits().headerTitle));
    retranslatePage();
}

QGraphicsObject* DispItemPanel::makePartner()
{
    // A null partner leaves hadPartner false, so enterScene does not ask for a second item when it
    // rebuilds the entry.
    return nullptr;
}

void DispItemPanel::onEntryAdded(PanelEntry&)
{
}

void DispItemPanel::onEntryRebuilt(PanelEntry&)
{
}

void DispItemPanel::retranslatePage()
{
}

// ---------------------------------------------------------------- buttons

QPushButton* DispItemPanel::makeItemButton(ButtonOrigin origin)
{
    auto* button = new QPushButton(QString::fromLatin1(traits().itemCaption));
    button->setCheckable(true);
    button->setFixedSize(kButtonSide, kButtonSide);
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    button->setStyleSheet(itemButtonStyle(traits()));

    // The menu must stay a direct child of the button, because showMenuOf finds it there.
    auto* menu = new QMenu(button);
    menu->setFixedSize(90, 25);
    menu->setStyleSheet(PopupLook::menu());
    // The action's parent is the button, not the menu: deleteByMenu goes from the action to its
    // parent to learn which entry to delete.
    auto* remove = new QAction(classText("Delete"), button);
    menu->addAction(remove);
    // The two slots do the same work and differ in the PanelPath they pass on, which decides the
    // page rows filled after the deletion.
    if (origin == ButtonOrigin::Added)
        connect(remove, &QAction::triggered, this, &DispItemPanel::deleteItem);
    else
        connect(remove, &QAction::triggered, this, &DispItemPanel::deleteItemAndSelectFirst);

    connect(button, &QPushButton::customContextMenuRequested, this,
            [this, button](const QPoint& pos) { showMenuOf(button, pos); });
    connect(button, &QPushButton::clicked, this, &DispItemPanel::itemButtonsSlot);
    return button;
}

void DispItemPanel::showMenuOf(QPushButton* button, const QPoint& pos)
{
    // Only the current entry's button opens its menu: a right click elsewhere does nothing.
    const PanelEntry* current = currentEntry();
    if (!current || current->button != button)
        return;
    if (auto* menu = button->findChild<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
        menu->popup(button->mapToGlobal(pos));
}

int DispItemPanel::indexOfButton(const QPushButton* button) const
{
    if (!button)
        return -1;
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).button == button)
            return i;
    }
    return -1;
}

int DispItemPanel::indexOfItem(const QGraphicsItem* item) const
{
    // Without this check a null item would match the first entry that has no partner, since both
    // pointers compare as null.
    if (!item)
        return -1;
    for (int i = 0; i < m_entries.size(); ++i) {
        const PanelEntry& entry = m_entries.at(i);
        // Compared as QGraphicsItem pointers, because the signals deliver that base class. Either
        // half of a pair leads to the same entry.
        if (static_cast<const QGraphicsItem*>(entry.item.data()) == item
            || static_cast<const QGraphicsItem*>(entry.partner.data()) == item)
            return i;
    }
    return -1;
}

// Checks the button at index and unchecks the others; with three entries, makeCurrent(1) leaves
// just the second checked. setChecked does not emit clicked, so itemButtonsSlot does not run. The
// selection on the canvas is left as it is.
void DispItemPanel::makeCurrent(int index)
{
    for (int i = 0; i < m_entries.size(); ++i)
        m_entries.at(i).button->setChecked(i == index);
    m_current = index;
}

// The kind's traits say which rows each path refreshes. With no rows for the path, or no current
// entry, the page keeps what it shows.
void DispItemPanel::fillFromCurrent(PanelPath path)
{
    const PageRows rows = traits().fillFor(path);
    if (const PanelEntry* current = currentEntry(); current && rows != kNoRows)
        fillPage(*current, rows);
}

void DispItemPanel::watchItems(const PanelEntry& entry)
{
    for (QGraphicsObject* item : {entry.item.data(), entry.partner.data()}) {
        // Entries are rebuilt around the same items each time their canvas is entered again; the
        // unique connection keeps one item from being connected twice.
        if (item)
            connect(item, &QObject::destroyed, this, &DispItemPanel::onItemDestroyed, Qt::UniqueConnection);
    }
}

// ---------------------------------------------------------------- add, select, delete

void DispItemPanel::createNewItemBox()
{
    emit updateAttribute();
    DispScene* canvas = scene();
    if (!canvas || m_entries.size() >= traits().itemLimit)
        return;
    // The first item turns the switch on before it is made, so a kind that follows the switch
    // shows it at once. With entries already present and the switch off, a new item of such a kind
    // starts hidden.
    if (m_entries.isEmpty() && !m_switch->isChecked())
        m_switch->setChecked(true);
    QGraphicsObject* partner = makePartner();
    QGraphicsObject* item = makeItem();
    if (!item) {
        // No entry will hold the partner, so it has to be removed here or it would stay on the
        // canvas without an owner in the panel.
        removeFromCanvas(partner);
        return;
    }
    if (traits().newItemVisibility == NewItemVisibility::FollowsSwitch) {
        item->setVisible(m_switch->isChecked());
        if (partner)
            partner->setVisible(m_switch->isChecked());
    }

    PanelEntry entry;
    entry.button = makeItemButton(ButtonOrigin::Added);
    entry.item = item;
    entry.partner = partner;
    // Kept as a flag because the weak partner pointer reads null both when there never was a
    // partner and when it has been deleted.
    entry.hadPartner = partner != nullptr;
    m_strip->insertItemButton(entry.button);
    // The entry has to be in the list before makeCurrent, which works by index: with two entries
    // present the new one becomes index 2. The page is filled last, so it shows what onEntryAdded
    // has set.
    m_entries.append(entry);
    watchItems(entry);
    makeCurrent(m_entries.size() - 1);
    onEntryAdded(m_entries.last());
    fillFromCurrent(PanelPath::Add);
}

void DispItemPanel::itemButtonsSlot()
{
    auto* clicked = qobject_cast<QPushButton*>(sender());
    if (!clicked)
        return;
    // A click toggles a checkable button, so clicking the current entry's button would uncheck it;
    // this puts the check back.
    clicked->setChecked(true);
    DispScene* canvas = scene();
    for (int i = 0; i < m_entries.size(); ++i) {
        PanelEntry& entry = m_entries[i];
        if (entry.button == clicked) {
            m_current = i;
            fillPage(entry, traits().fillFor(PanelPath::ButtonClick));
            if (entry.item)
                entry.item->setSelected(true);
            if (canvas)
                canvas->startSelectionFlash();
        } else {
            entry.button->setChecked(false);
            if (entry.item)
                entry.item->setSelected(false);
        }
    }
    emit updateAttribute();
}

void DispItemPanel::onCurrentSelectItem(QGraphicsItem* item)
{
    if (!item)
        return;
    // For ParentItem kinds the press is reported on a child of the panel's item, so its parent is
    // looked up. A child without a parent gives null, which indexOfItem answers with -1.
    const QGraphicsItem* target =
        traits().selectionMatch == SelectionMatch::ParentItem ? item->parentItem() : item;
    const int index = indexOfItem(target);
    // The item belongs to no entry here, for instance because it is of another kind: the current
    // entry and the page stay as they were.
    if (index < 0)
        return;
    makeCurrent(index);
    fillFromCurrent(PanelPath::SceneSelect);
    emit updateAttribute();
}

void DispItemPanel::onDeleteSelectItem(QGraphicsItem* item)
{
    // Once an entry is removed, a further report for the other half of its pair finds nothing and
    // ends here.
    const int index = indexOfItem(item);
    if (index < 0)
        return;
    // The canvas deletes what is selected; the other item of a pair would stay behind,
    // listed by no panel and saved in no theme, unless it is selected too.
    const PanelEntry& entry = m_entries.at(index);
    for (QGraphicsObject* half : {entry.item.data(), entry.partner.data()}) {
        if (half && static_cast<QGraphicsItem*>(half) != item && !half->isSelected())
            removeFromCanvas(half);
    }
    removeEntry(index, PanelPath::SceneDelete);
}

void DispItemPanel::deleteItem()
{
    deleteByMenu(PanelPath::MenuDelete);
}

void DispItemPanel::deleteItemAndSelectFirst()
{
    deleteByMenu(PanelPath::RebuiltMenuDelete);
}

void DispItemPanel::deleteByMenu(PanelPath path)
{
    // Works only when called through the action's signal: sender() gives the action, its parent
    // the button, and the button the entry.
    auto* action = qobject_cast<QAction*>(sender());
    auto* button = action ? qobject_cast<QPushButton*>(action->parent()) : nullptr;
    const int index = indexOfButton(button);
    if (index < 0)
        return;
    // The entry leaves the list before its items are deleted, so when their destroyed signals
    // arrive later, onItemDestroyed no longer finds it. The copy keeps the item pointers usable
    // below.
    const PanelEntry entry = m_entries.takeAt(index);
    removeFromCanvas(entry.item.data());
    removeFromCanvas(entry.partner.data());
    // The row that holds this button, whatever row the strip calls current: a menu opened
    // from the keyboard must not take another entry's row, or the "Add" row. The button's
    // own menu is still delivering this action, so the button goes once it has finished.
    const int row = m_strip->removeItemButton(button, ButtonDeletion::Deferred);
    DebugLog::write(QStringLiteral("listWidget row: ") + QString::number(row));
    m_current = -1;
    if (!m_entries.isEmpty()) {
        makeCurrent(0);
        fillFromCurrent(path);
    }
}

// The first entry becomes current, not a neighbour: removing index 2 of four leaves three with
// index 0 current. After the last entry goes, m_current stays -1 and the page is not refilled.
void DispItemPanel::removeEntry(int index, PanelPath path)
{
    const PanelEntry entry = m_entries.takeAt(index);
    m_strip->removeItemButton(entry.button, ButtonDeletion::Now);
    m_current = -1;
    if (!m_entries.isEmpty()) {
        makeCurrent(0);
        fillFromCurrent(path);
    }
}

void DispItemPanel::onItemDestroyed()
{
    // An item went without the panel being told (its canvas went, or someone deleted it):
    // its entry goes too, as if the canvas had deleted it.
    for (int i = m_entries.size() - 1; i >= 0; --i) {
        // Weak pointers are already cleared when destroyed is emitted, so the entry shows itself
        // as no longer alive. Going from the back keeps the indexes still to be visited valid
        // after a removal.
        if (!m_entries.at(i).isAlive())
            removeEntry(i, PanelPath::SceneDelete);
    }
}

void DispItemPanel::onSwitchToggled(bool on)
{
    DispScene* canvas = scene();
    if (!canvas)
        return;
    // Goes through the canvas's items of this kind, not through m_entries, so an item without an
    // entry is shown or hidden too.
    for (QGraphicsObject* item : traits().kindItems(*canvas))
        item->setVisible(on);
}

void DispItemPanel::setSwitch(bool on)
{
    // The checkbox emits toggled only when its state changes; setting the state it already has
    // does not touch the items' visibility.
    m_switch->setChecked(on);
}

// ---------------------------------------------------------------- canvases

void DispItemPanel::connectCanvasSignals(DispScene* canvas)
{
    if (!canvas)
        return;
    // The same canvas can be entered many times, and leaveScene does not disconnect it; without
    // unique connections each report would be handled once per visit.
    connect(canvas, &DispScene::currentSelectItem, this, &DispItemPanel::onCurrentSelectItem, Qt::UniqueConnection);
    connect(canvas, &DispScene::deleteSelectItem, this, &DispItemPanel::onDeleteSelectItem, Qt::UniqueConnection);
}

void DispItemPanel::storeInto(DispScene* canvas) const
{
    // The traits name the member of the canvas that holds this kind's record, so one body serves
    // every kind.
    PanelItemBlock& record = canvas->*traits().block;
    record.entries.clear();
    for (const PanelEntry& entry : m_entries) {
        if (!entry.isAlive())
            continue;
        record.entries.append(QVariant::fromValue(StoredPanelEntry::of(entry)));
    }
    // Counted from what was stored, not from m_entries: three entries with one item gone give 2.
    // The switch is recorded as on only if something was stored.
    record.itemCount = record.entries.size();
    record.switchedOn = record.itemCount > 0 && m_switch->isChecked();
}

void DispItemPanel::leaveScene()
{
    // Storing has to come first, because the lines below drop the entries it reads. The items
    // themselves stay on the canvas.
    if (DispScene* canvas = scene())
        storeInto(canvas);
    m_strip->removeAllItemButtons();
    m_entries.clear();
    m_current = -1;
}

void DispItemPanel::enterScene(DispScene* canvas)
{
    // The new canvas must be set before setSwitch below, since onSwitchToggled acts on scene() and
    // would otherwise show or hide items on the canvas just left.
    setEditedScene(canvas);
    connectCanvasSignals(canvas);
    if (!canvas)
        return;
    const PanelItemBlock& record = canvas->*traits().block;
    if (record.itemCount <= 0)
        return;
    QList<StoredPanelEntry> alive;
    for (const QVariant& value : record.entries) {
        if (!value.canConvert<StoredPanelEntry>())
            continue;
        const StoredPanelEntry stored = value.value<StoredPanelEntry>();
        // Items deleted, or moved off this canvas, since the panel left it are dropped.
        if (!isOn(stored.item.data(), canvas))
            continue;
        // A pair is rebuilt only if both halves are still on this canvas.
        if (stored.hadPartner && !isOn(stored.partner.data(), canvas))
            continue;
        if (alive.size() < traits().itemLimit)
            alive.append(stored);
    }
    if (alive.isEmpty())
        return;

    setSwitch(record.switchedOn);
    for (const StoredPanelEntry& stored : qAsConst(alive)) {
        // The buttons are new each time, as leaveScene removed the old ones with their rows.
        const PanelEntry entry = stored.toEntry(makeItemButton(ButtonOrigin::Rebuilt));
        m_strip->insertItemButton(entry.button);
        m_entries.append(entry);
        watchItems(entry);
        onEntryRebuilt(m_entries.last());
        // Run for each entry in turn, so the last one rebuilt ends up current.
        makeCurrent(m_entries.size() - 1);
    }
    fillFromCurrent(PanelPath::SwitchScene);
    // For these kinds the current button looks checked only while its item is visible. The entry
    // stays current either way, so its page and menu still refer to it.
    if (traits().rebuiltCheck == RebuiltCheck::FollowsVisibility) {
        const PanelEntry* current = currentEntry();
        current->button->setChecked(current->item && current->item->isVisible());
    }
}

void DispItemPanel::switchScene(DispScene* newScene)
{
    // The old canvas has to be parked before the new one is entered. Passing the canvas already
    // being edited stores its entries and rebuilds them from that record.
    leaveScene();
    enterScene(newScene);
}

void DispItemPanel::connectScene(DispScene* scene)
{
    switchScene(scene);
}

void DispItemPanel::setScene(DispScene* scene)
{
    switchScene(scene);
}

void DispItemPanel::clearItems()
{
    // Unlike leaveScene, this writes nothing into the canvas's record.
    m_strip->removeAllItemButtons();
    m_entries.clear();
    m_current = -1;
}

// ---------------------------------------------------------------- theme section

QByteArray DispItemPanel::saveData() const
{
    // These pointers go into m_entries, so the list must not change until the section is written.
    QList<const PanelEntry*> live;
    for (const PanelEntry& entry : m_entries) {
        if (entry.isAlive())
            live.append(&entry);
    }
    return ItemPanelSection::write(traits().sectionTag, m_switch->isChecked(), live,
                                   [this](QDataStream& out, const PanelEntry& entry) { writeGroup(out, entry); });
}

int DispItemPanel::sectionTag() const
{
    return traits().sectionTag;
}

QByteArray DispItemPanel::saveSection(const ThemeSaveContext&)
{
    return saveData();
}

void DispItemPanel::loadSection(const QByteArray& payload, const ThemeLoadContext&)
{
    loadData(payload);
}

void DispItemPanel::clearForLoad()
{
    clearItems();
}

bool DispItemPanel::loadData(const QByteArray& payload)
{
    // The bytes are read into plain values before any item is made. The last number is the room
    // left: with a limit of 20 and 3 entries present, it is 17.
    const ItemPanelSection::Read read =
        ItemPanelSection::read(payload, traits().sectionTag, traits().itemLimit, traits().itemLimit - m_entries.size(),
                               [this](StoredFields& fields) { return readGroup(fields); });
    // Nothing has been changed yet, so a refused section leaves the panel and the canvas as they
    // were.
    if (!read.headTaken)
        return false;

    // If no item gets made below, there is then no current entry, and the switch and the page are
    // left alone.
    m_current = -1;
    for (size_t g = 0; g < read.groups.size(); ++g) {
        const int before = m_entries.size();
        createNewItemBox();
        // createNewItemBox returns nothing, so an unchanged count is the sign that it made no
        // item. Going on would apply this group to an older entry.
        if (m_entries.size() == before)
            break;
        applyGroup(*read.groups[g], m_entries.last());
        // groupIndices[g] is the group's place in the section, which differs from g once a group
        // was refused: if group 1 of 0 to 2 was dropped, the second item made takes the ranks of
        // group 2. The division gives the ranks per group, so 6 ranks for 3 groups make 2 each.
        if (read.ranks)
            ItemPanelSection::takeSavedRanks(m_entries.last(), *read.ranks, read.groupIndices[g],
                                             read.ranks->size() / read.count);
    }
    // Done after the loop, when the ranks of all the items made here have been taken.
    if (read.ranks && scene())
        StackingOrder::restoreSavedRanks(*scene());
    if (currentEntry()) {
        // Set after the items are made, because adding the first one to an empty panel turns the
        // switch on; a section saved with the switch off has to hide them again.
        setSwitch(read.switchedOn);
        fillFromCurrent(PanelPath::SectionLoad);
    }
    // Brings the canvas's record up to date with the loaded entries right away, without waiting
    // for the panel to leave the canvas.
    if (!m_entries.isEmpty() && scene())
        storeInto(scene());
    return read.whole;
}
