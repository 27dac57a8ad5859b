#pragma once

#include "SectionGroup.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

#include <array>
#include <memory>

class QDataStream;
class StoredFields;

// One pair of theme section 130 in plain values: the name item's seven fields, the value
// item's seven, the sensor kind and the three further integers.
// Pure value type; any thread.
class SystemInfoSectionGroup : public SectionGroup
{
public:
    // What the section keeps of one number item.
    struct Label
    {
        QString name;
        QPointF position;
        QColor color;
        QFont font;
        QString text;
        double opacity = 1.0;
        bool visible = true;
    };

    Label nameItem;
    Label valueItem;
    qint32 sensorKind = 0;
    std::array<qint32, 3> further = {1, 11, 10};

    void write(QDataStream& out) const;
    // One pair, every field read and checked; null when a field failed (fields names it).
    static std::unique_ptr<SystemInfoSectionGroup> read(StoredFields& fields);
};
