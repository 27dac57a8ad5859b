#pragma once

#include "ThemeEntry.h"

#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QGraphicsScene;
class QListWidget;
class QListWidgetItem;
class QMenu;
class ThemeDialogs;

// The themes of one folder as a grid of 200 x 200 thumbnails with their names. A double
// click asks for the theme to be applied (updateThemeName with its theme file); the
// context menu's "Delete" removes a theme folder from disk, but never the theme open in
// the editor nor one that any attached panel has loaded.
// Thumbnails come from each theme's background section: the picture, the first frame of
// the video, or the colour, through the process-wide ThumbnailCache.
// GUI thread only.
class DispThemeList : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kThumbnailSide = 200;

    explicit DispThemeList(QGraphicsScene* scene, QWidget* parent = nullptr);
    ~DispThemeList() override;

    // Rebuilds the list from folder; width and height give the aspect of colour
    // thumbnails (the panel size in the list's orientation).
    void loadThemes(const QString& folder, int width, int height);
    void clearThemes();
    // The theme file of the first entry; empty when there is none.
    QString firstThemePath() const;
    // Whether an entry's theme file has themeFile's file name (folder ignored).
    bool containsThemeFile(const QString& themeFile) const;

    // The background media path of a theme file (empty for a colour background, whose
    // colour is left in colour).
    static QString readThemeBackground(const QString& themeFile, QColor& colour);
    static QPixmap videoThumbnail(const QString& mediaPath);

    // The name of the theme open in the editor when it comes from this list; empty otherwise.
    void setOpenThemeName(const QString& name);
    QString openThemeName() const;
    // Asked before a delete: true when some attached panel has that theme file loaded.
    void setLoadedThemeCheck(std::function<bool(const QString& themeFile)> check);
    // The boxes shown by Delete; the list makes its own real ones when none is given.
    void setDialogs(ThemeDialogs* dialogs);

    QString folder() const;
    const QList<ThemeEntry>& entries() const;
    QListWidget* view() const;
    QMenu* contextMenu() const;
    QAction* deleteAction() const;
    // Whether a context menu request at that viewport position opens the menu: only over
    // the current item.
    bool contextMenuAllowedAt(const QPoint& viewportPos) const;

public slots:
    void importTheme(QListWidgetItem* item);
    void onActionDelete();

signals:
    void updateThemeName(QString name);
    void deleteHomeTheme(QString name);

protected:
    // A language switch while the program runs: the menu's text follows it.
    void changeEvent(QEvent* event) override;

private slots:
    void onContextMenuRequested(const QPoint& pos);

private:
    void clearEntries();
    QPixmap thumbnailFor(const ThemeEntry& entry, int width, int height, bool* listed) const;
    int entryIndexByName(const QString& name) const;
    void removeItemAndEntry(QListWidgetItem* item, int entryIndex);

    QListWidget* m_view = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_deleteAction = nullptr;
    QList<ThemeEntry> m_entries;
    QString m_folder;
    QString m_openThemeName;
    std::function<bool(const QString&)> m_loadedThemeCheck;
    ThemeDialogs* m_dialogs = nullptr;
    std::unique_ptr<ThemeDialogs> m_ownDialogs;
};
