/*
 * Keeps a fixed array of modes in order by inserting each new size at its place.
 */
#include "ModeList.h"

namespace vexa {

void ModeList::add(const ModeEntry& mode)
{
    if (m_count >= kMaxModes || find(mode.width, mode.height) >= 0)
        return;
    int at = 0;
    while (at < m_count) {
        const ModeEntry& m = m_modes[static_cast<std::size_t>(at)];
        // Sizes never tie here, as find() ruled out duplicates. Adding 1280 x 1024 to 1920 x 1080,
        // 1280 x 720 stops at index 1.
        if (m.width < mode.width || (m.width == mode.width && m.height < mode.height))
            break;
        ++at;
    }
    // Runs from the end so that no entry is overwritten before it moves.
    for (int i = m_count; i > at; --i)
        m_modes[static_cast<std::size_t>(i)] = m_modes[static_cast<std::size_t>(i - 1)];
    m_modes[static_cast<std::size_t>(at)] = mode;
    ++m_count;
}

int ModeList::find(int width, int height) const
{
    for (int i = 0; i < m_count; ++i) {
        if (m_modes[static_cast<std::size_t>(i)].width == width && m_modes[static_cast<std::size_t>(i)].height == height)
            return i;
    }
    return -1;
}

} // namespace vexa
