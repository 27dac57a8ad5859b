/*
 * Shows the themes of one folder as a grid of thumbnails and lets the user open or delete one.
 * loadThemes() fills m_entries from the disk first and then adds a view item for each entry whose
 * thumbnail can be shown, so the view may hold fewer rows than m_entries and the two are matched
 * by name, not by row. A double click emits updateThemeName() with the theme's file; the context
 * menu deletes the current item's folder, then its item and entry. Thumbnails of media files are
 * shared through ThumbnailCache, which a reload keeps and clearThemes() empties of this list's
 * paths.
 */
#include "DispThemeList.h"

#include "DebugLog.h"
#include "MediaFile.h"
#include "PopupLook.h"
#include "ThemeDirectory.h"
#include "ThemeFolders.h"
#include "ThemeMessageDialogs.h"
#include "ThemeNames.h"
#include "ThemeThumbnailReader.h"
#include "ThumbnailCache.h"
#include "VideoThumbnail.h"

#include <QAction>
#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFont>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QPixmapCache>

namespace {

const char* const kViewStyle = "QListWidget{border: none; outline: 0px;}QListWidget::Item{color: white;}";

QString extensionOf(const QString& path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : path.mid(dot + 1);
}

QPixmap fitted(const QPixmap& picture)
{
    // Scaling a null pixmap makes Qt print a warning, so a picture that could not be read is
    // passed on as it is.
    if (picture.isNull())
        return picture;
    return picture.scaled(DispThemeList::kThumbnailSide, DispThemeList::kThumbnailSide, Qt::KeepAspectRatio,
                          Qt::SmoothTransformation);
}

// The same pixmap for the same colour and size at every reload: QIcon keeps each pixmap it
// has drawn in Qt's pixmap cache under that pixmap's identity, so a fresh pixmap per reload
// (every time a panel is plugged in) would fill that cache with copies.
QPixmap colourThumbnail(const QColor& colour, int width, int height)
{
    // The tile takes the panel's shape: 480 by 320 gives the full side in width and two thirds of
    // it in height. Sizes below 1 count as 1, so 0 by 0 gives a square.
    const QSize size = QSize(std::max(1, width), std::max(1, height))
                           .scaled(DispThemeList::kThumbnailSide, DispThemeList::kThumbnailSide,
                                   Qt::KeepAspectRatio);
    const QColor fill = colour.isValid() ? colour : QColor(Qt::black);
    // The key holds the colour with its alpha as eight hex digits and the size after scaling, so
    // panels of 480 by 320 and 960 by 640 share one pixmap. An invalid colour has already become
    // black and shares black's.
    const QString key = QStringLiteral("themeColourThumbnail:%1:%2x%3")
                            .arg(fill.rgba(), 8, 16, QLatin1Char('0'))
                            .arg(size.width())
                            .arg(size.height());
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    picture = QPixmap(size);
    picture.fill(fill);
    QPixmapCache::insert(key, picture);
    return picture;
}

} // namespace

DispThemeList::DispThemeList(QGraphicsScene* scene, QWidget* parent)
    : QWidget(parent)
    , m_view(new QListWidget(this))
{
    Q_UNUSED(scene);
    m_view->setViewMode(QListView::IconMode);
    m_view->setFlow(QListView::LeftToRight);
    m_view->setResizeMode(QListView::Adjust);
    m_view->setMovement(QListView::Static);
    m_view->setSpacing(6);
    m_view->setIconSize(QSize(kThumbnailSide, kThumbnailSide));
    QFont font(QStringLiteral("YaHei"));
    font.setPixelSize(10);
    m_view->setFont(font);
    m_view->setStyleSheet(QString::fromLatin1(kViewStyle));
    // Without this policy the view would not emit customContextMenuRequested, and the menu would
    // never open.
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    m_menu = new QMenu(this);
    m_menu->setStyleSheet(PopupLook::menu());
    m_deleteAction = new QAction(tr("Delete"), this);
    m_menu->addAction(m_deleteAction);

    connect(m_view, SIGNAL(itemDoubleClicked(QListWidgetItem*)), this, SLOT(importTheme(QListWidgetItem*)));
    connect(m_deleteAction, SIGNAL(triggered()), this, SLOT(onActionDelete()));
    connect(m_view, &QListWidget::customContextMenuRequested, this, &DispThemeList::onContextMenuRequested);
}

DispThemeList::~DispThemeList() = default;

void DispThemeList::loadThemes(const QString& folder, int width, int height)
{
    m_folder = folder;
    const QDir dir(folder);
    const QFileInfoList found = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::NoSort);
    // Cleared before the folder is tested, so a missing folder leaves an empty list and not the
    // previous folder's themes. The cached thumbnails stay for the next load.
    clearEntries();
    if (!dir.exists())
        return;

    for (const QFileInfo& info : found) {
        // A theme counts only when folder and file agree: "theme_a" must be a folder and hold
        // "a.theme". Other entries are passed over silently. The order is the one the file system
        // gives, as the listing is not sorted.
        const QString name = ThemeNames::themeNameOfFolder(info.fileName());
        if (!info.isDir() || name.isEmpty())
            continue;
        ThemeEntry entry;
        entry.name = name;
        entry.themeFile = info.absoluteFilePath() + QLatin1Char('/') + name + QStringLiteral(".theme");
        if (!QFileInfo(entry.themeFile).isFile())
            continue;
        entry.mediaPath = readThemeBackground(entry.themeFile, entry.colour);
        m_entries.append(entry);
    }

    for (const ThemeEntry& entry : qAsConst(m_entries)) {
        bool listed = true;
        const QPixmap thumbnail = thumbnailFor(entry, width, height, &listed);
        // The entry stays in m_entries without a view item, so firstThemePath() and
        // containsThemeFile() still see it.
        if (!listed)
            continue;
        if (!entry.mediaPath.isEmpty())
            ThumbnailCache::insert(entry.mediaPath, thumbnail);
        auto* item = new QListWidgetItem(QIcon(thumbnail), entry.name);
        item->setTextAlignment(Qt::AlignHCenter);
        m_view->addItem(item);
    }
}

QPixmap DispThemeList::thumbnailFor(const ThemeEntry& entry, int width, int height, bool* listed) const
{
    *listed = true;
    // Asked first, so a hit saves the decoding and also skips the existence test for videos below.
    if (!entry.mediaPath.isEmpty() && ThumbnailCache::contains(entry.mediaPath))
        return ThumbnailCache::find(entry.mediaPath);
    const QString extension = extensionOf(entry.mediaPath);
    if (extension == QLatin1String("jpg") || extension == QLatin1String("png"))
        // Read at the thumbnail's size, past Qt's pixmap cache: our own decides.
        return fitted(QPixmap::fromImage(MediaFile::readFitted(entry.mediaPath, QSize(kThumbnailSide, kThumbnailSide))));
    if (extension == QLatin1String("mp4") || extension == QLatin1String("gif")
        || extension == QLatin1String("h264")) {
        // The one case that keeps a theme out of the view. A video that exists but yields no frame
        // gives a null pixmap, and its theme is listed without a picture.
        if (!QFileInfo::exists(entry.mediaPath)) {
            *listed = false;
            return QPixmap();
        }
        return fitted(videoThumbnail(entry.mediaPath));
    }
    // Themes without a media path end here, as do those whose extension is not named above.
    return colourThumbnail(entry.colour, width, height);
}

void DispThemeList::clearThemes()
{
    // The paths to drop come from the entries, so this must run before they are cleared, and
    // before loadThemes() replaces them with another folder's.
    for (const ThemeEntry& entry : qAsConst(m_entries)) {
        if (!entry.mediaPath.isEmpty())
            ThumbnailCache::remove(entry.mediaPath);
    }
    clearEntries();
}

void DispThemeList::clearEntries()
{
    m_view->clear();
    m_entries.clear();
}

QString DispThemeList::firstThemePath() const
{
    return m_entries.isEmpty() ? QString() : m_entries.first().themeFile;
}

bool DispThemeList::containsThemeFile(const QString& themeFile) const
{
    // Only the file names are compared, so a theme of the same name in another folder counts as
    // contained.
    const QString fileName = QFileInfo(themeFile).fileName();
    for (const ThemeEntry& entry : m_entries) {
        if (QFileInfo(entry.themeFile).fileName() == fileName)
            return true;
    }
    return false;
}

QString DispThemeList::readThemeBackground(const QString& themeFile, QColor& colour)
{
    return ThemeThumbnailReader::readBackground(themeFile, colour);
}

QPixmap DispThemeList::videoThumbnail(const QString& mediaPath)
{
    const QImage frame = VideoThumbnail::firstFrame(mediaPath);
    return frame.isNull() ? QPixmap() : QPixmap::fromImage(frame);
}

void DispThemeList::setOpenThemeName(const QString& name)
{
    m_openThemeName = name;
}

QString DispThemeList::openThemeName() const
{
    return m_openThemeName;
}

void DispThemeList::setLoadedThemeCheck(std::function<bool(const QString&)> check)
{
    m_loadedThemeCheck = std::move(check);
}

void DispThemeList::setDialogs(ThemeDialogs* dialogs)
{
    m_dialogs = dialogs;
}

QString DispThemeList::folder() const
{
    return m_folder;
}

const QList<ThemeEntry>& DispThemeList::entries() const
{
    // The reference shows the live list: loading, clearing or deleting themes changes it under a
    // caller who keeps it.
    return m_entries;
}

QListWidget* DispThemeList::view() const
{
    return m_view;
}

QMenu* DispThemeList::contextMenu() const
{
    return m_menu;
}

QAction* DispThemeList::deleteAction() const
{
    return m_deleteAction;
}

bool DispThemeList::contextMenuAllowedAt(const QPoint& viewportPos) const
{
    QListWidgetItem* current = m_view->currentItem();
    // The menu acts on the current item, so it opens only over that item and not over empty space
    // or another one. Both the position and the rectangle are in viewport coordinates.
    return current && m_view->visualItemRect(current).contains(viewportPos);
}

void DispThemeList::onContextMenuRequested(const QPoint& pos)
{
    if (contextMenuAllowedAt(pos))
        m_menu->popup(QCursor::pos());
}

void DispThemeList::importTheme(QListWidgetItem* item)
{
    if (!item)
        return;
    // The row cannot serve as the index, because entries left out of the view shift it. Names are
    // unique here, each coming from a folder name within one folder.
    const int index = entryIndexByName(item->text());
    if (index >= 0)
        emit updateThemeName(m_entries.at(index).themeFile);
}

int DispThemeList::entryIndexByName(const QString& name) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).name == name)
            return i;
    }
    return -1;
}

void DispThemeList::onActionDelete()
{
    QListWidgetItem* item = m_view->currentItem();
    if (!item)
        return;
    // Standard dialogs are made at the first need and owned here; those given to setDialogs() stay
    // their caller's.
    if (!m_dialogs) {
        m_ownDialogs = std::make_unique<ThemeMessageDialogs>();
        m_dialogs = m_ownDialogs.get();
    }
    const QString name = item->text();
    if (!m_openThemeName.isEmpty() && name == m_openThemeName) {
        m_dialogs->warning(QStringLiteral("Warning"), QStringLiteral("Theme is open"));
        return;
    }
    const int index = entryIndexByName(name);
    if (index < 0)
        return;
    const QString themeFile = m_entries.at(index).themeFile;
    // A second test, by file and not by name. When no check was set, the theme counts as not
    // loaded.
    if (m_loadedThemeCheck && m_loadedThemeCheck(themeFile)) {
        m_dialogs->warning(QStringLiteral("Warning"), QStringLiteral("Theme is open"));
        return;
    }
    const QString themeFolder = QFileInfo(themeFile).absolutePath();
    // When the removal reports failure, the item and entry stay and no signal goes out, so the
    // list still shows the theme.
    if (!ThemeDirectory::removeThemeFolder(themeFolder, ThemeFolders::themesRoot()))
        return;
    // Slots connected directly run while the item and entry still exist. They must not reload or
    // clear this list, since item and index are used right after.
    emit deleteHomeTheme(name);
    removeItemAndEntry(item, index);
}

void DispThemeList::changeEvent(QEvent* event)
{
    // The action's text was translated once in the constructor and does not follow a language
    // change by itself.
    if (event->type() == QEvent::LanguageChange)
        m_deleteAction->setText(tr("Delete"));
    QWidget::changeEvent(event);
}

void DispThemeList::removeItemAndEntry(QListWidgetItem* item, int entryIndex)
{
    // takeItem() hands the item over to the caller, so it is deleted here. The entry goes by its
    // own index, which may differ from the row.
    delete m_view->takeItem(m_view->row(item));
    m_entries.removeAt(entryIndex);
}
