#pragma once
// A display's resolution list: at most 20 modes, one per size, sorted by width and then
// height, both falling. Written by the device thread while it handles an EDID; host threads
// read it under the device manager's USB-display lock.
#include <array>

namespace vexa {

struct ModeEntry {
    int width = 0;
    int height = 0;
    int refreshHz = 0;
};

class ModeList {
public:
    static constexpr int kMaxModes = 20;

    // Ignored when the list is full or already has this size (the rate is not compared).
    void add(const ModeEntry& mode);
    // Index of the first mode of this size, -1 when none.
    int find(int width, int height) const;
    void clear() { m_count = 0; }

    int count() const { return m_count; }
    const ModeEntry& at(int index) const { return m_modes[static_cast<std::size_t>(index)]; }
    const ModeEntry* data() const { return m_modes.data(); }

private:
    std::array<ModeEntry, kMaxModes> m_modes{};
    int m_count = 0;
};

} // namespace vexa
