#pragma once

#include "SectionGroup.h"

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <array>
#include <memory>

class QDataStream;
class StoredFields;

// One bar of theme section 134 in plain values: name, geometry (position and bar widget
// size), the bar's style record (opaque here), opacity, visibility, sensor kind and the
// three further integers.
// Pure value type; any thread.
class BarSectionGroup : public SectionGroup
{
public:
    QString name;
    QRectF geometry;
    QByteArray style;
    double opacity = 1.0;
    bool visible = true;
    qint32 sensorKind = 0;
    std::array<qint32, 3> further = {1, 11, 10};

    // Whether the style record decodes (BarStyleRecord); set by read().
    bool styleUsable = true;

    void write(QDataStream& out) const;
    // One group, every field read and checked; null when a field failed (fields names it).
    static std::unique_ptr<BarSectionGroup> read(StoredFields& fields);

protected:
    bool partsWhole() const override { return styleUsable; }
};
