// The picture and video item: frames shown through the handshake, the picture area,
// freezing, stopping, and its record of type 1.
#include "DecodedFrameCount.h"
#include "MediaFixtures.h"

#include "DebugLog.h"
#include "DispImageWidget.h"
#include "DispVideoDecoder.h"
#include "RecordStream.h"

#include <QDataStream>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

constexpr int kWaitMs = 30000;

QLabel* labelOf(const DispImageWidget& item)
{
    return qobject_cast<QLabel*>(item.proxy()->widget());
}

QImage shown(const DispImageWidget& item)
{
    const QPixmap pixmap = labelOf(item)->pixmap(Qt::ReturnByValue);
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

QByteArray typeOneRecord(const QString& name, const QRectF& rect, const QString& fileName)
{
    QByteArray record;
    QDataStream out(&record, QIODevice::WriteOnly);
    RecordStream::pin(out);
    out << qint32(DispImageWidget::kRecordType) << name << rect << fileName;
    return record;
}

} // namespace

class DispImageWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { DebugLog::startCapture(); }
    void cleanup() { DebugLog::stopCapture(); }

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
        const QColor colour = QImage(file).pixelColor(0, 0);
        DispImageWidget item(nullptr, QStringLiteral("_ico"));
        item.setGeometryRect(QRectF(QPointF(0, 0), area));
        item.setPath(file, false);
        QTRY_VERIFY_WITH_TIMEOUT(!shown(item).isNull(), kWaitMs);
        const QImage picture = shown(item);
        QCOMPARE(picture.size(), area);
        QCOMPARE(picture.pixelColor(0, 0), colour);
        QCOMPARE(picture.pixelColor(qMin(area.width(), 100) - 1, qMin(area.height(), 60) - 1), colour);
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
        QSet<int> colours;
        const auto sample = [&] {
            const QImage picture = shown(item);
            if (!picture.isNull())
                colours.insert(colourFrameIndex(picture));
            return colours.size() >= 3;
        };
        QTRY_VERIFY_WITH_TIMEOUT(sample(), kWaitMs);
        QCOMPARE(colours, (QSet<int>{0, 1, 2}));
    }

    // Frozen, the fill stays while frames keep being decoded.
    void frozenKeepsItsFill()
    {
        DispImageWidget item(nullptr, QStringLiteral("_background"));
        item.setGeometryRect(QRectF(0, 0, 16, 16));
        item.setFrozen(true);
        item.fillColor(Qt::blue);
        const DecodedFrameCount frames(item.decoder());
        item.setPath(mediaFixture(QStringLiteral("three-frames.gif")), false);
        QVERIFY(frames.waitForMore(4, kWaitMs));
        QCOMPARE(shown(item).pixelColor(8, 8), QColor(Qt::blue));
        item.setFrozen(false);
        QTRY_VERIFY_WITH_TIMEOUT(shown(item).pixelColor(8, 8) != QColor(Qt::blue), kWaitMs);
    }

    void geometryIsARelativeMove()
    {
        DispImageWidget item(nullptr, QStringLiteral("_ico"));
        item.setPos(5, 5);
        item.setGeometryRect(QRectF(10, 20, 100.9, 60.2));
        QCOMPARE(item.pos(), QPointF(15, 25));
        QCOMPARE(item.labelSize(), QSize(100, 60));
        item.setGeometryRect(QRectF(qQNaN(), 0, 5, 5));
        QCOMPARE(item.pos(), QPointF(15, 25));
    }

    // After stopDecoder frames still queued change nothing, a second stop is harmless
    // and the item can go.
    void stopDecoderTwiceThenDelete()
    {
        auto item = std::make_unique<DispImageWidget>(nullptr, QStringLiteral("_ico"));
        item->setGeometryRect(QRectF(0, 0, 16, 16));
        item->setPath(mediaFixture(QStringLiteral("three-frames.gif")), false);
        QTRY_VERIFY_WITH_TIMEOUT(!shown(*item).isNull(), kWaitMs);
        QVERIFY(item->stopDecoder());
        QVERIFY(item->decoder()->isFinished());
        const QImage last = shown(*item);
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
        item.decoder()->stop();
        item.resetPath(mediaFixture(QStringLiteral("three-frames.gif")));
        QCOMPARE(item.path(), mediaFixture(QStringLiteral("three-frames.gif")));
        QTRY_COMPARE_WITH_TIMEOUT(colourFrameIndex(shown(item)), 1, kWaitMs);
    }

    // Dropped without stopping: the item's own destructor ends the thread.
    void destroyedWhilePlaying()
    {
        QGraphicsScene canvas;
        auto* item = new DispImageWidget(nullptr, QStringLiteral("_ico"));
        canvas.addItem(item);
        item->setPath(mediaFixture(QStringLiteral("three-frames.gif")), false);
        QVERIFY(DecodedFrameCount(item->decoder()).waitForMore(2, kWaitMs));
        delete item;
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
        const QByteArray record = item.saveData(theme.path() + QStringLiteral("/res"));
        QVERIFY(QFile::exists(theme.path() + QStringLiteral("/res/three-frames.gif")));
        QCOMPARE(quint32(uchar(record[0]) | uchar(record[1]) << 8 | uchar(record[2]) << 16 | uchar(record[3]) << 24),
                 quint32(record.size()));

        DispImageWidget loaded(nullptr, QString());
        loaded.loadData(record.mid(4), theme.path());
        QCOMPARE(loaded.objectName(), QStringLiteral("image_ico"));
        QCOMPARE(loaded.pos(), QPointF(7, 9));
        QCOMPARE(loaded.labelSize(), QSize(30, 20));
        QCOMPARE(loaded.path(), theme.path() + QStringLiteral("/res/three-frames.gif"));
        QTRY_VERIFY_WITH_TIMEOUT(!shown(loaded).isNull(), kWaitMs);
    }

    // Records come with theme files: what is not the item's own is refused.
    void recordsRefused_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        const QRectF rect(1, 2, 30, 20);
        QTest::newRow("another kind") << typeOneRecord("text_1", rect, "a.png") << "image_x" << "";
        QTest::newRow("NaN position") << typeOneRecord("image_ico", QRectF(qQNaN(), 0, 5, 5), "a.png") << "image_x" << "";
        QTest::newRow("cut short") << typeOneRecord("image_ico", rect, "a.png").left(12) << "image_x" << "";
        QTest::newRow("leaves the folder") << typeOneRecord("image_ico", rect, "../a.png") << "image_ico" << "";
        QTest::newRow("a sub-folder") << typeOneRecord("image_ico", rect, "sub/a.png") << "image_ico" << "";
    }
    void recordsRefused()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, name);
        QFETCH(QString, path);
        DispImageWidget item(nullptr, QStringLiteral("_x"));
        item.loadData(record, QStringLiteral("/tmp/theme"));
        QCOMPARE(item.objectName(), name);
        QCOMPARE(item.path(), path);
    }
};

QTEST_MAIN(DispImageWidgetTest)
#include "DispImageWidgetTest.moc"
