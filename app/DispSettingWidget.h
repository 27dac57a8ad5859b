#pragma once

#include "BaseInfoConfig.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

class DispScene;
class DispSensorManager;
class QCheckBox;
class QLabel;
class QLineEdit;
class QSlider;
class QToolButton;

// The settings window for the panel being edited: a frameless window with a title bar
// and a grid of rows. It holds the rows the home page drives: "Minimize:" (the start-up
// choice of the main window), "Brightness:" (handed to the home page, which stores and
// sends it), "Device Version" (asked of the panel's transport) and "Expansion Screen
// Mode:" (sent to panels that take it). Rows are kept at their places in the grid, so
// the remaining settings rows take theirs.
//
// Filling the window before it is shown never acts like a user's choice for the
// expansion box: setExpansionChecked sets it silently, so opening the window does not
// send the mode again nor hide the window.
//
// GUI thread only.
class DispSettingWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 602;
    static constexpr int kHeight = 617;
    static constexpr int kTitleHeight = 35;

    explicit DispSettingWidget(DispSensorManager* sensorManager, QWidget* parent = nullptr);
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

    QSlider* brightnessSlider() const;
    QLabel* brightnessLabel() const;
    QCheckBox* expansionBox() const;
    QCheckBox* minimizeBox() const;
    QLineEdit* versionField() const;
    QToolButton* versionButton() const;
    QToolButton* closeButton() const;

public slots:
    void setVersionText(QString text);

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
    void connectRows();
    void retranslateUi();
    void onBrightnessMoved(int value);
    void onExpansionToggled(bool checked);
    void onVersionRequested();

    DispSensorManager* m_sensorManager = nullptr;
    BaseInfoConfig m_config;
    QPointer<DispScene> m_scene;
    QPoint m_dragOffset;
    bool m_dragging = false;

    QLabel* m_title = nullptr;
    QToolButton* m_close = nullptr;
    QLabel* m_settingLabel = nullptr;
    QLabel* m_minimizeLabel = nullptr;
    QCheckBox* m_minimize = nullptr;
    QLabel* m_brightnessTitle = nullptr;
    QSlider* m_brightness = nullptr;
    QLabel* m_brightnessValue = nullptr;
    QLabel* m_versionLabel = nullptr;
    QLineEdit* m_version = nullptr;
    QToolButton* m_versionButton = nullptr;
    QLabel* m_aboutLabel = nullptr;
    QLabel* m_expansionLabel = nullptr;
    QCheckBox* m_expansion = nullptr;
};
