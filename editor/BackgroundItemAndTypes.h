#pragma once

// Shared by the background panel and its media flow and section: the name of the canvas
// item that shows the background, the panel's types, and which of them play a file
// through that item.
namespace BackgroundItemAndTypes {

inline const char* const kItemName = "image_background";

// The values of the panel's type list, of a canvas's background record and of the section.
enum Type { Colour = 0, Picture = 1, Video = 2, ScreenCapture = 3 };

inline bool isMediaType(int type)
{
    return type == Picture || type == Video;
}

// A type that a section or a canvas record may hand back: the screen capture is the
// user's to start, and anything unknown is a colour.
inline int loadableType(int type)
{
    return isMediaType(type) ? type : Colour;
}

} // namespace BackgroundItemAndTypes
