/*
 * Computes the colours of a light effect one step at a time. Static colour and temperature linkage
 * follow from the arguments alone, while breath, gradient and rainbow keep their position in
 * members between calls. Each of these three has a running flag: when it is clear, the next step
 * loads the starting state, and it is cleared by restart() or by the effect itself at the end of a
 * cycle. Gradient and rainbow positions are stored unscaled, and brightness and on/off are applied
 * only to the output, so changing those never disturbs the position.
 */
#include "SegEffectEngine.h"

#include "LedEffectMode.h"

#include <QtGlobal>

namespace {

// Slot 4 starts furthest back on the wheel, so it is the last to come round.
constexpr SegRgb kRainbowStart[4] = {{255, 96, 0}, {255, 64, 0}, {255, 32, 0}, {255, 0, 0}};
constexpr int kLastSlot = 3;

} // namespace

// Clearing the flags is enough, because the first step of each effect reloads its levels and
// colours.
void SegEffectEngine::restart(int type)
{
    switch (LedEffectMode(type)) {
    case LedEffectMode::Breath:
        mBreathRunning = false;
        break;
    case LedEffectMode::Gradient:
        mGradientRunning = false;
        break;
    case LedEffectMode::Rainbow:
        // Slot 1 not running is what starts the rainbow afresh.
        for (int slot = 0; slot < kLastSlot; ++slot)
            mSlots[slot].running = false;
        break;
    default:
        break;
    }
}

std::vector<SegEffectOutput> SegEffectEngine::step(const SegEffectParams& params, int temperature)
{
    const Levels levels = levelsOf(params);
    switch (LedEffectMode(params.type)) {
    case LedEffectMode::StaticColour:
        return {single(params.type, scaled(channelsOf(params.color), levels.onoff, levels.light))};
    case LedEffectMode::Breath:
        return {breathStep(params)};
    case LedEffectMode::Gradient:
        return {gradientStep(params)};
    case LedEffectMode::Rainbow:
        return rainbowStep(params);
    case LedEffectMode::TempLinkage:
        return {single(params.type, scaled(temperatureColour(temperature), levels.onoff, levels.light))};
    case LedEffectMode::LoadLinkage:
    default:
        return {};
    }
}

// Each phase moves one channel and ends only when that channel overshoots, which clamps it. With
// step 8 green reaches 248 after 31 calls, and the 32nd makes 256, held to 255, and enters phase
// 1; a full turn from red takes 6 x 32 = 192 calls. Landing exactly on 0 or 255 does not end the
// phase; the next call does.
bool SegEffectEngine::advance(WheelColour& colour, int step)
{
    switch (colour.phase) {
    case 0:
        colour.green += step;
        if (colour.green > 255) {
            colour.green = 255;
            colour.phase = 1;
        }
        return false;
    case 1:
        colour.red -= step;
        if (colour.red < 0) {
            colour.red = 0;
            colour.phase = 2;
        }
        return false;
    case 2:
        colour.blue += step;
        if (colour.blue > 255) {
            colour.blue = 255;
            colour.phase = 3;
        }
        return false;
    case 3:
        colour.green -= step;
        if (colour.green < 0) {
            colour.green = 0;
            colour.phase = 4;
        }
        return false;
    case 4:
        colour.red += step;
        if (colour.red > 255) {
            colour.red = 255;
            colour.phase = 5;
        }
        return false;
    default:
        colour.blue -= step;
        if (colour.blue < 0) {
            colour.blue = 0;
            colour.phase = 0;
            return true;
        }
        return false;
    }
}

// Each limit belongs to the warmer band: 29 gives cyan, 30 gives green, and 90 or more gives red.
SegRgb SegEffectEngine::temperatureColour(int temperature)
{
    if (temperature < 30)
        return {0, 255, 255};
    if (temperature < 50)
        return {0, 255, 0};
    if (temperature < 70)
        return {255, 255, 0};
    if (temperature < 90)
        return {255, 127, 0};
    return {255, 0, 0};
}

// Brightness outside 0..100 would push a channel past a byte (and far enough out, past
// an int), so it is held to its range; on/off is a factor of 0 or 1.
SegEffectEngine::Levels SegEffectEngine::levelsOf(const SegEffectParams& params)
{
    return Levels{params.onoff > 0 ? 1 : 0, qBound(0, params.light, 100)};
}

SegRgb SegEffectEngine::channelsOf(int color)
{
    return {(color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF};
}

SegRgb SegEffectEngine::scaled(const SegRgb& rgb, int onoff, int percent)
{
    // Multiplying before dividing keeps the precision, and the division truncates: 255 at 50
    // percent gives 127.
    return {rgb.red * onoff * percent / 100, rgb.green * onoff * percent / 100,
            rgb.blue * onoff * percent / 100};
}

SegEffectOutput SegEffectEngine::single(int type, const SegRgb& rgb)
{
    SegEffectOutput output;
    output.type = type;
    output.colourCount = 1;
    output.colours[0] = rgb;
    return output;
}

// The level swings from the brightness down to 0 and back up; reaching the top ends the
// swing, and the next step starts another from the top.
SegEffectOutput SegEffectEngine::breathStep(const SegEffectParams& params)
{
    const Levels levels = levelsOf(params);
    const SegRgb base = channelsOf(params.color);
    // While the brightness is 0 the swing never starts, so each step comes back here until the
    // brightness rises.
    if (!mBreathRunning) {
        mBreathColour = scaled(base, levels.onoff, levels.light);
        if (levels.light != 0) {
            mBreathRising = false;
            mBreathRunning = true;
            mBreathLevel = levels.light;
            // The minimum of 1 keeps the level moving when the brightness is below 15, where the
            // division gives 0. The stride then stays fixed for the whole swing, even if the
            // brightness changes.
            mBreathStep = qMax(1, levels.light / 15);
        }
        return single(params.type, mBreathColour);
    }
    if (mBreathRising) {
        mBreathLevel += mBreathStep;
        if (mBreathLevel > levels.light) {
            mBreathLevel = levels.light;
            mBreathRunning = false;
            mBreathRising = false;
        }
    } else {
        mBreathLevel -= mBreathStep;
        if (mBreathLevel < 0) {
            // The turn skips straight to one stride above zero. With brightness 100 the stride is
            // 6: the level falls 100, 94 and so on to 4, then -2 becomes 6, and it climbs to 96
            // before 102 is held to 100.
            mBreathLevel = mBreathStep;
            mBreathRising = true;
        }
    }
    return single(params.type, scaled(base, levels.onoff, mBreathLevel));
}

SegEffectOutput SegEffectEngine::gradientStep(const SegEffectParams& params)
{
    const Levels levels = levelsOf(params);
    // The first step shows pure red without moving; advancing begins with the second.
    if (!mGradientRunning) {
        mGradientRunning = true;
        mGradient = WheelColour{0, 255, 0, 0};
    } else if (advance(mGradient, kGradientStep)) {
        mGradientRunning = false; // back at red: the next step starts over
    }
    const SegRgb rgb{mGradient.red, mGradient.green, mGradient.blue};
    return single(params.type, scaled(rgb, levels.onoff, levels.light));
}

std::vector<SegEffectOutput> SegEffectEngine::rainbowStep(const SegEffectParams& params)
{
    if (!mSlots[0].running) {
        startRainbow();
        // This output must be taken before the slots move, since it copies their colours. Slot 1
        // then holds still for the second output while the green of slots 2 to 4 goes from 64, 32
        // and 0 to 76, 44 and 12.
        std::vector<SegEffectOutput> outputs{rainbowOutput(params)};
        advanceRainbowSlots(1);
        outputs.push_back(rainbowOutput(params));
        return outputs;
    }
    advanceRainbowSlots(0);
    return {rainbowOutput(params)};
}

void SegEffectEngine::startRainbow()
{
    mRainbowStep = kRainbowStep;
    for (int slot = 0; slot <= kLastSlot; ++slot) {
        mSlots[slot].running = true;
        mSlots[slot].colour =
            WheelColour{0, kRainbowStart[slot].red, kRainbowStart[slot].green, kRainbowStart[slot].blue};
    }
}

void SegEffectEngine::advanceRainbowSlots(int firstSlot)
{
    for (int slot = firstSlot; slot <= kLastSlot; ++slot) {
        if (!mSlots[slot].running)
            continue;
        const bool cycleEnded = advance(mSlots[slot].colour, mRainbowStep);
        // Slots that started ahead finish their turn sooner and simply walk on into phase 0. Slot
        // 4 starts at pure red and needs 22 calls a phase at step 12, so its 132nd advance closes
        // the cycle for all of them.
        if (cycleEnded && slot == kLastSlot) {
            // The last slot has come round: the rainbow ends and the next step restarts it.
            mSlots[kLastSlot].running = false;
            mSlots[0].running = false;
        }
    }
}

SegEffectOutput SegEffectEngine::rainbowOutput(const SegEffectParams& params) const
{
    const Levels levels = levelsOf(params);
    SegEffectOutput output;
    output.type = params.type;
    output.colourCount = 4;
    for (int slot = 0; slot <= kLastSlot; ++slot) {
        const WheelColour& c = mSlots[slot].colour;
        output.colours[size_t(slot)] = scaled(SegRgb{c.red, c.green, c.blue}, levels.onoff, levels.light);
        // The flags are read after the advance, so the step that closes the cycle already reports
        // slots 1 and 4 as stopped.
        output.slotRunning[size_t(slot)] = mSlots[slot].running;
    }
    return output;
}
