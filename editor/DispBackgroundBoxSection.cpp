// DispBackgroundBox, part three: the panel's size and turn, the canvases the panel moves
// between (each keeps the panel's state in its background record), and theme section
// 144 with the other hooks the theme library calls.
#include "DispBackgroundBox.h"

#include "BackgroundItemAndTypes.h"
#include "BackgroundSection.h"
#include "DebugLog.h"
#include "DispColorSelectButton.h"
#include "DispImageWidget.h"
#include "DispScene.h"
#include "ThemeMediaCopy.h"
#include "ThemeMediaNames.h"
#include "ThemeNames.h"
#include "ThemeSectionTag.h"

#include <QFileInfo>
#include <QTabWidget>

namespace {

using BackgroundItemAndTypes::isMediaType;
using BackgroundItemAndTypes::kItemName;

// A type that a section or a canvas record may hand back: the screen capture is the
// user's to start, and anything unknown is a colour.
int loadableType(int type)
{
    return type == DispBackgroundBox::Picture || type == DispBackgroundBox::Video ? type : DispBackgroundBox::Colour;
}

} // namespace

// ---------------------------------------------------------------- panel, turn, canvases

void DispBackgroundBox::setPressed(bool pressed)
{
    DispEditorPanel::setPressed(pressed);
    if (DispImageWidget* item = backgroundItem())
        item->setVisible(pressed);
}

QSize DispBackgroundBox::turnedPanelSize() const
{
    const bool turned = m_rotation == 1 || m_rotation == 3;
    return turned ? QSize(m_panelHeight, m_panelWidth) : QSize(m_panelWidth, m_panelHeight);
}

void DispBackgroundBox::fitCanvas(bool always)
{
    DispScene* canvas = scene();
    if (!canvas)
        return;
    const QSize size = turnedPanelSize();
    if (always || canvas->sceneRect().size().toSize() != size)
        canvas->resizeScene(size.width(), size.height());
    DispImageWidget* item = backgroundItem();
    if (!item || item->labelSize() == size)
        return;
    item->setGeometryRect(canvas->sceneRect());
    // A colour fill is a picture of the old size: fill the new one.
    if (item->isFrozen() && m_appliedType == Colour)
        item->fillColor(m_colour);
}

void DispBackgroundBox::setRotate(int rotation)
{
    m_rotation = rotation;
    // A square panel looks the same turned. The canvas is sized here even before its
    // background item exists: a device set up without a theme gets no item until later.
    if (m_panelWidth == m_panelHeight)
        return;
    fitCanvas(false);
}

int DispBackgroundBox::rotate() const
{
    return m_rotation;
}

void DispBackgroundBox::setPanelSize(int width, int height)
{
    m_panelWidth = width;
    m_panelHeight = height;
}

QSize DispBackgroundBox::panelSize() const
{
    return QSize(m_panelWidth, m_panelHeight);
}

void DispBackgroundBox::rememberScene(DispScene* canvas)
{
    m_knownScenes.removeAll(QPointer<DispScene>());
    if (canvas && !m_knownScenes.contains(canvas))
        m_knownScenes.append(canvas);
}

void DispBackgroundBox::switchScene(DispScene* newScene)
{
    if (DispScene* old = scene()) {
        old->backgroundType = storedType();
        old->backgroundColor = m_colour;
        old->backgroundPicture = m_picturePath;
        old->backgroundVideo = m_videoPath;
        old->backgroundRotate = m_rotation;
    }
    setEditedScene(newScene);
    rememberScene(newScene);
    if (!newScene)
        return;
    m_rotation = newScene->backgroundRotate;
    m_picturePath = newScene->backgroundPicture;
    m_videoPath = newScene->backgroundVideo;
    showPaths();
    m_colour = newScene->backgroundColor;
    if (m_colourButton)
        m_colourButton->setColor(m_colour);
    // The canvas's item shows its record already; applied again, the record's colour
    // would paint over a canvas that never had a background applied (one set up without
    // a theme), and a video would start over.
    showAppliedType(loadableType(newScene->backgroundType));
}

void DispBackgroundBox::clearThread()
{
    if (DispImageWidget* item = backgroundItem()) {
        DebugLog::write(QStringLiteral("DispBackgroundBox::clearThread"));
        item->stopDecoder();
    }
}

void DispBackgroundBox::updatePathLabel(const QString& themePath)
{
    if (!isMediaType(m_listType))
        return;
    QString& path = m_listType == Picture ? m_picturePath : m_videoPath;
    if (path.isEmpty())
        return;
    // The theme's folder as the theme library names it: a name with dots in it is whole.
    const QString copy = ThemeNames::mediaPath(ThemeNames::themeFolderFor(themePath), savedNameOf(path));
    if (copy.isEmpty() || !QFileInfo(copy).isFile())
        return;
    DispImageWidget* item = backgroundItem();
    const bool playing = item && item->path() == path;
    path = copy;
    showPaths();
    // The working file in the resolution folder is about to go: play the theme's copy.
    if (playing)
        item->setPath(copy, true);
}

// ---------------------------------------------------------------- section 144

QString DispBackgroundBox::savedNameOf(const QString& source) const
{
    return m_saved.source == source ? m_saved.name : QFileInfo(source).fileName();
}

QString DispBackgroundBox::mediaName(const QString& source, const QString& resFolder, ThemeMediaNames& names) const
{
    // The file lies in "res" already (a theme loaded from there): it keeps its name.
    const QString ownName = QFileInfo(source).fileName();
    if (ThemeMediaCopy::sameFile(source, resFolder + QLatin1Char('/') + ownName)) {
        names.keep(ownName, resFolder);
        return ownName;
    }
    // A source gone since the last save (the resolution folder is cleared after a theme
    // is written): the copy that save made in "res" is all that is left and stays.
    const QString lastName = savedNameOf(source);
    if (!QFileInfo(source).isFile() && QFileInfo(resFolder + QLatin1Char('/') + lastName).isFile()) {
        names.keep(lastName, resFolder);
        return lastName;
    }
    // An icon's file of the same name keeps its copy: this one takes a free name.
    return names.nameFor(source, sectionTag());
}

QByteArray DispBackgroundBox::saveData(const QString& resFolder)
{
    ThemeMediaNames names;
    return saveData(resFolder, names);
}

QByteArray DispBackgroundBox::saveData(const QString& resFolder, ThemeMediaNames& names, QString* failureReason)
{
    DebugLog::write(QStringLiteral("save rotate: ") + QString::number(m_rotation));
    BackgroundSection values;
    values.type = storedType();
    values.colour = m_colour;
    values.rotation = m_rotation;
    DispImageWidget* item = backgroundItem();
    values.visible = item && item->isVisible();
    // No file: an empty name, as the format has it, not a null one.
    values.fileName = QString(QLatin1String(""));
    const QString source = values.type == Picture ? m_picturePath : values.type == Video ? m_videoPath : QString();
    if (!source.isEmpty()) {
        const QString name = mediaName(source, resFolder, names);
        const ThemeMediaCopy::Result copy = ThemeMediaCopy::copyInto(source, resFolder, name);
        // A source that is no regular file (a folder, a link in a theme's "res") or cannot
        // be read is left out, the rest of the theme saved; only a failed write fails the
        // save. A source that is gone keeps its name, as does one already in "res".
        if (copy.leftOut()) {
            DebugLog::write(QStringLiteral("DispBackgroundBox::saveData: left out ") + source);
        } else if (!copy.ok()) {
            DebugLog::write(QStringLiteral("DispBackgroundBox::saveData: cannot copy ") + source);
            if (failureReason)
                *failureReason = copy.error;
            return QByteArray();
        }
        // A name the section could not hold (a hidden file's) is not stored.
        if (ThemeNames::isSafeName(name))
            values.fileName = name;
        m_saved = {source, name};
    }
    return values.toSection();
}

void DispBackgroundBox::loadData(const QString& themeFolder, const QByteArray& block, int rotation)
{
    const BackgroundSection values = BackgroundSection::fromPayload(block);
    const int type = loadableType(values.type);
    m_picturePath.clear();
    m_videoPath.clear();
    showPaths();
    m_rotation = rotation;
    m_colour = values.colour;
    if (m_colourButton)
        m_colourButton->setColor(m_colour);
    selectType(type);
    if (m_typePages)
        m_typePages->setCurrentIndex(type);

    DispScene* canvas = scene();
    if (!canvas)
        return;
    canvas->backgroundType = type;
    canvas->backgroundColor = m_colour;
    canvas->backgroundRotate = rotation;
    // A name with a folder in it would reach outside the theme: no file then.
    const QString path = isMediaType(type) ? ThemeNames::mediaPath(themeFolder, values.fileName) : QString();
    if (type == Picture)
        canvas->backgroundPicture = m_picturePath = path;
    else if (type == Video)
        canvas->backgroundVideo = m_videoPath = path;
    showPaths();

    fitCanvas(true);
    DispImageWidget* item = backgroundItem();
    if (!item)
        return;
    item->setVisible(values.visible);
    item->setGeometryRect(canvas->sceneRect());
    if (type == Colour) {
        item->setFrozen(true);
        item->fillColor(m_colour);
    } else if (!path.isEmpty() && QFileInfo(path).isFile()) {
        item->setFrozen(false);
        item->setPath(path, true);
    }
}

int DispBackgroundBox::sectionTag() const
{
    return ThemeSectionTag::kBackground;
}

QByteArray DispBackgroundBox::saveSection(const ThemeSaveContext& context)
{
    return saveData(context.resFolder, *context.mediaNames, context.failureReason);
}

void DispBackgroundBox::loadSection(const QByteArray& payload, const ThemeLoadContext& context)
{
    loadData(context.themeFolder, payload, context.rotation);
}

void DispBackgroundBox::clearForLoad()
{
    ensureBackgroundItem();
}

void DispBackgroundBox::stopMedia()
{
    clearThread();
}

void DispBackgroundBox::setRotation(int index)
{
    setRotate(index);
}

void DispBackgroundBox::themeSavedAsNew(const QString& base)
{
    updatePathLabel(base);
}

QStringList DispBackgroundBox::mediaInUse() const
{
    QStringList paths;
    const auto add = [&paths](const QString& path) {
        if (!path.isEmpty())
            paths << path;
    };
    add(m_picturePath);
    add(m_videoPath);
    for (const QPointer<DispScene>& canvas : m_knownScenes) {
        if (!canvas)
            continue;
        if (canvas != scene()) {
            add(canvas->backgroundPicture);
            add(canvas->backgroundVideo);
        }
        if (auto* item = qobject_cast<DispImageWidget*>(canvas->findItem(QString::fromLatin1(kItemName))))
            add(item->path());
    }
    return paths;
}
