#pragma once

#include "MediaConverter.h"

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>

class DispVideoDecoder;
class FfmpegConversion;
class QLabel;
class QPushButton;
class QToolButton;
class RangeSlider;
class ScaleLabel;

// The dialog in which the user fits a picture or video to a panel before it becomes a
// background: the source is shown over an area that stands for the panel's screen,
// dragged, zoomed, turned in quarter turns and, for a video, trimmed with the range
// slider while the preview plays. Save has the converter render a file of exactly the
// panel's size; on success the dialog hides and announces the file, on failure it stays
// open and says so, and the old output is left as it was.
//
// GUI thread. The preview decoder runs its own thread and hands over one frame per
// request; the converter runs as a child process watched from the event loop.
class DispClippingWidget : public QWidget
{
    Q_OBJECT

public:
    // The converter gets this long before it is stopped: a long clip takes its time.
    static constexpr int kRenderTimeoutMs = 30 * 60 * 1000;

    DispClippingWidget(QWidget* parent, QString path, int width, int height);
    ~DispClippingWidget() override;

    // Prepares the dialog for one source; the caller then shows it. itemDecoder (may be
    // null) is the decoder of the item showing the old background, stopped before the
    // converter writes.
    void setSource(int imageType, DispVideoDecoder* itemDecoder, QString sourcePath, QString outputPath, int width,
                   int height);

    void render();
    void rotatePreview();
    void zoomPreview(double factor);
    void updateTimeLabels();
    static void formatTime(qint64 seconds, QString& text);
    // Shows a frame as the preview does: turned by rotation quarter turns and smoothly
    // scaled to the preview size.
    void showFrame(const QImage& frame);
    static QImage previewPicture(const QImage& frame, int rotation, const QSize& size);
    // The same, written over `into` when nothing else shares its pixels.
    static void previewPictureInto(const QImage& frame, int rotation, const QSize& size, QImage& into);

    // The preview's own decoder (stopped and joined by the destructor).
    DispVideoDecoder* previewDecoder() const { return m_decoder; }
    bool isPlaying() const { return m_playing; }
    bool isRendering() const;
    int rotation() const { return m_rotation; }
    double scaleFactor() const { return m_scaleFactor; }
    QSize previewSize() const { return m_previewSize; }
    QSize frameSize() const { return QSize(m_frameWidth, m_frameHeight); }
    qint64 startSecond() const { return m_startSec; }
    qint64 endSecond() const { return m_endSec; }
    qint64 totalSeconds() const { return m_totalSec; }
    // The converter's arguments for the dialog as it stands (before the output file).
    QStringList converterArguments() const;

    // Children, for the panel that shows the dialog and for tests.
    QLabel* statusLabel() const { return m_statusLabel; }
    QLabel* titleLabel() const { return m_titleLabel; }
    QWidget* previewContainer() const { return m_container; }
    ScaleLabel* pictureLabel() const { return m_pictureLabel; }
    QPushButton* playButton() const { return m_playButton; }
    RangeSlider* rangeSlider() const { return m_slider; }
    QToolButton* closeButton() const { return m_closeButton; }
    QToolButton* saveButton() const { return m_saveButton; }
    QToolButton* rotateButton() const { return m_rotateButton; }
    QToolButton* zoomInButton() const { return m_zoomInButton; }
    QToolButton* zoomOutButton() const { return m_zoomOutButton; }
    QLabel* startLabel() const { return m_startLabel; }
    QLabel* endLabel() const { return m_endLabel; }
    QLabel* totalLabel() const { return m_totalLabel; }

signals:
    void updateBackgroundPath(int _imageType, QString path);

public slots:
    void onFrameUpdated();
    void handleProcessFinished(const MediaConverter::Outcome& outcome);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // A close from the window manager (Alt+F4 on the frameless window) is the close
    // button's: the source goes back to the panel.
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Status { Idle, Rendering, Failed };

    void buildLayout();
    QWidget* buildTitleBar();
    QWidget* buildPreviewArea();
    QWidget* buildControls();
    void setStatus(Status status, const char* context);
    void closeDialog();
    void handBack(const QString& path);
    void stopItemDecoder();
    void stopPlayback();
    void onPlayClicked(bool checked);
    void onLowerValueChanged(int value);
    void onUpperValueChanged(int value);
    void applyDeferredSeek();
    void showPreview();
    void fitPictureLabel();
    QSize panelSize() const { return QSize(m_panelWidth, m_panelHeight); }

    // Own children.
    QLabel* m_background = nullptr;
    QLabel* m_titleLabel = nullptr;
    QToolButton* m_closeButton = nullptr;
    QWidget* m_container = nullptr;
    ScaleLabel* m_pictureLabel = nullptr;
    QLabel* m_statusLabel = nullptr;
    QPushButton* m_playButton = nullptr;
    QLabel* m_totalLabel = nullptr;
    RangeSlider* m_slider = nullptr;
    QLabel* m_startLabel = nullptr;
    QLabel* m_endLabel = nullptr;
    QToolButton* m_zoomInButton = nullptr;
    QToolButton* m_zoomOutButton = nullptr;
    QToolButton* m_rotateButton = nullptr;
    QToolButton* m_saveButton = nullptr;
    DispVideoDecoder* m_decoder = nullptr;
    FfmpegConversion* m_conversion = nullptr;

    int m_panelWidth = 0;
    int m_panelHeight = 0;
    QString m_sourcePath;
    QString m_outputPath;
    int m_imageType = 0;
    QPointer<DispVideoDecoder> m_itemDecoder;
    bool m_still = true;

    qint64 m_startSec = 0;
    qint64 m_endSec = 0;
    qint64 m_totalSec = 0;
    int m_frameWidth = 0;
    int m_frameHeight = 0;
    QImage m_currentFrame;
    QImage m_previewPictures[2];
    int m_nextPreviewPicture = 0;
    QSize m_previewSize;
    int m_rotation = 0;
    bool m_scaled = false;
    double m_scaleFactor = 1.0;
    bool m_playing = false;
    Status m_status = Status::Idle;

    // A slider value that came while a frame was on its way: taken at once, its seek
    // waits until the decoder is idle.
    bool m_seekDeferred = false;
    qint64 m_deferredSeekSec = 0;
    bool m_deferredLoopStart = false;
    QTimer m_seekRetry;

    bool m_windowDrag = false;
    QPoint m_dragOffset;
};
