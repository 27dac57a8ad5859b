#pragma once

#include "DispItemPanel.h"
#include "PropertyPage.h"
#include "TranslatedTexts.h"

#include <QHash>
#include <QSize>
#include <QString>

#include <functional>

class ThemeMediaNames;

class DispClippingWidget;
class DispImageWidget;
class QLabel;
class QLineEdit;
class QSlider;
class QToolButton;

// The icon panel: up to twenty pictures or animations on the edited canvas, each a
// picture item playing one file through its own decoder thread. Its property page shows
// the current icon's file ("Path:" with "..." to choose another) and its opacity. Theme
// section 132: the section writer copies each icon's file into the theme's "res"
// folder, the reader plays the copies there. The panel stops an icon's decoder before the
// icon goes, and every icon's before the home page throws the canvas's icons away.
// GUI thread only.
class DispIconBox : public DispItemPanel
{
    Q_OBJECT

public:
    // Page rows, for EditorPanelTraits::fill: the path field from the item or from the
    // entry, and the opacity slider with its label.
    enum PageRow : PageRows {
        RowItemPath = 1u << 0,
        RowEntryPath = 1u << 1,
        RowOpacity = 1u << 2,
    };

    // The file dialog of "...": caption, start folder, filter -> the chosen file, empty
    // when cancelled. Tests put their own in.
    using FileChooser = std::function<QString(const QString&, const QString&, const QString&)>;

    // The clipping dialog is kept for the background panel's sake and may be null.
    DispIconBox(DispScene* scene, DispClippingWidget* clippingDialog = nullptr, QWidget* parent = nullptr);

    void setFileChooser(FileChooser chooser);
    // The folder every file dialog opens in: the current directory at construction.
    QString startFolder() const;

    // "...": plays a chosen file on the current icon, at the picture's own size.
    void selectFile();
    // Stops the decoder thread of every icon on the edited canvas.
    void clearThread();
    void setRotate(int rotation);
    int rotate() const;
    void setPanelSize(int width, int height);
    QSize panelSize() const;

    // Section 132, length included; each icon's file is copied into resFolder first and
    // the icon then plays the copy. Empty when a copy failed: the save must fail.
    QByteArray saveData(const QString& resFolder);
    // The same, with the names that the other panels of the save gave out in resFolder;
    // after a failed copy *failureReason (when given) says why in the system's words.
    QByteArray saveData(const QString& resFolder, ThemeMediaNames& names, QString* failureReason = nullptr);
    // Reads a section payload (tag first); the icons play their files in the theme's
    // "res" folder.
    bool loadData(const QString& themeFolder, const QByteArray& block);

    // --- the theme library's view
    QByteArray saveSection(const ThemeSaveContext& context) override;
    void loadSection(const QByteArray& payload, const ThemeLoadContext& context) override;
    void stopMedia() override;
    void setRotation(int index) override;
    // Icons that play a copy in the built folder play it where the theme lies now.
    void themeMoved(const QString& builtFolder, const QString& themeFolder) override;
    // Every entry's media path and every icon's playing file.
    QStringList mediaInUse() const override;

    // The page's controls, for tests.
    QLineEdit* pathField() const;
    QToolButton* browseButton() const;
    QSlider* opacitySlider() const;
    QLabel* opacityLabel() const;

protected:
    QGraphicsObject* makeItem() override;
    void fillPage(const PanelEntry& entry, PageRows rows) override;
    void writeGroup(QDataStream& out, const PanelEntry& entry) const override;
    std::unique_ptr<SectionGroup> readGroup(StoredFields& fields) const override;
    void applyGroup(const SectionGroup& group, PanelEntry& entry) override;
    void retranslatePage() override;

private:
    void buildPage();
    DispImageWidget* currentIcon();
    bool copyMedia(const QString& resFolder, ThemeMediaNames& names, QString* failureReason);
    // The copy in resFolder an icon keeps without copying: its media file lies there
    // already, or its source is gone and the copy the last save made is all that is left.
    // Empty when the source is to be copied.
    static QString keptCopy(const QString& mediaPath, const DispImageWidget& icon, const QString& resFolder);

    DispClippingWidget* m_clippingDialog = nullptr;
    FileChooser m_chooser;
    QString m_startFolder;
    int m_rotation = 0;
    QSize m_panelSize;
    // The theme folder of the section being read.
    QString m_loadFolder;
    // While a section is written: the name each icon's file has in "res" (another file of
    // the same name may have taken its own).
    QHash<const QObject*, QString> m_savedNames;

    TranslatedTexts m_texts;
    QLineEdit* m_path = nullptr;
    QToolButton* m_browse = nullptr;
    PropertyPage::OpacityRow m_opacity;
};
