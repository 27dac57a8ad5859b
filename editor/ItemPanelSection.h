#pragma once

#include "PanelEntry.h"
#include "SectionGroup.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QDataStream;
class StoredFields;

// An item panel's theme section as bytes. Written: the length, the tag, the switch, the
// count and one group per entry through the kind's codec, then the items' stacking
// ranks. Read from a file of unknown origin: into plain values first, the head checked,
// each group read whole and checked, a group with a field out of range refused alone and
// the groups after it still read; the reading stops at the panel's room and where the
// bytes end or break. The panel makes the items and applies the groups.
// Pure functions over the entries and bytes given; GUI thread (the entries' items).
class ItemPanelSection
{
public:
    using GroupWriter = std::function<void(QDataStream& out, const PanelEntry& entry)>;
    // One group in plain values, read and checked through fields; null when a field failed.
    using GroupReader = std::function<std::unique_ptr<SectionGroup>(StoredFields& fields)>;

    // A section read, before anything of it is applied.
    struct Read
    {
        // False: the head was refused (logged) and nothing else was read.
        bool headTaken = false;
        bool switchedOn = false;
        // The groups the head declares.
        int count = 0;
        std::vector<std::unique_ptr<SectionGroup>> groups;
        // Each taken group's place in the section.
        std::vector<int> groupIndices;
        // The items' stacking ranks, when every group was read or stepped over and they follow.
        std::optional<QList<int>> ranks;
        // Every group was taken.
        bool whole = true;
    };

    // The whole section, length included, for the live entries (whose items still exist).
    static QByteArray write(int tag, bool switchedOn, const QList<const PanelEntry*>& live,
                            const GroupWriter& writeGroup);
    // A section payload (tag first) for a panel of the kind's tag and item limit, with room
    // for that many more items. Fonts written in the version-19 layout are recognised.
    static Read read(const QByteArray& payload, int tag, int itemLimit, int room, const GroupReader& readGroup);

    // Gives the entry's items the ranks the section stored for its group.
    static void takeSavedRanks(const PanelEntry& entry, const QList<int>& ranks, int group, int perGroup);

private:
    // One group read at the stream's position, tried with fonts in the version-18 layout
    // and then in the version-19 one; the stream is left after the reading that was taken
    // (or, for a refused group, the one that read furthest without breaking). Null, with
    // the field that refused it in *failedField, when neither reading passes.
    static std::unique_ptr<SectionGroup> readCheckedGroup(QDataStream& in, const GroupReader& readGroup,
                                                          QString* failedField);
    // Each entry's items' ranks in the canvas's stacking order, a pair's item first.
    static QList<int> stackingRanksOf(const QList<const PanelEntry*>& entries);
};
