// Themes through the home page's controls: saved with the topic name and the save
// button, loaded from the theme lists, the orientation buttons and the "Angle:" list, and
// theme downloads that go on after the first batch.
#include "HomePageRig.h"

#include "AppPaths.h"
#include "BackgroundSection.h"
#include "BaseInfoConfig.h"
#include "DispArcBox.h"
#include "DispBackgroundBox.h"
#include "DispClippingWidget.h"
#include "DispColorSelectButton.h"
#include "DispImageWidget.h"
#include "ScreenshotWindowFactory.h"
#include "DispItemPanel.h"
#include "DispScene.h"
#include "DispThemeList.h"
#include "DispWidget.h"
#include "ThemeDownloadQueue.h"
#include "ThemeFolders.h"
#include "ThemeLibrary.h"
#include "ThumbnailCache.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QToolButton>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

namespace {

QListWidgetItem* listRow(const DispThemeList* list, const QString& name)
{
    const QList<QListWidgetItem*> rows = list->view()->findItems(name, Qt::MatchExactly);
    return rows.size() == 1 ? rows.first() : nullptr;
}

QString themeFile(const QString& folder, const QString& name)
{
    return folder + QStringLiteral("/theme_") + name + QLatin1Char('/') + name + QStringLiteral(".theme");
}

void writePicture(const QString& path, const QColor& colour)
{
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(colour);
    QVERIFY(image.save(path, "PNG"));
}

// A theme of one picture background in its list folder; the picture's path.
QString writePictureTheme(const QString& listFolder, const QString& name, const QColor& colour)
{
    const QString file = themeFile(listFolder, name);
    const QString res = QFileInfo(file).absolutePath() + QStringLiteral("/res");
    QDir().mkpath(res);
    BackgroundSection background;
    background.type = BackgroundSection::Picture;
    background.visible = true;
    background.fileName = QStringLiteral("p.png");
    QFile theme(file);
    if (theme.open(QIODevice::WriteOnly))
        theme.write(background.toSection());
    writePicture(res + QStringLiteral("/p.png"), colour);
    return res + QStringLiteral("/p.png");
}

// A selection window that hands back a blue area as soon as it is shown.
class BlueScreenshots : public ScreenshotWindowFactory
{
public:
    bool grabsWork() const override { return true; }
    QWidget* makeWindow(const QSize& area, AreaSelected selected, Cancelled) override
    {
        window = new QWidget();
        QPixmap picture(area);
        picture.fill(Qt::blue);
        QTimer::singleShot(0, window, [this, selected, picture] {
            selected(picture);
            window->close();
        });
        return window;
    }
    QPointer<QWidget> window;
};

// Marks each text of the home page's and Qt's generic context with the context it was
// looked up in.
class ContextMarkingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        const QByteArray name(context);
        if (name != "DispHomePage" && name != "QObject")
            return QString();
        return QString::fromLatin1(name) + QLatin1Char(':') + QString::fromLatin1(sourceText);
    }
    bool isEmpty() const override { return false; }
};

QColor thumbnailColour(const DispThemeList* list, const QString& name)
{
    const QListWidgetItem* row = listRow(list, name);
    if (!row)
        return QColor();
    const QImage thumbnail = row->icon().pixmap(QSize(DispThemeList::kThumbnailSide, DispThemeList::kThumbnailSide)).toImage();
    return QColor(thumbnail.pixel(thumbnail.width() / 2, thumbnail.height() / 2));
}

} // namespace

class HomePageThemeTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void themeSavedAndLoadedThroughTheControls();
    void themeBoxesSpeakInTheHomePageTexts();
    void orientationButtonsAndAngleList();
    void backgroundPanelFollowsDevicesAndTurns();
    void screenCaptureSavedIntoTheEditedTheme();
    void downloadsGoOnAfterTheFirstBatch();
    void downloadQueueServesOneSizeAtATime();
    void selectingPanelsDrawsNoThumbnailTwice();

private:
    void saveAs(const QString& name);
    void addArcs(int count);

    std::unique_ptr<HomePageRig> mRig;
};

void HomePageThemeTest::initTestCase()
{
    AppPaths::init();
}

void HomePageThemeTest::init()
{
    ThumbnailCache::clear();
    QFile::remove(BaseInfoConfig().filePath());
    QDir(ThemeFolders::themesRoot()).removeRecursively();
    mRig = std::make_unique<HomePageRig>();
}

void HomePageThemeTest::cleanup()
{
    mRig.reset();
}

void HomePageThemeTest::saveAs(const QString& name)
{
    QLineEdit* field = mRig->home->widgets().topicNameEdit;
    field->clear();
    QTest::keyClicks(field, name);
    mRig->home->widgets().saveButton->click();
}

void HomePageThemeTest::addArcs(int count)
{
    for (int i = 0; i < count; ++i)
        mRig->home->arcBox()->createNewItemBox();
}

void HomePageThemeTest::themeSavedAndLoadedThroughTheControls()
{
    const DeviceRecord* record = mRig->attachDisplay(1, 480, 320);
    QVERIFY(record);
    DispHomePage* home = mRig->home;
    const HomePageWidgets& widgets = home->widgets();
    const QString official = ThemeFolders::officialFolder(480, 320);
    widgets.editButton->click();

    // One arc, saved as "one" in the shown (landscape) list, with one text, one sensor
    // pair and one date.
    addArcs(1);
    const QList<EditorPanelKind> others = {EditorPanelKind::CustomText, EditorPanelKind::SystemInfo,
                                           EditorPanelKind::DateTime};
    for (EditorPanelKind kind : others)
        qobject_cast<DispItemPanel*>(home->editorPanel(kind))->createNewItemBox();
    saveAs(QStringLiteral("one"));
    QCOMPARE(mRig->dialogs.shown, QStringList{QStringLiteral("Information|Save Finish")});
    const QString one = themeFile(official, QStringLiteral("one"));
    QVERIFY(QFileInfo(one).isFile());
    QCOMPARE(record->lastTheme, one);
    QCOMPARE(BaseInfoConfig().path(record->deviceGroup()), one);
    QVERIFY(listRow(widgets.landscapeList, QStringLiteral("one")));

    // Three arcs, saved as "two".
    addArcs(2);
    QCOMPARE(record->scene->arcItems().size(), 3);
    saveAs(QStringLiteral("two"));
    const QString two = themeFile(official, QStringLiteral("two"));
    QVERIFY(QFileInfo(two).isFile());
    QCOMPARE(widgets.landscapeList->entries().size(), 2);

    // A double click in the list loads a theme onto the panel's canvas and the arc panel.
    widgets.landscapeList->importTheme(listRow(widgets.landscapeList, QStringLiteral("one")));
    QCOMPARE(record->lastTheme, one);
    QCOMPARE(record->scene->arcItems().size(), 1);
    QCOMPARE(home->arcBox()->itemCount(), 1);
    for (EditorPanelKind kind : others)
        QCOMPARE(qobject_cast<DispItemPanel*>(home->editorPanel(kind))->itemCount(), 1);
    QCOMPARE(record->scene->textItems().size(), 1);
    QCOMPARE(record->scene->dataItems().size(), 2);
    QCOMPARE(record->scene->dateItems().size(), 1);
    QCOMPARE(home->themeName(), QStringLiteral("one"));
    QCOMPARE(home->defaultScene()->arcItems().size(), 0);
    // A loaded theme is shown locked, whatever the page.
    QVERIFY(!record->scene->isEditable());

    widgets.landscapeList->importTheme(listRow(widgets.landscapeList, QStringLiteral("two")));
    QCOMPARE(record->lastTheme, two);
    QCOMPARE(record->scene->arcItems().size(), 3);
    QCOMPARE(home->arcBox()->itemCount(), 3);
    QCOMPARE(home->themeName(), QStringLiteral("two"));

    // Saving under a taken name asks first; "Cancel" leaves the theme as it was.
    addArcs(1);
    mRig->dialogs.okCancelAnswer = ThemeDialogs::Answer::Cancel;
    const QByteArray before = [&] {
        QFile file(one);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    saveAs(QStringLiteral("one"));
    QCOMPARE(mRig->dialogs.shown.last(), QStringLiteral("Info|Theme Name Is Exist, Overlay?"));
    QFile file(one);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void HomePageThemeTest::themeBoxesSpeakInTheHomePageTexts()
{
    // The boxes and file dialogs behind the page's buttons are translated where the
    // translation files keep their texts: the page's own context, or Qt's generic one.
    ContextMarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    QVERIFY(mRig->attachDisplay(1, 480, 320));
    const HomePageWidgets& widgets = mRig->home->widgets();
    mRig->dialogs.shown.clear();

    saveAs(QStringLiteral("one"));
    saveAs(QStringLiteral("one"));
    const QString missing = ThemeFolders::themesRoot() + QStringLiteral("/missing.theme");
    QVERIFY(!mRig->home->themeLibrary()->loadTheme(missing));
    widgets.exportButton->click();
    widgets.importButton->click();

    const QString page = QStringLiteral("DispHomePage:");
    const QString generic = QStringLiteral("QObject:");
    QCOMPARE(mRig->dialogs.shown,
             QStringList({generic + "Information|" + generic + "Save Finish",
                          page + "Info|" + page + "Theme Name Is Exist, Overlay?",
                          page + "Error|" + (page + "file %1 not found").arg(missing)}));
    QCOMPARE(mRig->dialogs.asked, QStringList({page + "OK|" + page + "Cancel",
                                               page + "Export|" + page + "theme folder(*)",
                                               page + "Import|*.theme"}));
}

void HomePageThemeTest::orientationButtonsAndAngleList()
{
    const DeviceRecord* record = mRig->attachDisplay(2, 480, 320);
    QVERIFY(record);
    DispHomePage* home = mRig->home;
    const HomePageWidgets& widgets = home->widgets();
    QCOMPARE(home->angleIndex(), 0);
    QCOMPARE(record->scene->sceneRect().size().toSize(), QSize(480, 320));

    // "Portrait Theme" on a landscape panel: the portrait list, turned a quarter.
    widgets.portraitButton->click();
    QCOMPARE(home->themeTabIndex(), 1);
    QVERIFY(home->portraitButtonChecked());
    QVERIFY(!home->landscapeButtonChecked());
    QCOMPARE(home->angleIndex(), 1);
    QCOMPARE(record->scene->rotation(), 1);
    QCOMPARE(record->scene->sceneRect().size().toSize(), QSize(320, 480));

    // 270 fits the portrait list and is stored for the panel size; 0 does not and the
    // list goes back to the stored angle.
    widgets.angleCombo->setCurrentIndex(3);
    QCOMPARE(record->scene->rotation(), 3);
    QCOMPARE(BaseInfoConfig().portrait(QStringLiteral("480320")), 3);
    widgets.angleCombo->setCurrentIndex(0);
    QCOMPARE(home->angleIndex(), 3);
    QCOMPARE(record->scene->rotation(), 3);
    QCOMPARE(record->scene->sceneRect().size().toSize(), QSize(320, 480));

    // A theme saved now goes to the portrait (personal) list.
    mRig->home->arcBox()->createNewItemBox();
    QTest::keyClicks(widgets.topicNameEdit, QStringLiteral("upright"));
    widgets.saveButton->click();
    QVERIFY(QFileInfo(themeFile(ThemeFolders::personalFolder(480, 320), QStringLiteral("upright"))).isFile());
    QVERIFY(listRow(widgets.portraitList, QStringLiteral("upright")));

    // Back to the landscape list: upright again.
    widgets.landscapeButton->click();
    QCOMPARE(home->themeTabIndex(), 0);
    QCOMPARE(home->angleIndex(), 0);
    QCOMPARE(record->scene->sceneRect().size().toSize(), QSize(480, 320));
}

// The background panel is the first row, active at start; on a 480 x 320 panel turned a
// quarter it lays the canvas on its side and asks the clipping dialog for 320 x 480 into
// the folder "480320"; each display keeps its own background; its requests to hide the
// main window reach the page.
void HomePageThemeTest::backgroundPanelFollowsDevicesAndTurns()
{
    DispHomePage* home = mRig->home;
    const HomePageWidgets& widgets = home->widgets();
    DispBackgroundBox* background = home->backgroundBox();
    QVERIFY(background);
    QCOMPARE(widgets.panelList->itemWidget(widgets.panelList->item(0)), static_cast<QWidget*>(background));
    QCOMPARE(widgets.panelList->item(0)->text(), QStringLiteral("backgroundDisplay"));
    QVERIFY(background->isPressed());
    QCOMPARE(home->propertyTabIndex(), 0);
    QVERIFY(background->backgroundItem() && background->backgroundItem()->isVisible());
    DispClippingWidget* dialog = home->clippingDialog();
    QVERIFY(dialog && !dialog->parent());
    QVERIFY(dialog->isHidden());
    QVERIFY(dialog->testAttribute(Qt::WA_ShowModal));
    QCOMPARE(background->backgroundItem()->scene(), static_cast<QGraphicsScene*>(home->defaultScene()));

    const DeviceRecord* a = mRig->attachDisplay(1, 480, 320);
    const DeviceRecord* b = mRig->attachDisplay(2, 480, 480);
    QVERIFY(a && b);
    home->updateSelectDevice(a->name, true);
    QCOMPARE(background->scene(), a->scene);
    QCOMPARE(background->panelSize(), QSize(480, 320));
    widgets.portraitButton->click();
    QCOMPARE(a->scene->sceneRect().size().toSize(), QSize(320, 480));
    QCOMPARE(background->backgroundItem()->labelSize(), QSize(320, 480));
    emit background->colourButton()->colorChanged(QColor(0, 0, 255));
    background->typeList()->setCurrentIndex(DispBackgroundBox::Video);
    mRig->dialogs.openAnswer = QStringLiteral("/films/sea.mp4");
    background->selectFile();
    QVERIFY(dialog->isVisible());
    dialog->hide();
    QCOMPARE(background->pendingClip().size, QSize(320, 480));
    QVERIFY(background->pendingClip().output.endsWith(QStringLiteral("/480320/bg_sea.mp4")));
    background->onBackgroundPathUpdated(0, QStringLiteral("/films/sea.mp4"));

    home->updateSelectDevice(b->name, true);
    QCOMPARE(background->scene(), b->scene);
    QCOMPARE(background->backgroundItem()->scene(), static_cast<QGraphicsScene*>(b->scene));
    QCOMPARE(background->listType(), int(DispBackgroundBox::Colour));
    QVERIFY(background->videoPath().isEmpty());
    emit background->colourButton()->colorChanged(QColor(0, 255, 0));

    home->updateSelectDevice(a->name, true);
    QCOMPARE(background->listType(), int(DispBackgroundBox::Video));
    QCOMPARE(background->videoPath(), QStringLiteral("/films/sea.mp4"));
    QCOMPARE(background->colour(), QColor(0, 0, 255));
    QCOMPARE(a->scene->sceneRect().size().toSize(), QSize(320, 480));
    home->updateSelectDevice(b->name, true);
    QCOMPARE(background->listType(), int(DispBackgroundBox::Colour));
    QCOMPARE(background->colour(), QColor(0, 255, 0));

    QSignalSpy hides(home, &DispHomePage::hideMainWindow);
    emit background->hideMainWindow(false);
    QCOMPARE(hides.count(), 1);
    QCOMPARE(hides.at(0).at(0).toBool(), false);
}

// A screen capture confirmed with "Yes" becomes the picture background and the theme
// being edited is saved with it: the main window hides while the selection is open.
void HomePageThemeTest::screenCaptureSavedIntoTheEditedTheme()
{
    const DeviceRecord* record = mRig->attachDisplay(1, 480, 320);
    QVERIFY(record);
    DispHomePage* home = mRig->home;
    home->widgets().editButton->click();
    saveAs(QStringLiteral("cap"));
    const QString file = themeFile(ThemeFolders::officialFolder(480, 320), QStringLiteral("cap"));
    QVERIFY(QFileInfo(file).isFile());

    DispBackgroundBox* background = home->backgroundBox();
    auto screenshots = std::make_unique<BlueScreenshots>();
    BlueScreenshots* window = screenshots.get();
    background->setScreenshotWindowFactory(std::move(screenshots));
    QSignalSpy hides(home, &DispHomePage::hideMainWindow);
    background->typeList()->setCurrentIndex(DispBackgroundBox::ScreenCapture);
    QTRY_VERIFY(background->confirmWindow()->isVisible());
    QTRY_VERIFY(!window->window);
    QCOMPARE(hides.count(), 2);
    background->confirmYesButton()->click();

    QCOMPARE(background->listType(), int(DispBackgroundBox::Picture));
    const QString res = QFileInfo(file).absolutePath() + QStringLiteral("/res/bg_screenshot.png");
    QVERIFY(QFileInfo(res).isFile());
    QCOMPARE(QImage(res).size(), QSize(480, 320));
    QFile theme(file);
    QVERIFY(theme.open(QIODevice::ReadOnly));
    // The section names the file, as big-endian UTF-16.
    QByteArray name;
    for (QChar c : QStringLiteral("bg_screenshot.png"))
        name.append(char(c.unicode() >> 8)).append(char(c.unicode()));
    QVERIFY(theme.readAll().contains(name));
}

void HomePageThemeTest::downloadsGoOnAfterTheFirstBatch()
{
    QVERIFY(mRig->attachDisplay(1, 480, 320));
    QCOMPARE(mRig->downloads, QStringList{QStringLiteral("480x320")});
    mRig->library->onThemeDownloadFinished();
    QCOMPARE(mRig->downloads.size(), 1);

    // The queue ran empty; a panel found later still gets its themes, and the one after
    // waits for it.
    QVERIFY(mRig->attachDisplay(2, 800, 480));
    QCOMPARE(mRig->downloads, (QStringList{QStringLiteral("480x320"), QStringLiteral("800x480")}));
    QVERIFY(mRig->attachDisplay(3, 1920, 480));
    QCOMPARE(mRig->downloads.size(), 2);
    mRig->library->onThemeDownloadFinished();
    QCOMPARE(mRig->downloads.last(), QStringLiteral("1920x480"));
}

void HomePageThemeTest::downloadQueueServesOneSizeAtATime()
{
    ThemeDownloadQueue queue;
    const auto size = [](const std::optional<ThemeDownloadQueue::Request>& request) {
        return request ? QSize(request->width, request->height) : QSize();
    };
    QCOMPARE(size(queue.enqueue({480, 320, QStringLiteral("A")})), QSize(480, 320));
    QCOMPARE(size(queue.enqueue({800, 480, QStringLiteral("B")})), QSize());
    QCOMPARE(size(queue.enqueue({800, 480, QStringLiteral("C")})), QSize()); // queued already
    QCOMPARE(queue.queuedCount(), 1);
    QCOMPARE(size(queue.finishTarget()), QSize(800, 480));
    QCOMPARE(queue.target()->deviceName, QStringLiteral("B"));
    QCOMPARE(size(queue.finishTarget()), QSize());
    QVERIFY(!queue.target());
    // Empty and idle: the next request starts at once, every time.
    QCOMPARE(size(queue.enqueue({320, 240, QStringLiteral("D")})), QSize(320, 240));
    QCOMPARE(size(queue.finishTarget()), QSize());
    QCOMPARE(size(queue.enqueue({320, 240, QStringLiteral("E")})), QSize(320, 240));
}


void HomePageThemeTest::selectingPanelsDrawsNoThumbnailTwice()
{
    const QString first = writePictureTheme(ThemeFolders::officialFolder(480, 320), QStringLiteral("a"), Qt::red);
    const QString second = writePictureTheme(ThemeFolders::officialFolder(800, 480), QStringLiteral("b"), Qt::blue);
    QVERIFY(mRig->attachDisplay(1, 480, 320));
    QVERIFY(mRig->attachDisplay(2, 800, 480));
    // The pictures change on disk: a thumbnail drawn again would show the new colour.
    writePicture(first, Qt::green);
    writePicture(second, Qt::green);

    DispHomePage* home = mRig->home;
    const DispThemeList* list = home->widgets().landscapeList;
    for (int round = 0; round < 2; ++round) {
        home->updateSelectDevice(QStringLiteral("VXD_1"), true);
        QCOMPARE(thumbnailColour(list, QStringLiteral("a")), QColor(Qt::red));
        home->updateSelectDevice(QStringLiteral("VXD_2"), true);
        QCOMPARE(thumbnailColour(list, QStringLiteral("b")), QColor(Qt::blue));
    }

    // The tray's exit releases every panel but leaves the lists as they are.
    home->releaseAllDevices();
    QCOMPARE(list->entries().size(), 1);
    QCOMPARE(thumbnailColour(list, QStringLiteral("b")), QColor(Qt::blue));
    QVERIFY(ThumbnailCache::contains(second));
}

QTEST_MAIN(HomePageThemeTest)
#include "HomePageThemeTest.moc"
