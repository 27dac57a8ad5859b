// The clipping dialog without the converter: its layout, how a source is prepared and
// previewed, dragging, turning and zooming, trimming while the preview decoder works,
// and closing.
#include "DispClippingWidget.h"

#include "ClipGeometry.h"
#include "DispVideoDecoder.h"
#include "MediaFixtures.h"
#include "RangeSlider.h"
#include "ScaleLabel.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

namespace {

constexpr int kWaitMs = 60000;

QString pictureFile(const QTemporaryDir& folder, const QString& name, const QSize& size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString path = folder.filePath(name);
    return picture.save(path) ? path : QString();
}

std::unique_ptr<DispClippingWidget> dialogFor(const QString& source, const QSize& panel, bool shown = true)
{
    auto dialog = std::make_unique<DispClippingWidget>(nullptr, QString(), 480, 480);
    dialog->setSource(0, nullptr, source, source + QStringLiteral(".out"), panel.width(), panel.height());
    if (shown)
        dialog->show();
    return dialog;
}

bool hasPicture(const DispClippingWidget& dialog)
{
    return !dialog.pictureLabel()->pixmap(Qt::ReturnByValue).isNull();
}

void dragLabel(ScaleLabel& label, const QPoint& to)
{
    const QPoint pressAt(5, 5);
    const QPoint globalPress = label.pos() + QPoint(1000, 1000);
    QMouseEvent press(QEvent::MouseButtonPress, pressAt, globalPress, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&label, &press);
    const QPoint globalTo = globalPress + (to - label.pos());
    QMouseEvent move(QEvent::MouseMove, pressAt, globalTo, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&label, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, pressAt, globalTo, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&label, &release);
}

// Frames the preview decoder delivered, counted on the GUI thread. A frame counts when its
// time or its pixels differ from the one before: a preview that shows one frame over and
// over counts it once.
struct FrameCount
{
    explicit FrameCount(DispVideoDecoder* decoder)
    {
        QObject::connect(
            decoder, &DispVideoDecoder::frameUpdated, &receiver,
            [this, decoder] {
                const QImage image = decoder->currentImage();
                const double time = decoder->currentTime();
                if (frames > 0 && time == lastTime && image == lastImage)
                    return;
                ++frames;
                lastTime = time;
                lastImage = image;
            },
            Qt::QueuedConnection);
    }
    QObject receiver;
    int frames = 0;
    double lastTime = 0.0;
    QImage lastImage;
};

bool nearColour(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 && std::abs(a.blue() - b.blue()) < 24;
}

QString filterOf(const QStringList& arguments)
{
    const int at = arguments.indexOf(QStringLiteral("-vf"));
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
}

} // namespace

class DispClippingWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void layoutKeepsItsPlaces()
    {
        DispClippingWidget dialog(nullptr, QString(), 480, 480);
        QCOMPARE(dialog.size(), QSize(759, 730));
        QVERIFY(!dialog.isVisible());
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(dialog.titleLabel()->text(), QStringLiteral("Video Editing"));
        QCOMPARE(dialog.statusLabel()->geometry(), QRect(30, 20, 130, 30));
        QCOMPARE(dialog.playButton()->geometry(), QRect(360, 15, 30, 30));
        QVERIFY(dialog.playButton()->isCheckable());
        QCOMPARE(dialog.rangeSlider()->geometry(), QRect(17, 65, 720, 15));
        QCOMPARE(dialog.saveButton()->geometry(), QRect(635, 110, 99, 40));
        QCOMPARE(dialog.rotateButton()->geometry(), QRect(440, 120, 22, 22));
        QCOMPARE(dialog.previewContainer()->size(), QSize(640, 480));
        QCOMPARE(dialog.pictureLabel()->size(), QSize(480, 480));
        QCOMPARE(dialog.startLabel()->text(), QStringLiteral("00:00"));
    }

    // The preview stands for the panel at one scale, and the picture label is exactly
    // the preview picture: what is dragged is what is rendered.
    void previewScaleFollowsThePanel_data()
    {
        QTest::addColumn<QSize>("panel");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QSize>("container");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QSize>("preview");
        QTest::newRow("480 x 480: unscaled") << QSize(480, 480) << QSize(1920, 1080) << QSize(480, 480) << 1.0
                                             << QSize(1920, 1080);
        QTest::newRow("800 x 480: scaled") << QSize(800, 480) << QSize(1920, 1080) << QSize(640, 384) << 0.8
                                           << QSize(1536, 864);
        QTest::newRow("480 x 1920: tall") << QSize(480, 1920) << QSize(200, 100) << QSize(120, 480) << 0.25
                                          << QSize(50, 25);
    }
    void previewScaleFollowsThePanel()
    {
        QFETCH(QSize, panel);
        QFETCH(QSize, frame);
        QFETCH(QSize, container);
        QFETCH(double, factor);
        QFETCH(QSize, preview);
        QTemporaryDir folder;
        const QString source = pictureFile(folder, QStringLiteral("frame.png"), frame);
        auto dialog = dialogFor(source, panel);
        QCOMPARE(dialog->frameSize(), frame);
        QCOMPARE(dialog->previewContainer()->size(), container);
        QCOMPARE(dialog->scaleFactor(), factor);
        QCOMPARE(dialog->previewSize(), preview);
        QCOMPARE(dialog->pictureLabel()->size(), preview);
        QCOMPARE(dialog->pictureLabel()->pos(), QPoint(0, 0));
        QTRY_VERIFY_WITH_TIMEOUT(hasPicture(*dialog), kWaitMs);
        QCOMPARE(dialog->pictureLabel()->pixmap(Qt::ReturnByValue).size(), preview);
    }

    // A turned preview holds the pixels of the frame smoothly scaled to the unturned size and
    // then turned: a 1920 x 1080 frame on an 800 x 480 panel, each quarter turn.
    void turnedPreviewIsTheScaledFrameTurned()
    {
        QImage frame(1920, 1080, QImage::Format_RGB32);
        for (int y = 0; y < frame.height(); ++y) {
            auto* line = reinterpret_cast<quint32*>(frame.scanLine(y));
            for (int x = 0; x < frame.width(); ++x)
                line[x] = qRgb(x * 255 / 1919, y * 255 / 1079, (x * 7 + y * 13) & 0xff);
        }
        const QSize preview(1536, 864);
        const QImage scaled = frame.scaled(preview, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (int rotation = 0; rotation < 4; ++rotation) {
            const QSize size = rotation % 2 != 0 ? preview.transposed() : preview;
            const QImage expected = scaled.transformed(QTransform().rotate(90.0 * rotation), Qt::FastTransformation);
            QVERIFY2(DispClippingWidget::previewPicture(frame, rotation, size) == expected,
                     qPrintable(QStringLiteral("rotation %1").arg(rotation)));
        }
    }

    // A playing preview writes each frame over a picture it showed before, but never over
    // one something still holds: a pixmap of an earlier frame keeps its pixels.
    void heldPreviewsKeepTheirPixels()
    {
        QTemporaryDir folder;
        const QString source = pictureFile(folder, QStringLiteral("frame.png"), QSize(1920, 1080));
        auto dialog = dialogFor(source, QSize(800, 480), false);
        QVector<QImage> frames;
        for (QColor colour : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)}) {
            frames.append(QImage(1920, 1080, QImage::Format_RGB32));
            frames.last().fill(colour);
        }
        const auto shown = [&]() { return dialog->pictureLabel()->pixmap(Qt::ReturnByValue).toImage(); };
        const auto preview = [&](const QImage& frame) {
            return DispClippingWidget::previewPicture(frame, dialog->rotation(), dialog->previewSize());
        };
        for (int rotation = 0; rotation < 2; ++rotation) {
            dialog->showFrame(frames[0]);
            const QPixmap held = dialog->pictureLabel()->pixmap(Qt::ReturnByValue);
            for (int frame : {1, 2, 1, 2})
                dialog->showFrame(frames[frame]);
            QVERIFY2(held.toImage() == preview(frames[0]), qPrintable(QStringLiteral("rotation %1").arg(rotation)));
            QVERIFY(shown() == preview(frames[2]));
            dialog->rotatePreview();
        }
    }

    // The still-picture test of a new source looks at the suffix as written.
    void stillPicturesHideTheTimeControls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("timeControls");
        QTest::newRow("png") << "a.png" << false;
        QTest::newRow("jpg") << "a.jpg" << false;
        QTest::newRow("bmp") << "a.bmp" << false;
        QTest::newRow("webp") << "a.webp" << false;
        QTest::newRow("upper-case PNG counts as a video") << "a.PNG" << true;
        QTest::newRow("mp4") << "a.mp4" << true;
        QTest::newRow("gif") << "a.gif" << true;
        QTest::newRow("no source") << "" << false;
    }
    void stillPicturesHideTheTimeControls()
    {
        QFETCH(QString, name);
        QFETCH(bool, timeControls);
        QTemporaryDir folder;
        const QString source = name.isEmpty() ? QString() : folder.filePath(name);
        auto dialog = dialogFor(source, QSize(480, 480));
        for (QWidget* control : std::initializer_list<QWidget*>{dialog->playButton(), dialog->rangeSlider(),
                                                                 dialog->startLabel(), dialog->endLabel(),
                                                                 dialog->totalLabel()})
            QCOMPARE(control->isVisible(), timeControls);
    }

    void filterStringsOfTheDialog()
    {
        QTemporaryDir folder;
        // Untouched on a scaled panel: the whole frame at the panel's scale.
        const QString wide = pictureFile(folder, QStringLiteral("wide.png"), QSize(1920, 1080));
        auto dialog = dialogFor(wide, QSize(800, 480));
        QCOMPARE(dialog->converterArguments(),
                 (QStringList{QStringLiteral("-i"), wide, QStringLiteral("-vf"),
                              QStringLiteral("scale=1920:1080,crop=800:480:0:0,pad=800:480:0:0:black")}));

        // Moved left and down on an unscaled panel.
        const QString small = pictureFile(folder, QStringLiteral("small.jpg"), QSize(640, 360));
        dialog->setSource(0, nullptr, small, small + QStringLiteral(".out"), 480, 480);
        dragLabel(*dialog->pictureLabel(), QPoint(-80, 60));
        QCOMPARE(dialog->pictureLabel()->pos(), QPoint(-80, 60));
        QCOMPARE(filterOf(dialog->converterArguments()),
                 QStringLiteral("scale=640:360,crop=480:360:80:0,pad=480:480:0:60:black"));

        // Quarter turns: the prefix, and the picture's size turned with it.
        const QStringList prefixes{QString(), QStringLiteral("transpose=1,"), QStringLiteral("hflip,vflip,"),
                                   QStringLiteral("transpose=2,"), QString()};
        for (int presses = 1; presses <= 4; ++presses) {
            QTest::mouseClick(dialog->rotateButton(), Qt::LeftButton);
            QCOMPARE(dialog->rotation(), presses % 4);
            QVERIFY2(filterOf(dialog->converterArguments()).startsWith(prefixes.at(presses) + QStringLiteral("scale=")),
                     qPrintable(filterOf(dialog->converterArguments())));
            const QSize turned = presses % 2 ? QSize(360, 640) : QSize(640, 360);
            QCOMPARE(dialog->previewSize(), turned);
            QCOMPARE(dialog->pictureLabel()->size(), turned);
            QCOMPARE(dialog->pictureLabel()->pictureSize(), turned);
            QCOMPARE(dialog->pictureLabel()->pos(), QPoint(0, 0));
        }
    }

    // A picture of 640 x 360 in a 480 x 480 area moves anywhere from (-615, -335) to
    // (454, 454); one pixel further it stays where it was.
    void dragStaysInItsBound_data()
    {
        QTest::addColumn<QPoint>("target");
        QTest::addColumn<bool>("moves");
        QTest::newRow("far top-left") << QPoint(-615, -335) << true;
        QTest::newRow("far bottom-right") << QPoint(454, 454) << true;
        QTest::newRow("one past the right") << QPoint(455, 0) << false;
        QTest::newRow("one past the left") << QPoint(-616, 0) << false;
        QTest::newRow("one past the top") << QPoint(0, -336) << false;
    }
    void dragStaysInItsBound()
    {
        QFETCH(QPoint, target);
        QFETCH(bool, moves);
        QWidget area;
        area.resize(480, 480);
        ScaleLabel label(&area);
        label.setFixedSize(640, 360);
        label.setOffset(640, 360);
        label.setBoundSize(480, 480);
        label.move(10, 10);
        dragLabel(label, target);
        QCOMPARE(label.pos(), moves ? target : QPoint(10, 10));
    }

    // Twenty-five steps in either direction stay between the floor and the cap, and the
    // label, its drag bound and the filter follow every step.
    void zoomIsBoundedAndFollowed()
    {
        QTemporaryDir folder;
        const QString source = pictureFile(folder, QStringLiteral("wide.png"), QSize(1920, 1080));
        auto dialog = dialogFor(source, QSize(800, 480));
        const QSize container = dialog->previewContainer()->size();
        for (int step = 0; step < 25; ++step)
            QTest::mouseClick(dialog->zoomInButton(), Qt::LeftButton);
        const int cap = ClipGeometry::kMaxPanelMultiple * std::max(container.width(), container.height());
        QVERIFY2(std::max(dialog->previewSize().width(), dialog->previewSize().height()) <= cap + 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(dialog->previewSize().width()).arg(dialog->previewSize().height())));
        QCOMPARE(dialog->pictureLabel()->size(), dialog->previewSize());
        QCOMPARE(dialog->pictureLabel()->pictureSize(), dialog->previewSize());

        dragLabel(*dialog->pictureLabel(), QPoint(-1000, -500));
        for (int step = 0; step < 60; ++step) {
            QWheelEvent wheel(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(dialog.get(), &wheel);
            // The label never lies where the picture would leave the panel.
            QVERIFY(dialog->pictureLabel()->allowedTopLefts().contains(dialog->pictureLabel()->pos()));
        }
        QVERIFY(std::min(dialog->previewSize().width(), dialog->previewSize().height()) >= ClipGeometry::kMinSide - 1);
        QCOMPARE(dialog->pictureLabel()->size(), dialog->previewSize());
        const ClipGeometry::Filter filter = ClipGeometry::filter(dialog->previewSize(), dialog->pictureLabel()->pos(),
                                                                 QSize(800, 480), 0);
        QCOMPARE(filterOf(dialog->converterArguments()), filter.text);
        QVERIFY(filter.crop.width() >= 1 && filter.crop.height() >= 1);

        QWheelEvent up(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
        const QSize before = dialog->previewSize();
        QApplication::sendEvent(dialog.get(), &up);
        QVERIFY(dialog->previewSize().width() > before.width());
    }

    void timeLabels_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "00:00";
        QTest::newRow("65 s") << qint64(65) << "01:05";
        QTest::newRow("3725 s") << qint64(3725) << "01:02:05";
        QTest::newRow("59:59") << qint64(3599) << "59:59";
    }
    void timeLabels()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QString written;
        DispClippingWidget::formatTime(seconds, written);
        QCOMPARE(written, text);
    }

    // The length is the container's, rounded up: a half-second clip is one second long,
    // and a raw stream, whose length nobody knows, is rendered whole.
    void lengthComesFromTheContainer_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<QStringList>("trim");
        QTest::newRow("0.5 s at 10 fps") << "rate-10fps.mp4" << qint64(1)
                                         << QStringList{QStringLiteral("-ss"), QStringLiteral("0"), QStringLiteral("-t"), QStringLiteral("1")};
        QTest::newRow("0.5 s at 60 fps") << "rate-60fps.mp4" << qint64(1)
                                         << QStringList{QStringLiteral("-ss"), QStringLiteral("0"), QStringLiteral("-t"), QStringLiteral("1")};
        QTest::newRow("4 s at 25 fps") << "indexed-25fps.mp4" << qint64(4)
                                       << QStringList{QStringLiteral("-ss"), QStringLiteral("0"), QStringLiteral("-t"), QStringLiteral("4")};
        QTest::newRow("raw h264") << "indexed-25fps.h264" << qint64(0) << QStringList{};
        // Matroska declares no frame count.
        QTest::newRow("mkv") << "indexed-25fps.mkv" << qint64(4)
                             << QStringList{QStringLiteral("-ss"), QStringLiteral("0"), QStringLiteral("-t"), QStringLiteral("4")};
    }
    void lengthComesFromTheContainer()
    {
        QFETCH(QString, fixture);
        QFETCH(qint64, length);
        QFETCH(QStringList, trim);
        const QString source = mediaFixture(fixture);
        auto dialog = dialogFor(source, QSize(480, 480));
        QCOMPARE(dialog->totalSeconds(), length);
        QCOMPARE(dialog->endSecond(), length);
        QCOMPARE(dialog->rangeSlider()->maximum(), int(length));
        const QStringList arguments = dialog->converterArguments();
        QCOMPARE(arguments.mid(2, arguments.size() - 4), trim);

        // Whatever its length, it plays: frames that differ, not one frame again.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->previewDecoder()->isFramePending(), kWaitMs);
        FrameCount count(dialog->previewDecoder());
        QTest::mouseClick(dialog->playButton(), Qt::LeftButton);
        QVERIFY(dialog->isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(count.frames >= 3, kWaitMs);
    }

    void unopenableSourceDoesNotPlay()
    {
        QTemporaryDir folder;
        auto dialog = dialogFor(folder.filePath(QStringLiteral("missing.mp4")), QSize(480, 480));
        QCOMPARE(dialog->frameSize(), QSize(0, 0));
        QCOMPARE(dialog->totalSeconds(), qint64(0));
        QTest::mouseClick(dialog->playButton(), Qt::LeftButton);
        QVERIFY(!dialog->isPlaying());
        QVERIFY(!dialog->playButton()->isChecked());
    }

    // A slider value is taken even while a frame is on its way; only the seek waits.
    void sliderValueTakenWhileAFrameIsPending()
    {
        auto dialog = dialogFor(mediaFixture(QStringLiteral("indexed-25fps.mp4")), QSize(480, 480));
        QTRY_VERIFY_WITH_TIMEOUT(hasPicture(*dialog), kWaitMs);
        DispVideoDecoder* decoder = dialog->previewDecoder();
        decoder->requestFrame();
        dialog->rangeSlider()->setLowerValue(2);
        QCOMPARE(dialog->startSecond(), qint64(2));
        QCOMPARE(dialog->startLabel()->text(), QStringLiteral("00:02"));
        QCOMPARE(decoder->loopStartSec(), qint64(2));
        decoder->requestFrame();
        dialog->rangeSlider()->setUpperValue(3);
        QCOMPARE(dialog->endSecond(), qint64(3));
        QStringList arguments = dialog->converterArguments();
        QCOMPARE(arguments.mid(2, 4), (QStringList{QStringLiteral("-ss"), QStringLiteral("2"), QStringLiteral("-t"), QStringLiteral("1")}));
        // The seek to the last value reaches the decoder once it is idle.
        QTRY_VERIFY_WITH_TIMEOUT(decoder->currentTime() >= 2.0 && !decoder->isFramePending(), kWaitMs);
    }

    // Playback moves the start with it but leaves the clip at least a second.
    void playbackKeepsTheStartBeforeTheEnd()
    {
        auto dialog = dialogFor(mediaFixture(QStringLiteral("indexed-25fps.mp4")), QSize(480, 480));
        QTRY_VERIFY_WITH_TIMEOUT(hasPicture(*dialog), kWaitMs);
        dialog->rangeSlider()->setUpperValue(1);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->previewDecoder()->isFramePending(), kWaitMs);
        QList<qint64> starts;
        connect(dialog->previewDecoder(), &DispVideoDecoder::frameUpdated, dialog.get(),
                [&] { starts.append(dialog->startSecond()); }, Qt::QueuedConnection);
        QTest::mouseClick(dialog->playButton(), Qt::LeftButton);
        // A second and more of frames: the decoder comes back to the start after 25.
        QTRY_VERIFY_WITH_TIMEOUT(starts.size() >= 40, kWaitMs);
        for (qint64 start : starts)
            QVERIFY(start < dialog->endSecond());
        QVERIFY(dialog->startSecond() < dialog->endSecond());
    }

    // Closing hands the source back and stops playback: a hidden dialog decodes nothing.
    void closingHandsBackTheSourceAndStopsPlayback()
    {
        const QString source = mediaFixture(QStringLiteral("indexed-25fps.mp4"));
        DispClippingWidget dialog(nullptr, QString(), 480, 480);
        dialog.setSource(7, nullptr, source, source + QStringLiteral(".out"), 480, 480);
        dialog.show();
        QSignalSpy answers(&dialog, &DispClippingWidget::updateBackgroundPath);
        FrameCount count(dialog.previewDecoder());
        QTest::mouseClick(dialog.playButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(count.frames >= 5, kWaitMs);

        QTest::mouseClick(dialog.closeButton(), Qt::LeftButton);
        QCOMPARE(answers.size(), 1);
        QCOMPARE(answers.at(0).at(0).toInt(), 7);
        QCOMPARE(answers.at(0).at(1).toString(), source);
        QVERIFY(!dialog.isVisible());
        QVERIFY(!dialog.isPlaying());
        QVERIFY(!dialog.playButton()->isChecked());
        // At most the frame already asked for still comes.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.previewDecoder()->isFramePending(), kWaitMs);
        QTest::qWait(100);
        const int settled = count.frames;
        QTest::qWait(500);
        QCOMPARE(count.frames, settled);
    }

    // The window manager's close (Alt+F4 on the frameless dialog) is the close button's:
    // the item's decoder stops and the source goes back to the panel.
    void windowManagerCloseHandsBackTheSource()
    {
        QTemporaryDir folder;
        const QString source = pictureFile(folder, QStringLiteral("frame.png"), QSize(64, 48));
        DispVideoDecoder itemDecoder;
        itemDecoder.setPath(source, false);
        QVERIFY(itemDecoder.isOpen());
        DispClippingWidget dialog(nullptr, QString(), 480, 480);
        dialog.setSource(3, &itemDecoder, source, source + QStringLiteral(".out"), 480, 480);
        dialog.show();
        QSignalSpy answers(&dialog, &DispClippingWidget::updateBackgroundPath);
        QVERIFY(dialog.close());
        QCOMPARE(answers.size(), 1);
        QCOMPARE(answers.at(0).at(0).toInt(), 3);
        QCOMPARE(answers.at(0).at(1).toString(), source);
        QVERIFY(!dialog.isVisible());
        QVERIFY(!itemDecoder.isOpen());
        // Closing a hidden dialog hands nothing back.
        dialog.close();
        QCOMPARE(answers.size(), 1);
    }

    // A frame of the source before, still queued when setSource comes, is not shown for
    // the new source.
    void queuedFrameOfTheOldSourceIsDropped()
    {
        QTemporaryDir folder;
        auto dialog = dialogFor(mediaFixture(QStringLiteral("indexed-25fps.mp4")), QSize(480, 480));
        QTRY_VERIFY_WITH_TIMEOUT(hasPicture(*dialog), kWaitMs);
        DispVideoDecoder* decoder = dialog->previewDecoder();
        QTRY_VERIFY_WITH_TIMEOUT(!decoder->isFramePending(), kWaitMs);
        // After the next frame the thread rests ten seconds: the new source's own frame
        // cannot come before the old one's signal is handled.
        decoder->setFps(0.1f);
        decoder->requestFrame();
        // Waited for without handling events, so that the old frame's signal stays queued.
        QDeadlineTimer deadline(kWaitMs);
        while (decoder->isFramePending() && !deadline.hasExpired())
            QThread::yieldCurrentThread();
        QVERIFY(!decoder->isFramePending());

        const QString still = pictureFile(folder, QStringLiteral("still.png"), QSize(64, 48));
        dialog->setSource(0, nullptr, still, still + QStringLiteral(".out"), 480, 480);
        QCoreApplication::processEvents();
        const QImage shown = dialog->pictureLabel()->pixmap(Qt::ReturnByValue).toImage();
        QVERIFY2(shown.isNull() || nearColour(shown.pixelColor(shown.width() / 2, shown.height() / 2), Qt::darkCyan),
                 qPrintable(shown.pixelColor(shown.width() / 2, shown.height() / 2).name()));
    }

    void languageChangeKeepsTheStatusMeaning()
    {
        DispClippingWidget dialog(nullptr, QString(), 480, 480);
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&dialog, &change);
        QCOMPARE(dialog.titleLabel()->text(), QStringLiteral("Video Editing"));
        QVERIFY(dialog.statusLabel()->text().isEmpty());
    }
};

QTEST_MAIN(DispClippingWidgetTest)
#include "DispClippingWidgetTest.moc"
