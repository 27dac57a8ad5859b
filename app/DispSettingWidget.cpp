/*
 * Builds the settings window and turns its controls into stored choices and device commands. The
 * constructor fills in absent services, builds the title bar and the panel, restores the stored
 * state and only then connects the handlers, so restoring does not count as a choice by the user.
 * From then on a change goes to the configuration, the sensor manager, the auto-start manager or
 * the current scene's transport. Choosing a language swaps the translator, and Qt's LanguageChange
 * event comes back through changeEvent to rewrite the texts. Firmware and logo upgrades are handed
 * to PanelUpgradeFlow, which works on fields this window lends it.
 */
#include "DispSettingWidget.h"

#include "AppPaths.h"
#include "AutoStartManager.h"
#include "DebugLog.h"
#include "DispScene.h"
#include "DispSensorManager.h"
#include "ExpansionScreenPanels.h"
#include "FfmpegMediaConverter.h"
#include "ListPopupWidth.h"
#include "PictureCache.h"
#include "PopupLook.h"
#include "ShellPictures.h"
#include "ThemeMessageDialogs.h"
#include "TitleBarCloseButton.h"
#include "Transport.h"
#include "WrappingLabel.h"
#include "XdgAutoStart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

// Qt matches context names exactly, so this lower-case one is separate from the
// "DispSettingWidget" context in which the language names below are marked. languageText looks
// texts up here.
const char* const kLanguageContext = "dispsettingwidget";
// Used for the Export tool tip alone, when the texts are rewritten after a language change.
const char* const kPageContext = "DispSettingPage";

// Grid rows of the settings panel.
constexpr int kSettingRow = 0;
constexpr int kAutoRunRow = 1;
constexpr int kMinimizeRow = 2;
constexpr int kUnitRow = 3;
constexpr int kLanguageRow = 4;
constexpr int kBrightnessRow = 5;
constexpr int kVersionRow = 6;
constexpr int kFirmwareRow = 7;
constexpr int kLogoRow = 8;
constexpr int kAboutRow = 9;
constexpr int kExpansionRow = 10;

constexpr int kTitleBarWidth = DispSettingWidget::kWidth;
// With the layout's margins and spacing at 0, the title bar and a panel of this height fill the
// window exactly.
constexpr int kPanelHeight = DispSettingWidget::kHeight - DispSettingWidget::kTitleHeight;

// One row of the language box: the source name, marked for translation but stored untranslated,
// and the translation file that switchLanguage loads for it.
struct Language
{
    const char* text;
    const char* file;
};

// The list's order is the index stored under "language"/"type".
const Language kLanguages[DispSettingWidget::kLanguageCount] = {
    {QT_TRANSLATE_NOOP("DispSettingWidget", "English"), "zh_EN.qm"},
    {QT_TRANSLATE_NOOP("DispSettingWidget", "Simplified Chinese"), "zh_CH.qm"},
    {QT_TRANSLATE_NOOP("DispSettingWidget", "Traditional Chinese"), "zh_TW.qm"},
    {QT_TRANSLATE_NOOP("DispSettingWidget", "Arabic"), "zh_Arabic.qm"},
    {QT_TRANSLATE_NOOP("DispSettingWidget", "Spanish"), "es_ES.qm"},
    {QT_TRANSLATE_NOOP("DispSettingWidget", "German"), "de_DE.qm"},
    {QT_TRANSLATE_NOOP("DispSettingWidget", "French"), "fr_FR.qm"},
    {QT_TRANSLATE_NOOP("DispSettingWidget", "Italian"), "it_IT.qm"},
    {QT_TRANSLATE_NOOP("DispSettingWidget", "Portuguese"), "pt_PT.qm"},
    {QT_TRANSLATE_NOOP("DispSettingWidget", "Polish"), "pl_PL.qm"},
    {QT_TRANSLATE_NOOP("DispSettingWidget", "Turkish"), "tr_TR.qm"},
    {QT_TRANSLATE_NOOP("DispSettingWidget", "Japanese"), "ja_JP.qm"},
    {QT_TRANSLATE_NOOP("DispSettingWidget", "Korean"), "ko_KR.qm"},
    {QT_TRANSLATE_NOOP("DispSettingWidget", "Russian"), "ru_RU.qm"},
};
// Shown as they are while the window is built; translated from the first language change.
constexpr int kUntranslatedAtStart[] = {1, 2};

QString percentText(int value)
{
    return QString::number(value) + QLatin1Char('%');
}

// When no installed translator has an entry for the text, Qt returns the source itself. This is
// how the window falls back to its source texts once a translator has been removed.
QString languageText(const char* source)
{
    return QCoreApplication::translate(kLanguageContext, source);
}

// The picture is drawn as a border-image, which stretches to the button's fixed size, so the size
// passed in decides how large it appears. The two file names go into a single arg call, so %1 and
// %2 are filled together.
QToolButton* imageButton(const char* image, const char* pressedImage, QSize size, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setFixedSize(size);
    button->setStyleSheet(QStringLiteral("QToolButton{border-image: url(%1);}"
                                         "QToolButton:pressed{border-image: url(%2);}")
                              .arg(QLatin1String(image), QLatin1String(pressedImage)));
    return button;
}

// A row's label: the grid leaves its column the room beside the controls, and a longer
// translation goes on to a second line there rather than be cut off.
QLabel* rowLabel(const QString& text, QWidget* panel)
{
    return new WrappingLabel(text, panel);
}

} // namespace

// Passes an empty set of services, so the constructor below creates its own dialogs, auto-start
// and converter.
DispSettingWidget::DispSettingWidget(DispSensorManager* sensorManager, QWidget* parent)
    : DispSettingWidget(sensorManager, SettingWindowServices(), parent)
{
}

// A service left null is replaced by a default that this window owns through its m_own... member.
// One that is passed in is kept as a plain pointer and is not deleted here, so the caller must
// keep it alive as long as the window uses it.
DispSettingWidget::DispSettingWidget(DispSensorManager* sensorManager, SettingWindowServices services,
                                     QWidget* parent)
    : QWidget(parent)
    , m_sensorManager(sensorManager)
{
    ShellPictures::load();
    if (!services.dialogs) {
        m_ownDialogs = std::make_unique<ThemeMessageDialogs>();
        services.dialogs = m_ownDialogs.get();
    }
    if (!services.autoStart) {
        m_ownAutoStart = std::make_unique<XdgAutoStart>();
        services.autoStart = m_ownAutoStart.get();
    }
    if (!services.converter) {
        m_ownConverter = std::make_unique<FfmpegMediaConverter>();
        services.converter = m_ownConverter.get();
    }
    m_dialogs = services.dialogs;
    m_converter = services.converter;

    // Must come after the defaults are filled in, since it takes the final auto-start service. The
    // manager is a child of the window.
    m_autoStart = new AutoStartManager(services.autoStart, this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    // Done before restoreState, which may register auto-start anew on a first start.
    m_autoStart->removeLegacyEntry();

    auto* background = new QLabel(this);
    PictureCache::showOn(background, QStringLiteral(":/images/home/setting_bg.png"));
    background->setGeometry(0, 0, kWidth, kHeight);
    // The picture is not part of the layout below, so it gets its geometry by hand and is kept at
    // the bottom of the stack, under the title bar and the panel.
    background->lower();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildTitleBar());
    column->addWidget(buildSettingsPanel());
    // Set on the window, so it reaches the labels in both the title bar and the panel. The panel
    // adds its own rules for combo boxes and check boxes.
    setStyleSheet(QStringLiteral("QLabel{color: white; font-family: 'Arial'; font-size: 12px; border: none;}")
                  + PopupLook::toolTip());
    setFixedSize(kWidth, kHeight);
    // Needs both builders to have run, because upgradeControls copies the pointers of the fields
    // and buttons they create. The upgrade slots and accessors use m_upgrades without a null check
    // and rely on it being made here.
    m_upgrades = std::make_unique<PanelUpgradeFlow>(upgradeControls(), m_dialogs, m_converter);

    // The state is in place before the handlers are connected: building the window
    // turns auto-start on at the first start, sets the unit and switches the language,
    // and acts on nothing else.
    restoreState();
    connectRows();
}

// Defined in this file, where the types held by the unique_ptr members are complete, as deleting
// them requires.
DispSettingWidget::~DispSettingWidget() = default;

QWidget* DispSettingWidget::buildTitleBar()
{
    auto* bar = new QWidget(this);
    bar->setFixedSize(kTitleBarWidth, kTitleHeight);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(15, 0, 15, 0);
    m_title = new QLabel(tr("Settings"), bar);
    row->addWidget(m_title);
    // The stretch takes up the free width, which keeps the title at one end and the close button
    // at the other.
    row->addStretch(1);
    m_close = TitleBarCloseButton::make(bar);
    row->addWidget(m_close);
    return bar;
}

// Lays the rows out in a grid of three columns: label, control, and a value or button beside it.
// It only creates the widgets and their starting texts; stored values come from restoreState and
// signals from connectRows.
QWidget* DispSettingWidget::buildSettingsPanel()
{
    auto* panel = new QWidget(this);
    panel->setFixedSize(kWidth, kPanelHeight);
    panel->setStyleSheet(QStringLiteral(
        "QComboBox{background-color: #030303; color: white; font-family: 'Arial'; font-size: 14px;"
        " border: 1px solid gray;}"
        "QComboBox QAbstractItemView{background-color: black; color: white;}"
        "QComboBox::drop-down{border: none; width: 15px;}"
        "QComboBox::down-arrow{image: url(:/images/others/down_arrow.png); width: 15px; height: 24px;}"
        "QCheckBox::indicator{width: 40px; height: 20px;}"
        "QCheckBox::indicator:unchecked{image: url(:/images/home/close.png);}"
        "QCheckBox::indicator:checked{image: url(:/images/home/open.png);}"));
    auto* grid = new QGridLayout(panel);
    grid->setVerticalSpacing(20);
    grid->setContentsMargins(30, 10, 200, 80);

    m_settingLabel = new QLabel(tr("Setting:"), panel);
    grid->addWidget(m_settingLabel, kSettingRow, 0, 1, 3);

    m_autoRunLabel = rowLabel(tr("Auto Run:"), panel);
    m_autoRun = new QCheckBox(panel);
    grid->addWidget(m_autoRunLabel, kAutoRunRow, 0);
    grid->addWidget(m_autoRun, kAutoRunRow, 1);

    m_minimizeLabel = rowLabel(tr("Minimize:"), panel);
    m_minimize = new QCheckBox(panel);
    grid->addWidget(m_minimizeLabel, kMinimizeRow, 0);
    grid->addWidget(m_minimize, kMinimizeRow, 1);

    m_unitLabel = rowLabel(tr("Unit:"), panel);
    m_unit = new QComboBox(panel);
    m_unit->setFixedSize(170, 28);
    ListPopupWidth::follow(m_unit);
    // The order matters: the row index is what is stored and compared, 0 for Celsius and 1 for
    // Fahrenheit.
    m_unit->addItems({QStringLiteral("\u00B0C"), QStringLiteral("\u00B0F")});
    grid->addWidget(m_unitLabel, kUnitRow, 0);
    grid->addWidget(m_unit, kUnitRow, 1);

    m_languageLabel = rowLabel(tr("Language:"), panel);
    m_language = new QComboBox(panel);
    m_language->setFixedSize(170, 28);
    ListPopupWidth::follow(m_language);
    // Row i must stay language i of kLanguages, since the row index is used directly to find the
    // translation file and is stored as the choice.
    for (int i = 0; i < kLanguageCount; ++i) {
        const bool untranslated = std::find(std::begin(kUntranslatedAtStart), std::end(kUntranslatedAtStart), i)
                                  != std::end(kUntranslatedAtStart);
        m_language->addItem(untranslated ? QString::fromLatin1(kLanguages[i].text) : tr(kLanguages[i].text));
    }
    grid->addWidget(m_languageLabel, kLanguageRow, 0);
    grid->addWidget(m_language, kLanguageRow, 1);

    m_brightnessTitle = rowLabel(tr("Brightness:"), panel);
    m_brightness = new QSlider(Qt::Horizontal, panel);
    m_brightness->setFixedSize(165, 20);
    m_brightness->setRange(0, 100);
    // Reads the slider instead of assuming a number, so the label agrees with it before any
    // brightness has been set.
    m_brightnessValue = new QLabel(percentText(m_brightness->value()), panel);
    grid->addWidget(m_brightnessTitle, kBrightnessRow, 0);
    grid->addWidget(m_brightness, kBrightnessRow, 1);
    grid->addWidget(m_brightnessValue, kBrightnessRow, 2);

    m_versionLabel = rowLabel(tr("Device Version"), panel);
    m_version = new QLineEdit(panel);
    m_version->setReadOnly(true);
    m_versionButton = imageButton(":/images/settings/connect.png", ":/images/settings/connect_pressed.png",
                                  QSize(34, 30), panel);
    grid->addWidget(m_versionLabel, kVersionRow, 0);
    grid->addWidget(m_version, kVersionRow, 1);
    grid->addWidget(m_versionButton, kVersionRow, 2);

    // buildFileRow returns the field and sets the label and the two buttons through its reference
    // parameters. QT_TR_NOOP only marks the text for extraction; the lookup happens in
    // buildFileRow.
    m_firmware = buildFileRow(panel, kFirmwareRow, m_firmwareLabel, QT_TR_NOOP("Upgrade Firmware"), m_firmwareBrowse,
                              m_firmwareUpgrade);
    m_logo = buildFileRow(panel, kLogoRow, m_logoLabel, QT_TR_NOOP("Upgrade Logo"), m_logoBrowse, m_logoUpgrade);

    m_aboutLabel = new QLabel(tr("About:"), panel);
    grid->addWidget(m_aboutLabel, kAboutRow, 0, 1, 3);

    m_expansionLabel = rowLabel(tr("Expansion Screen Mode:"), panel);
    m_expansion = new QCheckBox(panel);
    grid->addWidget(m_expansionLabel, kExpansionRow, 0);
    grid->addWidget(m_expansion, kExpansionRow, 1);

    m_export = imageButton(":/images/settings/export.png", ":/images/settings/export_pressed.png", QSize(50, 43),
                           panel);
    // Placed by fixed panel coordinates, outside the grid, so changing rows or margins does not
    // move it. In the window it appears kTitleHeight lower, because the panel starts below the
    // title bar.
    m_export->move(520, 520);
    m_export->setToolTip(tr("Export"));
    return panel;
}

// Adds one row with a read-only path field, a browse button inside it and an upgrade button beside
// it. The panel must already have its QGridLayout, because the layout is cast without a check.
QLineEdit* DispSettingWidget::buildFileRow(QWidget* panel, int row, QLabel*& label, const char* text,
                                           QToolButton*& browse, QToolButton*& upgrade)
{
    auto* grid = static_cast<QGridLayout*>(panel->layout());
    label = rowLabel(tr(text), panel);
    auto* field = new QLineEdit(panel);
    field->setReadOnly(true);
    // The "..." button sits inside the field at its trailing end, in the field's own text
    // colour: the field is light, and white dots on it could not be seen.
    browse = new QToolButton(field);
    browse->setText(QStringLiteral("..."));
    // Without this the button would inherit the text cursor of the line edit it sits in.
    browse->setCursor(Qt::ArrowCursor);
    browse->setStyleSheet(QStringLiteral("QToolButton{background: transparent; border: none; font-size: 16px;}"));
    QPalette dots = browse->palette();
    dots.setColor(QPalette::ButtonText, field->palette().color(QPalette::Text));
    browse->setPalette(dots);
    auto* inside = new QHBoxLayout(field);
    inside->setContentsMargins(0, 0, 2, 0);
    inside->addStretch(1);
    inside->addWidget(browse);
    // Reserves the button's width plus the 2 pixels of the inner layout's right margin, so a long
    // path does not run under the dots. A hint of 20 pixels, for example, gives a margin of 22. It
    // is measured after the style sheet has set the font size.
    field->setTextMargins(0, 0, browse->sizeHint().width() + 2, 0);
    upgrade = imageButton(":/images/settings/upgrade.png", ":/images/settings/upgrade_pressed.png", QSize(34, 30),
                          panel);
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    grid->addWidget(upgrade, row, 2);
    return field;
}

// Fills the auto-run, unit and language rows from the configuration. It must run before
// connectRows; otherwise setting the boxes would call the handlers and write the values back. The
// minimise, brightness and expansion rows are filled later through their own setters.
void DispSettingWidget::restoreState()
{
    // With no choice stored yet, auto-start is switched on, and both the configuration and the box
    // take the result of the attempt. If it fails, they say off.
    if (!m_config.hasAutoRun()) {
        const bool enabled = m_autoStart->enableAllAutoStart(true, QString::fromLatin1(kAutoStartArguments));
        m_config.setAutoRun(enabled);
        m_autoRun->setChecked(enabled);
    } else {
        m_autoRun->setChecked(m_config.autoRun());
    }

    // The sensor manager is told directly, because the box's signal is not connected yet.
    const int unit = m_config.temp();
    m_unit->setCurrentIndex(unit);
    if (m_sensorManager)
        m_sensorManager->setFahrenheit(unit != 0);

    const int language = m_config.language();
    // The source-language marker is shown as row 0, English, while switchLanguage still receives
    // the stored value itself.
    m_language->setCurrentIndex(language == BaseInfoConfig::kSourceLanguage ? 0 : language);
    switchLanguage(language);
}

// Called last in the constructor. These signals also fire when code changes a control, so a setter
// that must not act as a choice has to block them, as setExpansionChecked and restoreMinimize do.
void DispSettingWidget::connectRows()
{
    // Closing only hides the window; the object, its state and its connections stay for the next
    // time it is shown.
    connect(m_close, &QToolButton::clicked, this, &QWidget::hide);
    connect(m_autoRun, &QCheckBox::toggled, this, &DispSettingWidget::onAutoRunToggled);
    connect(m_minimize, &QCheckBox::toggled, this, [this](bool on) { m_config.setMinimize(on); });
    // QOverload picks the version of the signal that carries the index, as Qt 5 also has one that
    // carries the text.
    connect(m_unit, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &DispSettingWidget::onUnitChosen);
    connect(m_language, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DispSettingWidget::onLanguageChosen);
    connect(m_brightness, &QSlider::valueChanged, this, &DispSettingWidget::onBrightnessMoved);
    connect(m_versionButton, &QToolButton::clicked, this, &DispSettingWidget::onVersionRequested);
    connect(m_firmwareBrowse, &QToolButton::clicked, this, &DispSettingWidget::onFirmwareBrowse);
    connect(m_logoBrowse, &QToolButton::clicked, this, &DispSettingWidget::onLogoBrowse);
    connect(m_firmwareUpgrade, &QToolButton::clicked, this, &DispSettingWidget::onFirmwareUpgrade);
    connect(m_logoUpgrade, &QToolButton::clicked, this, &DispSettingWidget::upgradeLogo);
    connect(m_expansion, &QCheckBox::toggled, this, &DispSettingWidget::onExpansionToggled);
    connect(m_export, &QToolButton::clicked, this, &DispSettingWidget::onExport);
}

// ---------------------------------------------------------------- filled by the home page

void DispSettingWidget::setScene(DispScene* scene)
{
    // A null scene is allowed: the version field is then just cleared. With a transport, the new
    // panel is asked for its information at once.
    m_scene = scene;
    onVersionRequested();
}

DispScene* DispSettingWidget::scene() const
{
    return m_scene;
}

// The signal is not blocked, so a changed value also passes through onBrightnessMoved and is
// emitted as updatePanelBrightness. The slider limits the value to 0 to 100: 130 becomes 100 and
// the label shows "100%". The label is set here as well because an unchanged value sends no
// signal.
void DispSettingWidget::setBrightness(int percent)
{
    m_brightness->setValue(percent);
    m_brightnessValue->setText(percentText(m_brightness->value()));
}

void DispSettingWidget::setExpansionChecked(bool on)
{
    // Filling the box is not a choice: the mode is neither sent again nor the window
    // hidden while it opens.
    const QSignalBlocker blocker(m_expansion);
    m_expansion->setChecked(on);
}

bool DispSettingWidget::restoreMinimize()
{
    const bool minimize = m_config.minimize();
    // Blocked so that showing the stored choice does not store it again.
    const QSignalBlocker blocker(m_minimize);
    m_minimize->setChecked(minimize);
    return minimize;
}

void DispSettingWidget::setVersionText(QString text)
{
    m_version->setText(text);
}

// ---------------------------------------------------------------- the user's choices

void DispSettingWidget::onAutoRunToggled(bool checked)
{
    const QString arguments = QString::fromLatin1(kAutoStartArguments);
    // enabled is the state actually reached, not the one asked for. Disabling reports success,
    // hence the negation: if unticking the box fails, disableAllAutoStart returns false, enabled
    // becomes true, true is stored and the box is ticked again.
    const bool enabled = checked ? m_autoStart->enableAllAutoStart(true, arguments)
                                 : !m_autoStart->disableAllAutoStart();
    m_config.setAutoRun(enabled);
    if (enabled != checked) {
        // Without the blocker, setting the box back would call this handler again and start the
        // opposite attempt.
        const QSignalBlocker blocker(m_autoRun);
        m_autoRun->setChecked(enabled);
    }
}

// The choice is stored even when there is no sensor manager to apply it to.
void DispSettingWidget::onUnitChosen(int index)
{
    if (m_sensorManager)
        m_sensorManager->setFahrenheit(index == 1);
    m_config.setTemp(index);
}

// The index is stored whether or not a translation could be loaded for it.
void DispSettingWidget::onLanguageChosen(int index)
{
    switchLanguage(index);
    m_config.setLanguage(index);
}

// Gives an empty string for an index outside the list, which switchLanguage treats as having no
// translation. Index 5, for example, gives "de_DE.qm".
QString DispSettingWidget::languageFileName(int index)
{
    if (index < 0 || index >= kLanguageCount)
        return QString();
    return QString::fromLatin1(kLanguages[index].file);
}

// Replaces the current translator with the one for the index. A new translator object is made on
// each call but installed only if its file exists and loads; otherwise the source texts are shown.
// Installing or removing a translator makes Qt send LanguageChange, so no text is set here.
void DispSettingWidget::switchLanguage(int index)
{
    // The old translator is taken out before it is deleted, so that the previous language cannot
    // answer lookups when the new one fails to load.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
    }
    m_translator = new QTranslator(this);
    const QString name = languageFileName(index);
    const QString path = name.isEmpty() ? QString() : AppPaths::assetPath(name);
    if (!path.isEmpty() && QFileInfo::exists(path) && m_translator->load(path)) {
        QCoreApplication::installTranslator(m_translator);
        m_qtTexts.switchTo(index);
        return;
    }
    // Qt's own texts get -1 instead of the index, so they are not asked for a language whose
    // program texts could not be loaded.
    m_qtTexts.switchTo(-1);
    DebugLog::write(QStringLiteral("switchLanguage: no translation for language %1 (%2), source texts shown")
                        .arg(index)
                        .arg(path.isEmpty() ? QStringLiteral("none") : path));
}

// Runs for the user's drags and for setBrightness alike. It updates the label and passes the value
// on by signal; nothing is stored or sent to a device here.
void DispSettingWidget::onBrightnessMoved(int value)
{
    m_brightnessValue->setText(percentText(value));
    emit updatePanelBrightness(value);
}

void DispSettingWidget::onVersionRequested()
{
    // Cleared first, so that the version of an earlier panel does not stay in view if no answer
    // comes. The request puts nothing in the field itself; setVersionText does that.
    m_version->clear();
    if (m_scene && m_scene->transport())
        m_scene->transport()->requestDeviceInfo();
}

void DispSettingWidget::onExpansionToggled(bool checked)
{
    // The mode is sent, as 1 or 0, only when the scene has a transport whose vendor and product
    // ids are listed in ExpansionScreenPanels. The window hides only after it has been sent.
    Transport* transport = m_scene ? m_scene->transport() : nullptr;
    if (!transport || !ExpansionScreenPanels::contains(transport->vid(), transport->pid()))
        return;
    transport->setExpansionMode(checked ? 1 : 0);
    hide();
}

void DispSettingWidget::onExport()
{
    if (m_sensorManager)
        m_sensorManager->exportSensorInfo();
}

// ---------------------------------------------------------------- upgrades

UpgradeControls DispSettingWidget::upgradeControls()
{
    UpgradeControls controls;
    controls.window = this;
    controls.firmwareField = m_firmware;
    controls.firmwareUpgrade = m_firmwareUpgrade;
    controls.logoField = m_logo;
    controls.logoUpgrade = m_logoUpgrade;
    controls.versionField = m_version;
    // The scene is looked up on each call, not copied, so the upgrade flow sees the one set by the
    // latest setScene, or null. The function captures this window, which owns the flow.
    controls.scene = [this] { return m_scene.data(); };
    return controls;
}

void DispSettingWidget::onFirmwareBrowse()
{
    // This slot and the three after it only forward. The state of an upgrade lives in
    // PanelUpgradeFlow, so changes to its steps belong there.
    m_upgrades->browseFirmware();
}

void DispSettingWidget::onLogoBrowse()
{
    m_upgrades->browseLogo();
}

void DispSettingWidget::onFirmwareUpgrade()
{
    m_upgrades->upgradeFirmware();
}

void DispSettingWidget::upgradeLogo()
{
    m_upgrades->upgradeLogo();
}

// Passes the outcome of an update on to the upgrade flow, which does the finishing.
void DispSettingWidget::showUpdateFinish(bool state)
{
    m_upgrades->finish(state);
}

bool DispSettingWidget::isUpgrading() const
{
    return m_upgrades->isUpgrading();
}

// ---------------------------------------------------------------- accessors

QCheckBox* DispSettingWidget::autoRunBox() const { return m_autoRun; }
QCheckBox* DispSettingWidget::minimizeBox() const { return m_minimize; }
QComboBox* DispSettingWidget::unitBox() const { return m_unit; }
QComboBox* DispSettingWidget::languageBox() const { return m_language; }
QSlider* DispSettingWidget::brightnessSlider() const { return m_brightness; }
QLabel* DispSettingWidget::brightnessLabel() const { return m_brightnessValue; }
QLineEdit* DispSettingWidget::versionField() const { return m_version; }
QToolButton* DispSettingWidget::versionButton() const { return m_versionButton; }
QLineEdit* DispSettingWidget::firmwareField() const { return m_firmware; }
QToolButton* DispSettingWidget::firmwareBrowseButton() const { return m_firmwareBrowse; }
QToolButton* DispSettingWidget::firmwareUpgradeButton() const { return m_firmwareUpgrade; }
QLineEdit* DispSettingWidget::logoField() const { return m_logo; }
QToolButton* DispSettingWidget::logoBrowseButton() const { return m_logoBrowse; }
QToolButton* DispSettingWidget::logoUpgradeButton() const { return m_logoUpgrade; }
QCheckBox* DispSettingWidget::expansionBox() const { return m_expansion; }
QToolButton* DispSettingWidget::exportButton() const { return m_export; }
QToolButton* DispSettingWidget::closeButton() const { return m_close; }
// Like the two accessors that follow, this asks the upgrade flow, which owns the knowledge of the
// overlay; the window keeps no pointer to it.
QWidget* DispSettingWidget::updatingOverlay() const { return m_upgrades->overlay(); }
QLabel* DispSettingWidget::updatingLabel() const { return m_upgrades->overlayLabel(); }
bool DispSettingWidget::updatingDotsActive() const { return m_upgrades->dotsActive(); }
QLabel* DispSettingWidget::titleLabel() const { return m_title; }
AutoStartManager* DispSettingWidget::autoStartManager() const { return m_autoStart; }

// ---------------------------------------------------------------- window

void DispSettingWidget::mousePressEvent(QMouseEvent* event)
{
    // The window has no system frame to move it by, so m_drag handles the mouse. The base class
    // gets the press only when the drag did not take it.
    if (!m_drag.press(this, event))
        QWidget::mousePressEvent(event);
}

void DispSettingWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_drag.move(this, event))
        QWidget::mouseMoveEvent(event);
}

void DispSettingWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // Ends the drag on any release, whichever button it was, and the base class still gets the
    // event.
    m_drag.release();
    QWidget::mouseReleaseEvent(event);
}

void DispSettingWidget::changeEvent(QEvent* event)
{
    // Sent by Qt after switchLanguage installs or removes a translator. The base class sees the
    // event in any case.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

// Sets each text again from its source string. A label added to the panel needs a line here too,
// or it keeps its old text after a language change.
void DispSettingWidget::retranslateUi()
{
    m_title->setText(languageText("Settings"));
    m_settingLabel->setText(languageText("Setting:"));
    m_autoRunLabel->setText(languageText("Auto Run:"));
    m_minimizeLabel->setText(languageText("Minimize:"));
    m_unitLabel->setText(languageText("Unit:"));
    m_languageLabel->setText(languageText("Language:"));
    m_brightnessTitle->setText(languageText("Brightness:"));
    m_versionLabel->setText(languageText("Device Version"));
    m_firmwareLabel->setText(languageText("Upgrade Firmware"));
    m_logoLabel->setText(languageText("Upgrade Logo"));
    m_aboutLabel->setText(languageText("About:"));
    m_expansionLabel->setText(languageText("Expansion Screen Mode:"));
    // Changes only the row texts, not the current index, so onLanguageChosen is not called and no
    // second switch starts. The two names left untranslated at the start are now translated as
    // well.
    for (int i = 0; i < kLanguageCount; ++i)
        m_language->setItemText(i, languageText(kLanguages[i].text));
    m_export->setToolTip(QCoreApplication::translate(kPageContext, "Export"));
}
