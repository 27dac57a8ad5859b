#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

class QLabel;

// The program's pictures, decoded once and shared: every widget that shows the same
// resource picture gets the same pixmap, so opening a page or switching panels decodes
// nothing again. A picture that does not load gives a null pixmap and one debug-log line
// naming its path (once per path), instead of a blank widget without a word.
//
// On a screen scaled to 150 % or more a picture is read from its double-size rendering
// beside it, with a device pixel ratio of 2; sizes are always the picture's own, in the
// widgets' pixels.
//
// Most pictures belong to pages and windows that start hidden, so decoding waits until a
// picture is drawn: icons decode when first painted, labels given a picture through
// showOn() when first shown, and size() reads only the picture's header.
//
// GUI thread only (pixmaps live there).
class PictureCache
{
public:
    static QPixmap pixmap(const QString& path);
    // The picture's size, from its header unless it is decoded already; empty when it
    // does not load.
    static QSize size(const QString& path);
    // Puts the picture on the label now when the label is visible, otherwise when it is
    // first shown. A second call before then replaces the picture waiting.
    static void showOn(QLabel* label, const QString& path);
    // An icon of one picture, or of a normal and a second picture for the checked
    // (QIcon::On) or the active (QIcon::Active) state. Null when the (normal) picture does
    // not load; the pictures are decoded when the icon is first drawn.
    static QIcon icon(const QString& path);
    static QIcon checkedIcon(const QString& normal, const QString& checked);
    static QIcon activeIcon(const QString& normal, const QString& active);

    // How many pictures have been decoded (or tried) since start; for tests.
    static int decodeCount();
};
