#include "ItemSectionHead.h"

#include "ThemeSectionReader.h"
#include "ThemeSectionTag.h"
#include "ThemeSectionWriter.h"

namespace {

// Smallest stream forms of the field types (stream version 18).
constexpr int kString = 4;  // byte count of an empty string
constexpr int kPoint = 16;  // two doubles
constexpr int kRect = 32;   // four doubles
constexpr int kColor = 11;  // colour kind byte and five 16-bit values
constexpr int kFont = 4;    // at least the family's byte count
constexpr int kDouble = 8;
constexpr int kInt = 4;
constexpr int kBool = 1;
constexpr int kSize = 8;
constexpr int kBytes = 4;   // byte count of an empty byte array

} // namespace

void ItemSectionHead::write(ThemeSectionWriter& section) const
{
    section.stream() << enabled << qint32(count);
}

ItemSectionHead ItemSectionHead::read(ThemeSectionReader& reader, int tag)
{
    ItemSectionHead head;
    qint32 stored = 0;
    reader.stream() >> head.enabled >> stored;
    head.count = reader.boundedCount(stored, minGroupBytes(tag), limitFor(tag));
    return head;
}

int ItemSectionHead::limitFor(int tag)
{
    switch (tag) {
    case ThemeSectionTag::kCustomText:
    case ThemeSectionTag::kDateTime:
        return 5;
    case ThemeSectionTag::kSystemInfo:
    case ThemeSectionTag::kIcons:
    case ThemeSectionTag::kArcs:
    case ThemeSectionTag::kBars:
        return 20;
    default:
        return 0;
    }
}

int ItemSectionHead::minGroupBytes(int tag)
{
    // Field by field, in the order of each section's item group.
    switch (tag) {
    case ThemeSectionTag::kCustomText:
        return kString + kPoint + kColor + kFont + kString + kDouble + kInt;
    case ThemeSectionTag::kSystemInfo:
        return 2 * (kString + kPoint + kColor + kFont + kString + kDouble + kBool) + 4 * kInt;
    case ThemeSectionTag::kDateTime:
        return kString + kPoint + kColor + kFont + kString + kDouble + kInt;
    case ThemeSectionTag::kIcons:
        return kString + kPoint + kSize + kDouble + kString;
    case ThemeSectionTag::kArcs:
        return kString + kRect + kColor + kFont + kBytes + kDouble + kBool + 4 * kInt;
    case ThemeSectionTag::kBars:
        return kString + kRect + kBytes + kDouble + kBool + 4 * kInt;
    default:
        return 1;
    }
}
