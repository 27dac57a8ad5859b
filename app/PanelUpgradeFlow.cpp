/*
 * Carries a firmware or logo file from the settings window to the connected panel. Browsing stores
 * a path, and an upgrade starts only with a path, an open transport and no other upgrade under
 * way. begin then locks the window under a waiting overlay before the transport is started, and
 * finish undoes the lock, tells the user the outcome and hides the window. m_upgrading ties these
 * together: it blocks a second start and makes finish ignore an outcome that belongs to no running
 * upgrade.
 */
#include "PanelUpgradeFlow.h"

#include "AppPaths.h"
#include "DebugLog.h"
#include "DispScene.h"
#include "LogoUpgradeRules.h"
#include "MediaConverter.h"
#include "MediaFile.h"
#include "PackUpgradeProcedure.h"
#include "ThemeDialogs.h"
#include "Transport.h"
#include "VideoFrameSize.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

namespace {

const char* const kUpdatingText = "Updating, Please wait";
// The window's texts are held under its class name in the translation files.
const char* const kWindowContext = "DispSettingWidget";
constexpr int kMaxDots = 3;

// Read from the picture's header, and only from a regular file: a FIFO picked in the
// dialog would hold the window in open() until something wrote to it.
QSize pictureSize(const QString& path)
{
    if (!MediaFile::isRegularFile(path))
        return QSize(0, 0);
    const QSize size = QImageReader(path).size();
    // QImageReader gives an invalid size, -1 x -1, when it cannot read one; callers get 0 x 0
    // instead.
    return size.isValid() ? size : QSize(0, 0);
}

} // namespace

PanelUpgradeFlow::PanelUpgradeFlow(UpgradeControls controls, ThemeDialogs* dialogs, MediaConverter* converter,
                                   QObject* parent)
    : QObject(parent)
    , m_controls(std::move(controls))
    , m_dialogs(dialogs)
    , m_converter(converter)
{
    buildOverlay();
    // The dots count only while the overlay shows them.
    m_dotTimer = new QTimer(this);
    m_dotTimer->setInterval(kDotIntervalMs);
    connect(m_dotTimer, &QTimer::timeout, this, &PanelUpgradeFlow::onDotTick);
}

void PanelUpgradeFlow::buildOverlay()
{
    // The overlay is a child of the window, so it moves and closes with it and its geometry is in
    // window coordinates.
    m_overlay = new QWidget(m_controls.window);
    m_overlay->setAttribute(Qt::WA_StyledBackground);
    m_overlay->setGeometry(100, 200, 400, 200);
    m_overlay->setStyleSheet(QStringLiteral("background-color: #3d3d3d;"));
    m_overlayLabel = new QLabel(QString::fromLatin1(kUpdatingText), m_overlay);
    m_overlayLabel->setGeometry(100, 90, 350, 20);
    m_overlayLabel->setStyleSheet(QStringLiteral("color: white; font-family: 'Arial'; font-size: 16px;"));
    m_overlay->hide();
}

void PanelUpgradeFlow::browseFirmware()
{
    // The result replaces the earlier path even when it is empty, and upgradeFirmware does nothing
    // with an empty path.
    m_firmwarePath = m_dialogs->openFileName(QCoreApplication::translate(kWindowContext, "update"),
                                             AppPaths::programDir(), QStringLiteral("*.bin"));
    m_controls.firmwareField->setText(m_firmwarePath);
}

void PanelUpgradeFlow::browseLogo()
{
    m_logoPath = m_dialogs->openFileName(QCoreApplication::translate(kWindowContext, "update"),
                                         AppPaths::programDir(), QStringLiteral("*.jpg *.mp4"));
    m_controls.logoField->setText(m_logoPath);
}

// Asks for the scene and its transport afresh on each call instead of keeping them. Null covers
// three cases alike: no scene, no transport, or a port that is not open.
Transport* PanelUpgradeFlow::openTransport() const
{
    DispScene* scene = m_controls.scene();
    Transport* transport = scene ? scene->transport() : nullptr;
    return transport && transport->isPortOpen() ? transport : nullptr;
}

void PanelUpgradeFlow::upgradeFirmware()
{
    Transport* transport = openTransport();
    if (m_firmwarePath.isEmpty() || !transport || m_upgrading)
        return;
    // begin comes first so that the controls are locked and the transport's finished signal is
    // connected before the upgrade can end.
    begin(transport);
    transport->startUpgrade(UpgradeMode::Firmware, m_firmwarePath);
}

void PanelUpgradeFlow::upgradeLogo()
{
    Transport* transport = openTransport();
    if (m_logoPath.isEmpty() || !transport || m_upgrading)
        return;
    const QString extension = LogoUpgradeRules::extensionOf(m_logoPath);
    DebugLog::write(QStringLiteral("extension: ") + extension);

    LogoFacts facts;
    facts.path = m_logoPath;
    facts.vendorId = transport->vid();
    facts.productId = transport->pid();
    facts.panelSize = QSize(transport->panelWidth(), transport->panelHeight());
    facts.rotation = m_controls.scene()->rotation();
    facts.versionText = m_controls.versionField->text();
    const QFileInfo file(m_logoPath);
    facts.fileBytes = file.isFile() ? file.size() : -1;
    // Other extensions leave mediaSize unset, which does no harm because decide returns for them
    // before it compares sizes.
    if (extension == QLatin1String("jpg"))
        facts.mediaSize = pictureSize(m_logoPath);
    else if (extension == QLatin1String("mp4"))
        facts.mediaSize = VideoFrameSize::of(m_logoPath);

    const LogoDecision decision = LogoUpgradeRules::decide(facts);
    switch (decision.action) {
    case LogoDecision::Action::Stop:
        return;
    case LogoDecision::Action::Refuse:
        inform(decision.message);
        return;
    case LogoDecision::Action::Send:
        sendLogo(transport, m_logoPath);
        return;
    case LogoDecision::Action::Turn: {
        const QString suffix = decision.media == LogoDecision::Media::Picture ? QStringLiteral(".jpg")
                                                                               : QStringLiteral(".mp4");
        QString output;
        // The turned file must keep the kind of the picked one, so the output is chosen by suffix:
        // a Video decision takes the listed path ending in ".mp4".
        for (const QString& turned : PackUpgradeProcedure::turnedLogoFiles()) {
            if (turned.endsWith(suffix))
                output = turned;
        }
        // Must precede the conversion: finish ignores calls while no upgrade is under way, so a
        // failed conversion would otherwise go unreported. repaint draws at once, whereas update
        // would wait for the event loop that the conversion holds up.
        begin(transport);
        // The conversion blocks the window: the overlay shows before it starts.
        m_overlay->repaint();
        if (!turnLogo(m_logoPath, output)) {
            finish(false);
            return;
        }
        transport->startUpgrade(UpgradeMode::Logo, output);
        return;
    }
    }
}

void PanelUpgradeFlow::sendLogo(Transport* transport, const QString& file)
{
    begin(transport);
    transport->startUpgrade(UpgradeMode::Logo, file);
}

bool PanelUpgradeFlow::turnLogo(const QString& picked, const QString& output)
{
    // Creates the output's folder, with any missing parents, before the converter has to write
    // there.
    QDir().mkpath(QFileInfo(output).absolutePath());
    MediaConverter::Job job;
    // transpose=1 is the quarter turn clockwise, so a 1920 x 462 file becomes 462 x 1920. The
    // output path is passed apart from the arguments and joined to them only for the log.
    job.arguments = QStringList{QStringLiteral("-i"), picked, QStringLiteral("-vf"), QStringLiteral("transpose=%1").arg(1)};
    job.outputPath = output;
    job.placement = MediaConverter::Placement::InPlace;
    DebugLog::write(QStringLiteral("logo conversion: ") + (job.arguments + QStringList{output}).join(QLatin1Char(' ')));
    return m_converter->convert(job).success;
}

// Every path to startUpgrade runs through here, and finish must follow to release what this locks.
// The dot count and label are reset so that a second upgrade does not open with the dots of the
// last.
void PanelUpgradeFlow::begin(Transport* transport)
{
    m_upgrading = true;
    m_transport = transport;
    // A transport that stops before it reported (its panel went away) ends the upgrade.
    connect(transport, &QThread::finished, this, &PanelUpgradeFlow::onTransportEnded, Qt::UniqueConnection);
    m_controls.firmwareUpgrade->setEnabled(false);
    m_controls.logoUpgrade->setEnabled(false);
    m_controls.window->setEnabled(false);
    m_dotCount = 0;
    m_overlayLabel->setText(QString::fromLatin1(kUpdatingText));
    m_dotTimer->start();
    m_overlay->show();
    m_overlay->raise();
}

void PanelUpgradeFlow::onTransportEnded()
{
    // The signal comes from the transport's own thread, so it can arrive after finish has run or a
    // later upgrade has begun on another transport. Both tests are needed to keep such a late
    // signal from ending the wrong upgrade.
    if (!m_upgrading || sender() != m_transport.data())
        return;
    DebugLog::write(QStringLiteral("showUpdateFinish: the panel's transport stopped during the upgrade"));
    finish(false);
}

void PanelUpgradeFlow::finish(bool state)
{
    if (!m_upgrading) {
        DebugLog::write(QStringLiteral("showUpdateFinish: no upgrade under way, outcome %1 ignored").arg(state));
        return;
    }
    // Cleared before the message is shown, so that a further outcome arriving meanwhile is ignored
    // and the user is not told twice.
    m_upgrading = false;
    if (m_transport)
        disconnect(m_transport, &QThread::finished, this, &PanelUpgradeFlow::onTransportEnded);
    m_transport = nullptr;
    // The buttons were disabled one by one as well as through the window, so enabling the window
    // alone would leave them grey the next time it is shown.
    m_controls.firmwareUpgrade->setEnabled(true);
    m_controls.logoUpgrade->setEnabled(true);
    m_controls.window->setEnabled(true);
    m_controls.firmwareField->clear();
    m_controls.logoField->clear();
    m_overlay->hide();
    m_dotTimer->stop();
    inform(state ? QObject::tr("Upgrade success.") : QObject::tr("Upgrade fail."));
    m_controls.window->hide();
}

bool PanelUpgradeFlow::isUpgrading() const
{
    return m_upgrading;
}

QWidget* PanelUpgradeFlow::overlay() const
{
    return m_overlay;
}

QLabel* PanelUpgradeFlow::overlayLabel() const
{
    return m_overlayLabel;
}

bool PanelUpgradeFlow::dotsActive() const
{
    return m_dotTimer->isActive();
}

void PanelUpgradeFlow::onDotTick()
{
    // The count runs 1, 2, 3, 0 and round again, so every fourth tick shows the text without dots.
    if (++m_dotCount > kMaxDots)
        m_dotCount = 0;
    m_overlayLabel->setText(QString::fromLatin1(kUpdatingText) + QString(m_dotCount, QLatin1Char('.')));
}

void PanelUpgradeFlow::inform(const QString& text)
{
    m_dialogs->information(QObject::tr("Information"), text);
}
