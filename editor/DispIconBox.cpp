#include "DispIconBox.h"

#include "DebugLog.h"
#include "DispImageWidget.h"
#include "MediaFile.h"
#include "DispScene.h"
#include "IconSectionGroup.h"
#include "ThemeMediaCopy.h"
#include "ThemeMediaNames.h"
#include "ThemeNames.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>
#include <QWidgetAction>

namespace {

constexpr int kPathFieldWidth = 170;
constexpr int kPathFieldHeight = 28;
constexpr int kSliderWidth = 130;

const char* const kDialogCaption = "Open Image";
const char* const kDialogFilter = "Image/Video Files (*.png *.jpg *.bmp *.gif)";

const EditorPanelTraits& iconTraits()
{
    return *EditorPanelTraits::find(EditorPanelKind::Icon);
}

QString pageExtraStyle()
{
    return QStringLiteral("QToolButton{font-size:20px;color:white;}"
                          "QLineEdit{font-size:12px;color:white;background-color:#030303;border:1px solid gray;}");
}

QString defaultChooser(const QString& caption, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(nullptr, caption, folder, filter);
}

// The picture's own size; an animation's first frame; 0 x 0 for a file Qt cannot read.
// The size a chosen picture gives its icon, from the file's header alone: a FIFO would
// block the GUI thread in open() for good, and a header may declare any size, which a full
// read would try to allocate. A picture the image item would not decode gets no size; a
// large one the size it is converted to.
QSize naturalSize(const QString& file)
{
    if (!MediaFile::isRegularFile(file))
        return QSize(0, 0);
    const QSize declared = QImageReader(file).size();
    if (!declared.isValid() || declared.isEmpty() || !MediaFile::decodable(declared))
        return QSize(0, 0);
    return MediaFile::withinBudget(declared, MediaFile::kPicturePixelBudget);
}

// Puts the icon beneath every item of its own z value that it overlaps, so it is drawn
// below the texts, numbers and other icons; items of a lower z value (the background)
// stay beneath it.
void restack(QGraphicsItem* icon)
{
    QGraphicsScene* canvas = icon->scene();
    if (!canvas)
        return;
    bool moved = false;
    const QList<QGraphicsItem*> lowestFirst =
        canvas->items(canvas->itemsBoundingRect(), Qt::IntersectsItemBoundingRect, Qt::AscendingOrder);
    for (QGraphicsItem* item : lowestFirst) {
        if (item == icon)
            break;
        if (item->parentItem() == icon->parentItem()) {
            icon->stackBefore(item);
            moved = true;
        }
    }
    if (moved)
        canvas->update();
}

} // namespace

DispIconBox::DispIconBox(DispScene* scene, DispClippingWidget* clippingDialog, QWidget* parent)
    : DispItemPanel(iconTraits(), scene, parent)
    , m_clippingDialog(clippingDialog)
    , m_chooser(defaultChooser)
    , m_startFolder(QDir::currentPath())
{
    buildPage();
}

void DispIconBox::setFileChooser(FileChooser chooser)
{
    m_chooser = std::move(chooser);
}

QString DispIconBox::startFolder() const
{
    return m_startFolder;
}

// ---------------------------------------------------------------- page

void DispIconBox::buildPage()
{
    QGridLayout* grid = nullptr;
    QWidget* page = PropertyPage::makePage(&grid);
    page->setStyleSheet(PropertyPage::pageStyle(12) + pageExtraStyle());
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 0);
    grid->setColumnStretch(2, 1);
    setPage(page);

    auto addLabel = [&](const char* text, int row, int columnSpan) {
        auto* label = PropertyPage::rowLabel(classText(text));
        m_texts.add(label, text);
        grid->addWidget(label, row, 0, 1, columnSpan);
    };
    addLabel(traits().headerTitle, 0, 3);

    addLabel("Path:", 1, 1);
    m_path = new QLineEdit();
    m_path->setReadOnly(true);
    m_path->setFixedSize(kPathFieldWidth, kPathFieldHeight);
    m_browse = new QToolButton();
    m_browse->setText(QStringLiteral("..."));
    m_browse->setCursor(Qt::ArrowCursor);
    auto* browseAction = new QWidgetAction(m_path);
    browseAction->setDefaultWidget(m_browse);
    m_path->addAction(browseAction, QLineEdit::TrailingPosition);
    grid->addWidget(m_path, 1, 1, 1, 2);

    addLabel("TransParent:", 2, 1);
    m_opacity = PropertyPage::opacityRow(kSliderWidth);
    grid->addWidget(m_opacity.slider, 2, 1);
    grid->addWidget(m_opacity.label, 2, 2);
    grid->setRowStretch(3, 1);

    connect(m_browse, &QToolButton::clicked, this, &DispIconBox::selectFile);
    connect(m_opacity.slider, &QSlider::valueChanged, this, [this](int percent) {
        PropertyPage::showPercent(m_opacity.label, percent);
        if (DispImageWidget* icon = currentIcon())
            icon->setOpacity(percent / 100.0);
    });
}

void DispIconBox::fillPage(const PanelEntry& entry, PageRows rows)
{
    auto* icon = qobject_cast<DispImageWidget*>(entry.item.data());
    if (!icon || !page())
        return;
    if (rows & RowItemPath)
        m_path->setText(icon->path());
    if (rows & RowEntryPath)
        m_path->setText(entry.mediaPath);
    if (rows & RowOpacity)
        PropertyPage::fillOpacity(m_opacity, icon->opacity());
}

void DispIconBox::retranslatePage()
{
    m_texts.retranslate(traits().languageContext);
}

DispImageWidget* DispIconBox::currentIcon()
{
    PanelEntry* entry = currentEntry();
    return entry ? qobject_cast<DispImageWidget*>(entry->item.data()) : nullptr;
}

void DispIconBox::selectFile()
{
    const QString file = m_chooser(classText(kDialogCaption), m_startFolder, classText(kDialogFilter));
    PanelEntry* entry = currentEntry();
    DispImageWidget* icon = currentIcon();
    if (file.isEmpty() || !entry || !icon)
        return;
    m_path->setText(file);
    const QSize size = naturalSize(file);
    icon->setGeometryRect(QRectF(0, 0, size.width(), size.height()));
    icon->setPath(file, true);
    entry->mediaPath = file;
    restack(icon);
}

// ---------------------------------------------------------------- items and threads

QGraphicsObject* DispIconBox::makeItem()
{
    DispScene* canvas = scene();
    return canvas ? canvas->addImageWidget(QStringLiteral("_ico"), QPointF(0, 0)) : nullptr;
}

void DispIconBox::clearThread()
{
    DispScene* canvas = scene();
    if (!canvas)
        return;
    for (DispWidget* item : canvas->iconItems()) {
        auto* icon = qobject_cast<DispImageWidget*>(item);
        if (!icon)
            continue;
        DebugLog::write(QStringLiteral("DispIconBox::clearThread"));
        icon->stopDecoder();
    }
}

void DispIconBox::stopMedia()
{
    clearThread();
}

void DispIconBox::setRotate(int rotation)
{
    m_rotation = rotation;
}

int DispIconBox::rotate() const
{
    return m_rotation;
}

void DispIconBox::setRotation(int index)
{
    setRotate(index);
}

void DispIconBox::setPanelSize(int width, int height)
{
    m_panelSize = QSize(width, height);
}

QSize DispIconBox::panelSize() const
{
    return m_panelSize;
}

QStringList DispIconBox::mediaInUse() const
{
    QStringList paths;
    for (int i = 0; i < itemCount(); ++i) {
        const PanelEntry& entry = entryAt(i);
        if (!entry.mediaPath.isEmpty())
            paths << entry.mediaPath;
        if (auto* icon = qobject_cast<DispImageWidget*>(entry.item.data()); icon && !icon->path().isEmpty())
            paths << icon->path();
    }
    return paths;
}

// ---------------------------------------------------------------- section 132

QString DispIconBox::keptCopy(const QString& mediaPath, const DispImageWidget& icon, const QString& resFolder)
{
    const QString ownName = resFolder + QLatin1Char('/') + QFileInfo(mediaPath).fileName();
    if (ThemeMediaCopy::sameFile(mediaPath, ownName))
        return ownName;
    if (QFileInfo(mediaPath).isFile())
        return QString();
    // The source deleted since the last save: the icon plays the copy, under whichever
    // name that save gave it.
    const QString playing = icon.path();
    const QString inRes = resFolder + QLatin1Char('/') + QFileInfo(playing).fileName();
    if (!playing.isEmpty() && ThemeMediaCopy::sameFile(playing, inRes))
        return inRes;
    return QFileInfo(ownName).isFile() ? ownName : QString();
}

bool DispIconBox::copyMedia(const QString& resFolder, ThemeMediaNames& names, QString* failureReason)
{
    QList<const PanelEntry*> toCopy;
    // Files that lie in "res" already keep their names first: nothing is copied over them.
    for (int i = 0; i < itemCount(); ++i) {
        const PanelEntry& entry = entryAt(i);
        auto* icon = qobject_cast<DispImageWidget*>(entry.item.data());
        if (!icon || entry.mediaPath.isEmpty())
            continue;
        const QString kept = keptCopy(entry.mediaPath, *icon, resFolder);
        if (kept.isEmpty()) {
            toCopy << &entry;
            continue;
        }
        const QString name = QFileInfo(kept).fileName();
        names.keep(name, resFolder);
        m_savedNames.insert(icon, name);
        if (icon->path() != kept)
            icon->setPath(kept, false);
    }
    for (const PanelEntry* entry : qAsConst(toCopy)) {
        auto* icon = qobject_cast<DispImageWidget*>(entry->item.data());
        const QString name = names.nameFor(entry->mediaPath, sectionTag());
        // A name the section could not hold (a hidden file's) is not stored: the icon
        // stays, without a picture.
        m_savedNames.insert(icon, ThemeNames::isSafeName(name) ? name : QString(QLatin1String("")));
        DebugLog::write(QStringLiteral("DispIconBox::saveData source: ") + entry->mediaPath);
        DebugLog::write(QStringLiteral("DispIconBox::saveData target: ") + resFolder + QLatin1Char('/') + name);
        const ThemeMediaCopy::Result copied = ThemeMediaCopy::copyInto(entry->mediaPath, resFolder, name);
        // Nothing to copy (gone, a folder, a link, unreadable): the section keeps the name
        // and the icon shows no picture on load; the rest of the theme is saved.
        if (copied.status == ThemeMediaCopy::Status::Missing || copied.leftOut())
            continue;
        if (!copied.ok()) {
            if (failureReason)
                *failureReason = copied.error;
            return false;
        }
        // The copy replaced the target by a rename: a decoder playing it keeps its file.
        icon->setPath(copied.target, false);
    }
    return true;
}

QByteArray DispIconBox::saveData(const QString& resFolder)
{
    ThemeMediaNames names;
    return saveData(resFolder, names);
}

QByteArray DispIconBox::saveData(const QString& resFolder, ThemeMediaNames& names, QString* failureReason)
{
    m_savedNames.clear();
    const bool copied = copyMedia(resFolder, names, failureReason);
    const QByteArray section = copied ? DispItemPanel::saveData() : QByteArray();
    m_savedNames.clear();
    return section;
}

bool DispIconBox::loadData(const QString& themeFolder, const QByteArray& block)
{
    m_loadFolder = themeFolder;
    const bool whole = DispItemPanel::loadData(block);
    m_loadFolder.clear();
    return whole;
}

QByteArray DispIconBox::saveSection(const ThemeSaveContext& context)
{
    return saveData(context.resFolder, *context.mediaNames, context.failureReason);
}

void DispIconBox::themeMoved(const QString& builtFolder, const QString& themeFolder)
{
    const QString builtPrefix = builtFolder + QLatin1Char('/');
    for (int i = 0; i < itemCount(); ++i) {
        auto* icon = qobject_cast<DispImageWidget*>(entryAt(i).item.data());
        if (icon && icon->path().startsWith(builtPrefix))
            icon->setPath(themeFolder + QLatin1Char('/') + icon->path().mid(builtPrefix.size()), false);
    }
}

void DispIconBox::loadSection(const QByteArray& payload, const ThemeLoadContext& context)
{
    loadData(context.themeFolder, payload);
}

void DispIconBox::writeGroup(QDataStream& out, const PanelEntry& entry) const
{
    IconSectionGroup group;
    if (auto* icon = qobject_cast<DispImageWidget*>(entry.item.data())) {
        group.name = icon->objectName();
        group.position = icon->pos();
        group.size = icon->labelSize();
        group.opacity = icon->opacity();
    }
    group.fileName = m_savedNames.value(entry.item.data(), QFileInfo(entry.mediaPath).fileName());
    group.write(out);
}

std::unique_ptr<SectionGroup> DispIconBox::readGroup(StoredFields& fields) const
{
    return IconSectionGroup::read(fields);
}

void DispIconBox::applyGroup(const SectionGroup& stored, PanelEntry& entry)
{
    const auto& group = static_cast<const IconSectionGroup&>(stored);
    auto* icon = qobject_cast<DispImageWidget*>(entry.item.data());
    if (!icon)
        return;
    // Only an icon's own name: another kind's would send the item into that kind's
    // finders, and out of reach of the decoder stops.
    if (acceptsItemName(group.name))
        icon->setObjectName(group.name);
    else
        DebugLog::write(QStringLiteral("DispIconBox: stored name refused: ") + group.name);
    icon->setPos(group.position);
    icon->setOpacity(group.opacity);
    // A name with a folder in it would reach outside the theme: no picture then.
    entry.mediaPath = ThemeNames::mediaPath(m_loadFolder, group.fileName);
    DebugLog::write(QStringLiteral("load: %1 x %2").arg(group.size.width()).arg(group.size.height()));
    icon->setGeometryRect(QRectF(0, 0, group.size.width(), group.size.height()));
    if (!entry.mediaPath.isEmpty())
        icon->setPath(entry.mediaPath, true);
    restack(icon);
}

// ---------------------------------------------------------------- controls

QLineEdit* DispIconBox::pathField() const { return m_path; }
QToolButton* DispIconBox::browseButton() const { return m_browse; }
QSlider* DispIconBox::opacitySlider() const { return m_opacity.slider; }
QLabel* DispIconBox::opacityLabel() const { return m_opacity.label; }
