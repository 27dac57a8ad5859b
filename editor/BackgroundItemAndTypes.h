#pragma once

#include "DispBackgroundBox.h"

// Shared by the background panel's files: the name of the canvas item that shows the
// background, and which of the panel's types play a file through that item.
namespace BackgroundItemAndTypes {

inline const char* const kItemName = "image_background";

inline bool isMediaType(int type)
{
    return type == DispBackgroundBox::Picture || type == DispBackgroundBox::Video;
}

} // namespace BackgroundItemAndTypes
