#pragma once

class ThemeSectionReader;
class ThemeSectionWriter;

// The head the six item sections (129..134) share after their tag: the panel's on/off
// switch and the number of item groups that follow.
//   writer: ThemeSectionWriter section(tag); ItemSectionHead{on, n}.write(section); groups...
//   reader: ThemeSectionReader reader(payload); auto head = ItemSectionHead::read(reader, tag);
//           for (int i = 0; i < head.count && reader.ok(); ++i) { read one group }
// The count read back is already bounded by the panel's limit and by the groups the
// payload could still hold, so a damaged count never drives a long loop.
// GUI thread.
struct ItemSectionHead
{
    bool enabled = false;
    int count = 0;

    void write(ThemeSectionWriter& section) const;
    static ItemSectionHead read(ThemeSectionReader& reader, int tag);

    // Most items a panel keeps: 5 custom texts or date items, 20 of the other kinds.
    static int limitFor(int tag);
    // The fewest bytes one group of that section can take in the stream (empty strings, a
    // font with an empty family); a count is never taken above bytes left / this.
    static int minGroupBytes(int tag);
};
