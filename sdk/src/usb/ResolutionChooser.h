#pragma once
// Chooses the output size and timing code for the picture size a host announces. Runs on
// the host thread inside SetVideoParam; reads the mode list and rows it is given.
#include "ModeList.h"
#include "TimingFinder.h"

#include <cstdint>

namespace vexa {

struct OutputChoice {
    int width = 0;
    int height = 0;
    uint8_t code = 0;
};

class ResolutionChooser {
public:
    static constexpr int kCompositePort = 4;

    ResolutionChooser(const TimingFinder& finder, const ModeList& modes, int videoPort, int mode);

    // 0 with choice set, -1 when no timing fits.
    int decide(int width, int height, OutputChoice* choice) const;

private:
    int decideReplace(int width, int height, OutputChoice* choice) const;
    int decideFromModes(int width, int height, OutputChoice* choice) const;

    const TimingFinder& m_finder;
    const ModeList& m_modes;
    int m_videoPort;
    int m_mode;
};

} // namespace vexa
