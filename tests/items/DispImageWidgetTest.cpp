// The picture and video item: frames shown through the handshake, the picture area,
// freezing, stopping, its record of type 1, and its picture drawn on a canvas exactly as
// its label draws it.
#include "DecodedFrameCount.h"
#include "MediaFixtures.h"

#include "DebugLog.h"
#include "DispImageWidget.h"
#include "DispVideoDecoder.h"
#include "PictureProxy.h"
#include "RecordStream.h"

#include <QDataStream>
#include <QGraphicsProxyWidget>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// An upper bound, not a delay: the waits poll and go on as soon as their condition holds, so the
// full 30 seconds pass only when a test fails.
constexpr int kWaitMs = 30000;

// The picture is shown by a QLabel embedded through the item's proxy. The result is null if the
// proxy holds no label; the callers use it unchecked.
QLabel* labelOf(const DispImageWidget& item)
{
    return qobject_cast<QLabel*>(item.proxy()->widget());
}

// The picture the label holds now, in one fixed format so that pixels and whole images compare
// whatever the pixmap's own format. A label without a picture gives a null image, which is what
// the waits look for.
QImage shown(const DispImageWidget& item)
{
    const QPixmap pixmap = labelOf(item)->pixmap(Qt::ReturnByValue);
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// A record as loadData() takes it, without the leading length. The fields are written in the order
// type, name, rectangle, file name, through the same stream settings that RecordStream::pin()
// gives.
QByteArray typeOneRecord(const QString& name, const QRectF& rect, const QString& fileName)
{
    QByteArray record;
    QDataStream out(&record, QIODevice::WriteOnly);
    RecordStream::pin(out);
    out << qint32(DispImageWidget::kRecordType) << name << rect << fileName;
    return record;
}

// A picture whose every pixel differs from its neighbours, opaque or with an alpha that
// runs across it.
QPixmap pattern(QSize size, bool translucent)
{
    // The channels step by 7, 11 and 5 and wrap at 256, so a shift by one pixel shows. For a width
    // of 50 the alpha runs from 40 at x 0 to 40 + 49 * 200 / 50 = 236 at x 49: each pixel is
    // blended, none is fully opaque or clear.
    QImage image(size, translucent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgba(x * 7 % 256, y * 11 % 256, (x + y) * 5 % 256,
                                       translucent ? 40 + x * 200 / size.width() : 255));
    return QPixmap::fromImage(image);
}

// What a change does to the item (or the stand-in's parent), its proxy and its label.
using PictureCaseChange = std::function<void(QGraphicsWidget*, QGraphicsProxyWidget*, QLabel*)>;

// A canvas of 80 x 60 as the frame tick draws it: white, a gradient under the picture so
// that blending shows, then the items, into a frame of the given size.
struct PictureCanvas
{
    PictureCanvas()
    {
        // A fixed rectangle keeps the scene from growing with items that reach past its edge.
        scene.setSceneRect(0, 0, 80, 60);
        QLinearGradient gradient(0, 0, 80, 60);
        gradient.setColorAt(0, Qt::darkGreen);
        gradient.setColorAt(1, Qt::yellow);
        // The z value of -1 keeps the gradient below the items, whatever the order of adding. It
        // starts at x 10, so a picture placed at x 7 lies partly on white and partly on the
        // gradient.
        scene.addRect(QRectF(10, 0, 70, 60), Qt::NoPen, gradient)->setZValue(-1);
    }
    QImage render(QSize frameSize, const QRectF& source)
    {
        // The frame has no alpha channel: a translucent picture is compared by its blended result.
        QImage frame(frameSize, QImage::Format_RGB32);
        frame.fill(Qt::white);
        QPainter painter(&frame);
        // As a preview draws it: a scaled picture is filtered.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The scale follows from source and frame: 80 x 60 into 40 x 30 halves the canvas, 30 x 20
        // into 75 x 50 enlarges it 2.5 times. Each pair in the tests has equal proportions, so
        // KeepAspectRatio leaves no border.
        scene.render(&painter, QRectF(frame.rect()), source, Qt::KeepAspectRatio);
        return frame;
    }
    // Owns the items added to it, which is why the tests create theirs with new and do not delete
    // them.
    QGraphicsScene scene;
};

} // namespace

// The test table stores its columns by meta type, so a std::function has to be declared as one.
// The macro must stand at global scope, hence after the namespace has closed.
Q_DECLARE_METATYPE(PictureCaseChange)

class DispImageWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test, and for each data row, so a
    // message found in the log comes from the test that looks for it.
    void init() { DebugLog::startCapture(); }
    void cleanup() { DebugLog::stopCapture(); }

    // The suffix is appended to "image" as it is; an empty one makes the item choose a name
    // itself. The decoder's thread runs from construction on, before there is a path.
    void namesAndStart()
    {
        DispImageWidget icon(nullptr, QStringLiteral("_ico"));
        QCOMPARE(icon.objectName(), QStringLiteral("image_ico"));
        QVERIFY(icon.decoder()->isRunning());
        QCOMPARE(icon.labelSize(), QSize(50, 50));
        DispImageWidget unnamed(nullptr, QString());
        QVERIFY(unnamed.objectName().startsWith(QStringLiteral("image_")));
        QCOMPARE(unnamed.type(), 11);
    }

    // The frame from its top-left corner over the picture area: a larger frame is cut,
    // a smaller one leaves the rest transparent.
    void pictureArea_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::newRow("smaller area") << QSize(50, 40);
        QTest::newRow("larger area") << QSize(120, 80);
    }
    void pictureArea()
    {
        QFETCH(QSize, area);
        const QString file = mediaFixture(QStringLiteral("picture-100x60.png"));
        // The fixture's first pixel serves as the reference, so the test needs no colour of its
        // own.
        const QColor colour = QImage(file).pixelColor(0, 0);
        DispImageWidget item(nullptr, QStringLiteral("_ico"));
        // Set before the path, so that the first frame to arrive is already cut or padded to this
        // area.
        item.setGeometryRect(QRectF(QPointF(0, 0), area));
        item.setPath(file, false);
        QTRY_VERIFY_WITH_TIMEOUT(!shown(item).isNull(), kWaitMs);
        const QImage picture = shown(item);
        QCOMPARE(picture.size(), area);
        QCOMPARE(picture.pixelColor(0, 0), colour);
        // The last pixel that both the area and the 100 x 60 picture cover: (49, 39) for the
        // smaller area, (99, 59) for the larger one.
        QCOMPARE(picture.pixelColor(qMin(area.width(), 100) - 1, qMin(area.height(), 60) - 1), colour);
        // Only the larger area has a part without picture; its corner (119, 79) must be fully
        // transparent.
        if (area.width() > 100)
            QCOMPARE(picture.pixelColor(area.width() - 1, area.height() - 1).alpha(), 0);
        // A still picture: shown once, after which the decoder idles.
        QTRY_VERIFY_WITH_TIMEOUT(!item.decoder()->isFramePending(), kWaitMs);
    }

    void animationKeepsPlaying()
    {
        DispImageWidget item(nullptr, QStringLiteral("_ico"));
        item.setGeometryRect(QRectF(0, 0, 16, 16));
        item.setPath(mediaFixture(QStringLiteral("three-frames.gif")), false);
        // Collects which frames were seen over many polls. A poll may miss a frame or see one
        // twice; the set takes both, as a missed frame comes round again.
        QSet<int> colours;
        const auto sample = [&] {
            const QImage picture = shown(item);
            if (!picture.isNull())
                colours.insert(colourFrameIndex(picture));
            return colours.size() >= 3;
        };
        // The macro evaluates sample() again and again while it lets events run, and each call may
        // add a frame.
        QTRY_VERIFY_WITH_TIMEOUT(sample(), kWaitMs);
        // Three entries are not enough: a picture that matches none of the file's frames would add
        // a foreign index and fail here.
        QCOMPARE(colours, (QSet<int>{0, 1, 2}));
    }

    // Frozen, the fill stays while frames keep being decoded.
    void frozenKeepsItsFill()
    {
        DispImageWidget item(nullptr, QStringLiteral("_background"));
        item.setGeometryRect(QRectF(0, 0, 16, 16));
        // Frozen before the path is set, so that not even the first frame can replace the fill.
        item.setFrozen(true);
        item.fillColor(Qt::blue);
        // Created before setPath() so that it counts from the file's first frame.
        const DecodedFrameCount frames(item.decoder());
        item.setPath(mediaFixture(QStringLiteral("three-frames.gif")), false);
        // Four frames are more than the file's three, so the animation has begun again while the
        // item was frozen.
        QVERIFY(frames.waitForMore(4, kWaitMs));
        QCOMPARE(shown(item).pixelColor(8, 8), QColor(Qt::blue));
        // No new path is needed: the decoder kept playing, and the next frame replaces the blue.
        item.setFrozen(false);
        QTRY_VERIFY_WITH_TIMEOUT(shown(item).pixelColor(8, 8) != QColor(Qt::blue), kWaitMs);
    }

    void geometryIsARelativeMove()
    {
        DispImageWidget item(nullptr, QStringLiteral("_ico"));
        item.setPos(5, 5);
        // The rectangle's corner is added to the position, 5 + 10 and 5 + 20, while its size is
        // taken over with the fractions cut off: 100.9 x 60.2 becomes 100 x 60.
        item.setGeometryRect(QRectF(10, 20, 100.9, 60.2));
        QCOMPARE(item.pos(), QPointF(15, 25));
        QCOMPARE(item.labelSize(), QSize(100, 60));
        // A NaN in the rectangle leaves the position alone; added to it, NaN would make the
        // position NaN for good.
        item.setGeometryRect(QRectF(qQNaN(), 0, 5, 5));
        QCOMPARE(item.pos(), QPointF(15, 25));
    }

    // After stopDecoder frames still queued change nothing, a second stop is harmless
    // and the item can go.
    void stopDecoderTwiceThenDelete()
    {
        // The item is in no scene, so the test owns it and can choose the moment it is destroyed.
        auto item = std::make_unique<DispImageWidget>(nullptr, QStringLiteral("_ico"));
        item->setGeometryRect(QRectF(0, 0, 16, 16));
        item->setPath(mediaFixture(QStringLiteral("three-frames.gif")), false);
        QTRY_VERIFY_WITH_TIMEOUT(!shown(*item).isNull(), kWaitMs);
        QVERIFY(item->stopDecoder());
        // The decoder object outlives its thread: it can still be asked after the stop.
        QVERIFY(item->decoder()->isFinished());
        const QImage last = shown(*item);
        // Stands for a frame signal that was waiting in the event queue when the decoder stopped.
        // processEvents() delivers it, and the picture must stay the last one shown.
        QMetaObject::invokeMethod(item.get(), "handleFrameUpdated", Qt::QueuedConnection);
        QCoreApplication::processEvents();
        QCOMPARE(shown(*item), last);
        QVERIFY(item->stopDecoder());
        item.reset();
    }

    // The background panel's path: the decoder is stopped (file closed, thread running),
    // then resetPath plays the new file.
    void resetPathAfterStop()
    {
        DispImageWidget item(nullptr, QStringLiteral("_background"));
        item.setGeometryRect(QRectF(0, 0, 16, 16));
        item.setPath(mediaFixture(QStringLiteral("picture-100x60.png")), false);
        QTRY_VERIFY_WITH_TIMEOUT(!shown(item).isNull(), kWaitMs);
        // Unlike the item's stopDecoder(), this leaves the thread alive, and resetPath() relies on
        // that thread to play the next file.
        item.decoder()->stop();
        item.resetPath(mediaFixture(QStringLiteral("three-frames.gif")));
        QCOMPARE(item.path(), mediaFixture(QStringLiteral("three-frames.gif")));
        // Waiting for index 1 asks for more than the new file's first frame: the animation has to
        // move on as well.
        QTRY_COMPARE_WITH_TIMEOUT(colourFrameIndex(shown(item)), 1, kWaitMs);
    }

    // A frame signal of the file before, handled once a new path was set, neither shows the
    // old file's frame for the new one nor blanks the item: it keeps its picture until the
    // new file gives one (a FIFO never does).
    void signalOfTheFileBeforeKeepsThePicture()
    {
        QTemporaryDir folder;
        const QString fifo = folder.filePath(QStringLiteral("icon.png"));
        QVERIFY(makeFifo(fifo));
        DispImageWidget item(nullptr, QStringLiteral("_ico"));
        item.setGeometryRect(QRectF(0, 0, 16, 16));
        item.setPath(mediaFixture(QStringLiteral("picture-100x60.png")), false);
        QTRY_VERIFY_WITH_TIMEOUT(!shown(item).isNull(), kWaitMs);
        const QImage before = shown(item);
        // Opening a FIFO for reading normally blocks until a writer appears. No writer ever comes
        // here, so setPath() has to return without waiting for the file.
        QVERIFY(returnsWithoutAWriter({fifo}, [&] { item.setPath(fifo, false); }));
        // The decoder has let go of the old file's frame and has none of the new one: this is the
        // state the late signal meets.
        QVERIFY(item.decoder()->currentImage().isNull());
        // Emitted by hand in place of the late signal. It comes from the thread the item lives in,
        // so the item has handled it when the next line compares.
        emit item.decoder()->frameUpdated();
        QCOMPARE(shown(item), before);
    }

    // Dropped without stopping: the item's own destructor ends the thread.
    void destroyedWhilePlaying()
    {
        QGraphicsScene canvas;
        auto* item = new DispImageWidget(nullptr, QStringLiteral("_ico"));
        canvas.addItem(item);
        item->setPath(mediaFixture(QStringLiteral("three-frames.gif")), false);
        // Waits until frames have really been decoded, so that the deletion hits a thread at work.
        QVERIFY(DecodedFrameCount(item->decoder()).waitForMore(2, kWaitMs));
        // The destructor of a graphics item takes it out of its scene, so the canvas does not
        // delete it a second time.
        delete item;
        // The thread's closing message proves that its run loop ended and was not just abandoned.
        QVERIFY(DebugLog::capturedContains(QStringLiteral("close thread, DispVideoDecoder::run")));
    }

    void recordRoundTrip()
    {
        QTemporaryDir theme;
        QVERIFY(QDir(theme.path()).mkpath(QStringLiteral("res")));
        DispImageWidget item(nullptr, QStringLiteral("_ico"));
        item.setPos(7, 9);
        item.setGeometryRect(QRectF(0, 0, 30, 20));
        item.setPath(mediaFixture(QStringLiteral("three-frames.gif")), false);
        // The two calls take different folders: saveData() the "res" folder itself, loadData() the
        // theme folder above it.
        const QByteArray record = item.saveData(theme.path() + QStringLiteral("/res"));
        QVERIFY(QFile::exists(theme.path() + QStringLiteral("/res/three-frames.gif")));
        // Puts the little-endian length together byte by byte; it counts its own four bytes. The
        // casts to uchar keep a byte of 0x80 or more from becoming negative and spoiling the upper
        // bits.
        QCOMPARE(quint32(uchar(record[0]) | uchar(record[1]) << 8 | uchar(record[2]) << 16 | uchar(record[3]) << 24),
                 quint32(record.size()));

        DispImageWidget loaded(nullptr, QString());
        loaded.loadData(record.mid(4), theme.path());
        QCOMPARE(loaded.objectName(), QStringLiteral("image_ico"));
        QCOMPARE(loaded.pos(), QPointF(7, 9));
        QCOMPARE(loaded.labelSize(), QSize(30, 20));
        // The loaded path points at the copy in the theme, not at the fixture the first item
        // played.
        QCOMPARE(loaded.path(), theme.path() + QStringLiteral("/res/three-frames.gif"));
        QTRY_VERIFY_WITH_TIMEOUT(!shown(loaded).isNull(), kWaitMs);
    }

    // Two items playing files of one name from different folders, saved into one folder:
    // the second copy gets a free name and its record names it.
    void recordsOfSameNamedFilesKeepTheirOwnCopies()
    {
        QTemporaryDir sources;
        QTemporaryDir theme;
        const QString res = theme.path() + QStringLiteral("/res");
        QVERIFY(QDir().mkpath(res));
        QVERIFY(QDir().mkpath(sources.path() + QStringLiteral("/a")));
        QVERIFY(QDir().mkpath(sources.path() + QStringLiteral("/b")));
        const QString first = sources.path() + QStringLiteral("/a/pic.gif");
        const QString second = sources.path() + QStringLiteral("/b/pic.gif");
        QVERIFY(QFile::copy(mediaFixture(QStringLiteral("three-frames.gif")), first));
        // A different file under the same name: with equal contents the test could not tell which
        // copy a record leads to.
        QVERIFY(QFile::copy(mediaFixture(QStringLiteral("picture-100x60.png")), second));
        DispImageWidget one(nullptr, QStringLiteral("_ico"));
        DispImageWidget two(nullptr, QStringLiteral("_ico"));
        one.setPath(first, false);
        two.setPath(second, false);
        // Saved first, so this item gets the plain name pic.gif and the other has to give way to
        // pic_2.gif.
        one.saveData(res);
        const QByteArray record = two.saveData(res);
        DispImageWidget loaded(nullptr, QString());
        loaded.loadData(record.mid(4), theme.path());
        QCOMPARE(loaded.path(), res + QStringLiteral("/pic_2.gif"));
        QFile copy(loaded.path());
        QFile original(second);
        QVERIFY(copy.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
        // The name alone would not show a mix-up; the bytes prove that the second record leads to
        // the second file.
        QCOMPARE(copy.readAll(), original.readAll());
        // Saved again: the same names, no third copy.
        one.saveData(res);
        QCOMPARE(two.saveData(res), record);
        // entryList() sorts by name by default, so the expected list can be written in a fixed
        // order.
        QCOMPARE(QDir(res).entryList(QDir::Files), (QStringList{"pic.gif", "pic_2.gif"}));

        // A file chosen through a link is copied by its target's bytes; a link in a
        // theme's "res" is not followed.
        const QString link = sources.path() + QStringLiteral("/link.gif");
        QVERIFY(QFile::link(first, link));
        DispImageWidget linked(nullptr, QStringLiteral("_ico"));
        linked.setPath(link, false);
        linked.saveData(res);
        QFile linkCopy(res + QStringLiteral("/link.gif"));
        QFile firstOriginal(first);
        QVERIFY(linkCopy.open(QIODevice::ReadOnly) && firstOriginal.open(QIODevice::ReadOnly));
        QCOMPARE(linkCopy.readAll(), firstOriginal.readAll());
        QVERIFY(QDir().mkpath(sources.path() + QStringLiteral("/theme_x/res")));
        // The same target as before; what differs is that the link lies in the "res" folder of a
        // theme.
        const QString linkInRes = sources.path() + QStringLiteral("/theme_x/res/inres.gif");
        QVERIFY(QFile::link(first, linkInRes));
        DispImageWidget fromTheme(nullptr, QStringLiteral("_ico"));
        fromTheme.setPath(linkInRes, false);
        fromTheme.saveData(res);
        // Refusal means that nothing appears under the link's name, not even an empty file.
        QVERIFY(!QFileInfo::exists(res + QStringLiteral("/inres.gif")));
    }

    // Records come with theme files: what is not the item's own is refused.
    void recordsRefused_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        // The rows fall into two groups. Where the name stays image_x the whole record was
        // refused. Where it becomes image_ico the record was taken over but its file name was not,
        // so only the path stays empty.
        const QRectF rect(1, 2, 30, 20);
        QTest::newRow("another kind") << typeOneRecord("text_1", rect, "a.png") << "image_x" << "";
        QTest::newRow("NaN position") << typeOneRecord("image_ico", QRectF(qQNaN(), 0, 5, 5), "a.png") << "image_x" << "";
        // Twelve bytes hold the type, the length of the name and its first two characters, so
        // reading ends inside the name.
        QTest::newRow("cut short") << typeOneRecord("image_ico", rect, "a.png").left(12) << "image_x" << "";
        QTest::newRow("leaves the folder") << typeOneRecord("image_ico", rect, "../a.png") << "image_ico" << "";
        QTest::newRow("a sub-folder") << typeOneRecord("image_ico", rect, "sub/a.png") << "image_ico" << "";
    }
    void recordsRefused()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, name);
        QFETCH(QString, path);
        // The suffix gives the name image_x, which differs from any name in the records and so
        // shows whether one was applied.
        DispImageWidget item(nullptr, QStringLiteral("_x"));
        item.loadData(record, QStringLiteral("/tmp/theme"));
        QCOMPARE(item.objectName(), name);
        QCOMPARE(item.path(), path);
    }

    // The canvas shows the item's picture exactly as a plain proxied label with the same
    // picture shows it, whether the proxy copies the picture itself or leaves it to the
    // label; "plain" says which the proxy takes the picture for.
    void pictureDrawnAsItsLabelDrawsIt_data()
    {
        QTest::addColumn<QPixmap>("picture");
        QTest::addColumn<QSize>("frameSize");
        QTest::addColumn<QRectF>("source");
        QTest::addColumn<PictureCaseChange>("change");
        QTest::addColumn<bool>("plain");
        const QPixmap opaque = pattern(QSize(50, 30), false);
        const QRectF canvas(0, 0, 80, 60);
        const QSize frame(80, 60);
        const PictureCaseChange none = [](QGraphicsWidget*, QGraphicsProxyWidget*, QLabel*) {};
        QTest::newRow("opaque, one to one") << opaque << frame << canvas << none << true;
        QTest::newRow("translucent") << pattern(QSize(50, 30), true) << frame << canvas << none << true;
        QTest::newRow("part of the canvas") << opaque << QSize(30, 20) << QRectF(20, 15, 30, 20) << none << true;
        // The source starts off the pixel grid and is enlarged 2.5 times, so rounding of the
        // target and filtering both count.
        QTest::newRow("part of the canvas drawn larger")
            << opaque << QSize(75, 50) << QRectF(20.4, 15.2, 30, 20) << none << true;
        QTest::newRow("canvas drawn smaller") << opaque << QSize(40, 30) << canvas << none << true;
        QTest::newRow("canvas drawn larger") << opaque << QSize(160, 120) << canvas << none << true;
        QTest::newRow("half a pixel off the grid")
            << opaque << frame << canvas
            << PictureCaseChange([](QGraphicsWidget* item, QGraphicsProxyWidget*, QLabel*) { item->moveBy(0.5, 0); })
            << true;
        QTest::newRow("item half opaque")
            << pattern(QSize(50, 30), true) << frame << canvas
            << PictureCaseChange([](QGraphicsWidget* item, QGraphicsProxyWidget*, QLabel*) { item->setOpacity(0.5); })
            << true;
        QTest::newRow("scaled item")
            << opaque << frame << canvas
            << PictureCaseChange([](QGraphicsWidget* item, QGraphicsProxyWidget*, QLabel*) { item->setScale(1.3); })
            << true;
        QTest::newRow("turned item")
            << opaque << frame << canvas
            << PictureCaseChange([](QGraphicsWidget* item, QGraphicsProxyWidget*, QLabel*) { item->setRotation(10); })
            << true;
        // A picture of 31 x 17 in an area of 50 x 30 has to be scaled by the label, so the proxy
        // must not copy it as it is.
        QTest::newRow("picture stretched over a larger area")
            << pattern(QSize(31, 17), false) << frame << canvas << none << false;
        // A disabled label draws its picture greyed by the style; a plain copy would show the full
        // colours.
        QTest::newRow("disabled")
            << opaque << frame << canvas
            << PictureCaseChange([](QGraphicsWidget* item, QGraphicsProxyWidget*, QLabel*) { item->setEnabled(false); })
            << false;
        // The style sheet gives the label a background of its own to draw, which a copy of the
        // picture would leave out.
        QTest::newRow("styled label")
            << opaque << frame << canvas
            << PictureCaseChange([](QGraphicsWidget*, QGraphicsProxyWidget*, QLabel* label) {
                   label->setStyleSheet(QStringLiteral("background: blue"));
               })
            << false;
        // A margin of 4 on each side leaves 42 x 22 for a picture of 50 x 30, so it no longer fits
        // one to one.
        QTest::newRow("label with a margin")
            << opaque << frame << canvas
            << PictureCaseChange([](QGraphicsWidget*, QGraphicsProxyWidget*, QLabel* label) { label->setMargin(4); })
            << false;
        QTest::newRow("label painting its window background")
            << opaque << frame << canvas
            << PictureCaseChange([](QGraphicsWidget*, QGraphicsProxyWidget*, QLabel* label) {
                   // Both attributes keep the label from filling its background; with both off it
                   // paints one under the picture.
                   label->setAttribute(Qt::WA_TranslucentBackground, false);
                   label->setAttribute(Qt::WA_NoSystemBackground, false);
               })
            << false;
        // The margins of 3 and 2 leave exactly 47 x 28 of the 50 x 30 label. The picture has that
        // size, so it is drawn unscaled but shifted, and the proxy may still copy it.
        QTest::newRow("label with contents margins")
            << pattern(QSize(47, 28), false) << frame << canvas
            << PictureCaseChange([](QGraphicsWidget*, QGraphicsProxyWidget*, QLabel* label) {
                   label->setContentsMargins(3, 2, 0, 0);
               })
            << true;
        QPixmap sharp = pattern(QSize(50, 30), false);
        // At ratio 2 the 50 x 30 pixels stand for only 25 x 15 units, so pixel size and drawn size
        // differ.
        sharp.setDevicePixelRatio(2);
        QTest::newRow("picture of pixel ratio 2") << sharp << frame << canvas << none << false;
        // Nothing may be drawn: the proxy offers no picture, and both canvases show just their
        // background.
        QTest::newRow("proxy hidden")
            << opaque << frame << canvas
            << PictureCaseChange([](QGraphicsWidget*, QGraphicsProxyWidget* proxy, QLabel*) { proxy->hide(); })
            << false;
    }

    // Builds two canvases that differ only in the proxy: the item with its own, and a plain widget
    // with Qt's proxy and a label set up alike. Each row makes the same change to both, then the
    // frames must match pixel for pixel.
    void pictureDrawnAsItsLabelDrawsIt()
    {
        QFETCH(QPixmap, picture);
        QFETCH(QSize, frameSize);
        QFETCH(QRectF, source);
        QFETCH(PictureCaseChange, change);
        QFETCH(bool, plain);

        PictureCanvas canvas;
        auto* item = new DispImageWidget(nullptr, QStringLiteral("_ico"));
        canvas.scene.addItem(item);
        item->setGeometryRect(QRectF(7, 11, 50, 30));
        QLabel* label = labelOf(*item);
        // Put straight into the label, so no file and no decoded frame take part.
        label->setPixmap(picture);

        PictureCanvas reference;
        auto* standIn = new QGraphicsWidget();
        reference.scene.addItem(standIn);
        standIn->setPos(item->pos());
        auto* standInProxy = new QGraphicsProxyWidget(standIn);
        auto* standInLabel = new QLabel();
        standInLabel->setScaledContents(label->hasScaledContents());
        standInLabel->setMargin(label->margin());
        standInLabel->setAttribute(Qt::WA_TranslucentBackground, label->testAttribute(Qt::WA_TranslucentBackground));
        standInLabel->setFixedSize(label->size());
        standInLabel->setPixmap(picture);
        // The proxy takes ownership of the label, which must have no parent at this point.
        standInProxy->setWidget(standInLabel);

        // Applied after both sides are complete, since a row may change the item, the proxy or the
        // label.
        change(item, item->proxy(), label);
        change(standIn, standInProxy, standInLabel);
        QPoint at;
        // A null picture means that the proxy leaves the drawing to the label. Checking this keeps
        // a row from passing by way of the other path.
        QCOMPARE(!static_cast<PictureProxy*>(item->proxy())->plainPicture(&at).isNull(), plain);
        // QImage compares by content, so a single differing pixel fails the row.
        QCOMPARE(canvas.render(frameSize, source), reference.render(frameSize, source));
        item->stopDecoder();
    }

    // A frozen item shows its fill, a picture that then changes colour shows the change.
    void fillDrawnOnTheCanvas()
    {
        PictureCanvas canvas;
        auto* item = new DispImageWidget(nullptr, QStringLiteral("_background"));
        canvas.scene.addItem(item);
        item->setGeometryRect(QRectF(0, 0, 80, 60));
        // Keeps frames from replacing the fill, so the colours checked below can only come from
        // fillColor().
        item->setFrozen(true);
        item->fillColor(Qt::blue);
        QCOMPARE(canvas.render(QSize(80, 60), QRectF(0, 0, 80, 60)).pixelColor(40, 30), QColor(Qt::blue));
        // The first render may have left something to reuse; the second has to show red and not
        // the earlier blue. It samples (79, 59), the last pixel of the area, so the fill must
        // reach the edge.
        item->fillColor(Qt::red);
        QCOMPARE(canvas.render(QSize(80, 60), QRectF(0, 0, 80, 60)).pixelColor(79, 59), QColor(Qt::red));
        item->stopDecoder();
    }
};

QTEST_MAIN(DispImageWidgetTest)
#include "DispImageWidgetTest.moc"
