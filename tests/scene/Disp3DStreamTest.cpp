// A canvas with a 3D text item streams to the emulated serial panel: what the panel
// decodes matches what the canvas drew, text included. Runs inside a virtual X server;
// skips where no OpenGL context can be made.
#include "Disp3D.h"
#include "Disp3DWidget.h"
#include "GlTestSupport.h"
#include "PanelStreamRig.h"
#include "TestPattern.h"

#include <QGraphicsRectItem>
#include <QtTest>

namespace {

constexpr quint16 kH264Vendor = 0x7a11;
constexpr quint16 kH264Product = 0x0001;
constexpr int kWaitMs = 60000;

bool lightGrey(QRgb p)
{
    return qRed(p) > 150 && qGreen(p) > 150 && qBlue(p) > 150;
}

} // namespace

class Disp3DStreamTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!gltest::contextAvailable())
            QSKIP("no OpenGL context on this platform");
    }

    void textReachesThePanel()
    {
        PanelStreamRig rig(kH264Vendor, kH264Product, QSize(480, 480));
        DispScene& canvas = *rig.canvas;
        QVERIFY2(rig.connect(), qPrintable(rig.emulator->error()));
        QTRY_VERIFY_WITH_TIMEOUT(canvas.isFrameTickRunning(), kWaitMs);
        canvas.addRect(QRectF(0, 0, 480, 480), Qt::NoPen, QColor(40, 44, 52))->setZValue(-1);
        auto* item = new Disp3DWidget(nullptr, nullptr);
        canvas.addDroppedItem(item, QPointF(90, 90));
        canvas.clearSelection();
        // Light grey: strongly coloured edges lose their chroma at 4:2:0 whatever the canvas does.
        item->view()->setColor(QColor(225, 225, 225));
        item->updateData(1, 3.14159, QStringLiteral("GHz"));

        const QRect box(90, 90, 300, 300);
        auto textShown = [&rig, &box] {
            const QImage shown = rig.latest();
            return shown.size() == QSize(480, 480) && !gltest::pixelsWhere(shown, box, lightGrey).isNull();
        };
        QTRY_VERIFY_WITH_TIMEOUT(textShown(), kWaitMs);
        const int seen = rig.decoded();
        QTRY_VERIFY_WITH_TIMEOUT(rig.decoded() >= seen + 5, kWaitMs);

        const std::deque<DecodedFrame> shown = rig.emulator->recentFrames();
        QVERIFY(!shown.empty());
        for (const DecodedFrame& frame : shown) {
            double best = 0.0;
            for (const QImage& drawn : rig.sent)
                best = std::max(best, TestPattern::psnr(frame.image, drawn));
            QVERIFY2(best >= 35.0, qPrintable(QStringLiteral("frame %1: %2 dB").arg(frame.index).arg(best)));
        }
        QVERIFY2(rig.emulator->violations().isEmpty(), qPrintable(rig.emulator->violations().join('\n')));
    }
};

QTEST_MAIN(Disp3DStreamTest)
#include "Disp3DStreamTest.moc"
