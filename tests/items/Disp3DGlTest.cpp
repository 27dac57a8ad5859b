// The 3D text item drawn with OpenGL, on a canvas and in windows of its own. Runs inside
// a virtual X server; skips where no OpenGL context can be made.
#include "Disp3D.h"
#include "Disp3DWidget.h"
#include "DispScene.h"
#include "GlTestSupport.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsRectItem>
#include <QPointer>
#include <QtTest>

namespace {

// Generous: on a busy machine the event loop and other threads get little time.
constexpr int kWaitMs = 60000;

const QColor kCanvasColor(24, 40, 72);
const QPointF kItemPos(90, 90);

struct CanvasWithItem
{
    CanvasWithItem()
        : canvas(nullptr, false)
    {
        canvas.initScene(480, 480);
        canvas.addRect(QRectF(0, 0, 480, 480), Qt::NoPen, kCanvasColor)->setZValue(-1);
        item = new Disp3DWidget(nullptr, nullptr);
        canvas.addDroppedItem(item, kItemPos);
        canvas.clearSelection();
        QObject::connect(&canvas, &DispScene::frameHandedOver, &canvas,
                         [this](const QImage& frame) { last = frame; });
    }

    QImage tick()
    {
        canvas.renderFrame();
        return last;
    }

    DispScene canvas;
    Disp3DWidget* item = nullptr;
    QImage last;
};

} // namespace

class Disp3DGlTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!gltest::contextAvailable())
            QSKIP("no OpenGL context on this platform");
    }

    void litTextCentredInItsBox()
    {
        CanvasWithItem rig;
        const QRect box(kItemPos.toPoint(), QSize(300, 300));
        QVERIFY(gltest::pixelsWhere(rig.tick(), box, gltest::litGreen).isNull());

        QVERIFY(!rig.item->view()->coreProfile());
        rig.item->updateData(1, 3.14159, QStringLiteral("GHz"));
        const QImage frame = rig.tick();
        const QRect lit = gltest::pixelsWhere(frame, box, gltest::litGreen);
        QVERIFY(lit.width() > 100 && lit.height() > 15);
        QVERIFY(box.contains(lit));
        // Turned by 20, 30 and 0 degrees, the text still sits in the middle of its box.
        QVERIFY2(qAbs(lit.center().x() - box.center().x()) < 40 && qAbs(lit.center().y() - box.center().y()) < 40,
                 qPrintable(QStringLiteral("lit box centre (%1, %2)").arg(lit.center().x()).arg(lit.center().y())));
        // The view's clear colour is transparent: the canvas shows around the text.
        for (const QPoint& p : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight(),
                                QPoint(box.left() + 5, box.center().y()), QPoint(box.center().x(), box.top() + 5)})
            QCOMPARE(QColor(frame.pixel(p)), kCanvasColor);
    }

    void textSurvivesATripToAnotherWindow()
    {
        // Another top-level window brings another context; the mesh must come along.
        QWidget first;
        QWidget second;
        auto* view = new Disp3D(&first);
        view->setText(QStringLiteral("42.50 %"));
        auto showsText = [view] {
            const QImage image = view->grabFramebuffer();
            return !gltest::pixelsWhere(image, image.rect(), gltest::litGreen).isNull();
        };
        auto moveTo = [view](QWidget& window) {
            view->setParent(&window);
            view->show();
            window.show();
            return QTest::qWaitForWindowExposed(&window, kWaitMs);
        };
        QVERIFY(moveTo(first));
        QVERIFY(showsText());
        QVERIFY(moveTo(second));
        QVERIFY(showsText());
        QVERIFY(moveTo(first));
        QVERIFY(showsText());
    }

    void destroyedAfterDrawing()
    {
        CanvasWithItem rig;
        rig.item->updateData(1, 1.0, QStringLiteral("GHz"));
        rig.tick();
        QPointer<Disp3D> view(rig.item->view());
        delete rig.item;
        QVERIFY(view.isNull());
        const QRect box(kItemPos.toPoint(), QSize(300, 300));
        QVERIFY(gltest::pixelsWhere(rig.tick(), box, gltest::litGreen).isNull());
    }
};

QTEST_MAIN(Disp3DGlTest)
#include "Disp3DGlTest.moc"
