#pragma once

#include "UpgradeProcedure.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// Sends a firmware or logo file to a panel in packs, one pack per acknowledgement: a
// first packet (0x81 for a "jpg" file, 0x82 otherwise), middle packets (0x83) and a last
// packet (0x84) with the bytes left; logo commands are 5 higher. The first packet goes at
// once; each later one waits for the panel's nonzero 0x8F acknowledgement, polled every
// 10 ms. The last packet's acknowledgement is not waited for.
//
// Every run ends with exactly one outcome. A file that fits in one pack goes as its first
// packet alone; the panel's nonzero acknowledgement of that packet is success, no
// acknowledgement within the procedure's patience is failure. An empty, unreadable or too
// large file, a file name without an extension, a closed port, a missing acknowledgement
// and a stop request all end in failure.
//
// The procedure never removes the file the user chose. Only files the program made
// itself for the upgrade (turned logos) are removed, and only after the upgrade ended.
//
// Runs on the transport thread (run() is called there and returns when the upgrade has
// ended); the object is made and destroyed on that thread too.
class PackUpgradeProcedure : public UpgradeProcedure
{
public:
    static constexpr int kFirmwarePackBytes = 1024;
    static constexpr int kLogoPackBytes = 4096;
    static constexpr int kAckPollLimit = 1000; // about 10 s
    static constexpr int kPollStepMs = 10;
    static constexpr int kLogoCommandOffset = 5;
    // Far above any panel's flash; keeps a wrong pick from filling the memory.
    static constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

    // Pack sizes and patience of a procedure.
    struct Packing
    {
        int firmwarePackBytes = kFirmwarePackBytes;
        int logoPackBytes = kLogoPackBytes;
        int ackPollLimit = kAckPollLimit;
        // Logged after a firmware file was read; empty: nothing.
        QString firmwareReadLog;
    };

    // Whether the transport's port is open now; asked before each packet is handed over.
    using PortCheck = std::function<bool()>;

    // programMadeFiles: files the program wrote for an upgrade and may remove once it
    // ended (see turnedLogoFiles()).
    PackUpgradeProcedure(PortCheck portOpen, QStringList programMadeFiles);

    void run(UpgradeMode mode, const QString& file, UpgradeChannel& channel) override;

    // Where the settings page writes a logo it turned for a tall panel ("logo.jpg",
    // "logo.mp4" in the program's data folder). Any thread, once AppPaths is set up.
    static QStringList turnedLogoFiles();

protected:
    PackUpgradeProcedure(Packing packing, PortCheck portOpen, QStringList programMadeFiles);

    // The firmware bytes as the panel takes them; this procedure sends them unchanged.
    virtual void prepareFirmware(QByteArray& data) const;

private:
    bool transfer(UpgradeMode mode, const QString& file, UpgradeChannel& channel);
    bool readFile(UpgradeMode mode, const QString& file, QByteArray& data) const;
    // Waits for the acknowledgement of the previous packet. False on stop or time-out
    // (both logged).
    bool waitForAcknowledgement(UpgradeChannel& channel) const;
    void removeIfProgramMade(const QString& file) const;

    const Packing mPacking;
    const PortCheck mPortOpen;
    const QStringList mProgramMadeFiles;
};
