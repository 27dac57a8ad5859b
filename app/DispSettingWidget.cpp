#include "DispSettingWidget.h"

#include "DispScene.h"
#include "ExpansionScreenPanels.h"
#include "PictureCache.h"
#include "ShellPictures.h"
#include "Transport.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char* const kLanguageContext = "dispsettingwidget";

// Grid rows of the settings panel; the rows between belong to the other settings.
constexpr int kSettingRow = 0;
constexpr int kMinimizeRow = 2;
constexpr int kBrightnessRow = 5;
constexpr int kVersionRow = 6;
constexpr int kAboutRow = 9;
constexpr int kExpansionRow = 10;

constexpr int kTitleBarWidth = DispSettingWidget::kWidth;
constexpr int kPanelHeight = DispSettingWidget::kHeight - DispSettingWidget::kTitleHeight;

QString percentText(int value)
{
    return QString::number(value) + QLatin1Char('%');
}

} // namespace

DispSettingWidget::DispSettingWidget(DispSensorManager* sensorManager, QWidget* parent)
    : QWidget(parent)
    , m_sensorManager(sensorManager)
{
    ShellPictures::load();
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);

    auto* background = new QLabel(this);
    const QPixmap picture = PictureCache::pixmap(QStringLiteral(":/images/home/setting_bg.png"));
    background->setPixmap(picture);
    background->setGeometry(0, 0, kWidth, kHeight);
    background->lower();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildTitleBar());
    column->addWidget(buildSettingsPanel());
    setStyleSheet(QStringLiteral("QLabel{color: white; font-family: 'Arial'; font-size: 12px; border: none;}"));
    setFixedSize(kWidth, kHeight);

    // The state is in place before the handlers are connected: building the window acts
    // on nothing.
    connectRows();
}

DispSettingWidget::~DispSettingWidget() = default;

QWidget* DispSettingWidget::buildTitleBar()
{
    auto* bar = new QWidget(this);
    bar->setFixedSize(kTitleBarWidth, kTitleHeight);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(15, 0, 15, 0);
    m_title = new QLabel(tr("Settings"), bar);
    row->addWidget(m_title);
    row->addStretch(1);
    m_close = new QToolButton(bar);
    m_close->setFixedSize(16, 16);
    m_close->setStyleSheet(
        QStringLiteral("QToolButton{border-image: url(:/images/home/setting_close.png);}"
                       "QToolButton:pressed, QToolButton:checked{border-image: "
                       "url(:/images/home/setting_close_pressed.png);}"));
    row->addWidget(m_close);
    return bar;
}

QWidget* DispSettingWidget::buildSettingsPanel()
{
    auto* panel = new QWidget(this);
    panel->setFixedSize(kWidth, kPanelHeight);
    panel->setStyleSheet(QStringLiteral(
        "QCheckBox::indicator{width: 40px; height: 20px;}"
        "QCheckBox::indicator:unchecked{image: url(:/images/home/close.png);}"
        "QCheckBox::indicator:checked{image: url(:/images/home/open.png);}"));
    auto* grid = new QGridLayout(panel);
    grid->setVerticalSpacing(20);
    grid->setContentsMargins(30, 10, 200, 80);

    m_settingLabel = new QLabel(tr("Setting:"), panel);
    grid->addWidget(m_settingLabel, kSettingRow, 0, 1, 3);

    m_minimizeLabel = new QLabel(tr("Minimize:"), panel);
    m_minimize = new QCheckBox(panel);
    grid->addWidget(m_minimizeLabel, kMinimizeRow, 0);
    grid->addWidget(m_minimize, kMinimizeRow, 1);

    m_brightnessTitle = new QLabel(tr("Brightness:"), panel);
    m_brightness = new QSlider(Qt::Horizontal, panel);
    m_brightness->setFixedSize(165, 20);
    m_brightness->setRange(0, 100);
    m_brightnessValue = new QLabel(percentText(m_brightness->value()), panel);
    grid->addWidget(m_brightnessTitle, kBrightnessRow, 0);
    grid->addWidget(m_brightness, kBrightnessRow, 1);
    grid->addWidget(m_brightnessValue, kBrightnessRow, 2);

    m_versionLabel = new QLabel(tr("Device Version"), panel);
    m_version = new QLineEdit(panel);
    m_version->setReadOnly(true);
    m_versionButton = new QToolButton(panel);
    m_versionButton->setFixedSize(34, 30);
    m_versionButton->setStyleSheet(
        QStringLiteral("QToolButton{border-image: url(:/images/settings/connect.png);}"
                       "QToolButton:pressed{border-image: url(:/images/settings/connect_pressed.png);}"));
    grid->addWidget(m_versionLabel, kVersionRow, 0);
    grid->addWidget(m_version, kVersionRow, 1);
    grid->addWidget(m_versionButton, kVersionRow, 2);

    m_aboutLabel = new QLabel(tr("About:"), panel);
    grid->addWidget(m_aboutLabel, kAboutRow, 0, 1, 3);

    m_expansionLabel = new QLabel(tr("Expansion Screen Mode:"), panel);
    m_expansion = new QCheckBox(panel);
    grid->addWidget(m_expansionLabel, kExpansionRow, 0);
    grid->addWidget(m_expansion, kExpansionRow, 1);
    return panel;
}

void DispSettingWidget::connectRows()
{
    connect(m_close, &QToolButton::clicked, this, &QWidget::hide);
    connect(m_minimize, &QCheckBox::toggled, this, [this](bool on) { m_config.setMinimize(on); });
    connect(m_brightness, &QSlider::valueChanged, this, &DispSettingWidget::onBrightnessMoved);
    connect(m_versionButton, &QToolButton::clicked, this, &DispSettingWidget::onVersionRequested);
    connect(m_expansion, &QCheckBox::toggled, this, &DispSettingWidget::onExpansionToggled);
}

// ---------------------------------------------------------------- filled by the home page

void DispSettingWidget::setScene(DispScene* scene)
{
    m_scene = scene;
    onVersionRequested();
}

DispScene* DispSettingWidget::scene() const
{
    return m_scene;
}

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
    const QSignalBlocker blocker(m_minimize);
    m_minimize->setChecked(minimize);
    return minimize;
}

void DispSettingWidget::setVersionText(QString text)
{
    m_version->setText(text);
}

// ---------------------------------------------------------------- the user's choices

void DispSettingWidget::onBrightnessMoved(int value)
{
    m_brightnessValue->setText(percentText(value));
    emit updatePanelBrightness(value);
}

void DispSettingWidget::onVersionRequested()
{
    m_version->clear();
    if (m_scene && m_scene->transport())
        m_scene->transport()->requestDeviceInfo();
}

void DispSettingWidget::onExpansionToggled(bool checked)
{
    Transport* transport = m_scene ? m_scene->transport() : nullptr;
    if (!transport || !ExpansionScreenPanels::contains(transport->vid(), transport->pid()))
        return;
    transport->setExpansionMode(checked ? 1 : 0);
    hide();
}

// ---------------------------------------------------------------- accessors

QSlider* DispSettingWidget::brightnessSlider() const
{
    return m_brightness;
}

QLabel* DispSettingWidget::brightnessLabel() const
{
    return m_brightnessValue;
}

QCheckBox* DispSettingWidget::expansionBox() const
{
    return m_expansion;
}

QCheckBox* DispSettingWidget::minimizeBox() const
{
    return m_minimize;
}

QLineEdit* DispSettingWidget::versionField() const
{
    return m_version;
}

QToolButton* DispSettingWidget::versionButton() const
{
    return m_versionButton;
}

QToolButton* DispSettingWidget::closeButton() const
{
    return m_close;
}

// ---------------------------------------------------------------- window

void DispSettingWidget::mousePressEvent(QMouseEvent* event)
{
    const int y = event->pos().y();
    if (event->button() == Qt::LeftButton && y > 0 && y < kTitleHeight) {
        m_dragOffset = event->globalPos() - frameGeometry().topLeft();
        m_dragging = true;
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void DispSettingWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPos() - m_dragOffset);
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void DispSettingWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void DispSettingWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void DispSettingWidget::retranslateUi()
{
    const auto text = [](const char* source) { return QCoreApplication::translate(kLanguageContext, source); };
    m_title->setText(text("Settings"));
    m_settingLabel->setText(text("Setting:"));
    m_minimizeLabel->setText(text("Minimize:"));
    m_brightnessTitle->setText(text("Brightness:"));
    m_versionLabel->setText(text("Device Version"));
    m_aboutLabel->setText(text("About:"));
    m_expansionLabel->setText(text("Expansion Screen Mode:"));
}
