#pragma once

#include <QGraphicsObject>
#include <QPointer>
#include <QString>

#include <array>

class QPushButton;

// An item panel's record of one item: its button in the strip and the item on the canvas,
// with what the panel keeps for it beside the item. Each panel kind uses the fields it
// needs: sensor kind, typed maximum and the three further integers (arcs, bars, system
// information), a date format index, or a media path. The items belong to the canvas;
// they are held weakly, so an item deleted behind the panel's back reads as null.
struct PanelEntry
{
    // The values a new entry starts with.
    static constexpr int kDefaultMaximum = 100;
    static constexpr std::array<int, 3> kDefaultFurther = {1, 11, 10};

    QPushButton* button = nullptr;
    QPointer<QGraphicsObject> item;
    // The second item of a pair (the system information panel's value item); else null.
    QPointer<QGraphicsObject> partner;
    bool hadPartner = false;
    int sensorKind = 0;
    int maximum = kDefaultMaximum;
    // Carried unchanged from creation into the theme section and back.
    std::array<int, 3> further = kDefaultFurther;
    int formatIndex = 0;
    QString mediaPath;

    // The item, and the partner when there is one, still exist.
    bool isAlive() const { return !item.isNull() && (!hadPartner || !partner.isNull()); }
};
