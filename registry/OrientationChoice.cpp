#include "OrientationChoice.h"

namespace {

bool isUpright(int angle)
{
    return angle == 0 || angle == 2;
}

bool isTurned(int angle)
{
    return angle == 1 || angle == 3;
}

} // namespace

OrientationChoice OrientationChoice::choose(Panel panel, Folder folder, int storedAngle)
{
    OrientationChoice choice;
    const bool official = folder == Folder::Official;
    // A landscape theme on a landscape panel, or a portrait theme on a portrait panel,
    // stands upright; the other two pairs need a quarter turn.
    const bool needsTurn = (panel == Panel::Landscape) != official;
    int angle = storedAngle;
    if (needsTurn && isUpright(angle))
        angle = 1;
    else if (!needsTurn && isTurned(angle))
        angle = 0;
    choice.angle = angle;
    choice.themeTab = official ? 0 : 1;
    choice.landscapeButtonOn = official;
    choice.portraitButtonOn = !official;
    return choice;
}

OrientationChoice OrientationChoice::withoutTheme(Panel panel)
{
    OrientationChoice choice;
    const bool landscape = panel == Panel::Landscape;
    choice.angle = landscape ? 0 : 1;
    choice.themeTab = landscape ? 0 : 1;
    choice.landscapeButtonOn = landscape;
    choice.portraitButtonOn = !landscape;
    return choice;
}
