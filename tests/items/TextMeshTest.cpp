// The solid that the 3D text view draws: triangulation of whole glyphs, extrusion,
// normals, glyph placement, and the turn that puts it before the camera. No OpenGL.
#include "Disp3D.h"
#include "GlyphTessellator.h"
#include "TextMeshBuilder.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QtTest>

namespace {

// Checks the mesh as plain numbers, from the triangles of single rings up to whole texts. The
// builder's output is one flat float array, with kStride floats per vertex; the helpers pick
// positions and normals out of it, or gather the front faces into a path that can be painted and
// compared with the font's own outline. The last cases test the world matrix alone, on single
// points.
constexpr int kStride = TextMeshBuilder::kFloatsPerVertex;

// Floats 0 to 2 of a vertex are its position, 3 to 5 its normal. The index counts vertices, not
// floats, so vertex 2 starts at float 2 * kStride.
QVector3D positionAt(const QVector<float>& data, int vertex)
{
    return QVector3D(data[vertex * kStride], data[vertex * kStride + 1], data[vertex * kStride + 2]);
}

QVector3D normalAt(const QVector<float>& data, int vertex)
{
    return QVector3D(data[vertex * kStride + 3], data[vertex * kStride + 4], data[vertex * kStride + 5]);
}

// At this size the pixels along the edges, where two ways of filling may differ, are a small share
// of the glyph. The mesh and the reference outline must both use this font.
QFont bigFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(256);
    return font;
}

// The front faces (the first triangle of every eight) as one filled area.
QPainterPath frontFaces(const QVector<float>& data)
{
    QPainterPath faces;
    // With the winding rule, triangles of the same orientation that overlap still count as filled;
    // under the odd-even rule an overlap would show as a hole.
    faces.setFillRule(Qt::WindingFill);
    const int verticesPerSource = TextMeshBuilder::kFloatsPerSourceTriangle / kStride;
    for (int first = 0; first < data.size() / kStride; first += verticesPerSource) {
        QPolygonF triangle;
        for (int v = first; v < first + 3; ++v)
            triangle << positionAt(data, v).toPointF();
        faces.addPolygon(triangle);
        faces.closeSubpath();
    }
    return faces;
}

QImage rasterise(const QPainterPath& path, const QRect& area)
{
    QImage image(area.size(), QImage::Format_Grayscale8);
    image.fill(0);
    QPainter painter(&image);
    // Glyph outlines rise above the baseline into negative y, so the area's corner is moved to the
    // image's origin.
    painter.translate(-area.topLeft());
    painter.fillPath(path, Qt::white);
    return image;
}

} // namespace

class TextMeshTest : public QObject
{
    Q_OBJECT

private slots:
    void fillRuleDecidesNestedRings_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<double>("area");
        // The outer square is 10 by 10 and the inner 6 by 6, which leaves 64. As both run the same
        // way, the winding number inside the inner one is 2, so the winding rule fills it too.
        QTest::newRow("odd-even: a ring") << int(Qt::OddEvenFill) << 100.0 - 36.0;
        QTest::newRow("winding: the whole square") << int(Qt::WindingFill) << 100.0;
    }

    void fillRuleDecidesNestedRings()
    {
        QFETCH(int, rule);
        QFETCH(double, area);
        // Both rings run the same way and repeat their first point, as toSubpathPolygons gives them.
        const QPolygonF outer({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10), QPointF(0, 10), QPointF(0, 0)});
        const QPolygonF inner({QPointF(2, 2), QPointF(8, 2), QPointF(8, 8), QPointF(2, 8), QPointF(2, 2)});
        GlyphTessellator tessellator;
        const QVector<QPointF> triangles = tessellator.triangulate({outer, inner}, Qt::FillRule(rule));
        QCOMPARE(triangles.size() % 3, 0);
        double sum = 0;
        for (int i = 0; i < triangles.size(); i += 3) {
            const QPointF ab = triangles[i + 1] - triangles[i];
            const QPointF ac = triangles[i + 2] - triangles[i];
            const double twiceArea = ab.x() * ac.y() - ab.y() * ac.x();
            // The cross product is twice the signed area. Demanding more than 0 for each triangle
            // rules out flat ones and mixed orientations, which could otherwise cancel out in the
            // sum.
            QVERIFY(twiceArea > 0);
            sum += twiceArea / 2;
        }
        QCOMPARE(sum, area);
        QVERIFY(tessellator.triangulate({}, Qt::OddEvenFill).isEmpty());
    }

    void solidOfAGlyphWithAHole()
    {
        TextMeshBuilder builder;
        builder.build(QStringLiteral("O"));
        const QVector<float>& data = builder.vertexData();
        QVERIFY(!data.isEmpty());
        QCOMPARE(data.size() % TextMeshBuilder::kFloatsPerSourceTriangle, 0);
        const int vertices = data.size() / kStride;
        for (int v = 0; v < vertices; ++v) {
            const float z = positionAt(data, v).z();
            QVERIFY(z == 0.0f || z == 2.0f);
            const float length = normalAt(data, v).length();
            // A length of 0 gets through here, but the exact comparisons below still demand unit
            // normals on the front and back faces, so the exception helps only the sides.
            QVERIFY(length == 0.0f || qAbs(length - 1.0f) < 1e-5f);
            // The position within the 24 vertices made from one source triangle: 0 to 2 are the
            // front, 3 to 5 the back, the other 18 the sides. Vertex 27 gives 3 and so belongs to
            // a back face.
            const int inPrism = v % (TextMeshBuilder::kFloatsPerSourceTriangle / kStride);
            if (inPrism < 3) {
                QCOMPARE(z, 0.0f);
                QCOMPARE(normalAt(data, v), QVector3D(0, 0, -1));
            } else if (inPrism < 6) {
                QCOMPARE(z, 2.0f);
                QCOMPARE(normalAt(data, v), QVector3D(0, 0, 1));
            } else {
                QCOMPARE(normalAt(data, v).z(), 0.0f);
            }
        }
    }

    void glyphsSitAtTheAdvancesBeforeThem()
    {
        TextMeshBuilder builder;
        builder.build(QStringLiteral("W"));
        // Copied by value, unlike the reference in the case above, because the next build()
        // replaces the builder's data.
        const QVector<float> first = builder.vertexData();
        builder.build(QStringLiteral("."));
        const QVector<float> second = builder.vertexData();
        builder.build(QStringLiteral("W."));
        const QVector<float> both = builder.vertexData();

        const QFontMetrics metrics(builder.font());
        const int advanceW = metrics.horizontalAdvance(QLatin1Char('W'));
        QCOMPARE(builder.textAdvance(), advanceW + metrics.horizontalAdvance(QLatin1Char('.')));
        QCOMPARE(both.size(), first.size() + second.size());
        QCOMPARE(both.mid(0, first.size()), first);
        for (int v = 0; v < second.size() / kStride; ++v) {
            // Built alone, the dot starts at x = 0; after the W it has to lie one advance further
            // right. With an advance of 20, a vertex at x = 3 would move to 23.
            const QVector3D moved = positionAt(second, v) + QVector3D(advanceW, 0, 0);
            QVERIFY(qFuzzyCompare(positionAt(both, first.size() / kStride + v), moved));
        }
    }

    void frontFacesCoverTheOutline_data()
    {
        QTest::addColumn<QString>("glyph");
        for (const char* glyph : {"i", ":", "%", "é", "8"})
            QTest::newRow(glyph) << QString::fromUtf8(glyph);
    }

    void frontFacesCoverTheOutline()
    {
        QFETCH(QString, glyph);
        TextMeshBuilder builder;
        builder.setFont(bigFont());
        builder.build(glyph);
        QPainterPath outline;
        outline.addText(QPointF(0, 0), bigFont(), glyph);

        // The margin of 4 pixels lets triangles that stick out of the outline show up as
        // differences instead of being clipped away.
        const QRect area = outline.boundingRect().toAlignedRect().adjusted(-4, -4, 4, 4);
        const QImage expected = rasterise(outline, area);
        const QImage drawn = rasterise(frontFaces(builder.vertexData()), area);
        int filled = 0;
        int differing = 0;
        for (int y = 0; y < area.height(); ++y) {
            const uchar* e = expected.constScanLine(y);
            const uchar* d = drawn.constScanLine(y);
            for (int x = 0; x < area.width(); ++x) {
                filled += e[x] > 127;
                // Counts both missing and surplus pixels, so a filled-in hole is noticed as well
                // as a gap.
                differing += (e[x] > 127) != (d[x] > 127);
            }
        }
        QVERIFY(filled > 1000);
        // Fewer than one pixel in a hundred may differ: of 5000 filled ones, 49 pass and 50 fail.
        // The check before it keeps an empty outline from making this ratio meaningless.
        QVERIFY2(differing * 100 < filled, qPrintable(QStringLiteral("%1 of %2 pixels differ").arg(differing).arg(filled)));
    }

    void worldTurnsAndCentres_data()
    {
        QTest::addColumn<float>("xRotation");
        QTest::addColumn<int>("textAdvance");
        QTest::addColumn<QVector3D>("point");
        QTest::addColumn<QVector3D>("placed");
        // Glyphs hang below y = 0 in the outline's frame; 180 - x turns them upright.
        QTest::newRow("x 0: half a turn about x") << 0.0f << 0 << QVector3D(1, 2, 3) << QVector3D(1, -2, -3);
        QTest::newRow("x 180: no turn") << 180.0f << 0 << QVector3D(1, 2, 3) << QVector3D(1, 2, 3);
        QTest::newRow("advances 7 and 5: left by 6") << 180.0f << 12 << QVector3D(6, 0, 0) << QVector3D(0, 0, 0);
        // 13 / 2 is 6 in integers, so x = 6 lands on 0; half of it as a float, 6.5, would put the
        // point at -0.5.
        QTest::newRow("odd advance: integer half") << 180.0f << 13 << QVector3D(6, 0, 0) << QVector3D(0, 0, 0);
    }

    void worldTurnsAndCentres()
    {
        QFETCH(float, xRotation);
        QFETCH(int, textAdvance);
        QFETCH(QVector3D, point);
        QFETCH(QVector3D, placed);
        const QVector3D result = Disp3D::worldMatrix(xRotation, 0, 0, textAdvance).map(point);
        // Compared by distance, since the sine and cosine of a half turn may not come out exact in
        // floats.
        QVERIFY2((result - placed).length() < 1e-4f,
                 qPrintable(QStringLiteral("(%1, %2, %3)").arg(result.x()).arg(result.y()).arg(result.z())));
    }
};

QTEST_MAIN(TextMeshTest)
#include "TextMeshTest.moc"
