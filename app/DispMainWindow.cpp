#include "DispMainWindow.h"

#include "DebugLog.h"
#include "FittingLabel.h"
#include "PictureCache.h"
#include "PopupLook.h"
#include "ShellPictures.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

namespace {

constexpr int kDeviceListWidth = 140;
constexpr int kSettingBlockHeight = 90;
constexpr int kSettingBlockLeftMargin = 20;
constexpr const char* kTranslationContext = "DispMainWIndow";

const char* const kWindowStyle =
    "#cont_0 { background-color: #1d1d1d; }"
    "#cont_1 { background-color: #1d1d1d; border-radius: 8px; }"
    "QLabel { color: white; font-family: 'Arial'; font-size: 16px; }";

const char* const kTitleBarStyle = "#titleBar { background-color: #282828; }";

const char* const kMaximizeButtonStyle =
    "QToolButton { border: none; background: transparent; }"
    "QToolButton:hover { background-color: rgba(255, 255, 255, 0.12); }"
    "QToolButton:pressed { background-color: rgba(255, 255, 255, 0.25); }";

const char* const kDeviceListStyle =
    "QListWidget { border: none; background-color: black; color: white; }"
    "QListWidget::item { color: white; }"
    "QListWidget::item:selected { background-color: rgb(166, 135, 85); color: white; }";

QString borderImageStyle(const char* normal, const char* pressed)
{
    return QStringLiteral("QToolButton { border-image: url(%1); }"
                          "QToolButton:pressed { border-image: url(%2); }")
        .arg(QLatin1String(normal), QLatin1String(pressed));
}

// A tray entry without a picture is not shown at all, and "Exit" would be out of reach:
// a plain mark stands in when the program's logo is missing.
QIcon trayIconPicture()
{
    const QIcon icon = PictureCache::icon(QStringLiteral("://images/logo.png"));
    if (!icon.isNull())
        return icon;
    QPixmap mark(32, 32);
    mark.fill(Qt::transparent);
    QPainter painter(&mark);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0xb3, 0x96, 0x54));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(2, 2, 28, 28));
    return QIcon(mark);
}

} // namespace

DispMainWindow::DispMainWindow(QWidget* parent) : DispMainWindow(HomePageServices(), parent) {}

DispMainWindow::DispMainWindow(HomePageServices services, QWidget* parent)
    : QWidget(parent)
    , m_defaultScene(nullptr, false, nullptr)
    , m_drag(this)
{
    build(std::move(services));
}

DispMainWindow::~DispMainWindow()
{
    qApp->removeEventFilter(this);
    m_drag.clearOverrideCursor();
    // The home page, its view and its canvases refer to the default canvas, a member that
    // is destroyed before the child widgets would be. The page stops the threads it owns
    // (sensor thread, device transports, the display SDK library) as it goes; the default
    // canvas stops its own transport thread after it.
    delete m_homePage;
    m_homePage = nullptr;
}

bool DispMainWindow::showsAtStart(bool minimizeChoice, bool trayAvailable)
{
    return !minimizeChoice || !trayAvailable;
}

void DispMainWindow::build(HomePageServices services)
{
    ShellPictures::load();
    m_maximizeIcon = PictureCache::activeIcon(QStringLiteral(":/images/maximize_normal.png"),
                                              QStringLiteral(":/images/maximize_pressed.png"));
    m_restoreIcon = PictureCache::activeIcon(QStringLiteral(":/images/restore_normal.png"),
                                             QStringLiteral(":/images/restore_pressed.png"));
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);

    m_defaultScene.initScene(kDefaultSceneSide, kDefaultSceneSide);

    auto* grid = new QGridLayout(this);
    grid->addWidget(buildTitleBar(), 0, 0, 1, 2);
    grid->addWidget(buildLeftColumn(), 1, 0);

    m_pageStack = new QStackedWidget(this);
    m_pageStack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_homePage = new DispHomePage(&m_defaultScene, std::move(services), nullptr);
    m_pageStack->addWidget(m_homePage);
    grid->addWidget(m_pageStack, 1, 1);
    m_pageStack->hide();
    connect(m_homePage, &DispHomePage::hideMainWindow, this, [this](bool state) {
        if (state)
            bringBack();
        else
            hide();
    });
    connect(m_homePage, &DispHomePage::updateDeviceList, this, &DispMainWindow::onUpdateDeviceList);
    connect(m_homePage, &DispHomePage::editedDeviceShown, this, &DispMainWindow::highlightDevice);
    grid->setHorizontalSpacing(20);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);

    setObjectName(QStringLiteral("cont_0"));
    applyStyle();

    resize(kMinimumWidth, kMinimumHeight);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    setMouseTracking(true);
    qApp->installEventFilter(this);

    buildTray();

    connect(this, &DispMainWindow::deviceSelectChange, m_homePage,
            &DispHomePage::updateSelectDevice);

    const bool minimizeChoice = m_homePage->restoreMinimize();
    const bool trayAvailable = QSystemTrayIcon::isSystemTrayAvailable();
    if (minimizeChoice && !trayAvailable)
        DebugLog::write(QStringLiteral("DispMainWindow: no system tray, the window shows "
                                       "although starting minimised was chosen"));
    if (showsAtStart(minimizeChoice, trayAvailable))
        show();

    // Runs once the event loop runs, so the window is up before the library's threads.
    auto* startUpTimer = new QTimer(this);
    connect(startUpTimer, &QTimer::timeout, this, [this, startUpTimer] {
        startUpTimer->stop();
        startUpTimer->deleteLater();
        onStartUp();
    });
    startUpTimer->start(kStartUpDelayMs);
}

QWidget* DispMainWindow::buildTitleBar()
{
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("titleBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QLatin1String(kTitleBarStyle));
    bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(bar);
    row->setSpacing(20);

    auto* logo = new QLabel(bar);
    logo->setPixmap(PictureCache::pixmap(QStringLiteral(":/images/neutral_logo.png")));
    logo->setAlignment(Qt::AlignCenter);
    row->addWidget(logo);
    row->addStretch(1);

    m_minimizeButton = new QToolButton(bar);
    m_minimizeButton->setObjectName(QStringLiteral("minimizeButton"));
    m_minimizeButton->setStyleSheet(borderImageStyle(":/images/close.png", ":/images/close_pressed.png"));
    connect(m_minimizeButton, &QToolButton::clicked, this, &QWidget::showMinimized);
    row->addWidget(m_minimizeButton);

    m_maximizeButton = new QToolButton(bar);
    m_maximizeButton->setObjectName(QStringLiteral("maximizeButton"));
    m_maximizeButton->setFixedSize(18, 18);
    m_maximizeButton->setIconSize(QSize(14, 14));
    m_maximizeButton->setIcon(m_maximizeIcon);
    m_maximizeButton->setStyleSheet(QLatin1String(kMaximizeButtonStyle));
    connect(m_maximizeButton, &QToolButton::clicked, this, &DispMainWindow::toggleMaximized);
    row->addWidget(m_maximizeButton);

    m_hideButton = new QToolButton(bar);
    m_hideButton->setObjectName(QStringLiteral("hideButton"));
    m_hideButton->setStyleSheet(borderImageStyle(":/images/home/setting_close.png",
                                                 ":/images/home/setting_close_pressed.png"));
    connect(m_hideButton, &QToolButton::clicked, this, &DispMainWindow::putAway);
    row->addWidget(m_hideButton);
    return bar;
}

QWidget* DispMainWindow::buildLeftColumn()
{
    auto* column = new QWidget(this);
    auto* box = new QVBoxLayout(column);
    box->setSpacing(0);
    box->setContentsMargins(0, 0, 0, 0);

    m_deviceList = new QListWidget(column);
    m_deviceList->setFixedWidth(kDeviceListWidth);
    m_deviceList->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_deviceList->setIconSize(QSize(30, 30));
    QFont listFont(QStringLiteral("Arial"));
    listFont.setPixelSize(10);
    m_deviceList->setFont(listFont);
    m_deviceList->setStyleSheet(QLatin1String(kDeviceListStyle));
    connect(m_deviceList, &QListWidget::itemClicked, this, &DispMainWindow::ClickUsbDevice);
    box->addWidget(m_deviceList);

    auto* settingBlock = new QWidget(column);
    settingBlock->setFixedSize(kDeviceListWidth, kSettingBlockHeight);
    settingBlock->setAttribute(Qt::WA_StyledBackground);
    settingBlock->setStyleSheet(QStringLiteral("background-color: black;"));
    auto* settingBox = new QVBoxLayout(settingBlock);
    settingBox->setSpacing(0);
    settingBox->setContentsMargins(kSettingBlockLeftMargin, 0, 0, 20);
    m_settingButton = new QToolButton(settingBlock);
    m_settingButton->setObjectName(QStringLiteral("settingButton"));
    m_settingButton->setFixedSize(100, 20);
    m_settingButton->setStyleSheet(borderImageStyle(":/images/setting.png", ":/images/setting_pressed.png"));
    connect(m_settingButton, &QToolButton::clicked, this, [this] { m_homePage->showSettingPopup(); });
    settingBox->addWidget(m_settingButton);
    auto* settingLabel = new FittingLabel(tr("Setting"), QSize(100, 0), settingBlock);
    settingLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // A longer translation may take the block's whole width beside its left margin.
    settingLabel->setWidestWidth(kDeviceListWidth - kSettingBlockLeftMargin);
    m_settingLabel = settingLabel;
    m_settingLabel->setAlignment(Qt::AlignCenter);
    settingBox->addWidget(m_settingLabel);
    box->addWidget(settingBlock);
    return column;
}

void DispMainWindow::buildTray()
{
    m_trayIcon = new QSystemTrayIcon(this);
    m_trayIcon->setIcon(trayIconPicture());
    m_exitAction = new QAction(tr("Exit"), this);
    connect(m_exitAction, &QAction::triggered, this, &DispMainWindow::onExit);
    m_trayMenu = new QMenu(this);
    m_trayMenu->addAction(m_exitAction);
    m_trayIcon->setContextMenu(m_trayMenu);
    m_trayIcon->show();
    connect(m_trayIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) { onTrayActivated(int(reason)); });
}

void DispMainWindow::applyStyle()
{
    // The tips of the window's widgets are labels too: they keep their own look.
    setStyleSheet(QLatin1String(kWindowStyle) + PopupLook::toolTip());
}

void DispMainWindow::onStartUp()
{
    DebugLog::write(QStringLiteral("DispMainWindow: start-up"));
    // Nothing to edit until a device attaches.
    if (m_deviceNames.isEmpty())
        m_pageStack->hide();
    m_homePage->startSdk();
}

void DispMainWindow::onTrayActivated(int reason)
{
    if (reason != QSystemTrayIcon::DoubleClick)
        return;
    // A minimised window is not hidden: a double click hides it.
    if (isHidden())
        bringBack();
    else
        hide();
}

void DispMainWindow::bringBack()
{
    // Where it was. A window that never named its place is placed anew by the window
    // manager each time it is shown (openbox put it at the screen's top-left corner), and
    // moving a widget to where it already is tells the window system nothing: the window
    // itself is given the place. A maximised window keeps the one the manager gives it.
    const bool placed = !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    if (QWindow* handle = windowHandle(); handle && m_hiddenAt && placed)
        handle->setFramePosition(*m_hiddenAt);
    // Hidden while minimised, a window is mapped minimised again; with no task bar
    // nothing could bring it up.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void DispMainWindow::hideEvent(QHideEvent* event)
{
    m_hiddenAt = pos();
    QWidget::hideEvent(event);
}

void DispMainWindow::putAway()
{
    // Hiding never ends the program: the tray brings the window back. Without a tray
    // (GNOME without an extension, a bare X screen) a hidden window could never come back
    // and a second start only says the program runs: the window is minimised instead.
    // Asked at each click, so a tray that appears later is used from then on.
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        hide();
        return;
    }
    DebugLog::write(QStringLiteral("DispMainWindow: no system tray, the window is minimised instead of hidden"));
    showMinimized();
}

void DispMainWindow::toggleMaximized()
{
    if (isMaximized()) {
        showNormal();
        m_maximizeButton->setIcon(m_maximizeIcon);
    } else {
        showMaximized();
        m_maximizeButton->setIcon(m_restoreIcon);
    }
}

// ---------------------------------------------------------------- accessors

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

QSystemTrayIcon* DispMainWindow::trayIcon() const
{
    return m_trayIcon;
}

QAction* DispMainWindow::exitAction() const
{
    return m_exitAction;
}

QLabel* DispMainWindow::settingLabel() const
{
    return m_settingLabel;
}

bool DispMainWindow::isExiting() const
{
    return m_exiting;
}

// ---------------------------------------------------------------- device list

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
        m_deviceList->addItem(new QListWidgetItem(PictureCache::icon(icon), text));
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
    QStringList rows;
    for (int row = 0; row < m_deviceList->count(); ++row)
        rows << m_deviceList->item(row)->text();
    DebugLog::write(QStringLiteral("device list: ") + rows.join(QStringLiteral(", ")));
}

void DispMainWindow::highlightDevice(QString com, int w, int h)
{
    const QString text = rowText(com, w, h);
    for (int row = 0; row < m_deviceList->count(); ++row) {
        if (m_deviceList->item(row)->text() != text)
            continue;
        const QSignalBlocker blocker(m_deviceList);
        m_deviceList->setCurrentRow(row);
        m_currentRowText = text;
        return;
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

// ---------------------------------------------------------------- ways out

void DispMainWindow::onExit()
{
    if (m_exiting)
        return;
    m_exiting = true;
    DebugLog::write(QStringLiteral("DispMainWindow::onExit"));
    m_homePage->releaseAllDevices();
    // The icon leaves the tray now, before the event loop ends.
    m_trayIcon->hide();
    m_trayIcon->setContextMenu(nullptr);
    delete m_trayIcon;
    m_trayIcon = nullptr;
    delete m_exitAction;
    m_exitAction = nullptr;
    QCoreApplication::exit(0);
}

void DispMainWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (m_exiting)
        return;
    // Closing the window hides it; the tray's "Exit" ends the program. Without a tray
    // nothing could bring the window back or end the program, so the close ends it.
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        hide();
        return;
    }
    DebugLog::write(QStringLiteral("DispMainWindow: window closed without a system tray, exiting"));
    onExit();
}

// ---------------------------------------------------------------- language

void DispMainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void DispMainWindow::retranslate()
{
    m_settingLabel->setText(QCoreApplication::translate(kTranslationContext, "Setting"));
    if (m_exitAction)
        m_exitAction->setText(QCoreApplication::translate(kTranslationContext, "Exit"));
}

// ---------------------------------------------------------------- move and resize

int DispMainWindow::edgeAt(QPoint pos) const
{
    return m_drag.edgeAt(pos);
}

void DispMainWindow::setEdgeCursor(int edge)
{
    m_drag.setEdgeCursor(edge);
}

bool DispMainWindow::hasOverrideCursor() const
{
    return m_drag.hasOverrideCursor();
}

void DispMainWindow::mousePressEvent(QMouseEvent* event)
{
    m_drag.pressAt(event->pos(), event->globalPos(), event->button());
    QWidget::mousePressEvent(event);
}

void DispMainWindow::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.releaseAt(event->pos());
    QWidget::mouseReleaseEvent(event);
}

void DispMainWindow::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.moveAt(event->pos(), event->globalPos(), event->buttons());
    QWidget::mouseMoveEvent(event);
}

void DispMainWindow::leaveEvent(QEvent* event)
{
    m_drag.clearOverrideCursor();
    QWidget::leaveEvent(event);
}

bool DispMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched == this && !m_painted) {
        // The start-up benchmark measures the time to this line.
        m_painted = true;
        DebugLog::write(QStringLiteral("DispMainWindow: first paint"));
    }
    m_drag.childEvent(watched, event);
    return QWidget::eventFilter(watched, event);
}
