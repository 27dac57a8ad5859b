// Themes through the home page's own panels, whichever exist: a theme with one item of
// each kind loads and saves byte for byte, a section no panel reads stays in its place,
// and a theme whose media files went missing still saves.
#include "HomePageRig.h"

#include "AppPaths.h"
#include "BaseInfoConfig.h"
#include "DispIconBox.h"
#include "DispItemPanel.h"
#include "EditorPanelTraits.h"
#include "TestBytes.h"
#include "ThemeFileReader.h"
#include "ThemeFolders.h"
#include "ThemeSectionProvider.h"
#include "ThemeSectionTag.h"
#include "ThumbnailCache.h"

#include <QDir>
#include <QFile>
#include <QGraphicsObject>
#include <QImage>
#include <QtTest>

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

private:
    // One item on every item panel, each moved and faded a little; the icon plays picture.
    void addOneOfEach(const QString& picture);
    QList<int> providerTags() const;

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
    QVERIFY(QDir().mkpath(folder));
    const QString picture = folder + QStringLiteral("/icon_pic.png");
    QImage image(24, 16, QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    QVERIFY(image.save(picture, "PNG"));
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

QTEST_MAIN(ThemeRoundTripTest)
#include "ThemeRoundTripTest.moc"
