#include "EditorPanelTraits.h"

#include "DispScene.h"
#include "DispWidget.h"
#include "ThemeSectionTag.h"

namespace {

QList<QGraphicsObject*> arcKindItems(const DispScene& canvas)
{
    QList<QGraphicsObject*> found;
    for (DispWidget* item : canvas.arcItems()) {
        if (item)
            found.append(item);
    }
    return found;
}

// One row per panel kind; later panels add theirs.
const EditorPanelTraits kPanelTraits[] = {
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
        {
            kNoRows,  // Add: only "Max Value:", which the panel sets itself
            kAllRows, // ButtonClick
            kAllRows, // SceneSelect
            kAllRows, // SceneDelete
            kNoRows,  // MenuDelete
            kAllRows, // RebuiltMenuDelete
            kAllRows, // SwitchScene
            kAllRows, // SectionLoad
        },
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
