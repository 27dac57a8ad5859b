// Themes through the home page's own panels, whichever exist: a theme with one item of
// each kind loads and saves byte for byte, a section no panel reads stays in its place,
// a theme whose media files went missing still saves, and a theme loaded after a restart
// shows every item where it was saved and as it was drawn.
#include "HomePageRig.h"

#include "AppPaths.h"
#include "BaseInfoConfig.h"
#include "DispBackgroundBox.h"
#include "DispCaptureBox.h"
#include "DispClippingWidget.h"
#include "DispCustomTextBox.h"
#include "DispFontSelectButton.h"
#include "DispIconBox.h"
#include "DispScene.h"
#include "DispTextWidget.h"
#include "DispItemPanel.h"
#include "EditorPanelTraits.h"
#include "TestBytes.h"
#include "ThemeFileReader.h"
#include "ThemeFolders.h"
#include "ThemeSectionProvider.h"
#include "StackingOrder.h"
#include "ThemeSectionTag.h"
#include "ThumbnailCache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsObject>
#include <QImage>
#include <QComboBox>
#include <QFontDatabase>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QtTest>

#include <algorithm>

namespace {

constexpr EditorPanelKind kKinds[] = {EditorPanelKind::Background, EditorPanelKind::CustomText,
                                      EditorPanelKind::SystemInfo, EditorPanelKind::DateTime,
                                      EditorPanelKind::Icon,       EditorPanelKind::Arc,
                                      EditorPanelKind::Bar,        EditorPanelKind::Capture};

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A picture of one colour, made at path; empty when it could not be written.
QString pictureAt(const QString& path, const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && image.save(path, "PNG") ? path : QString();
}

// A picture of one colour for an icon, made in folder; empty when it could not be written.
QString iconPicture(const QString& folder, const QSize& size, const QColor& colour)
{
    return pictureAt(folder + QStringLiteral("/icon_pic.png"), size, colour);
}

// The items as drawn with nothing selected, over white: without the backdrop, which a
// new editor shows otherwise than a loaded colour background.
QImage drawnCanvas(DispScene* canvas)
{
    canvas->clearSelection();
    QList<QGraphicsItem*> hidden;
    for (const char* name : {"image_background", DispCaptureBox::kCaptureItemName}) {
        QGraphicsObject* backdrop = canvas->findItem(QString::fromLatin1(name));
        if (backdrop && backdrop->isVisible()) {
            backdrop->hide();
            hidden << backdrop;
        }
    }
    QImage image(canvas->sceneRect().size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    canvas->render(&painter, QRectF(image.rect()), canvas->sceneRect());
    for (QGraphicsItem* backdrop : hidden)
        backdrop->show();
    return image;
}

// Every item's place on the canvas by its object name (a pair's two items by their own).
QMap<QString, QPointF> placesOn(const DispScene* canvas)
{
    QMap<QString, QPointF> places;
    for (QGraphicsItem* item : canvas->items()) {
        if (QGraphicsObject* object = item->toGraphicsObject(); object && !item->parentItem())
            places.insert(object->objectName(), item->pos());
    }
    return places;
}

// The free text's looks the user picks: fonts as the font dialog hands them (in points).
enum TextLook { PlainText, ItalicScrollingLeft, OtherFont, ShortText };

// A place that stands for the farthest the item may go: its box on the canvas's right
// and bottom edges.
const QPointF kFarCorner(-1, -1);

// The items of the six item panels from the bottom of the stack up, by name (the
// background and capture area stand beneath them by their z value).
QStringList themeItemsBottomUp(const DispScene* canvas)
{
    QStringList names;
    for (QGraphicsItem* item : StackingOrder::bottommostFirst(*canvas)) {
        QGraphicsObject* object = item->toGraphicsObject();
        if (!object || item->parentItem() || item->zValue() < 0)
            continue;
        names << object->objectName();
    }
    return names;
}

QList<int> tagsOf(const QByteArray& bytes)
{
    QList<int> tags;
    for (const ThemeSectionBlock& block : ThemeFileReader::parse(bytes).sections)
        tags << block.tag;
    return tags;
}

} // namespace

class ThemeRoundTripTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everySectionLoadsAndSavesTheSameBytes();
    void itemsKeepTheirStackingOrder();
    void itemsComeBackWhereTheyWereAfterARestart_data();
    void itemsComeBackWhereTheyWereAfterARestart();
    void anIconAndTheBackgroundOfOneFileNameKeepTheirOwnCopies_data();
    void anIconAndTheBackgroundOfOneFileNameKeepTheirOwnCopies();

private:
    // One item on every item panel, each moved and faded a little; the icon plays picture.
    void addOneOfEach(const QString& picture);
    QList<int> providerTags() const;
    // A new icon that plays picture.
    void addIcon(const QString& picture);
    // The background shows picture, as the clipping dialog hands back a file when closed.
    void chooseBackground(const QString& picture);

    std::unique_ptr<HomePageRig> mRig;
};

void ThemeRoundTripTest::initTestCase()
{
    AppPaths::init();
}

void ThemeRoundTripTest::init()
{
    ThumbnailCache::clear();
    QFile::remove(BaseInfoConfig().filePath());
    QDir(ThemeFolders::themesRoot()).removeRecursively();
    mRig = std::make_unique<HomePageRig>();
}

void ThemeRoundTripTest::cleanup()
{
    mRig.reset();
}

void ThemeRoundTripTest::addOneOfEach(const QString& picture)
{
    int step = 1;
    for (EditorPanelKind kind : kKinds) {
        auto* panel = qobject_cast<DispItemPanel*>(mRig->home->editorPanel(kind));
        if (!panel)
            continue;
        panel->createNewItemBox();
        QVERIFY(panel->itemCount() == 1);
        QGraphicsObject* item = panel->entryAt(0).item.data();
        QVERIFY(item);
        item->setPos(item->pos() + QPointF(3.5 * step, 2.25 * step));
        item->setOpacity(0.05 * step);
        ++step;
        if (auto* icons = qobject_cast<DispIconBox*>(panel)) {
            icons->setFileChooser([picture](const QString&, const QString&, const QString&) { return picture; });
            icons->selectFile();
        }
    }
}

void ThemeRoundTripTest::addIcon(const QString& picture)
{
    auto* icons = qobject_cast<DispIconBox*>(mRig->home->editorPanel(EditorPanelKind::Icon));
    QVERIFY(icons);
    icons->createNewItemBox();
    icons->setFileChooser([picture](const QString&, const QString&, const QString&) { return picture; });
    icons->selectFile();
}

void ThemeRoundTripTest::chooseBackground(const QString& picture)
{
    DispBackgroundBox* background = mRig->home->backgroundBox();
    QVERIFY(background);
    background->typeList()->setCurrentIndex(DispBackgroundBox::Picture);
    mRig->dialogs.openAnswer = picture;
    background->selectFile();
    mRig->home->clippingDialog()->hide();
    background->onBackgroundPathUpdated(0, picture);
    QCOMPARE(background->picturePath(), picture);
}

QList<int> ThemeRoundTripTest::providerTags() const
{
    QList<int> tags;
    for (int tag : ThemeSectionTag::kSaveOrder) {
        for (EditorPanelKind kind : kKinds) {
            auto* provider = dynamic_cast<ThemeSectionProvider*>(mRig->home->editorPanel(kind));
            if (provider && provider->sectionTag() == tag)
                tags << tag;
        }
    }
    return tags;
}

void ThemeRoundTripTest::everySectionLoadsAndSavesTheSameBytes()
{
    QVERIFY(mRig->attachDisplay(7, 480, 320));
    const QString folder = ThemeFolders::themesRoot() + QStringLiteral("/roundtrip");
    const QString picture = iconPicture(folder, QSize(24, 16), Qt::magenta);
    QVERIFY(!picture.isEmpty());
    addOneOfEach(picture);

    ThemeLibrary* library = mRig->library;
    const QString base = folder + QStringLiteral("/all");
    const QString themeFile = folder + QStringLiteral("/theme_all/all.theme");
    QVERIFY(library->saveTheme(base));
    const QByteArray written = contentOf(themeFile);
    // Every panel the page has wrote its section, in the save order.
    QCOMPARE(tagsOf(written), providerTags());
    QVERIFY(providerTags().size() >= 6);

    // Loaded and saved over: the same bytes, and every item came back.
    QVERIFY(library->loadTheme(themeFile));
    for (EditorPanelKind kind : kKinds) {
        if (auto* panel = qobject_cast<DispItemPanel*>(mRig->home->editorPanel(kind)))
            QCOMPARE(panel->itemCount(), 1);
    }
    QVERIFY(library->saveTheme(base));
    QCOMPARE(contentOf(themeFile), written);

    // A section no panel reads (here after the date section) is written back in its place.
    QByteArray withUnknown;
    const QByteArray unknown = TestBytes::section(TestBytes().be32(0x8A).raw("kept as it was").bytes());
    for (const ThemeSectionBlock& block : ThemeFileReader::parse(written).sections) {
        withUnknown += TestBytes::section(block.payload);
        if (block.tag == ThemeSectionTag::kDateTime)
            withUnknown += unknown;
    }
    QVERIFY(writeFile(themeFile, withUnknown));
    QVERIFY(library->loadTheme(themeFile));
    QVERIFY(library->saveTheme(base));
    QCOMPARE(contentOf(themeFile), withUnknown);

    // The icon's picture gone from the theme and from where it came: the theme still
    // saves, naming the picture as before.
    QVERIFY(writeFile(themeFile, written));
    QVERIFY(QFile::remove(folder + QStringLiteral("/theme_all/res/icon_pic.png")));
    QVERIFY(QFile::remove(picture));
    QVERIFY(library->loadTheme(themeFile));
    QVERIFY(library->saveTheme(base));
    QCOMPARE(contentOf(themeFile), written);
}

// One item of each kind, stacked by hand in the opposite order to the one they were made
// in (the Up key on each in turn), saved and loaded again: each stands where it stood
// among the others, across the panels' sections.
void ThemeRoundTripTest::itemsKeepTheirStackingOrder()
{
    QVERIFY(mRig->attachDisplay(7, 480, 320));
    DispScene* canvas = mRig->home->findDevice(QStringLiteral("VXD_7"))->scene;
    const QString folder = ThemeFolders::themesRoot() + QStringLiteral("/stacked");
    const QString picture = iconPicture(folder, QSize(24, 16), Qt::magenta);
    QVERIFY(!picture.isEmpty());
    addOneOfEach(picture);

    const QStringList made = themeItemsBottomUp(canvas);
    QVERIFY(made.size() >= 6);
    QCOMPARE(QSet<QString>(made.begin(), made.end()).size(), made.size());
    QStringList stacked = made;
    std::reverse(stacked.begin(), stacked.end());
    for (const QString& name : stacked) {
        canvas->clearSelection();
        canvas->findItem(name)->setSelected(true);
        for (int step = 0; step < made.size(); ++step)
            canvas->raiseItem();
    }
    QCOMPARE(themeItemsBottomUp(canvas), stacked);

    const QString themeFile = folder + QStringLiteral("/theme_stacked/stacked.theme");
    QVERIFY(mRig->library->saveTheme(folder + QStringLiteral("/stacked")));
    QVERIFY(mRig->library->loadTheme(themeFile));
    QCOMPARE(themeItemsBottomUp(canvas), stacked);
}

void ThemeRoundTripTest::itemsComeBackWhereTheyWereAfterARestart_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("look");
    QTest::addColumn<QPointF>("place");
    QTest::newRow("free text") << int(EditorPanelKind::CustomText) << int(PlainText) << QPointF(121, 77);
    QTest::newRow("free text, italic, scrolling left")
        << int(EditorPanelKind::CustomText) << int(ItalicScrollingLeft) << QPointF(140, 60);
    QTest::newRow("free text, another font") << int(EditorPanelKind::CustomText) << int(OtherFont) << QPointF(90, 200);
    QTest::newRow("short free text in the far corner")
        << int(EditorPanelKind::CustomText) << int(ShortText) << kFarCorner;
    QTest::newRow("italic free text in the far corner")
        << int(EditorPanelKind::CustomText) << int(ItalicScrollingLeft) << kFarCorner;
    QTest::newRow("sensor pair") << int(EditorPanelKind::SystemInfo) << 0 << QPointF(57, 133);
    QTest::newRow("sensor pair in the far corner") << int(EditorPanelKind::SystemInfo) << 0 << kFarCorner;
    QTest::newRow("date") << int(EditorPanelKind::DateTime) << 0 << QPointF(210, 41);
    QTest::newRow("date in the far corner") << int(EditorPanelKind::DateTime) << 0 << kFarCorner;
    QTest::newRow("icon") << int(EditorPanelKind::Icon) << 0 << QPointF(300, 250);
    QTest::newRow("icon in the far corner") << int(EditorPanelKind::Icon) << 0 << kFarCorner;
    QTest::newRow("arc") << int(EditorPanelKind::Arc) << 0 << QPointF(333, 111);
    QTest::newRow("arc in the far corner") << int(EditorPanelKind::Arc) << 0 << kFarCorner;
    QTest::newRow("bar") << int(EditorPanelKind::Bar) << 0 << QPointF(20, 180);
    QTest::newRow("capture area") << int(EditorPanelKind::Capture) << 0 << QPointF(64, 48);
}

// Saved, the program started again and the theme loaded into the new canvas: every item
// at the place it was saved at, the canvas drawn as before.
void ThemeRoundTripTest::itemsComeBackWhereTheyWereAfterARestart()
{
    QFETCH(int, kind);
    QFETCH(int, look);
    QFETCH(QPointF, place);
    const EditorPanelKind panelKind = EditorPanelKind(kind);
    const QString folder = ThemeFolders::themesRoot() + QStringLiteral("/restart");
    const QString picture = iconPicture(folder, QSize(40, 30), Qt::darkCyan);
    QVERIFY(!picture.isEmpty());
    const QString themeFile = folder + QStringLiteral("/theme_kept/kept.theme");

    QVERIFY(mRig->attachDisplay(7, 480, 320));
    DispScene* canvas = mRig->home->findDevice(QStringLiteral("VXD_7"))->scene;
    DispEditorPanel* panel = mRig->home->editorPanel(panelKind);
    QVERIFY(panel);
    if (auto* capture = qobject_cast<DispCaptureBox*>(panel)) {
        capture->xBox()->setValue(int(place.x()));
        capture->yBox()->setValue(int(place.y()));
        capture->widthBox()->setValue(320);
        capture->heightBox()->setValue(240);
    } else {
        auto* items = qobject_cast<DispItemPanel*>(panel);
        QVERIFY(items);
        items->createNewItemBox();
        QCOMPARE(items->itemCount(), 1);
        if (auto* icons = qobject_cast<DispIconBox*>(panel)) {
            icons->setFileChooser([picture](const QString&, const QString&, const QString&) { return picture; });
            icons->selectFile();
        }
        if (auto* texts = qobject_cast<DispCustomTextBox*>(panel)) {
            texts->textField()->setPlainText(look == ShortText ? QStringLiteral("1") : QStringLiteral("Kept in place"));
            if (look == ItalicScrollingLeft || look == OtherFont) {
                const QFont chosen = QFontDatabase().font(
                    QString::fromLatin1(look == OtherFont ? "DejaVu Serif" : "DejaVu Sans"),
                    QString::fromLatin1(look == OtherFont ? "Book" : "Oblique"), look == OtherFont ? 30 : 24);
                emit texts->fontButton()->fontChanged(chosen);
            }
            if (look == ItalicScrollingLeft)
                texts->effectList()->setCurrentIndex(DispTextWidget::EffectScrollLeft);
        }
        // A pair's name item: its value item shows no text before the first reading.
        const PanelEntry& entry = items->entryAt(0);
        QGraphicsObject* item = entry.partner ? entry.partner.data() : entry.item.data();
        if (place == kFarCorner)
            place = QPointF(canvas->width(), canvas->height()) - item->boundingRect().bottomRight();
        item->setPos(place);
        QCOMPARE(item->pos(), place);
    }
    // Scrolling texts start their pass again and go the same way into it, so both
    // canvases are drawn at the same point of the pass.
    const auto restartEffects = [](DispScene* scene) {
        for (DispTextWidget* text : scene->textItems()) {
            text->setEffect(text->effect());
            for (int tick = 0; tick < 40; ++tick)
                text->onEffectTimer();
        }
    };
    // An icon shows its picture once its decoder has delivered it.
    const QPoint insideIcon = (place + QPointF(5, 5)).toPoint();
    if (panelKind == EditorPanelKind::Icon) {
        QTRY_VERIFY_WITH_TIMEOUT(drawnCanvas(canvas).pixelColor(insideIcon) == QColor(Qt::darkCyan), 60000);
    }
    const QMap<QString, QPointF> saved = placesOn(canvas);
    restartEffects(canvas);
    const QImage drawn = drawnCanvas(canvas);
    QVERIFY(mRig->library->saveTheme(folder + QStringLiteral("/kept")));
    QVERIFY(QFile::exists(themeFile));
    const QRect captured = panelKind == EditorPanelKind::Capture
        ? QRect(int(place.x()), int(place.y()), 320, 240) : QRect();

    // The program again, from its start.
    mRig.reset();
    ThumbnailCache::clear();
    mRig = std::make_unique<HomePageRig>();
    QVERIFY(mRig->attachDisplay(7, 480, 320));
    canvas = mRig->home->findDevice(QStringLiteral("VXD_7"))->scene;
    QVERIFY(mRig->library->loadTheme(themeFile));
    if (auto* capture = qobject_cast<DispCaptureBox*>(mRig->home->editorPanel(panelKind))) {
        QCOMPARE(QRect(capture->xBox()->value(), capture->yBox()->value(), capture->widthBox()->value(),
                       capture->heightBox()->value()),
                 captured);
    }
    if (panelKind == EditorPanelKind::Icon) {
        QTRY_VERIFY_WITH_TIMEOUT(drawnCanvas(canvas).pixelColor(insideIcon) == QColor(Qt::darkCyan), 60000);
    }
    const QMap<QString, QPointF> loaded = placesOn(canvas);
    for (auto it = saved.constBegin(); it != saved.constEnd(); ++it) {
        QVERIFY2(loaded.contains(it.key()), qPrintable(it.key()));
        QCOMPARE(loaded.value(it.key()), it.value());
    }
    restartEffects(canvas);
    const QImage again = drawnCanvas(canvas);
    if (again != drawn) {
        drawn.save(QDir::temp().filePath(QStringLiteral("restart_saved.png")));
        again.save(QDir::temp().filePath(QStringLiteral("restart_loaded.png")));
    }
    QVERIFY(again == drawn);
}

QTEST_MAIN(ThemeRoundTripTest)
#include "ThemeRoundTripTest.moc"

// An icon's picture and the background's picture with one file name, from different
// folders: each keeps a copy of its own in "res" and shows it after a load, whether both
// were chosen before the first save (the background saves last and takes a free name)
// or the icon was added to a theme whose "res" holds the background (saved over it, the
// icon's picture takes a free name and the background's copy stays).
void ThemeRoundTripTest::anIconAndTheBackgroundOfOneFileNameKeepTheirOwnCopies_data()
{
    QTest::addColumn<bool>("iconAddedAfterALoad");
    QTest::newRow("both chosen, then saved") << false;
    QTest::newRow("an icon added to a saved theme, saved over it") << true;
}

void ThemeRoundTripTest::anIconAndTheBackgroundOfOneFileNameKeepTheirOwnCopies()
{
    QFETCH(bool, iconAddedAfterALoad);
    QVERIFY(mRig->attachDisplay(7, 480, 320));
    const QString folder = ThemeFolders::themesRoot() + QStringLiteral("/samename");
    const QString iconSource = pictureAt(folder + QStringLiteral("/icons/sea.png"), QSize(24, 16), Qt::red);
    const QString backgroundSource = pictureAt(folder + QStringLiteral("/backgrounds/sea.png"), QSize(48, 32), Qt::blue);
    QVERIFY(!iconSource.isEmpty() && !backgroundSource.isEmpty());
    ThemeLibrary* library = mRig->library;
    const QString base = folder + QStringLiteral("/both");
    const QString themeFile = folder + QStringLiteral("/theme_both/both.theme");

    chooseBackground(backgroundSource);
    if (iconAddedAfterALoad) {
        QVERIFY(library->saveTheme(base));
        QVERIFY(library->loadTheme(themeFile));
    }
    addIcon(iconSource);
    QVERIFY(library->saveTheme(base));
    QCOMPARE(QDir(folder + QStringLiteral("/theme_both/res")).entryList(QDir::Files).size(), 2);

    QVERIFY(library->loadTheme(themeFile));
    auto* icons = qobject_cast<DispIconBox*>(mRig->home->editorPanel(EditorPanelKind::Icon));
    QCOMPARE(icons->itemCount(), 1);
    QCOMPARE(contentOf(icons->entryAt(0).mediaPath), contentOf(iconSource));
    QCOMPARE(contentOf(mRig->home->backgroundBox()->picturePath()), contentOf(backgroundSource));
}
