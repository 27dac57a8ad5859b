#pragma once

class QGraphicsItem;
class QLabel;
class QPixmap;

// Whether an item's repaint requests reach anyone. A canvas is rendered whole for every
// panel frame whatever its items ask, so a request only matters to a view that repaints
// items on request and is visible (a view showing the panel's frames repaints with the
// frames instead), and to what Qt keeps of the item's last paint (an item cache, a graphics
// effect). Each unheard request still costs the event loop a queued scene pass, and the
// picture and scrolling text items ask about 60 times a second.
// GUI thread only.
class ItemRepaints
{
public:
    static bool heard(const QGraphicsItem* item);

    // Sets the proxied label's picture; when no one hears its item, without the label's
    // repaint request (two queued passes). A view that starts listening repaints whole.
    static void setPixmap(QLabel* label, const QPixmap& picture, const QGraphicsItem* shownBy);
};
