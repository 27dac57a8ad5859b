#include "EditorPanelTraits.h"

#include "DispBarBox.h"
#include "DispIconBox.h"
#include "DispScene.h"
#include "DispSystemInfoBox.h"
#include "DispTextWidget.h"
#include "DispWidget.h"
#include "ThemeSectionTag.h"

namespace {

// A finder's items without its null entries (a name of the kind on an item of another
// type).
template <class T>
QList<QGraphicsObject*> nonNull(const QList<T*>& items)
{
    QList<QGraphicsObject*> found;
    for (T* item : items) {
        if (item)
            found.append(item);
    }
    return found;
}

QList<QGraphicsObject*> arcKindItems(const DispScene& canvas)
{
    return nonNull(canvas.arcItems());
}

QList<QGraphicsObject*> barKindItems(const DispScene& canvas)
{
    return nonNull(canvas.barItems());
}

QList<QGraphicsObject*> textKindItems(const DispScene& canvas)
{
    return nonNull(canvas.textItems());
}

QList<QGraphicsObject*> dataKindItems(const DispScene& canvas)
{
    return nonNull(canvas.dataItems());
}

QList<QGraphicsObject*> dateKindItems(const DispScene& canvas)
{
    return nonNull(canvas.dateItems());
}

QList<QGraphicsObject*> iconKindItems(const DispScene& canvas)
{
    return nonNull(canvas.iconItems());
}

QList<QGraphicsObject*> backgroundKindItems(const DispScene& canvas)
{
    QGraphicsObject* item = canvas.findItem(QStringLiteral("image_background"));
    return item ? QList<QGraphicsObject*>{item} : QList<QGraphicsObject*>();
}

// The background panel has no entries and no page rows to fill.
constexpr std::array<PageRows, size_t(PanelPath::Count)> kFillNothing = {
    kNoRows, kNoRows, kNoRows, kNoRows, kNoRows, kNoRows, kNoRows, kNoRows};

// The icon page's path field shows the item's path on the editor's own paths, the
// entry's after a canvas switch or a load; every path shows the current icon's opacity.
constexpr PageRows kIconItemPath = DispIconBox::RowItemPath | DispIconBox::RowOpacity;
constexpr PageRows kIconEntryPath = DispIconBox::RowEntryPath | DispIconBox::RowOpacity;
constexpr std::array<PageRows, size_t(PanelPath::Count)> kFillIcons = {
    kIconItemPath,  // Add
    kIconItemPath,  // ButtonClick
    kIconItemPath,  // SceneSelect
    kIconItemPath,  // SceneDelete
    kIconItemPath,  // MenuDelete
    kIconItemPath,  // RebuiltMenuDelete
    kIconEntryPath, // SwitchScene
    kIconEntryPath, // SectionLoad
};

// Every path fills the whole page: after "Add" and after a deletion too, so the page never
// shows another entry's values while its edits go to the current one.
constexpr std::array<PageRows, size_t(PanelPath::Count)> kFillEverything = {
    kAllRows, kAllRows, kAllRows, kAllRows, kAllRows, kAllRows, kAllRows, kAllRows};

// The same for the system information panel, whose colour, font and opacity come from the
// value item, and from the name item after a canvas switch and a section load.
constexpr PageRows kFromValueItem = DispSystemInfoBox::kRowsFromValueItem;
constexpr std::array<PageRows, size_t(PanelPath::Count)> kFillPairs = {
    kFromValueItem, // Add
    kFromValueItem, // ButtonClick
    kFromValueItem, // SceneSelect
    kFromValueItem, // SceneDelete
    kFromValueItem, // MenuDelete
    kFromValueItem, // RebuiltMenuDelete
    kAllRows,       // SwitchScene
    kAllRows,       // SectionLoad
};

// One row per panel kind; later panels add theirs.
const EditorPanelTraits kPanelTraits[] = {
    {
        EditorPanelKind::Background,
        ThemeSectionTag::kBackground,
        1,
        "backgroundDisplay",
        0,
        "DispBackgroundBox",
        "dispbackgroundbox",
        "Background Display",
        ":/images/home/vedio_bg.png",
        ":/images/home/vedio_bg_pressed.png",
        "image",
        ":/images/home/bg_picture.png",
        ":/images/home/bg_picture_pressed.png",
        "image_background",
        StripKind::List,
        SelectionMatch::ParentItem,
        NewItemVisibility::Visible,
        RebuiltCheck::FollowsVisibility,
        nullptr, // one record of its own in each canvas, not an item block
        backgroundKindItems,
        kFillNothing,
    },
    {
        EditorPanelKind::CustomText,
        ThemeSectionTag::kCustomText,
        5,
        "customText",
        1,
        "DispCustomTextBox",
        "dispcustomtextbox",
        "Custom Text",
        ":/images/home/mode_bg.png",
        ":/images/home/mode_bg_pressed.png",
        "Text",
        ":/images/home/text.png",
        ":/images/home/text_pressed.png",
        "text_",
        StripKind::Box,
        SelectionMatch::ItemItself,
        NewItemVisibility::FollowsSwitch,
        RebuiltCheck::StaysChecked,
        &DispScene::customTextBlock,
        textKindItems,
        kFillEverything,
    },
    {
        EditorPanelKind::SystemInfo,
        ThemeSectionTag::kSystemInfo,
        20,
        "systemSensor",
        2,
        "DispSystemInfoBox",
        "dispsysteminfobox",
        "System Info",
        ":/images/home/mode_bg.png",
        ":/images/home/mode_bg_pressed.png",
        "Sensor",
        ":/images/home/data.png",
        ":/images/home/data_pressed.png",
        "data_",
        StripKind::List,
        SelectionMatch::ParentItem,
        NewItemVisibility::FollowsSwitch,
        RebuiltCheck::StaysChecked,
        &DispScene::systemInfoBlock,
        dataKindItems,
        kFillPairs,
    },
    {
        EditorPanelKind::DateTime,
        ThemeSectionTag::kDateTime,
        5,
        "timeDisplay",
        3,
        "DispTimeBox",
        "disptimebox",
        "Date Display",
        ":/images/home/mode_bg.png",
        ":/images/home/mode_bg_pressed.png",
        "Date",
        ":/images/home/date.png",
        ":/images/home/date_pressed.png",
        "date_",
        StripKind::Box,
        SelectionMatch::ParentItem,
        NewItemVisibility::FollowsSwitch,
        RebuiltCheck::StaysChecked,
        &DispScene::dateTimeBlock,
        dateKindItems,
        kFillEverything,
    },
    {
        EditorPanelKind::Icon,
        ThemeSectionTag::kIcons,
        20,
        "iconDisplay",
        4,
        "DispIconBox",
        "dispiconbox",
        "ICO Display",
        ":/images/home/mode_bg.png",
        ":/images/home/mode_bg_pressed.png",
        "ICO",
        ":/images/home/bg_picture.png",
        ":/images/home/bg_picture_pressed.png",
        "image_ico",
        StripKind::List,
        SelectionMatch::ParentItem,
        NewItemVisibility::FollowsSwitch,
        RebuiltCheck::StaysChecked,
        &DispScene::iconBlock,
        iconKindItems,
        kFillIcons,
    },
    {
        EditorPanelKind::Arc,
        ThemeSectionTag::kArcs,
        20,
        "arcDisplay",
        5,
        "DispArcBox",
        "disparcbox",
        "Arc Display",
        ":/images/home/mode_bg.png",
        ":/images/home/mode_bg_pressed.png",
        "Arc",
        ":/images/home/arc.png",
        ":/images/home/arc_pressed.png",
        "arc_",
        StripKind::List,
        SelectionMatch::ParentItem,
        NewItemVisibility::Visible,
        RebuiltCheck::FollowsVisibility,
        &DispScene::arcBlock,
        arcKindItems,
        kFillEverything,
    },
    {
        EditorPanelKind::Bar,
        ThemeSectionTag::kBars,
        20,
        "barDisplay",
        6,
        "DispBarBox",
        "dispbarbox",
        "Bar Display",
        ":/images/home/mode_bg.png",
        ":/images/home/mode_bg_pressed.png",
        "Bar",
        ":/images/home/bar.png",
        ":/images/home/bar_pressed.png",
        "progress_bar_",
        StripKind::List,
        SelectionMatch::ParentItem,
        NewItemVisibility::Visible,
        RebuiltCheck::FollowsVisibility,
        &DispScene::barBlock,
        barKindItems,
        kFillEverything,
    },
    {
        // The capture-area panel keeps one item of its own and no entries.
        EditorPanelKind::Capture,
        ThemeSectionTag::kCapture,
        1,
        "captureDisplay",
        7,
        "DispCaptureBox",
        "dispcapturebox",
        "Capture Display",
        ":/images/home/capture_bg.png",
        ":/images/home/capture_bg_pressed.png",
        "",
        "",
        "",
        "screen_capture",
        StripKind::Box,
        SelectionMatch::ItemItself,
        NewItemVisibility::Visible,
        RebuiltCheck::StaysChecked,
        nullptr,
        nullptr,
        {kNoRows, kNoRows, kNoRows, kNoRows, kNoRows, kNoRows, kNoRows, kNoRows},
    },
};

} // namespace

const EditorPanelTraits* EditorPanelTraits::find(EditorPanelKind kind)
{
    for (const EditorPanelTraits& traits : kPanelTraits) {
        if (traits.kind == kind)
            return &traits;
    }
    return nullptr;
}
