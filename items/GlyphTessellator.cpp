#include "GlyphTessellator.h"

#include <GL/glu.h>

#include <array>
#include <deque>
#include <vector>

namespace {

using Vertex = std::array<GLdouble, 3>;

// What one run of the tessellator collects. Vertices made by the combine callback live
// here too, so they outlive the run's output.
struct TessRun
{
    std::deque<Vertex> combined;
    QVector<QPointF> triangles;
    bool failed = false;
};

void GLAPIENTRY onBegin(GLenum type, void* run)
{
    // With an edge-flag callback GLU only ever emits independent triangles.
    if (type != GL_TRIANGLES)
        static_cast<TessRun*>(run)->failed = true;
}

void GLAPIENTRY onEdgeFlag(GLboolean, void*)
{
    // Registered only so that the output is plain triangles, never fans or strips.
}

void GLAPIENTRY onVertex(void* vertex, void* run)
{
    const Vertex& v = *static_cast<const Vertex*>(vertex);
    static_cast<TessRun*>(run)->triangles.append(QPointF(v[0], v[1]));
}

void GLAPIENTRY onCombine(GLdouble coords[3], void*[4], GLfloat[4], void** out, void* run)
{
    auto* r = static_cast<TessRun*>(run);
    r->combined.push_back(Vertex{coords[0], coords[1], coords[2]});
    *out = &r->combined.back();
}

void GLAPIENTRY onError(GLenum, void* run)
{
    static_cast<TessRun*>(run)->failed = true;
}

// GLU declares its callbacks as taking no arguments and casts them back by name.
template <typename F>
_GLUfuncptr callback(F* f)
{
    return reinterpret_cast<_GLUfuncptr>(f);
}

} // namespace

void GlyphTessellator::Deleter::operator()(GLUtesselator* tess) const
{
    gluDeleteTess(tess);
}

GlyphTessellator::GlyphTessellator()
    : m_tess(gluNewTess())
{
    if (!m_tess)
        return;
    GLUtesselator* tess = m_tess.get();
    gluTessCallback(tess, GLU_TESS_BEGIN_DATA, callback(onBegin));
    gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, callback(onEdgeFlag));
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, callback(onVertex));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, callback(onCombine));
    gluTessCallback(tess, GLU_TESS_ERROR_DATA, callback(onError));
    // The glyphs lie in the xy plane; a fixed normal also fixes the triangles' winding.
    gluTessNormal(tess, 0, 0, 1);
}

GlyphTessellator::~GlyphTessellator() = default;

QVector<QPointF> GlyphTessellator::triangulate(const QVector<QPolygonF>& contours, Qt::FillRule rule)
{
    if (!m_tess)
        return {};
    // The points stay where they are until the run ends: GLU keeps pointers to them.
    std::vector<std::vector<Vertex>> rings;
    rings.reserve(size_t(contours.size()));
    for (const QPolygonF& contour : contours) {
        int count = contour.size();
        if (count > 1 && contour.first() == contour.last())
            --count;
        if (count < 3)
            continue;
        std::vector<Vertex> ring;
        ring.reserve(size_t(count));
        for (int i = 0; i < count; ++i)
            ring.push_back(Vertex{contour[i].x(), contour[i].y(), 0.0});
        rings.push_back(std::move(ring));
    }
    if (rings.empty())
        return {};

    GLUtesselator* tess = m_tess.get();
    gluTessProperty(tess, GLU_TESS_WINDING_RULE,
                    rule == Qt::WindingFill ? GLU_TESS_WINDING_NONZERO : GLU_TESS_WINDING_ODD);
    TessRun run;
    gluTessBeginPolygon(tess, &run);
    for (std::vector<Vertex>& ring : rings) {
        gluTessBeginContour(tess);
        for (Vertex& v : ring)
            gluTessVertex(tess, v.data(), &v);
        gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);

    if (run.failed)
        return {};
    run.triangles.resize(run.triangles.size() - run.triangles.size() % 3);
    return run.triangles;
}
