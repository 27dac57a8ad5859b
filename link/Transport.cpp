// A few lines over 600: the transport thread's one loop of passes (handshake, frames,
// device commands, upgrade packets) shares its queue, encoder and port bookkeeping; the
// protocol bytes, the encoders, the search repeat and the port itself live apart.
#include "Transport.h"

#include "DebugLog.h"
#include "FrameEncoder.h"
#include "H264Encoder.h"
#include "JpegEncoder.h"
#include "PackUpgradeProcedure.h"
#include "RawEncoder.h"
#include "ScrambledUpgradeProcedure.h"
#include "SerialProtocol.h"

#include <QMutexLocker>

namespace {

constexpr int kOpenAttempts = 2;
constexpr int kMaxBrightnessPercent = 100;
constexpr int kFullBrightness = 255;
constexpr quint8 kInfoRequestPayload = 0x01;
constexpr int kPassBlockReserveBytes = 64 * 1024;
const char* const kSdkVersionText = "Ruvir Arirada VX v1.0.0";

QString sizeText(QSize size)
{
    return QStringLiteral("QSize(%1, %2)").arg(size.width()).arg(size.height());
}

} // namespace

Transport::Transport(QObject* parent, TransportKind kind)
    : QThread(parent)
    , mKind(kind)
{
    // Only the Serial kind is wired to the port wrapper; an SDK display gets its pictures through
    // mSdkSink, called directly from runPass().
    if (mKind != TransportKind::Serial)
        return;
    connect(&mCdc, &CdcTransport::emitError, this, &Transport::onSerialError);
    connect(&mCdc, &CdcTransport::recvRead, this,
            [this](QByteArray bytes) { parseReply(bytes); });
    // The wrapper lives in the GUI thread: blocks emitted by the transport thread are
    // queued there and written in order.
    connect(this, SIGNAL(emitSendData(QByteArray)), &mCdc, SLOT(slotSendData(QByteArray)));
    connect(&mCdc, &CdcTransport::bytesSettled, this, [this] {
        // Waking under the mutex keeps the signal from falling between the backlog test and the
        // wait in waitForPort(), where it would be missed.
        QMutexLocker lock(&mWakeMutex);
        mPortProgress.wakeAll();
    });
}

Transport::~Transport()
{
    DebugLog::write(QStringLiteral("Transport::~Transport()"));
    if (!stop(kStopWaitMs)) {
        // The thread checks for the stop at least every 30 ms and after every frame, so
        // this wait ends; destroying a running thread would abort the program.
        DebugLog::write(QStringLiteral("Transport::~Transport: thread still running, waiting"));
        wait();
    }
}

TransportKind Transport::kind() const
{
    return mKind;
}

void Transport::send(QImage image)
{
    // Tested before the size: a refusing initEncoder() leaves mWidth and mHeight at 0, so the size
    // check below could otherwise log lines for each frame offered.
    if (mEncoderRefused.load())
        return;
    const QSize expected = transferSize();
    if (image.size() != expected) {
        DebugLog::write(sizeText(image.size()) + QStringLiteral(",mWidth=")
                        + QString::number(mWidth.load()) + QStringLiteral(",mHeight=")
                        + QString::number(mHeight.load()));
        DebugLog::write(QStringLiteral("Transport::send: size is wrong"));
        return;
    }
    if (mUpgradeMode.load() != 0)
        return;
    if (!mConnected.load() || !mEncoderReady.load())
        return;
    mImageQueue.push(std::move(image));
}

QImage Transport::takeSpentFrame(const QSize& size)
{
    return mImageQueue.takeRecycled(size);
}

// Holds the lock over both steps, so runPass() sees either the old encoder or the new one, and the
// caller waits out an encode in progress. The outcome of initEncoder() shows only in
// isEncoderReady() and isEncoderRefused().
int Transport::setPanelSize(int width, int height)
{
    QMutexLocker lock(&mEncoderMutex);
    deinitEncoder();
    initEncoder(width, height);
    return 0;
}

// Expects mEncoderMutex held and deinitEncoder() just called. The vendor and product ids must
// already be stored, because they decide both the transfer size and the encoding. Returns 0 when
// ready, -1 when the transfer size is empty (neither ready nor refused is set then) and -3 when no
// encoder could be made.
int Transport::initEncoder(int width, int height)
{
    const QSize panel(width, height);
    const int vendorId = mVid.load();
    const int productId = mPid.load();
    const QSize transfer = PanelProducts::transferSize(panel, vendorId, productId);
    if (transfer.isEmpty())
        return -1;

    FrameEncoding encoding = PanelProducts::traits(vendorId, productId).encoding;
    // The SDK sink takes raw pixel rows, so the product's own encoding does not count for this
    // kind.
    if (mKind == TransportKind::Sdk)
        encoding = FrameEncoding::Raw;
    QString refusal;
    switch (encoding) {
    case FrameEncoding::H264:
        // Of these cases only this one can leave mEncoder null, since make_unique never returns
        // null; the reason ends up in the log line below.
        mEncoder = H264Encoder::create(transfer, &refusal);
        break;
    case FrameEncoding::Jpeg:
        mEncoder = std::make_unique<JpegEncoder>(transfer, JpegEncoder::qualityForPanel(panel));
        break;
    case FrameEncoding::Raw:
        mEncoder = std::make_unique<RawEncoder>(transfer);
        break;
    }
    if (!mEncoder) {
        // Said once here: the canvas keeps ticking, and every frame it offers would
        // otherwise be refused with a line of its own.
        DebugLog::write(QStringLiteral("failed to open codec: %1x%2, %3; nothing is sent to this panel")
                            .arg(transfer.width())
                            .arg(transfer.height())
                            .arg(refusal));
        mEncoderRefused.store(true);
        return -3;
    }

    DebugLog::write(QStringLiteral("521, Transport::initEncoder: done, w=%1,h=%2")
                        .arg(transfer.width())
                        .arg(transfer.height()));
    // The panel's own size is stored, not the transfer size, which transferSize() derives from it.
    // The ready flag comes last, so a thread that sees it set also sees both sizes.
    mWidth.store(width);
    mHeight.store(height);
    mEncoderReady.store(true);
    return 0;
}

// Expects mEncoderMutex held. The ready flag falls before the queue is cleared, so a send() that
// starts after that adds no frame for the old encoder. The size goes back to 0 until initEncoder()
// or another source stores it again.
void Transport::deinitEncoder()
{
    mEncoderReady.store(false);
    mEncoderRefused.store(false);
    mEncoder.reset();
    mImageQueue.clear();
    mWidth.store(0);
    mHeight.store(0);
    DebugLog::write(QStringLiteral("Transport::deinitEncoder: done"));
}

bool Transport::openPort(const QString& com, int vid, int pid)
{
    bool opened = false;
    for (int attempt = 0; attempt < kOpenAttempts && !opened; ++attempt)
        opened = mCdc.open(com);
    if (!opened)
        return false;
    // Everything a listener or a reply may need is in place before setConnected() emits and the
    // search starts: slots may read the ids, the answer is parsed from an empty parser, and it is
    // reported under mComName.
    mComName = com;
    mVid.store(vid);
    mPid.store(pid);
    mReplyParser.reset();
    setConnected(true);
    mSearch.begin();
    return true;
}

bool Transport::isPortOpen() const
{
    return mKind == TransportKind::Serial && mCdc.isOpen();
}

QString Transport::openError() const
{
    return mCdc.openError();
}

void Transport::closePort(PortClosing closing)
{
    setConnected(false);
    if (mKind != TransportKind::Serial)
        return;
    // The search ends before the port closes, so no repeat is due on a closed port. The product
    // ids and panel size are left as they were.
    mSearch.end();
    if (closing == PortClosing::FinishWriting)
        mCdc.finishWriting();
    mCdc.close();
    mReplyParser.reset();
}

void Transport::attachSdkDisplay(uint displayId, int width, int height)
{
    // Id and size are stored before the connected flag, so whoever reacts to connectedChanged
    // reads the new display's values.
    mWidth.store(width);
    mHeight.store(height);
    mDisplayId.store(displayId);
    setConnected(true);
}

// The exchange returns the former state, so a repeated call with the same value emits nothing: a
// closePort() after onSerialError() does not announce the loss twice.
void Transport::setConnected(bool connected)
{
    if (mConnected.exchange(connected) != connected)
        emit connectedChanged(connected);
}

void Transport::setSdkPictureSink(SdkPictureSink sink)
{
    mSdkSink = std::move(sink);
}

void Transport::setBrightness(int percent)
{
    if (percent < 0 || percent > kMaxBrightnessPercent)
        return;
    // Scales percent to device units, rounding down: 50 gives 50 * 255 / 100 = 127, and 100 gives
    // 255. A value out of range has already returned, leaving the former level in force.
    mBrightness.store(percent * kFullBrightness / kMaxBrightnessPercent);
}

void Transport::requestDeviceInfo()
{
    // Only raises a flag, without waking the thread: for a serial panel the request travels with
    // the next pass, so it waits for a frame to be popped. The SDK kind is answered here, within
    // the call.
    mInfoRequested.store(kInfoRequestPayload);
    if (mKind == TransportKind::Sdk)
        emit deviceInfo(QString::fromLatin1(kSdkVersionText));
}

// Stores the mode where the product keeps it. runPass() and runUpgrade() look at mExpansionMode
// alone, so a mode in the separate store neither withholds frames nor turns an upgrade away.
void Transport::setExpansionMode(int mode)
{
    if (traits().expansionStore == ExpansionModeStore::Separate)
        mSeparateExpansionMode.store(mode);
    else
        mExpansionMode.store(mode);
    // Set after the mode, because buildPassBlock() clears this flag first and reads the mode
    // second. In the other order the thread could send the old mode and leave the new one unsent.
    mExpansionPending.store(true);
}

int Transport::expansionMode() const
{
    if (traits().expansionStore == ExpansionModeStore::Separate)
        return mSeparateExpansionMode.load();
    return mExpansionMode.load();
}

void Transport::startUpgrade(UpgradeMode mode, const QString& file)
{
    {
        QMutexLocker lock(&mUpgradeMutex);
        mUpgradeFile = file;
        mUpgradeRequestPending = true;
        mUpgradeMode.store(int(mode));
    }
    // An idle thread sleeps on the frame queue without a time limit, so without this call the
    // request would wait for the next wake-up.
    wakeThread();
}

void Transport::parseReply(const QByteArray& reply)
{
    // One chunk may complete several replies or none; the parser keeps an unfinished one for the
    // next chunk.
    const QVector<PanelReply> replies = mReplyParser.feed(reply);
    for (const PanelReply& panelReply : replies) {
        switch (panelReply.code) {
        case PanelReply::Code::DeviceInfo:
            emit deviceInfo(QString::fromUtf8(panelReply.text));
            break;
        case PanelReply::Code::Acknowledge:
            mAck.store(panelReply.ack);
            break;
        case PanelReply::Code::Search:
            // Any search reply counts as an answer, even one whose size is rejected just below;
            // that rejection leaves only the switch, and later replies of the chunk are still
            // handled.
            mSearch.answered();
            if (!panelReply.panelSizeInRange()) {
                DebugLog::write(QStringLiteral("Transport::parseReply: panel size out of range, "
                                               "ignored, width: %1, height: %2")
                                    .arg(panelReply.width)
                                    .arg(panelReply.height));
                break;
            }
            // Changes what transferSize() returns at once, while the encoder keeps its old size
            // until setPanelSize() is called; runPass() discards what is encoded in between. The
            // values are stored before the signal, so its slots can read them.
            mWidth.store(panelReply.width);
            mHeight.store(panelReply.height);
            // Taken over without setting mExpansionPending: this is the panel's own report and
            // need not be sent back.
            mExpansionMode.store(panelReply.expansionMode);
            DebugLog::write(QStringLiteral("panel width: %1, height: %2")
                                .arg(panelReply.width)
                                .arg(panelReply.height));
            emit searchDeviceFinish(mComName);
            break;
        }
    }
}

void Transport::onSerialError()
{
    DebugLog::write(QStringLiteral("reconnect"));
    // First, so a thread woken by the closing port encodes nothing more for it.
    setConnected(false);
    mSearch.end();
    // A further error after the port is closed reports nothing more. Closing comes before the
    // signal, so a slot that reacts by reopening finds the port released.
    if (mCdc.isOpen()) {
        mCdc.close();
        emit cdcErrorSignal(mComName, mVid.load(), mPid.load());
        DebugLog::write(QStringLiteral("emit usbConnectState"));
    }
}

// The interruption must be requested before the wake-up, or the thread could wake, find no reason
// to end and sleep again. run() starts no event loop, so it is these two that end it, not quit().
// A false result means the thread still runs and its members must stay alive.
bool Transport::stop(int timeoutMs)
{
    requestInterruption();
    quit();
    wakeThread();
    return wait(timeoutMs);
}

int Transport::panelWidth() const
{
    return mWidth.load();
}

int Transport::panelHeight() const
{
    return mHeight.load();
}

// Computed afresh at each call from the current size and ids, so it can differ for a while from
// the size the encoder was built for.
QSize Transport::transferSize() const
{
    return PanelProducts::transferSize(QSize(mWidth.load(), mHeight.load()), mVid.load(),
                                       mPid.load());
}

int Transport::vid() const
{
    return mVid.load();
}

int Transport::pid() const
{
    return mPid.load();
}

uint Transport::displayId() const
{
    return mDisplayId.load();
}

bool Transport::isConnected() const
{
    return mConnected.load();
}

int Transport::productNumber() const
{
    return PanelProducts::productNumber(mVid.load(), mPid.load());
}

bool Transport::isEncoderReady() const
{
    return mEncoderReady.load();
}

bool Transport::isEncoderRefused() const
{
    return mEncoderRefused.load();
}

int Transport::brightness() const
{
    return mBrightness.load();
}

qint64 Transport::droppedFrameCount() const
{
    return mImageQueue.droppedCount();
}

int Transport::queuedFrameCount() const
{
    return mImageQueue.size();
}

int Transport::queueHighWaterMark() const
{
    return mImageQueue.highWaterMark();
}

qint64 Transport::encodedFrameCount() const
{
    return mEncodedFrames.load();
}

qint64 Transport::withheldFrameCount() const
{
    return mWithheldFrames.load();
}

PanelTraits Transport::traits() const
{
    return PanelProducts::traits(mVid.load(), mPid.load());
}

// Reaches the three waits of the transport thread: the frame queue, the pauses on mWakeCondition
// and the wait for the port on mPortProgress. The caller changes the state first (interruption or
// upgrade mode), since the woken loop only looks at that state.
void Transport::wakeThread()
{
    mImageQueue.wake();
    QMutexLocker lock(&mWakeMutex);
    mWakeCondition.wakeAll();
    mPortProgress.wakeAll();
}

// Each turn of the loop does one thing: an upgrade, the shutdown, a wait for the port or one
// frame. Upgrades and frames share this thread, so upgrade packets are never mixed with frame
// blocks.
void Transport::run()
{
    DebugLog::write(QStringLiteral("enter: Transport::run"));
    for (QByteArray& block : mPassBlocks)
        block.reserve(kPassBlockReserveBytes);
    while (true) {
        // Tested before the interruption, so an upgrade requested just before a stop still goes
        // through runUpgrade(), where its outcome is reported and the mode cleared; the next turn
        // then ends the thread.
        if (mUpgradeMode.load() != 0) {
            runUpgrade();
            continue;
        }
        if (isInterruptionRequested()) {
            DebugLog::write(QStringLiteral("close thread, Transport::run"));
            // The encoder and the stored size go with the thread, so after a new start() frames
            // are refused until setPanelSize() has run again.
            QMutexLocker lock(&mEncoderMutex);
            deinitEncoder();
            releaseBuffers();
            return;
        }
        // Waiting comes before popping, so the frame is chosen only once the port has caught up.
        // Each wait leads back to the top, where an upgrade or a stop is noticed.
        if (waitForPort())
            continue;
        QImage frame;
        // A false result means a wake-up without a frame; the loop then looks at its conditions
        // again.
        if (mImageQueue.waitPop(frame, QDeadlineTimer(QDeadlineTimer::Forever))) {
            // runPass() works on its own shared copy, so a format conversion there leaves the
            // painted image here intact to be recycled.
            runPass(frame);
            mImageQueue.recycle(std::move(frame));
        }
    }
}

// Takes one frame through encoding and delivery. Every return before buildPassBlock() leaves the
// pending device commands flagged, so they go out with a later pass.
void Transport::runPass(QImage frame)
{
    // Frames that were queued before the port went away are dropped unencoded.
    if (!mConnected.load())
        return;
    if (!isBgra32Format(frame.format()))
        frame = frame.convertToFormat(QImage::Format_ARGB32);
    // In expansion-screen mode the panel takes commands but no frames. Frames are not
    // encoded then, or the H.264 stream would go on without the panel; the first frame
    // after the mode ends is a key frame.
    const bool withFrame = mKind == TransportKind::Sdk || mExpansionMode.load() == 0;
    {
        QMutexLocker lock(&mEncoderMutex);
        if (!mEncoder) {
            DebugLog::write(QStringLiteral("run: encoder not ready, skip frame"));
            // Released before the pause, so that setPanelSize() can take the mutex and set up the
            // encoder meanwhile.
            lock.unlock();
            pauseMs(kIdleWaitMs);
            return;
        }
        if (!withFrame) {
            mKeyFrameDue = true;
        } else if (mKeyFrameDue) {
            mEncoder->requestKeyFrame();
            mKeyFrameDue = false;
        }
        // A withheld frame counts as encoded so that the pass goes on: the device commands must
        // still reach the panel, among them the one that ends expansion-screen mode.
        const EncodeResult result = withFrame ? mEncoder->encode(frame, mEncoded) : EncodeResult::Encoded;
        if (result == EncodeResult::FrameDropped)
            return;
        ++(withFrame ? mEncodedFrames : mWithheldFrames);
        // A search reply may have changed the panel size since the encoder was made; a picture of
        // the old size is thrown away rather than sent.
        if (mEncoder->frameSize() != transferSize()) {
            mEncoded.resize(0);
            return;
        }
    }

    if (mKind == TransportKind::Sdk) {
        // Called outside mEncoderMutex, so a slow sink does not hold up setPanelSize(). Device
        // commands are not built for this kind.
        if (mSdkSink)
            mSdkSink(mDisplayId.load(), frame.width(), frame.height(), mEncoded);
        mEncoded.resize(0);
        return;
    }
    QByteArray& block = nextPassBlock();
    buildPassBlock(block, withFrame);
    // The port may have gone while the frame was being encoded. The block is empty when the frame
    // was withheld and no command was due.
    if (mConnected.load() && !block.isEmpty())
        handToPort(block);
    mEncoded.resize(0);
}

// Every byte for the port passes through here, so the counters stay comparable with
// settledBytes(). With blocks of 100 and then 50 bytes, mPreviousBlockEnd is 100 and mHandedBytes
// 150: the port counts as backlogged until 100 bytes are settled.
void Transport::handToPort(const QByteArray& block)
{
    mPreviousBlockEnd = mHandedBytes;
    mHandedBytes += block.size();
    emit emitSendData(block);
}

bool Transport::portBacklogged() const
{
    // One block written while the next is encoded keeps a fast panel fed; more would only
    // pile up ahead of the newest frame, and ahead of an upgrade's packets.
    return mKind == TransportKind::Serial && mCdc.settledBytes() < mPreviousBlockEnd;
}

bool Transport::waitForPort()
{
    // Held from the tests to the wait, which releases it while sleeping, so a wake-up cannot get
    // lost between them. A true result does not promise that the port caught up, as the wait may
    // just have timed out; the caller asks again.
    QMutexLocker lock(&mWakeMutex);
    if (!portBacklogged() || isInterruptionRequested() || mUpgradeMode.load() != 0)
        return false;
    mPortProgress.wait(&mWakeMutex, kIdleWaitMs);
    return true;
}

void Transport::releaseBuffers()
{
    // A stopped transport of a gone panel is kept with its canvas, maybe for the rest of
    // the run: what only a running stream needs goes (the frames went with the encoder),
    // and run() makes it again.
    mEncoded = QByteArray();
    for (QByteArray& block : mPassBlocks)
        block = QByteArray();
}

// Returns an empty block with its storage ready. A queued emitSendData shares the bytes of its
// block, so isDetached() is true only when no delivery holds them any more. The reserved capacity
// outlasts resize(0).
QByteArray& Transport::nextPassBlock()
{
    for (QByteArray& block : mPassBlocks) {
        if (block.isDetached()) {
            block.resize(0);
            return block;
        }
    }
    // Every block is still held by a queued delivery to the port: give one slot fresh
    // storage and leave the old bytes to their receiver.
    QByteArray& block = mPassBlocks[mFreshBlockSlot];
    // Slots are renewed in turn, 0, 1, 2 and then 0 again. Assigning a new array drops only this
    // side's share of the old bytes.
    mFreshBlockSlot = (mFreshBlockSlot + 1) % int(mPassBlocks.size());
    block = QByteArray();
    block.reserve(kPassBlockReserveBytes);
    return block;
}

// Puts the due commands ahead of the frame in one block, so the panel gets them first. Commands
// are states or flags, not a list: several changes between two passes send only the latest value.
void Transport::buildPassBlock(QByteArray& block, bool withFrame)
{
    const int brightness = mBrightness.load();
    // Both values start at 0, so nothing is sent until a different level is set. Level 127 then
    // adds 5A A5 80 00 01 00 00 00 7F.
    if (brightness != mSentBrightness) {
        SerialProtocol::appendOneByteCommand(block, SerialProtocol::Brightness,
                                             quint8(brightness & 0xff));
        mSentBrightness = brightness;
    }
    // The stored value is both flag and payload, with 0 meaning no request; the exchange takes it
    // and clears it in one step.
    if (const int info = mInfoRequested.exchange(0))
        SerialProtocol::appendOneByteCommand(block, SerialProtocol::DeviceInfoRequest,
                                             quint8(info));
    if (const int command86 = mCommand86.exchange(0))
        SerialProtocol::appendOneByteCommand(block, SerialProtocol::Reserved86,
                                             quint8(command86));
    if (mExpansionPending.exchange(false))
        SerialProtocol::appendOneByteCommand(block, SerialProtocol::ExpansionMode,
                                             quint8(expansionMode() & 0xff));
    if (withFrame)
        SerialProtocol::appendFramePacket(block, mEncoded);
}

// Carries out one requested upgrade on the transport thread, which sends no frames until this
// returns. A panel in expansion-screen mode, or a product without a procedure, gets a failure
// report at once.
void Transport::runUpgrade()
{
    UpgradeMode mode = UpgradeMode::None;
    QString file;
    {
        QMutexLocker lock(&mUpgradeMutex);
        mode = UpgradeMode(mUpgradeMode.load());
        file = mUpgradeFile;
        // Cleared together with reading the request, so a true value at the end can only come from
        // a newer startUpgrade().
        mUpgradeRequestPending = false;
    }
    if (mExpansionMode.load() != 0) {
        emit updateFirmwareState(false);
    } else {
        mAck.store(1); // the first packet goes out at once
        const std::unique_ptr<UpgradeProcedure> procedure =
            makeUpgradeProcedure(traits().upgrade);
        if (procedure) {
            procedure->run(mode, file, *this);
        } else {
            DebugLog::write(QStringLiteral("Transport::run: no upgrade procedure"));
            emit updateFirmwareState(false);
        }
    }
    // If another request arrived during the run, the mode stays set and run() comes straight back
    // here with the new file. Clearing it regardless would lose that request. The lock keeps
    // startUpgrade() from slipping in between test and store.
    QMutexLocker lock(&mUpgradeMutex);
    if (!mUpgradeRequestPending)
        mUpgradeMode.store(0);
}

std::unique_ptr<UpgradeProcedure> Transport::makeUpgradeProcedure(UpgradeProcedureKind kind) const
{
    // A packet counts as handed over only while the port is open.
    auto portOpen = [this] { return mConnected.load(); };
    switch (kind) {
    case UpgradeProcedureKind::Pack:
        return std::make_unique<PackUpgradeProcedure>(portOpen,
                                                      PackUpgradeProcedure::turnedLogoFiles());
    case UpgradeProcedureKind::Scrambled:
        return std::make_unique<ScrambledUpgradeProcedure>(portOpen);
    }
    return nullptr;
}

bool Transport::stopRequested() const
{
    return isInterruptionRequested();
}

bool Transport::takeAcknowledgement()
{
    // Reading and clearing in one step lets an acknowledgement release one packet only. A reply
    // whose ack value is 0 counts as none.
    return mAck.exchange(0) != 0;
}

void Transport::pauseMs(int stepMs)
{
    QMutexLocker lock(&mWakeMutex);
    // Tested under the mutex: stop() requests the interruption before wakeThread() takes the same
    // mutex, so a stop is either seen here or wakes the wait.
    if (!isInterruptionRequested())
        mWakeCondition.wait(&mWakeMutex, stepMs);
}

void Transport::sendPacket(const QByteArray& packet)
{
    // Does not wait for a backlogged port; the pace is left to the procedure, through
    // takeAcknowledgement() and pauseMs().
    if (mConnected.load())
        handToPort(packet);
}

void Transport::reportOutcome(bool success)
{
    emit updateFirmwareState(success);
}
