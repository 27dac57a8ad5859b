#pragma once

#include <QFont>
#include <QString>

// The program's default text font by name ("Microsoft YaHei", "微软雅黑"), as themes
// store it, drawn with a font this machine has: while the named family is missing, Qt
// substitutes the first present of a few families that write Chinese, or else the
// system's general font. The font keeps its name, so a theme saved here names the same
// family it did elsewhere.
// GUI thread.
class FontFallback
{
public:
    // The font of that family and point size, with the substitution in place.
    static QFont font(const QString& family, int pointSize);
    // Puts the substitutions in place once (later calls do nothing).
    static void ensureSubstitutes();
};
