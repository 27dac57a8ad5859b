// The compiled-in pictures against the sources: every ":/" path the code names (string
// literals and style sheets alike) loads, every picture a qrc holds is either used by
// the code or waits on the list below for the panel that will use it, the pictures have
// the sizes the layouts take from them, a panel's minimum size is its header picture's,
// the cache decodes a picture once and reports a missing one once, and it decodes a
// picture only when it is shown or drawn.
#include "DebugLog.h"
#include "DispArcBox.h"
#include "DispScene.h"
#include "EditorPanelTraits.h"
#include "PictureCache.h"
#include "ShellPictures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QPixmap>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

// Pictures compiled in for panels and windows the program does not build yet. Whoever
// builds one removes its lines here: the test fails while a picture on this list is used.
const QStringList kPicturesAwaitingTheirPanel = {
};

// The directories below sourceDir() that resourcePathsInSources() searches, subdirectories
// included. A picture named only in a directory left out here counts as used nowhere, so a new
// source directory that names pictures has to be added.
const QStringList kSourceAreas = {QStringLiteral("app"),      QStringLiteral("capturewindows"), QStringLiteral("downloads"),
                                  QStringLiteral("editor"),   QStringLiteral("items"),          QStringLiteral("scene"),
                                  QStringLiteral("segled"),   QStringLiteral("settings"),       QStringLiteral("themes")};

// The sources are read at run time from the tree this variable names. It gives an empty string
// when the variable is unset, and initTestCase() then fails, which makes Qt Test skip the test
// functions.
QString sourceDir()
{
    return qEnvironmentVariable("TREVKA_SOURCE_DIR");
}

// Every resource path a source names: in a string literal or in a style sheet's url().
QMap<QString, QString> resourcePathsInSources()
{
    // The captured path starts after a double quote or after "url(" and ends before a quote, a
    // closing bracket, white space or a semicolon: url(:/images/a.png) gives ":/images/a.png". The
    // slash may be doubled, and at least one character must follow it, so a bare ":/" is not
    // taken.
    static const QRegularExpression path(QStringLiteral("(?:\"|url\\()(:/{1,2}[^\"\\)\\s;]+)"));
    QMap<QString, QString> found; // path -> the first file naming it
    for (const QString& area : kSourceAreas) {
        QDirIterator files(sourceDir() + QLatin1Char('/') + area,
                           {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qss")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            QFile source(file);
            if (!source.open(QIODevice::ReadOnly))
                continue;
            // The whole text is searched, so a quoted path inside a comment counts as named too.
            auto matches = path.globalMatch(QString::fromUtf8(source.readAll()));
            while (matches.hasNext()) {
                const QString named = matches.next().captured(1);
                // insert() would replace the value of a key already present; the check keeps the
                // first file found. That file appears only in failure messages.
                if (!found.contains(named))
                    found.insert(named, QDir(sourceDir()).relativeFilePath(file));
            }
        }
    }
    return found;
}

// The resource paths the qrc files hold (an alias names the path).
QStringList resourcePathsInQrcFiles()
{
    // Group 1 is the alias and stays empty when the entry has none; group 2 is the file name.
    static const QRegularExpression entry(QStringLiteral("<file(?:\\s+alias=\"([^\"]+)\")?>([^<]+)</file>"));
    QStringList paths;
    const QDir resources(sourceDir() + QStringLiteral("/resources"));
    for (const QString& name : resources.entryList({QStringLiteral("*.qrc")}, QDir::Files)) {
        QFile qrc(resources.filePath(name));
        if (!qrc.open(QIODevice::ReadOnly))
            continue;
        auto matches = entry.globalMatch(QString::fromUtf8(qrc.readAll()));
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            const QString alias = match.captured(1);
            // An alias replaces the file name: an entry for "x/b.png" with the alias
            // "images/a.png" gives ":/images/a.png". The prefix of the surrounding element is not
            // read; names are taken to lie directly under ":/".
            paths << QStringLiteral(":/") + (alias.isEmpty() ? match.captured(2) : alias);
        }
    }
    return paths;
}

// A path built with arguments (":/images/theme_%1%2.png") as a pattern over resource paths.
QRegularExpression pathPattern(const QString& named)
{
    // ":/images/theme_%1%2.png" splits into ":/images/theme_", an empty part and ".png". Joined
    // again, each placeholder stands for one or more characters other than a slash, so this
    // pattern needs at least two characters before ".png" and stays within one directory. The
    // parts are escaped first because the dot would otherwise match any character, and the pattern
    // is anchored so that it has to cover the whole path.
    QStringList parts = named.split(QRegularExpression(QStringLiteral("%\\d")));
    for (QString& part : parts)
        part = QRegularExpression::escape(part);
    return QRegularExpression(QRegularExpression::anchoredPattern(parts.join(QStringLiteral("[^/]+"))));
}

// A percent sign followed by a digit marks a text meant for QString::arg(). Such a name is no path
// by itself and has to be matched against the compiled-in ones.
bool isPattern(const QString& named)
{
    return named.contains(QRegularExpression(QStringLiteral("%\\d")));
}

QString normalised(const QString& path)
{
    // "://images/logo.png" names the same resource as ":/images/logo.png".
    QString result = path;
    // Each turn removes one slash, so ":///a" becomes "://a" and then ":/a".
    while (result.startsWith(QStringLiteral("://")))
        result.remove(1, 1);
    return result;
}

} // namespace

// The tests share PictureCache and its decode count, so they compare differences in the count, not
// absolute numbers. A test that expects a decode needs a picture that no earlier test has taken
// from the cache.
class PictureResourcesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(!sourceDir().isEmpty(), "TREVKA_SOURCE_DIR names the source tree");
        ShellPictures::load();
    }

    void everyPathTheSourcesNameLoads()
    {
        const QMap<QString, QString> named = resourcePathsInSources();
        // A floor against a silent pass: with a wrong source directory or a broken expression the
        // map would be empty and the loop below would check nothing.
        QVERIFY2(named.size() > 20, "the sources name their pictures");
        const QStringList compiledIn = resourcePathsInQrcFiles();
        for (auto it = named.constBegin(); it != named.constEnd(); ++it) {
            const QString where = it.key() + QStringLiteral(" (named in ") + it.value() + QLatin1Char(')');
            if (isPattern(it.key())) {
                // A pattern passes when at least one compiled-in path fits it, and then each path
                // that fits has to load.
                const QStringList matching = compiledIn.filter(pathPattern(it.key()));
                QVERIFY2(!matching.isEmpty(), qPrintable(QStringLiteral("no picture matches ") + where));
                for (const QString& path : matching)
                    QVERIFY2(!QPixmap(path).isNull(), qPrintable(QStringLiteral("does not load: ") + path));
                continue;
            }
            // The path is loaded exactly as the source writes it, a doubled slash included.
            QVERIFY2(!QPixmap(it.key()).isNull(), qPrintable(QStringLiteral("does not load: ") + where));
        }
    }

    // Each compiled-in path has to be in exactly one of two sets: the paths the sources name, with
    // patterns expanded to the paths they match, or the awaiting list.
    void everyPictureIsUsedOrAwaitsItsPanel()
    {
        const QMap<QString, QString> named = resourcePathsInSources();
        QSet<QString> used;
        const QStringList compiledIn = resourcePathsInQrcFiles();
        for (const QString& path : named.keys()) {
            if (isPattern(path)) {
                for (const QString& match : compiledIn.filter(pathPattern(path)))
                    used.insert(match);
            } else {
                // The qrc paths have a single slash after the colon. Without this step a source
                // naming "://images/logo.png" would leave ":/images/logo.png" reported as unused.
                used.insert(normalised(path));
            }
        }
        for (const QString& path : compiledIn) {
            const bool awaiting = kPicturesAwaitingTheirPanel.contains(path);
            QVERIFY2(used.contains(path) || awaiting,
                     qPrintable(QStringLiteral("compiled in, used nowhere: ") + path));
            QVERIFY2(!(used.contains(path) && awaiting),
                     qPrintable(QStringLiteral("now used: take it off the awaiting list: ") + path));
        }
        // The loop above walks only compiled-in paths, so a list entry whose picture is gone has
        // to be looked for from the list's side.
        for (const QString& path : kPicturesAwaitingTheirPanel)
            QVERIFY2(compiledIn.contains(path), qPrintable(QStringLiteral("awaits, but is in no qrc: ") + path));
        // A set drops repeats, so a path held twice, in one qrc file or in two, makes it smaller
        // than the list: 31 entries with one repeat give 30.
        QCOMPARE(compiledIn.size(), QSet<QString>(compiledIn.begin(), compiledIn.end()).size());
    }

    void picturesHaveTheSizesLayoutsTakeFromThem_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        // The path also serves as the row's name, so a failure says which picture has the wrong
        // size.
        const auto row = [](const char* path, int width, int height) {
            QTest::newRow(path) << QString::fromLatin1(path) << QSize(width, height);
        };
        row(":/images/widgets/clock/clock_dial.png", 471, 471);
        row(":/images/widgets/clock/hour_handle.png", 23, 163);
        row(":/images/widgets/clock/minute_handle.png", 19, 225);
        row(":/images/widgets/clock/second_handle.png", 4, 239);
        row(":/images/home/mode_bg.png", 379, 116);
        row(":/images/home/mode_bg_pressed.png", 379, 116);
        row(":/images/home/vedio_bg.png", 379, 116);
        row(":/images/home/vedio_bg_pressed.png", 379, 116);
        row(":/images/home/capture_bg.png", 379, 198);
        row(":/images/home/capture_bg_pressed.png", 379, 198);
        row(":/images/home/setting_bg.png", 602, 617);
        row(":/images/home/clipping_bg.png", 759, 730);
        row(":/images/home/param_bg.png", 148, 45);
        row(":/images/others/down_arrow.png", 15, 24);
        row(":/images/home/add.png", 48, 48);
        row(":/images/home/arc_pressed.png", 48, 48);
        row(":/images/home/close.png", 40, 20);
        row(":/images/home/open.png", 40, 20);
        row(":/images/setting.png", 100, 20);
        row(":/images/home/standard.png", 69, 28);
        row(":/images/home/custom_pressed.png", 69, 28);
        row(":/images/textpointer.png", 42, 43);
        row(":/images/screenshot_ok.png", 50, 50);
        row(":/images/color_open.png", 35, 38);
    }
    void picturesHaveTheSizesLayoutsTakeFromThem()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QCOMPARE(QPixmap(path).size(), size);
    }

    void thePanelsMinimumSizeIsItsHeaderPicture()
    {
        for (EditorPanelKind kind : {EditorPanelKind::Background, EditorPanelKind::CustomText,
                                     EditorPanelKind::SystemInfo, EditorPanelKind::DateTime, EditorPanelKind::Icon,
                                     EditorPanelKind::Arc, EditorPanelKind::Bar, EditorPanelKind::Capture}) {
            // A kind without traits has no header picture to compare and is passed over.
            const EditorPanelTraits* traits = EditorPanelTraits::find(kind);
            if (!traits)
                continue;
            const QSize header = PictureCache::size(QString::fromLatin1(traits->headerImage));
            // Checked before the comparison, because two missing pictures would have equal, empty
            // sizes and pass it.
            QVERIFY2(!header.isEmpty(), traits->headerImage);
            QCOMPARE(PictureCache::size(QString::fromLatin1(traits->headerPressedImage)), header);
        }
        // The scene is declared before the box that points to it, so it is destroyed after the
        // box.
        DispScene scene(nullptr, false);
        DispArcBox arcs(&scene);
        QCOMPARE(arcs.minimumSize(), QSize(379, 116));
    }

    void theCacheDecodesOnceAndReportsAMissingPictureOnce()
    {
        const QString path = QStringLiteral(":/images/home/mode_bg.png");
        const QPixmap first = PictureCache::pixmap(path);
        // Counted after the first request, so the test holds whether or not an earlier test
        // already had this picture decoded.
        const int decodes = PictureCache::decodeCount();
        // Equal cache keys mean that both pixmaps share the same data; a second decode would give
        // equal pixels under another key.
        QCOMPARE(PictureCache::pixmap(path).cacheKey(), first.cacheKey());
        QCOMPARE(PictureCache::decodeCount(), decodes);

        // Capturing starts before the first request for the missing path. The pixmap and the icon
        // both ask for it, and together they may leave one line.
        DebugLog::startCapture();
        const QString missing = QStringLiteral(":/images/nowhere.png");
        QVERIFY(PictureCache::pixmap(missing).isNull());
        QVERIFY(PictureCache::icon(missing).isNull());
        const QStringList lines = DebugLog::captured().filter(missing);
        DebugLog::stopCapture();
        QCOMPARE(lines.size(), 1);
    }

    void aPictureIsDecodedOnlyWhenShownOrDrawn()
    {
        const QString background = QStringLiteral(":/images/home/setting_bg.png");
        const QString tile = QStringLiteral(":/images/home/param_bg.png");
        const QString normal = QStringLiteral(":/images/zoom_in.png");
        const QString checked = QStringLiteral(":/images/zoom_out.png");
        // The baseline for the counts below. Sizes, labels not yet shown and icons not yet drawn
        // must leave it unchanged up to the call of show().
        const int before = PictureCache::decodeCount();
        QCOMPARE(PictureCache::size(QStringLiteral(":/images/home/clipping_bg.png")), QSize(759, 730));

        QWidget window;
        auto* label = new QLabel(&window);
        // The later picture given before the label shows is the one it shows.
        PictureCache::showOn(label, QStringLiteral(":/images/play.png"));
        PictureCache::showOn(label, background);
        const QIcon icon = PictureCache::checkedIcon(normal, checked);
        QVERIFY(!icon.isNull());
        const QSize normalSize = PictureCache::size(normal);
        QVERIFY(!normalSize.isEmpty());
        // A request larger than the picture is cut to the picture's own size, while the next one,
        // for half that size, is met as asked. Both answers come from the size alone, without a
        // decode.
        QCOMPARE(icon.actualSize(QSize(1000, 1000)), normalSize);
        QCOMPARE(icon.actualSize(normalSize / 2), normalSize / 2);
        // pixmap() returns a pointer here, which is null while the label has no picture.
        QVERIFY(!label->pixmap() || label->pixmap()->isNull());
        QCOMPARE(PictureCache::decodeCount(), before);

        window.show();
        QVERIFY(label->pixmap());
        QCOMPARE(label->pixmap()->cacheKey(), PictureCache::pixmap(background).cacheKey());
        QCOMPARE(label->pixmap()->size(), QSize(602, 617));
        // Only the background was decoded. The play picture, replaced before the label showed,
        // cost nothing, and the lookup two lines up found the background in the cache.
        QCOMPARE(PictureCache::decodeCount(), before + 1);
        // A label on show takes its picture at once.
        PictureCache::showOn(label, tile);
        QCOMPARE(label->pixmap()->size(), QSize(148, 45));

        // Drawn, the icon shows each state's own picture.
        QCOMPARE(icon.pixmap(QSize(1000, 1000), QIcon::Normal, QIcon::On).toImage(),
                 PictureCache::pixmap(checked).toImage());
        QCOMPARE(icon.pixmap(QSize(1000, 1000), QIcon::Normal, QIcon::Off).toImage(),
                 PictureCache::pixmap(normal).toImage());
        // The four decodes are the background, the tile, the checked picture and the normal one.
        // The direct cache lookups beside the icon's drawings add none.
        QCOMPARE(PictureCache::decodeCount(), before + 4);
    }
};

QTEST_MAIN(PictureResourcesTest)
#include "PictureResourcesTest.moc"
