/*
 * Keeps three things in step: the controls of the property page, the background item of the edited
 * canvas, and the record a canvas holds while another one is edited. A chosen file goes out
 * through BackgroundMediaFlow and comes back in onBackgroundPathUpdated, possibly after the edited
 * canvas has changed. The type shown in the list and the type applied to the item are held apart,
 * since a screen capture is chosen before there is a picture to show. Saving and loading turn the
 * same state into a theme section and back, while switchScene parks and restores it without
 * painting the item again.
 */
#include "DispBackgroundBox.h"

#include "DebugLog.h"
#include "DispClippingWidget.h"
#include "DispColorSelectButton.h"
#include "DispImageWidget.h"
#include "DispScene.h"
#include "ScreenshotWindowFactory.h"
#include "ThemeFolders.h"
#include "ThemeMediaNames.h"
#include "ThemeSectionTag.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using BackgroundItemAndTypes::isMediaType;
using BackgroundItemAndTypes::kItemName;
using BackgroundItemAndTypes::loadableType;

// The top padding pushes the caption into the lower part of the 48 by 48 button. Pressed and
// checked share one look, so a checked button stays highlighted after the mouse is released.
const char* const kHeaderButtonStyle =
    "QPushButton{border-image: url(:/images/home/bg_picture.png); color: white; font-size: 11px;"
    " padding-top: 20px; text-align: center;}"
    "QPushButton:pressed, QPushButton:checked{border-image: url(:/images/home/bg_picture_pressed.png);"
    " color: #b49653;}";

} // namespace

// EditorPanelTraits must have an entry for Background, since the result of find is dereferenced at
// once. m_media is made before the body runs because createConfirmDialog and the connections below
// use it.
DispBackgroundBox::DispBackgroundBox(DispScene* scene, DispClippingWidget* clippingDialog, QWidget* parent)
    : DispEditorPanel(*EditorPanelTraits::find(EditorPanelKind::Background), scene, parent)
    , m_media(std::make_unique<BackgroundMediaFlow>(traits(), clippingDialog))
{
    buildHeader();
    buildPage();
    rememberScene(scene);
    ensureBackgroundItem();
    createConfirmDialog();
    connect(m_headerButton, &QPushButton::clicked, this, &DispBackgroundBox::onHeaderClicked);
    connect(m_media.get(), &BackgroundMediaFlow::hideMainWindow, this, &DispBackgroundBox::hideMainWindow);
    // The list leaves "Screen Capture" for the type the item still shows: with a video applied,
    // giving up the capture puts the list back on Video.
    connect(m_media.get(), &BackgroundMediaFlow::captureGivenUp, this, [this] { showAppliedType(m_appliedType); });
    if (clippingDialog)
        connect(clippingDialog, &DispClippingWidget::updateBackgroundPath, this,
                &DispBackgroundBox::onBackgroundPathUpdated);
}

DispBackgroundBox::~DispBackgroundBox()
{
    // The capture window goes first: a window that tells of its end still finds the panel.
    m_media.reset();
    // Once createEditWidget has been called, the page belongs to its caller and must not be
    // deleted here. Before that, nobody else would free it.
    if (!m_pageHandedOver)
        delete m_page.page.data();
}

void DispBackgroundBox::setDialogs(ThemeDialogs* dialogs)
{
    m_media->setDialogs(dialogs);
}

void DispBackgroundBox::setScreenshotWindowFactory(std::unique_ptr<ScreenshotWindowFactory> factory)
{
    m_media->setScreenshotWindowFactory(std::move(factory));
}

// ---------------------------------------------------------------- building

void DispBackgroundBox::buildHeader()
{
    auto* column = new QVBoxLayout(this);
    column->setSpacing(25);
    column->setContentsMargins(15, 10, 0, 0);
    m_title = new QLabel(classText(traits().headerTitle), this);
    m_title->setAlignment(Qt::AlignLeft);
    m_title->setStyleSheet(QStringLiteral("background-color: transparent;"));
    // Registered with its source text so that retranslateUi can set it again in another language.
    // The caption of the button below is not registered and stays as it is.
    m_texts.add(m_title, traits().headerTitle);
    m_headerButton = new QPushButton(QString::fromLatin1(traits().itemCaption), this);
    m_headerButton->setFixedSize(48, 48);
    m_headerButton->setStyleSheet(QString::fromLatin1(kHeaderButtonStyle));
    column->addWidget(m_title);
    column->addWidget(m_headerButton);
    column->addStretch();
}

void DispBackgroundBox::buildPage()
{
    m_page = BackgroundPage::build([this](const char* text) { return classText(text); }, m_texts, m_colour);
    // Connected only after the page is built, so index changes made while it is being filled do
    // not reach changeBackgroundType.
    connect(m_page.typeList, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DispBackgroundBox::changeBackgroundType);
    connect(m_page.colourButton, &DispColorSelectButton::colorChanged, this, &DispBackgroundBox::onColourChosen);
    // Both "Select" buttons share one slot, which tells picture from video by m_listType.
    connect(m_page.pictureSelect, &QToolButton::clicked, this, &DispBackgroundBox::selectFile);
    connect(m_page.videoSelect, &QToolButton::clicked, this, &DispBackgroundBox::selectFile);
}

void DispBackgroundBox::createConfirmDialog()
{
    // The window must exist before its "Yes" button can be asked for and connected.
    m_media->createConfirmWindow();
    connect(m_media->confirmYesButton(), &QToolButton::clicked, this, &DispBackgroundBox::saveScreenshot);
}

QWidget* DispBackgroundBox::createEditWidget()
{
    // Set on the first call and not reset: from then on the destructor leaves the page alone.
    m_pageHandedOver = true;
    return m_page.page.data();
}

void DispBackgroundBox::retranslateUi()
{
    m_texts.retranslate(traits().languageContext);
    m_media->retranslate();
}

// ---------------------------------------------------------------- the item and its type

DispImageWidget* DispBackgroundBox::backgroundItem() const
{
    DispScene* canvas = scene();
    // Null stands for no canvas, no item of that name, or an item of another class, so callers
    // test the result before using it.
    return canvas ? qobject_cast<DispImageWidget*>(canvas->findItem(QString::fromLatin1(kItemName))) : nullptr;
}

void DispBackgroundBox::ensureBackgroundItem()
{
    DispScene* canvas = scene();
    if (!canvas || canvas->findItem(QString::fromLatin1(kItemName)))
        return;
    // The name given here has to lead to the one kItemName looks up; otherwise the check above
    // would miss the item and each call would add another.
    DispImageWidget* item = canvas->addImageWidget(QStringLiteral("_background"), QPointF(0, 0));
    item->setSelected(false);
    item->setFlag(QGraphicsItem::ItemIsMovable, false);
    item->setFlag(QGraphicsItem::ItemIsSelectable, false);
    item->setGeometryRect(canvas->sceneRect());
    // Items stay at Z 0 unless told otherwise, so -1 puts the background beneath them.
    item->setZValue(-1);
}

void DispBackgroundBox::changeBackgroundType(int type)
{
    // This also turns away -1, which a combo box reports when it has no current entry.
    if (type < Colour || type > ScreenCapture)
        return;
    m_listType = type;
    // The index differs only when the method was called directly and not by the list's signal. The
    // blocker keeps that signal from running the method a second time.
    if (m_page.typeList && m_page.typeList->currentIndex() != type) {
        const QSignalBlocker quiet(m_page.typeList);
        m_page.typeList->setCurrentIndex(type);
    }
    if (m_page.typePages)
        m_page.typePages->setCurrentIndex(type);
    DispImageWidget* item = backgroundItem();
    switch (type) {
    case Colour:
        if (item) {
            // A colour fill freezes the item, and a file unfreezes it before the path is set.
            // fitCanvas relies on this flag to recognise a fill.
            item->setFrozen(true);
            item->fillColor(m_colour);
        }
        m_appliedType = Colour;
        break;
    case Picture:
    case Video: {
        const QString& path = pathOf(type);
        // With no file chosen yet the item keeps its present look, though the type counts as
        // applied. The file picked later reaches the item through the clipping dialog's answer.
        if (item && !path.isEmpty()) {
            item->setFrozen(false);
            item->setPath(path, true);
        }
        m_appliedType = type;
        break;
    }
    default:
        // m_appliedType is left alone here, so it still names what the item shows if the capture
        // is given up.
        m_media->startScreenCapture(turnedPanelSize());
        break;
    }
}

void DispBackgroundBox::selectType(int type)
{
    if (m_page.typeList) {
        // The list's own signal runs the handler when the index changes.
        m_page.typeList->setCurrentIndex(type);
        return;
    }
    if (type != m_listType)
        changeBackgroundType(type);
}

void DispBackgroundBox::showAppliedType(int type)
{
    m_listType = type;
    m_appliedType = type;
    if (m_page.typeList) {
        // Without the blocker the index change would run changeBackgroundType, which would fill
        // the item again or start its video over.
        const QSignalBlocker quiet(m_page.typeList);
        m_page.typeList->setCurrentIndex(type);
    }
    if (m_page.typePages)
        m_page.typePages->setCurrentIndex(type);
}

int DispBackgroundBox::storedType() const
{
    // With a picture applied and the list on "Screen Capture", Picture is what gets stored: a
    // capture is a way to get a picture, not a state a canvas can be in.
    return m_listType == ScreenCapture ? m_appliedType : m_listType;
}

QString& DispBackgroundBox::pathOf(int type)
{
    // Any type but Picture yields the video path, so callers must make sure beforehand that they
    // hold a media type. The result is a reference because callers also assign through it.
    return type == Picture ? m_picturePath : m_videoPath;
}

void DispBackgroundBox::onColourChosen(const QColor& colour)
{
    // Kept even when there is no item, for the next change to Colour and for saving.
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
    if (m_page.pictureField)
        m_page.pictureField->setText(m_picturePath);
    if (m_page.videoField)
        m_page.videoField->setText(m_videoPath);
}

// ---------------------------------------------------------------- media

void DispBackgroundBox::selectFile()
{
    // Read before the dialog opens, so the file goes to the page that asked even if the list moves
    // while the dialog is up.
    const int page = m_listType;
    if (!isMediaType(page))
        return;
    const QString file = m_media->askForFile(page);
    if (file.isEmpty())
        return;
    // The file as chosen is stored first; the answer to the clip request later replaces it with
    // the path the dialog reports.
    pathOf(page) = file;
    if (DispImageWidget* item = backgroundItem())
        m_media->clip(page, file, scene(), item, resolutionFolder(), turnedPanelSize());
}

void DispBackgroundBox::onBackgroundPathUpdated(int imageType, const QString& path)
{
    const ClipRequest request = m_media->takeAnswer(imageType, path);
    if (!request.canvas)
        return;
    // The members speak for the edited canvas only. If a picture was requested on canvas A and the
    // answer comes while B is edited, the path goes into A's record, where switchScene finds it
    // later, and B's page is untouched.
    if (request.canvas == scene()) {
        pathOf(request.type) = path;
        showPaths();
    } else {
        (request.type == Picture ? request.canvas->backgroundPicture : request.canvas->backgroundVideo) = path;
    }
    // Runs in both cases, because the item to play the file is the one named in the request, not
    // the one being edited.
    BackgroundMediaFlow::playAnswer(request, path);
}

void DispBackgroundBox::onAreaSelected(const QPixmap& pixmap)
{
    m_media->onAreaSelected(pixmap);
}

void DispBackgroundBox::saveScreenshot()
{
    const QString path = m_media->saveScreenshot(resolutionFolder());
    // Nothing was saved: path, type and item stay as they were.
    if (path.isEmpty())
        return;
    m_picturePath = path;
    if (m_page.pictureField)
        m_page.pictureField->setText(path);
    // When the list already stands on Picture, selectType would change no index and the item would
    // not load the new capture, so the handler is called directly.
    if (m_listType == Picture)
        changeBackgroundType(Picture);
    else
        selectType(Picture);
    // Emitted last: whoever saves the theme on this signal must find the new path and type in
    // place.
    emit updateTheme();
}

void DispBackgroundBox::clearThread()
{
    if (DispImageWidget* item = backgroundItem()) {
        DebugLog::write(QStringLiteral("DispBackgroundBox::clearThread"));
        item->stopDecoder();
    }
}

// ---------------------------------------------------------------- panel, turn, canvases

void DispBackgroundBox::setPressed(bool pressed)
{
    DispEditorPanel::setPressed(pressed);
    // saveData stores this visibility in the section, so what is set here reaches the saved theme.
    if (DispImageWidget* item = backgroundItem())
        item->setVisible(pressed);
}

QSize DispBackgroundBox::turnedPanelSize() const
{
    // Turns 1 and 3 swap the sides: a panel of 480 by 320 gets a canvas of 320 by 480.
    const bool turned = m_rotation == 1 || m_rotation == 3;
    return turned ? QSize(m_panelHeight, m_panelWidth) : QSize(m_panelWidth, m_panelHeight);
}

QString DispBackgroundBox::resolutionFolder() const
{
    // The width and height of the folder's name are the panel's own, whatever the turn.
    return ThemeFolders::resolutionFolder(m_panelWidth, m_panelHeight);
}

// Sizes the canvas first, then the item, which takes its geometry from the new scene rectangle.
// always forces the canvas resize even when the size matches. The refill at the end tests the
// frozen flag as well as the type, because showAppliedType can set Colour without anything having
// been filled.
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
    // Going from turn 1 to 3 leaves the size the same, so passing false spares the canvas a
    // needless resize.
    fitCanvas(false);
}

int DispBackgroundBox::rotate() const
{
    return m_rotation;
}

void DispBackgroundBox::setPanelSize(int width, int height)
{
    // Only the numbers change here. The canvas follows when fitCanvas next runs: in loadData when
    // there is a canvas, or in setRotate for a panel that is not square.
    m_panelWidth = width;
    m_panelHeight = height;
}

QSize DispBackgroundBox::panelSize() const
{
    return QSize(m_panelWidth, m_panelHeight);
}

void DispBackgroundBox::rememberScene(DispScene* canvas)
{
    // A QPointer turns null when its canvas is destroyed; such entries are dropped so that the
    // list does not grow with dead ones.
    m_knownScenes.removeAll(QPointer<DispScene>());
    if (canvas && !m_knownScenes.contains(canvas))
        m_knownScenes.append(canvas);
}

void DispBackgroundBox::switchScene(DispScene* newScene)
{
    // The old record must be written before setEditedScene, after which scene() no longer returns
    // the canvas being left.
    if (DispScene* old = scene()) {
        old->backgroundType = storedType();
        old->backgroundColor = m_colour;
        old->backgroundPicture = m_picturePath;
        old->backgroundVideo = m_videoPath;
        old->backgroundRotate = m_rotation;
    }
    setEditedScene(newScene);
    rememberScene(newScene);
    // With no new canvas the members keep the values of the old one.
    if (!newScene)
        return;
    m_rotation = newScene->backgroundRotate;
    m_picturePath = newScene->backgroundPicture;
    m_videoPath = newScene->backgroundVideo;
    showPaths();
    m_colour = newScene->backgroundColor;
    if (m_page.colourButton)
        m_page.colourButton->setColor(m_colour);
    // The canvas's item shows its record already; applied again, the record's colour
    // would paint over a canvas that never had a background applied (one set up without
    // a theme), and a video would start over.
    showAppliedType(loadableType(newScene->backgroundType));
}

void DispBackgroundBox::updatePathLabel(const QString& themePath)
{
    if (!isMediaType(m_listType))
        return;
    QString& path = pathOf(m_listType);
    if (path.isEmpty())
        return;
    // An empty result means there is no copy to switch to, so the present path stays.
    const QString copy = m_section.copyIn(themePath, path);
    if (copy.isEmpty())
        return;
    DispImageWidget* item = backgroundItem();
    // Compared before path is overwritten: path is a reference to the member, and after the
    // assignment it would no longer match what the item plays.
    const bool playing = item && item->path() == path;
    path = copy;
    showPaths();
    // The working file in the resolution folder is about to go: play the theme's copy.
    if (playing)
        item->setPath(copy, true);
}

// ---------------------------------------------------------------- section 144

QByteArray DispBackgroundBox::saveData(const QString& resFolder)
{
    // An empty set of names: for a caller that saves this section without sharing resFolder with
    // other panels.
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
    // Only the file in use is handed on. With a colour applied, a picture path left over from
    // earlier is not copied into the theme.
    const QString source = isMediaType(values.type) ? pathOf(values.type) : QString();
    return m_section.write(values, source, resFolder, names, failureReason);
}

void DispBackgroundBox::loadData(const QString& themeFolder, const QByteArray& block, int rotation)
{
    const BackgroundThemeSection::Loaded loaded = BackgroundThemeSection::read(themeFolder, block);
    const int type = loaded.type;
    // The old paths go before selectType runs; otherwise its handler would open the previous
    // theme's file. With empty paths it leaves the item alone. The colour is set before it for a
    // similar reason: a change to Colour fills at once.
    m_picturePath.clear();
    m_videoPath.clear();
    showPaths();
    m_rotation = rotation;
    m_colour = loaded.colour;
    if (m_page.colourButton)
        m_page.colourButton->setColor(m_colour);
    selectType(type);
    // Set separately because selectType does nothing when the list already has this index.
    if (m_page.typePages)
        m_page.typePages->setCurrentIndex(type);

    DispScene* canvas = scene();
    if (!canvas)
        return;
    canvas->backgroundType = type;
    canvas->backgroundColor = m_colour;
    canvas->backgroundRotate = rotation;
    const QString& path = loaded.path;
    if (type == Picture)
        canvas->backgroundPicture = m_picturePath = path;
    else if (type == Video)
        canvas->backgroundVideo = m_videoPath = path;
    showPaths();

    // This must precede the geometry below, which is read from the resized scene.
    fitCanvas(true);
    DispImageWidget* item = backgroundItem();
    if (!item)
        return;
    item->setVisible(loaded.visible);
    item->setGeometryRect(canvas->sceneRect());
    // The content is applied here because the handler above ran with empty paths, or not at all if
    // the type was unchanged. A file that no longer exists leaves the item as it is, while its
    // path still shows on the page.
    if (type == Colour) {
        item->setFrozen(true);
        item->fillColor(m_colour);
    } else if (!path.isEmpty() && QFileInfo(path).isFile()) {
        item->setFrozen(false);
        item->setPath(path, true);
    }
}

// ---------------------------------------------------------------- the theme library's view

int DispBackgroundBox::sectionTag() const
{
    return ThemeSectionTag::kBackground;
}

QByteArray DispBackgroundBox::saveSection(const ThemeSaveContext& context)
{
    // context.mediaNames must be set, as it is dereferenced; failureReason may be null.
    return saveData(context.resFolder, *context.mediaNames, context.failureReason);
}

void DispBackgroundBox::loadSection(const QByteArray& payload, const ThemeLoadContext& context)
{
    loadData(context.themeFolder, payload, context.rotation);
}

void DispBackgroundBox::clearForLoad()
{
    // loadData stops short of showing anything if the item is missing, so it is made before the
    // load. An existing item keeps its content until then.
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
    // The edited canvas is represented by the members, since its record can be out of date until
    // switchScene writes it. That is why its record is skipped in the loop.
    add(m_picturePath);
    add(m_videoPath);
    for (const QPointer<DispScene>& canvas : m_knownScenes) {
        if (!canvas)
            continue;
        if (canvas != scene()) {
            add(canvas->backgroundPicture);
            add(canvas->backgroundVideo);
        }
        // The item may play a file that no path names any more: after "Select" the member holds
        // the new file while the item shows the old one until the dialog answers. A file can
        // appear in the list more than once.
        if (auto* item = qobject_cast<DispImageWidget*>(canvas->findItem(QString::fromLatin1(kItemName))))
            add(item->path());
    }
    return paths;
}

// ---------------------------------------------------------------- read by tests

int DispBackgroundBox::listType() const { return m_listType; }
int DispBackgroundBox::appliedType() const { return m_appliedType; }
QColor DispBackgroundBox::colour() const { return m_colour; }
QString DispBackgroundBox::picturePath() const { return m_picturePath; }
QString DispBackgroundBox::videoPath() const { return m_videoPath; }
QString DispBackgroundBox::lastFolder() const { return m_media->lastFolder(); }
DispBackgroundBox::ClipRequest DispBackgroundBox::pendingClip() const { return m_media->pendingClip(); }
QPushButton* DispBackgroundBox::headerButton() const { return m_headerButton; }
QComboBox* DispBackgroundBox::typeList() const { return m_page.typeList; }
QTabWidget* DispBackgroundBox::typePages() const { return m_page.typePages; }
DispColorSelectButton* DispBackgroundBox::colourButton() const { return m_page.colourButton; }
QLineEdit* DispBackgroundBox::pictureField() const { return m_page.pictureField; }
QLineEdit* DispBackgroundBox::videoField() const { return m_page.videoField; }
QToolButton* DispBackgroundBox::pictureSelectButton() const { return m_page.pictureSelect; }
QToolButton* DispBackgroundBox::videoSelectButton() const { return m_page.videoSelect; }
QWidget* DispBackgroundBox::confirmWindow() const { return m_media->confirmWindow(); }
QToolButton* DispBackgroundBox::confirmYesButton() const { return m_media->confirmYesButton(); }
QToolButton* DispBackgroundBox::confirmNoButton() const { return m_media->confirmNoButton(); }
QLabel* DispBackgroundBox::headerTitle() const { return m_title; }
