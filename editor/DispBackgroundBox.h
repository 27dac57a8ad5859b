#pragma once

#include "BackgroundItemAndTypes.h"
#include "BackgroundMediaFlow.h"
#include "BackgroundPage.h"
#include "BackgroundThemeSection.h"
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
//
// The panel holds the canvas's item and the state its page shows, and moves between
// canvases. Its page's controls are built by BackgroundPage; how media are chosen,
// clipped and captured is its BackgroundMediaFlow's; the section's bytes and media
// copies are its BackgroundThemeSection's.
// GUI thread only.
class DispBackgroundBox : public DispEditorPanel, public ThemeSectionProvider
{
    Q_OBJECT

public:
    // The values of the type list and of the canvas record.
    using Type = BackgroundItemAndTypes::Type;
    static constexpr Type Colour = BackgroundItemAndTypes::Colour;
    static constexpr Type Picture = BackgroundItemAndTypes::Picture;
    static constexpr Type Video = BackgroundItemAndTypes::Video;
    static constexpr Type ScreenCapture = BackgroundItemAndTypes::ScreenCapture;

    // What the panel asked the clipping dialog for; the dialog's answer goes to the
    // canvas, type and item that asked, whatever is edited by then.
    using ClipRequest = BackgroundMediaFlow::ClipRequest;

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
    // The picture's or the video's path.
    QString& pathOf(int type);
    void showPaths();
    QSize turnedPanelSize() const;
    QString resolutionFolder() const;
    void fitCanvas(bool always);
    void rememberScene(DispScene* scene);

    std::unique_ptr<BackgroundMediaFlow> m_media;
    BackgroundThemeSection m_section;

    // Header.
    QLabel* m_title = nullptr;
    QPushButton* m_headerButton = nullptr;

    // Property page, owned by the panel until handed over.
    BackgroundPage m_page;
    bool m_pageHandedOver = false;
    TranslatedTexts m_texts;

    int m_listType = Colour;
    int m_appliedType = Colour;
    QColor m_colour = QColor(255, 0, 0);
    QString m_picturePath;
    QString m_videoPath;
    int m_panelWidth = 480;
    int m_panelHeight = 480;
    int m_rotation = 0;
    // Every canvas the panel has edited, for the files their records still name.
    QList<QPointer<DispScene>> m_knownScenes;
};
