// Quarter turns of a picture: the same pixels as QImage::transformed for every turn, for
// pictures one pixel thin, with tiles and blocks cut at the edges, shared out over the
// pool's threads, turned from inside a pool thread, and for the formats it hands back to Qt.
#include "QuarterTurn.h"

#include <QRandomGenerator>
#include <QThreadPool>
#include <QTransform>
#include <QtTest>

namespace {

QImage noise(const QSize& size, QImage::Format format, quint32 seed)
{
    QImage picture(size, QImage::Format_ARGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = random.generate();
    }
    return picture.convertToFormat(format);
}

} // namespace

class QuarterTurnTest : public QObject
{
    Q_OBJECT

private slots:
    void samePixelsAsQt_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("one pixel") << QSize(1, 1) << QImage::Format_RGB32;
        QTest::newRow("one column") << QSize(1, 77) << QImage::Format_ARGB32;
        QTest::newRow("one row") << QSize(77, 1) << QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("tiles cut at both edges") << QSize(65, 33) << QImage::Format_RGB32;
        QTest::newRow("blocks cut by one") << QSize(17, 13) << QImage::Format_ARGB32;
        QTest::newRow("preview, wide") << QSize(1536, 864) << QImage::Format_RGB32;
        QTest::newRow("odd, tall") << QSize(301, 1537) << QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("24-bit, Qt's own turn") << QSize(65, 33) << QImage::Format_RGB888;
        QTest::newRow("8-bit grey, Qt's own turn") << QSize(33, 65) << QImage::Format_Grayscale8;
    }
    void samePixelsAsQt()
    {
        QFETCH(QSize, size);
        QFETCH(QImage::Format, format);
        const QImage picture = noise(size, format, quint32(size.width() * 7919 + size.height()));
        for (int turns = -1; turns <= 5; ++turns) {
            // Qt turns exactly only by 0, 90, 180 and 270 degrees.
            const int within = (turns + 4) % 4;
            const QImage expected = picture.transformed(QTransform().rotate(90.0 * within), Qt::FastTransformation);
            const QImage turned = QuarterTurn::turned(picture, turns);
            QCOMPARE(turned.format(), expected.format());
            QCOMPARE(turned.size(), expected.size());
            QVERIFY2(turned == expected, qPrintable(QStringLiteral("%1 quarter turns").arg(turns)));
        }
    }

    // A picture that is a view of a larger one (bytes per line past its width) turns as a copy does.
    void viewsIntoLargerBuffers()
    {
        const QImage whole = noise(QSize(100, 40), QImage::Format_RGB32, 7);
        const QImage view(whole.constBits() + 4 * 10, 50, 40, whole.bytesPerLine(), QImage::Format_RGB32);
        const QImage copy = view.copy();
        for (int turns = 1; turns <= 3; ++turns)
            QCOMPARE(QuarterTurn::turned(view, turns), copy.transformed(QTransform().rotate(90.0 * turns)));
    }

    // From inside one of the pool's threads the turn does all the rows itself.
    void turnedInsideThePool()
    {
        const QImage picture = noise(QSize(640, 480), QImage::Format_RGB32, 11);
        const QImage expected = picture.transformed(QTransform().rotate(90.0));
        QImage turned;
        QThreadPool::globalInstance()->start([&]() { turned = QuarterTurn::turned(picture, 1); });
        QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
        QVERIFY(turned == expected);
    }

    void nothingToTurn()
    {
        QVERIFY(QuarterTurn::turned(QImage(), 1).isNull());
        const QImage picture = noise(QSize(5, 3), QImage::Format_RGB32, 3);
        // No turn hands back the picture itself, not a copy.
        QCOMPARE(QuarterTurn::turned(picture, 4).constBits(), picture.constBits());
    }
};

QTEST_GUILESS_MAIN(QuarterTurnTest)
#include "QuarterTurnTest.moc"
