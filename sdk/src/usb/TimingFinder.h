#pragma once
// Finds the output timing row for a size or a video code: custom rows first (from the host's
// start configuration or the chip's flash), then the built-in table from the chip's native
// index on. Used by the device thread (EDID handling) and by host threads (output choice);
// it only reads the rows it was given.
#include "TimingRow.h"

#include <cstdint>

namespace vexa {

class TimingFinder {
public:
    static constexpr int kMaxCustomRows = 16;

    // customRows must outlive the finder; customCount is clamped to 0..kMaxCustomRows.
    TimingFinder(const TimingRow* customRows, int customCount, int nativeIndex);

    // The row of a size, the rate not compared; nullptr when the chip cannot drive it.
    const TimingRow* find(int width, int height) const;

    // The row whose code equals a CEA short video descriptor byte (compared whole): custom
    // rows, then the catalogue from the native index on; nullptr when none has it.
    const TimingRow* findByCode(uint8_t code) const;

    // The first row of exactly this size whose rate rounds to refreshHz: custom rows, then the
    // built-in table from the native index on.
    const TimingRow* findExact(int width, int height, int refreshHz) const;

    int nativeIndex() const { return m_nativeIndex; }
    int customCount() const { return m_customCount; }
    const TimingRow& customRow(int index) const { return m_customRows[index]; }

private:
    const TimingRow* m_customRows;
    int m_customCount;
    int m_nativeIndex;
};

} // namespace vexa
