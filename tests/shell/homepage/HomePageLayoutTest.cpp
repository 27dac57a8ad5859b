// The home page's widget tree and its own operations: the panels and lists that exist in
// their places, the active editor panel, the preview/edit switch, the seven retranslated
// texts, and the settings window with the panel's brightness.
#include "HomePageRig.h"
#include "TextLegibility.h"
#include "VisibleArea.h"

#include "ActivePanelRule.h"
#include "AppPaths.h"
#include "BaseInfoConfig.h"
#include "DebugLog.h"
#include "DispArcBox.h"
#include "DispDateWidget.h"
#include "DispItemPanel.h"
#include "ItemStrip.h"
#include "DispScene.h"
#include "DispSceneView.h"
#include "DispSettingWidget.h"
#include "DispThemeList.h"
#include "DispWidget.h"
#include "EditorPanelTraits.h"
#include "Transport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QButtonGroup>
#include <QComboBox>
#include <QPushButton>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

namespace {

// Marks every text of the home page's context, so a retranslated text shows it.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (QByteArray(context) != "DispHomePage")
            return QString();
        return QStringLiteral("~") + QString::fromLatin1(sourceText);
    }
    bool isEmpty() const override { return false; }
};

bool tabBarHidden(const QTabWidget* tabs)
{
    const QTabBar* bar = tabs->findChild<QTabBar*>();
    return bar && !bar->isVisibleTo(const_cast<QTabWidget*>(tabs));
}

QListWidgetItem* panelRow(const DispHomePage* home, const QString& text)
{
    const QList<QListWidgetItem*> rows = home->widgets().panelList->findItems(text, Qt::MatchExactly);
    return rows.size() == 1 ? rows.first() : nullptr;
}

} // namespace

class HomePageLayoutTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void treeHoldsThePanelsAndListsThatExist();
    void angleListGreysTheAnglesTheShownListRefuses();
    void addOnTheDatePanelPutsTodayAtTheTopLeft();
    void activePanelRows_data();
    void activePanelRows();
    void surfacePairAndItemPanelsLeaveEachOtherAlone();
    void rowClickAndAddMakeTheArcPanelActive();
    void previewLocksAndEditFreesTheItems();
    void languageChangeRetranslatesTheSevenTexts();
    void tallPropertyPageScrollsInPlace();
    void itemMenusCanBeRead();
    void settingsWindowOpensOnlyForAPanelWithItsBrightness();
    void settingsWindowMinimizeAndUnlistedExpansion();
    void updaterIsLaunchedOnceAtStart();

private:
    std::unique_ptr<HomePageRig> mRig;
};

void HomePageLayoutTest::initTestCase()
{
    AppPaths::init();
}

void HomePageLayoutTest::init()
{
    QFile::remove(BaseInfoConfig().filePath());
    DebugLog::startCapture();
    mRig = std::make_unique<HomePageRig>();
}

void HomePageLayoutTest::cleanup()
{
    mRig.reset();
    DebugLog::stopCapture();
}

void HomePageLayoutTest::treeHoldsThePanelsAndListsThatExist()
{
    DispHomePage* home = mRig->home;
    const HomePageWidgets& widgets = home->widgets();

    // The canvas view shows the default canvas.
    QCOMPARE(widgets.view->objectName(), QStringLiteral("cont_1"));
    QCOMPARE(widgets.view->scene(), home->defaultScene());
    QCOMPARE(widgets.angleCombo->count(), 4);
    QCOMPARE(widgets.angleCombo->itemText(3), QStringLiteral("270"));

    // Right-hand tabs: the LED editor's place and the display editing area, shown.
    QCOMPARE(widgets.rightTabs->count(), 2);
    QCOMPARE(widgets.rightTabs->currentIndex(), HomePageLayout::kDisplayTab);
    QVERIFY(tabBarHidden(widgets.rightTabs));
    QVERIFY(tabBarHidden(widgets.propertyTabs));

    // At start: the preview, the landscape list with its button checked.
    QVERIFY(widgets.previewButton->isChecked());
    QVERIFY(!widgets.editButton->isChecked());
    QCOMPARE(widgets.previewEditStack->currentIndex(), 0);
    QCOMPARE(widgets.themeListStack->count(), 2);
    QCOMPARE(widgets.themeListStack->widget(0), widgets.landscapeList);
    QCOMPARE(widgets.themeListStack->widget(1), widgets.portraitList);
    QCOMPARE(home->themeTabIndex(), 0);
    QVERIFY(home->landscapeButtonChecked());
    QVERIFY(!home->portraitButtonChecked());

    // The panel list has a row for each panel that exists; the property tabs keep all
    // eight places, each panel's page at its kind's tab; the background page's place is
    // shown. Every panel starts on the default canvas, and the theme library writes and
    // reads each one's section through it.
    const QList<EditorPanelKind> built = {EditorPanelKind::Background, EditorPanelKind::CustomText, EditorPanelKind::SystemInfo,
                                          EditorPanelKind::DateTime, EditorPanelKind::Icon, EditorPanelKind::Arc,
                                          EditorPanelKind::Bar, EditorPanelKind::Capture};
    QCOMPARE(widgets.panelList->count(), built.size());
    QCOMPARE(widgets.propertyTabs->count(), ActivePanelRule::kPanelCount);
    QCOMPARE(home->propertyTabIndex(), 0);
    QCOMPARE(home->editorPanel(EditorPanelKind::Arc), static_cast<DispEditorPanel*>(home->arcBox()));
    for (EditorPanelKind kind : ActivePanelRule::allKinds()) {
        DispEditorPanel* panel = home->editorPanel(kind);
        QCOMPARE(panel != nullptr, built.contains(kind));
        if (!panel)
            continue;
        QListWidgetItem* row = panelRow(home, QString::fromLatin1(EditorPanelTraits::find(kind)->itemTypeName));
        QVERIFY(row);
        QCOMPARE(widgets.panelList->itemWidget(row), static_cast<QWidget*>(panel));
        QCOMPARE(row->sizeHint().height(), kind == EditorPanelKind::Capture ? HomePageLayout::kCaptureRowHeight
                                                                            : HomePageLayout::kPanelRowHeight);
        QCOMPARE(HomePageLayout::pageAt(widgets, ActivePanelRule::propertyTab(kind)), panel->createEditWidget());
        QCOMPARE(panel->scene(), home->defaultScene());
    }
}

namespace {

// What one entry of an open list shows: its background beside the text and its brightest
// pixel, the text's colour where it is drawn in full.
struct EntryLook
{
    int background = 0;
    int brightest = 0;
};

EntryLook lookOf(const QImage& list, const QRect& entry)
{
    EntryLook look;
    look.background = qGray(list.pixel(entry.left() + 2, entry.center().y()));
    for (int y = entry.top(); y <= entry.bottom(); ++y) {
        for (int x = entry.left(); x <= entry.right(); ++x)
            look.brightest = qMax(look.brightest, qGray(list.pixel(x, y)));
    }
    return look;
}

} // namespace

// The angles the shown list allows for the panel are choosable and white on the dark
// popup; the others are disabled and grey. On a landscape panel the landscape list
// allows 0 and 180, the portrait list 90 and 270.
void HomePageLayoutTest::angleListGreysTheAnglesTheShownListRefuses()
{
    QVERIFY(mRig->attachDisplay(4, 480, 320));
    const HomePageWidgets& widgets = mRig->home->widgets();
    mRig->window->show();
    QVERIFY(QTest::qWaitForWindowExposed(mRig->window.get()));
    AngleList* angles = widgets.angleCombo;
    QAbstractItemView* list = angles->view();

    for (const bool portraitList : {false, true}) {
        (portraitList ? widgets.portraitButton : widgets.landscapeButton)->click();
        angles->showPopup();
        QTRY_VERIFY_WITH_TIMEOUT(list->isVisible(), 60000);
        const QImage shown = list->grab().toImage();
        for (int row = 0; row < angles->count(); ++row) {
            const bool allowed = (row % 2 == 1) == portraitList;
            const QString what = QStringLiteral("%1 list, %2").arg(portraitList ? "portrait" : "landscape",
                                                                     angles->itemText(row));
            QCOMPARE(bool(angles->model()->flags(angles->model()->index(row, 0)) & Qt::ItemIsEnabled), allowed);
            const EntryLook look = lookOf(shown, list->visualRect(angles->model()->index(row, 0)));
            QVERIFY2(look.background < 100, qPrintable(what + QStringLiteral(": background %1").arg(look.background)));
            if (allowed)
                QVERIFY2(look.brightest > 200, qPrintable(what + QStringLiteral(": text %1").arg(look.brightest)));
            else
                QVERIFY2(look.brightest > 80 && look.brightest < 160,
                         qPrintable(what + QStringLiteral(": text %1").arg(look.brightest)));
        }
        angles->hidePopup();
        // The arrow keys step only over the allowed angles.
        const int before = angles->currentIndex();
        angles->setFocus();
        QTest::keyClick(angles, Qt::Key_Down);
        QVERIFY(angles->currentIndex() == before || (angles->currentIndex() % 2 == 1) == portraitList);
    }
}

void HomePageLayoutTest::addOnTheDatePanelPutsTodayAtTheTopLeft()
{
    DispHomePage* home = mRig->home;
    auto* dates = qobject_cast<DispItemPanel*>(home->editorPanel(EditorPanelKind::DateTime));
    QVERIFY(dates);
    dates->strip()->addButton()->click();
    QVERIFY(dates->isPressed());
    QCOMPARE(home->propertyTabIndex(), ActivePanelRule::propertyTab(EditorPanelKind::DateTime));
    const QList<DispWidget*> onCanvas = home->defaultScene()->dateItems();
    QCOMPARE(onCanvas.size(), 1);
    auto* date = qobject_cast<DispDateWidget*>(onCanvas.first());
    QVERIFY(date);
    QCOMPARE(date->pos(), QPointF(0, 0));
    QCOMPARE(date->color(), QColor(255, 0, 0));
    // Today, unless the day turned between the two readings.
    QVERIFY(date->text() == QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"))
            || date->text() == QDate::currentDate().addDays(-1).toString(QStringLiteral("yyyy/MM/dd")));
}

void HomePageLayoutTest::activePanelRows_data()
{
    QTest::addColumn<QString>("rowText");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("propertyTab");
    QTest::addColumn<bool>("surface");

    QTest::newRow("background") << "backgroundDisplay" << int(EditorPanelKind::Background) << 0 << true;
    QTest::newRow("custom text") << "customText" << int(EditorPanelKind::CustomText) << 1 << false;
    QTest::newRow("system information") << "systemSensor" << int(EditorPanelKind::SystemInfo) << 2 << false;
    QTest::newRow("date and time") << "timeDisplay" << int(EditorPanelKind::DateTime) << 3 << false;
    QTest::newRow("icons") << "iconDisplay" << int(EditorPanelKind::Icon) << 4 << false;
    QTest::newRow("arcs") << "arcDisplay" << int(EditorPanelKind::Arc) << 5 << false;
    QTest::newRow("bars") << "barDisplay" << int(EditorPanelKind::Bar) << 6 << false;
    QTest::newRow("capture area") << "captureDisplay" << int(EditorPanelKind::Capture) << 7 << true;
}

void HomePageLayoutTest::activePanelRows()
{
    QFETCH(QString, rowText);
    QFETCH(int, kind);
    QFETCH(int, propertyTab);
    QFETCH(bool, surface);

    const std::optional<EditorPanelKind> found = ActivePanelRule::kindOfRow(rowText);
    QVERIFY(found);
    QCOMPARE(int(*found), kind);
    QCOMPARE(ActivePanelRule::rowText(*found), rowText);
    QCOMPARE(ActivePanelRule::propertyTab(*found), propertyTab);
    QCOMPARE(ActivePanelRule::isSurface(*found), surface);
    if (const EditorPanelTraits* traits = EditorPanelTraits::find(*found)) {
        QCOMPARE(QString::fromLatin1(traits->itemTypeName), rowText);
        QCOMPARE(traits->propertyTab, propertyTab);
    }
    // Any other text names no panel, not even a near one.
    QVERIFY(!ActivePanelRule::kindOfRow(rowText.toUpper()));
    QVERIFY(!ActivePanelRule::kindOfRow(rowText + QLatin1Char(' ')));
}

void HomePageLayoutTest::surfacePairAndItemPanelsLeaveEachOtherAlone()
{
    // A model of the eight header states, driven by the rule only.
    QMap<EditorPanelKind, bool> pressed;
    for (EditorPanelKind kind : ActivePanelRule::allKinds())
        pressed[kind] = false;
    const auto activate = [&](EditorPanelKind activated) {
        for (EditorPanelKind kind : ActivePanelRule::allKinds())
            pressed[kind] = ActivePanelRule::pressedAfter(activated, kind, pressed[kind]);
    };

    // Start: custom text and background.
    activate(EditorPanelKind::CustomText);
    activate(EditorPanelKind::Background);
    QVERIFY(pressed[EditorPanelKind::CustomText] && pressed[EditorPanelKind::Background]);

    // "captureDisplay": capture pressed, background released, the item panels as they were.
    activate(EditorPanelKind::Capture);
    QVERIFY(pressed[EditorPanelKind::Capture]);
    QVERIFY(!pressed[EditorPanelKind::Background]);
    QVERIFY(pressed[EditorPanelKind::CustomText]);
    // "arcDisplay" afterwards leaves the capture panel pressed.
    activate(EditorPanelKind::Arc);
    QVERIFY(pressed[EditorPanelKind::Capture]);
    QVERIFY(pressed[EditorPanelKind::Arc]);
    const QList<EditorPanelKind> others{EditorPanelKind::CustomText, EditorPanelKind::SystemInfo,
                                        EditorPanelKind::DateTime, EditorPanelKind::Icon, EditorPanelKind::Bar,
                                        EditorPanelKind::Background};
    for (EditorPanelKind kind : others)
        QVERIFY(!pressed[kind]);
}

void HomePageLayoutTest::rowClickAndAddMakeTheArcPanelActive()
{
    DispHomePage* home = mRig->home;
    DispArcBox* arcs = home->arcBox();
    QVERIFY(!arcs->isPressed());
    QCOMPARE(home->propertyTabIndex(), 0);

    // A click on the row: the arc panel is the active one, its page shows.
    QListWidgetItem* row = panelRow(home, QStringLiteral("arcDisplay"));
    QVERIFY(row);
    emit home->widgets().panelList->itemClicked(row);
    QVERIFY(arcs->isPressed());
    QCOMPARE(home->propertyTabIndex(), 5);

    // "Add" shows the arc page even when the limit refuses the new arc.
    const int limit = EditorPanelTraits::find(EditorPanelKind::Arc)->itemLimit;
    for (int i = 0; i < limit; ++i)
        arcs->createNewItemBox();
    QCOMPARE(arcs->itemCount(), limit);
    home->widgets().propertyTabs->setCurrentIndex(0);
    arcs->setPressed(false);
    arcs->createNewItemBox();
    QCOMPARE(arcs->itemCount(), limit);
    QCOMPARE(home->defaultScene()->arcItems().size(), limit);
    QVERIFY(arcs->isPressed());
    QCOMPARE(home->propertyTabIndex(), 5);
}

void HomePageLayoutTest::previewLocksAndEditFreesTheItems()
{
    DispHomePage* home = mRig->home;
    const HomePageWidgets& widgets = home->widgets();

    // No panel current: only the page changes; the default canvas's lock stays as it was.
    home->arcBox()->createNewItemBox();
    const bool defaultEditable = home->defaultScene()->isEditable();
    const bool arcMovable = home->defaultScene()->arcItems().first()->flags() & QGraphicsItem::ItemIsMovable;
    widgets.editButton->click();
    QCOMPARE(widgets.previewEditStack->currentIndex(), 1);
    QCOMPARE(home->defaultScene()->isEditable(), defaultEditable);
    widgets.previewButton->click();
    QCOMPARE(widgets.previewEditStack->currentIndex(), 0);
    QCOMPARE(home->defaultScene()->isEditable(), defaultEditable);
    QCOMPARE(bool(home->defaultScene()->arcItems().first()->flags() & QGraphicsItem::ItemIsMovable), arcMovable);

    // A panel current: preview locks its items, edit frees them.
    const DeviceRecord* record = mRig->attachDisplay(3, 480, 320);
    QVERIFY(record);
    widgets.editButton->click();
    QVERIFY(record->scene->isEditable());
    home->arcBox()->createNewItemBox();
    QGraphicsItem* arc = record->scene->arcItems().first();
    QVERIFY(arc->flags() & QGraphicsItem::ItemIsMovable);
    widgets.previewButton->click();
    QVERIFY(!record->scene->isEditable());
    QVERIFY(!(arc->flags() & QGraphicsItem::ItemIsMovable));
    QCOMPARE(widgets.previewEditStack->currentIndex(), 0);
    widgets.editButton->click();
    QVERIFY(arc->flags() & QGraphicsItem::ItemIsMovable);
    QCOMPARE(widgets.previewEditStack->currentIndex(), 1);
}

void HomePageLayoutTest::languageChangeRetranslatesTheSevenTexts()
{
    const HomePageWidgets& widgets = mRig->home->widgets();
    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QCoreApplication::processEvents();
    const QStringList texts{widgets.landscapeButton->text(), widgets.portraitButton->text(),
                            widgets.angleLabel->text(),      widgets.topicNameLabel->text(),
                            widgets.exportLabel->text(),     widgets.importLabel->text(),
                            widgets.saveAsLabel->text()};
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(texts, (QStringList{QStringLiteral("~Landscape Theme"), QStringLiteral("~Portrait Theme"),
                                 QStringLiteral("~Angle:"), QStringLiteral("~Topic Name:"),
                                 QStringLiteral("~Export:"), QStringLiteral("~Import:"),
                                 QStringLiteral("~Save As:")}));
    // Without the translator the source texts come back.
    QCoreApplication::processEvents();
    QCOMPARE(widgets.angleLabel->text(), QStringLiteral("Angle:"));
}

namespace {

// Makes every row label of the bar page a sentence of many words, so the page wraps them
// onto many lines and grows taller than the room the window leaves.
class WordyTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if ((QByteArray(context) != "DispBarBox" && QByteArray(context) != "dispbarbox")
            || !QByteArray(sourceText).endsWith(':'))
            return QString();
        return QString::fromLatin1(sourceText) + QStringLiteral(" with a few more words that wrap");
    }
    bool isEmpty() const override { return false; }
};

// Where the right-hand column, the panel list and the property tabs stand in the window.
QList<QRect> columnPlaces(const HomePageWidgets& widgets)
{
    QList<QRect> places;
    for (QWidget* widget : {static_cast<QWidget*>(widgets.rightTabs), static_cast<QWidget*>(widgets.panelList),
                            static_cast<QWidget*>(widgets.propertyTabs)})
        places << QRect(widget->mapTo(widget->window(), QPoint()), widget->size());
    return places;
}

void showEditorPageAtTheSmallestSize(HomePageRig& rig)
{
    rig.window->onUpdateDeviceList(true, QStringLiteral("ttyTALL0"), 480, 480);
    rig.window->show();
    rig.window->resize(DispMainWindow::kMinimumWidth, DispMainWindow::kMinimumHeight);
    rig.home->widgets().editButton->click();
    QVERIFY(QTest::qWaitForWindowExposed(rig.window.get()));
}

} // namespace

// A property page taller than the room the window leaves scrolls down in its place: the
// column stands where it stood on a short page, and nothing of the window is cut off.
void HomePageLayoutTest::tallPropertyPageScrollsInPlace()
{
    showEditorPageAtTheSmallestSize(*mRig);
    const HomePageWidgets& widgets = mRig->home->widgets();
    widgets.propertyTabs->setCurrentIndex(ActivePanelRule::propertyTab(EditorPanelKind::Background));
    QCoreApplication::processEvents();
    const QList<QRect> shortPage = columnPlaces(widgets);

    WordyTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    widgets.propertyTabs->setCurrentIndex(ActivePanelRule::propertyTab(EditorPanelKind::Bar));
    auto* scroller = qobject_cast<QScrollArea*>(widgets.propertyTabs->currentWidget());
    QVERIFY(scroller);
    const auto retranslated = [scroller] {
        for (QLabel* label : scroller->widget()->findChildren<QLabel*>()) {
            if (label->text().endsWith(QLatin1String("that wrap")))
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(retranslated(), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(scroller->verticalScrollBar()->isVisible(), 60000);
    QCOMPARE(columnPlaces(widgets), shortPage);
    QVERIFY(!scroller->horizontalScrollBar()->isVisible());
    const QStringList outside = VisibleArea::outOfView(mRig->window.get(), QStringLiteral("bar page"));
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1Char('\n'))));
    QCoreApplication::removeTranslator(&translator);
}

// The "Delete" menu of each item panel's button: black text on white, whatever the page
// and the button it opens over paint.
void HomePageLayoutTest::itemMenusCanBeRead()
{
    showEditorPageAtTheSmallestSize(*mRig);
    QStringList found;
    for (EditorPanelKind kind : ActivePanelRule::allKinds()) {
        auto* panel = qobject_cast<DispItemPanel*>(mRig->home->editorPanel(kind));
        if (!panel)
            continue;
        panel->strip()->addButton()->click();
        QPushButton* button = panel->entryAt(0).button;
        auto* menu = button->findChild<QMenu*>();
        QVERIFY(menu);
        const QString why = TextLegibility::judgeMenu(menu, button->mapToGlobal(QPoint(10, 10)));
        if (!why.isEmpty())
            found << QString::fromLatin1(panel->metaObject()->className()) + QStringLiteral(": ") + why;
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void HomePageLayoutTest::settingsWindowOpensOnlyForAPanelWithItsBrightness()
{
    DispHomePage* home = mRig->home;
    DispSettingWidget* settings = home->settingWidget();
    BaseInfoConfig config;

    // No panel: nothing opens, a brightness is neither stored nor sent.
    home->showSettingPopup();
    QVERIFY(settings->isHidden());
    settings->brightnessSlider()->setValue(30);
    QCOMPARE(config.brightness(QStringLiteral("480320")), 0);

    // A 480 x 320 panel with nothing stored opens at 100.
    const DeviceRecord* record = mRig->attachDisplay(4, 480, 320);
    QVERIFY(record);
    home->showSettingPopup();
    QVERIFY(!settings->isHidden());
    QCOMPARE(settings->brightnessSlider()->value(), 100);
    QCOMPARE(settings->brightnessLabel()->text(), QStringLiteral("100%"));
    QCOMPARE(settings->scene(), record->scene);

    // Moving the slider to 40 stores 140 and sends 40 % (102 in device units).
    settings->brightnessSlider()->setValue(40);
    QCOMPARE(config.brightness(QStringLiteral("480320")), 140);
    QCOMPARE(record->scene->transport()->brightness(), 40 * 255 / 100);
    QCOMPARE(settings->brightnessLabel()->text(), QStringLiteral("40%"));
    settings->closeButton()->click();
    QVERIFY(settings->isHidden());
    // The next opening shows the stored 40 again.
    home->showSettingPopup();
    QCOMPARE(settings->brightnessSlider()->value(), 40);

    // A stored 99 (below the offset) opens at 100.
    config.setBrightness(QStringLiteral("480320"), 99);
    home->showSettingPopup();
    QCOMPARE(settings->brightnessSlider()->value(), 100);
}

void HomePageLayoutTest::settingsWindowMinimizeAndUnlistedExpansion()
{
    DispSettingWidget* settings = mRig->home->settingWidget();
    BaseInfoConfig config;

    // The stored start-up choice fills the box and is handed back; the user's click
    // stores the new one.
    config.setMinimize(true);
    QVERIFY(mRig->home->restoreMinimize());
    QVERIFY(settings->minimizeBox()->isChecked());
    settings->minimizeBox()->click();
    QVERIFY(!config.minimize());
    QVERIFY(!mRig->home->restoreMinimize());

    // An SDK display takes no expansion-screen mode: the box changes nothing there.
    const DeviceRecord* record = mRig->attachDisplay(6, 480, 480);
    QVERIFY(record);
    mRig->home->showSettingPopup();
    QVERIFY(!settings->expansionBox()->isChecked());
    settings->expansionBox()->click();
    QCOMPARE(record->scene->transport()->expansionMode(), 0);
    QVERIFY(!settings->isHidden());
    // The window asked the display for its version.
    QCOMPARE(settings->versionField()->text(), QStringLiteral("Ruvir Arirada VX v1.0.0"));
}

void HomePageLayoutTest::updaterIsLaunchedOnceAtStart()
{
    // The test program's folder holds no updater: the failure is logged, once, and the
    // page is built all the same.
    const QStringList lines = DebugLog::captured();
    QCOMPARE(lines.count(QStringLiteral("Failed to start updater!"))
                 + lines.count(QStringLiteral("Updater started successfully.")),
             1);
    QVERIFY(mRig->home->widgets().view);
}

QTEST_MAIN(HomePageLayoutTest)
#include "HomePageLayoutTest.moc"
