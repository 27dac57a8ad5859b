/*
 * Carries out the user's theme commands by combining four collaborators held by reference: the
 * panel state, the two lists, the canvas and the dialogs. Loading goes through readTheme, which
 * reports a failure itself, and then the canvas shows the content at the panel's current angle.
 * Saving goes through the canvas to a base path made of a folder and a theme name, after which the
 * lists are reloaded. The last theme held by the panel is what later calls compare against to tell
 * whether a theme is already open, so it is updated along with the canvas.
 */
#include "ThemeUserOperations.h"

#include "DebugLog.h"
#include "DispScene.h"
#include "DispThemeList.h"
#include "ThemeCanvasTransfer.h"
#include "ThemeCurrentPanel.h"
#include "ThemeDirectory.h"
#include "ThemeFileReader.h"
#include "ThemeLibraryDialogs.h"
#include "ThemeListPair.h"
#include "ThemeNames.h"

#include <QDir>
#include <QFileInfo>

ThemeUserOperations::ThemeUserOperations(ThemeCurrentPanel& panel, ThemeListPair& lists, ThemeCanvasTransfer& canvas,
                                         ThemeLibraryDialogs& dialogs)
    : m_panel(panel)
    , m_lists(lists)
    , m_canvas(canvas)
    , m_dialogs(dialogs)
{
}

// ---------------------------------------------------------------- loading

std::optional<ThemeFileContent> ThemeUserOperations::readTheme(const QString& themeFile)
{
    // Missing and unreadable files get different boxes, so existence is tested before the read.
    if (!QFileInfo::exists(themeFile)) {
        m_dialogs.fileNotFound(themeFile);
        return std::nullopt;
    }
    ThemeFileContent content = ThemeFileReader::readFile(themeFile);
    if (content.outcome == ThemeFileContent::Outcome::Unreadable) {
        m_dialogs.fileUnreadable(themeFile, content.error);
        return std::nullopt;
    }
    return content;
}

bool ThemeUserOperations::loadTheme(const QString& themeFile)
{
    const std::optional<ThemeFileContent> content = readTheme(themeFile);
    // A canvas without a scene also gives false, but no box is shown for it.
    if (!content || !m_canvas.scene())
        return false;
    m_canvas.show(*content, themeFile, m_panel.angle());
    return true;
}

void ThemeUserOperations::lockCanvas()
{
    if (DispScene* scene = m_canvas.scene())
        scene->setEditable(false);
}

void ThemeUserOperations::reloadLists()
{
    m_lists.reload(m_panel);
}

// ---------------------------------------------------------------- the lists and the angle

void ThemeUserOperations::applyTheme(const QString& themeFile)
{
    // Picking the theme that is already open does nothing, so edits on the canvas are not thrown
    // away by a reload.
    if (!m_panel.hasDevice() || themeFile == m_panel.lastTheme())
        return;
    const std::optional<ThemeFileContent> content = readTheme(themeFile);
    // A theme that is there but cannot be read changes nothing: the canvas, its name and
    // the theme remembered stay, so nothing is saved under the unread theme's name.
    if (!content && QFileInfo::exists(themeFile))
        return;
    // Also reached without content when the file is gone: the name and the remembered theme change
    // and the canvas is turned, but no new content is shown.
    m_panel.showTopicName(ThemeNames::themeNameOf(themeFile));
    m_canvas.stopMedia();
    m_panel.setLastTheme(themeFile);
    m_panel.rememberTheme(themeFile);
    m_panel.rememberForShownList(themeFile);
    if (content)
        m_canvas.show(*content, themeFile, m_panel.angle());
    m_canvas.turn(m_panel.angle());
    lockCanvas();
}

void ThemeUserOperations::switchOrientation(int id)
{
    // Checked before the cast below, so that only the two list values ever become an
    // OrientationRule::List.
    if (id != int(OrientationRule::List::Landscape) && id != int(OrientationRule::List::Portrait))
        return;
    // Set before any angle work: both the fitting below and the check in onAngleChanged depend on
    // the list shown.
    m_panel.setShownList(OrientationRule::List(id));
    emit shownListChanged(id);
    if (!m_panel.hasDevice())
        return;

    const bool landscapePanel = m_panel.device()->isLandscape();
    const int stored = m_panel.storedRotation();
    const int rotation = OrientationRule::fitted(m_panel.shownList(), landscapePanel, stored);
    // Stored before it is shown, because onAngleChanged falls back on the stored rotation when it
    // meets an angle the list does not allow.
    if (rotation != stored)
        m_panel.storeRotation(rotation);
    showAngle(rotation);

    DispThemeList* shownList = m_lists.shown(m_panel.shownList());
    QString theme = m_panel.shownListTheme();
    // The theme remembered for this list may have been deleted or never set; the first theme of
    // the list then takes its place.
    if (!QFileInfo(theme).isFile() && shownList)
        theme = shownList->firstThemePath();
    // An empty list ends here with a cleared canvas. Clearing the last theme as well lets a later
    // applyTheme of the same file go through.
    if (theme.isEmpty() || !QFileInfo(theme).isFile()) {
        m_canvas.reset();
        m_panel.setLastTheme(QString());
        return;
    }
    // The theme already open is not read again. That case and a failed read both leave content
    // empty, so the canvas keeps its items and is only turned at the end.
    const std::optional<ThemeFileContent> content =
        theme != m_panel.lastTheme() ? readTheme(theme) : std::optional<ThemeFileContent>();
    if (content) {
        m_canvas.stopMedia();
        m_panel.setLastTheme(theme);
        m_panel.rememberTheme(theme);
        m_panel.rememberForShownList(theme);
        m_canvas.show(*content, theme, m_panel.angle());
        m_canvas.turn(m_panel.angle());
        lockCanvas();
        m_panel.showTopicName(ThemeNames::themeNameOf(theme));
    }
    // The angle may not have changed here (a panel picked without a theme keeps the angle
    // shown before), so nothing has laid the canvas on its side for it yet: the canvas
    // turns with the rotation, or the frames would not have the panel's size.
    m_canvas.turn(m_panel.angle());
}

void ThemeUserOperations::onAngleChanged(int index)
{
    // Rotation indexes run from 0 to 3; other values are dropped before they reach the panel
    // state.
    if (index < 0 || index > 3)
        return;
    // The angle is recorded and the canvas turned even without a device; only the storing and the
    // rule check need one.
    m_panel.setAngle(index);
    m_canvas.turnBackgroundFirst(index);
    if (!m_panel.hasDevice())
        return;

    const bool landscapePanel = m_panel.device()->isLandscape();
    // Only an angle the shown list allows is stored, so the stored rotation stays usable as the
    // fallback below.
    if (OrientationRule::isAllowed(m_panel.shownList(), landscapePanel, index)) {
        m_panel.storeRotation(index);
        return;
    }
    // showAngle can lead back into this method. The recursion ends when the fitted angle is
    // allowed or is already the current one.
    showAngle(OrientationRule::fitted(m_panel.shownList(), landscapePanel, m_panel.storedRotation()));
}

void ThemeUserOperations::showAngle(int index)
{
    // Nothing is emitted or turned when the angle is already in force, so a caller that needs the
    // canvas turned anyway has to call turn() itself, as switchOrientation does.
    if (index == m_panel.angle())
        return;
    emit angleShown(index);
    // The control may or may not have reported the change back already.
    if (m_panel.angle() != index)
        onAngleChanged(index);
}

// ---------------------------------------------------------------- save as, export, import, save

void ThemeUserOperations::saveThemeAs()
{
    if (!m_panel.hasDevice())
        return;
    const QString name = m_panel.topicName();
    if (name.isEmpty()) {
        m_dialogs.nameEmpty();
        return;
    }
    // The name is joined to the folder to form the save path, so it is checked before any path is
    // built from it.
    if (!ThemeNames::isSafeName(name)) {
        m_dialogs.nameInvalid();
        return;
    }
    const QString base = m_panel.shownFolder() + QLatin1Char('/') + name;
    const QString folder = ThemeNames::themeFolderFor(base);
    DebugLog::write(QStringLiteral("save path: ") + folder);

    bool saved = false;
    // exists() follows links and is false for a link whose target is gone; isSymLink() catches
    // that case, so such a link counts as taken.
    if (QFileInfo::exists(folder) || QFileInfo(folder).isSymLink()) {
        // A refusal leaves the theme, the canvas and the lists as they were.
        if (!m_dialogs.overwriteAgreed())
            return;
        saved = overwriteTheme(base);
    } else {
        saved = saveNewTheme(base);
    }
    // The loose working files were copied into the theme only when it was written.
    if (saved)
        ThemeDirectory::removeFilesInDir(m_panel.resolutionFolder(), m_canvas.mediaInUse());
    // Runs after a failed save too.
    reloadLists();
}

bool ThemeUserOperations::overwriteTheme(const QString& base)
{
    const QString themeFile = ThemeNames::themeFileFor(base);
    // The media writers replace the theme's files by renaming over them, so the items may
    // go on playing: a save that fails leaves them as they were.
    m_canvas.turnBackground(m_panel.angle());
    QString reason;
    if (!m_canvas.save(base, &reason)) {
        m_dialogs.saveFailed(reason);
        return false;
    }
    // Differs when the canvas was saved over a theme other than the open one; that theme then
    // becomes the open one.
    if (themeFile != m_panel.lastTheme()) {
        m_panel.setLastTheme(themeFile);
        m_panel.rememberTheme(themeFile);
    }
    // The canvas is filled again from the file just written, whereas saveNewTheme keeps its items.
    // The result is not checked: the save itself has succeeded, so the method still returns true.
    loadTheme(themeFile);
    m_canvas.turn(m_panel.angle());
    // Outside preview mode the canvas is not locked here, so the user can go on editing after the
    // save.
    if (m_panel.editMode() == ThemeEditMode::Preview)
        lockCanvas();
    return true;
}

bool ThemeUserOperations::saveNewTheme(const QString& base)
{
    QString reason;
    if (!m_canvas.save(base, &reason)) {
        m_dialogs.saveFailed(reason);
        return false;
    }
    // Has to happen before this returns true: saveThemeAs then removes the loose working files
    // that mediaInUse() does not name, so the items should already point at the theme's own
    // copies.
    m_canvas.tellSavedAsNew(base);
    const QString themeFile = ThemeNames::themeFileFor(base);
    m_panel.setLastTheme(themeFile);
    m_panel.rememberTheme(themeFile);
    m_dialogs.saveFinished();
    return true;
}

void ThemeUserOperations::exportTheme()
{
    if (!m_panel.hasDevice())
        return;
    const QString answer = m_dialogs.exportTarget(m_panel.shownFolder());
    if (answer.isEmpty())
        return;
    if (!ThemeNames::isSafeName(QFileInfo(answer).fileName())) {
        m_dialogs.nameInvalid();
        return;
    }
    const QString folder = ThemeNames::themeFolderFor(answer);
    // Unlike save as, an existing target is refused outright, with no question about overwriting.
    if (QFileInfo::exists(folder) || QFileInfo(folder).isSymLink()) {
        m_dialogs.exportTargetExists();
        return;
    }
    // The exported copy is not the theme shown on the panel: the last theme stays.
    QString reason;
    if (!m_canvas.save(answer, &reason))
        m_dialogs.saveFailed(reason);
    reloadLists();
}

void ThemeUserOperations::importTheme()
{
    if (!m_panel.hasDevice())
        return;
    const QString answer = m_dialogs.importSource(m_panel.shownFolder());
    // An empty answer means no file was chosen. The theme already open is ignored without a box.
    if (answer.isEmpty() || ThemeCurrentPanel::sameTheme(answer, m_panel.lastTheme()))
        return;
    DispThemeList* shownList = m_lists.shown(m_panel.shownList());
    if (shownList && shownList->containsThemeFile(answer)) {
        m_dialogs.importExists();
        return;
    }
    // The whole folder around the chosen file is imported. Choosing /a/Neon/x.dat while /t is the
    // shown folder gives the source /a/Neon, the target /t/Neon and the new file /t/Neon/x.dat.
    const QString source = QFileInfo(answer).absolutePath();
    const QString sourceName = QFileInfo(source).fileName();
    const QString target = m_panel.shownFolder() + QLatin1Char('/') + sourceName;
    const QString newFile = target + QLatin1Char('/') + QFileInfo(answer).fileName();
    // A target equal to the source or inside it would make the copy run into its own output.
    if (!ThemeNames::isSafeName(sourceName) || ThemeDirectory::isSameOrInside(target, source)) {
        DebugLog::write(QStringLiteral("ThemeLibrary::importTheme: refused ") + source + QStringLiteral(" => ")
                        + target);
        m_dialogs.importFailed();
        return;
    }
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        m_dialogs.importExists();
        return;
    }
    if (!ThemeDirectory::copyDir(source, target) || !QFileInfo(newFile).isFile()) {
        // The target did not exist at the check above, so this removes what the failed import left
        // and not an older theme.
        QDir(target).removeRecursively();
        m_dialogs.importFailed();
        return;
    }
    m_panel.showTopicName(ThemeNames::themeNameOf(answer));
    m_canvas.stopMedia();
    // From here on the copy is the open theme, not the file the user picked, so later saves leave
    // the source alone.
    m_panel.setLastTheme(newFile);
    m_panel.rememberTheme(newFile);
    reloadLists();
    loadTheme(newFile);
    // A theme without a background section leaves the canvas as it was: it turns here.
    m_canvas.turn(m_panel.angle());
    lockCanvas();
}

void ThemeUserOperations::saveCurrentTheme()
{
    if (!m_panel.hasDevice() || !ThemeNames::isSafeName(m_panel.topicName()))
        return;
    const QString base = m_panel.shownFolder() + QLatin1Char('/') + m_panel.topicName();
    // Only a theme folder that already exists is written. An unknown or unsafe name ends the call
    // without a box, while a failed write is still reported.
    if (!QFileInfo::exists(ThemeNames::themeFolderFor(base)))
        return;
    QString reason;
    if (!m_canvas.save(base, &reason))
        m_dialogs.saveFailed(reason);
    reloadLists();
}
