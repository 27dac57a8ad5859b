#pragma once

#include "DispEditorPanel.h"
#include "ThemeSectionProvider.h"
#include "TranslatedTexts.h"

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QString>

#include <memory>

class DispClippingWidget;
class DispColorSelectButton;
class DispImageWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class ScreenshotWindowFactory;
class ThemeDialogs;
class ThemeMediaNames;

// The background panel: what lies behind every other item of the edited canvas, shown by
// the canvas's one picture item "image_background" (below everything, neither movable
// nor selectable): a plain colour, a picture, a looping video, or a picture of an area of
// the screen. Pictures and videos pass through the clipping dialog, which renders a copy
// the panel's size into the resolution folder; a screen capture is saved there as
// "bg_screenshot.png". Theme section 144: the writer copies the file in use into the
// theme's "res" folder, the reader plays the copy there.
//
// Each device canvas keeps the panel's state in its background record while the panel
// edits another one.
// GUI thread only.
class DispBackgroundBox : public DispEditorPanel, public ThemeSectionProvider
{
    Q_OBJECT

public:
    // The values of the type list and of the canvas record.
    enum Type { Colour = 0, Picture = 1, Video = 2, ScreenCapture = 3 };

    // What the panel asked the clipping dialog for; the dialog's answer goes to the
    // canvas, type and item that asked, whatever is edited by then.
    struct ClipRequest
    {
        QPointer<DispScene> canvas;
        QPointer<DispImageWidget> item;
        int type = Picture;
        QString source;
        QString output;
        QSize size;
    };

    // The clipping dialog is the home page's one; it may be null (no "Select" then).
    DispBackgroundBox(DispScene* scene, DispClippingWidget* clippingDialog, QWidget* parent = nullptr);
    ~DispBackgroundBox() override;

    // The message boxes and the file dialog; null: the real ones. Must outlive the panel.
    void setDialogs(ThemeDialogs* dialogs);
    void setScreenshotWindowFactory(std::unique_ptr<ScreenshotWindowFactory> factory);

    // The property page, made with the panel: the first call hands it over to the caller,
    // later calls return it again while it lives.
    QWidget* createEditWidget() override;
    void retranslateUi() override;

    // Makes the canvas's background item if it has none.
    void ensureBackgroundItem();
    // The type list's handler: applies a colour, picture or video to the item, or starts
    // the screen capture (the user's choice of "Screen Capture" only).
    void changeBackgroundType(int type);
    // "Select" on the picture or video page: a file through the clipping dialog.
    void selectFile();
    // The clipping dialog's answer: the rendered file, or the source when it was closed.
    void onBackgroundPathUpdated(int imageType, const QString& path);
    // The screen capture window's picture.
    void onAreaSelected(const QPixmap& pixmap);
    // "Yes" in the confirm window: the capture becomes the picture background.
    void saveScreenshot();

    // Shows the pressed header and the background item, or neither.
    void setPressed(bool pressed) override;
    // The panel's turn (0..3): a panel that is not square lays its canvas on its side for
    // 1 and 3.
    void setRotate(int rotation);
    int rotate() const;
    void setPanelSize(int width, int height);
    QSize panelSize() const;
    // Parks the panel's state in the canvas being left and takes over newScene's.
    void switchScene(DispScene* newScene);
    // Stops the background item's decoder thread (waits for it).
    void clearThread();
    // The path field shows where the theme written at themePath (folder + "/" + name)
    // keeps the file, and the panel plays that copy from now on.
    void updatePathLabel(const QString& themePath);

    // Section 144, length included; the file in use is copied into resFolder first.
    // Empty when the copy failed: the save must fail.
    QByteArray saveData(const QString& resFolder);
    // The same, with the names that the other panels of the save gave out in resFolder:
    // a file whose name an icon's file took is copied under a free one. After a failed
    // copy *failureReason (when given) says why in the system's words.
    QByteArray saveData(const QString& resFolder, ThemeMediaNames& names, QString* failureReason = nullptr);
    // A section payload (tag first) of unknown origin; rotation is the one in force.
    void loadData(const QString& themeFolder, const QByteArray& block, int rotation);

    // --- the theme library's view
    int sectionTag() const override;
    QByteArray saveSection(const ThemeSaveContext& context) override;
    void loadSection(const QByteArray& payload, const ThemeLoadContext& context) override;
    void clearForLoad() override;
    void stopMedia() override;
    void setRotation(int index) override;
    void themeSavedAsNew(const QString& base) override;
    // The files of every canvas's record and background item.
    QStringList mediaInUse() const override;

    // --- read by tests
    DispImageWidget* backgroundItem() const;
    int listType() const;
    int appliedType() const;
    QColor colour() const;
    QString picturePath() const;
    QString videoPath() const;
    QString lastFolder() const;
    ClipRequest pendingClip() const;
    QPushButton* headerButton() const;
    QComboBox* typeList() const;
    QTabWidget* typePages() const;
    DispColorSelectButton* colourButton() const;
    QLineEdit* pictureField() const;
    QLineEdit* videoField() const;
    QToolButton* pictureSelectButton() const;
    QToolButton* videoSelectButton() const;
    QWidget* confirmWindow() const;
    QToolButton* confirmYesButton() const;
    QToolButton* confirmNoButton() const;
    QLabel* headerTitle() const;

signals:
    // false before the screen capture window opens, true when it is gone.
    void hideMainWindow(bool state);
    // A screen capture was saved: the theme being edited is saved too.
    void updateTheme();

private:
    void buildHeader();
    void buildPage();
    void createConfirmDialog();
    void onColourChosen(const QColor& colour);
    void onHeaderClicked();
    // Sets the type list as the program does: the handler runs when the index changes.
    void selectType(int type);
    // The list and its page show type, which the item shows already: nothing is applied
    // again. A canvas that never had a background applied keeps showing none, rather
    // than taking the panel's colour (black on a canvas the panel has not edited yet).
    void showAppliedType(int type);
    // The type stored for the canvas and in the section: the list's, or the applied one
    // while the list shows "Screen Capture".
    int storedType() const;
    void showPaths();
    QSize turnedPanelSize() const;
    void fitCanvas(bool always);
    void startScreenCapture();
    void onCaptureCancelled();
    void showCaptureFailure(const char* text);
    void connectClippingDialog();
    void openClippingDialog(const ClipRequest& request);
    void rememberScene(DispScene* scene);
    // The name the file gets in resFolder, reserved in names.
    QString mediaName(const QString& source, const QString& resFolder, ThemeMediaNames& names) const;
    // The name the last save gave source in "res" (its own unless that was taken).
    QString savedNameOf(const QString& source) const;

    QPointer<DispClippingWidget> m_clippingDialog;
    std::unique_ptr<ThemeDialogs> m_ownDialogs;
    ThemeDialogs* m_dialogs = nullptr;
    std::unique_ptr<ScreenshotWindowFactory> m_screenshots;

    // Header.
    QLabel* m_title = nullptr;
    QPushButton* m_headerButton = nullptr;

    // Property page, owned by the panel until handed over.
    QPointer<QWidget> m_page;
    bool m_pageHandedOver = false;
    QPointer<QComboBox> m_typeList;
    QPointer<QTabWidget> m_typePages;
    QPointer<DispColorSelectButton> m_colourButton;
    QPointer<QLineEdit> m_pictureField;
    QPointer<QLineEdit> m_videoField;
    QPointer<QToolButton> m_pictureSelect;
    QPointer<QToolButton> m_videoSelect;
    TranslatedTexts m_texts;

    // Confirm window of a screen capture.
    std::unique_ptr<QWidget> m_confirm;
    QToolButton* m_yes = nullptr;
    QToolButton* m_no = nullptr;
    QPointer<QWidget> m_captureWindow;
    QPixmap m_captured;

    int m_listType = Colour;
    int m_appliedType = Colour;
    QColor m_colour = QColor(255, 0, 0);
    QString m_picturePath;
    QString m_videoPath;
    QString m_lastFolder;
    int m_panelWidth = 480;
    int m_panelHeight = 480;
    int m_rotation = 0;
    ClipRequest m_pendingClip;
    // The file the last section written named, and the name it has in that theme's "res".
    struct SavedMedia
    {
        QString source;
        QString name;
    };
    SavedMedia m_saved;
    // Every canvas the panel has edited, for the files their records still name.
    QList<QPointer<DispScene>> m_knownScenes;
};
