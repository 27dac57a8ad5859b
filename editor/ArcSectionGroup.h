#pragma once

#include "SectionGroup.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include <array>
#include <memory>

class QDataStream;

// One arc of theme section 133 in plain values: name, geometry (position and ring size),
// text colour and font, the ring's style record (opaque here), opacity, visibility,
// sensor kind and the three further integers.
// Pure value type; any thread.
class ArcSectionGroup : public SectionGroup
{
public:
    QString name;
    QRectF geometry;
    QColor textColor;
    QFont textFont;
    QByteArray style;
    double opacity = 1.0;
    bool visible = true;
    qint32 sensorKind = 0;
    std::array<qint32, 3> further = {1, 11, 10};

    void write(QDataStream& out) const;
    // One group from the stream; null when the stream fails or a number or font is one
    // the panel cannot use (not finite, or a font size no one could have chosen).
    static std::unique_ptr<ArcSectionGroup> read(QDataStream& in);
};
