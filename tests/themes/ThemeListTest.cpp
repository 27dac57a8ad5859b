// The theme lists: which folders are listed, thumbnails for colour, picture and video
// backgrounds with the shared cache, double click, context menu and delete; and the
// video thumbnail decoder on its own.
#include "BackgroundSection.h"
#include "DebugLog.h"
#include "DispThemeList.h"
#include "FakeThemeDialogs.h"
#include "MediaFixtures.h"
#include "ThemeFolders.h"
#include "ThumbnailCache.h"
#include "VideoThumbnail.h"
#include "WriteFailures.h"

#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QSet>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {

// Resolves against the source tree, not the build folder. With TREVKA_SOURCE_DIR unset the path
// starts at "/tests/data/themes/", so copying a fixture fails.
QString fixture(const QString& name)
{
    return qEnvironmentVariable("TREVKA_SOURCE_DIR") + QStringLiteral("/tests/data/themes/") + name;
}

// A theme folder theme_<name> holding <name>.theme with one background section.
QString writeTheme(const QString& listFolder, const QString& name, int type, const QColor& colour,
                   const QString& mediaFile = QString())
{
    const QString folder = listFolder + QStringLiteral("/theme_") + name;
    // Also creates listFolder and its parents where missing, and leaves res ready, so that a
    // caller can write the media file after the theme file that names it.
    QDir().mkpath(folder + QStringLiteral("/res"));
    BackgroundSection background;
    background.type = type;
    background.colour = colour;
    background.visible = true;
    background.fileName = mediaFile;
    // The name is used whole in both folder and file: "a.b" gives theme_a.b/a.b.theme. Callers
    // take the absolutePath() of the returned file to reach res beside it.
    const QString themeFile = folder + QLatin1Char('/') + name + QStringLiteral(".theme");
    QFile file(themeFile);
    file.open(QIODevice::WriteOnly);
    file.write(background.toSection());
    return themeFile;
}

// The picture is 40 x 20, twice as wide as high. That differs from the 3:2 aspect of a 480 x 320
// list, so a thumbnail's size shows which aspect was used.
void writePicture(const QString& path, const QColor& colour, const char* format = "PNG")
{
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(colour);
    image.save(path, format);
}

// Hands back the pixmap rather than an image because the reload test compares cacheKey(), an
// identity that a conversion to QImage would lose.
QPixmap thumbnailPixmapOf(const DispThemeList& list, const QString& name)
{
    for (int row = 0; row < list.view()->count(); ++row) {
        QListWidgetItem* item = list.view()->item(row);
        if (item->text() != name)
            continue;
        // Asking for a size the icon itself reports avoids choosing one here, which could hide the
        // true thumbnail size. An icon without a picture reports no sizes and gives a null pixmap.
        const QList<QSize> sizes = item->icon().availableSizes();
        return sizes.isEmpty() ? QPixmap() : item->icon().pixmap(sizes.first());
    }
    return QPixmap();
}

// The same lookup as thumbnailPixmapOf, converted for reading pixels. A null image means either
// that no item has this name or that the item has no picture, so tests that need to tell these
// apart also check the view's count.
QImage thumbnailOf(const DispThemeList& list, const QString& name)
{
    for (int row = 0; row < list.view()->count(); ++row) {
        QListWidgetItem* item = list.view()->item(row);
        if (item->text() != name)
            continue;
        const QList<QSize> sizes = item->icon().availableSizes();
        return sizes.isEmpty() ? QImage() : item->icon().pixmap(sizes.first()).toImage();
    }
    return QImage();
}

// Compares red, green and blue separately and ignores alpha. With a tolerance of 40, (30, 230, 20)
// is near (0, 255, 0), the differences being 30, 25 and 20; with the default of 24 it is not.
// Needed where scaling or lossy decoding may shift a colour.
bool near(const QColor& a, const QColor& b, int tolerance = 24)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

// A set keeps the tests independent of the order in which folders are listed. It would also hide a
// theme listed twice, which is why counts are checked separately in places.
QSet<QString> namesOf(const DispThemeList& list)
{
    QSet<QString> names;
    for (const ThemeEntry& entry : list.entries())
        names << entry.name;
    return names;
}

// For folders outside the themes root, which init() does not clear: what an earlier run left in
// the temporary folder must not be listed or mistaken for a result.
QString freshFolder(const QString& path)
{
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

} // namespace

// QtTest runs each private slot as a test, except init(), which runs before every test, and the
// _data slots, which supply rows to the test they are named after. Tests share the themes root on
// disk and the static thumbnail cache, so each relies on init() for a clean start and not on the
// order of the slots.
class ThemeListTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void listsOnlyThemeFoldersWithTheirFile();
    void colourThumbnailsTakeTheListAspect();
    void reloadDrawsTheColourThumbnailItHad();
    void pictureThumbnails();
    void videoThumbnails_data();
    void videoThumbnails();
    void missingVideoIsAnEntryWithoutAnItem();
    void thumbnailsOpenOnlyRegularFiles();
    void themeFilesOfZerosAreListed();
    void pictureThumbnailsWithinThePixelBudget_data();
    void pictureThumbnailsWithinThePixelBudget();
    void cacheKeepsAThumbnailUntilTheListIsCleared();
    void doubleClickAsksToApply();
    void contextMenuOnlyOverTheCurrentItem();
    void menuFollowsALanguageSwitch();
    void deleteStopsAtTheThemesRoot();
    void deleteRefusesTheOpenTheme();
    void deleteFollowsNoLinks();
    void deleteKeepsWhatCannotBeRemoved();
    void videoDecoderUsesOneStream();
    void videoDecoderFailuresGiveNoPicture();

private:
    QString m_official;
    QString m_personal;
    // Every list is built with this scene. The lists are locals of the tests, so the scene
    // outlives them.
    QGraphicsScene m_scene;
};

// Runs before every data row too, not just once per test function.
void ThemeListTest::init()
{
    // The cache is shared by the whole process and looked up by media path. Rows of one test reuse
    // a path, such as theme_big/res/p.png, so an entry left from one row could answer for the
    // next.
    ThumbnailCache::clear();
    QDir(ThemeFolders::themesRoot()).removeRecursively();
    m_official = ThemeFolders::officialFolder(480, 320);
    m_personal = ThemeFolders::personalFolder(480, 320);
    // The personal folder is left uncreated; writeTheme() makes it for the test that needs it.
    QDir().mkpath(m_official);
}

void ThemeListTest::listsOnlyThemeFoldersWithTheirFile()
{
    writeTheme(m_official, QStringLiteral("a"), 0, Qt::red);
    // Right prefix, but no theme file inside.
    QDir().mkpath(m_official + QStringLiteral("/theme_b"));
    QDir().mkpath(m_official + QStringLiteral("/notes"));
    // The dot is part of the name: cutting at the first one would turn "a.b" into a second "a".
    writeTheme(m_official, QStringLiteral("a.b"), 0, Qt::red);
    // The prefix occurs twice in theme_my_theme_x, and only the leading one may be taken off.
    writeTheme(m_official, QStringLiteral("my_theme_x"), 0, Qt::red);
    // A plain file with a theme folder's name. Opening the temporary QFile for writing is enough
    // to create it.
    QFile(m_official + QStringLiteral("/theme_c")).open(QIODevice::WriteOnly);
    // A theme folder holding another theme's file is not that theme.
    QDir().mkpath(m_official + QStringLiteral("/theme_d"));
    QFile::copy(m_official + QStringLiteral("/theme_a/a.theme"), m_official + QStringLiteral("/theme_d/a.theme"));

    DispThemeList list(&m_scene);
    list.loadThemes(m_official, 480, 320);
    QCOMPARE(namesOf(list), (QSet<QString>{"a", "a.b", "my_theme_x"}));
    QCOMPARE(list.view()->count(), 3);
    // The match is by theme name, not by folder: /elsewhere is not the listed folder. The next
    // check makes sure that "b" does not match as the tail of "a.b".
    QVERIFY(list.containsThemeFile(QStringLiteral("/elsewhere/a.b.theme")));
    QVERIFY(!list.containsThemeFile(QStringLiteral("/elsewhere/b.theme")));
    QVERIFY(list.firstThemePath().endsWith(QStringLiteral(".theme")));

    // Loading an absent folder must empty the list, not leave the three themes of the load before.
    list.loadThemes(m_official + QStringLiteral("/absent"), 480, 320);
    QVERIFY(list.entries().isEmpty());
    QCOMPARE(list.view()->count(), 0);
    QVERIFY(list.firstThemePath().isEmpty());
}

void ThemeListTest::colourThumbnailsTakeTheListAspect()
{
    writeTheme(m_official, QStringLiteral("red"), 0, QColor(200, 10, 10));
    DispThemeList landscape(&m_scene);
    landscape.loadThemes(m_official, 480, 320);
    const QImage wide = thumbnailOf(landscape, QStringLiteral("red"));
    // The list's 480 x 320 is fitted into 200 x 200: the width becomes 200 and the height 200 *
    // 320 / 480 = 133.3, cut to 133. The portrait list below gives the same numbers swapped.
    QCOMPARE(wide.size(), QSize(200, 133));
    QCOMPARE(QColor(wide.pixel(100, 60)), QColor(200, 10, 10));

    DispThemeList portrait(&m_scene);
    portrait.loadThemes(m_official, 320, 480);
    QCOMPARE(thumbnailOf(portrait, QStringLiteral("red")).size(), QSize(133, 200));
    // Colour thumbnails are not cached.
    QCOMPARE(ThumbnailCache::size(), 0);
}

// The list is reloaded at every plug-in of a panel. Each pixmap an icon has drawn stays in
// Qt's pixmap cache under that pixmap's identity: a new pixmap of the same colour at every
// reload grows the program by a thumbnail per plug-in until that cache is full.
void ThemeListTest::reloadDrawsTheColourThumbnailItHad()
{
    // Two colours are needed: with one, a single pixmap handed out for every theme would pass as
    // well.
    writeTheme(m_official, QStringLiteral("red"), 0, QColor(200, 10, 10));
    writeTheme(m_official, QStringLiteral("blue"), 0, QColor(10, 10, 200));
    DispThemeList list(&m_scene);
    list.loadThemes(m_official, 480, 320);
    // Equal cache keys mean the same pixmap, while equal pixels would not prove it. The local
    // copies also keep both pixmaps alive throughout the comparison.
    const QPixmap red = thumbnailPixmapOf(list, QStringLiteral("red"));
    const QPixmap blue = thumbnailPixmapOf(list, QStringLiteral("blue"));
    QVERIFY(!red.isNull());
    QVERIFY(red.cacheKey() != blue.cacheKey());

    for (int reload = 0; reload < 3; ++reload) {
        list.loadThemes(m_official, 480, 320);
        QCOMPARE(thumbnailPixmapOf(list, QStringLiteral("red")).cacheKey(), red.cacheKey());
        QCOMPARE(thumbnailPixmapOf(list, QStringLiteral("blue")).cacheKey(), blue.cacheKey());
    }
    // A second list must get the same pixmap, so the reuse cannot rest on something each list
    // keeps for itself.
    DispThemeList other(&m_scene);
    other.loadThemes(m_official, 480, 320);
    QCOMPARE(thumbnailPixmapOf(other, QStringLiteral("red")).cacheKey(), red.cacheKey());

    // Another aspect is another picture, still of the theme's colour.
    list.loadThemes(m_official, 320, 480);
    // The colour is unchanged, so the new key must come from the new size: a pixmap looked up by
    // colour alone would come back as 200 x 133.
    const QPixmap tall = thumbnailPixmapOf(list, QStringLiteral("red"));
    QVERIFY(tall.cacheKey() != red.cacheKey());
    QCOMPARE(tall.size(), QSize(133, 200));
    QCOMPARE(QColor(tall.toImage().pixel(60, 100)), QColor(200, 10, 10));
}

void ThemeListTest::pictureThumbnails()
{
    // The themes carry the colour red while none of the expected thumbnails is red, so falling
    // back to the background colour would show.
    const QString png = writeTheme(m_official, QStringLiteral("png"), 1, Qt::red, QStringLiteral("p.png"));
    writePicture(QFileInfo(png).absolutePath() + QStringLiteral("/res/p.png"), QColor(0, 0, 250));
    // The picture is white so that the black expected below cannot have come from reading the
    // file.
    const QString bmp = writeTheme(m_official, QStringLiteral("bmp"), 1, Qt::red, QStringLiteral("p.bmp"));
    writePicture(QFileInfo(bmp).absolutePath() + QStringLiteral("/res/p.bmp"), Qt::white, "BMP");
    const QString upper = writeTheme(m_official, QStringLiteral("upper"), 1, Qt::red, QStringLiteral("p.JPG"));
    writePicture(QFileInfo(upper).absolutePath() + QStringLiteral("/res/p.JPG"), Qt::white, "JPG");
    writeTheme(m_official, QStringLiteral("gone"), 1, Qt::red, QStringLiteral("missing.png"));

    DispThemeList list(&m_scene);
    list.loadThemes(m_official, 480, 320);
    const QImage picture = thumbnailOf(list, QStringLiteral("png"));
    // A picture keeps its own aspect: 40 x 20 is scaled up to 200 x 100, not to the 200 x 133 of a
    // colour thumbnail.
    QCOMPARE(picture.size(), QSize(200, 100));
    QVERIFY(near(picture.pixel(100, 50), QColor(0, 0, 250)));
    // Other picture types and upper-case extensions fill black in the list's aspect.
    for (const QString& name : {QStringLiteral("bmp"), QStringLiteral("upper")}) {
        const QImage black = thumbnailOf(list, name);
        QCOMPARE(black.size(), QSize(200, 133));
        QCOMPARE(QColor(black.pixel(10, 10)), QColor(Qt::black));
    }
    // A missing picture gives an item without a picture.
    QCOMPARE(list.view()->count(), 4);
    QVERIFY(thumbnailOf(list, QStringLiteral("gone")).isNull());
}

void ThemeListTest::videoThumbnails_data()
{
    // "file" is the fixture's name, "stored" the name it gets inside res, and "colour" what the
    // middle of the first frame should show.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("mp4") << "green_64x48.mp4" << "clip.mp4" << QColor(0, 255, 0);
    QTest::newRow("gif") << "red_40x30.gif" << "clip.gif" << QColor(255, 0, 0);
    QTest::newRow("h264") << "one_frame.h264" << "clip.h264" << QColor(255, 255, 0);
}

void ThemeListTest::videoThumbnails()
{
    QFETCH(QString, file);
    QFETCH(QString, stored);
    QFETCH(QColor, colour);
    // The theme's colour is black, so a thumbnail filled with it could not match any row's
    // expected colour.
    const QString themeFile = writeTheme(m_official, QStringLiteral("video"), 2, Qt::black, stored);
    QVERIFY(QFile::copy(fixture(file), QFileInfo(themeFile).absolutePath() + QStringLiteral("/res/") + stored));
    DispThemeList list(&m_scene);
    list.loadThemes(m_official, 480, 320);
    const QImage thumbnail = thumbnailOf(list, QStringLiteral("video"));
    QVERIFY(!thumbnail.isNull());
    QCOMPARE(thumbnail.width(), 200);
    // The middle is sampled to stay clear of edges, and the tolerance is raised to 40 because
    // video decoding and colour conversion do not give exact values.
    QVERIFY2(near(thumbnail.pixel(thumbnail.width() / 2, thumbnail.height() / 2), colour, 40),
             qPrintable(QColor(thumbnail.pixel(100, thumbnail.height() / 2)).name()));
    // Unlike a colour thumbnail, a video's is cached, under the entry's media path.
    QVERIFY(ThumbnailCache::contains(list.entries().at(0).mediaPath));
}

void ThemeListTest::missingVideoIsAnEntryWithoutAnItem()
{
    // The theme names lost.mp4 but nothing is put into res.
    const QString themeFile = writeTheme(m_official, QStringLiteral("lost"), 2, Qt::black, QStringLiteral("lost.mp4"));
    DispThemeList list(&m_scene);
    list.loadThemes(m_official, 480, 320);
    QCOMPARE(list.entries().size(), 1);
    // A missing picture still gets an item, as pictureThumbnails() shows; a missing video does
    // not. The number of entries and of rows can therefore differ, and a row number is no safe
    // index into entries().
    QCOMPARE(list.view()->count(), 0);
    // The first path comes from the entries, so it is found even with no row in the view.
    QCOMPARE(list.firstThemePath(), themeFile);
}

// A background that is a FIFO would hold the GUI thread in open() until some writer came:
// the theme is listed without a picture.
void ThemeListTest::thumbnailsOpenOnlyRegularFiles()
{
    QStringList fifos;
    for (const QString& name : {QStringLiteral("p.png"), QStringLiteral("clip.mp4"), QStringLiteral("clip.gif")}) {
        // The suffix serves as the theme's name, giving "png", "mp4" and "gif", which the checks
        // below look up. Type 1 is used for all three, whatever the extension.
        const QString themeFile = writeTheme(m_official, QFileInfo(name).suffix(), 1, Qt::black, name);
        fifos << QFileInfo(themeFile).absolutePath() + QStringLiteral("/res/") + name;
        QVERIFY(makeFifo(fifos.last()));
    }
    DispThemeList list(&m_scene);
    // Opening a FIFO for reading blocks until a writer opens it, so the load has to find out what
    // kind of file it is before opening it.
    QVERIFY(returnsWithoutAWriter(fifos, [&] { list.loadThemes(m_official, 480, 320); }));
    QCOMPARE(list.view()->count(), 3);
    for (const QString& name : {QStringLiteral("png"), QStringLiteral("mp4"), QStringLiteral("gif")})
        QVERIFY(thumbnailOf(list, name).isNull());
    // The decoder is called directly as well, since it must turn the FIFO away by itself and not
    // depend on the list's check.
    QVERIFY(returnsWithoutAWriter(fifos, [&] { QVERIFY(VideoThumbnail::firstFrame(fifos.at(1)).isNull()); }));
}

// Files of zeros named like themes (a 64 MiB one, a 1 GiB sparse one, and one whose zeros
// follow a real background section) are listed beside a real theme: the section loop
// counts each zero length as a step and gives up at the step limit, where it once walked
// the whole file four bytes at a time on the GUI thread.
void ThemeListTest::themeFilesOfZerosAreListed()
{
    const qint64 mebibyte = 1024 * 1024;
    writeTheme(m_official, QStringLiteral("real"), 0, Qt::red);
    const QString tail = writeTheme(m_official, QStringLiteral("tail"), 0, Qt::blue);
    for (const auto& zeros : {std::make_pair(QStringLiteral("zeros64"), 64 * mebibyte),
                              std::make_pair(QStringLiteral("sparse1g"), 1024 * mebibyte)}) {
        const QString folder = m_official + QStringLiteral("/theme_") + zeros.first;
        QVERIFY(QDir().mkpath(folder));
        QFile file(folder + QLatin1Char('/') + zeros.first + QStringLiteral(".theme"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Growing a file by resize() fills it with zeros without writing them from here, which
        // keeps the gigabyte file cheap where the file system supports sparse files.
        QVERIFY(file.resize(zeros.second));
    }
    QFile tailFile(tail);
    // The zeros are added after the section that writeTheme() wrote, so the reader meets valid
    // data first and must keep it when it gives up on the rest.
    QVERIFY(tailFile.resize(tailFile.size() + 1024 * mebibyte));

    DispThemeList list(&m_scene);
    list.loadThemes(m_official, 480, 320);
    QCOMPARE(namesOf(list), (QSet<QString>{"real", "tail", "zeros64", "sparse1g"}));
    QCOMPARE(list.view()->count(), 4);
    // Blue shows that the section before the zeros was kept. The file with nothing but zeros
    // yields no background and is drawn black.
    QVERIFY(near(thumbnailOf(list, QStringLiteral("tail")).pixelColor(5, 5), Qt::blue));
    QVERIFY(near(thumbnailOf(list, QStringLiteral("zeros64")).pixelColor(5, 5), Qt::black));
}

// A picture's thumbnail is read at the thumbnail's size; one whose header declares more
// pixels than the budget is not read at all (a 65535 x 65535 header in a few dozen bytes
// asked for 17 GB), and the theme is listed without a picture.
void ThemeListTest::pictureThumbnailsWithinThePixelBudget_data()
{
    QTest::addColumn<QSize>("declared");
    QTest::addColumn<bool>("lying");
    // QSize(0, 0) is what a null QImage reports, so it stands for "no picture".
    QTest::addColumn<QSize>("thumbnail");
    // The height is 200 * 64 / 8192 = 1.56, cut to 1: a very flat picture still gets a thumbnail
    // one pixel high.
    QTest::newRow("wide, within the budget") << QSize(8192, 64) << false << QSize(200, 1);
    // 8192 x 8193 is 67,117,056 pixels, one row of 8192 more than 8192 x 8192.
    QTest::newRow("one row past the budget") << QSize(8192, 8193) << false << QSize(0, 0);
    QTest::newRow("header claims 65535 x 65535") << QSize(65535, 65535) << true << QSize(0, 0);
}

void ThemeListTest::pictureThumbnailsWithinThePixelBudget()
{
    QFETCH(QSize, declared);
    QFETCH(bool, lying);
    QFETCH(QSize, thumbnail);
    const QString themeFile = writeTheme(m_official, QStringLiteral("big"), 1, Qt::black, QStringLiteral("p.png"));
    const QString picture = QFileInfo(themeFile).absolutePath() + QStringLiteral("/res/p.png");
    // A header claiming 65535 x 65535 is written by hand, as a real image of over four thousand
    // million pixels could not reasonably be built here.
    if (lying) {
        QVERIFY(writeLyingPng(picture, declared));
    } else {
        // One byte per pixel keeps the larger honest picture near 64 MiB in memory; a 32-bit
        // format would take four times that.
        QImage grey(declared, QImage::Format_Grayscale8);
        grey.fill(Qt::gray);
        QVERIFY(grey.save(picture));
    }
    DispThemeList list(&m_scene);
    list.loadThemes(m_official, 480, 320);
    // The item must be there even when the picture is refused, so the null size checked next means
    // a missing thumbnail and not a missing theme.
    QCOMPARE(list.view()->count(), 1);
    QCOMPARE(thumbnailOf(list, QStringLiteral("big")).size(), thumbnail);
}

void ThemeListTest::cacheKeepsAThumbnailUntilTheListIsCleared()
{
    const QString themeFile = writeTheme(m_official, QStringLiteral("pic"), 1, Qt::black, QStringLiteral("p.png"));
    const QString picture = QFileInfo(themeFile).absolutePath() + QStringLiteral("/res/p.png");
    writePicture(picture, QColor(250, 0, 0));
    DispThemeList list(&m_scene);
    list.loadThemes(m_official, 480, 320);
    QVERIFY(near(thumbnailOf(list, QStringLiteral("pic")).pixel(5, 5), QColor(250, 0, 0)));

    // The picture changes while its path stays the same. As the cache goes by path, the reload
    // below still shows red.
    QFile::remove(picture);
    writePicture(picture, QColor(0, 250, 0));
    list.loadThemes(m_official, 480, 320);
    QVERIFY(near(thumbnailOf(list, QStringLiteral("pic")).pixel(5, 5), QColor(250, 0, 0)));

    // Clearing the list empties the shared cache too, and not just the entries. This is what makes
    // a replaced picture visible; loadThemes() alone keeps the old thumbnail.
    list.clearThemes();
    QVERIFY(list.entries().isEmpty());
    QCOMPARE(ThumbnailCache::size(), 0);
    list.loadThemes(m_official, 480, 320);
    QVERIFY(near(thumbnailOf(list, QStringLiteral("pic")).pixel(5, 5), QColor(0, 250, 0)));
}

void ThemeListTest::doubleClickAsksToApply()
{
    const QString themeFile = writeTheme(m_official, QStringLiteral("one"), 0, Qt::red);
    DispThemeList list(&m_scene);
    list.loadThemes(m_official, 480, 320);
    QSignalSpy apply(&list, &DispThemeList::updateThemeName);
    // The view's signal is emitted directly, so the test needs no visible window and no mouse
    // position. The list answers with the full path of the theme file, not the name shown.
    emit list.view()->itemDoubleClicked(list.view()->item(0));
    QCOMPARE(apply.count(), 1);
    QCOMPARE(apply.at(0).at(0).toString(), themeFile);
}

void ThemeListTest::contextMenuOnlyOverTheCurrentItem()
{
    writeTheme(m_official, QStringLiteral("one"), 0, Qt::red);
    writeTheme(m_official, QStringLiteral("two"), 0, Qt::blue);
    DispThemeList list(&m_scene);
    // Item rectangles are meaningful only after a layout, so the list gets a fixed size, is shown
    // and is laid out before any position is asked for.
    list.resize(900, 400);
    list.show();
    list.loadThemes(m_official, 480, 320);
    list.view()->doItemsLayout();
    // Nothing is current yet, so even a point near the first item allows no menu.
    QVERIFY(!list.contextMenuAllowedAt(QPoint(5, 5)));
    list.view()->setCurrentRow(0);
    const QRect current = list.view()->visualItemRect(list.view()->item(0));
    const QRect other = list.view()->visualItemRect(list.view()->item(1));
    QVERIFY(list.contextMenuAllowedAt(current.center()));
    QVERIFY(!list.contextMenuAllowedAt(other.center()));
    // Inside the list's 900 x 400 but beyond both items: a current row does not open the menu over
    // empty space.
    QVERIFY(!list.contextMenuAllowedAt(QPoint(880, 380)));
    QCOMPARE(list.contextMenu()->actions(), QList<QAction*>{list.deleteAction()});
}

namespace {

// Marks every text of the list's context, so a retranslated text shows it.
class MarkingTranslator : public QTranslator
{
public:
    // A null string tells Qt that this translator has no text, so other contexts fall back to
    // their source text. In the list's context "Delete" becomes "~Delete".
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (QByteArray(context) != "DispThemeList")
            return QString();
        return QStringLiteral("~") + QString::fromLatin1(sourceText);
    }
    // No translation file is loaded, so the base class would report itself empty, and
    // installTranslator() would then return false without announcing a language change.
    bool isEmpty() const override { return false; }
};

} // namespace

// A language chosen while the program runs reaches the menu, and leaving it brings the
// source text back.
void ThemeListTest::menuFollowsALanguageSwitch()
{
    DispThemeList list(&m_scene);
    QCOMPARE(list.deleteAction()->text(), QStringLiteral("Delete"));
    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The menu's text changes in answer to a language change event, so the check runs the event
    // loop and retries until the text arrives.
    QTRY_COMPARE(list.deleteAction()->text(), QStringLiteral("~Delete"));
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(list.deleteAction()->text(), QStringLiteral("Delete"));
}

void ThemeListTest::deleteStopsAtTheThemesRoot()
{
    // init() has already created the official folder. Starting from nothing leaves the personal
    // theme as the sole content, so that its parent folders can become empty after the delete.
    QDir(ThemeFolders::themesRoot()).removeRecursively();
    const QString themeFile = writeTheme(m_personal, QStringLiteral("last"), 0, Qt::red);
    DispThemeList list(&m_scene);
    list.loadThemes(m_personal, 320, 480);
    QSignalSpy deleted(&list, &DispThemeList::deleteHomeTheme);
    list.view()->setCurrentRow(0);
    list.onActionDelete();
    QCOMPARE(deleted.count(), 1);
    // The signal carries the bare theme name, where updateThemeName carries a path.
    QCOMPARE(deleted.at(0).at(0).toString(), QStringLiteral("last"));
    QVERIFY(list.entries().isEmpty());
    QCOMPARE(list.view()->count(), 0);
    // The emptied "personal" folder and resolution folder go; the themes root stays.
    QVERIFY(!QFileInfo::exists(QFileInfo(themeFile).absolutePath()));
    QVERIFY(!QFileInfo::exists(m_personal));
    QVERIFY(!QFileInfo::exists(ThemeFolders::resolutionFolder(480, 320)));
    QVERIFY(QFileInfo(ThemeFolders::themesRoot()).isDir());

    // A list outside the themes root removes only the theme folder.
    const QString outside = freshFolder(QDir::tempPath() + QStringLiteral("/outside/list"));
    writeTheme(outside, QStringLiteral("o"), 0, Qt::red);
    list.loadThemes(outside, 480, 320);
    list.view()->setCurrentRow(0);
    list.onActionDelete();
    QVERIFY(!QFileInfo::exists(outside + QStringLiteral("/theme_o")));
    // The outside folder is as empty now as the personal one was, yet it stays: emptied parents
    // are removed only below the themes root.
    QVERIFY(QFileInfo(outside).isDir());
}

void ThemeListTest::deleteRefusesTheOpenTheme()
{
    const QString themeFile = writeTheme(m_official, QStringLiteral("open"), 0, Qt::red);
    // Declared before the list, which is given its address, so that it is destroyed after the
    // list.
    FakeThemeDialogs dialogs;
    DispThemeList list(&m_scene);
    list.setDialogs(&dialogs);
    list.loadThemes(m_official, 480, 320);
    list.setOpenThemeName(QStringLiteral("open"));
    list.view()->setCurrentRow(0);
    list.onActionDelete();
    // The refusal must be the one dialog shown, and both the file and the entry must survive it.
    QCOMPARE(dialogs.shown, QStringList{QStringLiteral("Warning|Theme is open")});
    QVERIFY(QFileInfo(themeFile).isFile());
    QCOMPARE(list.entries().size(), 1);
}

void ThemeListTest::deleteFollowsNoLinks()
{
    const QString outside = freshFolder(QDir::tempPath() + QStringLiteral("/precious"));
    writePicture(outside + QStringLiteral("/keep.png"), Qt::red);
    const QString linked = writeTheme(m_official, QStringLiteral("linked"), 0, Qt::red);
    // The link sits inside a folder that will be deleted. A recursive delete that entered it would
    // take keep.png along.
    QVERIFY(QFile::link(outside, QFileInfo(linked).absolutePath() + QStringLiteral("/res/elsewhere")));
    // A theme folder that is itself a link: only the link goes.
    const QString realTheme = writeTheme(freshFolder(QDir::tempPath() + QStringLiteral("/real")), QStringLiteral("far"),
                                         0, Qt::blue);
    // The link carries the same name as its target folder, theme_far, and far.theme lies behind
    // it, so it is listed like any other theme.
    QVERIFY(QFile::link(QFileInfo(realTheme).absolutePath(), m_official + QStringLiteral("/theme_far")));

    DispThemeList list(&m_scene);
    list.loadThemes(m_official, 480, 320);
    QCOMPARE(list.entries().size(), 2);
    // Row 0 is taken each time because the rows move up after a delete. The loop ends only if
    // every delete removes its row.
    while (list.view()->count() > 0) {
        list.view()->setCurrentRow(0);
        list.onActionDelete();
    }
    QVERIFY(!QFileInfo::exists(QFileInfo(linked).absolutePath()));
    // isSymLink() looks at the link itself, whereas exists() follows it and would also be false
    // for a link left dangling.
    QVERIFY(!QFileInfo(m_official + QStringLiteral("/theme_far")).isSymLink());
    QVERIFY(QFileInfo::exists(outside + QStringLiteral("/keep.png")));
    QVERIFY(QFileInfo(realTheme).isFile());
}

void ThemeListTest::deleteKeepsWhatCannotBeRemoved()
{
    const QString themeFile = writeTheme(m_official, QStringLiteral("stuck"), 0, Qt::red);
    // Removing a file needs write permission on the folder holding it, so protecting res is what
    // keeps a.png from being deleted.
    const QString res = QFileInfo(themeFile).absolutePath() + QStringLiteral("/res");
    writePicture(res + QStringLiteral("/a.png"), Qt::red);
    DispThemeList list(&m_scene);
    list.loadThemes(m_official, 480, 320);
    list.view()->setCurrentRow(0);
    {
        WriteProtection protection(res);
        // A process running as root, for example, ignores the permission bits. The delete would
        // then succeed, and there would be nothing to test.
        if (!protection.effective())
            QSKIP("this process can write into read-only folders");
        DebugLog::startCapture();
        list.onActionDelete();
        QVERIFY(DebugLog::capturedContains(QStringLiteral("Failed to delete")));
        DebugLog::stopCapture();
    }
    // After a failed delete the theme stays in the list, in step with what is still on disk.
    QCOMPARE(list.entries().size(), 1);
    QVERIFY(QFileInfo::exists(res + QStringLiteral("/a.png")));

    // Hidden entries are left alone: the folder stays, the theme leaves the list.
    const QString hidden = writeTheme(m_official, QStringLiteral("hidden"), 0, Qt::red);
    QFile(QFileInfo(hidden).absolutePath() + QStringLiteral("/.keep")).open(QIODevice::WriteOnly);
    list.loadThemes(m_official, 480, 320);
    // "stuck" is listed as well and the order is not assumed, so the row is found by its text.
    for (int row = 0; row < list.view()->count(); ++row) {
        if (list.view()->item(row)->text() == QLatin1String("hidden"))
            list.view()->setCurrentRow(row);
    }
    list.onActionDelete();
    // The hidden file keeps its folder alive, but without hidden.theme that folder no longer
    // counts as a theme.
    QVERIFY(QFileInfo::exists(QFileInfo(hidden).absolutePath() + QStringLiteral("/.keep")));
    QVERIFY(!QFileInfo::exists(hidden));
    QCOMPARE(namesOf(list), QSet<QString>{QStringLiteral("stuck")});
}

void ThemeListTest::videoDecoderUsesOneStream()
{
    // Stream 0 is a small motion-JPEG video, stream 1 (the default) a larger MPEG-4 one.
    const QImage frame = VideoThumbnail::firstFrame(fixture(QStringLiteral("two_video_streams.mp4")));
    QVERIFY(!frame.isNull());
    // 64 x 48 is the size of the default stream. Mixing the two, with packets of one going to the
    // decoder of the other, would give another size, a wrong colour or no frame.
    QCOMPARE(frame.size(), QSize(64, 48));
    QVERIFY(near(frame.pixel(32, 24), QColor(0, 255, 0), 40));
}

void ThemeListTest::videoDecoderFailuresGiveNoPicture()
{
    DebugLog::startCapture();
    QVERIFY(VideoThumbnail::firstFrame(QDir::tempPath() + QStringLiteral("/none.mp4")).isNull());
    QVERIFY(DebugLog::capturedContains(QStringLiteral("Can't open file: ")));
    const QString text = QDir::tempPath() + QStringLiteral("/text.mp4");
    QFile file(text);
    file.open(QIODevice::WriteOnly);
    // The name promises a video while the content is plain text, so the file opens and the failure
    // has to come from reading its format.
    file.write(QByteArray(4096, 'z'));
    // Closing flushes the bytes to disk before the decoder opens the same path.
    file.close();
    QVERIFY(VideoThumbnail::firstFrame(text).isNull());
    // A picture has a stream but is no video for the list: it still decodes one frame.
    const QString picture = QDir::tempPath() + QStringLiteral("/still.png");
    writePicture(picture, Qt::blue);
    // The frame comes back at its own size of 40 x 20; the decoder does not scale it to the 200
    // pixels of a list thumbnail.
    QCOMPARE(VideoThumbnail::firstFrame(picture).size(), QSize(40, 20));
    DebugLog::stopCapture();
}

// Supplies main() with the application object that widgets and pixmaps need. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ThemeListTest)
#include "ThemeListTest.moc"
