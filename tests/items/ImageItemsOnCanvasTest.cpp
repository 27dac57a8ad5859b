// Picture items on a canvas: made by the factory and by a drop, removed by the Delete key,
// by removeAllItems and with the canvas, each time with the decoder thread stopped first.
#include "DecodedFrameCount.h"
#include "MediaFixtures.h"

#include "CanvasDrop.h"
#include "DispImageWidget.h"
#include "DispScene.h"
#include "DispVideoDecoder.h"

#include <QKeyEvent>
#include <QPointer>
#include <QtTest>

namespace {

constexpr int kWaitMs = 30000;

// Sends the key directly to the scene, with no view or focus involved. sendEvent returns after the
// scene has handled it, so callers can check the result on the next line.
void pressKey(DispScene& canvas, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &event);
}

// A test function does not return to the event loop while it runs, so objects passed to
// deleteLater() would stay alive until it ends. The null receiver makes this cover the pending
// deletions of all objects on this thread.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Returns without waiting for a frame; callers pass the item to playing() for that.
DispImageWidget* playingIcon(DispScene& canvas, const QString& suffix)
{
    DispImageWidget* item = canvas.addImageWidget(suffix, QPointF(0, 0));
    item->setPath(mediaFixture(QStringLiteral("three-frames.gif")), false);
    return item;
}

// Waiting for frames proves that the decoder is at work before a test removes its item. Without it
// a removal could pass just because nothing had started.
bool playing(DispImageWidget* item)
{
    return DecodedFrameCount(item->decoder()).waitForMore(2, kWaitMs);
}

} // namespace

class ImageItemsOnCanvasTest : public QObject
{
    Q_OBJECT

private slots:
    // The suffix is appended to "image" to form the object name. The background becomes the
    // selection and stays out of iconItems(), while the icon is listed there unselected.
    void factoryNamesAndPlaces()
    {
        DispScene canvas(nullptr, false);
        canvas.setSceneRect(0, 0, 480, 480);
        DispImageWidget* icon = canvas.addImageWidget(QStringLiteral("_ico"), QPointF(0, 0));
        DispImageWidget* background = canvas.addImageWidget(QStringLiteral("_background"), QPointF(0, 0));
        QCOMPARE(icon->objectName(), QStringLiteral("image_ico"));
        QCOMPARE(background->objectName(), QStringLiteral("image_background"));
        QVERIFY(background->isSelected());
        QVERIFY(!icon->isSelected());
        QCOMPARE(canvas.iconItems(), (QList<DispWidget*>{icon}));
        QCOMPARE(canvas.findItem(QStringLiteral("image_background")), background);
    }

    void dropImageThenDelete()
    {
        DispScene canvas(nullptr, false);
        canvas.setSceneRect(0, 0, 480, 480);
        dropEntry(canvas, QStringLiteral("Image"), QPointF(30, 40));
        // The drop leaves the new item as the sole selection, which is how the test gets hold of
        // it and what the Delete key acts on later.
        QCOMPARE(canvas.selectedItems().size(), 1);
        auto* item = qobject_cast<DispImageWidget*>(canvas.selectedItems().first()->toGraphicsObject());
        QVERIFY(item);
        QVERIFY(item->objectName().startsWith(QStringLiteral("image_")));
        QCOMPARE(item->pos(), QPointF(30, 40));
        item->setPath(mediaFixture(QStringLiteral("three-frames.gif")), false);
        QVERIFY(playing(item));
        // A QPointer turns null when its object is destroyed, so it can tell a stopped decoder
        // from a deleted one.
        QPointer<DispVideoDecoder> decoder = item->decoder();
        pressKey(canvas, Qt::Key_Delete);
        // Stopped before it went, not by the deferred deletion.
        QVERIFY(decoder->isFinished());
        flushDeletes();
        QVERIFY(!decoder);
        QVERIFY(canvas.items().isEmpty());
    }

    void removeAllItemsStopsDecoders()
    {
        DispScene canvas(nullptr, false);
        canvas.setSceneRect(0, 0, 480, 480);
        QList<QPointer<DispVideoDecoder>> decoders;
        for (const QString& suffix : {QStringLiteral("_ico"), QStringLiteral("_ico"), QStringLiteral("_background")}) {
            DispImageWidget* item = playingIcon(canvas, suffix);
            QVERIFY(playing(item));
            decoders << item->decoder();
        }
        canvas.removeAllItems();
        // This has to run before flushDeletes(): afterwards the decoders may be gone and the
        // pointers null.
        for (const QPointer<DispVideoDecoder>& decoder : decoders)
            QVERIFY(decoder->isFinished());
        flushDeletes();
        QVERIFY(canvas.items().isEmpty());
    }

    // The default canvas goes at exit with its icons still playing.
    void canvasDestroyedWithPlayingIcons()
    {
        auto* canvas = new DispScene(nullptr, false);
        canvas->initScene(480, 480);
        for (int i = 0; i < 3; ++i)
            QVERIFY(playing(playingIcon(*canvas, QStringLiteral("_ico"))));
        // Nothing is compared afterwards: destroying a QThread that still runs aborts the process,
        // so reaching the end is the check.
        delete canvas;
    }
};

QTEST_MAIN(ImageItemsOnCanvasTest)
#include "ImageItemsOnCanvasTest.moc"
