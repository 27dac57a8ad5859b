#pragma once

#include "DispHomePage.h"
#include "DispScene.h"
#include "FramelessWindowDrag.h"

#include <QIcon>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class QAction;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QStackedWidget;
class QSystemTrayIcon;
class QToolButton;

// The program's one window, frameless: a title bar across the top, the list of attached
// devices with the settings button on the left and the home page on the right. It owns
// the default canvas (480 x 480, shown while no panel is edited) and the tray icon whose
// "Exit" ends the program, moves when its top strip is dragged, resizes from its border
// with the aspect ratio kept (FramelessWindowDrag), and starts the display SDK library
// 10 ms after it is built. It passes the user's choice of device to the home page and
// lists the devices the home page reports; it never talks to a device itself.
//
// Every way out (the tray's "Exit", a close of the window when there is no tray, the
// ending signals that main forwards to onExit) leaves the event loop; the destructor
// then takes the home page down, which stops every thread it owns, before the default
// canvas and its transport thread go.
//
// GUI thread only.
class DispMainWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kDefaultSceneSide = 480;
    static constexpr int kMinimumWidth = 1400;
    static constexpr int kMinimumHeight = 800;
    static constexpr int kStartUpDelayMs = 10;

    explicit DispMainWindow(QWidget* parent = nullptr);
    explicit DispMainWindow(HomePageServices services, QWidget* parent = nullptr);
    // The home page (with every canvas that refers to the default canvas) goes first.
    ~DispMainWindow() override;

    // Whether the window shows itself at start: not when the user chose to start
    // minimised, unless there is no tray to bring it back from.
    static bool showsAtStart(bool minimizeChoice, bool trayAvailable);

    DispHomePage* homePage() const;
    DispScene* defaultScene();
    QListWidget* deviceList() const;
    QStringList deviceNames() const;
    bool pageStackShown() const;
    // Null once "Exit" has released them.
    QSystemTrayIcon* trayIcon() const;
    QAction* exitAction() const;
    QLabel* settingLabel() const;
    // True from the first "Exit" on.
    bool isExiting() const;

    // The edge code of a position in window coordinates (FramelessGeometry::edgeAt).
    int edgeAt(QPoint pos) const;
    // Shows the resize cursor of an edge code through the application's override cursor;
    // any other code removes this window's override.
    void setEdgeCursor(int edge);
    bool hasOverrideCursor() const;

signals:
    // The user picked a device: true for a display, false for a segment-LED device.
    void deviceSelectChange(QString com, bool type);

public slots:
    // A device was added (state true) or removed; w and h are 0 for a segment-LED device.
    void onUpdateDeviceList(bool state, QString com, int w, int h);
    void ClickUsbDevice(QListWidgetItem* item);
    // Highlights the row of the device the home page shows (w and h 0 for a segment-LED
    // device), without telling the home page anything.
    void highlightDevice(QString com, int w, int h);
    // The tray's "Exit": releases every display, removes the tray icon and ends the event
    // loop with code 0. Runs once; later calls do nothing.
    void onExit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void build(HomePageServices services);
    QWidget* buildTitleBar();
    QWidget* buildLeftColumn();
    void buildTray();
    void applyStyle();
    void onStartUp();
    void onTrayActivated(int reason);
    // Shows the window again where it was, restored (not minimised) and in front.
    void bringBack();
    void toggleMaximized();
    // The title bar's close: hides the window while a tray can bring it back, else
    // minimises it.
    void putAway();
    void retranslate();
    static QString rowText(const QString& com, int w, int h);

    DispScene m_defaultScene;
    DispHomePage* m_homePage = nullptr;
    QStackedWidget* m_pageStack = nullptr;
    QListWidget* m_deviceList = nullptr;
    QStringList m_deviceNames;
    QString m_currentRowText;

    QToolButton* m_minimizeButton = nullptr;
    QToolButton* m_maximizeButton = nullptr;
    QToolButton* m_hideButton = nullptr;
    QIcon m_maximizeIcon;
    QIcon m_restoreIcon;
    QLabel* m_settingLabel = nullptr;
    QToolButton* m_settingButton = nullptr;

    QSystemTrayIcon* m_trayIcon = nullptr;
    QAction* m_exitAction = nullptr;
    QMenu* m_trayMenu = nullptr;
    bool m_exiting = false;
    // Where the window was when it was last hidden or minimised.
    std::optional<QPoint> m_hiddenAt;
    bool m_painted = false;

    FramelessWindowDrag m_drag;
};
