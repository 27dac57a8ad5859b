// DispHomePage's editor side: building the editor panels and connecting them and the theme
// bar, the choice of the active panel, preview against edit, what the page shows (a
// display's canvas or the segment-LED editor) and the editor panels following the device
// being edited.
#include "DispHomePage.h"

#include "ActivePanelRule.h"
#include "ColorAdjustWidget.h"
#include "DispArcBox.h"
#include "DispBackgroundBox.h"
#include "DispBarBox.h"
#include "DispCustomTextBox.h"
#include "DispIconBox.h"
#include "DispScene.h"
#include "DispSceneView.h"
#include "DispSettingWidget.h"
#include "DispSystemInfoBox.h"
#include "DispThemeList.h"
#include "DispTimeBox.h"
#include "DownloadThemeManager.h"
#include "HomePageCapturePanel.h"
#include "OrientationRule.h"
#include "SegParamInfo.h"
#include "SegScene.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

// ---------------------------------------------------------------- building

void DispHomePage::buildEditorPanels(ThemeDialogs* dialogs)
{
    // Each panel starts on the default canvas; a kind the program does not have yet
    // keeps its place empty.
    auto* background = new DispBackgroundBox(m_defaultScene, m_clippingDialog.get(), this);
    background->setDialogs(dialogs);
    connect(background, &DispBackgroundBox::hideMainWindow, this, &DispHomePage::hideMainWindow);
    connect(background, &DispBackgroundBox::updateTheme, m_library.get(), &ThemeLibrary::saveCurrentTheme);
    m_panels[size_t(ActivePanelRule::propertyTab(EditorPanelKind::Background))] = background;
    m_arcBox = new DispArcBox(m_defaultScene, this);
    m_panels[size_t(ActivePanelRule::propertyTab(EditorPanelKind::Arc))] = m_arcBox;
    m_panels[size_t(ActivePanelRule::propertyTab(EditorPanelKind::CustomText))] =
        new DispCustomTextBox(m_defaultScene, this);
    m_panels[size_t(ActivePanelRule::propertyTab(EditorPanelKind::SystemInfo))] =
        new DispSystemInfoBox(m_defaultScene, this);
    m_panels[size_t(ActivePanelRule::propertyTab(EditorPanelKind::DateTime))] = new DispTimeBox(m_defaultScene, this);
    m_panels[size_t(ActivePanelRule::propertyTab(EditorPanelKind::Bar))] = new DispBarBox(m_defaultScene, this);
    m_panels[size_t(ActivePanelRule::propertyTab(EditorPanelKind::Capture))] = new DispCaptureBox(m_defaultScene, this);
    m_panels[size_t(ActivePanelRule::propertyTab(EditorPanelKind::Icon))] =
        new DispIconBox(m_defaultScene, m_clippingDialog.get(), this);
    // Every panel that owns a section of the theme file.
    QList<ThemeSectionProvider*> providers;
    for (DispEditorPanel* panel : m_panels) {
        if (auto* provider = dynamic_cast<ThemeSectionProvider*>(panel))
            providers.append(provider);
    }
    m_library->setProviders(providers);
}

DispBackgroundBox* DispHomePage::backgroundBox() const
{
    return qobject_cast<DispBackgroundBox*>(editorPanel(EditorPanelKind::Background));
}

DispIconBox* DispHomePage::iconBox() const
{
    return qobject_cast<DispIconBox*>(editorPanel(EditorPanelKind::Icon));
}

QList<DispItemPanel*> DispHomePage::itemPanels() const
{
    QList<DispItemPanel*> panels;
    for (DispEditorPanel* panel : m_panels) {
        if (auto* itemPanel = qobject_cast<DispItemPanel*>(panel))
            panels.append(itemPanel);
    }
    return panels;
}

void DispHomePage::connectControls()
{
    connect(m_widgets.previewEditGroup, &QButtonGroup::idClicked, this, &DispHomePage::homePageStackSelect);
    connect(m_widgets.panelList, &QListWidget::itemClicked, this, &DispHomePage::selectEditorBox);
    for (EditorPanelKind kind : ActivePanelRule::allKinds()) {
        DispEditorPanel* panel = editorPanel(kind);
        if (panel)
            connect(panel, &DispEditorPanel::updateAttribute, this, [this, kind] { activatePanel(kind); });
    }
    // At start the custom text and the background panel are the active ones and the
    // property tabs show the background page.
    for (EditorPanelKind kind : {EditorPanelKind::CustomText, EditorPanelKind::Background}) {
        if (DispEditorPanel* panel = editorPanel(kind))
            panel->setPressed(true);
    }
    m_widgets.propertyTabs->setCurrentIndex(ActivePanelRule::propertyTab(EditorPanelKind::Background));
}

void DispHomePage::connectThemeLibrary()
{
    ThemeLibrary* library = m_library.get();
    library->setThemeLists(m_widgets.landscapeList, m_widgets.portraitList);
    // The library's boxes for the page's Save As, Export and Import speak in the page's texts.
    library->setHomePageTexts([](const char* text) { return DispHomePage::tr(text); });

    connect(m_widgets.orientationGroup, &QButtonGroup::idClicked, library, &ThemeLibrary::switchOrientation);
    connect(library, &ThemeLibrary::shownListChanged, this, [this](int id) {
        m_widgets.themeListStack->setCurrentIndex(id);
        if (QAbstractButton* button = m_widgets.orientationGroup->button(id))
            button->setChecked(true);
        m_widgets.angleCombo->markAllowed();
    });
    // The angles the shown list allows for the panel being edited; any without a panel.
    m_widgets.angleCombo->setAllowedAngle([library](int index) {
        const std::optional<ThemeDevice> device = library->currentDevice();
        return !device || OrientationRule::isAllowed(library->shownList(), device->isLandscape(), index);
    });
    connect(m_widgets.angleCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DispHomePage::onAngleChosen);
    connect(library, &ThemeLibrary::angleShown, m_widgets.angleCombo, &QComboBox::setCurrentIndex);
    connect(m_widgets.topicNameEdit, &QLineEdit::textChanged, library, &ThemeLibrary::setTopicName);
    connect(library, &ThemeLibrary::topicNameShown, m_widgets.topicNameEdit, &QLineEdit::setText);
    // Saving ends the editing of the selected item: its outline leaves the panel first.
    for (QToolButton* save : {m_widgets.saveButton, m_widgets.exportButton})
        connect(save, &QToolButton::clicked, this, &DispHomePage::endItemSelection);
    connect(m_widgets.saveButton, &QToolButton::clicked, library, &ThemeLibrary::saveThemeAs);
    connect(m_widgets.importButton, &QToolButton::clicked, library, &ThemeLibrary::importTheme);
    connect(m_widgets.exportButton, &QToolButton::clicked, library, &ThemeLibrary::exportTheme);
    connect(library, &ThemeLibrary::activeSurfaceChanged, this, [this](ThemeLibrary::Surface surface) {
        activatePanel(surface == ThemeLibrary::Surface::Background ? EditorPanelKind::Background
                                                                    : EditorPanelKind::Capture);
    });
    connect(library, &ThemeLibrary::lastThemeChanged, this, [this](const QString& name, const QString& file) {
        if (DeviceRecord* record = recordNamed(name))
            record->lastTheme = file;
    });
    DownloadThemeManager* downloader = m_themeDownloader.get();
    connect(library, &ThemeLibrary::themeDownloadRequested, downloader, &DownloadThemeManager::requestThemeInfo);
    connect(downloader, &DownloadThemeManager::addAllTaskFinished, downloader, &DownloadThemeManager::startNextTask);
    connect(downloader, &DownloadThemeManager::taskFinished, library, &ThemeLibrary::onThemeDownloaded);
    connect(downloader, &DownloadThemeManager::allFinished, library, &ThemeLibrary::onThemeDownloadFinished);
}

// ---------------------------------------------------------------- preview, edit and the active panel

void DispHomePage::homePageStackSelect(int index)
{
    m_widgets.view->horizontalScrollBar()->setValue(0);
    m_widgets.view->verticalScrollBar()->setValue(0);
    if (m_currentDevice)
        m_currentDevice->scene->setEditable(index != 0);
    // Back on the theme lists nothing is edited: no outline stays on the panel.
    if (index == 0)
        endItemSelection();
    m_library->setEditMode(index == 0 ? ThemeLibrary::EditMode::Preview : ThemeLibrary::EditMode::Edit);
    m_widgets.previewEditStack->setCurrentIndex(index);
}

void DispHomePage::endItemSelection()
{
    if (m_currentScene)
        m_currentScene->clearSelection();
}

void DispHomePage::selectEditorBox(QListWidgetItem* item)
{
    if (!item)
        return;
    if (const std::optional<EditorPanelKind> kind = ActivePanelRule::kindOfRow(item->text()))
        activatePanel(*kind);
}

void DispHomePage::activatePanel(EditorPanelKind kind)
{
    for (EditorPanelKind each : ActivePanelRule::allKinds()) {
        DispEditorPanel* panel = editorPanel(each);
        // The item panels and the background/capture pair never change each other.
        if (!panel || ActivePanelRule::isSurface(each) != ActivePanelRule::isSurface(kind))
            continue;
        panel->setPressed(ActivePanelRule::pressedAfter(kind, each, panel->isPressed()));
    }
    m_widgets.propertyTabs->setCurrentIndex(ActivePanelRule::propertyTab(kind));
    if (kind == EditorPanelKind::Capture)
        HomePageCapturePanel::follow(*this, m_currentScene);
}

void DispHomePage::onAngleChosen(int index)
{
    // The background panel lays the canvas on its side for a quarter turn.
    m_library->onAngleChanged(index);
}

// ---------------------------------------------------------------- the LED editor's choices

void DispHomePage::updateCurrentSegParamInfo(int type, int onOff, int color, int light,
                                             int function, double angle)
{
    if (!m_currentSegmentDevice)
        return;
    m_currentSegmentDevice->setEffectParam(type, onOff, color, light, function, angle);
}

// ---------------------------------------------------------------- what the page shows

void DispHomePage::showScene(DispScene* scene)
{
    m_currentScene = scene;
    m_widgets.view->setSceneAndFit(scene);
    if (m_segmentLedScene)
        m_segmentLedScene->setShown(false);
}

// The device's own values go to the preview and the editor; the editor's announcements
// that follow reach this device, which is already the current one.
void DispHomePage::showSegmentDevice(SegParamInfo* device)
{
    m_widgets.view->setSceneAndFit(m_segmentLedScene);
    m_segmentLedScene->setShown(true);
    m_widgets.rightTabs->setCurrentIndex(HomePageLayout::kLedEditorTab);
    m_segmentLedScene->setAllColor(QColor(QRgb(device->color)));
    m_segmentLedScene->updateEffectParam(device->type, device->onoff, device->color, device->light,
                                         device->function, device->angle);
    m_colorAdjust->setCurrentParam(device->type, device->onoff, device->color, device->light, device->function,
                                   device->angle);
    m_widgets.angleRow->hide();
}

void DispHomePage::showDisplayEditor()
{
    m_widgets.rightTabs->setCurrentIndex(HomePageLayout::kDisplayTab);
    m_widgets.angleRow->show();
}

// ---------------------------------------------------------------- editor panels

void DispHomePage::attachEditorPanels(DispScene* scene, int width, int height)
{
    for (DispItemPanel* panel : itemPanels())
        panel->connectScene(scene);
    if (DispBackgroundBox* background = backgroundBox()) {
        background->switchScene(scene);
        background->setPanelSize(width, height);
    }
    if (DispIconBox* icons = iconBox())
        icons->setPanelSize(width, height);
    m_settingWidget->setScene(scene);
    HomePageCapturePanel::follow(*this, scene);
}

void DispHomePage::switchEditorPanels(DispScene* scene, int width, int height)
{
    for (DispItemPanel* panel : itemPanels())
        panel->switchScene(scene);
    if (DispBackgroundBox* background = backgroundBox()) {
        background->switchScene(scene);
        background->setPanelSize(width, height);
        background->setRotate(background->rotate());
    }
    if (DispIconBox* icons = iconBox())
        icons->setPanelSize(width, height);
    HomePageCapturePanel::follow(*this, scene);
}

void DispHomePage::parkEditorPanels(DispScene* scene)
{
    for (DispItemPanel* panel : itemPanels())
        panel->setScene(scene);
    if (DispBackgroundBox* background = backgroundBox())
        background->switchScene(scene);
    if (DispCaptureBox* capture = HomePageCapturePanel::of(*this))
        capture->setScene(scene);
}

void DispHomePage::releaseEditorPanelsBeforeStop()
{
    // The panels that show media stop their items' decoder threads (the icon panel's
    // clearThread) before the canvas and its items go.
    for (DispEditorPanel* panel : m_panels) {
        if (auto* provider = dynamic_cast<ThemeSectionProvider*>(panel))
            provider->stopMedia();
    }
    // The going canvas's capture item stops grabbing the screen.
    if (DispCaptureBox* capture = HomePageCapturePanel::of(*this))
        capture->stopCapture();
}

void DispHomePage::releaseEditorPanelsAfterStop()
{
    for (DispItemPanel* panel : itemPanels())
        panel->clearItems();
}
