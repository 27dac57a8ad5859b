#pragma once

#include "CdcTransport.h"
#include "FrameQueue.h"
#include "PanelProducts.h"
#include "ReplyParser.h"
#include "SearchRepeat.h"
#include "UpgradeChannel.h"
#include "UpgradeProcedure.h"

#include <QByteArray>
#include <QImage>
#include <QMutex>
#include <QSize>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <array>
#include <atomic>
#include <functional>
#include <memory>

class FrameEncoder;

// What closePort does with the bytes the serial port has not yet written.
enum class PortClosing
{
    DropUnwritten, // the device went: nothing would reach it
    FinishWriting, // an orderly end: the panel is left between two packets (bounded wait)
};

enum class TransportKind
{
    Serial, // serial panels, and the default canvas
    Sdk,    // displays of the display SDK library
};

// The sender of one panel. The canvas hands it a rendered frame every 33 ms through
// send(); the transport thread takes frames from a small queue (newest wins), encodes
// them (H.264, JPEG or raw pixels, by the panel's product and the transport's kind),
// puts the due device commands in front (brightness, device-information request,
// expansion-screen mode) and sends the block: to the serial port wrapper, which writes
// it on the GUI thread, or to the display SDK library. Nothing is encoded while the
// transport is not connected. A serial panel that reads more slowly than frames come
// holds the thread back: no frame is taken while the port still has more than the last
// block to write, so the frames wait in the queue (newest wins) rather than at the port.
//
// Threads: run() and the upgrade procedures on the transport thread; everything else on
// the GUI thread unless noted. The owner starts the thread with start() and stops it
// with stop(), which wakes it; the destructor also stops it.
class Transport : public QThread, private UpgradeChannel
{
    Q_OBJECT
public:
    static constexpr int kStopWaitMs = 3000;
    static constexpr int kIdleWaitMs = 30;
    // An idle thread waits on its empty queue until a frame, stop() or an upgrade wakes
    // it: a transport without a panel (the default canvas's) never wakes on its own.
    static constexpr int kFrameQueueCapacity = 3;

    // The display SDK library's picture function, seen from the transport thread:
    // display id, frame width and height, raw 32-bit rows (4 bytes a pixel, B G R A).
    using SdkPictureSink =
        std::function<void(uint displayId, int width, int height, const QByteArray& pixels)>;

    Transport(QObject* parent, TransportKind kind);
    ~Transport() override;

    TransportKind kind() const;

    // Producer of frames. A frame must be of transferSize(); others are logged and dropped.
    // Frames offered during an upgrade, before the encoder is set up or while not
    // connected are dropped. Never blocks.
    void send(QImage image);

    // A frame of that size the transport is done with, to paint the next one into; a
    // null image when there is none (see FrameQueue::recycle).
    QImage takeSpentFrame(const QSize& size);

    // The panel size is known: sets the encoder up at the transfer size. Result 0.
    int setPanelSize(int width, int height);

    // Serial kind: opens the port (one retry) and sends the search packet, again while it
    // goes unanswered (SearchRepeat).
    bool openPort(const QString& com, int vid, int pid);
    bool isPortOpen() const;
    // Why the last openPort failed; empty after a successful one.
    QString openError() const;
    // The device went: not connected from now on. Serial kind: closes the port (its
    // descriptor and lock file go) and forgets the half-read replies. The thread is
    // stopped first by the owner; openPort() or attachSdkDisplay(), and start(), bring
    // the transport back.
    void closePort(PortClosing closing = PortClosing::DropUnwritten);

    // SDK kind: the display's id and the size the library reported; connected from now on.
    void attachSdkDisplay(uint displayId, int width, int height);
    // SDK kind: where raw frames go. Set before attachSdkDisplay.
    void setSdkPictureSink(SdkPictureSink sink);

    // 0..100 percent; larger values are ignored. Sent with the next frame when changed.
    void setBrightness(int percent);
    void requestDeviceInfo();
    void setExpansionMode(int mode);
    int expansionMode() const;
    // Firmware (a .bin file) or logo; carried out by the transport thread.
    void startUpgrade(UpgradeMode mode, const QString& file);

    // One chunk read from the serial port (GUI thread).
    void parseReply(const QByteArray& reply);
    // The serial port reported an error (GUI thread).
    void onSerialError();

    // Stops the thread: interruption, wake-up, bounded wait. True when it has ended.
    // Also callable when the thread never started.
    bool stop(int timeoutMs = kStopWaitMs);

    // Read by the canvas at every tick; callable from any thread.
    int panelWidth() const;  // the panel's own size, before padding; 0 until known
    int panelHeight() const;
    QSize transferSize() const; // the frame size send() accepts
    int vid() const;            // 0 for the SDK kind and until a port is open
    int pid() const;
    uint displayId() const;
    bool isConnected() const;
    int productNumber() const; // 1..7, 0 when the panel is not a known product
    bool isEncoderReady() const;
    // The encoder could not be set up at the panel's size (it was logged once): nothing is
    // sent to the panel, and frames offered are dropped without a word.
    bool isEncoderRefused() const;
    int brightness() const; // device units 0..255

    // Frames dropped by the bounded queue (the consumer fell behind), frames encoded, and
    // frames withheld unencoded while the panel was in expansion-screen mode.
    qint64 droppedFrameCount() const;
    qint64 encodedFrameCount() const;
    qint64 withheldFrameCount() const;
    // Frames waiting in the queue now, and the most that ever waited at once.
    int queuedFrameCount() const;
    int queueHighWaterMark() const;

signals:
    void deviceInfo(QString str);
    void updateFirmwareState(bool state);
    void searchDeviceFinish(QString com);
    void emitSendData(QByteArray array);
    void cdcErrorSignal(QString com, int vid, int pid);
    // The transport became connected (a port opened, an SDK display attached) or stopped
    // being so (closePort, a serial error). GUI thread, emitted on changes only.
    void connectedChanged(bool connected);

protected:
    void run() override;

private:
    // UpgradeChannel, for the procedures on the transport thread.
    bool stopRequested() const override;
    bool takeAcknowledgement() override;
    void pauseMs(int stepMs) override;
    void sendPacket(const QByteArray& packet) override;
    void reportOutcome(bool success) override;

    int initEncoder(int width, int height);
    void deinitEncoder();
    void releaseBuffers();
    void runUpgrade();
    std::unique_ptr<UpgradeProcedure> makeUpgradeProcedure(UpgradeProcedureKind kind) const;
    void runPass(QImage frame);
    void buildPassBlock(QByteArray& block, bool withFrame);
    QByteArray& nextPassBlock();
    void handToPort(const QByteArray& block);
    // Serial kind: the port has not yet written the block before the last one.
    bool portBacklogged() const;
    // Waits while the port is backlogged, until it gets on, an upgrade comes or the thread
    // is stopped; true when it waited.
    bool waitForPort();
    void wakeThread();
    void setConnected(bool connected);
    PanelTraits traits() const;

    const TransportKind mKind;

    std::atomic<int> mWidth{0};
    std::atomic<int> mHeight{0};
    std::atomic<int> mVid{0};
    std::atomic<int> mPid{0};
    std::atomic<uint> mDisplayId{0};
    std::atomic<bool> mConnected{false};

    FrameQueue mImageQueue{kFrameQueueCapacity};

    // Encoder state: guarded by mEncoderMutex. Lock order: mEncoderMutex, then the
    // queue's own lock (deinitEncoder drops the queued frames).
    mutable QMutex mEncoderMutex;
    std::unique_ptr<FrameEncoder> mEncoder;
    QByteArray mEncoded; // transport thread, under mEncoderMutex while being filled
    bool mKeyFrameDue = false; // transport thread, under mEncoderMutex: frames were withheld
    std::atomic<bool> mEncoderReady{false};
    std::atomic<bool> mEncoderRefused{false};
    std::atomic<qint64> mEncodedFrames{0};
    std::atomic<qint64> mWithheldFrames{0};

    // Device commands: set on the GUI thread, taken by exchange on the transport thread,
    // so a request made while the thread takes the previous one is never lost.
    std::atomic<int> mBrightness{0};
    int mSentBrightness = 0; // transport thread only
    std::atomic<int> mInfoRequested{0};
    std::atomic<int> mCommand86{0};
    std::atomic<bool> mExpansionPending{false};
    std::atomic<int> mExpansionMode{0};
    std::atomic<int> mSeparateExpansionMode{0};

    // Upgrade request: the file is stored before the mode, both under mUpgradeMutex;
    // the mode is also readable without the lock (send() refuses frames while set).
    mutable QMutex mUpgradeMutex;
    QString mUpgradeFile;
    bool mUpgradeRequestPending = false;
    std::atomic<int> mUpgradeMode{0};
    std::atomic<int> mAck{0};

    // Wakes pauses of the transport thread early when it is being stopped; the port's
    // progress wakes its waits for the port (and only those: the upgrade procedures
    // count their pauses).
    QMutex mWakeMutex;
    QWaitCondition mWakeCondition;
    QWaitCondition mPortProgress;

    SdkPictureSink mSdkSink; // set before attachSdkDisplay, read on the transport thread

    // Byte blocks of passes: one is in use per pass; a block still held by the queued
    // delivery to the serial port is skipped, so passes do not allocate.
    std::array<QByteArray, 3> mPassBlocks;
    int mFreshBlockSlot = 0;
    // Bytes handed to the port, counted as CdcTransport::settledBytes counts them, in all
    // and up to the end of the block before the last. Transport thread only.
    qint64 mHandedBytes = 0;
    qint64 mPreviousBlockEnd = 0;

    // GUI thread only.
    QString mComName;
    ReplyParser mReplyParser;
    CdcTransport mCdc;
    SearchRepeat mSearch{&mCdc};
};
