#pragma once

#include <QPointF>
#include <QRectF>

#include <cmath>

// One item group of a theme section, read whole into plain values before any of it is
// applied. Each panel kind derives its own group with its fields and its codec.
class SectionGroup
{
public:
    virtual ~SectionGroup() = default;

protected:
    // Positions and opacities come from files of unknown origin: a group is used only when
    // they are numbers.
    static bool isFinite(const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }
    static bool isFinite(const QRectF& r) { return isFinite(r.topLeft()) && isFinite(QPointF(r.width(), r.height())); }
};
