#pragma once

#include <QList>
#include <QVariant>

// One editor panel's state parked in a canvas while the panel edits another canvas: its
// on/off switch, its item count and one entry per item it manages. The entries are the
// panel's own values (an item, or a record of the item and the panel's settings for it);
// the canvas never reads them.
struct PanelItemBlock
{
    bool switchedOn = false;
    int itemCount = 0;
    QList<QVariant> entries;
};

// The name the editor panels know it by.
using ScenePanelRecord = PanelItemBlock;
