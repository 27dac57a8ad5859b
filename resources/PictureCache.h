#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// The program's pictures, decoded once and shared: every widget that shows the same
// resource picture gets the same pixmap, so opening a page or switching panels decodes
// nothing again. A picture that does not load gives a null pixmap and one debug-log line
// naming its path (once per path), instead of a blank widget without a word.
//
// GUI thread only (pixmaps live there).
class PictureCache
{
public:
    static QPixmap pixmap(const QString& path);
    // The picture's size; empty when it does not load.
    static QSize size(const QString& path);
    // An icon of one picture, or of a normal and a second picture for the checked
    // (QIcon::On) or the active (QIcon::Active) state.
    static QIcon icon(const QString& path);
    static QIcon checkedIcon(const QString& normal, const QString& checked);
    static QIcon activeIcon(const QString& normal, const QString& active);

    // How many pictures have been decoded (or tried) since start; for tests.
    static int decodeCount();
};
