#pragma once

#include "BackgroundItemAndTypes.h"
#include "TranslatedTexts.h"

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QString>

#include <memory>

class DispClippingWidget;
class DispImageWidget;
class DispScene;
class QToolButton;
class QWidget;
class ScreenshotWindowFactory;
class ThemeDialogs;
struct EditorPanelTraits;

// How the background panel comes by its media: a picture or video file chosen in the
// file dialog and handed to the clipping dialog, which renders a copy of the panel's size
// (its answer goes to the canvas and item that asked, whatever is edited by then), and a
// picture of an area of the screen, taken in the full-screen selection window and saved,
// once confirmed, as "bg_screenshot.png". A capture given up at any step (the window's
// Esc, "No", a desktop without grabs, a screenshot that cannot be written) is said
// through captureGivenUp, and the panel shows again the type its item never left.
//
// The texts are the panel's, translated in its contexts.
// GUI thread only.
class BackgroundMediaFlow : public QObject
{
    Q_OBJECT

public:
    // What the panel asked the clipping dialog for; the dialog's answer goes to the
    // canvas, type and item that asked.
    struct ClipRequest
    {
        QPointer<DispScene> canvas;
        QPointer<DispImageWidget> item;
        int type = BackgroundItemAndTypes::Picture;
        QString source;
        QString output;
        QSize size;
    };

    // The clipping dialog is the home page's one; it may be null (nothing is clipped then).
    BackgroundMediaFlow(const EditorPanelTraits& traits, DispClippingWidget* clippingDialog);
    ~BackgroundMediaFlow() override;

    // The message boxes and the file dialog; null: the real ones. Must outlive the flow.
    void setDialogs(ThemeDialogs* dialogs);
    void setScreenshotWindowFactory(std::unique_ptr<ScreenshotWindowFactory> factory);

    // --- picture and video files
    // The file dialog for a picture or a video, opened in the folder of the last file
    // chosen; the file, or empty when cancelled.
    QString askForFile(int type);
    // Hands source to the clipping dialog for item on canvas: a copy size large, to be
    // written in folder as "bg_" and the source's name.
    void clip(int type, const QString& source, DispScene* canvas, DispImageWidget* item, const QString& folder,
              const QSize& size);
    // The clipping dialog's answer (image type 0 is the background's): the request it
    // answers, taken. A request without canvas when the answer is not the panel's, nobody
    // asked, or the canvas that asked is gone.
    ClipRequest takeAnswer(int imageType, const QString& path);
    // The item that asked plays the answer, if it still lies on the canvas that asked.
    static void playAnswer(const ClipRequest& request, const QString& path);

    // --- screen capture
    // Opens the selection window with an area this large. A screen smaller than the area
    // is only warned of (the list stays on the capture); a desktop without grabs is said
    // and given up.
    void startScreenCapture(const QSize& area);
    // The window's picture: kept, and the confirm window asks whether to use it.
    void onAreaSelected(const QPixmap& pixmap);
    // "Yes": writes the kept picture into folder. Its path, or empty when it could not be
    // written (said, and given up).
    QString saveScreenshot(const QString& folder);

    // The confirm window, hidden, made once; the panel connects its "Yes".
    QWidget* createConfirmWindow();
    // Sets the confirm window's texts again, from the kind's fixed context.
    void retranslate();

    // --- read by the panel's tests
    QString lastFolder() const;
    ClipRequest pendingClip() const;
    QWidget* confirmWindow() const;
    QToolButton* confirmYesButton() const;
    QToolButton* confirmNoButton() const;

signals:
    // false before the selection window opens, true when it is gone.
    void hideMainWindow(bool state);
    // The capture was given up or failed; the background item shows what it showed.
    void captureGivenUp();

private:
    QString text(const char* source) const;
    void onCaptureCancelled();
    void showCaptureFailure(const char* message);

    const EditorPanelTraits& m_traits;
    QPointer<DispClippingWidget> m_clippingDialog;
    std::unique_ptr<ThemeDialogs> m_ownDialogs;
    ThemeDialogs* m_dialogs = nullptr;
    std::unique_ptr<ScreenshotWindowFactory> m_screenshots;
    QString m_lastFolder;
    ClipRequest m_pendingClip;

    std::unique_ptr<QWidget> m_confirm;
    QToolButton* m_yes = nullptr;
    QToolButton* m_no = nullptr;
    TranslatedTexts m_texts;
    QPointer<QWidget> m_captureWindow;
    QPixmap m_captured;
};
