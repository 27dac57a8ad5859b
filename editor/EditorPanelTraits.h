#pragma once

#include "PanelItemBlock.h"

#include <QList>
#include <QtGlobal>

#include <array>

class DispScene;
class QGraphicsObject;

// The eight editor panels, in the order the home page lists their property tabs.
enum class EditorPanelKind { Background, CustomText, SystemInfo, DateTime, Icon, Arc, Bar, Capture };

// Where the item buttons stand: a list widget with "newButton" rows before an "addButton"
// row, or a row of buttons ending in "Add" and a stretch.
enum class StripKind { List, Box };

// What the canvas reports for a press on one of the panel's items: the proxy inside an
// item that hosts a widget (match its parent item), or the item itself (text items).
enum class SelectionMatch { ParentItem, ItemItself };

enum class NewItemVisibility { Visible, FollowsSwitch };

// Whether the current button rebuilt by switchScene shows checked only while its item is
// visible, or stays checked.
enum class RebuiltCheck { FollowsVisibility, StaysChecked };

// The ways an entry becomes current; each panel fills a different part of its property
// page on each.
enum class PanelPath {
    Add,
    ButtonClick,
    SceneSelect,
    SceneDelete,
    MenuDelete,        // "Delete" on a button made by "Add"
    RebuiltMenuDelete, // "Delete" on a button rebuilt by switchScene
    SwitchScene,
    SectionLoad,
    Count
};

// Rows of a property page, as bits the panel itself defines; the table says which rows
// each path refills.
using PageRows = quint32;
constexpr PageRows kNoRows = 0;
constexpr PageRows kAllRows = ~PageRows(0);

// What sets one editor panel kind apart from the others. The panels share one body
// (DispEditorPanel, DispItemPanel); everything that differs between them and is not
// their own page or section group lives in this table.
struct EditorPanelTraits
{
    EditorPanelKind kind;
    // Theme section tag and the most items the panel makes.
    int sectionTag;
    int itemLimit;
    // The home page's names for the panel: its row in the panel list, its property tab.
    const char* itemTypeName;
    int propertyTab;
    // Texts are translated in the class's own context when made and in the fixed context
    // on a language change.
    const char* classContext;
    const char* languageContext;
    const char* headerTitle;
    const char* headerImage;
    const char* headerPressedImage;
    // The item buttons: caption (not translated) and pictures.
    const char* itemCaption;
    const char* itemImage;
    const char* itemPressedImage;
    // The object-name prefix a stored item name must carry.
    const char* itemNamePrefix;
    StripKind strip;
    SelectionMatch selectionMatch;
    NewItemVisibility newItemVisibility;
    RebuiltCheck rebuiltCheck;
    // The canvas's record kept for this panel; null for the background panel, which keeps
    // its own fields in the canvas.
    PanelItemBlock DispScene::*block;
    // The canvas items the on/off switch shows and hides.
    QList<QGraphicsObject*> (*kindItems)(const DispScene& canvas);
    // Which page rows each path refills, indexed by PanelPath.
    std::array<PageRows, size_t(PanelPath::Count)> fill;

    PageRows fillFor(PanelPath path) const { return fill[size_t(path)]; }

    // The row of the table for a kind; null for a kind whose panel is not built yet.
    static const EditorPanelTraits* find(EditorPanelKind kind);
};
