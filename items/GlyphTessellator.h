#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QVector>
#include <Qt>

#include <memory>

struct GLUtesselator;

// Triangulates the area that a set of closed contours encloses under a fill rule, all
// contours at once, so a glyph's outer rings, holes, dots and accents need no grouping of
// ours. Uses the GLU tessellator, which needs no OpenGL context.
// Not thread-safe: one object per thread. The mesh builder uses it on the GUI thread.
class GlyphTessellator
{
public:
    GlyphTessellator();
    ~GlyphTessellator();
    GlyphTessellator(const GlyphTessellator&) = delete;
    GlyphTessellator& operator=(const GlyphTessellator&) = delete;

    // Triangles as consecutive point triples, each with a positive signed area in a frame
    // whose y axis points up (counter-clockwise seen from +z). A contour may repeat its
    // first point at its end. Empty when nothing is enclosed or the tessellator fails.
    QVector<QPointF> triangulate(const QVector<QPolygonF>& contours, Qt::FillRule rule);

private:
    struct Deleter
    {
        void operator()(GLUtesselator* tess) const;
    };
    std::unique_ptr<GLUtesselator, Deleter> m_tess;
};
