/*
 * Reads an upgrade file whole into memory, cuts it into packs and hands them to the channel in
 * step with the panel's acknowledgements. run() wraps transfer(), so the cleanup and the single
 * outcome report follow whichever way the transfer ends. transfer() counts on readFile() for
 * non-empty data and on waitForAcknowledgement() for pacing, stop requests and time-outs. A
 * subclass changes pack sizes and patience through Packing, and the firmware bytes through
 * prepareFirmware().
 */
#include "PackUpgradeProcedure.h"

#include "AppPaths.h"
#include "DebugLog.h"
#include "SerialProtocol.h"
#include "UpgradeChannel.h"

#include <QFile>
#include <QFileInfo>

namespace {

// These are the firmware values. With kLogoCommandOffset added, a logo uses 0x86 or 0x87 first,
// then 0x88 and 0x89.
constexpr quint16 kFirstJpgCommand = 0x81;
constexpr quint16 kFirstCommand = 0x82;
constexpr quint16 kMiddleCommand = 0x83;
constexpr quint16 kLastCommand = 0x84;

// Returns a null string, not just an empty one, when the name has no dot; transfer() tests for
// exactly that.
QString suffixAfterLastDot(const QString& fileName)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : fileName.mid(dot + 1);
}

} // namespace

PackUpgradeProcedure::PackUpgradeProcedure(PortCheck portOpen, QStringList programMadeFiles)
    : PackUpgradeProcedure(Packing(), std::move(portOpen), std::move(programMadeFiles))
{
}

PackUpgradeProcedure::PackUpgradeProcedure(Packing packing, PortCheck portOpen,
                                           QStringList programMadeFiles)
    : mPacking(std::move(packing))
    , mPortOpen(std::move(portOpen))
    , mProgramMadeFiles(std::move(programMadeFiles))
{
}

QStringList PackUpgradeProcedure::turnedLogoFiles()
{
    return {AppPaths::dataPath(QStringLiteral("logo.jpg")),
            AppPaths::dataPath(QStringLiteral("logo.mp4"))};
}

void PackUpgradeProcedure::prepareFirmware(QByteArray& data) const
{
    Q_UNUSED(data);
}

void PackUpgradeProcedure::run(UpgradeMode mode, const QString& file, UpgradeChannel& channel)
{
    const bool success = transfer(mode, file, channel);
    // The file is no longer needed whatever the outcome; the user's own files stay.
    removeIfProgramMade(file);
    channel.reportOutcome(success);
}

bool PackUpgradeProcedure::transfer(UpgradeMode mode, const QString& file,
                                    UpgradeChannel& channel)
{
    QByteArray data;
    if (!readFile(mode, file, data))
        return false;

    // The first packet's command depends on the extension; a name without one names no
    // file the settings page offers.
    const QString suffix = suffixAfterLastDot(QFileInfo(file).fileName());
    if (suffix.isNull()) {
        DebugLog::write(QStringLiteral("upgrade file has no extension, nothing sent: ") + file);
        return false;
    }

    const int packBytes =
        mode == UpgradeMode::Logo ? mPacking.logoPackBytes : mPacking.firmwarePackBytes;
    const quint16 base = mode == UpgradeMode::Logo ? kLogoCommandOffset : 0;
    // Rounds up: 2500 firmware bytes at 1024 a pack give 3523 / 1024 = 3 packs, of 1024, 1024 and
    // 452 bytes.
    const int totalPacks = int((data.size() + packBytes - 1) / packBytes);
    DebugLog::write(QStringLiteral("totalPack: %1").arg(totalPacks));

    int offset = 0;
    for (int j = 0; j < totalPacks; ++j) {
        if (!waitForAcknowledgement(channel))
            return false;
        // Asked after the wait, which can last seconds, so the answer is fresh when the packet
        // goes. An empty PortCheck skips the test.
        if (mPortOpen && !mPortOpen()) {
            DebugLog::write(QStringLiteral("upgrade: port closed, packet %1 not sent").arg(j));
            return false;
        }
        // A lone pack does not count as last: it takes the first-packet branch, the loop ends, and
        // the wait after the loop decides the outcome.
        const bool last = j > 0 && j == totalPacks - 1;
        QByteArray packet;
        if (j == 0) {
            const quint16 command =
                base + (suffix == QLatin1String("jpg") ? kFirstJpgCommand : kFirstCommand);
            const QByteArray payload = data.mid(0, packBytes);
            offset = payload.size();
            packet = SerialProtocol::upgradePacket(command, quint32(packBytes), payload);
            DebugLog::write(QStringLiteral("send 0x82, 0 pack"));
        } else if (last) {
            // Takes whatever is left from offset, so the size passed on is the real remainder, 452
            // in the 2500-byte example, and not the pack size.
            const QByteArray payload = data.mid(offset);
            offset = data.size();
            packet = SerialProtocol::upgradePacket(base + kLastCommand, quint32(payload.size()),
                                                   payload);
        } else {
            const QByteArray payload = data.mid(offset, packBytes);
            offset += payload.size();
            packet = SerialProtocol::upgradePacket(base + kMiddleCommand, quint32(packBytes),
                                                   payload);
            DebugLog::write(QStringLiteral("send 0x83, %1 pack").arg(j));
        }
        channel.sendPacket(packet);
        if (last) {
            DebugLog::write(QStringLiteral("send 0x84, %1 pack").arg(j));
            return true;
        }
        channel.pauseMs(kPollStepMs);
    }
    // A file of one pack went out as its first packet alone. The panel's acknowledgement
    // of that packet is the outcome: without one in time, the upgrade failed.
    return waitForAcknowledgement(channel);
}

bool PackUpgradeProcedure::readFile(UpgradeMode mode, const QString& file, QByteArray& data) const
{
    QFile input(file);
    // Only a regular file: a FIFO's open() would wait for a writer, and the upgrade with
    // the window waiting on it, for good.
    if (!QFileInfo(file).isFile() || !input.open(QIODevice::ReadOnly)) {
        DebugLog::write(QStringLiteral("open update file fail."));
        return false;
    }
    // Tested before readAll(), so a file that is too large is refused without being loaded.
    // Exactly 64 MiB still passes.
    if (input.size() > kMaxFileBytes) {
        DebugLog::write(QStringLiteral("upgrade file too large: %1 bytes").arg(input.size()));
        return false;
    }
    // The firmware is prepared in memory, so the file on disk stays as it was. Logos skip that
    // step.
    if (mode == UpgradeMode::Firmware) {
        data = input.readAll();
        prepareFirmware(data);
        if (!mPacking.firmwareReadLog.isEmpty())
            DebugLog::write(mPacking.firmwareReadLog);
    } else if (mode == UpgradeMode::Logo) {
        data = input.readAll();
        DebugLog::write(QStringLiteral("update logo"));
    }
    input.close();
    // Also catches a read that failed and returned nothing. Past this point transfer() has at
    // least one pack to send.
    if (data.isEmpty()) {
        DebugLog::write(QStringLiteral("upgrade file is empty, nothing sent: ") + file);
        return false;
    }
    return true;
}

bool PackUpgradeProcedure::waitForAcknowledgement(UpgradeChannel& channel) const
{
    int polls = 0;
    while (true) {
        // The stop request is looked at before the acknowledgement, so it wins when both are
        // there, and it is noticed again after each pause.
        if (channel.stopRequested()) {
            DebugLog::write(QStringLiteral("upgrade interrupted"));
            return false;
        }
        if (channel.takeAcknowledgement())
            return true;
        // The limit counts pauses: with 1000, the 1001st poll without an answer gives up, after
        // 1000 pauses of 10 ms.
        if (++polls > mPacking.ackPollLimit) {
            DebugLog::write(QStringLiteral("time out......................"));
            return false;
        }
        channel.pauseMs(kPollStepMs);
    }
}

void PackUpgradeProcedure::removeIfProgramMade(const QString& file) const
{
    // Canonical paths make links and differently written paths to one file compare equal. A
    // missing file has an empty canonical path; without the early return it would match a listed
    // file that is missing too.
    const QString canonical = QFileInfo(file).canonicalFilePath();
    if (canonical.isEmpty())
        return;
    for (const QString& made : mProgramMadeFiles) {
        if (QFileInfo(made).canonicalFilePath() == canonical) {
            if (QFile::remove(canonical))
                DebugLog::write(QStringLiteral("removed upgrade file made by the program: ")
                                + canonical);
            return;
        }
    }
}
