/*
 * Grows a list of loose triangles, a position and a normal per vertex, as characters are appended.
 * A character goes from painter path to polygons to flat triangles, and each of those becomes a
 * closed prism. The running advance places the next glyph. Font and depth are read while
 * appending, so changing them leaves vertices already made as they were.
 */
#include "TextMeshBuilder.h"

#include <QPainterPath>

TextMeshBuilder::TextMeshBuilder()
    : m_font(QStringLiteral("Times"), 12)
    , m_metrics(m_font)
{
}

void TextMeshBuilder::setFont(const QFont& font)
{
    m_font = font;
    // The metrics belong to one font; left behind, they would space the new glyphs by the old
    // font's widths.
    m_metrics = QFontMetrics(font);
}

QFont TextMeshBuilder::font() const
{
    return m_font;
}

void TextMeshBuilder::setExtrusionDepth(float depth)
{
    m_depth = depth;
}

float TextMeshBuilder::extrusionDepth() const
{
    return m_depth;
}

void TextMeshBuilder::build(const QString& text)
{
    m_vertexData.clear();
    m_textAdvance = 0;
    for (const QChar ch : text)
        appendCharacter(ch);
}

void TextMeshBuilder::appendCharacter(QChar ch)
{
    // Each glyph starts where the advances of the ones before it end.
    QPainterPath path;
    path.addText(QPointF(m_textAdvance, 0), m_font, QString(ch));
    m_textAdvance += m_metrics.horizontalAdvance(ch);

    const QList<QPolygonF> polygons = path.toSubpathPolygons();
    // A space has no outline, but its advance is already added, so the next glyph still moves on.
    if (polygons.isEmpty())
        return;
    const QVector<QPointF> triangles = m_tessellator.triangulate(polygons.toVector(), path.fillRule());
    m_vertexData.reserve(m_vertexData.size() + triangles.size() / 3 * kFloatsPerSourceTriangle);
    for (int i = 0; i + 2 < triangles.size(); i += 3)
        appendPrism(triangles[i], triangles[i + 1], triangles[i + 2]);
}

const QVector<float>& TextMeshBuilder::vertexData() const
{
    return m_vertexData;
}

int TextMeshBuilder::textAdvance() const
{
    return m_textAdvance;
}

void TextMeshBuilder::appendVertex(const QVector3D& position, const QVector3D& normal)
{
    m_vertexData << position.x() << position.y() << position.z() << normal.x() << normal.y() << normal.z();
}

void TextMeshBuilder::appendTriangle(const QVector3D& a, const QVector3D& b, const QVector3D& c)
{
    const QVector3D n = QVector3D::normal(a, b, c);
    appendVertex(a, n);
    appendVertex(b, n);
    appendVertex(c, n);
}

void TextMeshBuilder::appendPrism(const QPointF& pa, const QPointF& pb, const QPointF& pc)
{
    // The tessellator's triangles run counter-clockwise about +z, so (a, c, b) faces -z:
    // the front, which the view turns towards the camera.
    const QVector3D a(float(pa.x()), float(pa.y()), 0.0f);
    const QVector3D b(float(pb.x()), float(pb.y()), 0.0f);
    const QVector3D c(float(pc.x()), float(pc.y()), 0.0f);
    const QVector3D depth(0.0f, 0.0f, m_depth);
    const QVector3D a2 = a + depth;
    const QVector3D b2 = b + depth;
    const QVector3D c2 = c + depth;
    appendTriangle(a, c, b);
    appendTriangle(a2, b2, c2);
    // Two triangles close each of the three edges, which with the two caps makes eight. For a
    // (0,0), b (1,0), c (0,1) and depth 2, the first wall's normal is -x, away from the triangle;
    // a negative depth would turn it inwards.
    appendTriangle(a, a2, c);
    appendTriangle(a2, c2, c);
    appendTriangle(c, c2, b);
    appendTriangle(c2, b2, b);
    appendTriangle(b, b2, a);
    appendTriangle(b2, a2, a);
}
