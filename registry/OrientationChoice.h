#pragma once

// How a device with a last theme is shown: the last theme lies in the official folder
// (the landscape theme tab) or the personal folder (the portrait tab), and the rotation
// stored for that tab is corrected so that the theme fits the panel. Pure; any thread.
struct OrientationChoice
{
    enum class Folder
    {
        Official,
        Personal,
    };
    enum class Panel
    {
        Landscape, // width >= height
        Portrait,
    };

    int angle = 0;    // rotation index 0..3 for the "Angle:" list
    int themeTab = 0; // 0 the landscape (official) list, 1 the portrait (personal) list
    bool landscapeButtonOn = true;
    bool portraitButtonOn = false;

    // storedAngle: the "landscape" key of the device group for the official folder, the
    // "portrait" key of the resolution group for the personal folder.
    static OrientationChoice choose(Panel panel, Folder folder, int storedAngle);
    // Without a last theme: a landscape panel shows the landscape tab at angle 0, a
    // portrait panel the portrait tab at angle 1.
    static OrientationChoice withoutTheme(Panel panel);
};
