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

    static StoredPanelEntry of(const PanelEntry& entry)
    {
        StoredPanelEntry stored;
        stored.item = entry.item;
        stored.partner = entry.partner;
        stored.hadPartner = entry.hadPartner;
        stored.sensorKind = entry.sensorKind;
        stored.further = entry.further;
        stored.formatIndex = entry.formatIndex;
        stored.mediaPath = entry.mediaPath;
        return stored;
    }

    // The entry again, with a new button.
    PanelEntry toEntry(QPushButton* button) const
    {
        PanelEntry entry;
        entry.button = button;
        entry.item = item;
        entry.partner = partner;
        entry.hadPartner = hadPartner;
        entry.sensorKind = sensorKind;
        entry.further = further;
        entry.formatIndex = formatIndex;
        entry.mediaPath = mediaPath;
        return entry;
    }
};

Q_DECLARE_METATYPE(StoredPanelEntry)
