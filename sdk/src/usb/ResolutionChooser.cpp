/*
 * Turns a picture size into an output size and timing code. decide answers the composite port
 * itself, then passes other sizes to a direct row lookup in replace mode or to the mode list
 * otherwise. Each successful path ends in pick, and a failed one returns -1 with the choice
 * untouched.
 */
#include "ResolutionChooser.h"

#include "TimingTables.h"

namespace vexa {

namespace {

constexpr int kReplaceMode = 1;

int pick(int width, int height, uint8_t code, OutputChoice* choice)
{
    choice->width = width;
    choice->height = height;
    choice->code = code;
    return 0;
}

} // namespace

ResolutionChooser::ResolutionChooser(const TimingFinder& finder, const ModeList& modes, int videoPort, int mode)
    : m_finder(finder)
    , m_modes(modes)
    , m_videoPort(videoPort)
    , m_mode(mode)
{
}

int ResolutionChooser::decide(int width, int height, OutputChoice* choice) const
{
    // Tested before the size check, so the composite port gets 720x480 with code 2 even for a zero
    // size.
    if (m_videoPort == kCompositePort)
        return pick(720, 480, 2, choice);
    if (width <= 0 || height <= 0)
        return -1;
    if (m_mode == kReplaceMode)
        return decideReplace(width, height, choice);
    return decideFromModes(width, height, choice);
}

int ResolutionChooser::decideReplace(int width, int height, OutputChoice* choice) const
{
    // A row that rounds to 60 Hz wins over an earlier row of the same size at another rate.
    const TimingRow* row = m_finder.findExact(width, height, 60);
    if (!row)
        row = m_finder.find(width, height);
    if (!row)
        return -1;
    return pick(width, height, row->code, choice);
}

int ResolutionChooser::decideFromModes(int width, int height, OutputChoice* choice) const
{
    if (m_modes.count() <= 0)
        return -1;
    if (m_modes.find(width, height) >= 0) {
        const TimingRow* row = m_finder.find(width, height);
        if (row)
            return pick(width, height, row->code, choice);
    }
    // The largest listed mode that has a timing row; a mode from the established timings
    // or the extension-count rule may have none and can never be programmed.
    int first = -1;
    const TimingRow* firstRow = nullptr;
    for (int i = 0; i < m_modes.count() && !firstRow; ++i) {
        firstRow = m_finder.find(m_modes.at(i).width, m_modes.at(i).height);
        first = i;
    }
    if (!firstRow)
        return -1;
    const ModeEntry& largest = m_modes.at(first);
    if (width > largest.width || height > largest.height)
        return pick(largest.width, largest.height, firstRow->code, choice);

    uint8_t code = firstRow->code;
    // Later modes are tried while the picture still fits, and the last one with a row gives the
    // code. With 1920x1080, 1280x720 and 800x600 listed and all built-in rows in reach, a 1000x700
    // picture takes code 79 from 1280x720 but keeps its own size.
    for (int i = first + 1; i < m_modes.count(); ++i) {
        const ModeEntry& m = m_modes.at(i);
        if (width > m.width || height > m.height)
            break;
        const TimingRow* row = m_finder.find(m.width, m.height);
        if (row)
            code = row->code;
    }
    return pick(width, height, code, choice);
}

} // namespace vexa
