/*
 * A single constant table ties each editor panel kind to its row text and, by position, to its
 * property tab. The lookups in either direction walk that table, so moving a row also moves the
 * kind's tab. The pressed-state rule does not use the table: it compares the groups of the two
 * kinds.
 */
#include "ActivePanelRule.h"

namespace {

struct PanelRow
{
    EditorPanelKind kind;
    const char* rowText;
};

// In property-tab order: the index of a row is the kind's property tab.
constexpr std::array<PanelRow, ActivePanelRule::kPanelCount> kRows{{
    {EditorPanelKind::Background, "backgroundDisplay"},
    {EditorPanelKind::CustomText, "customText"},
    {EditorPanelKind::SystemInfo, "systemSensor"},
    {EditorPanelKind::DateTime, "timeDisplay"},
    {EditorPanelKind::Icon, "iconDisplay"},
    {EditorPanelKind::Arc, "arcDisplay"},
    {EditorPanelKind::Bar, "barDisplay"},
    {EditorPanelKind::Capture, "captureDisplay"},
}};

} // namespace

QString ActivePanelRule::rowText(EditorPanelKind kind)
{
    // propertyTab answers 0 for a kind it does not find, so the index stays inside the table.
    return QString::fromLatin1(kRows[size_t(propertyTab(kind))].rowText);
}

std::optional<EditorPanelKind> ActivePanelRule::kindOfRow(const QString& rowText)
{
    for (const PanelRow& row : kRows) {
        if (rowText == QLatin1String(row.rowText))
            return row.kind;
    }
    return std::nullopt;
}

int ActivePanelRule::propertyTab(EditorPanelKind kind)
{
    for (size_t tab = 0; tab < kRows.size(); ++tab) {
        if (kRows[tab].kind == kind)
            return int(tab);
    }
    return 0;
}

bool ActivePanelRule::isSurface(EditorPanelKind kind)
{
    return kind == EditorPanelKind::Background || kind == EditorPanelKind::Capture;
}

bool ActivePanelRule::pressedAfter(EditorPanelKind activated, EditorPanelKind panel, bool wasPressed)
{
    if (panel == activated)
        return true;
    // With Arc activated, a pressed Bar is released because both are outside the pair, while a
    // pressed Capture falls through and stays pressed.
    if (isSurface(panel) == isSurface(activated))
        return false;
    return wasPressed;
}

const std::array<EditorPanelKind, ActivePanelRule::kPanelCount>& ActivePanelRule::allKinds()
{
    // Built on the first call, which C++ makes thread-safe; the returned reference stays valid
    // afterwards.
    static const std::array<EditorPanelKind, kPanelCount> kinds = [] {
        std::array<EditorPanelKind, kPanelCount> all{};
        for (size_t tab = 0; tab < kRows.size(); ++tab)
            all[tab] = kRows[tab].kind;
        return all;
    }();
    return kinds;
}
