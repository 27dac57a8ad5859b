/*
 * Checks CachedTextLine against QPainter::drawText by painting the same text both ways and
 * comparing the images pixel for pixel. drawAll takes the painting function as a parameter, so
 * both pictures come from the same sequence of boxes, alignments and pens. The rows cover text
 * that a kept line can draw, a second test covers text that CachedTextLine::fits refuses, and the
 * last one changes text and font between draws to expose a stale line.
 */
#include "CachedTextLine.h"

#include <QPainter>
#include <QtTest>

namespace {

QFont pixelFont(const QString& family, int pixels, bool bold = false, bool italic = false)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

struct Scene
{
    QFont font;
    QString text;
    QTransform transform;
};

using DrawCall = void (*)(CachedTextLine&, QPainter&, const QRectF&, int, const QString&);

// Has the same signature as drawPlain, so drawAll can run either one without knowing which it got.
void drawCached(CachedTextLine& line, QPainter& painter, const QRectF& rect, int flags, const QString& text)
{
    line.draw(&painter, rect, flags, text);
}

// The reference picture: the kept line is ignored and the painter does all the work.
void drawPlain(CachedTextLine&, QPainter& painter, const QRectF& rect, int flags, const QString& text)
{
    painter.drawText(rect, flags, text);
}

// Every box and alignment the text item uses, drawn one after another into one picture,
// the kept line reused from box to box as the item reuses it from paint to paint.
QImage drawAll(const Scene& scene, DrawCall call)
{
    QImage image(420, 160, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    // One object for all 54 draws, so anything wrongly kept from the previous box or alignment
    // shows up as a pixel difference.
    CachedTextLine line;
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setTransform(scene.transform);
    // Besides a roomy box there are fractional edges, boxes 7 and 1 wide that the text overflows,
    // one just 12 high, and one starting left of the image.
    const QList<QRectF> boxes = {QRectF(10, 10, 380, 40),  QRectF(10.5, 3.25, 61.5, 33.5), QRectF(200, 60, 7, 40),
                                 QRectF(20, 100, 120, 12), QRectF(-30, 40, 90, 60),       QRectF(300, 90, 1, 30)};
    const int horizontal[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    const int vertical[] = {Qt::AlignTop, Qt::AlignBottom, Qt::AlignVCenter};
    int colour = 0;
    for (const QRectF& box : boxes) {
        for (int h : horizontal) {
            for (int v : vertical) {
                // Each draw gets its own hue: steps of 37 in a circle of 360 do not repeat within
                // 54 draws. A pen colour kept with the line, or text missing from one box,
                // therefore changes the picture.
                painter.setPen(QColor::fromHsv((colour++ * 37) % 360, 255, 160));
                painter.setFont(scene.font);
                call(line, painter, box, h | v, scene.text);
            }
        }
    }
    return image;
}

} // namespace

class CachedTextLineTest : public QObject
{
    Q_OBJECT

private slots:
    // The kept line paints the very pixels drawText paints, for scripts of either
    // direction, sizes and styles, boxes smaller and larger than the text, at whole and
    // fractional positions, unscaled and scaled as the editor's view scales.
    void paintsWhatDrawTextPaints_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QTransform>("transform");
        const QString latin = QStringLiteral("Streaming a theme: ten sensors and this line");
        // The digits run left to right inside right-to-left text, so the line holds both
        // directions.
        const QString hebrew = QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD 42");
        const QString arabic = QStringLiteral("\u0645\u0631\u062D\u0628\u0627 \u0628\u0643\u0645");
        const QString cjk = QStringLiteral("\u6587\u5B57\u30C6\u30B9\u30C8 mixed");
        const QString dejavu = QStringLiteral("DejaVu Sans");
        const QTransform scaledUp = QTransform::fromScale(1.3, 1.3);
        const QTransform scaledDown = QTransform::fromScale(0.6, 0.6);
        QTest::newRow("latin 24") << pixelFont(dejavu, 24) << latin << QTransform();
        QTest::newRow("latin 10 bold") << pixelFont(dejavu, 10, true) << latin << QTransform();
        QTest::newRow("latin 31 italic scaled up") << pixelFont(dejavu, 31, false, true) << latin << scaledUp;
        QTest::newRow("latin 17 scaled down") << pixelFont(dejavu, 17) << latin << scaledDown;
        QTest::newRow("wide letters") << pixelFont(dejavu, 30) << QStringLiteral("WWWWWW") << QTransform();
        QTest::newRow("one letter") << pixelFont(dejavu, 20) << QStringLiteral("x") << scaledUp;
        QTest::newRow("hebrew") << pixelFont(dejavu, 22) << hebrew << QTransform();
        QTest::newRow("arabic scaled") << pixelFont(dejavu, 22) << arabic << scaledUp;
        QTest::newRow("cjk") << pixelFont(QStringLiteral("Noto Sans CJK SC"), 20) << cjk << QTransform();
    }

    void paintsWhatDrawTextPaints()
    {
        QFETCH(QFont, font);
        QFETCH(QString, text);
        QFETCH(QTransform, transform);
        // Without this check a row could pass for the wrong reason: text that does not fit is
        // painted by drawText, which would then be compared with itself.
        QVERIFY(CachedTextLine::fits(font, Qt::AlignCenter, text));
        const Scene scene{font, text, transform};
        const QImage expected = drawAll(scene, drawPlain);
        const QImage drawn = drawAll(scene, drawCached);
        QCOMPARE(drawn, expected);
    }

    // What a single laid-out line does not cover goes to drawText itself.
    void otherTextGoesToDrawText()
    {
        // The accepted case that the checks below depart from, each by one property: the text, the
        // flags or the font.
        const QFont plain = pixelFont(QStringLiteral("DejaVu Sans"), 20);
        QFont underlined = plain;
        underlined.setUnderline(true);
        QFont struck = plain;
        struck.setStrikeOut(true);
        QVERIFY(!CachedTextLine::fits(plain, Qt::AlignLeft, QString()));
        QVERIFY(!CachedTextLine::fits(plain, Qt::AlignLeft, QStringLiteral("two\nlines")));
        QVERIFY(!CachedTextLine::fits(plain, Qt::AlignLeft, QStringLiteral("tab\there")));
        QVERIFY(!CachedTextLine::fits(plain, Qt::AlignLeft, QStringLiteral(" leading")));
        QVERIFY(!CachedTextLine::fits(plain, Qt::AlignLeft, QStringLiteral("trailing ")));
        QVERIFY(!CachedTextLine::fits(plain, Qt::AlignLeft | Qt::TextWordWrap, QStringLiteral("wrap")));
        QVERIFY(!CachedTextLine::fits(plain, Qt::AlignJustify, QStringLiteral("justify")));
        QVERIFY(!CachedTextLine::fits(underlined, Qt::AlignLeft, QStringLiteral("underlined")));
        QVERIFY(!CachedTextLine::fits(struck, Qt::AlignLeft, QStringLiteral("struck")));

        // And still paints as drawText does.
        const Scene scene{plain, QStringLiteral("two\nlines and\ta tab "), QTransform()};
        QCOMPARE(drawAll(scene, drawCached), drawAll(scene, drawPlain));
    }

    // A new text or a new painter font is laid out anew, not drawn from the kept line.
    void followsTextAndFont()
    {
        const QFont small = pixelFont(QStringLiteral("DejaVu Sans"), 12);
        const QFont large = pixelFont(QStringLiteral("DejaVu Sans"), 26);
        const QRectF box(5, 5, 300, 60);
        // Replays the steps with one kept line and one painter, wiping the image before each step.
        // The returned picture shows the last step alone, but the line has lived through all of
        // them.
        auto paint = [&](const QList<QPair<QFont, QString>>& steps, bool cached) {
            QImage image(320, 70, QImage::Format_ARGB32_Premultiplied);
            CachedTextLine line;
            QPainter painter(&image);
            for (const auto& step : steps) {
                image.fill(Qt::white);
                painter.setFont(step.first);
                if (cached)
                    line.draw(&painter, box, Qt::AlignCenter, step.second);
                else
                    painter.drawText(box, Qt::AlignCenter, step.second);
            }
            return image;
        };
        // The second step changes the font alone, the next two change font and text together, and
        // the last returns to the first pair after others have replaced it.
        const QList<QPair<QFont, QString>> steps = {{small, QStringLiteral("first")},
                                                    {large, QStringLiteral("first")},
                                                    {small, QStringLiteral("second")},
                                                    {large, QStringLiteral("third text")},
                                                    {small, QStringLiteral("first")}};
        // Compares after 1, 2, up to 5 steps, because a picture shows its last step alone and an
        // error in an earlier one would be painted over.
        for (int n = 1; n <= steps.size(); ++n)
            QCOMPARE(paint(steps.mid(0, n), true), paint(steps.mid(0, n), false));
    }
};

QTEST_MAIN(CachedTextLineTest)
#include "CachedTextLineTest.moc"
