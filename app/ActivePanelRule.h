#pragma once

#include "EditorPanelTraits.h"

#include <QString>

#include <array>
#include <optional>

// Which editor panel is the active one. One of the six item panels and one of the
// background and capture pair are marked pressed, and the property tabs show the active
// panel's page. A row click in the panel list and a panel's updateAttribute lead to the
// same outcome: the chosen panel is pressed, the other panels of its group are released,
// the panels of the other group keep their state, and the property tab is the kind's.
// Pure; any thread.
class ActivePanelRule
{
public:
    static constexpr int kPanelCount = 8;

    // The panel list's row text of each kind ("backgroundDisplay" ... "captureDisplay").
    static QString rowText(EditorPanelKind kind);
    // The kind a row text names; none for any other text.
    static std::optional<EditorPanelKind> kindOfRow(const QString& rowText);
    // The property tab showing the kind's page (0 background ... 7 capture area).
    static int propertyTab(EditorPanelKind kind);
    // The background and capture panels form a pair of their own.
    static bool isSurface(EditorPanelKind kind);
    // The pressed state of panel after activated became the active one.
    static bool pressedAfter(EditorPanelKind activated, EditorPanelKind panel, bool wasPressed);
    // The eight kinds in property-tab order.
    static const std::array<EditorPanelKind, kPanelCount>& allKinds();
};
