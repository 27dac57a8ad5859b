#include "DispMainWindow.h"

#include "DebugLog.h"

#include <QApplication>
#include <QGridLayout>
#include <QIcon>
#include <QListWidget>
#include <QStackedWidget>
#include <QTimer>

namespace {

constexpr int kDeviceListWidth = 140;
constexpr int kMinimumWidth = 1400;
constexpr int kMinimumHeight = 800;

} // namespace

DispMainWindow::DispMainWindow(QWidget* parent) : DispMainWindow(HomePageServices(), parent) {}

DispMainWindow::DispMainWindow(HomePageServices services, QWidget* parent)
    : QWidget(parent)
    , m_defaultScene(nullptr, false, nullptr)
{
    build(std::move(services));
}

DispMainWindow::~DispMainWindow()
{
    // The home page, its view and its canvases refer to the default canvas, a member that
    // is destroyed before the child widgets would be.
    delete m_homePage;
    m_homePage = nullptr;
}

void DispMainWindow::build(HomePageServices services)
{
    m_defaultScene.initScene(kDefaultSceneSide, kDefaultSceneSide);

    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(20);
    grid->setContentsMargins(0, 0, 0, 0);

    m_deviceList = new QListWidget(this);
    m_deviceList->setFixedWidth(kDeviceListWidth);
    m_deviceList->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_deviceList->setIconSize(QSize(30, 30));
    grid->addWidget(m_deviceList, 1, 0);
    connect(m_deviceList, &QListWidget::itemClicked, this, &DispMainWindow::ClickUsbDevice);

    m_pageStack = new QStackedWidget(this);
    m_pageStack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_homePage = new DispHomePage(&m_defaultScene, std::move(services), nullptr);
    m_pageStack->addWidget(m_homePage);
    grid->addWidget(m_pageStack, 1, 1);
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);
    // Nothing to edit until a device attaches.
    m_pageStack->hide();

    connect(m_homePage, &DispHomePage::updateDeviceList, this, &DispMainWindow::onUpdateDeviceList);
    connect(this, &DispMainWindow::deviceSelectChange, m_homePage,
            &DispHomePage::updateSelectDevice);

    // The display SDK library starts once the window is built and the event loop runs.
    auto* sdkStartTimer = new QTimer(this);
    connect(sdkStartTimer, &QTimer::timeout, this, [this, sdkStartTimer] {
        sdkStartTimer->stop();
        sdkStartTimer->deleteLater();
        m_homePage->startSdk();
    });
    sdkStartTimer->start(kSdkStartDelayMs);

    setObjectName(QStringLiteral("cont_0"));
    resize(kMinimumWidth, kMinimumHeight);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
}

DispHomePage* DispMainWindow::homePage() const
{
    return m_homePage;
}

DispScene* DispMainWindow::defaultScene()
{
    return &m_defaultScene;
}

QListWidget* DispMainWindow::deviceList() const
{
    return m_deviceList;
}

QStringList DispMainWindow::deviceNames() const
{
    return m_deviceNames;
}

bool DispMainWindow::pageStackShown() const
{
    return !m_pageStack->isHidden();
}

QString DispMainWindow::rowText(const QString& com, int w, int h)
{
    if (w != 0 && h != 0)
        return com.contains(QStringLiteral("VXD")) ? com : QStringLiteral("DISPLAY_") + com;
    return QStringLiteral("DIGITAL_") + com;
}

void DispMainWindow::onUpdateDeviceList(bool state, QString com, int w, int h)
{
    DebugLog::write(QStringLiteral("onUpdateDeviceList: %1 %2")
                        .arg(state ? QStringLiteral("true") : QStringLiteral("false"), com));
    const QString text = rowText(com, w, h);
    if (state) {
        const QString icon = w != 0 && h != 0
                                 ? QStringLiteral(":/images/theme_%1%2.png").arg(w).arg(h)
                                 : QStringLiteral(":/images/digital.png");
        m_deviceList->addItem(new QListWidgetItem(QIcon(icon), text));
        m_deviceNames.append(com);
        if (m_deviceNames.size() == 1)
            m_pageStack->show();
    } else {
        const int index = m_deviceNames.indexOf(com);
        if (index >= 0) {
            for (int row = m_deviceList->count() - 1; row >= 0; --row) {
                if (m_deviceList->item(row)->text() == text)
                    delete m_deviceList->takeItem(row);
            }
            m_deviceNames.removeAt(index);
        }
        if (m_deviceNames.isEmpty())
            m_pageStack->hide();
    }
    if (!m_deviceNames.isEmpty() && m_deviceList->count() > 0) {
        // Only the highlight: the device being edited is the home page's choice.
        const QSignalBlocker blocker(m_deviceList);
        m_deviceList->setCurrentRow(m_deviceList->count() - 1);
        m_currentRowText = m_deviceList->currentItem()->text();
    }
}

void DispMainWindow::ClickUsbDevice(QListWidgetItem* item)
{
    const QString text = item->text();
    if (text != m_currentRowText) {
        if (text.contains(QStringLiteral("DISPLAY_")))
            emit deviceSelectChange(text.section(QLatin1Char('_'), 1, 1), true);
        else if (text.contains(QStringLiteral("VXD_")))
            emit deviceSelectChange(text, true);
        else if (text.contains(QStringLiteral("DIGITAL_")))
            emit deviceSelectChange(text.section(QLatin1Char('_'), 1, 1), false);
    }
    m_currentRowText = text;
}

void DispMainWindow::onExit()
{
    m_homePage->releaseAllDevices();
    QApplication::quit();
}
