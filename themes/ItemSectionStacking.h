#pragma once

#include <QList>

#include <optional>

class QDataStream;

// Where an item section's items stand in the canvas's stacking order, written after the
// section's last group. The groups keep their entry order (the order the items were
// made in), so without this a theme always came back stacked by section and by entry,
// whatever the user had raised or lowered. Readers of the format ignore the bytes after
// the last group they know, so themes carrying it still load as before elsewhere, and a
// theme without it (older, or made elsewhere) loads in the old order.
//
// Bytes: int32 mark, int32 count n, then n int32 ranks: one per item in group order, a
// pair's item before its partner; a higher rank stands above a lower one.
// Pure functions over a pinned stream (RecordStream); any thread.
class ItemSectionStacking
{
public:
    static void write(QDataStream& out, const QList<int>& ranks);

    // The ranks at the stream's position, for a section of groups groups, each of one item
    // or each of a pair; none when the mark is missing, the count fits neither, or the
    // bytes end first.
    static std::optional<QList<int>> read(QDataStream& in, int groups);

private:
    // Tells the ranks apart from bytes another writer may have put after the groups.
    static constexpr qint32 kMark = 0x7A6F7264;
};
