#pragma once

#include "SegEffectTypes.h"

#include <vector>

// The arithmetic of the segment-LED light effects: the colour (or four colours) each
// 50 ms step shows, and the running state that carries an effect from step to step.
// Plain values in and out; the device object turns the outputs into packets and the
// on-screen preview into item colours, each with an engine of its own.
// Not thread-safe: the owner's thread (the GUI thread) calls everything.
class SegEffectEngine
{
public:
    static constexpr int kGradientStep = 8;
    static constexpr int kRainbowStep = 12;

    // Clears the running state of the effect `type` names, so that effect starts from its
    // first step next time; other types change nothing. Owners call this when the chosen
    // effect changes to a new type.
    void restart(int type);

    // One step of the effect params.type names. Most steps give one output; the first
    // rainbow step gives two (the starting colours, then the slots moved on); load linkage
    // and unknown types give none. temperature is what temperature linkage colours by.
    std::vector<SegEffectOutput> step(const SegEffectParams& params, int temperature);

    // A position on the colour wheel walked by gradient and rainbow.
    struct WheelColour
    {
        int phase = 0;
        int red = 0;
        int green = 0;
        int blue = 0;
    };
    // Moves the colour one step along the phase table; true when phase 5 ended.
    static bool advance(WheelColour& colour, int step);

    static SegRgb temperatureColour(int temperature);

private:
    struct Levels
    {
        int onoff = 1;
        int light = 100;
    };
    struct RainbowSlot
    {
        bool running = false;
        WheelColour colour;
    };

    static Levels levelsOf(const SegEffectParams& params);
    static SegRgb channelsOf(int color);
    static SegRgb scaled(const SegRgb& rgb, int onoff, int percent);
    static SegEffectOutput single(int type, const SegRgb& rgb);

    SegEffectOutput breathStep(const SegEffectParams& params);
    SegEffectOutput gradientStep(const SegEffectParams& params);
    std::vector<SegEffectOutput> rainbowStep(const SegEffectParams& params);
    void startRainbow();
    void advanceRainbowSlots(int firstSlot);
    SegEffectOutput rainbowOutput(const SegEffectParams& params) const;

    bool mBreathRunning = false;
    bool mBreathRising = false;
    int mBreathLevel = 0;
    int mBreathStep = 0;
    SegRgb mBreathColour;

    bool mGradientRunning = false;
    WheelColour mGradient;

    int mRainbowStep = 0;
    RainbowSlot mSlots[4];
};
