#pragma once

#include "DispHomePage.h"
#include "DispScene.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QListWidget;
class QListWidgetItem;
class QStackedWidget;

// The program's one window: the list of attached devices on the left and the home page
// on the right. It owns the default canvas (480 x 480, shown while no panel is edited),
// passes the user's choice of device to the home page and lists the devices the home
// page reports. It never talks to a device itself.
//
// GUI thread only.
class DispMainWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kDefaultSceneSide = 480;
    static constexpr int kSdkStartDelayMs = 10;

    explicit DispMainWindow(QWidget* parent = nullptr);
    explicit DispMainWindow(HomePageServices services, QWidget* parent = nullptr);
    // The home page (with every canvas that refers to the default canvas) goes first.
    ~DispMainWindow() override;

    DispHomePage* homePage() const;
    DispScene* defaultScene();
    QListWidget* deviceList() const;
    QStringList deviceNames() const;
    bool pageStackShown() const;

signals:
    // The user picked a device: true for a display, false for a segment-LED device.
    void deviceSelectChange(QString com, bool type);

public slots:
    // A device was added (state true) or removed; w and h are 0 for a segment-LED device.
    void onUpdateDeviceList(bool state, QString com, int w, int h);
    void ClickUsbDevice(QListWidgetItem* item);
    // Releases every display, then ends the event loop.
    void onExit();

private:
    void build(HomePageServices services);
    static QString rowText(const QString& com, int w, int h);

    DispScene m_defaultScene;
    DispHomePage* m_homePage = nullptr;
    QStackedWidget* m_pageStack = nullptr;
    QListWidget* m_deviceList = nullptr;
    QStringList m_deviceNames;
    QString m_currentRowText;
};
