#pragma once

#include "HardwareFacts.h"
#include "SensorReading.h"

#include <QString>
#include <QVector>

#include <array>
#include <optional>

// What the system information view decides without widgets, as pure functions for table
// tests: which reading each of the six tiles shows by default, which one it shows at
// start given the stored choice, and how a value is shown on a tile.
//
// Tiles are numbered 1 to 6: CPU temperature, clock and load; GPU temperature, clock and
// load. Threads: any (no state).
class SystemInfoTileRules
{
public:
    static constexpr int kTileCount = 6;
    // The position of a tile that has no reading: its rule matched nothing, so it shows an
    // empty value and bar rather than whatever reading happens to come first.
    static constexpr int kNoReading = -1;

    // The default reading position of each tile (index 0 is tile 1); kNoReading when no
    // reading meets the tile's rule.
    static std::array<int, kTileCount> defaultPositions(const QVector<SensorReading>& readings,
                                                        const HardwareFacts& facts);

    struct StartChoice
    {
        int position = 0;
        // True: the stored choice holds, and the tile is titled with that row's remark.
        bool stored = false;
    };
    // The stored text is used when it names a position inside the list; anything else
    // (absent, empty, not a number, negative, past the end, an empty list) gives the
    // default as if nothing were stored, since such a position names no reading.
    static StartChoice startChoice(const QString& storedText, int listSize, int defaultPosition);

    struct TileShow
    {
        QString valueText;
        // The bar's new value; empty when it stays where it was.
        std::optional<int> bar;
    };
    // The value truncated toward zero, without unit; the bar scaled by the unit ("MHz",
    // "MB", "KB/s" per 10000, "°F" per 200, else as is) when it lands in 0..100.
    static TileShow show(double value, const QString& unit);
    // A tile without a reading: no value, and an empty bar.
    static TileShow noReading();
};
