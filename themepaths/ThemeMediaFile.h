#pragma once

#include <QString>

#include <functional>

// What a theme's save may copy into a "res" folder, and under which name. A theme folder
// can come from anywhere (unpacked by hand, a shared drive): a symbolic link in it, or a
// "res" folder that is one, would hand the new theme whatever file the link names. A
// file the user chose through a link of their own is what they meant to show, and the
// item plays it: its target's bytes are copied.
// Any thread (file queries only).
class ThemeMediaFile
{
public:
    // True when path, links followed, names a regular file (not a folder, a FIFO or a
    // device), and neither path nor any link on the way to the file is a link in a folder
    // named "res" (a theme's media) or lies in such a folder that is itself a link.
    static bool isCopyable(const QString& path);

    // True when both paths name readable regular files of the same bytes.
    static bool sameContent(const QString& a, const QString& b);

    // fileName when taken(fileName) is false; otherwise the first of "base_2.ext",
    // "base_3.ext", ... (the suffix after the last dot kept) that is not taken.
    static QString freeName(const QString& fileName, const std::function<bool(const QString&)>& taken);
};
