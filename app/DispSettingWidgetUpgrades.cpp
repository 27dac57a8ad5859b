// DispSettingWidget's firmware and logo upgrades: picking the files, turning the logo for
// the panel, the upgrade on the panel's transport and the "Updating" overlay while it runs.
// The page itself and the user's other choices are in DispSettingWidget.cpp.
#include "DispSettingWidget.h"

#include "AppPaths.h"
#include "DebugLog.h"
#include "DispScene.h"
#include "FfmpegMediaConverter.h"
#include "LogoUpgradeRules.h"
#include "MediaFile.h"
#include "PackUpgradeProcedure.h"
#include "ThemeMessageDialogs.h"
#include "Transport.h"
#include "VideoFrameSize.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QThread>
#include <QTimer>
#include <QToolButton>

namespace {

// Taken through fromLatin1 and not tr, so the overlay text stays the same in each interface
// language.
const char* const kUpdatingText = "Updating, Please wait";
// The tick that would make a fourth dot sets the count back to 0, so the text cycles through 0, 1,
// 2 and 3 dots.
constexpr int kMaxDots = 3;

// Read from the picture's header, and only from a regular file: a FIFO picked in the
// dialog would hold the window in open() until something wrote to it.
QSize pictureSize(const QString& path)
{
    if (!MediaFile::isRegularFile(path))
        return QSize(0, 0);
    // An unreadable header gives an invalid size, which becomes 0 x 0 as for a path that is no
    // regular file: callers have one value for "size unknown".
    const QSize size = QImageReader(path).size();
    return size.isValid() ? size : QSize(0, 0);
}

} // namespace

// The overlay sits in no layout: it has a fixed place in the window and covers the rows only
// because beginUpgrade raises it. The label is its child, so showing or hiding the overlay takes
// the text along.
void DispSettingWidget::buildOverlay()
{
    m_overlay = new QWidget(this);
    m_overlay->setAttribute(Qt::WA_StyledBackground);
    m_overlay->setGeometry(100, 200, 400, 200);
    m_overlay->setStyleSheet(QStringLiteral("background-color: #3d3d3d;"));
    m_overlayLabel = new QLabel(QString::fromLatin1(kUpdatingText), m_overlay);
    m_overlayLabel->setGeometry(100, 90, 350, 20);
    m_overlayLabel->setStyleSheet(QStringLiteral("color: white; font-family: 'Arial'; font-size: 16px;"));
    m_overlay->hide();
}

// ---------------------------------------------------------------- upgrades

void DispSettingWidget::onFirmwareBrowse()
{
    // An empty answer from the dialog replaces an earlier pick, and onFirmwareUpgrade then does
    // nothing until a file is chosen.
    m_firmwarePath = m_dialogs->openFileName(tr("update"), AppPaths::programDir(), QStringLiteral("*.bin"));
    m_firmware->setText(m_firmwarePath);
}

void DispSettingWidget::onLogoBrowse()
{
    m_logoPath = m_dialogs->openFileName(tr("update"), AppPaths::programDir(), QStringLiteral("*.jpg *.mp4"));
    m_logo->setText(m_logoPath);
}

// Null covers three cases at once: no panel (or one deleted since, as m_scene is a QPointer), a
// panel without a transport, and a transport whose port is closed. Both upgrades ask here before
// they change anything.
Transport* DispSettingWidget::openTransport() const
{
    Transport* transport = m_scene ? m_scene->transport() : nullptr;
    return transport && transport->isPortOpen() ? transport : nullptr;
}

void DispSettingWidget::onFirmwareUpgrade()
{
    Transport* transport = openTransport();
    if (m_firmwarePath.isEmpty() || !transport || m_upgrading)
        return;
    // Comes before startUpgrade because showUpdateFinish drops an outcome that arrives while
    // m_upgrading is still false.
    beginUpgrade(transport);
    transport->startUpgrade(UpgradeMode::Firmware, m_firmwarePath);
}

void DispSettingWidget::upgradeLogo()
{
    Transport* transport = openTransport();
    if (m_logoPath.isEmpty() || !transport || m_upgrading)
        return;
    const QString extension = LogoUpgradeRules::extensionOf(m_logoPath);
    DebugLog::write(QStringLiteral("extension: ") + extension);

    // All the rules need is gathered here first, so that decide works on plain values and touches
    // neither the transport nor the window.
    LogoFacts facts;
    facts.path = m_logoPath;
    facts.vendorId = transport->vid();
    facts.productId = transport->pid();
    facts.panelSize = QSize(transport->panelWidth(), transport->panelHeight());
    facts.rotation = m_scene->rotation();
    facts.versionText = m_version->text();
    const QFileInfo file(m_logoPath);
    // -1 stands for "not a file", which keeps it apart from 0, the size of an empty file.
    facts.fileBytes = file.isFile() ? file.size() : -1;
    if (extension == QLatin1String("jpg"))
        facts.mediaSize = pictureSize(m_logoPath);
    else if (extension == QLatin1String("mp4"))
        facts.mediaSize = VideoFrameSize::of(m_logoPath);

    // Nothing has been started at this point: Stop and Refuse return with the window still enabled
    // and m_upgrading false.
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
        // The turned copy goes to the listed file with the same kind of suffix, so a picture takes
        // the ".jpg" entry and a video the ".mp4" one. With several matches the last one wins.
        QString output;
        for (const QString& turned : PackUpgradeProcedure::turnedLogoFiles()) {
            if (turned.endsWith(suffix))
                output = turned;
        }
        // Begun before the conversion, not just before the sending: a failed conversion is
        // reported through showUpdateFinish(false), which acts only while an upgrade is under way.
        beginUpgrade(transport);
        // The conversion blocks the window: the overlay shows before it starts.
        m_overlay->repaint();
        if (!turnLogo(m_logoPath, output)) {
            showUpdateFinish(false);
            return;
        }
        transport->startUpgrade(UpgradeMode::Logo, output);
        return;
    }
    }
}

void DispSettingWidget::sendLogo(Transport* transport, const QString& file)
{
    beginUpgrade(transport);
    transport->startUpgrade(UpgradeMode::Logo, file);
}

// Writes a copy of the picked file to output, turned by 90 degrees clockwise (ffmpeg's
// transpose=1), and leaves the picked file as it is. The folder is made first because ffmpeg does
// not create missing folders for its output. Returns only once the converter is done.
bool DispSettingWidget::turnLogo(const QString& picked, const QString& output)
{
    QDir().mkpath(QFileInfo(output).absolutePath());
    MediaConverter::Job job;
    job.arguments = QStringList{QStringLiteral("-i"), picked, QStringLiteral("-vf"), QStringLiteral("transpose=%1").arg(1)};
    job.outputPath = output;
    job.placement = MediaConverter::Placement::InPlace;
    DebugLog::write(QStringLiteral("logo conversion: ") + (job.arguments + QStringList{output}).join(QLatin1Char(' ')));
    return m_converter->convert(job).success;
}

void DispSettingWidget::beginUpgrade(Transport* transport)
{
    m_upgrading = true;
    // Kept so that onUpgradeTransportEnded can tell this transport's end from that of another one.
    m_upgradeTransport = transport;
    // A transport that stops before it reported (its panel went away) ends the upgrade.
    connect(transport, &QThread::finished, this, &DispSettingWidget::onUpgradeTransportEnded, Qt::UniqueConnection);
    // Disabled in their own right besides the whole window: enabling the window alone would not
    // bring them back, so showUpdateFinish has to enable both again.
    m_firmwareUpgrade->setEnabled(false);
    m_logoUpgrade->setEnabled(false);
    setEnabled(false);
    m_dotCount = 0;
    m_overlayLabel->setText(QString::fromLatin1(kUpdatingText));
    m_dotTimer->start();
    m_overlay->show();
    m_overlay->raise();
}

// The sender is compared because a finished signal can still be queued from an earlier transport
// when the next upgrade has begun; it must not end that one.
void DispSettingWidget::onUpgradeTransportEnded()
{
    if (!m_upgrading || sender() != m_upgradeTransport.data())
        return;
    DebugLog::write(QStringLiteral("showUpdateFinish: the panel's transport stopped during the upgrade"));
    showUpdateFinish(false);
}

void DispSettingWidget::showUpdateFinish(bool state)
{
    if (!m_upgrading) {
        DebugLog::write(QStringLiteral("showUpdateFinish: no upgrade under way, outcome %1 ignored").arg(state));
        return;
    }
    // Cleared before the message is shown: a second outcome that arrives while the message is
    // open, such as the transport stopping after its report, then meets the check above and is
    // ignored.
    m_upgrading = false;
    if (m_upgradeTransport)
        disconnect(m_upgradeTransport, &QThread::finished, this, &DispSettingWidget::onUpgradeTransportEnded);
    m_upgradeTransport = nullptr;
    m_firmwareUpgrade->setEnabled(true);
    m_logoUpgrade->setEnabled(true);
    setEnabled(true);
    m_firmware->clear();
    m_logo->clear();
    m_overlay->hide();
    m_dotTimer->stop();
    inform(state ? QObject::tr("Upgrade success.") : QObject::tr("Upgrade fail."));
    hide();
}

bool DispSettingWidget::isUpgrading() const
{
    return m_upgrading;
}

void DispSettingWidget::onDotTick()
{
    if (++m_dotCount > kMaxDots)
        m_dotCount = 0;
    m_overlayLabel->setText(QString::fromLatin1(kUpdatingText) + QString(m_dotCount, QLatin1Char('.')));
}

// Uses QObject::tr, so the title is looked up in the "QObject" context of the translation file,
// not in this class's own.
void DispSettingWidget::inform(const QString& text)
{
    m_dialogs->information(QObject::tr("Information"), text);
}
