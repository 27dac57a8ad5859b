/*
 * Builds the widget tree of the home page and gives the caller the widgets it has to reach later.
 * build makes the left column with the angle row, canvas view and system information, then the
 * right-hand tabs with the LED editor and the display area; each builder enters its widgets in the
 * same HomePageWidgets. The editor panels must exist before build, which puts them into the panel
 * list and their edit widgets into the property tabs. Pages are addressed by number, so the order
 * in which they are added has to agree with the button ids and with ActivePanelRule. No behaviour
 * is connected here.
 */
#include "HomePageLayout.h"

#include "BarlessTabs.h"
#include "DispEditorPanel.h"
#include "DispScene.h"
#include "DispSceneView.h"
#include "DispSystemInfoView.h"
#include "DispThemeList.h"
#include "FittingLabel.h"
#include "PictureCache.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The translation context of the texts below. It has to match the context in the translation
// files; QCoreApplication::translate returns the source text when it finds no entry.
const char* const kContext = "DispHomePage";

// The room the left column has at the window's smallest, 1400 wide: the device column
// (140) and its spacing (20), the page's left margin (5), the spacing between the columns
// (20) and the display editing area (700) leave 515, not the 520 the row was drawn with;
// at 520 the editing area lost its right 5 pixels to the window's edge. The row's
// content takes 507 in English and is centred.
constexpr int kAngleRowMinimumWidth = 1400 - 140 - 20 - 5 - 20 - 700;

// The panel list is at least 390 wide; its rows take no more than that leaves beside its
// 5 pixel scroll bar and the list's spacing of 2 around each row, so the list never needs
// to scroll across (a longer translated title asked for more).
constexpr int kPanelListWidth = 390;
constexpr int kPanelListSpacing = 2;
// This gives 390 - 5 - 2 * 2 = 381 pixels, the limit buildEditorPage sets on a row's width.
constexpr int kPanelRowWidth = kPanelListWidth - 5 - 2 * kPanelListSpacing;

QString homeText(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// Set on the whole row, so it reaches the buttons, combo box, line edit and labels in it. The save
// button gets its icon size from here, since iconButton sets none.
const char* const kAngleRowStyle =
    "QToolButton{border: none; color: white; icon-size: 62px;}"
    "QToolButton:pressed{color: #b39654;}"
    "QComboBox, QLineEdit{background-color: #030303; color: white; font-size: 14px; border: 1px solid gray;}"
    "QComboBox::drop-down{border: none; background: transparent;}"
    "QComboBox::down-arrow{image: url(:/images/others/down_arrow.png); width: 15px; height: 24px;}"
    "QComboBox QAbstractItemView{background-color: #030303; color: white; border: 1px solid gray;"
    " selection-background-color: #505050; selection-color: white; outline: none;}"
    "QComboBox QAbstractItemView::item:disabled{color: #707070;}"
    "QLabel{font-size: 15px;}";

// The least handle length of 30 keeps the handle easy to grab when the canvas is much larger than
// the view. The zero-sized line controls take away the arrow buttons at the ends.
const char* const kScrollBarStyle =
    "QScrollBar:vertical, QScrollBar:horizontal{background: #F5F5F5; width: 14px; height: 14px;}"
    "QScrollBar::handle{background: #808080; min-height: 30px; min-width: 30px; border-radius: 5px;}"
    "QScrollBar::handle:hover{background: #A8A8A8;}"
    "QScrollBar::add-line, QScrollBar::sub-line{width: 0px; height: 0px;}"
    "QScrollBar::add-page, QScrollBar::sub-page{background: transparent;}";

const char* const kTabStyle =
    "QTabWidget::pane{border: none;} QTabBar::tab{background: transparent;}"
    "QTabWidget > QWidget{background: transparent;}";

// Reaches both buttons through the bar that carries it. The :checked colour and the checked icons
// follow the exclusive group's state, so no code has to restyle the buttons on a switch.
const char* const kPreviewEditStyle =
    "QToolButton{border: none; min-width: 69px; min-height: 28px; icon-size: 69px; color: white;"
    " font-size: 16px;} QToolButton:checked{color: #b39654;}";

// Only the two orientation buttons: the import and export buttons in the same bar keep
// their own 52 x 32, or the four buttons together would crowd the bar and cut the
// orientation texts off.
const char* const kOrientationButtonStyle =
    "QToolButton{border: none; min-width: 130px; min-height: 32px; color: white; font-size: 15px;}"
    "QToolButton:checked{color: #b39654;}";

// Covers the labels alone; the tool buttons in the same bar each carry a sheet of their own.
const char* const kThemeBarStyle = "QLabel{font-size: 15px;}";

const char* const kImportExportStyle =
    "QToolButton{border: none; color: white; icon-size: 52px;} QToolButton:pressed{color: #b39654;}";

// The 5 pixel bar width here is the 5 subtracted in kPanelRowWidth. A wider bar needs a smaller
// row width, or the list begins to scroll across.
const char* const kPanelListStyle =
    "QListWidget{background: transparent; border: none; outline: none; color: white;}"
    "QScrollBar:vertical{width: 5px; background: transparent;}"
    "QScrollBar::handle:vertical{background: #505050;}"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{background: transparent;}"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: transparent;}";

// A property page's scroll area: see-through like the page, without a frame, its bars as
// thin as the panel list's.
const char* const kPageScrollStyle =
    "QScrollArea#propertyPageScroll{background: transparent; border: none;}"
    "QScrollBar:vertical{width: 5px; background: transparent;}"
    "QScrollBar:horizontal{height: 5px; background: transparent;}"
    "QScrollBar::handle{background: #505050;}"
    "QScrollBar::add-line, QScrollBar::sub-line{width: 0px; height: 0px;}"
    "QScrollBar::add-page, QScrollBar::sub-page{background: transparent;}";

// A property page in a scroll area as large as its tab: a page taller (or wider) than the
// room the window leaves scrolls, and neither the tabs nor the column they stand in grow
// with it, whichever page shows.
QScrollArea* scrollingPage(QWidget* page, QWidget* parent)
{
    auto* area = new QScrollArea(parent);
    // The name is what the selector in kPageScrollStyle matches. Without it the area would lose
    // its transparent background and borderless style.
    area->setObjectName(QStringLiteral("propertyPageScroll"));
    area->setFrameShape(QFrame::NoFrame);
    // Lets the page grow with the tab, so bars appear only when the page's least size exceeds the
    // room.
    area->setWidgetResizable(true);
    area->setStyleSheet(QString::fromLatin1(kPageScrollStyle));
    // The area takes ownership of the page, and setWidget switches the page's background filling
    // on. The call that turns it off therefore has to come after this one.
    area->setWidget(page);
    // The page and the area show the panel area's colour through them.
    page->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    return area;
}

// A page's background colour, for the page alone: a menu, a list's drop-down or a tool tip
// opened from a widget on the page is that widget's child, and took the page's dark
// background under its own dark text. What stands on the page shows the colour through.
QString pageBackground(QWidget* page, const char* name, const char* colour)
{
    // Renames the page as a side effect, because the returned sheet selects it by that name. For
    // displayArea and #1d1d1d the result is QWidget#displayArea{background-color: #1d1d1d;}, which
    // the caller still has to set on the same page.
    page->setObjectName(QLatin1String(name));
    return QStringLiteral("QWidget#%1{background-color: %2;}").arg(QLatin1String(name), QLatin1String(colour));
}

// The drawn size, or wider where a translation needs it.
QLabel* fittingLabel(const QString& text, int width, int height, Qt::Alignment alignment, QWidget* parent)
{
    auto* label = new FittingLabel(text, QSize(width, height), parent);
    label->setAlignment(alignment);
    return label;
}

QToolButton* iconButton(const QString& iconPath, int width, int height, QWidget* parent)
{
    // The size is fixed, so a style sheet or a translation cannot widen the button. The icon size
    // is left to the style sheet of the button or of the row around it.
    auto* button = new QToolButton(parent);
    button->setFixedSize(width, height);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIcon(PictureCache::icon(iconPath));
    return button;
}

QTabWidget* hiddenBarTabs(QWidget* parent)
{
    // The tabs are added with empty titles and code chooses the page by index, so the order of the
    // addTab calls is what identifies a page.
    auto* tabs = new BarlessTabs(parent);
    tabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    tabs->setStyleSheet(QString::fromLatin1(kTabStyle));
    return tabs;
}

} // namespace

HomePageWidgets HomePageLayout::build(QWidget* page, DispScene* defaultScene, DispSensorManager* sensors,
                                      const EditorPanelSet& panels, QWidget* ledEditor)
{
    HomePageWidgets widgets;
    auto* row = new QHBoxLayout(page);
    // This spacing of 20 and the left margin of 5 below are two of the terms in
    // kAngleRowMinimumWidth. Changing either one means changing that sum as well.
    row->setSpacing(20);
    row->setContentsMargins(5, 0, 0, 0);
    row->addWidget(buildLeftColumn(page, defaultScene, sensors, widgets), 1);

    widgets.rightTabs = hiddenBarTabs(page);
    // The LED editor becomes page 0 and the display area page 1. Both columns get the stretch
    // factor 1, so they share spare width evenly as far as their least sizes allow.
    widgets.rightTabs->addTab(ledEditor, QString());
    widgets.rightTabs->addTab(buildDisplayArea(widgets.rightTabs, defaultScene, panels, widgets), QString());
    row->addWidget(widgets.rightTabs, 1);
    return widgets;
}

QWidget* HomePageLayout::buildLeftColumn(QWidget* page, DispScene* defaultScene, DispSensorManager* sensors,
                                         HomePageWidgets& widgets)
{
    auto* left = new QWidget(page);
    left->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* column = new QVBoxLayout(left);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(buildAngleRow(left, widgets));

    auto* sceneArea = new QWidget(left);
    // The 510 here is less than the 515 of the angle row, so this area does not set the least
    // width of the column.
    sceneArea->setMinimumSize(510, 510);
    sceneArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* sceneRow = new QHBoxLayout(sceneArea);
    sceneRow->setContentsMargins(0, 0, 0, 0);
    auto* holder = new QWidget(sceneArea);
    holder->setMinimumSize(200, 200);
    holder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Without a selector the rule applies to the holder and to everything inside it, so the canvas
    // view also loses its border and background. The view's own sheet adds just the scroll bars.
    holder->setStyleSheet(QStringLiteral("border: none; background-color: transparent;"));
    auto* holderColumn = new QVBoxLayout(holder);
    holderColumn->setContentsMargins(0, 0, 0, 0);

    // The view is made without parent; the layout takes it in and the page's destructor
    // deletes it.
    widgets.view = new DispSceneView(defaultScene);
    widgets.view->setObjectName(QStringLiteral("cont_1"));
    widgets.view->setContentsMargins(0, 0, 0, 0);
    // The bars show when the canvas is larger than the view. EditorActivation::selectPage sets
    // both of them back to 0 on a page switch.
    widgets.view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    widgets.view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    widgets.view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    widgets.view->setStyleSheet(QString::fromLatin1(kScrollBarStyle));
    holderColumn->addWidget(widgets.view);
    sceneRow->addWidget(holder);
    // Only the canvas area has a stretch factor, so it takes the spare height while the angle row
    // and the system information keep theirs.
    column->addWidget(sceneArea, 1);

    widgets.systemInfo = new DispSystemInfoView(sensors, left);
    widgets.systemInfo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    column->addWidget(widgets.systemInfo);
    return left;
}

QWidget* HomePageLayout::buildAngleRow(QWidget* parent, HomePageWidgets& widgets)
{
    auto* angleRow = new QWidget(parent);
    angleRow->setMinimumSize(kAngleRowMinimumWidth, 50);
    angleRow->setStyleSheet(QString::fromLatin1(kAngleRowStyle));
    auto* row = new QHBoxLayout(angleRow);
    // The drawn widths 80, 50, 125, 90, 125 and 32 add up to 502, and five gaps of 1 make 507.
    // That leaves 8 pixels of the 515, so a wider widget or gap soon raises the least width of the
    // whole column.
    row->setSpacing(1);
    row->setContentsMargins(0, 0, 0, 0);
    row->setAlignment(Qt::AlignCenter);

    widgets.angleLabel = fittingLabel(homeText("Angle:"), 80, 22, Qt::AlignCenter, angleRow);
    widgets.angleCombo = new AngleList(angleRow);
    widgets.angleCombo->setFixedSize(50, 32);
    widgets.topicNameLabel = fittingLabel(homeText("Topic Name:"), 125, 22, Qt::AlignCenter, angleRow);
    widgets.topicNameEdit = new QLineEdit(angleRow);
    widgets.topicNameEdit->setFixedSize(90, 32);
    widgets.saveAsLabel = fittingLabel(homeText("Save As:"), 125, 22, Qt::AlignCenter, angleRow);
    widgets.saveButton = iconButton(QStringLiteral(":/images/save.png"), 32, 32, angleRow);

    // The list order is the order on screen from left to right. The casts give the differing
    // widget types one common type, which the braced list needs.
    for (QWidget* widget : {static_cast<QWidget*>(widgets.angleLabel), static_cast<QWidget*>(widgets.angleCombo),
                            static_cast<QWidget*>(widgets.topicNameLabel),
                            static_cast<QWidget*>(widgets.topicNameEdit), static_cast<QWidget*>(widgets.saveAsLabel),
                            static_cast<QWidget*>(widgets.saveButton)})
        row->addWidget(widget);
    widgets.angleRow = angleRow;
    return angleRow;
}

QWidget* HomePageLayout::buildDisplayArea(QWidget* parent, DispScene* defaultScene, const EditorPanelSet& panels,
                                          HomePageWidgets& widgets)
{
    auto* area = new QWidget(parent);
    // The width of 700 is the editing area's share in kAngleRowMinimumWidth. A larger value here
    // would push the right edge out of a window 1400 wide.
    area->setMinimumSize(700, 650);
    area->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    area->setStyleSheet(pageBackground(area, "displayArea", "#1d1d1d"));
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);

    auto* bar = new QWidget(area);
    bar->setMinimumSize(680, 35);
    bar->setStyleSheet(QString::fromLatin1(kPreviewEditStyle));
    auto* barGrid = new QGridLayout(bar);
    barGrid->setContentsMargins(0, 0, 0, 0);
    barGrid->setHorizontalSpacing(20);
    widgets.previewButton = new QToolButton(bar);
    widgets.previewButton->setCheckable(true);
    // Agrees with the stack below, which shows its first added page until told otherwise; a
    // different start button would need the other page selected too.
    widgets.previewButton->setChecked(true);
    widgets.previewButton->setIcon(PictureCache::checkedIcon(QStringLiteral(":/images/home/standard.png"),
                                                QStringLiteral(":/images/home/standard_pressed.png")));
    widgets.editButton = new QToolButton(bar);
    widgets.editButton->setCheckable(true);
    widgets.editButton->setIcon(PictureCache::checkedIcon(QStringLiteral(":/images/home/custom.png"),
                                             QStringLiteral(":/images/home/custom_pressed.png")));
    widgets.previewEditGroup = new QButtonGroup(bar);
    widgets.previewEditGroup->setExclusive(true);
    // The ids 0 and 1 are the indexes of the theme and editor pages in previewEditStack and the
    // values EditorActivation::selectPage takes, so an id can be passed on without conversion.
    widgets.previewEditGroup->addButton(widgets.previewButton, 0);
    widgets.previewEditGroup->addButton(widgets.editButton, 1);
    barGrid->addWidget(widgets.previewButton, 0, 0);
    barGrid->addWidget(widgets.editButton, 0, 1);
    column->addWidget(bar);

    widgets.previewEditStack = new QStackedWidget(area);
    // The theme page has to be added first: index 0 stands for preview throughout, and the editor
    // page follows as index 1.
    widgets.previewEditStack->addWidget(buildThemePage(widgets.previewEditStack, defaultScene, widgets));
    widgets.previewEditStack->addWidget(buildEditorPage(widgets.previewEditStack, panels, widgets));
    column->addWidget(widgets.previewEditStack, 1);
    return area;
}

QWidget* HomePageLayout::buildThemePage(QWidget* parent, DispScene* defaultScene, HomePageWidgets& widgets)
{
    auto* themePage = new QWidget(parent);
    themePage->setMinimumSize(700, 650);
    themePage->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // The theme lists' own style leaves their background to the page.
    themePage->setStyleSheet(pageBackground(themePage, "themePage", "#272727")
                             + QStringLiteral("QWidget#themePage QListWidget{background-color: #272727;}"));
    auto* column = new QVBoxLayout(themePage);
    column->setContentsMargins(0, 0, 0, 0);

    auto* bar = new QWidget(themePage);
    bar->setMinimumSize(690, 40);
    bar->setStyleSheet(QString::fromLatin1(kThemeBarStyle));
    auto* grid = new QGridLayout(bar);
    grid->setContentsMargins(0, 0, 20, 0);
    widgets.landscapeButton = new QToolButton(bar);
    widgets.landscapeButton->setText(homeText("Landscape Theme"));
    widgets.landscapeButton->setCheckable(true);
    // Landscape starts checked, matching the first list in themeListStack.
    widgets.landscapeButton->setChecked(true);
    widgets.portraitButton = new QToolButton(bar);
    widgets.portraitButton->setText(homeText("Portrait Theme"));
    widgets.portraitButton->setCheckable(true);
    // The sheet goes on each button and not on the bar, where its least width of 130 would also
    // reach the import and export buttons.
    for (QToolButton* button : {widgets.landscapeButton, widgets.portraitButton})
        button->setStyleSheet(QString::fromLatin1(kOrientationButtonStyle));
    widgets.orientationGroup = new QButtonGroup(bar);
    widgets.orientationGroup->setExclusive(true);
    // These ids match the order of the lists in themeListStack: 0 for landscape and 1 for
    // portrait.
    widgets.orientationGroup->addButton(widgets.landscapeButton, 0);
    widgets.orientationGroup->addButton(widgets.portraitButton, 1);
    widgets.importLabel = fittingLabel(homeText("Import:"), 85, 22, Qt::AlignRight | Qt::AlignVCenter, bar);
    widgets.importButton = iconButton(QStringLiteral(":/images/import.png"), 52, 32, bar);
    widgets.importButton->setStyleSheet(QString::fromLatin1(kImportExportStyle));
    widgets.exportLabel = fittingLabel(homeText("Export:"), 85, 22, Qt::AlignRight | Qt::AlignVCenter, bar);
    widgets.exportButton = iconButton(QStringLiteral(":/images/export.png"), 52, 32, bar);
    widgets.exportButton->setStyleSheet(QString::fromLatin1(kImportExportStyle));
    grid->addWidget(widgets.landscapeButton, 0, 0);
    grid->addWidget(widgets.portraitButton, 0, 1);
    grid->addWidget(widgets.importLabel, 0, 2);
    grid->addWidget(widgets.importButton, 0, 3);
    grid->addWidget(widgets.exportLabel, 0, 4);
    grid->addWidget(widgets.exportButton, 0, 5);
    // A label one pixel high serves as the dividing line. It spans the six columns of the row
    // above, and its own sheet gives it the white background.
    auto* line = new QLabel(bar);
    line->setFixedHeight(1);
    line->setMinimumWidth(690);
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    line->setStyleSheet(QStringLiteral("QLabel{background-color: white;}"));
    grid->addWidget(line, 1, 0, 1, 6);
    column->addWidget(bar);

    widgets.themeListStack = new QStackedWidget(themePage);
    // Both lists are made without a parent; adding them to the stack passes their ownership to it.
    widgets.landscapeList = new DispThemeList(defaultScene);
    widgets.portraitList = new DispThemeList(defaultScene);
    widgets.themeListStack->addWidget(widgets.landscapeList);
    widgets.themeListStack->addWidget(widgets.portraitList);
    column->addWidget(widgets.themeListStack, 1);
    return themePage;
}

QWidget* HomePageLayout::buildEditorPage(QWidget* parent, const EditorPanelSet& panels, HomePageWidgets& widgets)
{
    auto* editorPage = new QWidget(parent);
    editorPage->setMinimumSize(700, 650);
    editorPage->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto* column = new QVBoxLayout(editorPage);
    column->setContentsMargins(0, 0, 0, 0);

    auto* panelArea = new QWidget(editorPage);
    panelArea->setMinimumSize(700, 650);
    panelArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    panelArea->setStyleSheet(pageBackground(panelArea, "panelArea", "#272727"));
    auto* row = new QHBoxLayout(panelArea);
    row->setContentsMargins(0, 0, 0, 0);
    // The list (390) and the tabs (305) fill the 700 of the area between them; the
    // style's spacing would squeeze the tabs below their least.
    row->setSpacing(0);

    widgets.panelList = new QListWidget(panelArea);
    widgets.panelList->setSpacing(kPanelListSpacing);
    widgets.panelList->setMinimumSize(kPanelListWidth, 650);
    widgets.panelList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    widgets.panelList->setContentsMargins(0, 0, 0, 0);
    widgets.panelList->setStyleSheet(QString::fromLatin1(kPanelListStyle));
    // The row's text is the key that EditorActivation::selectRow turns back into a kind, so the
    // user must not be able to change it.
    widgets.panelList->setEditTriggers(QAbstractItemView::NoEditTriggers);

    widgets.propertyTabs = hiddenBarTabs(panelArea);
    widgets.propertyTabs->setMinimumSize(305, 650);

    // Tabs are numbered as they are added, while the panel is looked up by propertyTab. The two
    // agree only if allKinds runs in tab order; otherwise activatePanel would open the page of
    // another kind.
    for (EditorPanelKind kind : ActivePanelRule::allKinds()) {
        DispEditorPanel* panel = panels[size_t(ActivePanelRule::propertyTab(kind))];
        QWidget* page = panel ? panel->createEditWidget() : nullptr;
        // A kind without a panel, or a panel without an edit widget, still gets an empty page.
        // Skipping it would shift the following pages down by one and break their numbers.
        widgets.propertyTabs->addTab(page ? scrollingPage(page, widgets.propertyTabs) : new QWidget(widgets.propertyTabs),
                                     QString());
        // The tab is in place by now, so a missing panel goes without a row in the list and
        // nothing else.
        if (!panel)
            continue;
        // Passing the list as parent appends the item, so the rows keep the order of the loop.
        auto* item = new QListWidgetItem(ActivePanelRule::rowText(kind), widgets.panelList);
        const int height = kind == EditorPanelKind::Capture ? kCaptureRowHeight : kPanelRowHeight;
        // The width follows the panel's hint up to the limit: 360 stays 360, while 400 becomes
        // 381. The height comes from the kind and not from the hint, so a panel that needs more
        // height needs a new constant.
        item->setSizeHint(QSize(std::min(panel->sizeHint().width(), kPanelRowWidth), height));
        // The panel itself becomes the row's content and moves under the list's viewport, which
        // owns it from here on. The caller's panel array goes on pointing to the same objects.
        widgets.panelList->setItemWidget(item, panel);
    }
    // The same start page that EditorActivation::showStartState selects.
    widgets.propertyTabs->setCurrentIndex(ActivePanelRule::propertyTab(EditorPanelKind::Background));

    row->addWidget(widgets.panelList);
    row->addWidget(widgets.propertyTabs);
    column->addWidget(panelArea);
    return editorPage;
}

QWidget* HomePageLayout::pageAt(const HomePageWidgets& widgets, int tab)
{
    // Undoes scrollingPage, so that callers get the panel's edit widget and not the scroll area
    // around it. An empty placeholder page is returned as it is, and a number without a tab gives
    // null.
    QWidget* place = widgets.propertyTabs->widget(tab);
    auto* area = qobject_cast<QScrollArea*>(place);
    return area ? area->widget() : place;
}

void HomePageLayout::retranslate(const HomePageWidgets& widgets)
{
    // Each source text has to stay identical to the one used when the widget was built, since the
    // text itself is the lookup key. The preview and edit buttons show icons alone and have
    // nothing to translate.
    widgets.landscapeButton->setText(homeText("Landscape Theme"));
    widgets.portraitButton->setText(homeText("Portrait Theme"));
    widgets.angleLabel->setText(homeText("Angle:"));
    widgets.topicNameLabel->setText(homeText("Topic Name:"));
    widgets.exportLabel->setText(homeText("Export:"));
    widgets.importLabel->setText(homeText("Import:"));
    widgets.saveAsLabel->setText(homeText("Save As:"));
}
