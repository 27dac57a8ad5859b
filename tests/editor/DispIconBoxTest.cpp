// The icon panel: new icons, choosing a file, the path field on each path, deletions with
// the decoder stopped first, device switches, and theme section 132 with its media copies.
#include "DispIconBox.h"

#include "DebugLog.h"
#include "DispImageWidget.h"
#include "DispTextWidget.h"
#include "DispVideoDecoder.h"
#include "DecodedFrameCount.h"
#include "MediaFixtures.h"
#include "PanelRig.h"
#include "StackingOrder.h"
#include "StreamBytes.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

using Rig = PanelRig<DispIconBox>;

constexpr int kWaitMs = 30000;

StreamBytes& iconGroup(StreamBytes& s, const QString& name, QPointF pos, QSize size, double opacity,
                       const QString& fileName)
{
    return s.string(name).f64(pos.x()).f64(pos.y()).i32(size.width()).i32(size.height()).f64(opacity).string(fileName);
}

// The head says count icons; groups of them follow (all of them by default).
QByteArray iconsSection(bool on, int count, const QString& fileName, int groups = -1)
{
    StreamBytes s;
    s.i32(132).boolean(on).i32(count);
    for (int i = 0; i < (groups < 0 ? count : groups); ++i)
        iconGroup(s, QStringLiteral("image_ico"), QPointF(10 * i, 5), QSize(16, 16), 0.5, fileName);
    return s.section();
}

// A theme folder with a "res" folder holding the fixtures named.
struct ThemeFolder
{
    explicit ThemeFolder(const QStringList& media = {})
    {
        QDir(dir.path()).mkpath(QStringLiteral("res"));
        for (const QString& name : media)
            QFile::copy(mediaFixture(name), res() + QLatin1Char('/') + name);
    }
    QString path() const { return dir.path(); }
    QString res() const { return dir.path() + QStringLiteral("/res"); }
    QTemporaryDir dir;
};

// A source file of the test's own, so it can be deleted.
QString ownCopy(const QTemporaryDir& dir, const QString& fixture)
{
    const QString path = dir.path() + QLatin1Char('/') + fixture;
    QFile::copy(mediaFixture(fixture), path);
    return path;
}

DispImageWidget* icon(const Rig& rig, int index)
{
    return rig.item<DispImageWidget>(index);
}

} // namespace

class DispIconBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { DebugLog::startCapture(); }
    void cleanup() { DebugLog::stopCapture(); }

    void addMakesHiddenFollowingIconsUpToTwenty()
    {
        Rig rig;
        QSignalSpy asks(&rig.panel, &DispIconBox::updateAttribute);
        rig.panel.pathField()->setText(QStringLiteral("left over"));
        rig.panel.opacitySlider()->setValue(0);
        rig.add();
        QCOMPARE(asks.count(), 1);
        DispImageWidget* first = icon(rig, 0);
        QVERIFY(first && first->scene() == &rig.a);
        QCOMPARE(first->objectName(), QStringLiteral("image_ico"));
        QCOMPARE(first->pos(), QPointF(0, 0));
        QCOMPARE(first->labelSize(), QSize(50, 50));
        QVERIFY(first->decoder()->isRunning());
        QVERIFY(rig.panel.isSwitchedOn());
        QCOMPARE(rig.button(0)->text(), QStringLiteral("ICO"));
        QVERIFY(rig.panel.entryAt(0).mediaPath.isEmpty());
        // The page shows the new icon: no file yet, drawn opaque.
        QCOMPARE(rig.panel.pathField()->text(), QString());
        QCOMPARE(rig.panel.opacitySlider()->value(), 100);
        QCOMPARE(rig.panel.opacityLabel()->text(), QStringLiteral("100%"));

        rig.panel.switchBox()->setChecked(false);
        rig.add(25);
        QCOMPARE(rig.panel.itemCount(), 20);
        QCOMPARE(rig.a.iconItems().size(), 20);
        QVERIFY(!icon(rig, 19)->isVisible());
    }

    // A 100 x 60 picture makes the icon 100 x 60 where it stood, below the items it overlaps.
    void chosenFileSizesAndRestacks()
    {
        Rig rig;
        QStringList asked;
        rig.panel.setFileChooser([&](const QString& caption, const QString& folder, const QString& filter) {
            asked << caption << folder << filter;
            return mediaFixture(QStringLiteral("picture-100x60.png"));
        });
        // Without an icon nothing changes.
        rig.panel.browseButton()->click();
        QVERIFY(rig.panel.pathField()->text().isEmpty());

        rig.add();
        DispTextWidget* text = rig.a.addTextWidget(QString(), QPointF(20, 20));
        rig.add();
        DispImageWidget* chosen = icon(rig, 1);
        chosen->setPos(10, 10);
        rig.panel.browseButton()->click();
        QCOMPARE(asked.mid(asked.size() - 3),
                 (QStringList{"Open Image", rig.panel.startFolder(), "Image/Video Files (*.png *.jpg *.bmp *.gif)"}));
        QCOMPARE(rig.panel.startFolder(), QDir::currentPath());
        QCOMPARE(chosen->pos(), QPointF(10, 10));
        QCOMPARE(chosen->labelSize(), QSize(100, 60));
        QCOMPARE(rig.panel.pathField()->text(), mediaFixture(QStringLiteral("picture-100x60.png")));
        QCOMPARE(rig.panel.entryAt(1).mediaPath, mediaFixture(QStringLiteral("picture-100x60.png")));
        QCOMPARE(chosen->path(), mediaFixture(QStringLiteral("picture-100x60.png")));
        const QList<QGraphicsItem*> order = StackingOrder::bottommostFirst(rig.a);
        QVERIFY(order.indexOf(chosen) < order.indexOf(text));
        QVERIFY(order.indexOf(chosen) < order.indexOf(icon(rig, 0)));

        // Cancelled: nothing changes.
        rig.panel.setFileChooser([](const QString&, const QString&, const QString&) { return QString(); });
        rig.panel.browseButton()->click();
        QCOMPARE(chosen->labelSize(), QSize(100, 60));
    }

    // A chosen file that is no regular picture, or whose header declares a size no one
    // should allocate, gives its icon no size; the panel neither blocks nor reads it whole.
    void unsafePicturesGiveNoSize_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("fifo") << "fifo" << QSize(0, 0);
        QTest::newRow("header past any budget") << "65535x65535" << QSize(0, 0);
    }
    void unsafePicturesGiveNoSize()
    {
        QFETCH(QString, kind);
        QFETCH(QSize, expected);
        QTemporaryDir dir;
        const QString file = dir.path() + QStringLiteral("/chosen.png");
        if (kind == QLatin1String("fifo")) {
            QVERIFY(makeFifo(file));
        } else {
            const QStringList sides = kind.split(QLatin1Char('x'));
            QVERIFY(writeLyingPng(file, QSize(sides[0].toInt(), sides[1].toInt())));
        }
        Rig rig;
        rig.panel.setFileChooser([&](const QString&, const QString&, const QString&) { return file; });
        rig.add();
        QVERIFY(returnsWithoutAWriter({file}, [&] { rig.panel.browseButton()->click(); }));
        QCOMPARE(icon(rig, 0)->labelSize(), expected);
        QCOMPARE(rig.panel.pathField()->text(), file);
    }

    // The path field: the item's path after a click or the Delete key, unchanged after the
    // menu's "Delete"; the opacity rounded, not truncated.
    void pathFieldFollowsThePath()
    {
        Rig rig;
        rig.add(3);
        icon(rig, 0)->setPath(mediaFixture(QStringLiteral("three-frames.gif")), false);
        icon(rig, 0)->setOpacity(0.29);
        icon(rig, 2)->setPath(mediaFixture(QStringLiteral("picture-100x60.png")), false);
        rig.button(2)->click();
        QCOMPARE(rig.panel.pathField()->text(), mediaFixture(QStringLiteral("picture-100x60.png")));
        rig.deleteByKey({icon(rig, 2)});
        QCOMPARE(rig.panel.pathField()->text(), mediaFixture(QStringLiteral("three-frames.gif")));
        QCOMPARE(rig.panel.opacitySlider()->value(), 29);
        QCOMPARE(rig.panel.opacityLabel()->text(), QStringLiteral("29%"));
        QCOMPARE(icon(rig, 0)->opacity(), 0.29);

        rig.button(1)->click();
        QVERIFY(rig.panel.pathField()->text().isEmpty());
        rig.panel.opacitySlider()->setValue(40);
        QCOMPARE(icon(rig, 1)->opacity(), 0.4);
        rig.deleteByMenu(1);
        QCOMPARE(rig.panel.pathField()->text(), mediaFixture(QStringLiteral("three-frames.gif")));
        QCOMPARE(rig.panel.opacitySlider()->value(), 29);
        QCOMPARE(rig.panel.currentIndex(), 0);
    }

    // Deleted by the menu of a button rebuilt by a canvas switch, or by the Delete key:
    // the decoder stops before the icon goes.
    void deletionsStopTheDecoderFirst()
    {
        Rig rig;
        rig.add(2);
        rig.panel.switchScene(&rig.b);
        rig.panel.switchScene(&rig.a);
        QCOMPARE(rig.panel.itemCount(), 2);
        QVERIFY(rig.button(1)->isChecked());
        QPointer<DispVideoDecoder> first = icon(rig, 0)->decoder();
        QPointer<DispVideoDecoder> second = icon(rig, 1)->decoder();
        QAction* remove = rig.button(0)->findChild<QAction*>(QString(), Qt::FindDirectChildrenOnly);
        remove->trigger();
        QVERIFY(first && first->isFinished());
        flushDeletes();
        QVERIFY(!first);

        QGraphicsItem* left = icon(rig, 0);
        rig.a.clearSelection();
        left->setSelected(true);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(&rig.a, &key);
        QVERIFY(second && second->isFinished());
        flushDeletes();
        QCOMPARE(rig.panel.itemCount(), 0);
    }

    void switchesKeepEachCanvasIcons()
    {
        Rig rig;
        rig.add();
        icon(rig, 0)->setPath(mediaFixture(QStringLiteral("three-frames.gif")), false);
        const_cast<PanelEntry&>(rig.panel.entryAt(0)).mediaPath = QStringLiteral("/the/entry.gif");
        rig.panel.switchScene(&rig.b);
        QCOMPARE(rig.panel.itemCount(), 0);
        rig.add();
        rig.panel.switchScene(&rig.a);
        QCOMPARE(rig.panel.itemCount(), 1);
        QCOMPARE(rig.panel.pathField()->text(), QStringLiteral("/the/entry.gif"));
        QVERIFY(icon(rig, 0)->decoder()->isRunning());
        QCOMPARE(rig.b.iconItems().size(), 1);
    }

    void clearThreadStopsEveryIcon()
    {
        Rig rig;
        rig.add(3);
        rig.panel.clearThread();
        for (int i = 0; i < 3; ++i)
            QVERIFY(icon(rig, i)->decoder()->isFinished());
        QCOMPARE(DebugLog::captured().filter(QStringLiteral("DispIconBox::clearThread")).size(), 3);
        rig.panel.setRotate(3);
        rig.panel.setPanelSize(320, 240);
        QCOMPARE(rig.panel.rotate(), 3);
        QCOMPARE(rig.panel.panelSize(), QSize(320, 240));
    }

    void sectionBytesForOneIcon()
    {
        Rig rig;
        ThemeFolder theme;
        rig.add();
        DispImageWidget* one = icon(rig, 0);
        rig.panel.setFileChooser([](const QString&, const QString&, const QString&) {
            return mediaFixture(QStringLiteral("picture-100x60.png"));
        });
        rig.panel.browseButton()->click();
        one->setPos(12, 34);
        one->setOpacity(0.5);
        StreamBytes expected;
        expected.i32(132).boolean(true).i32(1);
        iconGroup(expected, QStringLiteral("image_ico"), QPointF(12, 34), QSize(100, 60), 0.5,
                  QStringLiteral("picture-100x60.png"));
        expected.stacking({0});
        const QByteArray saved = rig.panel.saveData(theme.res());
        QCOMPARE(saved, expected.section());

        // The first save copies and points the icon at the copy; the entry keeps its source.
        const QString copy = theme.res() + QStringLiteral("/picture-100x60.png");
        QVERIFY(QFile::exists(copy));
        QCOMPARE(one->path(), copy);
        QCOMPARE(rig.panel.entryAt(0).mediaPath, mediaFixture(QStringLiteral("picture-100x60.png")));

        // Load it on the other canvas, save again: the same bytes.
        Rig other;
        QVERIFY(other.panel.loadData(theme.path(), payloadOf(saved)));
        QCOMPARE(other.panel.entryAt(0).mediaPath, copy);
        QCOMPARE(icon(other, 0)->labelSize(), QSize(100, 60));
        QCOMPARE(icon(other, 0)->pos(), QPointF(12, 34));
        QCOMPARE(other.panel.pathField()->text(), copy);
        QCOMPARE(other.panel.saveData(theme.res()), saved);
    }

    void mediaCopies()
    {
        QTemporaryDir sources;
        ThemeFolder theme;
        Rig rig;
        rig.add(2);
        const QString source = ownCopy(sources, QStringLiteral("three-frames.gif"));
        const_cast<PanelEntry&>(rig.panel.entryAt(0)).mediaPath = source;
        icon(rig, 0)->setPath(source, false);
        // The second icon has no file: nothing copied, an empty name stored.
        QVERIFY(!rig.panel.saveData(theme.res()).isEmpty());
        QCOMPARE(QDir(theme.res()).entryList(QDir::Files), QStringList{"three-frames.gif"});
        QCOMPARE(rig.panel.mediaInUse(),
                 (QStringList{source, theme.res() + QStringLiteral("/three-frames.gif")}));

        // The source is gone: the copy in "res" stays and the save goes on.
        QFile::remove(source);
        QVERIFY(!rig.panel.saveData(theme.res()).isEmpty());
        QVERIFY(QFile::exists(theme.res() + QStringLiteral("/three-frames.gif")));

        // A copy that cannot be written fails the save.
        const_cast<PanelEntry&>(rig.panel.entryAt(1)).mediaPath = mediaFixture(QStringLiteral("picture-100x60.png"));
        QVERIFY(rig.panel.saveData(theme.path() + QStringLiteral("/no-such-folder")).isEmpty());
    }

    // Two pictures of the same file name from different folders: the second copy gets a
    // free name and the section stores it, so each icon shows its own picture after a
    // load; saving the loaded theme over itself keeps the names. One file used twice
    // shares one copy.
    void sameNamesFromDifferentFoldersKeepTheirOwnPictures()
    {
        QTemporaryDir sources;
        ThemeFolder theme;
        QDir(sources.path()).mkpath(QStringLiteral("a"));
        QDir(sources.path()).mkpath(QStringLiteral("b"));
        const QString first = sources.path() + QStringLiteral("/a/pic.png");
        const QString second = sources.path() + QStringLiteral("/b/pic.png");
        QVERIFY(QFile::copy(mediaFixture(QStringLiteral("picture-100x60.png")), first));
        QVERIFY(QFile::copy(mediaFixture(QStringLiteral("three-frames.gif")), second));
        Rig rig;
        rig.add(3);
        for (const auto& [index, source] : {std::pair{0, first}, std::pair{1, second}, std::pair{2, first}}) {
            const_cast<PanelEntry&>(rig.panel.entryAt(index)).mediaPath = source;
            icon(rig, index)->setPath(source, false);
        }
        const QByteArray saved = rig.panel.saveData(theme.res());
        QVERIFY(!saved.isEmpty());
        QCOMPARE(QDir(theme.res()).entryList(QDir::Files), (QStringList{"pic.png", "pic_2.png"}));

        Rig loaded;
        QVERIFY(loaded.panel.loadData(theme.path(), payloadOf(saved)));
        QCOMPARE(loaded.panel.itemCount(), 3);
        const auto contentOf = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QCOMPARE(contentOf(loaded.panel.entryAt(0).mediaPath), contentOf(first));
        QCOMPARE(contentOf(loaded.panel.entryAt(1).mediaPath), contentOf(second));
        QCOMPARE(loaded.panel.entryAt(2).mediaPath, loaded.panel.entryAt(0).mediaPath);
        QCOMPARE(loaded.panel.saveData(theme.res()), saved);
        QCOMPARE(QDir(theme.res()).entryList(QDir::Files), (QStringList{"pic.png", "pic_2.png"}));
    }

    // A picture the user chose through a link of their own plays, and the saved theme
    // holds its bytes under the link's name: after a load the icon shows it.
    void aPictureChosenThroughALinkIsSaved()
    {
        QTemporaryDir sources;
        const QString picture = ownCopy(sources, QStringLiteral("picture-100x60.png"));
        const QString link = sources.path() + QStringLiteral("/chosen.png");
        QVERIFY(QFile::link(picture, link));
        Rig rig;
        rig.add();
        rig.panel.setFileChooser([&](const QString&, const QString&, const QString&) { return link; });
        rig.panel.selectFile();
        QCOMPARE(icon(rig, 0)->labelSize(), QSize(100, 60));

        ThemeFolder theme;
        const QByteArray saved = rig.panel.saveData(theme.res());
        QVERIFY(!saved.isEmpty());
        const QString copy = theme.res() + QStringLiteral("/chosen.png");
        QVERIFY(QFileInfo(copy).isFile() && !QFileInfo(copy).isSymLink());
        QFile original(picture);
        QFile copied(copy);
        QVERIFY(original.open(QIODevice::ReadOnly) && copied.open(QIODevice::ReadOnly));
        QCOMPARE(copied.readAll(), original.readAll());

        Rig loaded;
        QVERIFY(loaded.panel.loadData(theme.path(), payloadOf(saved)));
        QCOMPARE(loaded.panel.entryAt(0).mediaPath, copy);
        // A still picture is one frame, which may come before anything could count it:
        // the label shows it once it came.
        const auto* label = qobject_cast<QLabel*>(icon(loaded, 0)->proxy()->widget());
        QVERIFY(label);
        QTRY_VERIFY_WITH_TIMEOUT(!label->pixmap(Qt::ReturnByValue).isNull(), kWaitMs);
    }

    // Two icons of a theme name the same file in its "res", which is gone: saved again,
    // both keep that one name (the file has no canonical path to tell them by).
    void iconsOfOneMissingFileKeepOneName()
    {
        ThemeFolder theme;
        StreamBytes s;
        s.i32(132).boolean(true).i32(2);
        iconGroup(s, QStringLiteral("image_ico"), QPointF(1, 2), QSize(16, 16), 1.0, QStringLiteral("a.png"));
        iconGroup(s, QStringLiteral("image_ico"), QPointF(3, 4), QSize(16, 16), 1.0, QStringLiteral("a.png"));
        Rig rig;
        QVERIFY(rig.panel.loadData(theme.path(), payloadOf(s.section())));
        QCOMPARE(rig.panel.itemCount(), 2);
        const QByteArray name = StreamBytes().string(QStringLiteral("a.png")).bytes();
        const ThemeFolder other;
        for (const QString& res : {theme.res(), other.res()}) {
            const QByteArray saved = rig.panel.saveData(res);
            QCOMPARE(saved.count(name), 2);
            QVERIFY(!saved.contains(StreamBytes().string(QStringLiteral("a_2.png")).bytes()));
        }
    }

    // What a theme's "res" holds under a media name, from a folder of unknown origin: a
    // folder, or a link to a file elsewhere, or "res" itself a link. Saving the loaded
    // theme as a new one copies only regular files of the theme (never what a link
    // names) and leaves the rest out; saving it over itself works too. Either way the
    // other icon's picture is saved.
    void onlyRegularFilesOfTheThemeAreCopied_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a link to a file elsewhere") << "link";
        QTest::newRow("\"res\" a link to a folder elsewhere") << "res link";
    }
    void onlyRegularFilesOfTheThemeAreCopied()
    {
        QFETCH(QString, kind);
        QTemporaryDir elsewhere;
        const QString secret = elsewhere.path() + QStringLiteral("/pic.png");
        QVERIFY(QFile::copy(mediaFixture(QStringLiteral("picture-100x60.png")), secret));
        QTemporaryDir themeDir;
        const QString res = themeDir.path() + QStringLiteral("/res");
        if (kind == QLatin1String("res link")) {
            QVERIFY(QFile::link(elsewhere.path(), res));
        } else {
            QVERIFY(QDir().mkpath(res));
            if (kind == QLatin1String("folder"))
                QVERIFY(QDir().mkpath(res + QStringLiteral("/pic.png")));
            else
                QVERIFY(QFile::link(secret, res + QStringLiteral("/pic.png")));
        }
        const QString other = ownCopy(elsewhere, QStringLiteral("three-frames.gif"));

        StreamBytes s;
        s.i32(132).boolean(true).i32(1);
        iconGroup(s, QStringLiteral("image_ico"), QPointF(1, 2), QSize(16, 16), 1.0, QStringLiteral("pic.png"));
        Rig rig;
        QVERIFY(rig.panel.loadData(themeDir.path(), payloadOf(s.section())));
        rig.add();
        const_cast<PanelEntry&>(rig.panel.entryAt(1)).mediaPath = other;

        ThemeFolder saveAs;
        const QByteArray saved = rig.panel.saveData(saveAs.res());
        QVERIFY(!saved.isEmpty());
        QCOMPARE(QDir(saveAs.res()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList{"three-frames.gif"});
        QVERIFY(!DebugLog::captured().filter(QStringLiteral("left out")).isEmpty());
        // The section still names the file, as for one that is gone.
        QVERIFY(saved.contains(StreamBytes().string(QStringLiteral("pic.png")).bytes()));
        QVERIFY(!rig.panel.saveData(res).isEmpty());
    }

    // Sections come from files of unknown origin.
    void sectionsRead_data()
    {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<int>("icons");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mediaPath");
        const QString good = QStringLiteral("three-frames.gif");
        QTest::newRow("empty") << iconsSection(true, 0, good) << 0 << "" << "";
        QTest::newRow("one") << iconsSection(true, 1, good) << 1 << "image_ico" << "/res/three-frames.gif";
        QTest::newRow("count 0x7FFFFFFF") << iconsSection(true, 0x7FFFFFFF, good, 2) << 2 << "image_ico"
                                           << "/res/three-frames.gif";
        // A file name with a folder in it would reach outside the theme: the icon is refused.
        QTest::newRow("a \"../\" name") << iconsSection(true, 1, "../three-frames.gif") << 0 << "" << "";
        StreamBytes otherKind;
        otherKind.i32(132).boolean(true).i32(1);
        iconGroup(otherKind, QStringLiteral("text_1"), QPointF(1, 1), QSize(5, 5), 1.0, good);
        QTest::newRow("another kind's name") << otherKind.section() << 1 << "image_ico" << "/res/three-frames.gif";
        StreamBytes nan;
        nan.i32(132).boolean(true).i32(1);
        iconGroup(nan, QStringLiteral("image_ico"), QPointF(qQNaN(), 1), QSize(5, 5), 1.0, good);
        QTest::newRow("NaN position") << nan.section() << 0 << "" << "";
        // A name the file system cannot hold (a lone surrogate) would be written as "?"
        // and open "?.gif", another file: the icon is refused.
        QTest::newRow("a lone surrogate in the name")
            << iconsSection(true, 1, QString(QChar(0xD800)) + QStringLiteral(".gif")) << 0 << "" << "";
    }
    void sectionsRead()
    {
        QFETCH(QByteArray, section);
        QFETCH(int, icons);
        QFETCH(QString, name);
        QFETCH(QString, mediaPath);
        ThemeFolder theme({QStringLiteral("three-frames.gif")});
        QVERIFY(QFile::copy(mediaFixture(QStringLiteral("three-frames.gif")), theme.res() + QStringLiteral("/?.gif")));
        Rig rig;
        rig.panel.loadData(theme.path(), payloadOf(section));
        QCOMPARE(rig.panel.itemCount(), icons);
        if (icons == 0)
            return;
        QCOMPARE(icon(rig, 0)->objectName(), name);
        QCOMPARE(rig.panel.entryAt(0).mediaPath, mediaPath.isEmpty() ? QString() : theme.path() + mediaPath);
        QCOMPARE(icon(rig, 0)->path(), rig.panel.entryAt(0).mediaPath);
    }

    void storedSwitchOffHidesTheIcon()
    {
        ThemeFolder theme({QStringLiteral("three-frames.gif")});
        Rig rig;
        rig.panel.loadData(theme.path(), payloadOf(iconsSection(false, 1, QStringLiteral("three-frames.gif"))));
        QCOMPARE(rig.panel.itemCount(), 1);
        QVERIFY(!rig.panel.isSwitchedOn());
        QVERIFY(!icon(rig, 0)->isVisible());
        QCOMPARE(icon(rig, 0)->opacity(), 0.5);
        QCOMPARE(rig.a.iconBlock.itemCount, 1);
        // The icon plays its copy in "res".
        QVERIFY(DecodedFrameCount(icon(rig, 0)->decoder()).waitForMore(1, kWaitMs));
    }

    // Every text of the panel, its page and its file dialog has a translation: for a panel
    // made in French, and for one made in English when the language changes to French.
    void everyTextHasATranslation()
    {
        Rig english;
        english.add();
        const auto textsOf = [](Rig& rig) { return shownTexts({&rig.panel, rig.page.get()}); };
        const QStringList source = textsOf(english);
        QTranslator french;
        QVERIFY(french.load(QStringLiteral(TREVKA_QM_DIR "/fr_FR.qm")));
        QCoreApplication::installTranslator(&french);
        Rig made;
        made.add();
        QStringList asked;
        made.panel.setFileChooser([&](const QString& caption, const QString&, const QString& filter) {
            asked << caption << filter;
            return QString();
        });
        made.panel.browseButton()->click();
        const QStringList madeTexts = textsOf(made);
        QCoreApplication::removeTranslator(&french);
        // "ICO" names the kind on each item button in every language.
        QCOMPARE(untranslated(source, madeTexts, {QStringLiteral("ICO")}), QStringList());
        QCOMPARE(asked, QStringList({"Ouvrir une image", "Fichiers image/vidéo (*.png *.jpg *.bmp *.gif)"}));
        // The "Add" button keeps the language the panel was made in, as every item panel's does.
        QCoreApplication::installTranslator(&french);
        QTRY_COMPARE(untranslated(source, textsOf(english), {QStringLiteral("ICO"), QStringLiteral("Add")}), QStringList());
        QCoreApplication::removeTranslator(&french);
    }
};

QTEST_MAIN(DispIconBoxTest)
#include "DispIconBoxTest.moc"
