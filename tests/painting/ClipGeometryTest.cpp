/*
 * Checks the arithmetic that places a picture or clip on a panel and turns the placement into
 * converter arguments. Sizes and positions start in preview pixels, scaled down for large panels,
 * and the filter brings them back to panel pixels as turn, scale, crop and pad steps. Tables pin
 * exact results for chosen cases, while a sweep over panels, frames, turns and zooms checks that
 * extreme placements still give a usable crop and pad. The remaining cases cover the drag and zoom
 * limits, the trim times and the accepted file suffixes.
 */
#include "ClipGeometry.h"

#include <QtTest>

class ClipGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    // One factor per panel applies to both container and frame. For 800 x 480 it is 0.8, so the
    // container is 640 x 384 and a 1920 x 1080 frame previews at 1536 x 864. The containers in
    // these rows all fit within 640 x 480.
    void previewScale_data()
    {
        QTest::addColumn<QSize>("panel");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QSize>("container");
        QTest::addColumn<QSize>("preview"); // of a 1920 x 1080 frame
        QTest::newRow("480 x 480 unscaled") << QSize(480, 480) << 1.0 << QSize(480, 480) << QSize(1920, 1080);
        QTest::newRow("800 x 480 wide") << QSize(800, 480) << 0.8 << QSize(640, 384) << QSize(1536, 864);
        QTest::newRow("480 x 1920 tall") << QSize(480, 1920) << 0.25 << QSize(120, 480) << QSize(480, 270);
        QTest::newRow("1920 x 480 wide") << QSize(1920, 480) << 1.0 / 3 << QSize(640, 160) << QSize(640, 360);
    }

    void previewScale()
    {
        QFETCH(QSize, panel);
        QFETCH(double, factor);
        // A third has no exact binary form, so the factor is compared with a relative tolerance.
        QVERIFY(qFuzzyCompare(ClipGeometry::scaleFactor(panel), factor));
        QTEST(ClipGeometry::containerSize(panel), "container");
        QTEST(ClipGeometry::previewSize(QSize(1920, 1080), panel), "preview");
    }

    // Picture and label are in preview pixels and the expected text is in panel pixels. The
    // picture size is the one after the turn, so the scale step follows the turn and keeps the
    // sides in that order.
    void filterText_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QPoint>("label");
        QTest::addColumn<QSize>("panel");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QString>("text");
        QTest::newRow("scaled panel, untouched") << QSize(1536, 864) << QPoint(0, 0) << QSize(800, 480) << 0
            << "scale=1920:1080,crop=800:480:0:0,pad=800:480:0:0:black";
        // A negative position becomes a crop offset and a positive one a pad offset. At x = -80,
        // 80 columns are cut off and 560 remain, limited to the panel's 480; at y = 60 all 360
        // rows still fit.
        QTest::newRow("moved left and down") << QSize(640, 360) << QPoint(-80, 60) << QSize(480, 480) << 0
            << "scale=640:360,crop=480:360:80:0,pad=480:480:0:60:black";
        // The factor is 1/3, so x = 600 becomes 1800 and only 1920 - 1800 = 120 columns are left
        // to crop.
        QTest::newRow("moved right, scaled: pad stays in the panel")
            << QSize(640, 360) << QPoint(600, 0) << QSize(1920, 480) << 1
            << "transpose=1,scale=1920:1080,crop=120:480:0:0,pad=1920:480:1800:0:black";
        QTest::newRow("half turn") << QSize(100, 100) << QPoint(10, 20) << QSize(480, 480) << 2
            << "hflip,vflip,scale=100:100,crop=100:100:0:0,pad=480:480:10:20:black";
        QTest::newRow("three quarter turns") << QSize(480, 480) << QPoint(0, 0) << QSize(480, 480) << 3
            << "transpose=2,scale=480:480,crop=480:480:0:0,pad=480:480:0:0:black";
        // Turns count modulo four, so 4 gives the same text as 0.
        QTest::newRow("four quarter turns: no prefix") << QSize(480, 480) << QPoint(0, 0) << QSize(480, 480) << 4
            << "scale=480:480,crop=480:480:0:0,pad=480:480:0:0:black";
    }

    void filterText()
    {
        QFETCH(QSize, picture);
        QFETCH(QPoint, label);
        QFETCH(QSize, panel);
        QFETCH(int, rotation);
        QTEST(ClipGeometry::filter(picture, label, panel, rotation).text, "text");
    }

    // At the top left limit 640 - 615 = 25 columns and 360 - 335 = 25 rows stay visible. QRect's
    // bottom right corner is inclusive: 454 is still allowed and leaves 480 - 454 = 26 pixels,
    // while 455 is outside.
    void dragBoundKeepsAnOverlap()
    {
        const QRect bound = ClipGeometry::dragBound(QSize(640, 360), QSize(480, 480));
        QCOMPARE(bound.topLeft(), QPoint(-615, -335));
        QCOMPARE(bound.bottomRight(), QPoint(454, 454));
        QVERIFY(!bound.contains(QPoint(455, 0)));
        QVERIFY(!bound.contains(QPoint(-616, 0)));
    }

    // Over panels, rotations (which swap the picture's sides), zoom steps and every corner
    // and middle of the drag bound: the converter always gets a crop of at least one pixel
    // inside the scaled picture and a pad + crop inside the panel.
    void everyReachablePlacementIsAValidFilter()
    {
        const QList<QSize> panels{{480, 480}, {800, 480}, {1920, 480}, {480, 1920}, {320, 240}, {1920, 1080}};
        const QList<QSize> frames{{1920, 1080}, {64, 48}, {480, 480}, {1, 1}};
        for (const QSize& panel : panels) {
            const QSize container = ClipGeometry::containerSize(panel);
            for (const QSize& frame : frames) {
                for (int rotation = 0; rotation < 4; ++rotation) {
                    // Odd turns swap the frame's sides before scaling, because filter() expects
                    // the size of the turned picture.
                    QSize picture = ClipGeometry::previewSize(rotation % 2 ? frame.transposed() : frame, panel);
                    // A tiny frame on a scaled-down panel could round to an empty size, so one
                    // pixel is the least the zoom starts from.
                    picture = picture.expandedTo(QSize(1, 1));
                    // The magnitude is the number of zoom steps and the sign picks the direction;
                    // 0 leaves the preview size as it is.
                    for (int zoom = -30; zoom <= 30; zoom += 10) {
                        QSize zoomedPicture = picture;
                        for (int i = 0; i < std::abs(zoom); ++i)
                            zoomedPicture = ClipGeometry::zoomed(zoomedPicture, zoom > 0 ? 1.1 : 0.9, panel);
                        // Growth stops at four times the container's longer side, with one pixel
                        // allowed for rounding. A picture that starts out larger than that may
                        // keep its size but not grow.
                        const qint64 longer = std::max(zoomedPicture.width(), zoomedPicture.height());
                        QVERIFY(longer <= std::max<qint64>(std::max(picture.width(), picture.height()),
                                                           4 * std::max(container.width(), container.height()) + 1));
                        // The bound is in preview pixels, so it takes the container, whereas
                        // filter() takes the real panel and does the scaling itself.
                        const QRect bound = ClipGeometry::dragBound(zoomedPicture, container);
                        for (const QPoint& at : {bound.topLeft(), bound.bottomRight(), bound.topRight(),
                                                 bound.bottomLeft(), bound.center(), QPoint(0, 0)}) {
                            const auto f = ClipGeometry::filter(zoomedPicture, at, panel, rotation);
                            const QString where = QStringLiteral("%1 panel %2x%3 picture %4x%5 at %6,%7")
                                                      .arg(f.text).arg(panel.width()).arg(panel.height())
                                                      .arg(zoomedPicture.width()).arg(zoomedPicture.height())
                                                      .arg(at.x()).arg(at.y());
                            QVERIFY2(f.crop.width() >= 1 && f.crop.height() >= 1, qPrintable(where));
                            QVERIFY2(QRect(QPoint(0, 0), f.scaled).contains(f.crop), qPrintable(where));
                            // The crop is laid down at the pad offset, so that offset together
                            // with the crop's size must fit the panel.
                            QVERIFY2(QRect(QPoint(0, 0), panel).contains(QRect(f.pad, f.crop.size())),
                                     qPrintable(where));
                        }
                    }
                }
            }
        }
    }

    void zoomHasAFloorAndACap()
    {
        const QSize panel(1920, 1080);
        QSize picture = ClipGeometry::previewSize(QSize(1920, 1080), panel);
        // 1.1 to the power of 25 is about 10.8, more than enough to run into the cap of four times
        // the container width.
        for (int i = 0; i < 25; ++i)
            picture = ClipGeometry::zoomed(picture, 1.1, panel);
        QVERIFY(picture.width() <= 4 * 640);
        // Unchecked, 0.9 to the power of 100 would shrink the picture to less than a pixel, so the
        // floor must have held. The check allows one pixel for rounding.
        for (int i = 0; i < 100; ++i)
            picture = ClipGeometry::zoomed(picture, 0.9, panel);
        QVERIFY(std::min(picture.width(), picture.height()) >= ClipGeometry::kMinSide - 1);
        QVERIFY(!picture.isEmpty());
    }

    // Times are whole seconds, and "-t" takes a duration, not an end: 1 to 3 gives "-ss 1 -t 2".
    // Still pictures and clips of unknown length (0) get no trim at all, whatever start and end
    // say.
    void arguments_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("end");
        QTest::addColumn<QStringList>("trim");
        QTest::newRow("picture: whole") << "png" << qint64(0) << qint64(0) << qint64(0) << QStringList{};
        QTest::newRow("upper-case picture: whole") << "JPG" << qint64(5) << qint64(1) << qint64(3) << QStringList{};
        QTest::newRow("video trimmed") << "mp4" << qint64(10) << qint64(1) << qint64(3)
                                       << QStringList{"-ss", "1", "-t", "2"};
        QTest::newRow("gif whole") << "gif" << qint64(1) << qint64(0) << qint64(1)
                                   << QStringList{"-ss", "0", "-t", "1"};
        QTest::newRow("unknown length: whole") << "h264" << qint64(0) << qint64(0) << qint64(0) << QStringList{};
        // At least one second must remain: a start at 10 of 10 moves back to 9, and a start of 6
        // with an end of 4 stays at 6 and runs for one second.
        QTest::newRow("start at end keeps a second") << "mp4" << qint64(10) << qint64(10) << qint64(10)
                                                     << QStringList{"-ss", "9", "-t", "1"};
        QTest::newRow("start past end") << "mp4" << qint64(10) << qint64(6) << qint64(4)
                                        << QStringList{"-ss", "6", "-t", "1"};
    }

    void arguments()
    {
        QFETCH(QString, suffix);
        QFETCH(qint64, length);
        QFETCH(qint64, start);
        QFETCH(qint64, end);
        QFETCH(QStringList, trim);
        // Only the text is set, and it must come through unchanged after "-vf".
        ClipGeometry::Filter f;
        f.text = QStringLiteral("F");
        const QStringList want = QStringList{"-i", "in." + suffix} + trim + QStringList{"-vf", "F"};
        // The still-picture flag comes from the suffix itself, so the "JPG" row also checks that
        // its case is ignored.
        QCOMPARE(ClipGeometry::arguments("in." + suffix, ClipGeometry::isStillPicture(suffix), length, start, end, f),
                 want);
    }

    void convertibleKinds()
    {
        for (const char* kind : {"mp4", "gif", "h264", "png", "jpg", "PNG"})
            QVERIFY(ClipGeometry::convertible(kind));
        // The empty string stands for a file name without a suffix, which must be refused too.
        for (const char* kind : {"bmp", "webp", "mkv", ""})
            QVERIFY(!ClipGeometry::convertible(kind));
    }
};

QTEST_MAIN(ClipGeometryTest)
#include "ClipGeometryTest.moc"
