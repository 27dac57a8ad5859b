#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class DispScene;
class MediaConverter;
class QLabel;
class QLineEdit;
class QTimer;
class QToolButton;
class QWidget;
class ThemeDialogs;
class Transport;

// The settings window's parts an upgrade reads and drives. They belong to the window and
// outlive the flow; scene gives the panel the window works on now (null: none).
struct UpgradeControls
{
    QWidget* window = nullptr;
    QLineEdit* firmwareField = nullptr;
    QToolButton* firmwareUpgrade = nullptr;
    QLineEdit* logoField = nullptr;
    QToolButton* logoUpgrade = nullptr;
    QLineEdit* versionField = nullptr;
    std::function<DispScene*()> scene;
};

// The firmware and logo upgrades of the settings window: picking the files, checking a
// logo (LogoUpgradeRules) and turning it for the tall panels with the media converter,
// handing the file to the panel's transport, and the "Updating" overlay with its dots
// over the disabled window until the upgrade ends. Every started upgrade ends with
// exactly one message: the transport's outcome, "Upgrade fail." when the conversion
// fails (nothing is sent then), or "Upgrade fail." when the panel's transport stops
// before it reported (the panel went away).
//
// The file dialogs' titles are the window's texts and are looked up in its context, where
// the translation files hold them.
//
// GUI thread only.
class PanelUpgradeFlow : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDotIntervalMs = 1000;

    // Builds the hidden overlay on controls.window. dialogs and converter must outlive the flow.
    PanelUpgradeFlow(UpgradeControls controls, ThemeDialogs* dialogs, MediaConverter* converter,
                     QObject* parent = nullptr);

    void browseFirmware();
    void browseLogo();
    void upgradeFirmware();
    // Checks the picked logo and, when it passes, sends it (turned where needed).
    void upgradeLogo();
    // The end of an upgrade: the window enabled again, the message, the window hidden.
    // Ignored while no upgrade is under way.
    void finish(bool state);
    bool isUpgrading() const;

    QWidget* overlay() const;
    QLabel* overlayLabel() const;
    bool dotsActive() const;

private:
    void buildOverlay();
    Transport* openTransport() const;
    void begin(Transport* transport);
    void sendLogo(Transport* transport, const QString& file);
    bool turnLogo(const QString& picked, const QString& output);
    void onDotTick();
    void onTransportEnded();
    void inform(const QString& text);

    UpgradeControls m_controls;
    ThemeDialogs* m_dialogs = nullptr;
    MediaConverter* m_converter = nullptr;

    QString m_firmwarePath;
    QString m_logoPath;
    QPointer<Transport> m_transport;
    bool m_upgrading = false;
    int m_dotCount = 0;
    QTimer* m_dotTimer = nullptr;
    QWidget* m_overlay = nullptr;
    QLabel* m_overlayLabel = nullptr;
};
