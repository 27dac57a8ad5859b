// A little over 600 lines: the dialog's preview, trimming and rendering stay in one class
// because each works on the same source, preview size, rotation and play window, and
// their arithmetic already lives apart (ClipGeometry, TurnedScale); what is left here is
// the wiring of one dialog.
#include "DispClippingWidget.h"

#include "ClipGeometry.h"
#include "DebugLog.h"
#include "DispVideoDecoder.h"
#include "EditorPictures.h"
#include "FfmpegConversion.h"
#include "PictureCache.h"
#include "RangeSlider.h"
#include "ScaleLabel.h"
#include "TurnedScale.h"
#include "VideoThumbnail.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The two contexts differ in the case of their first letter, and translation lookup is by exact
// context name. The dialog is built with this one; changeEvent() uses kLanguageContext.
constexpr char kOwnContext[] = "DispClippingWidget";
constexpr char kLanguageContext[] = "dispClippingWidget";
constexpr char kTitleText[] = "Video Editing";
constexpr char kRenderingText[] = "Rendering...";
constexpr char kFailedText[] = "Rendering failed";

constexpr int kDialogWidth = 759;
// The sum of the three strip heights below, 36 + 520 + 174 = 730: buildLayout() stacks them
// without margins or spacing, so changing one means changing another or this total.
constexpr int kDialogHeight = 730;
constexpr int kTitleBarHeight = 36;
constexpr int kPreviewAreaHeight = 520;
constexpr int kControlsHeight = 174;
// The strip of the dialog that drags it, in dialog pixels.
constexpr int kDragStripTop = 1;
// Both ends are inclusive, so rows 1 to 34 drag, which keeps the strip inside the 36-pixel title
// bar.
constexpr int kDragStripBottom = 34;
constexpr double kZoomInFactor = 1.1;
constexpr double kZoomOutFactor = 0.9;
// A pending frame is asked again after this long before a deferred seek is tried.
constexpr int kSeekRetryMs = 20;
// A play window this long holds every frame a file can have: no frame limit.
constexpr qint64 kWholeStreamSec = std::numeric_limits<int>::max();

const char* const kDialogStyle = "QLabel{     border: none;     color: white;     font-family: 'Arial';     font: 14px;}"
                                 "color: white;background-color: black;";
// The picture follows the checked state, so stopPlayback() also changes the button's look when it
// unchecks it from code.
const char* const kPlayStyle = "QPushButton{border: none; background-image: url(:/images/play.png);}"
                               "QPushButton:pressed, QPushButton:checked{background-image: url(:/images/play_pressed.png);}";

// Returns the source text itself when the context has no translation for it, so a missing entry
// shows English and not an empty label.
QString text(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source);
}

// The button sits in no layout: pos is fixed in the parent's coordinates and the parent owns the
// button. Connecting it is left to the caller.
QToolButton* iconButton(QWidget* parent, const QString& picture, const QSize& size, const QPoint& pos)
{
    auto* button = new QToolButton(parent);
    button->setIcon(PictureCache::icon(picture));
    button->setIconSize(size);
    button->setFixedSize(size);
    button->setAutoRaise(true);
    button->setStyleSheet(QStringLiteral("QToolButton{border: none; background: transparent;}"));
    button->move(pos);
    return button;
}

QLabel* timeLabel(QWidget* parent, const QPoint& pos)
{
    auto* label = new QLabel(QStringLiteral("00:00"), parent);
    label->move(pos);
    // No layout sizes this label, so it must be fitted to its text by hand, here and again
    // whenever updateTimeLabels() changes the text.
    label->adjustSize();
    return label;
}

QString twoDigits(qint64 value)
{
    return QString::asprintf("%02d", int(value));
}

} // namespace

// Builds the controls, the converter and a running decoder, but gives the decoder no path: the
// stored path is not opened here. Preview and trimming start with setSource(), which also replaces
// path, width and height.
DispClippingWidget::DispClippingWidget(QWidget* parent, QString path, int width, int height)
    : QWidget(parent)
    , m_panelWidth(width)
    , m_panelHeight(height)
    , m_sourcePath(std::move(path))
{
    EditorPictures::load();
    buildLayout();
    // Needs the label buildLayout() has just made. Negative sizes count as 0, and setSource()
    // later replaces this size with that of the preview.
    m_pictureLabel->setFixedSize(std::max(0, width), std::max(0, height));

    m_conversion = new FfmpegConversion(kRenderTimeoutMs, this);
    connect(m_conversion, &FfmpegConversion::finished, this, &DispClippingWidget::handleProcessFinished);

    // Single shot, because applyDeferredSeek() starts the timer again itself for as long as a
    // frame is pending.
    m_seekRetry.setSingleShot(true);
    m_seekRetry.setInterval(kSeekRetryMs);
    connect(&m_seekRetry, &QTimer::timeout, this, &DispClippingWidget::applyDeferredSeek);

    m_decoder = new DispVideoDecoder(this);
    // Queued, so onFrameUpdated() runs from this thread's event loop whichever thread emits. The
    // price is that a signal can arrive after the source has changed. The connection is made
    // before the thread starts so that no early frame is missed.
    connect(m_decoder, &DispVideoDecoder::frameUpdated, this, &DispClippingWidget::onFrameUpdated,
            Qt::QueuedConnection);
    m_decoder->start(QThread::InheritPriority);
}

DispClippingWidget::~DispClippingWidget()
{
    // The decoder thread goes first: no frame may arrive for a half-destroyed dialog.
    m_decoder->disconnect(this);
    // A QThread must not be deleted while its thread still runs, so the shutdown comes before the
    // delete.
    m_decoder->shutDown();
    // Deleted by hand although it is a child: QObject would delete it only after this class's own
    // members are gone.
    delete m_decoder;
    m_decoder = nullptr;
}

// ---------------------------------------------------------------- layout

void DispClippingWidget::buildLayout()
{
    m_background = new QLabel(this);
    const QPixmap backgroundPicture = PictureCache::pixmap(QStringLiteral(":/images/home/clipping_bg.png"));
    m_background->setPixmap(backgroundPicture);
    m_background->resize(kDialogWidth + 1, kDialogHeight);
    // The background is a plain child outside the layout, so it has to be put below its siblings
    // or it could cover them.
    m_background->lower();
    // Without its picture the dialog keeps its size: the layout below is laid out for it.
    setFixedSize(backgroundPicture.isNull() ? QSize(kDialogWidth, kDialogHeight)
                                            : PictureCache::size(QStringLiteral(":/images/home/clipping_bg.png")));

    // Without a native frame the window has no title bar to drag or close it by; the mouse
    // handlers and m_closeButton stand in for that. Changing the flags on a shown widget hides it,
    // so this belongs in construction.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    setStyleSheet(QString::fromLatin1(kDialogStyle));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildTitleBar());
    layout->addWidget(buildPreviewArea());
    layout->addWidget(buildControls());
}

QWidget* DispClippingWidget::buildTitleBar()
{
    auto* bar = new QWidget(this);
    bar->setFixedSize(kDialogWidth, kTitleBarHeight);
    bar->setStyleSheet(QStringLiteral("background-color: transparent;"));
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(15, 5, 15, 0);
    m_titleLabel = new QLabel(text(kOwnContext, kTitleText), bar);
    layout->addWidget(m_titleLabel);
    layout->addStretch();
    m_closeButton = new QToolButton(bar);
    m_closeButton->setIcon(PictureCache::icon(QStringLiteral(":/images/close.png")));
    m_closeButton->setIconSize(QSize(27, 28));
    m_closeButton->setFixedSize(27, 28);
    m_closeButton->setAutoRaise(true);
    layout->addWidget(m_closeButton);
    // Goes straight to closeDialog() and not through closeEvent(), so the check for a running
    // converter there does not apply. During a render the disabled dialog is what blocks this
    // button.
    connect(m_closeButton, &QToolButton::clicked, this, &DispClippingWidget::closeDialog);
    return bar;
}

QWidget* DispClippingWidget::buildPreviewArea()
{
    auto* area = new QWidget(this);
    area->setFixedSize(kDialogWidth, kPreviewAreaHeight);
    area->setStyleSheet(QStringLiteral("background-color: transparent;"));
    auto* layout = new QHBoxLayout(area);
    m_container = new QWidget(area);
    m_container->setStyleSheet(QStringLiteral("background-color: black;"));
    m_container->setFixedSize(640, 480);
    layout->addWidget(m_container);
    // Placed by move() and not by a layout, since its position inside the container is part of the
    // edit: converterArguments() reads it. The container clips whatever part of the picture lies
    // outside it.
    m_pictureLabel = new ScaleLabel(m_container);
    m_pictureLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pictureLabel->move(0, 0);
    return area;
}

QWidget* DispClippingWidget::buildControls()
{
    auto* controls = new QWidget(this);
    controls->setFixedSize(kDialogWidth, kControlsHeight);
    controls->setStyleSheet(QStringLiteral("background-color: transparent;"));

    m_statusLabel = new QLabel(controls);
    m_statusLabel->setGeometry(30, 20, 130, 30);

    m_playButton = new QPushButton(controls);
    m_playButton->setCheckable(true);
    m_playButton->setGeometry(360, 15, 30, 30);
    m_playButton->setStyleSheet(QString::fromLatin1(kPlayStyle));
    // clicked, not toggled: setChecked() does not emit clicked, so the handler answers the user
    // and not changes made by code.
    connect(m_playButton, &QPushButton::clicked, this, &DispClippingWidget::onPlayClicked);

    m_totalLabel = timeLabel(controls, QPoint(680, 45));
    m_slider = new RangeSlider(Qt::Horizontal, RangeSlider::BothHandles, controls);
    m_slider->setGeometry(17, 65, 720, 15);
    connect(m_slider, &RangeSlider::lowerValueChanged, this, &DispClippingWidget::onLowerValueChanged);
    connect(m_slider, &RangeSlider::upperValueChanged, this, &DispClippingWidget::onUpperValueChanged);
    m_startLabel = timeLabel(controls, QPoint(17, 85));
    m_endLabel = timeLabel(controls, QPoint(680, 85));

    m_zoomInButton = iconButton(controls, QStringLiteral(":/images/zoom_in.png"), QSize(26, 26), QPoint(280, 118));
    connect(m_zoomInButton, &QToolButton::clicked, this, [this] { zoomPreview(kZoomInFactor); });
    m_zoomOutButton = iconButton(controls, QStringLiteral(":/images/zoom_out.png"), QSize(26, 26), QPoint(360, 118));
    connect(m_zoomOutButton, &QToolButton::clicked, this, [this] { zoomPreview(kZoomOutFactor); });
    m_rotateButton = iconButton(controls, QStringLiteral(":/images/rotate.png"), QSize(22, 22), QPoint(440, 120));
    connect(m_rotateButton, &QToolButton::clicked, this, &DispClippingWidget::rotatePreview);
    m_saveButton = iconButton(controls, QStringLiteral(":/images/save_release.png"), QSize(99, 40), QPoint(635, 110));
    connect(m_saveButton, &QToolButton::clicked, this, &DispClippingWidget::render);
    return controls;
}

// ---------------------------------------------------------------- source

void DispClippingWidget::setSource(int imageType, DispVideoDecoder* itemDecoder, QString sourcePath,
                                   QString outputPath, int width, int height)
{
    // Playback and any waiting seek end before the decoder gets the new path; a retry left running
    // would seek the new source to a position chosen in the old one.
    stopPlayback();
    m_seekDeferred = false;
    m_seekRetry.stop();
    m_rotation = 0;
    m_panelWidth = width;
    m_panelHeight = height;
    m_sourcePath = std::move(sourcePath);
    m_imageType = imageType;
    m_outputPath = std::move(outputPath);
    m_itemDecoder = itemDecoder;

    // An empty path is treated like a still picture: the play button, slider and time labels are
    // hidden, and onPlayClicked() refuses to play.
    if (m_sourcePath.isEmpty()) {
        m_still = true;
    } else {
        const QString suffix = QFileInfo(m_sourcePath).suffix();
        DebugLog::write(QStringLiteral("file ext is:") + suffix);
        static const QStringList stills{QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("bmp"),
                                        QStringLiteral("webp")};
        m_still = stills.contains(suffix);
    }
    for (QWidget* control : std::initializer_list<QWidget*>{m_playButton, m_slider, m_startLabel, m_endLabel, m_totalLabel})
        control->setVisible(!m_still);

    // Zeros stand if frameInfo() has nothing to report. A length of 0 then means "unknown" to
    // onFrameUpdated() and onPlayClicked().
    int frameWidth = 0;
    int frameHeight = 0;
    qint64 lengthSec = 0;
    // Forgets the old source's frame, so that rotating or zooming before the first new frame
    // cannot bring it back.
    m_currentFrame = QImage();
    m_decoder->setPath(m_sourcePath, false);
    m_decoder->seekTo(0);
    m_decoder->setLoopStartSec(0);
    // The answer comes through the queued onFrameUpdated(), so it is drawn after this method has
    // returned and the preview size below is set.
    m_decoder->requestFrame();
    m_decoder->frameInfo(&frameWidth, &frameHeight, &lengthSec, nullptr);
    m_frameWidth = std::max(0, frameWidth);
    m_frameHeight = std::max(0, frameHeight);
    m_totalSec = std::max<qint64>(0, lengthSec);

    {
        // The values below are the new source's; its own range says nothing to the handlers.
        const QSignalBlocker blocker(m_slider);
        // The slider counts whole seconds as int while lengths are qint64, hence the cap before
        // the cast.
        m_slider->setRange(0, int(std::min<qint64>(m_totalSec, std::numeric_limits<int>::max())));
    }
    // The clip starts as the whole source. When the length is unknown, start and end are both 0.
    m_startSec = 0;
    m_endSec = m_totalSec;

    const QSize panel = panelSize();
    m_scaleFactor = ClipGeometry::scaleFactor(panel);
    m_scaled = m_scaleFactor != 1.0;
    m_container->setFixedSize(ClipGeometry::containerSize(panel));
    m_previewSize = ClipGeometry::previewSize(frameSize(), panel);
    DebugLog::write(QStringLiteral("scaleSize: %1 x %2").arg(m_previewSize.width()).arg(m_previewSize.height()));

    m_pictureLabel->clear();
    fitPictureLabel();
    m_pictureLabel->move(0, 0);
    updateTimeLabels();
    setStatus(Status::Idle, kOwnContext);
}

// Size, offset and bounds must change together, so this has to run after every change of
// m_previewSize or of the container's size.
void DispClippingWidget::fitPictureLabel()
{
    // The label is the preview picture's size, so what is dragged is what is rendered.
    m_pictureLabel->setFixedSize(m_previewSize);
    m_pictureLabel->setOffset(m_previewSize.width(), m_previewSize.height());
    m_pictureLabel->setBoundSize(m_container->width(), m_container->height());
}

// ---------------------------------------------------------------- preview

QImage DispClippingWidget::previewPicture(const QImage& frame, int rotation, const QSize& size)
{
    QImage picture;
    previewPictureInto(frame, rotation, size, picture);
    return picture;
}

// size is the wanted size after turning. For a quarter turn to 360x640 the frame is first scaled
// to the transposed 640x360 and then turned into 360x640; with rotation 0 or 2 the size is used as
// given. A null frame or an empty size leaves into null.
void DispClippingWidget::previewPictureInto(const QImage& frame, int rotation, const QSize& size, QImage& into)
{
    if (frame.isNull() || size.isEmpty()) {
        into = QImage();
        return;
    }
    // Scaled first, then turned: turning the smaller picture costs less.
    TurnedScale::pictureInto(frame, rotation % 2 != 0 ? size.transposed() : size, rotation, into);
}

void DispClippingWidget::showFrame(const QImage& frame)
{
    // Kept so that rotatePreview() and zoomPreview() can redraw the picture while paused without
    // asking the decoder for it again.
    m_currentFrame = frame;
    showPreview();
}

void DispClippingWidget::showPreview()
{
    // Two pictures take turns: the label's pixmap may still share the one shown last, and
    // the other is written over only once nothing shares it.
    QImage& picture = m_previewPictures[m_nextPreviewPicture];
    // Flips between 0 and 1, so the next call writes the other picture.
    m_nextPreviewPicture = 1 - m_nextPreviewPicture;
    previewPictureInto(m_currentFrame, m_rotation, m_previewSize, picture);
    if (!picture.isNull())
        m_pictureLabel->setPixmap(QPixmap::fromImage(picture));
}

void DispClippingWidget::onFrameUpdated()
{
    // No frame: the signal was of the source before setSource, whose own frame follows.
    const QImage frame = m_decoder->currentImage();
    if (frame.isNull())
        return;
    showFrame(frame);
    if (m_playing) {
        // Whole seconds, rounded down. With the end at 10, a time of 9.7 gives 9, and 10.2 gives
        // 10, which the limit below brings back to 9.
        qint64 position = std::max<qint64>(0, qint64(m_decoder->currentTime()));
        // The clip keeps at least its last second: the start never reaches the end.
        if (m_totalSec > 0)
            position = std::min(position, std::max<qint64>(0, m_endSec - 1));
        // Playing moves the start of the clip along, so a render after a pause cuts from where
        // playback stopped and not from where it began.
        m_startSec = position;
        // An ordinary value change would reach onLowerValueChanged(), which stops playback and
        // asks for a seek.
        m_slider->setLowerValueSilently(int(position));
        updateTimeLabels();
        // Each frame shown asks for the next, and this is what keeps playback going. Once
        // m_playing is false the chain ends with the frame already on its way.
        m_decoder->requestFrame();
        return;
    }
    // While paused, the frame a seek was waiting for may just have arrived, so the seek is tried
    // now without waiting for the timer.
    applyDeferredSeek();
}

void DispClippingWidget::rotatePreview()
{
    // Quarter turns, 0 to 3, with 3 going back to 0. The preview size swaps sides at each step:
    // 640x360 becomes 360x640, then 640x360 again.
    m_rotation = (m_rotation + 1) % 4;
    m_previewSize.transpose();
    fitPictureLabel();
    // The old position was chosen for the other shape, so the picture returns to the corner;
    // zooming keeps the position and only brings it back within bounds.
    m_pictureLabel->move(0, 0);
    if (!m_playing)
        showPreview();
}

void DispClippingWidget::zoomPreview(double factor)
{
    // Works on the present preview size, so steps build on each other. The two factors multiply to
    // 0.99, so a step in and a step out do not cancel exactly.
    m_previewSize = ClipGeometry::zoomed(m_previewSize, factor, panelSize());
    fitPictureLabel();
    m_pictureLabel->keepInBound();
    if (!m_playing)
        showPreview();
}

// ---------------------------------------------------------------- playback and trimming

void DispClippingWidget::stopPlayback()
{
    // Clears the flag and nothing more: a frame already requested is still shown when it arrives,
    // but onFrameUpdated() asks for no other.
    m_playing = false;
    const QSignalBlocker blocker(m_playButton);
    m_playButton->setChecked(false);
}

void DispClippingWidget::onPlayClicked(bool checked)
{
    DebugLog::write(QStringLiteral("play button state: ") + (checked ? QStringLiteral("true") : QStringLiteral("false")));
    if (!checked) {
        m_playing = false;
        return;
    }
    // Nothing to play: a source the decoder could not open, or a still picture.
    if (m_still || !m_decoder->isOpen()) {
        // The click has already checked the button, so it must be unchecked again or it would look
        // as if it were playing.
        stopPlayback();
        return;
    }
    // The result is not used; the call is made for the window it passes. With an unknown length
    // m_endSec is 0, which would leave no window to play, so the whole stream is given.
    m_decoder->getFrameCount(m_startSec, m_totalSec > 0 ? m_endSec : kWholeStreamSec);
    m_playing = true;
    m_decoder->requestFrame();
}

void DispClippingWidget::onLowerValueChanged(int value)
{
    stopPlayback();
    DebugLog::write(QStringLiteral("set lower value:%1").arg(value));
    m_startSec = value;
    updateTimeLabels();
    m_decoder->setLoopStartSec(value);
    // Both handles share this one slot and the latest value wins: dragging over 3, 4 and 5 while a
    // frame is pending ends in a single seek to 5.
    m_deferredSeekSec = value;
    m_seekDeferred = true;
    applyDeferredSeek();
}

void DispClippingWidget::onUpperValueChanged(int value)
{
    stopPlayback();
    DebugLog::write(QStringLiteral("set upper value:%1").arg(value));
    m_endSec = value;
    updateTimeLabels();
    // The preview jumps to the end handle's position to show where the clip will stop. The loop
    // start is left alone, as the start has not moved.
    m_deferredSeekSec = value;
    m_seekDeferred = true;
    applyDeferredSeek();
}

void DispClippingWidget::applyDeferredSeek()
{
    if (!m_seekDeferred || !isVisible())
        return;
    // The frame on its way belongs to the old position; the seek waits for it.
    if (m_decoder->isFramePending()) {
        m_seekRetry.start();
        return;
    }
    // Cleared before seeking: this method is reached from the timer, from a new frame and from the
    // handles, and a later call must not repeat the seek.
    m_seekDeferred = false;
    m_decoder->seekTo(m_deferredSeekSec);
    m_decoder->requestFrame();
}

void DispClippingWidget::updateTimeLabels()
{
    const auto show = [](QLabel* label, qint64 seconds) {
        QString text;
        formatTime(seconds, text);
        label->setText(text);
        // Labels outside a layout keep their old width, and the text grows from "59:59" to
        // "01:00:00" at one hour.
        label->adjustSize();
    };
    show(m_startLabel, m_startSec);
    show(m_endLabel, m_endSec);
    show(m_totalLabel, m_totalSec);
}

// Hours appear when there are some: 125 gives "02:05", and 3725 gives "01:02:05". Expects seconds
// of 0 or more, which setSource() ensures for the length.
void DispClippingWidget::formatTime(qint64 seconds, QString& text)
{
    const QString ss = twoDigits(seconds % 60);
    const QString mm = twoDigits((seconds / 60) % 60);
    const QString hh = twoDigits((seconds / 3600) % 60);
    text = hh == QLatin1String("00") ? mm + QLatin1Char(':') + ss
                                     : hh + QLatin1Char(':') + mm + QLatin1Char(':') + ss;
}

// ---------------------------------------------------------------- rendering

bool DispClippingWidget::isRendering() const
{
    return m_conversion->isRunning();
}

// Turns what the user sees into the converter's arguments: size and position of the label, panel
// size and rotation give the filter, the handles give the times. It reads the live state, so it
// must be called when the render starts. The output path is not included; it travels in the job.
QStringList DispClippingWidget::converterArguments() const
{
    const QString suffix = QFileInfo(m_sourcePath).suffix().toLower();
    const ClipGeometry::Filter filter =
        ClipGeometry::filter(m_previewSize, m_pictureLabel->pos(), panelSize(), m_rotation);
    return ClipGeometry::arguments(m_sourcePath, ClipGeometry::isStillPicture(suffix), m_totalSec, m_startSec,
                                   m_endSec, filter);
}

void DispClippingWidget::render()
{
    if (isRendering())
        return;
    // Disabled before anything else: a second click must not start a second converter
    // writing the same output.
    setEnabled(false);
    setStatus(Status::Rendering, kOwnContext);

    const QString suffix = QFileInfo(m_sourcePath).suffix().toLower();
    if (!ClipGeometry::convertible(suffix)) {
        // A kind the converter is not asked to handle is used as it is, as close does.
        DebugLog::write(QStringLiteral("DispClippingWidget::render: not converted: ") + m_sourcePath);
        // Enabled again before closing, since no conversion will finish to do it and the dialog
        // would come back disabled.
        setEnabled(true);
        setStatus(Status::Idle, kOwnContext);
        closeDialog();
        return;
    }
    // Otherwise playback would go on moving the start and its handle while the converter works
    // with the values it was given.
    stopPlayback();
    m_seekDeferred = false;
    stopItemDecoder();
    // ffmpeg does not create missing folders for its output. mkpath() makes the whole chain and
    // accepts one that exists.
    QDir().mkpath(QFileInfo(m_outputPath).absolutePath());

    MediaConverter::Job job;
    job.arguments = converterArguments();
    job.outputPath = m_outputPath;
    // The old output stays until the new one is whole and shows a picture.
    job.placement = MediaConverter::Placement::BesideThenRename;
    // Captures nothing, so the check does not depend on the dialog's state.
    job.acceptOutput = [](const QString& written) { return !VideoThumbnail::firstFrame(written).isNull(); };
    DebugLog::write(QStringLiteral("DispClippingWidget::render: ") + job.arguments.join(QLatin1Char(' ')) + QLatin1Char(' ')
                    + m_outputPath);
    m_conversion->start(job);
}

void DispClippingWidget::handleProcessFinished(const MediaConverter::Outcome& outcome)
{
    // Undoes the disabling in render() for success and failure alike. After a failure the dialog
    // stays open with its edits, no path is emitted, and the user can try again.
    setEnabled(true);
    if (!outcome.success) {
        DebugLog::write(QStringLiteral("进程异常退出:") + outcome.failure);
        setStatus(Status::Failed, kOwnContext);
        return;
    }
    // Hands over the rendered file, where closeDialog() hands over the untouched source. The
    // hide() that follows also ends playback and pending seeks through hideEvent().
    emit updateBackgroundPath(m_imageType, m_outputPath);
    setStatus(Status::Idle, kOwnContext);
    hide();
    m_decoder->stop();
}

void DispClippingWidget::stopItemDecoder()
{
    if (m_itemDecoder)
        m_itemDecoder->stop();
}

// Leaving without a render means using the source as it is. The close button, closeEvent() and
// render() for kinds it does not convert all end here. The item's decoder is stopped before the
// signal announces the path.
void DispClippingWidget::closeDialog()
{
    stopItemDecoder();
    emit updateBackgroundPath(m_imageType, m_sourcePath);
    hide();
}

void DispClippingWidget::setStatus(Status status, const char* context)
{
    // Remembered so that changeEvent() can write the same status again in another language.
    m_status = status;
    switch (status) {
    case Status::Idle: m_statusLabel->clear(); break;
    case Status::Rendering: m_statusLabel->setText(text(context, kRenderingText)); break;
    case Status::Failed: m_statusLabel->setText(text(context, kFailedText)); break;
    }
}

// ---------------------------------------------------------------- events

void DispClippingWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && event->pos().y() >= kDragStripTop && event->pos().y() <= kDragStripBottom) {
        // The distance from the window's corner to the cursor stays constant while dragging.
        // Window at (100, 100), press at (150, 110): offset (50, 10). With the cursor at (200,
        // 130) the window moves to (150, 120).
        m_dragOffset = event->globalPos() - frameGeometry().topLeft();
        m_windowDrag = true;
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void DispClippingWidget::mouseMoveEvent(QMouseEvent* event)
{
    // A move event reports no single button, so the held ones are asked. The flag keeps presses
    // that began outside the strip from moving the window.
    if (m_windowDrag && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPos() - m_dragOffset);
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void DispClippingWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_windowDrag = false;
    QWidget::mouseReleaseEvent(event);
}

void DispClippingWidget::wheelEvent(QWheelEvent* event)
{
    // One event is one step, whatever its angle: deltas of 120 and 240 both zoom in by 1.1.
    zoomPreview(event->angleDelta().y() > 0 ? kZoomInFactor : kZoomOutFactor);
    event->accept();
}

void DispClippingWidget::changeEvent(QEvent* event)
{
    // Other changes arrive here too, such as the enabling and disabling around a render, and need
    // no new texts.
    if (event->type() == QEvent::LanguageChange) {
        m_titleLabel->setText(text(kLanguageContext, kTitleText));
        // The status keeps its meaning: an idle dialog does not claim to be rendering.
        setStatus(m_status, kLanguageContext);
    }
    QWidget::changeEvent(event);
}

void DispClippingWidget::closeEvent(QCloseEvent* event)
{
    // While the converter writes, the dialog waits for it as its disabled buttons do.
    if (isRendering()) {
        event->ignore();
        return;
    }
    // Closing a dialog that is already hidden must not announce the source: after a successful
    // render that would replace the rendered path just handed over.
    if (isVisible())
        closeDialog();
    event->accept();
}

void DispClippingWidget::hideEvent(QHideEvent* event)
{
    // A hidden dialog decodes nothing, and keeps no spare preview pictures.
    stopPlayback();
    // Dropped together with the timer, so that a seek chosen before hiding is not carried out when
    // the dialog is shown again.
    m_seekDeferred = false;
    m_seekRetry.stop();
    // m_currentFrame stays, so showPreview() can build these again from it.
    m_previewPictures[0] = QImage();
    m_previewPictures[1] = QImage();
    QWidget::hideEvent(event);
}
