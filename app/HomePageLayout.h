#pragma once

#include "ActivePanelRule.h"
#include "AngleList.h"

#include <array>

class DispEditorPanel;
class DispScene;
class DispSceneView;
class DispSensorManager;
class DispSystemInfoView;
class DispThemeList;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QStackedWidget;
class QTabWidget;
class QToolButton;
class QWidget;

// The editor panels the page holds, by property tab (ActivePanelRule::propertyTab);
// null for a panel kind the program does not have yet.
using EditorPanelSet = std::array<DispEditorPanel*, ActivePanelRule::kPanelCount>;

// The widgets of the home page that its operations reach.
struct HomePageWidgets
{
    // Left column.
    QWidget* angleRow = nullptr;
    QLabel* angleLabel = nullptr;
    AngleList* angleCombo = nullptr;
    QLabel* topicNameLabel = nullptr;
    QLineEdit* topicNameEdit = nullptr;
    QLabel* saveAsLabel = nullptr;
    QToolButton* saveButton = nullptr;
    DispSceneView* view = nullptr;
    DispSystemInfoView* systemInfo = nullptr;

    // Right-hand tabs: 0 the segment-LED colour editor, 1 the display editing area.
    QTabWidget* rightTabs = nullptr;
    QButtonGroup* previewEditGroup = nullptr;
    QToolButton* previewButton = nullptr;
    QToolButton* editButton = nullptr;
    QStackedWidget* previewEditStack = nullptr;

    // Theme page.
    QButtonGroup* orientationGroup = nullptr;
    QToolButton* landscapeButton = nullptr;
    QToolButton* portraitButton = nullptr;
    QLabel* importLabel = nullptr;
    QToolButton* importButton = nullptr;
    QLabel* exportLabel = nullptr;
    QToolButton* exportButton = nullptr;
    QStackedWidget* themeListStack = nullptr;
    DispThemeList* landscapeList = nullptr;
    DispThemeList* portraitList = nullptr;

    // Editor page.
    QListWidget* panelList = nullptr;
    QTabWidget* propertyTabs = nullptr;
};

// Builds the home page's widget tree: on the left the "Angle:" row, the canvas view and
// the system information view; on the right the tabs of the segment-LED
// colour editor and of the display editing area, which holds the preview/edit switch over
// the theme page (orientation buttons, import, export, the landscape and portrait theme
// lists) and the editor page (the list of editor panels and their property tabs).
// The panel list has a row for each panel that exists, in table order; the property tabs
// keep all eight places, an empty page standing in for a missing panel, so a tab index
// always names the same kind. Each panel's page stands in a scroll area of its tab's
// size (pageAt gives the page): a page the window has no room for scrolls instead of
// pushing the column out of the window. Connections are the page's own business.
// GUI thread only.
class HomePageLayout
{
public:
    static constexpr int kPanelRowHeight = 116;
    static constexpr int kCaptureRowHeight = 198;
    static constexpr int kLedEditorTab = 0;
    static constexpr int kDisplayTab = 1;

    // ledEditor: the segment-LED colour editor, which becomes tab 0.
    static HomePageWidgets build(QWidget* page, DispScene* defaultScene, DispSensorManager* sensors,
                                 const EditorPanelSet& panels, QWidget* ledEditor);
    // The seven texts set again on a language change, in the context "DispHomePage".
    static void retranslate(const HomePageWidgets& widgets);
    // The page in the property tab of that index (the placeholder of a missing panel).
    static QWidget* pageAt(const HomePageWidgets& widgets, int tab);

private:
    static QWidget* buildLeftColumn(QWidget* page, DispScene* defaultScene, DispSensorManager* sensors,
                                    HomePageWidgets& widgets);
    static QWidget* buildAngleRow(QWidget* parent, HomePageWidgets& widgets);
    static QWidget* buildDisplayArea(QWidget* parent, DispScene* defaultScene, const EditorPanelSet& panels,
                                     HomePageWidgets& widgets);
    static QWidget* buildThemePage(QWidget* parent, DispScene* defaultScene, HomePageWidgets& widgets);
    static QWidget* buildEditorPage(QWidget* parent, const EditorPanelSet& panels, HomePageWidgets& widgets);
};
