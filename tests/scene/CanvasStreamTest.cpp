// A canvas streams through its real transport to an emulated serial panel on a pty; the
// panel decodes every frame, and what it shows is compared with what the canvas drew.
#include "DispScene.h"

#include "DispLabelWidget.h"
#include "DispTextWidget.h"
#include "PanelStreamRig.h"
#include "TestPattern.h"

#include <QGraphicsRectItem>
#include <QSignalSpy>
#include <QtTest>

#include <deque>
#include <memory>

namespace {

constexpr quint16 kProduct1Vendor = 0x7a11; // H.264, padded tall panels
constexpr quint16 kProduct1Id = 0x0001;
constexpr quint16 kProduct2Vendor = 0x7a10; // H.264, unpadded tall panels
constexpr quint16 kProduct2Id = 0x0002;
// An upper bound, not a delay: the QTRY macros return as soon as their condition holds, so only a
// failing run takes the whole minute.
constexpr int kWaitMs = 60000;

// The colour tests leave wide margins because H.264 coding shifts values: a marker drawn as 255,
// 0, 0 still passes when it decodes as 230, 20, 15, while a blend of red and black at half
// strength does not.
bool reddish(QRgb p)
{
    return qRed(p) > 180 && qGreen(p) < 90 && qBlue(p) < 90;
}

bool greenish(QRgb p)
{
    return qGreen(p) > 180 && qRed(p) < 90 && qBlue(p) < 90;
}

bool dark(QRgb p)
{
    return qRed(p) < 40 && qGreen(p) < 40 && qBlue(p) < 40;
}

} // namespace

// Each test builds its own rig, connects it and waits for the frame tick before it adds the items
// it wants to see on the panel.
class CanvasStreamTest : public QObject
{
    Q_OBJECT

private slots:
    void labelsAndScrollingTextReachThePanel()
    {
        PanelStreamRig rig(kProduct1Vendor, kProduct1Id, QSize(480, 480));
        DispScene& canvas = *rig.canvas;
        QVERIFY2(rig.connect(), qPrintable(rig.emulator->error()));
        QTRY_VERIFY_WITH_TIMEOUT(canvas.isFrameTickRunning(), kWaitMs);
        // Light text on a dark, nearly grey ground: 4:2:0 chroma would blur strongly
        // coloured edges below the mark whatever the canvas does.
        canvas.addRect(QRectF(0, 0, 480, 480), Qt::NoPen, QColor(40, 44, 52))->setZValue(-1);
        const QStringList texts{QStringLiteral("CPU 47°C"), QStringLiteral("GPU 61°C"), QStringLiteral("12:34"),
                                QStringLiteral("RAM 38%")};
        // The labels stand at y = 40, 130, 220 and 310, which leaves the scrolling text at y = 400
        // a strip of its own.
        for (int i = 0; i < texts.size(); ++i) {
            auto* label = new DispLabelWidget();
            canvas.addItem(label);
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPointSize(28);
            label->setFont(font);
            label->setColor(QColor(235, 235, 235));
            label->setText(texts[i]);
            label->setPos(20, 40 + 90 * i);
        }
        DispTextWidget* scroller = canvas.addTextWidget(QString(), QPointF(60, 400));
        scroller->setPlainText(QStringLiteral("scrolling along the bottom"));
        scroller->setDefaultTextColor(Qt::white);
        scroller->setFont(QFont(QStringLiteral("DejaVu Sans"), 20));
        scroller->setEffect(DispTextWidget::EffectScrollLeft);
        // addTextWidget leaves its new item selected, and a selection shows on the panel for a
        // while; clearing it leaves just the items in the picture.
        canvas.clearSelection();

        // The stream keeps flowing; how fast is the benchmark's business, not a test's.
        QTRY_VERIFY_WITH_TIMEOUT(rig.decoded() >= 5, kWaitMs);
        // Counted from here, so the check passes only if thirty further frames arrive after the
        // first five.
        const int startCount = rig.decoded();
        QTRY_VERIFY_WITH_TIMEOUT(rig.decoded() >= startCount + 30, kWaitMs);

        // Each decoded frame is one the canvas drew, scroll position and all.
        const std::deque<DecodedFrame> shown = rig.emulator->recentFrames();
        QVERIFY(shown.size() >= 3);
        for (const DecodedFrame& frame : shown) {
            QCOMPARE(frame.image.size(), QSize(480, 480));
            // Nothing ties a decoded frame to the image it came from, so each is measured against
            // every image sent and the closest one counts. By the usual 8-bit definition, 35 dB is
            // a mean squared error of about 20.6, or some 4.5 levels per channel.
            double best = 0.0;
            for (const QImage& drawn : rig.sent)
                best = std::max(best, TestPattern::psnr(frame.image, drawn));
            QVERIFY2(best >= 35.0, qPrintable(QStringLiteral("frame %1: %2 dB").arg(frame.index).arg(best)));
        }
        QVERIFY2(rig.emulator->violations().isEmpty(), qPrintable(rig.emulator->violations().join('\n')));
    }

    void rotationTurnsTheMarkerClockwise()
    {
        PanelStreamRig rig(kProduct1Vendor, kProduct1Id, QSize(480, 480));
        DispScene& canvas = *rig.canvas;
        QVERIFY(rig.connect());
        QTRY_VERIFY_WITH_TIMEOUT(canvas.isFrameTickRunning(), kWaitMs);
        canvas.addRect(QRectF(0, 0, 60, 60), Qt::NoPen, QColor(255, 0, 0));
        canvas.addRect(QRectF(420, 0, 60, 60), Qt::NoPen, QColor(0, 255, 0));

        struct Corner { int rotation; QPoint red; QPoint green; };
        // Expected marker centres for each rotation. A quarter turn clockwise takes (x, y) to (480
        // - y, x), so red goes from (30, 30) to (450, 30) and green from (450, 30) to (450, 450).
        // The rotations are absolute values, not steps added to the one before.
        const Corner corners[] = {
            {0, QPoint(30, 30), QPoint(450, 30)},
            {1, QPoint(450, 30), QPoint(450, 450)},
            {2, QPoint(450, 450), QPoint(30, 450)},
            {3, QPoint(30, 450), QPoint(30, 30)},
        };
        for (const Corner& corner : corners) {
            canvas.setRotation(corner.rotation);
            // Frames drawn before the turn may still be on their way: wait for a turned one.
            auto turned = [&rig, &corner] {
                // One copy is taken so that both markers are judged on the same frame. The size is
                // compared first, which keeps pixel() from being asked for a point outside the
                // image.
                const QImage shown = rig.latest();
                return shown.size() == QSize(480, 480) && reddish(shown.pixel(corner.red))
                    && greenish(shown.pixel(corner.green));
            };
            QTRY_VERIFY2_WITH_TIMEOUT(turned(), qPrintable(QString::number(corner.rotation)), kWaitMs);
        }
        QVERIFY(rig.emulator->violations().isEmpty());
    }

    // The column "arrives" is the size the panel decodes, and "pictureX" is where the canvas
    // starts within it. At 360x960 the 60 extra columns all lie on the left (60 + 360 = 420); at
    // 462x1920 the 18 extra ones lie on the right.
    void paddedSizesArriveWide_data()
    {
        QTest::addColumn<int>("vendor");
        QTest::addColumn<int>("product");
        QTest::addColumn<QSize>("panel");
        QTest::addColumn<QSize>("arrives");
        QTest::addColumn<int>("pictureX");
        QTest::newRow("360x960") << int(kProduct1Vendor) << int(kProduct1Id) << QSize(360, 960) << QSize(420, 960) << 60;
        QTest::newRow("462x1920") << int(kProduct1Vendor) << int(kProduct1Id) << QSize(462, 1920) << QSize(480, 1920) << 0;
        QTest::newRow("462x1920 unpadded product") << int(kProduct2Vendor) << int(kProduct2Id) << QSize(462, 1920)
                                                   << QSize(462, 1920) << 0;
    }

    void paddedSizesArriveWide()
    {
        QFETCH(int, vendor);
        QFETCH(int, product);
        QFETCH(QSize, panel);
        QFETCH(QSize, arrives);
        QFETCH(int, pictureX);
        PanelStreamRig rig(quint16(vendor), quint16(product), panel, arrives);
        DispScene& canvas = *rig.canvas;
        QVERIFY(rig.connect());
        QTRY_VERIFY_WITH_TIMEOUT(canvas.isFrameTickRunning(), kWaitMs);
        canvas.addRect(QRectF(0, 0, 40, 40), Qt::NoPen, QColor(255, 0, 0));
        canvas.addRect(QRectF(panel.width() - 40, 0, 40, 40), Qt::NoPen, QColor(0, 255, 0));
        // Frames drawn before the markers may still be on their way: wait for a marked one.
        auto marked = [&] {
            const QImage shown = rig.latest();
            // Probes the centres of the two 40-pixel markers, moved by the padding: x = 80 and 400
            // for the 360-wide panel, 20 and 442 for the 462-wide ones.
            return shown.size() == arrives && reddish(shown.pixel(pictureX + 20, 20))
                && greenish(shown.pixel(pictureX + panel.width() - 20, 20));
        };
        QTRY_VERIFY_WITH_TIMEOUT(marked(), kWaitMs);
        const QImage shown = rig.latest();
        QCOMPARE(shown.size(), arrives);
        // Each padding strip is probed at its middle, and only where it exists: x = 30 for the
        // left strip of 420x960, x = 471 for the right strip of 480x1920. The unpadded product
        // runs neither probe.
        if (pictureX > 0)
            QVERIFY(dark(shown.pixel(pictureX / 2, 300)));
        if (pictureX + panel.width() < arrives.width())
            QVERIFY(dark(shown.pixel((pictureX + panel.width() + arrives.width()) / 2, 300)));
        QVERIFY2(rig.emulator->violations().isEmpty(), qPrintable(rig.emulator->violations().join('\n')));
    }

    void destroyedWhileStreaming()
    {
        PanelStreamRig rig(kProduct1Vendor, kProduct1Id, QSize(480, 480));
        QVERIFY(rig.connect());
        rig.canvas->addTextWidget(QString(), QPointF(10, 10))->setEffect(DispTextWidget::EffectScrollLeft);
        QTRY_VERIFY_WITH_TIMEOUT(rig.decoded() >= 5, kWaitMs);
        // The canvas goes while frames are still flowing, and its transport, a child object of it,
        // goes with it. The rig and its emulator outlive both, so the protocol record can still be
        // read afterwards.
        rig.canvas.reset();
        QVERIFY(rig.emulator->violations().isEmpty());
    }
};

QTEST_MAIN(CanvasStreamTest)
#include "CanvasStreamTest.moc"
