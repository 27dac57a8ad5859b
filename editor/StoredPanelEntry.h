#pragma once

#include "PanelEntry.h"

#include <QMetaType>

// What a canvas keeps of one PanelEntry while its panel edits another canvas: the items
// and the panel's values, without the button (the maximum comes back from the item).
// Stored in ScenePanelRecord::entries as a QVariant; the items stay weakly held, so an
// item deleted meanwhile is dropped when the panel comes back.
struct StoredPanelEntry
{
    QPointer<QGraphicsObject> item;
    QPointer<QGraphicsObject> partner;
    bool hadPartner = false;
    int sensorKind = 0;
    std::array<int, 3> further = PanelEntry::kDefaultFurther;
    int formatIndex = 0;
    QString mediaPath;
};

Q_DECLARE_METATYPE(StoredPanelEntry)
