#include "DispBackgroundBox.h"

#include "BackgroundSection.h"
#include "DebugLog.h"
#include "DispClippingWidget.h"
#include "DispColorSelectButton.h"
#include "DispImageWidget.h"
#include "DispScene.h"
#include "ScreenshotWindowFactory.h"
#include "ThemeFolders.h"
#include "ThemeMediaCopy.h"
#include "ThemeMessageDialogs.h"
#include "ThemeNames.h"
#include "ThemeSectionTag.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char* const kItemName = "image_background";
const char* const kScreenshotName = "bg_screenshot.png";

const char* const kTypeTexts[] = {"Color", "Picture", "Video", "Screen Capture"};

const char* const kDialogCaption = "Open Image";
const char* const kPictureFilter = "Picture Files (*.png *.jpg *.bmp)";
const char* const kVideoFilter = "Video Files (*.gif *webp *.mp4 *.mkv)";

const char* const kWarningTitle = "warnning";
const char* const kScreenTooSmall = "Screen size not support";
const char* const kCaptureNotAvailable = "Screen capture is not available on this desktop.";
const char* const kScreenshotNotSaved = "The screenshot could not be saved.";
const char* const kConfirmText = "Screenshot completed. Do you want to save it?";

constexpr int kConfirmWidth = 400;
constexpr int kConfirmHeight = 200;

const char* const kHeaderButtonStyle =
    "QPushButton{border-image: url(:/images/home/bg_picture.png); color: white; font-size: 11px;"
    " padding-top: 20px; text-align: center;}"
    "QPushButton:pressed, QPushButton:checked{border-image: url(:/images/home/bg_picture_pressed.png);"
    " color: #b49653;}";

const char* const kPageStyle =
    "QComboBox{background-color: #030303; color: white; font-size: 14px; border: 1px solid gray;}"
    "QComboBox::drop-down{border: none; background: transparent;}"
    "QComboBox::down-arrow{image: url(:/images/others/down_arrow.png); width: 15px; height: 24px;"
    " background: transparent;}"
    "QComboBox QAbstractItemView{background-color: black; color: white;}"
    "QToolButton{color: white; font-size: 14px; background-color: #808080; border: 1px solid gray;}"
    "QLineEdit{color: white; font-size: 12px; background-color: #030303; border: 1px solid gray;}"
    "QLabel{font-size: 12px;}"
    "QTabWidget::pane{border: none; background: transparent;}"
    "QTabBar::tab{background: transparent;}";

const char* const kConfirmStyle =
    "QWidget{background-color: #282828; font-size: 16px; font-family: Arial;}"
    "QLabel{color: white; border: none; font-size: 16px; font-family: Arial;}"
    "QToolButton{color: white; font-size: 14px; background-color: #808080; border: 1px solid gray;}";

bool isMediaType(int type)
{
    return type == DispBackgroundBox::Picture || type == DispBackgroundBox::Video;
}

// A type that a section or a canvas record may hand back: the screen capture is the
// user's to start, and anything unknown is a colour.
int loadableType(int type)
{
    return type == DispBackgroundBox::Picture || type == DispBackgroundBox::Video ? type : DispBackgroundBox::Colour;
}

QWidget* pathPage(QLineEdit** field, QToolButton** select, int spacing, TranslatedTexts& texts,
                  const std::function<QString(const char*)>& translate)
{
    auto* page = new QWidget();
    auto* row = new QHBoxLayout(page);
    row->setSpacing(spacing);
    auto* label = new QLabel(translate("Path:"));
    texts.add(label, "Path:");
    *field = new QLineEdit();
    (*field)->setReadOnly(true);
    (*field)->setFixedSize(150, 28);
    *select = new QToolButton();
    (*select)->setText(translate("Select"));
    (*select)->setFixedSize(60, 28);
    texts.add(*select, "Select");
    row->addWidget(label);
    row->addWidget(*field);
    row->addWidget(*select);
    row->addStretch();
    return page;
}

} // namespace

DispBackgroundBox::DispBackgroundBox(DispScene* scene, DispClippingWidget* clippingDialog, QWidget* parent)
    : DispEditorPanel(*EditorPanelTraits::find(EditorPanelKind::Background), scene, parent)
    , m_clippingDialog(clippingDialog)
    , m_ownDialogs(std::make_unique<ThemeMessageDialogs>())
    , m_dialogs(m_ownDialogs.get())
    , m_screenshots(ScreenshotWindowFactory::makeDefault())
    , m_lastFolder(QDir::currentPath())
{
    buildHeader();
    buildPage();
    rememberScene(scene);
    ensureBackgroundItem();
    createConfirmDialog();
    connect(m_headerButton, &QPushButton::clicked, this, &DispBackgroundBox::onHeaderClicked);
    connectClippingDialog();
}

DispBackgroundBox::~DispBackgroundBox()
{
    if (m_captureWindow)
        delete m_captureWindow.data();
    if (!m_pageHandedOver)
        delete m_page.data();
}

void DispBackgroundBox::setDialogs(ThemeDialogs* dialogs)
{
    m_dialogs = dialogs ? dialogs : m_ownDialogs.get();
}

void DispBackgroundBox::setScreenshotWindowFactory(std::unique_ptr<ScreenshotWindowFactory> factory)
{
    if (factory)
        m_screenshots = std::move(factory);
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
    auto* page = new QWidget();
    page->setStyleSheet(QString::fromLatin1(kPageStyle));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(15, 5, 0, 0);
    column->setSpacing(10);
    const auto translate = [this](const char* text) { return classText(text); };

    auto* title = new QLabel(classText("Background Edit"));
    m_texts.add(title, "Background Edit");
    column->addWidget(title);

    auto* typeRow = new QHBoxLayout();
    typeRow->setSpacing(10);
    auto* typeLabel = new QLabel(classText("Type:"));
    m_texts.add(typeLabel, "Type:");
    m_typeList = new QComboBox();
    m_typeList->setFixedSize(150, 28);
    m_typeList->setView(new QListView());
    for (int type = 0; type < 4; ++type) {
        m_typeList->addItem(classText(kTypeTexts[type]));
        m_texts.add(m_typeList, [list = m_typeList.data(), type](const QString& text) { list->setItemText(type, text); },
                    kTypeTexts[type]);
    }
    typeRow->addWidget(typeLabel);
    typeRow->addWidget(m_typeList);
    typeRow->addStretch();
    column->addLayout(typeRow);

    m_typePages = new QTabWidget();
    m_typePages->setFixedHeight(40);
    m_typePages->tabBar()->hide();

    auto* colourPage = new QWidget();
    auto* colourRow = new QHBoxLayout(colourPage);
    colourRow->setSpacing(10);
    auto* colourLabel = new QLabel(classText("Color:"));
    m_texts.add(colourLabel, "Color:");
    m_colourButton = new DispColorSelectButton(QStringLiteral(":/images/textpointer.png"), Qt::black);
    m_colourButton->setColor(m_colour);
    m_colourButton->setStyleSheet(QStringLiteral("background-color: white; border-radius: 5px;"));
    colourRow->addWidget(colourLabel);
    colourRow->addWidget(m_colourButton);
    colourRow->addStretch();

    QLineEdit* pictureField = nullptr;
    QToolButton* pictureSelect = nullptr;
    QWidget* picturePage = pathPage(&pictureField, &pictureSelect, 1, m_texts, translate);
    QLineEdit* videoField = nullptr;
    QToolButton* videoSelect = nullptr;
    QWidget* videoPage = pathPage(&videoField, &videoSelect, 10, m_texts, translate);
    m_pictureField = pictureField;
    m_pictureSelect = pictureSelect;
    m_videoField = videoField;
    m_videoSelect = videoSelect;

    m_typePages->addTab(colourPage, QString());
    m_typePages->addTab(picturePage, QString());
    m_typePages->addTab(videoPage, QString());
    m_typePages->addTab(new QWidget(), QString());
    column->addWidget(m_typePages);
    column->addStretch();
    m_page = page;

    connect(m_typeList, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DispBackgroundBox::changeBackgroundType);
    connect(m_colourButton, &DispColorSelectButton::colorChanged, this, &DispBackgroundBox::onColourChosen);
    connect(m_pictureSelect, &QToolButton::clicked, this, &DispBackgroundBox::selectFile);
    connect(m_videoSelect, &QToolButton::clicked, this, &DispBackgroundBox::selectFile);
}

void DispBackgroundBox::createConfirmDialog()
{
    m_confirm = std::make_unique<QWidget>();
    QWidget* window = m_confirm.get();
    window->setWindowFlags(window->windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    window->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    window->resize(kConfirmWidth, kConfirmHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        window->move((area.width() - kConfirmWidth) / 2, (area.height() - kConfirmHeight) / 2);
    }
    window->setStyleSheet(QString::fromLatin1(kConfirmStyle));
    auto* message = new QLabel(classText(kConfirmText), window);
    // Wrapped within the window's margins: one line of it is wider than the window in
    // fonts other than Arial, and in some languages.
    message->setGeometry(30, 25, kConfirmWidth - 60, 90);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignCenter);
    m_texts.add(message, kConfirmText);
    m_yes = new QToolButton(window);
    m_yes->setText(classText("Yes"));
    m_yes->setGeometry(130, 130, 60, 28);
    m_texts.add(m_yes, "Yes");
    m_no = new QToolButton(window);
    m_no->setText(classText("No"));
    m_no->setGeometry(210, 130, 60, 28);
    m_texts.add(m_no, "No");
    window->hide();

    connect(m_yes, &QToolButton::clicked, this, &DispBackgroundBox::saveScreenshot);
    connect(m_no, &QToolButton::clicked, this, [this] {
        m_confirm->hide();
        selectType(m_appliedType);
    });
}

QWidget* DispBackgroundBox::createEditWidget()
{
    m_pageHandedOver = true;
    return m_page.data();
}

void DispBackgroundBox::retranslateUi()
{
    m_texts.retranslate(traits().languageContext);
}

// ---------------------------------------------------------------- the item

DispImageWidget* DispBackgroundBox::backgroundItem() const
{
    DispScene* canvas = scene();
    return canvas ? qobject_cast<DispImageWidget*>(canvas->findItem(QString::fromLatin1(kItemName))) : nullptr;
}

void DispBackgroundBox::ensureBackgroundItem()
{
    DispScene* canvas = scene();
    if (!canvas || canvas->findItem(QString::fromLatin1(kItemName)))
        return;
    DispImageWidget* item = canvas->addImageWidget(QStringLiteral("_background"), QPointF(0, 0));
    item->setSelected(false);
    item->setFlag(QGraphicsItem::ItemIsMovable, false);
    item->setFlag(QGraphicsItem::ItemIsSelectable, false);
    item->setGeometryRect(canvas->sceneRect());
    item->setZValue(-1);
}

void DispBackgroundBox::changeBackgroundType(int type)
{
    if (type < Colour || type > ScreenCapture)
        return;
    m_listType = type;
    if (m_typeList && m_typeList->currentIndex() != type) {
        const QSignalBlocker quiet(m_typeList);
        m_typeList->setCurrentIndex(type);
    }
    if (m_typePages)
        m_typePages->setCurrentIndex(type);
    DispImageWidget* item = backgroundItem();
    switch (type) {
    case Colour:
        if (item) {
            item->setFrozen(true);
            item->fillColor(m_colour);
        }
        m_appliedType = Colour;
        break;
    case Picture:
    case Video: {
        const QString& path = type == Picture ? m_picturePath : m_videoPath;
        if (item && !path.isEmpty()) {
            item->setFrozen(false);
            item->setPath(path, true);
        }
        m_appliedType = type;
        break;
    }
    default:
        startScreenCapture();
        break;
    }
}

void DispBackgroundBox::selectType(int type)
{
    if (m_typeList) {
        // The list's own signal runs the handler when the index changes.
        m_typeList->setCurrentIndex(type);
        return;
    }
    if (type != m_listType)
        changeBackgroundType(type);
}

int DispBackgroundBox::storedType() const
{
    return m_listType == ScreenCapture ? m_appliedType : m_listType;
}

void DispBackgroundBox::onColourChosen(const QColor& colour)
{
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
    if (m_pictureField)
        m_pictureField->setText(m_picturePath);
    if (m_videoField)
        m_videoField->setText(m_videoPath);
}

// ---------------------------------------------------------------- picture and video files

void DispBackgroundBox::selectFile()
{
    const int page = m_listType;
    if (!isMediaType(page))
        return;
    const QString file = m_dialogs->openFileName(classText(kDialogCaption), m_lastFolder,
                                                 classText(page == Picture ? kPictureFilter : kVideoFilter));
    if (file.isEmpty())
        return;
    const QFileInfo chosen(file);
    (page == Picture ? m_picturePath : m_videoPath) = file;
    m_lastFolder = chosen.absolutePath();

    DispImageWidget* item = backgroundItem();
    if (!item)
        return;
    // The width and height of the folder's name are the panel's own, whatever the turn.
    const QString folder = ThemeFolders::resolutionFolder(m_panelWidth, m_panelHeight);
    QDir().mkpath(folder);
    ClipRequest request;
    request.canvas = scene();
    request.item = item;
    request.type = page;
    request.source = file;
    request.output = folder + QStringLiteral("/bg_") + chosen.fileName();
    request.size = turnedPanelSize();
    m_pendingClip = request;
    openClippingDialog(request);
}

void DispBackgroundBox::onBackgroundPathUpdated(int imageType, const QString& path)
{
    DebugLog::write(QStringLiteral("type: ") + QString::number(imageType));
    if (imageType != 0)
        return;
    const ClipRequest request = m_pendingClip;
    m_pendingClip = ClipRequest();
    // The answer belongs to the canvas that asked; a canvas gone meanwhile takes nothing.
    if (!request.canvas) {
        DebugLog::write(QStringLiteral("DispBackgroundBox: answer without a canvas, ignored: ") + path);
        return;
    }
    if (request.canvas == scene()) {
        (request.type == Picture ? m_picturePath : m_videoPath) = path;
        showPaths();
    } else {
        (request.type == Picture ? request.canvas->backgroundPicture : request.canvas->backgroundVideo) = path;
    }
    DispImageWidget* item = request.item;
    if (item && item->scene() == request.canvas) {
        item->setFrozen(false);
        DebugLog::write(QStringLiteral("path: ") + path);
        item->resetPath(path);
    }
}

// ---------------------------------------------------------------- screen capture

void DispBackgroundBox::startScreenCapture()
{
    const QSize area = turnedPanelSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect geometry = screen->geometry();
        if (geometry.width() < area.width() || geometry.height() < area.height()) {
            m_dialogs->warning(classText(kWarningTitle), classText(kScreenTooSmall));
            return;
        }
    }
    if (!m_screenshots->grabsWork()) {
        showCaptureFailure(kCaptureNotAvailable);
        return;
    }
    emit hideMainWindow(false);
    QPointer<DispBackgroundBox> self(this);
    QWidget* window = m_screenshots->makeWindow(
        area,
        [self](const QPixmap& picture) {
            if (self)
                self->onAreaSelected(picture);
        },
        [self] {
            if (self)
                self->onCaptureCancelled();
        });
    if (!window) {
        emit hideMainWindow(true);
        showCaptureFailure(kCaptureNotAvailable);
        return;
    }
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_captureWindow = window;
    window->showFullScreen();
}

void DispBackgroundBox::showCaptureFailure(const char* text)
{
    m_dialogs->warning(classText(kWarningTitle), classText(text));
    selectType(m_appliedType);
}

void DispBackgroundBox::onAreaSelected(const QPixmap& pixmap)
{
    emit hideMainWindow(true);
    m_captured = pixmap;
    m_confirm->show();
}

void DispBackgroundBox::onCaptureCancelled()
{
    emit hideMainWindow(true);
    selectType(m_appliedType);
    if (m_captureWindow)
        m_captureWindow->deleteLater();
}

void DispBackgroundBox::saveScreenshot()
{
    m_confirm->hide();
    const QString folder = ThemeFolders::resolutionFolder(m_panelWidth, m_panelHeight);
    const QString path = folder + QLatin1Char('/') + QString::fromLatin1(kScreenshotName);
    QSaveFile file(path);
    const bool written = !m_captured.isNull() && QDir().mkpath(folder) && file.open(QIODevice::WriteOnly)
                         && m_captured.save(&file, "png", 90) && file.commit();
    if (!written) {
        DebugLog::write(QStringLiteral("DispBackgroundBox: cannot write ") + path + QStringLiteral(": ")
                        + file.errorString());
        showCaptureFailure(kScreenshotNotSaved);
        return;
    }
    m_picturePath = path;
    if (m_pictureField)
        m_pictureField->setText(path);
    if (m_listType == Picture)
        changeBackgroundType(Picture);
    else
        selectType(Picture);
    emit updateTheme();
}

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
    selectType(loadableType(newScene->backgroundType));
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
    const QString copy = ThemeNames::mediaPath(ThemeNames::themeFolderFor(themePath), QFileInfo(path).fileName());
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

QByteArray DispBackgroundBox::saveData(const QString& resFolder)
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
        const QString name = QFileInfo(source).fileName();
        const QString target = resFolder + QLatin1Char('/') + name;
        // A source gone since the last save (the resolution folder is cleared after a
        // theme is written): the copy in "res" is all that is left and stays.
        const bool keptCopy = !QFileInfo(source).isFile() && QFileInfo(target).isFile();
        if (!keptCopy) {
            const ThemeMediaCopy::Result copy = ThemeMediaCopy::copyInto(source, resFolder);
            const bool nothingToCopy = copy.status == ThemeMediaCopy::Status::Refused && !QFileInfo::exists(source);
            if (!copy.ok() && !nothingToCopy) {
                DebugLog::write(QStringLiteral("DispBackgroundBox::saveData: cannot copy ") + source);
                return QByteArray();
            }
        }
        values.fileName = name;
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
    return saveData(context.resFolder);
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

// ---------------------------------------------------------------- clipping dialog

void DispBackgroundBox::connectClippingDialog()
{
    if (m_clippingDialog)
        connect(m_clippingDialog, &DispClippingWidget::updateBackgroundPath, this,
                &DispBackgroundBox::onBackgroundPathUpdated);
}

void DispBackgroundBox::openClippingDialog(const ClipRequest& request)
{
    if (!m_clippingDialog)
        return;
    // Image type 0: the background panel asks. The dialog stops the item's decoder while it
    // renders; the answer reopens it.
    m_clippingDialog->setSource(0, request.item ? request.item->decoder() : nullptr, request.source, request.output,
                                request.size.width(), request.size.height());
    m_clippingDialog->show();
}

// ---------------------------------------------------------------- read by tests

int DispBackgroundBox::listType() const { return m_listType; }
int DispBackgroundBox::appliedType() const { return m_appliedType; }
QColor DispBackgroundBox::colour() const { return m_colour; }
QString DispBackgroundBox::picturePath() const { return m_picturePath; }
QString DispBackgroundBox::videoPath() const { return m_videoPath; }
QString DispBackgroundBox::lastFolder() const { return m_lastFolder; }
DispBackgroundBox::ClipRequest DispBackgroundBox::pendingClip() const { return m_pendingClip; }
QPushButton* DispBackgroundBox::headerButton() const { return m_headerButton; }
QComboBox* DispBackgroundBox::typeList() const { return m_typeList; }
QTabWidget* DispBackgroundBox::typePages() const { return m_typePages; }
DispColorSelectButton* DispBackgroundBox::colourButton() const { return m_colourButton; }
QLineEdit* DispBackgroundBox::pictureField() const { return m_pictureField; }
QLineEdit* DispBackgroundBox::videoField() const { return m_videoField; }
QToolButton* DispBackgroundBox::pictureSelectButton() const { return m_pictureSelect; }
QToolButton* DispBackgroundBox::videoSelectButton() const { return m_videoSelect; }
QWidget* DispBackgroundBox::confirmWindow() const { return m_confirm.get(); }
QToolButton* DispBackgroundBox::confirmYesButton() const { return m_yes; }
QToolButton* DispBackgroundBox::confirmNoButton() const { return m_no; }
QLabel* DispBackgroundBox::headerTitle() const { return m_title; }
