#pragma once

#include "BaseInfoConfig.h"
#include "PanelUpgradeFlow.h"
#include "QtOwnTexts.h"
#include "TitleBandDrag.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class AutoStartManager;
class AutoStartPlatform;
class DispScene;
class DispSensorManager;
class MediaConverter;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;
class QToolButton;
class QTranslator;
class ThemeDialogs;
class Transport;

// What the settings window is built with; null members take the real ones (message boxes
// and file dialogs, XdgAutoStart, FfmpegMediaConverter). Given ones must outlive the window.
struct SettingWindowServices
{
    ThemeDialogs* dialogs = nullptr;
    AutoStartPlatform* autoStart = nullptr;
    MediaConverter* converter = nullptr;
};

// The settings window for the panel being edited: a frameless window with a title bar
// and a grid of rows: start at log-in ("Auto Run:"), start hidden ("Minimize:"), the
// temperature unit, the interface language, the panel's brightness (handed to the home
// page, which stores and sends it), its version, firmware and logo upgrades, and the
// expansion-screen mode; an "Export" button writes the sensor list.
//
// "Auto Run:" shows and stores what the auto-start manager reports, also on the first
// start (when it is turned on): a failed change puts the box back silently. One
// translator of the program's texts is installed at a time; a language without its file
// shows the source texts. Beside it, Qt's own translation of the same language gives the
// dialogs and standard buttons Qt makes their texts (QtOwnTexts), only while the
// program's translation is installed, so the two always speak one language.
//
// Upgrades: the firmware and logo rows hand their buttons to the upgrade flow
// (PanelUpgradeFlow), which runs the upgrade on the panel's transport under the
// "Updating" overlay.
//
// Filling the window before it is shown never acts like a user's choice for the
// expansion box: setExpansionChecked sets it silently.
//
// GUI thread only.
class DispSettingWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 602;
    static constexpr int kHeight = 617;
    static constexpr int kTitleHeight = 35;
    static constexpr int kLanguageCount = BaseInfoConfig::kLanguageCount;
    static constexpr int kDotIntervalMs = PanelUpgradeFlow::kDotIntervalMs;
    static constexpr const char* kAutoStartArguments = "--minimized";

    explicit DispSettingWidget(DispSensorManager* sensorManager, QWidget* parent = nullptr);
    DispSettingWidget(DispSensorManager* sensorManager, SettingWindowServices services, QWidget* parent = nullptr);
    ~DispSettingWidget() override;

    // The panel the window works on (null: none). Clears the version field and asks the
    // panel for its version.
    void setScene(DispScene* scene);
    DispScene* scene() const;
    // Slider and label; a value other than the slider's emits updatePanelBrightness.
    void setBrightness(int percent);
    // Sets the expansion box without acting on it.
    void setExpansionChecked(bool on);
    // Sets the "Minimize:" box from the settings store and returns the stored choice.
    bool restoreMinimize();

    // Replaces the installed translator by the one of the language index (0..13); any
    // other index, a missing file or one that does not load: no translator. Qt's own
    // texts follow: in that language beside a translator, English without one.
    void switchLanguage(int index);
    // The translation file of a language index ("de_DE.qm"); empty outside 0..13.
    static QString languageFileName(int index);
    // Checks the picked logo and, when it passes, sends it (turned where needed).
    void upgradeLogo();
    bool isUpgrading() const;

    QCheckBox* autoRunBox() const;
    QCheckBox* minimizeBox() const;
    QComboBox* unitBox() const;
    QComboBox* languageBox() const;
    QSlider* brightnessSlider() const;
    QLabel* brightnessLabel() const;
    QLineEdit* versionField() const;
    QToolButton* versionButton() const;
    QLineEdit* firmwareField() const;
    QToolButton* firmwareBrowseButton() const;
    QToolButton* firmwareUpgradeButton() const;
    QLineEdit* logoField() const;
    QToolButton* logoBrowseButton() const;
    QToolButton* logoUpgradeButton() const;
    QCheckBox* expansionBox() const;
    QToolButton* exportButton() const;
    QToolButton* closeButton() const;
    QWidget* updatingOverlay() const;
    QLabel* updatingLabel() const;
    bool updatingDotsActive() const;
    QLabel* titleLabel() const;
    AutoStartManager* autoStartManager() const;

public slots:
    void setVersionText(QString text);
    // The end of an upgrade: the window enabled again, the message, the window hidden.
    // Ignored while no upgrade is under way.
    void showUpdateFinish(bool state);

signals:
    // The brightness slider moved to value (0..100).
    void updatePanelBrightness(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildTitleBar();
    QWidget* buildSettingsPanel();
    QLineEdit* buildFileRow(QWidget* panel, int row, QLabel*& label, const char* text, QToolButton*& browse,
                            QToolButton*& upgrade);
    void restoreState();
    void connectRows();
    void retranslateUi();
    void onAutoRunToggled(bool checked);
    void onUnitChosen(int index);
    void onLanguageChosen(int index);
    void onBrightnessMoved(int value);
    void onExpansionToggled(bool checked);
    void onVersionRequested();
    UpgradeControls upgradeControls();
    void onFirmwareBrowse();
    void onLogoBrowse();
    void onFirmwareUpgrade();
    void onExport();

    DispSensorManager* m_sensorManager = nullptr;
    BaseInfoConfig m_config;
    std::unique_ptr<ThemeDialogs> m_ownDialogs;
    std::unique_ptr<AutoStartPlatform> m_ownAutoStart;
    std::unique_ptr<MediaConverter> m_ownConverter;
    ThemeDialogs* m_dialogs = nullptr;
    MediaConverter* m_converter = nullptr;
    AutoStartManager* m_autoStart = nullptr;
    QTranslator* m_translator = nullptr;
    QtOwnTexts m_qtTexts;
    QPointer<DispScene> m_scene;
    TitleBandDrag m_drag{1, kTitleHeight - 1};

    QLabel* m_title = nullptr;
    QToolButton* m_close = nullptr;
    QLabel* m_settingLabel = nullptr;
    QLabel* m_autoRunLabel = nullptr;
    QCheckBox* m_autoRun = nullptr;
    QLabel* m_minimizeLabel = nullptr;
    QCheckBox* m_minimize = nullptr;
    QLabel* m_unitLabel = nullptr;
    QComboBox* m_unit = nullptr;
    QLabel* m_languageLabel = nullptr;
    QComboBox* m_language = nullptr;
    QLabel* m_brightnessTitle = nullptr;
    QSlider* m_brightness = nullptr;
    QLabel* m_brightnessValue = nullptr;
    QLabel* m_versionLabel = nullptr;
    QLineEdit* m_version = nullptr;
    QToolButton* m_versionButton = nullptr;
    QLabel* m_firmwareLabel = nullptr;
    QLineEdit* m_firmware = nullptr;
    QToolButton* m_firmwareBrowse = nullptr;
    QToolButton* m_firmwareUpgrade = nullptr;
    QLabel* m_logoLabel = nullptr;
    QLineEdit* m_logo = nullptr;
    QToolButton* m_logoBrowse = nullptr;
    QToolButton* m_logoUpgrade = nullptr;
    QLabel* m_aboutLabel = nullptr;
    QLabel* m_expansionLabel = nullptr;
    QCheckBox* m_expansion = nullptr;
    QToolButton* m_export = nullptr;
    std::unique_ptr<PanelUpgradeFlow> m_upgrades;
};
