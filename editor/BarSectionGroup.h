#pragma once

#include "SectionGroup.h"

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <array>
#include <memory>

class QDataStream;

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

    void write(QDataStream& out) const;
    // One group from the stream; null when the stream fails or the geometry or opacity is
    // not finite.
    static std::unique_ptr<BarSectionGroup> read(QDataStream& in);
};
