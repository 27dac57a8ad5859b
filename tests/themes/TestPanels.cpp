/*
 * Writes and reads four kinds of theme section, moving values between canvas items or plain fields
 * and section bytes. Saving gathers live state, copies any media into the context's res folder
 * first, and returns the finished section, or an empty array when a copy fails. Loading expects
 * clearForLoad() first: the text and icon panels then start from empty lists, and the background
 * panel has an item to fill. Items are held through QPointer, so one deleted elsewhere reads as
 * null instead of dangling. Loads are also noted in a shared log, which shows their order.
 */
#include "TestPanels.h"

#include "BackgroundSection.h"
#include "CaptureSection.h"
#include "DispScene.h"
#include "DispTextWidget.h"
#include "ItemSectionHead.h"
#include "ThemeMediaCopy.h"
#include "ThemeNames.h"
#include "ThemeSectionReader.h"
#include "ThemeSectionTag.h"
#include "ThemeSectionWriter.h"

#include <QFileInfo>
#include <QTextDocument>
#include <QWidget>

// Sizes the embedded widget and the item alike, so a new item reports 16 by 16 when the icon panel
// saves its size.
TestMediaItem::TestMediaItem(const QString& name)
{
    setObjectName(name);
    proxy()->widget()->resize(QSize(16, 16));
    resize(QSize(16, 16));
}

TestPanelBase::TestPanelBase(DispScene* scene, QStringList* log)
    : m_scene(scene)
    , m_log(log)
{
}

void TestPanelBase::stopMedia()
{
    ++stopMediaCalls;
}

// Only stores the index; the background panel writes it into its section at the next save.
void TestPanelBase::setRotation(int index)
{
    rotation = index;
}

// The log is optional: with a null pointer the line is dropped.
void TestPanelBase::note(const QString& line) const
{
    if (m_log)
        m_log->append(line);
}

// ---------------------------------------------------------------- 129

int TestTextPanel::sectionTag() const
{
    return ThemeSectionTag::kCustomText;
}

// The head's count comes from the same filtered list the loop walks, so it matches the records
// that follow. The field order and types must stay in step with loadSection(); the effect goes out
// as qint32 so its width in the stream is fixed.
QByteArray TestTextPanel::saveSection(const ThemeSaveContext&)
{
    ThemeSectionWriter section(sectionTag());
    const QList<DispTextWidget*> present = items();
    ItemSectionHead{enabled, present.size()}.write(section);
    QDataStream& out = section.stream();
    for (DispTextWidget* item : present) {
        out << item->objectName() << item->pos() << item->defaultTextColor() << item->font()
            << item->toPlainText() << item->opacity() << qint32(item->effect());
    }
    return section.finish();
}

void TestTextPanel::loadSection(const QByteArray& payload, const ThemeLoadContext&)
{
    note(QStringLiteral("load 129"));
    ThemeSectionReader reader(payload);
    const ItemSectionHead head = ItemSectionHead::read(reader, sectionTag());
    QDataStream& in = reader.stream();
    for (int i = 0; i < head.count; ++i) {
        QString name;
        QPointF pos;
        QColor colour;
        QFont font;
        QString text;
        double opacity = 1.0;
        qint32 effect = 0;
        in >> name >> pos >> colour >> font >> text >> opacity >> effect;
        // A record cut short leaves some values unread, so it is dropped and reading ends; items
        // from earlier records stay.
        if (!reader.ok())
            break;
        // Checked only after the whole record is read, so skipping a foreign name leaves the
        // stream at the start of the next record.
        if (!name.startsWith(QLatin1String("text_")))
            continue;
        DispTextWidget* item = addItem(text, pos);
        item->setObjectName(name);
        item->setDefaultTextColor(colour);
        item->setFont(font);
        item->setOpacity(opacity);
        item->setEffect(effect);
    }
    enabled = head.enabled;
}

// Forgets the items but neither deletes them nor takes them off the scene. Without this, a load
// would append to the old list and the next save could write both sets.
void TestTextPanel::clearForLoad()
{
    m_items.clear();
}

DispTextWidget* TestTextPanel::addItem(const QString& text, const QPointF& pos)
{
    DispTextWidget* item = m_scene->addTextWidget(QString(), pos);
    // Set as plain text to match toPlainText(), which is what saving writes.
    item->setPlainText(text);
    m_items.append(item);
    return item;
}

// Leaves out items that were deleted (null) and those still alive but taken off their scene, so
// neither gets saved.
QList<DispTextWidget*> TestTextPanel::items() const
{
    QList<DispTextWidget*> present;
    for (const QPointer<DispTextWidget>& item : m_items) {
        if (item && item->scene())
            present.append(item);
    }
    return present;
}

// ---------------------------------------------------------------- 132

int TestIconPanel::sectionTag() const
{
    return ThemeSectionTag::kIcons;
}

// Each icon's media is copied before its record is written, and the record holds the bare file
// name, not a path. A failed copy gives up the whole section; icons handled before it already
// point at their copies.
QByteArray TestIconPanel::saveSection(const ThemeSaveContext& context)
{
    ThemeSectionWriter section(sectionTag());
    const QList<TestMediaItem*> present = items();
    ItemSectionHead{true, present.size()}.write(section);
    QDataStream& out = section.stream();
    for (TestMediaItem* item : present) {
        const ThemeMediaCopy::Result copy = ThemeMediaCopy::copyInto(item->mediaPath, context.resFolder);
        if (!copy.ok()) {
            if (context.failureReason)
                *context.failureReason = copy.error;
            return QByteArray();
        }
        // From here the item uses the copy, which is what lets themeMoved() find it under the
        // built folder later.
        item->mediaPath = copy.target;
        if (duringSave)
            duringSave();
        out << item->objectName() << item->pos() << item->size().toSize() << item->opacity()
            << QFileInfo(copy.target).fileName();
    }
    return section.finish();
}

void TestIconPanel::loadSection(const QByteArray& payload, const ThemeLoadContext& context)
{
    note(QStringLiteral("load 132"));
    ThemeSectionReader reader(payload);
    const ItemSectionHead head = ItemSectionHead::read(reader, sectionTag());
    QDataStream& in = reader.stream();
    for (int i = 0; i < head.count; ++i) {
        QString name;
        QPointF pos;
        QSize size;
        double opacity = 1.0;
        QString fileName;
        in >> name >> pos >> size >> opacity >> fileName;
        if (!reader.ok())
            break;
        if (!name.startsWith(QLatin1String("image_ico")))
            continue;
        // addItem() gives a numbered name, which the saved one then replaces.
        TestMediaItem* item = addItem(ThemeNames::mediaPath(context.themeFolder, fileName), pos);
        item->setObjectName(name);
        item->setOpacity(opacity);
    }
}

// Repoints icons after their folder moved. With "/t/a.tmp" moved to "/t/a", "/t/a.tmp/res/x.png"
// loses its 9-character prefix and becomes "/t/a/res/x.png". The slash in the prefix keeps a
// sibling such as "/t/a.tmp2" from matching.
void TestIconPanel::themeMoved(const QString& builtFolder, const QString& themeFolder)
{
    const QString builtPrefix = builtFolder + QLatin1Char('/');
    for (TestMediaItem* item : items()) {
        if (item->mediaPath.startsWith(builtPrefix))
            item->mediaPath = themeFolder + QLatin1Char('/') + item->mediaPath.mid(builtPrefix.size());
    }
}

void TestIconPanel::clearForLoad()
{
    m_items.clear();
}

QStringList TestIconPanel::mediaInUse() const
{
    QStringList paths;
    for (TestMediaItem* item : items())
        paths << item->mediaPath;
    return paths;
}

TestMediaItem* TestIconPanel::addItem(const QString& mediaPath, const QPointF& pos)
{
    // The number counts list entries, deleted items included: after three additions and one
    // deletion the next is image_ico_3. The prefix is the one loadSection() accepts.
    auto* item = new TestMediaItem(QStringLiteral("image_ico_%1").arg(m_items.size()));
    item->mediaPath = mediaPath;
    m_scene->addItem(item);
    item->setPos(pos);
    m_items.append(item);
    return item;
}

QList<TestMediaItem*> TestIconPanel::items() const
{
    QList<TestMediaItem*> present;
    for (const QPointer<TestMediaItem>& item : m_items) {
        if (item && item->scene())
            present.append(item);
    }
    return present;
}

// ---------------------------------------------------------------- 144

int TestBackgroundPanel::sectionTag() const
{
    return ThemeSectionTag::kBackground;
}

// Media is copied only for a picture or video with a source; otherwise the file name stays unset.
// Unlike the icons, source keeps its old path here, and themeSavedAsNew() redirects it. A missing
// item is saved as not visible.
QByteArray TestBackgroundPanel::saveSection(const ThemeSaveContext& context)
{
    BackgroundSection values;
    values.type = type;
    values.colour = colour;
    // The rotation is -1 until setRotation() is called, and is then written as 0.
    values.rotation = rotation < 0 ? 0 : rotation;
    values.visible = m_item && m_item->isVisible();
    if ((type == BackgroundSection::Picture || type == BackgroundSection::Video) && !source.isEmpty()) {
        const ThemeMediaCopy::Result copy = ThemeMediaCopy::copyInto(source, context.resFolder);
        if (!copy.ok()) {
            if (context.failureReason)
                *context.failureReason = copy.error;
            return QByteArray();
        }
        values.fileName = QFileInfo(copy.target).fileName();
    }
    return values.toSection();
}

void TestBackgroundPanel::loadSection(const QByteArray& payload, const ThemeLoadContext& context)
{
    note(QStringLiteral("load 144"));
    const BackgroundSection values = BackgroundSection::fromPayload(payload);
    type = values.type;
    colour = values.colour;
    // Kept apart from rotation, so loading does not change what the next save writes.
    loadedRotation = context.rotation;
    source = (type == BackgroundSection::Picture || type == BackgroundSection::Video)
                 ? ThemeNames::mediaPath(context.themeFolder, values.fileName)
                 : QString();
    // Without an item the visibility is lost, which is why clearForLoad() makes sure of one
    // beforehand.
    if (m_item) {
        m_item->setVisible(values.visible);
        m_item->mediaPath = source;
    }
}

void TestBackgroundPanel::clearForLoad()
{
    ensureItem();
}

// Reuses the item only while it sits on the current scene. After setEditedScene() switches canvas,
// a new one is made there and the old one is no longer tracked.
void TestBackgroundPanel::ensureItem()
{
    if (m_item && m_item->scene() == m_scene)
        return;
    m_item = new TestMediaItem(QStringLiteral("image_background"));
    m_scene->addItem(m_item);
    // Below the default of 0, so it is drawn behind items left at that value.
    m_item->setZValue(-1);
}

// Keeps only the file name of source and rebuilds the path in the new theme's folder; the item
// must follow, since mediaInUse() reports both paths.
void TestBackgroundPanel::themeSavedAsNew(const QString& base)
{
    if (source.isEmpty())
        return;
    source = ThemeNames::mediaPath(ThemeNames::themeFolderFor(base), QFileInfo(source).fileName());
    if (m_item)
        m_item->mediaPath = source;
}

// After a load, source and the item hold the same path, so the list may name it twice.
QStringList TestBackgroundPanel::mediaInUse() const
{
    QStringList paths = otherCanvasMedia;
    if (!source.isEmpty())
        paths << source;
    if (m_item && !m_item->mediaPath.isEmpty())
        paths << m_item->mediaPath;
    return paths;
}

TestMediaItem* TestBackgroundPanel::item() const
{
    return m_item;
}

// ---------------------------------------------------------------- 145

int TestCapturePanel::sectionTag() const
{
    return ThemeSectionTag::kCapture;
}

QByteArray TestCapturePanel::saveSection(const ThemeSaveContext&)
{
    // Runs before the fields are read, so anything it changes in them still reaches the section.
    if (duringSave)
        duringSave();
    CaptureSection values;
    values.showFrame = showFrame;
    values.x = area.x();
    values.y = area.y();
    values.width = area.width();
    values.height = area.height();
    values.visible = visible;
    return values.toSection();
}

// Works on plain fields alone: no canvas item is created or needed.
void TestCapturePanel::loadSection(const QByteArray& payload, const ThemeLoadContext&)
{
    note(QStringLiteral("load 145"));
    const CaptureSection values = CaptureSection::fromPayload(payload);
    showFrame = values.showFrame;
    area = QRect(values.x, values.y, values.width, values.height);
    visible = values.visible;
}
