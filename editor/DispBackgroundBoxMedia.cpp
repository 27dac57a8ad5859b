// DispBackgroundBox, part two: the background item and what it shows: the type list's
// choice, picture and video files through the clipping dialog, and the screen capture
// with its saved screenshot.
#include "DispBackgroundBox.h"

#include "BackgroundItemAndTypes.h"
#include "DebugLog.h"
#include "DispClippingWidget.h"
#include "DispImageWidget.h"
#include "DispScene.h"
#include "ScreenshotWindowFactory.h"
#include "ThemeDialogs.h"
#include "ThemeFolders.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSaveFile>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

using BackgroundItemAndTypes::isMediaType;
using BackgroundItemAndTypes::kItemName;

// The name is fixed, so a new capture for the same panel size replaces the one before it.
const char* const kScreenshotName = "bg_screenshot.png";

const char* const kDialogCaption = "Open Image";
const char* const kPictureFilter = "Picture Files (*.png *.jpg *.bmp)";
const char* const kVideoFilter = "Video Files (*.gif *webp *.mp4 *.mkv)";

const char* const kWarningTitle = "warnning";
const char* const kScreenTooSmall = "Screen size not support";
const char* const kCaptureNotAvailable = "Screen capture is not available on this desktop.";
const char* const kScreenshotNotSaved = "The screenshot could not be saved.";

} // namespace

// ---------------------------------------------------------------- the item

DispImageWidget* DispBackgroundBox::backgroundItem() const
{
    DispScene* canvas = scene();
    return canvas ? qobject_cast<DispImageWidget*>(canvas->findItem(QString::fromLatin1(kItemName))) : nullptr;
}

void DispBackgroundBox::ensureBackgroundItem()
{
    DispScene* canvas = scene();
    // Once an item of that name exists, further calls change nothing, so this can be called before
    // any step that needs the item.
    if (!canvas || canvas->findItem(QString::fromLatin1(kItemName)))
        return;
    DispImageWidget* item = canvas->addImageWidget(QStringLiteral("_background"), QPointF(0, 0));
    item->setSelected(false);
    item->setFlag(QGraphicsItem::ItemIsMovable, false);
    item->setFlag(QGraphicsItem::ItemIsSelectable, false);
    // The item takes the scene's size of this moment; it does not follow a later resize by this
    // call.
    item->setGeometryRect(canvas->sceneRect());
    item->setZValue(-1);
}

void DispBackgroundBox::changeBackgroundType(int type)
{
    if (type < Colour || type > ScreenCapture)
        return;
    m_listType = type;
    if (m_typeList && m_typeList->currentIndex() != type) {
        // The blocker lasts to the end of this block only, so later choices by the user are
        // reported again.
        const QSignalBlocker quiet(m_typeList);
        m_typeList->setCurrentIndex(type);
    }
    if (m_typePages)
        m_typePages->setCurrentIndex(type);
    DispImageWidget* item = backgroundItem();
    switch (type) {
    case Colour:
        if (item) {
            item->setFrozen(true);
            item->fillColor(m_colour);
        }
        m_appliedType = Colour;
        break;
    case Picture:
    case Video: {
        const QString& path = type == Picture ? m_picturePath : m_videoPath;
        if (item && !path.isEmpty()) {
            item->setFrozen(false);
            item->setPath(path, true);
        }
        m_appliedType = type;
        break;
    }
    default:
        // The former type stays in m_appliedType during the capture, and onCaptureCancelled and
        // showCaptureFailure set the list back to it.
        startScreenCapture();
        break;
    }
}

void DispBackgroundBox::selectType(int type)
{
    if (m_typeList) {
        // The list's own signal runs the handler when the index changes.
        m_typeList->setCurrentIndex(type);
        return;
    }
    // Does by hand what the list does by itself: choosing the present type again runs nothing.
    if (type != m_listType)
        changeBackgroundType(type);
}

void DispBackgroundBox::showAppliedType(int type)
{
    m_listType = type;
    m_appliedType = type;
    if (m_typeList) {
        const QSignalBlocker quiet(m_typeList);
        m_typeList->setCurrentIndex(type);
    }
    if (m_typePages)
        m_typePages->setCurrentIndex(type);
}

int DispBackgroundBox::storedType() const
{
    return m_listType == ScreenCapture ? m_appliedType : m_listType;
}

void DispBackgroundBox::onColourChosen(const QColor& colour)
{
    m_colour = colour;
    if (DispImageWidget* item = backgroundItem()) {
        item->setFrozen(true);
        item->fillColor(colour);
    }
}

void DispBackgroundBox::onHeaderClicked()
{
    if (DispScene* canvas = scene())
        canvas->startSelectionFlash();
    emit updateAttribute();
}

void DispBackgroundBox::showPaths()
{
    if (m_pictureField)
        m_pictureField->setText(m_picturePath);
    if (m_videoField)
        m_videoField->setText(m_videoPath);
}

// ---------------------------------------------------------------- picture and video files

void DispBackgroundBox::selectFile()
{
    const int page = m_listType;
    if (!isMediaType(page))
        return;
    const QString file = m_dialogs->openFileName(classText(kDialogCaption), m_lastFolder,
                                                 classText(page == Picture ? kPictureFilter : kVideoFilter));
    if (file.isEmpty())
        return;
    const QFileInfo chosen(file);
    (page == Picture ? m_picturePath : m_videoPath) = file;
    // The next file dialog starts in the folder of the file chosen last.
    m_lastFolder = chosen.absolutePath();

    DispImageWidget* item = backgroundItem();
    if (!item)
        return;
    // The width and height of the folder's name are the panel's own, whatever the turn.
    const QString folder = ThemeFolders::resolutionFolder(m_panelWidth, m_panelHeight);
    // The folder has to be there before the clipping dialog writes its output into it.
    QDir().mkpath(folder);
    ClipRequest request;
    request.canvas = scene();
    request.item = item;
    request.type = page;
    request.source = file;
    // For a chosen "cat.png" the output is "bg_cat.png" in the resolution folder. Files of the
    // same name from different folders share this output.
    request.output = folder + QStringLiteral("/bg_") + chosen.fileName();
    request.size = turnedPanelSize();
    // There is one slot: a second "Select" replaces a request still waiting. It is filled before
    // the dialog opens, so that an answer finds it.
    m_pendingClip = request;
    openClippingDialog(request);
}

void DispBackgroundBox::onBackgroundPathUpdated(int imageType, const QString& path)
{
    DebugLog::write(QStringLiteral("type: ") + QString::number(imageType));
    // Answers for other image types are not this panel's. They are turned away before the pending
    // request is taken, so that it goes on waiting for its own answer.
    if (imageType != 0)
        return;
    const ClipRequest request = m_pendingClip;
    // Cleared at once, so a second answer to the same request finds no canvas and is ignored.
    m_pendingClip = ClipRequest();
    // The answer belongs to the canvas that asked; a canvas gone meanwhile takes nothing.
    if (!request.canvas) {
        DebugLog::write(QStringLiteral("DispBackgroundBox: answer without a canvas, ignored: ") + path);
        return;
    }
    if (request.canvas == scene()) {
        (request.type == Picture ? m_picturePath : m_videoPath) = path;
        showPaths();
    } else {
        (request.type == Picture ? request.canvas->backgroundPicture : request.canvas->backgroundVideo) = path;
    }
    DispImageWidget* item = request.item;
    // The item may have gone, or have left the canvas that asked, while the dialog was open; then
    // only the path is kept.
    if (item && item->scene() == request.canvas) {
        item->setFrozen(false);
        DebugLog::write(QStringLiteral("path: ") + path);
        item->resetPath(path);
    }
}

// ---------------------------------------------------------------- screen capture

void DispBackgroundBox::startScreenCapture()
{
    const QSize area = turnedPanelSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect geometry = screen->geometry();
        // A panel of 480 by 1920 does not fit a screen of 1920 by 1080, as 1080 is less than 1920.
        // With no primary screen known, the size is not checked.
        if (geometry.width() < area.width() || geometry.height() < area.height()) {
            m_dialogs->warning(classText(kWarningTitle), classText(kScreenTooSmall));
            return;
        }
    }
    if (!m_screenshots->grabsWork()) {
        showCaptureFailure(kCaptureNotAvailable);
        return;
    }
    // Every way out after this has to emit true again, or the main window would stay hidden: the
    // failed makeWindow below, onAreaSelected and onCaptureCancelled.
    emit hideMainWindow(false);
    // The callbacks may run after the panel is destroyed. The guarded pointer is null by then, and
    // they do nothing.
    QPointer<DispBackgroundBox> self(this);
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
        emit hideMainWindow(true);
        showCaptureFailure(kCaptureNotAvailable);
        return;
    }
    // The window deletes itself when closed; the panel only keeps a pointer to reach it on cancel.
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_captureWindow = window;
    window->showFullScreen();
}

void DispBackgroundBox::showCaptureFailure(const char* text)
{
    m_dialogs->warning(classText(kWarningTitle), classText(text));
    // Runs after the message is dismissed and takes the list off "Screen Capture".
    showAppliedType(m_appliedType);
}

void DispBackgroundBox::onAreaSelected(const QPixmap& pixmap)
{
    emit hideMainWindow(true);
    // Held until the confirm window is answered; only saveScreenshot writes it to disk.
    m_captured = pixmap;
    m_confirm->show();
}

void DispBackgroundBox::onCaptureCancelled()
{
    emit hideMainWindow(true);
    // Given up: the item never left what it showed, so nothing is applied again.
    showAppliedType(m_appliedType);
    if (m_captureWindow)
        m_captureWindow->deleteLater();
}

void DispBackgroundBox::saveScreenshot()
{
    m_confirm->hide();
    const QString folder = ThemeFolders::resolutionFolder(m_panelWidth, m_panelHeight);
    const QString path = folder + QLatin1Char('/') + QString::fromLatin1(kScreenshotName);
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
    // leaves the previous screenshot intact.
    QSaveFile file(path);
    // The order matters: a null picture stops the chain before the disk is touched, the folder
    // must exist before the file opens, and commit is reached only after the whole picture was
    // encoded.
    const bool written = !m_captured.isNull() && QDir().mkpath(folder) && file.open(QIODevice::WriteOnly)
                         && m_captured.save(&file, "png", 90) && file.commit();
    if (!written) {
        DebugLog::write(QStringLiteral("DispBackgroundBox: cannot write ") + path + QStringLiteral(": ")
                        + file.errorString());
        showCaptureFailure(kScreenshotNotSaved);
        return;
    }
    m_picturePath = path;
    if (m_pictureField)
        m_pictureField->setText(path);
    // The path is the same for each capture of this panel size, and an unchanged list index sends
    // no signal, so with Picture already selected the item is told directly to load the file.
    if (m_listType == Picture)
        changeBackgroundType(Picture);
    else
        selectType(Picture);
    emit updateTheme();
}

// ---------------------------------------------------------------- clipping dialog

void DispBackgroundBox::connectClippingDialog()
{
    if (m_clippingDialog)
        connect(m_clippingDialog, &DispClippingWidget::updateBackgroundPath, this,
                &DispBackgroundBox::onBackgroundPathUpdated);
}

void DispBackgroundBox::openClippingDialog(const ClipRequest& request)
{
    // With no dialog there is no answer to come, and the path stays the file as chosen.
    if (!m_clippingDialog)
        return;
    // Image type 0: the background panel asks. The dialog stops the item's decoder while it
    // renders; the answer reopens it.
    m_clippingDialog->setSource(0, request.item ? request.item->decoder() : nullptr, request.source, request.output,
                                request.size.width(), request.size.height());
    // Shown only after setSource, so it opens with this request's file and size.
    m_clippingDialog->show();
}
