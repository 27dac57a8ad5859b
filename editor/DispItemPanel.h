#pragma once

#include "DispEditorPanel.h"
#include "PanelEntry.h"
#include "SectionGroup.h"
#include "ThemeSectionProvider.h"

#include <QByteArray>
#include <QList>
#include <QPointer>

#include <memory>

class DispScene;
class ItemStrip;
class QCheckBox;
class QDataStream;
class QGraphicsItem;
class QLabel;
class QPushButton;
class StoredFields;

// The body every item panel shares (arcs, bars, custom text, system information, date
// and time, icons): a header with the title and the on/off switch, a strip of item
// buttons ending in "Add", one entry per item, selection both ways between strip and
// canvas, deletion from the button's menu and from the canvas, the per-canvas records
// that let every device canvas keep its own items, and the theme section's items made
// and applied (its bytes are ItemPanelSection's). A panel kind adds its row of
// EditorPanelTraits, its property page and its section group codec through the
// protected hooks below.
//
// The theme library knows it as the ThemeSectionProvider of the kind's tag.
//
// Entries hold their items weakly: an item deleted behind the panel's back takes its
// entry with it, and a canvas record never hands back an item that is gone.
// GUI thread only.
class DispItemPanel : public DispEditorPanel, public ThemeSectionProvider
{
    Q_OBJECT

public:
    DispItemPanel(const EditorPanelTraits& traits, DispScene* scene, QWidget* parent = nullptr);
    ~DispItemPanel() override;

    // --- moving between device canvases
    // Parks the entries in the canvas being left and takes over those parked in newScene.
    void switchScene(DispScene* newScene);
    // A newly found panel device: as switchScene, and the canvas's selection and delete
    // signals reach this panel from now on.
    void connectScene(DispScene* scene);
    // Points the panel at another canvas (a device going, no device left, exit). The
    // entries are parked in the canvas being left first, as switchScene does, so none is
    // lost or left pointing at a freed item.
    void setScene(DispScene* scene);
    // Drops every entry and button; the items stay on the canvas.
    void clearItems();

    void retranslateUi() override;

    // The property page, made with the panel: the first call hands it over to the caller
    // (the home page's property tabs), later calls return it again while it lives. Null
    // for a panel without a page.
    QWidget* createEditWidget() override;

    // --- theme section
    // The whole section, length included: tag, switch, count and one group per entry
    // whose item still exists (the count is always the number of groups written).
    QByteArray saveData() const;
    // Reads a section payload (tag first): checks the tag and the switch byte, reads every
    // group into plain values with each field checked, then makes one item per group as
    // "Add" does and applies the group to it. A group with a field out of range is refused
    // whole (one log line names the section, the group and the field) and the groups after
    // it are still read; the reading stops at the panel's limit and where the bytes end or
    // break. Fonts written in the version-19 layout are recognised (ItemPanelSection).
    // True when every group was taken.
    bool loadData(const QByteArray& payload);

    // --- the theme library's view (ThemeSectionProvider)
    int sectionTag() const override;
    // saveData(); the panel copies no media.
    QByteArray saveSection(const ThemeSaveContext& context) override;
    // loadData(payload).
    void loadSection(const QByteArray& payload, const ThemeLoadContext& context) override;
    // clearItems(): the library has taken the theme's items off the canvas.
    void clearForLoad() override;

    // --- state, for the home page and tests
    int itemCount() const;
    const PanelEntry& entryAt(int index) const;
    // The current entry's index, -1 when there is none.
    int currentIndex() const;
    bool isSwitchedOn() const;
    QCheckBox* switchBox() const;
    QLabel* titleLabel() const;
    ItemStrip* strip() const;

public slots:
    // "Add": asks to become the active panel, then makes one item unless at the limit.
    void createNewItemBox();
    // An item button was clicked (the sender).
    void itemButtonsSlot();
    // The canvas reports a press on item.
    void onCurrentSelectItem(QGraphicsItem* item);
    // The canvas is about to delete item (Delete key).
    void onDeleteSelectItem(QGraphicsItem* item);
    // "Delete" in the menu of a button made by "Add" / rebuilt by switchScene.
    void deleteItem();
    void deleteItemAndSelectFirst();

protected:
    // Makes one item of the kind on the edited canvas, through its factory, with the
    // kind's defaults; null when none can be made.
    virtual QGraphicsObject* makeItem() = 0;
    // Kinds whose entries hold a pair of items make the second one (PanelEntry::partner)
    // here, just before makeItem. It is watched, shown and hidden by the switch and
    // deleted with the entry like the item. Base: none.
    virtual QGraphicsObject* makePartner();
    // A new entry has become current (Add); the panel sets what it keeps for it.
    virtual void onEntryAdded(PanelEntry& entry);
    // An entry rebuilt from a canvas record takes back what the item alone knows.
    virtual void onEntryRebuilt(PanelEntry& entry);
    // Fills the given rows of the property page from the entry; changes neither the
    // entry nor its item.
    virtual void fillPage(const PanelEntry& entry, PageRows rows) = 0;
    // The section group of one entry.
    virtual void writeGroup(QDataStream& out, const PanelEntry& entry) const = 0;
    // One group in plain values, read and checked through fields; null when a field failed.
    virtual std::unique_ptr<SectionGroup> readGroup(StoredFields& fields) const = 0;
    // Applies a group to the entry "Add" has just made for it.
    virtual void applyGroup(const SectionGroup& group, PanelEntry& entry) = 0;
    // Sets the page's own translated texts again (language change).
    virtual void retranslatePage();

    PanelEntry* currentEntry();
    // Whether a stored object name belongs to this kind.
    bool acceptsItemName(const QString& name) const;
    // The panel keeps its page until createEditWidget hands it over.
    void setPage(QWidget* page);
    QWidget* page() const;

private slots:
    void onSwitchToggled(bool on);
    void onItemDestroyed();

private:
    enum class ButtonOrigin { Added, Rebuilt };

    QPushButton* makeItemButton(ButtonOrigin origin);
    void showMenuOf(QPushButton* button, const QPoint& pos);
    void deleteByMenu(PanelPath path);
    int indexOfButton(const QPushButton* button) const;
    int indexOfItem(const QGraphicsItem* item) const;
    // Takes the entry out, with its button and row; the first remaining entry becomes
    // current with its button checked and the page filled for the path.
    void removeEntry(int index, PanelPath path);
    void makeCurrent(int index);
    void fillFromCurrent(PanelPath path);
    void watchItems(const PanelEntry& entry);
    void storeInto(DispScene* canvas) const;
    void leaveScene();
    void enterScene(DispScene* canvas);
    void connectCanvasSignals(DispScene* canvas);
    void setSwitch(bool on);

    QLabel* m_title = nullptr;
    QCheckBox* m_switch = nullptr;
    ItemStrip* m_strip = nullptr;
    QList<PanelEntry> m_entries;
    int m_current = -1;
    QPointer<QWidget> m_page;
    bool m_pageHandedOver = false;
};
