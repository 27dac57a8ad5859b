// ThemeLibrary, part three: what the user asks of it: apply a theme from a list, switch
// between the landscape and portrait lists, turn the panel, save as, save, export and
// import, with the messages each shows.
#include "ThemeLibrary.h"

#include "BaseInfoConfig.h"
#include "DebugLog.h"
#include "DispScene.h"
#include "DispThemeList.h"
#include "HomePageText.h"
#include "ThemeDialogs.h"
#include "ThemeDirectory.h"
#include "ThemeNames.h"
#include "ThemeSectionProvider.h"
#include "ThemeSectionTag.h"

#include <QDir>
#include <QFileInfo>

namespace {

using HomePageText::homeText;

QString plainText(const char* text)
{
    return QObject::tr(text);
}

} // namespace

// ---------------------------------------------------------------- user operations

void ThemeLibrary::applyTheme(const QString& themeFile)
{
    if (!m_device || themeFile == m_device->lastTheme)
        return;
    const std::optional<ThemeFileContent> content = readTheme(themeFile);
    // A theme that is there but cannot be read changes nothing: the canvas, its name and
    // the theme remembered stay, so nothing is saved under the unread theme's name.
    if (!content && QFileInfo::exists(themeFile))
        return;
    showTopicName(ThemeNames::themeNameOf(themeFile));
    stopMedia();
    setLastTheme(themeFile);
    m_settings->setPath(deviceGroup(), themeFile);
    rememberForShownList(themeFile);
    if (content && m_scene)
        showTheme(*content, themeFile);
    applyRotationToCanvas(m_angle);
    if (m_scene)
        m_scene->setEditable(false);
}

void ThemeLibrary::switchOrientation(int id)
{
    if (id != int(OrientationRule::List::Landscape) && id != int(OrientationRule::List::Portrait))
        return;
    m_shownList = OrientationRule::List(id);
    emit shownListChanged(id);
    if (!m_device)
        return;

    const bool landscapeList = m_shownList == OrientationRule::List::Landscape;
    const int stored = landscapeList ? m_settings->landscape(deviceGroup()) : m_settings->portrait(resolutionGroup());
    const int rotation = OrientationRule::fitted(m_shownList, m_device->isLandscape(), stored);
    if (rotation != stored) {
        if (landscapeList)
            m_settings->setLandscape(deviceGroup(), rotation);
        else
            m_settings->setPortrait(resolutionGroup(), rotation);
    }
    showAngle(rotation);

    QString theme = landscapeList ? m_settings->landscapeTheme(deviceGroup()) : m_settings->portraitTheme(deviceGroup());
    if (!QFileInfo(theme).isFile() && shownListWidget())
        theme = shownListWidget()->firstThemePath();
    if (theme.isEmpty() || !QFileInfo(theme).isFile()) {
        resetTheme();
        setLastTheme(QString());
        return;
    }
    const std::optional<ThemeFileContent> content =
        theme != m_device->lastTheme ? readTheme(theme) : std::optional<ThemeFileContent>();
    if (content) {
        stopMedia();
        setLastTheme(theme);
        m_settings->setPath(deviceGroup(), theme);
        rememberForShownList(theme);
        if (m_scene)
            showTheme(*content, theme);
        applyRotationToCanvas(m_angle);
        if (m_scene)
            m_scene->setEditable(false);
        showTopicName(ThemeNames::themeNameOf(theme));
    }
    // The angle may not have changed here (a panel picked without a theme keeps the angle
    // shown before), so nothing has laid the canvas on its side for it yet: the canvas
    // turns with the rotation, or the frames would not have the panel's size.
    applyRotationToCanvas(m_angle);
}

void ThemeLibrary::onAngleChanged(int index)
{
    if (index < 0 || index > 3)
        return;
    m_angle = index;
    if (ThemeSectionProvider* background = providerFor(ThemeSectionTag::kBackground))
        background->setRotation(index);
    if (m_scene)
        m_scene->setRotation(index);
    for (ThemeSectionProvider* provider : providersInSaveOrder()) {
        if (provider->sectionTag() != ThemeSectionTag::kBackground)
            provider->setRotation(index);
    }
    if (!m_device)
        return;

    const bool landscapeList = m_shownList == OrientationRule::List::Landscape;
    if (OrientationRule::isAllowed(m_shownList, m_device->isLandscape(), index)) {
        if (landscapeList)
            m_settings->setLandscape(deviceGroup(), index);
        else
            m_settings->setPortrait(resolutionGroup(), index);
        return;
    }
    const int stored = landscapeList ? m_settings->landscape(deviceGroup()) : m_settings->portrait(resolutionGroup());
    showAngle(OrientationRule::fitted(m_shownList, m_device->isLandscape(), stored));
}

void ThemeLibrary::saveThemeAs()
{
    if (!m_device)
        return;
    const QString name = m_topicName;
    if (name.isEmpty()) {
        m_dialogs->warning(plainText("Warning"), plainText("Theme Name Is Empty"));
        return;
    }
    if (!ThemeNames::isSafeName(name)) {
        m_dialogs->warning(plainText("Warning"), plainText("Theme Name Is Invalid"));
        return;
    }
    const QString base = shownFolder() + QLatin1Char('/') + name;
    const QString folder = ThemeNames::themeFolderFor(base);
    DebugLog::write(QStringLiteral("save path: ") + folder);

    bool saved = false;
    if (QFileInfo::exists(folder) || QFileInfo(folder).isSymLink()) {
        const ThemeDialogs::Answer answer = m_dialogs->askOkCancel(
            homeText("Info"), homeText("Theme Name Is Exist, Overlay?"), homeText("OK"), homeText("Cancel"));
        if (answer == ThemeDialogs::Answer::Cancel)
            return;
        saved = overwriteTheme(base);
    } else {
        saved = saveNewTheme(base);
    }
    // The loose working files were copied into the theme only when it was written.
    if (saved)
        removeFilesInDir(resolutionFolder());
    reloadLists();
}

bool ThemeLibrary::overwriteTheme(const QString& base)
{
    const QString themeFile = ThemeNames::themeFileFor(base);
    // The media writers replace the theme's files by renaming over them, so the items may
    // go on playing: a save that fails leaves them as they were.
    if (ThemeSectionProvider* background = providerFor(ThemeSectionTag::kBackground))
        background->setRotation(m_angle);
    QString reason;
    if (!saveTheme(base, &reason)) {
        showSaveFailure(reason);
        return false;
    }
    if (themeFile != lastTheme()) {
        setLastTheme(themeFile);
        m_settings->setPath(deviceGroup(), themeFile);
    }
    loadTheme(themeFile);
    applyRotationToCanvas(m_angle);
    if (m_scene && m_editMode == EditMode::Preview)
        m_scene->setEditable(false);
    return true;
}

bool ThemeLibrary::saveNewTheme(const QString& base)
{
    QString reason;
    if (!saveTheme(base, &reason)) {
        showSaveFailure(reason);
        return false;
    }
    for (ThemeSectionProvider* provider : providersInSaveOrder())
        provider->themeSavedAsNew(base);
    const QString themeFile = ThemeNames::themeFileFor(base);
    setLastTheme(themeFile);
    m_settings->setPath(deviceGroup(), themeFile);
    m_dialogs->information(plainText("Information"), plainText("Save Finish"));
    return true;
}

void ThemeLibrary::exportTheme()
{
    if (!m_device)
        return;
    const QString answer = m_dialogs->saveFileName(homeText("Export"), shownFolder(), homeText("theme folder(*)"));
    if (answer.isEmpty())
        return;
    if (!ThemeNames::isSafeName(QFileInfo(answer).fileName())) {
        m_dialogs->warning(plainText("Warning"), plainText("Theme Name Is Invalid"));
        return;
    }
    const QString folder = ThemeNames::themeFolderFor(answer);
    if (QFileInfo::exists(folder) || QFileInfo(folder).isSymLink()) {
        m_dialogs->warning(plainText("Warning"), plainText("theme name is exist"));
        return;
    }
    // The exported copy is not the theme shown on the panel: the last theme stays.
    QString reason;
    if (!saveTheme(answer, &reason))
        showSaveFailure(reason);
    reloadLists();
}

void ThemeLibrary::importTheme()
{
    if (!m_device)
        return;
    const QString answer = m_dialogs->openFileName(homeText("Import"), shownFolder(), QStringLiteral("*.theme"));
    if (answer.isEmpty() || sameTheme(answer, m_device->lastTheme))
        return;
    if (shownListWidget() && shownListWidget()->containsThemeFile(answer)) {
        m_dialogs->warning(plainText("Warning"), plainText("Import Theme is exist"));
        return;
    }
    const QString source = QFileInfo(answer).absolutePath();
    const QString sourceName = QFileInfo(source).fileName();
    const QString target = shownFolder() + QLatin1Char('/') + sourceName;
    const QString newFile = target + QLatin1Char('/') + QFileInfo(answer).fileName();
    if (!ThemeNames::isSafeName(sourceName) || ThemeDirectory::isSameOrInside(target, source)) {
        DebugLog::write(QStringLiteral("ThemeLibrary::importTheme: refused ") + source + QStringLiteral(" => ")
                        + target);
        m_dialogs->warning(plainText("Warning"), plainText("Import Failed"));
        return;
    }
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        m_dialogs->warning(plainText("Warning"), plainText("Import Theme is exist"));
        return;
    }
    if (!copyDir(source, target) || !QFileInfo(newFile).isFile()) {
        QDir(target).removeRecursively();
        m_dialogs->warning(plainText("Warning"), plainText("Import Failed"));
        return;
    }
    showTopicName(ThemeNames::themeNameOf(answer));
    stopMedia();
    setLastTheme(newFile);
    m_settings->setPath(deviceGroup(), newFile);
    reloadLists();
    loadTheme(newFile);
    // A theme without a background section leaves the canvas as it was: it turns here.
    applyRotationToCanvas(m_angle);
    if (m_scene)
        m_scene->setEditable(false);
}

void ThemeLibrary::saveCurrentTheme()
{
    if (!m_device || !ThemeNames::isSafeName(m_topicName))
        return;
    const QString base = shownFolder() + QLatin1Char('/') + m_topicName;
    if (!QFileInfo::exists(ThemeNames::themeFolderFor(base)))
        return;
    QString reason;
    if (!saveTheme(base, &reason))
        showSaveFailure(reason);
    reloadLists();
}

void ThemeLibrary::showSaveFailure(const QString& reason)
{
    // "Save Failed" first, then why in the system's words ("No space left on device").
    const QString text = plainText("Save Failed");
    m_dialogs->warning(plainText("Warning"), reason.isEmpty() ? text : text + QStringLiteral(": ") + reason);
}

