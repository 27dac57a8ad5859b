#pragma once

#include "DecodedFrame.h"
#include "EmulatedSerialLine.h"
#include "H264FrameDecoder.h"
#include "HostPacket.h"
#include "HostStreamReader.h"
#include "JpegFrameDecoder.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

// A serial panel on the device side of a pty. It registers itself as an emulated port,
// answers the search with its size (and optional expansion byte), the information request
// with a version text and every upgrade packet with an acknowledgement, records every
// packet, decodes frames, and lists every protocol violation it saw. When the program
// closes the port (or dies) the panel forgets a packet it has only partly received, as a
// USB serial device does when its line state drops; a panel may be told to hold it
// instead, to show what the program does about a panel left inside a packet. Its reader
// thread owns the pty; the accessors may be called from any thread.
class PanelEmulator
{
public:
    enum class FrameCodec { H264, Jpeg, Opaque };

    struct Options
    {
        QString name = QStringLiteral("emu-panel"); // port name, no slash
        QString portsDir;                          // empty: TREVKA_EMULATED_PORTS, if set
        quint16 vendorId = 0;
        quint16 productId = 0;
        QSize size = QSize(480, 480);               // reported in the search reply
        QSize transferSize;                         // expected frame size; empty: size
        std::optional<quint8> expansionByte;        // 13th byte of the search reply
        QByteArray versionText = "EMU-PANEL 1.0";
        FrameCodec codec = FrameCodec::H264;
        bool answerUpgrades = true;
        quint8 ackByte = 1;
        bool keepFramePayloads = true;              // false for long runs (tools)
        int keptImages = 4;                         // most recent decoded pictures kept
        // Runs on the reader thread before each search reply; it may block to hold the
        // reply back (so a test decides which of two panels answers first).
        std::function<void()> beforeSearchReply;
        // A panel that ignores its line state: a packet still incomplete when the program
        // closed the port stays so, and the next program's first bytes complete it.
        bool holdPartPacketOverLineDrop = false;
    };

    struct Stats
    {
        int framePackets = 0;    // every 0x85 packet, empty ones included
        int emptyFrames = 0;
        int decodedFrames = 0;
        int idrFrames = 0;
        int framesWithParameterSets = 0;
        int bPictures = 0;
        std::vector<int> idrIndexes;
        int brightness = -1;     // last 0x80 value
        int expansionMode = -1;  // last 0x91 value
        int infoRequests = 0;
        int searches = 0;
        qint64 bytesRead = 0;
        int lineDrops = 0;             // the program's last descriptor of the port closed
        int lineDropsInsidePacket = 0; // ... while a packet was only partly received
    };

    explicit PanelEmulator(Options options);
    ~PanelEmulator();
    PanelEmulator(const PanelEmulator&) = delete;
    PanelEmulator& operator=(const PanelEmulator&) = delete;

    // Opens the pty, registers the port and starts answering. False with error() set
    // when the pty cannot be made.
    bool start();
    // Pulls the cable: the port file goes and the pty master closes.
    void unplug();

    // The listing loses the port (its file goes) while the pty stays open; restorePort()
    // lists it again under the same name.
    void withdrawPort() { mLine.withdrawPort(); }
    bool restorePort() { return mLine.restorePort(); }
    // A panel slower than the program (see EmulatedSerialLine::setReadPace).
    void setReadPace(int chunkBytes, int pauseMs) { mLine.setReadPace(chunkBytes, pauseMs); }
    void setReadingHeld(bool held) { mLine.setReadingHeld(held); }
    bool lineFull() const { return mLine.lineFull(); }

    QString devicePath() const { return mLine.devicePath(); }
    QString portFile() const { return mLine.portFile(); }
    QString portName() const { return mOptions.name; }
    QString error() const { return mLine.error(); }

    // Called on the reader thread for every decoded frame; set before start().
    void setFrameCallback(std::function<void(const DecodedFrame&)> callback);

    std::vector<HostPacket> packets() const;
    std::vector<quint8> commands() const;
    Stats stats() const;
    std::deque<DecodedFrame> recentFrames() const;
    QStringList violations() const;

    // Waits until at least count frames were decoded (or, for Opaque, received).
    bool waitForFrames(int count, int timeoutMs) const;
    bool waitForPackets(int count, int timeoutMs) const;
    // Waits until a packet with this command arrived.
    bool waitForCommand(quint8 command, int timeoutMs) const;
    // Waits until the statistics meet the condition (called under the emulator's lock).
    bool waitUntil(const std::function<bool(const Stats&)>& condition, int timeoutMs) const;

private:
    void consume(const QByteArray& bytes);
    void onIdle();
    void onLineDrop();
    void handle(const HostPacket& packet);
    void handleFrame(const HostPacket& packet);
    void handleUpgrade(const HostPacket& packet);
    void checkPassOrder(quint8 command);
    void reply(const QByteArray& bytes);
    void addViolation(const QString& text);
    QSize expectedFrameSize() const;

    Options mOptions;
    EmulatedSerialLine mLine;

    // Reader-thread state.
    HostStreamReader mReader;
    H264FrameDecoder mH264;
    JpegFrameDecoder mJpeg;
    int mLastPassRank = -1;
    bool mSearchAnswered = false;
    bool mExpansionSet = false; // the host switched expansion-screen mode on
    bool mUpgrading = false;
    std::function<void(const DecodedFrame&)> mFrameCallback;

    mutable std::mutex mMutex;
    mutable std::condition_variable mChanged;
    std::vector<HostPacket> mPackets;
    std::deque<DecodedFrame> mRecent;
    Stats mStats;
    QStringList mViolations;
};
