/*
 * Brings a media file or a screenshot to the background panel, mostly in steps that wait for the
 * user. For a file, clip stores the request and shows the clipping dialog; takeAnswer later hands
 * that request back once, and playAnswer starts the result on the item. For a capture,
 * startScreenCapture opens the selection window, onAreaSelected keeps the picture and asks for
 * confirmation, and saveScreenshot writes it. Guarded pointers carry the canvas, the item and the
 * window across these waits, since each may be destroyed meanwhile. createConfirmWindow must run
 * before a capture starts, as the later steps use its window unchecked.
 */
#include "BackgroundMediaFlow.h"

#include "DebugLog.h"
#include "DispClippingWidget.h"
#include "DispImageWidget.h"
#include "DispScene.h"
#include "EditorPanelTraits.h"
#include "ScreenshotWindowFactory.h"
#include "ThemeMessageDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QSaveFile>
#include <QScreen>
#include <QToolButton>
#include <QWidget>

namespace {

using BackgroundItemAndTypes::Picture;

const char* const kScreenshotName = "bg_screenshot.png";

const char* const kDialogCaption = "Open Image";
const char* const kPictureFilter = "Picture Files (*.png *.jpg *.bmp)";
const char* const kVideoFilter = "Video Files (*.gif *webp *.mp4 *.mkv)";

const char* const kWarningTitle = "warnning";
const char* const kScreenTooSmall = "Screen size not support";
const char* const kCaptureNotAvailable = "Screen capture is not available on this desktop.";
const char* const kScreenshotNotSaved = "The screenshot could not be saved.";

const char* const kConfirmText = "Screenshot completed. Do you want to save it?";

constexpr int kConfirmWidth = 400;
constexpr int kConfirmHeight = 200;

const char* const kConfirmStyle =
    "QWidget{background-color: #282828; font-size: 16px; font-family: Arial;}"
    "QLabel{color: white; border: none; font-size: 16px; font-family: Arial;}"
    "QToolButton{color: white; font-size: 14px; background-color: #808080; border: 1px solid gray;}";

} // namespace

// The traits are kept by reference and must outlive the flow. The first file dialog opens in the
// process's working directory.
BackgroundMediaFlow::BackgroundMediaFlow(const EditorPanelTraits& traits, DispClippingWidget* clippingDialog)
    : m_traits(traits)
    , m_clippingDialog(clippingDialog)
    , m_ownDialogs(std::make_unique<ThemeMessageDialogs>())
    , m_dialogs(m_ownDialogs.get())
    , m_screenshots(ScreenshotWindowFactory::makeDefault())
    , m_lastFolder(QDir::currentPath())
{
}

BackgroundMediaFlow::~BackgroundMediaFlow()
{
    // The guarded pointer is null when the window has already deleted itself on closing, so it is
    // not freed twice.
    if (m_captureWindow)
        delete m_captureWindow.data();
}

void BackgroundMediaFlow::setDialogs(ThemeDialogs* dialogs)
{
    m_dialogs = dialogs ? dialogs : m_ownDialogs.get();
}

void BackgroundMediaFlow::setScreenshotWindowFactory(std::unique_ptr<ScreenshotWindowFactory> factory)
{
    // A null factory is ignored and the one in use stays.
    if (factory)
        m_screenshots = std::move(factory);
}

QString BackgroundMediaFlow::text(const char* source) const
{
    // First texts come from the class context, while retranslate uses the language context, so a
    // text needs its translation in both.
    return QCoreApplication::translate(m_traits.classContext, source);
}

// ---------------------------------------------------------------- picture and video files

QString BackgroundMediaFlow::askForFile(int type)
{
    // Whatever is not a picture gets the video filter.
    const QString filter = text(type == Picture ? kPictureFilter : kVideoFilter);
    const QString file = m_dialogs->openFileName(text(kDialogCaption), m_lastFolder, filter);
    // A cancelled dialog leaves the remembered folder as it was.
    if (!file.isEmpty())
        m_lastFolder = QFileInfo(file).absolutePath();
    return file;
}

void BackgroundMediaFlow::clip(int type, const QString& source, DispScene* canvas, DispImageWidget* item,
                               const QString& folder, const QSize& size)
{
    QDir().mkpath(folder);
    ClipRequest request;
    request.canvas = canvas;
    request.item = item;
    request.type = type;
    request.source = source;
    // A source named "cat.png" becomes "bg_cat.png" in folder; sources of the same name from
    // different folders share one output.
    request.output = folder + QStringLiteral("/bg_") + QFileInfo(source).fileName();
    request.size = size;
    // There is one pending request, and a newer one replaces it. It is stored before the dialog is
    // shown, so that an answer finds it, and also when there is no dialog.
    m_pendingClip = request;
    if (!m_clippingDialog)
        return;
    // Image type 0: the background panel asks. The dialog stops the item's decoder while it
    // renders; the answer reopens it.
    m_clippingDialog->setSource(0, item ? item->decoder() : nullptr, request.source, request.output, size.width(),
                                size.height());
    m_clippingDialog->show();
}

BackgroundMediaFlow::ClipRequest BackgroundMediaFlow::takeAnswer(int imageType, const QString& path)
{
    DebugLog::write(QStringLiteral("type: ") + QString::number(imageType));
    // An answer for another image type leaves the pending request in place.
    if (imageType != 0)
        return ClipRequest();
    const ClipRequest request = m_pendingClip;
    // Cleared as it is taken, so a second answer gets an empty request.
    m_pendingClip = ClipRequest();
    // The answer belongs to the canvas that asked; a canvas gone meanwhile takes nothing.
    if (!request.canvas)
        DebugLog::write(QStringLiteral("DispBackgroundBox: answer without a canvas, ignored: ") + path);
    return request;
}

void BackgroundMediaFlow::playAnswer(const ClipRequest& request, const QString& path)
{
    DispImageWidget* item = request.item;
    // The item may have moved to another canvas while the dialog was open; it is then left alone.
    if (item && item->scene() == request.canvas) {
        item->setFrozen(false);
        DebugLog::write(QStringLiteral("path: ") + path);
        item->resetPath(path);
    }
}

// ---------------------------------------------------------------- screen capture

void BackgroundMediaFlow::startScreenCapture(const QSize& area)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect geometry = screen->geometry();
        // An area exactly as large as the screen passes: 1920 x 1080 fits a screen of that size,
        // 1920 x 1200 does not. Without a primary screen the check is skipped.
        if (geometry.width() < area.width() || geometry.height() < area.height()) {
            m_dialogs->warning(text(kWarningTitle), text(kScreenTooSmall));
            return;
        }
    }
    // Asked before the main window is hidden, so this way out has nothing to restore.
    if (!m_screenshots->grabsWork()) {
        showCaptureFailure(kCaptureNotAvailable);
        return;
    }
    emit hideMainWindow(false);
    // The window calls back later, so the callbacks hold a guarded pointer and do nothing once the
    // flow is gone.
    QPointer<BackgroundMediaFlow> self(this);
    QWidget* window = m_screenshots->makeWindow(
        area,
        [self](const QPixmap& picture) {
            if (self)
                self->onAreaSelected(picture);
        },
        [self] {
            if (self)
                self->onCaptureCancelled();
        });
    if (!window) {
        // The main window is already hidden here and must come back before the warning is shown.
        emit hideMainWindow(true);
        showCaptureFailure(kCaptureNotAvailable);
        return;
    }
    // Closing frees the window, and m_captureWindow then turns null by itself.
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_captureWindow = window;
    window->showFullScreen();
}

void BackgroundMediaFlow::showCaptureFailure(const char* message)
{
    m_dialogs->warning(text(kWarningTitle), text(message));
    emit captureGivenUp();
}

void BackgroundMediaFlow::onAreaSelected(const QPixmap& pixmap)
{
    emit hideMainWindow(true);
    // Kept until saveScreenshot, because the answer comes after this call has returned.
    m_captured = pixmap;
    m_confirm->show();
}

void BackgroundMediaFlow::onCaptureCancelled()
{
    emit hideMainWindow(true);
    // Given up: the item never left what it showed, so nothing is applied again.
    emit captureGivenUp();
    // Deletion waits for the event loop, since this is called from the window and its own code may
    // still be running.
    if (m_captureWindow)
        m_captureWindow->deleteLater();
}

QString BackgroundMediaFlow::saveScreenshot(const QString& folder)
{
    m_confirm->hide();
    const QString path = folder + QLatin1Char('/') + QString::fromLatin1(kScreenshotName);
    QSaveFile file(path);
    // The steps stop at the first failure. QSaveFile replaces the target only in commit, so a
    // failed write leaves an earlier screenshot of this fixed name intact.
    const bool written = !m_captured.isNull() && QDir().mkpath(folder) && file.open(QIODevice::WriteOnly)
                         && m_captured.save(&file, "png", 90) && file.commit();
    if (!written) {
        DebugLog::write(QStringLiteral("DispBackgroundBox: cannot write ") + path + QStringLiteral(": ")
                        + file.errorString());
        // The user is told and captureGivenUp is sent here, so a caller that gets an empty path
        // need not report it again.
        showCaptureFailure(kScreenshotNotSaved);
        return QString();
    }
    return path;
}

QWidget* BackgroundMediaFlow::createConfirmWindow()
{
    // The window has no parent, so this pointer owns it; the label and buttons are its children
    // and go with it.
    m_confirm = std::make_unique<QWidget>();
    QWidget* window = m_confirm.get();
    window->setWindowFlags(window->windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    window->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    window->resize(kConfirmWidth, kConfirmHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Centres the window: on a 1920 x 1080 screen it lands at 760, 440.
        window->move((area.width() - kConfirmWidth) / 2, (area.height() - kConfirmHeight) / 2);
    }
    window->setStyleSheet(QString::fromLatin1(kConfirmStyle));
    auto* message = new QLabel(text(kConfirmText), window);
    // Wrapped within the window's margins: one line of it is wider than the window in
    // fonts other than Arial, and in some languages.
    message->setGeometry(30, 25, kConfirmWidth - 60, 90);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignCenter);
    m_texts.add(message, kConfirmText);
    m_yes = new QToolButton(window);
    m_yes->setText(text("Yes"));
    // Two buttons of 60 at 130 and 210 leave 20 between them and 130 on either side of the 400
    // wide window.
    m_yes->setGeometry(130, 130, 60, 28);
    m_texts.add(m_yes, "Yes");
    m_no = new QToolButton(window);
    m_no->setText(text("No"));
    m_no->setGeometry(210, 130, 60, 28);
    m_texts.add(m_no, "No");
    window->hide();

    connect(m_no, &QToolButton::clicked, this, [this] {
        // Only "No" is handled here; "Yes" needs the folder, which the panel knows.
        m_confirm->hide();
        emit captureGivenUp();
    });
    return window;
}

void BackgroundMediaFlow::retranslate()
{
    m_texts.retranslate(m_traits.languageContext);
}

// ---------------------------------------------------------------- read by tests

QString BackgroundMediaFlow::lastFolder() const { return m_lastFolder; }
BackgroundMediaFlow::ClipRequest BackgroundMediaFlow::pendingClip() const { return m_pendingClip; }
QWidget* BackgroundMediaFlow::confirmWindow() const { return m_confirm.get(); }
QToolButton* BackgroundMediaFlow::confirmYesButton() const { return m_yes; }
QToolButton* BackgroundMediaFlow::confirmNoButton() const { return m_no; }
