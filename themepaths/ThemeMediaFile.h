#pragma once

#include <QString>

#include <functional>

// What a theme's save may copy into a "res" folder, and under which name. A theme folder
// can come from anywhere (unpacked by hand, a shared drive): a symbolic link in it, or a
// "res" folder that is one, would hand the new theme whatever file the link names.
// Any thread (file queries only).
class ThemeMediaFile
{
public:
    // True when path names a regular file: not a folder, not a symbolic link, and, when it
    // lies in a folder named "res" (a theme's media), that folder is not a link either.
    static bool isCopyable(const QString& path);

    // True when both paths name readable regular files of the same bytes.
    static bool sameContent(const QString& a, const QString& b);

    // fileName when taken(fileName) is false; otherwise the first of "base_2.ext",
    // "base_3.ext", ... (the suffix after the last dot kept) that is not taken.
    static QString freeName(const QString& fileName, const std::function<bool(const QString&)>& taken);
};
