#pragma once

// The tags that name the sections of a theme file, one per editor panel. Every other
// value belongs to no section and is skipped by readers.
namespace ThemeSectionTag {

constexpr int kCustomText = 129;
constexpr int kSystemInfo = 130;
constexpr int kDateTime = 131;
constexpr int kIcons = 132;
constexpr int kArcs = 133;
constexpr int kBars = 134;
constexpr int kBackground = 144;
constexpr int kCapture = 145;
// What a payload too short to hold a tag is given.
constexpr int kNone = -1;

// The order the sections are written in.
constexpr int kSaveOrder[] = {kCustomText, kSystemInfo, kDateTime, kIcons,
                              kArcs,       kBars,       kBackground, kCapture};

inline bool isKnown(int tag)
{
    for (int known : kSaveOrder) {
        if (known == tag)
            return true;
    }
    return false;
}

inline bool isItemSection(int tag)
{
    return tag >= kCustomText && tag <= kBars;
}

} // namespace ThemeSectionTag
