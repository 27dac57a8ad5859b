#pragma once

// Feeds one theme section from any bytes to an item panel's reader, as the theme library
// does before a load: whatever the panel makes stays within its limit and matches the
// canvas (itemsPerEntry items of the kind per entry), saves again as a well-formed
// section, paints, and leaves with the canvas's removeAllItems, entries and all.
#include "DispScene.h"
#include "FuzzApplication.h"

#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>

template <class Panel>
struct ItemSectionFuzzRig
{
    // Made once and kept for the whole run, like the home page's panel and canvas.
    DispScene* canvas = nullptr;
    Panel* panel = nullptr;

    static ItemSectionFuzzRig& instance()
    {
        static ItemSectionFuzzRig made = [] {
            ensureFuzzApplication();
            ItemSectionFuzzRig r;
            r.canvas = new DispScene(nullptr, false);
            r.canvas->setSceneRect(0, 0, 160, 120);
            r.panel = new Panel(r.canvas);
            return r;
        }();
        return made;
    }
};

// kindCount: the canvas's items of the panel's kind, by its finder.
template <class Panel, class KindCount>
int fuzzItemSection(const uint8_t* data, size_t size, int itemsPerEntry, KindCount kindCount)
{
    auto& r = ItemSectionFuzzRig<Panel>::instance();
    r.panel->clearItems();
    r.canvas->*r.panel->traits().block = PanelItemBlock();
    r.panel->loadData(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    const int entries = r.panel->itemCount();
    if (entries > r.panel->traits().itemLimit || kindCount(*r.canvas) != entries * itemsPerEntry)
        __builtin_trap();

    const QByteArray saved = r.panel->saveData();
    const quint32 length = quint8(saved[0]) | quint8(saved[1]) << 8 | quint8(saved[2]) << 16
                           | quint32(quint8(saved[3])) << 24;
    if (length != quint32(saved.size()))
        __builtin_trap();

    QImage frame(160, 120, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::white);
    {
        QPainter painter(&frame);
        r.canvas->render(&painter);
    }

    // As the theme library does before the next load: the theme's items go, and with them
    // every entry.
    r.canvas->removeAllItems();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (kindCount(*r.canvas) != 0 || r.panel->itemCount() != 0)
        __builtin_trap();
    return 0;
}
