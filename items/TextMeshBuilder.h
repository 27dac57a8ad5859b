#pragma once

#include "GlyphTessellator.h"

#include <QChar>
#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QVector3D>
#include <QVector>

// Turns a line of text into the vertex data of a solid: every glyph's outline filled,
// extruded from z = 0 (front face) to z = depth (back face), with side walls, flat
// normals and no index buffer. Coordinates are the font's pixels in the path's frame
// (y grows downwards). Knows nothing of OpenGL contexts, so it runs anywhere.
// Not thread-safe; the 3D text view uses it on the GUI thread.
class TextMeshBuilder
{
public:
    static constexpr int kFloatsPerVertex = 6; // x, y, z, then the normal's x, y, z
    static constexpr int kTrianglesPerSourceTriangle = 8;
    static constexpr int kFloatsPerSourceTriangle = kTrianglesPerSourceTriangle * 3 * kFloatsPerVertex;

    TextMeshBuilder();

    void setFont(const QFont& font);
    QFont font() const;
    void setExtrusionDepth(float depth);
    float extrusionDepth() const;

    // Empties the vertex data (its capacity stays) and the advance, then appends every
    // character of text in order.
    void build(const QString& text);
    // Appends one character's solid, placed at the advance of the characters before it,
    // and adds its own advance.
    void appendCharacter(QChar ch);

    const QVector<float>& vertexData() const;
    // Sum of the advances of the characters appended since the last build.
    int textAdvance() const;

private:
    void appendVertex(const QVector3D& position, const QVector3D& normal);
    void appendTriangle(const QVector3D& a, const QVector3D& b, const QVector3D& c);
    void appendPrism(const QPointF& a, const QPointF& b, const QPointF& c);

    QFont m_font;
    QFontMetrics m_metrics;
    float m_depth = 2.0f;
    QVector<float> m_vertexData;
    int m_textAdvance = 0;
    GlyphTessellator m_tessellator;
};
