#include "SearchRepeat.h"

#include "CdcTransport.h"
#include "DebugLog.h"

SearchRepeat::SearchRepeat(CdcTransport* port)
    : mPort(port)
{
    mQuiet.setSingleShot(true);
    connect(&mQuiet, &QTimer::timeout, this, &SearchRepeat::startFilling);
    // Each piece follows the last one out of the port, so a panel that stopped reading
    // holds the fill back rather than the port's buffer growing.
    connect(mPort, &CdcTransport::writtenOut, this, [this] {
        if (mFilling)
            sendPiece();
    });
}

void SearchRepeat::begin()
{
    end();
    mPort->sendStartPacket();
    mQuiet.start(kQuietMs);
}

void SearchRepeat::answered()
{
    if (mFillBytes > 0)
        DebugLog::write(QStringLiteral("search: answered after %1 zero bytes").arg(mFillBytes));
    end();
}

void SearchRepeat::end()
{
    mQuiet.stop();
    mFilling = false;
    mFillBytes = 0;
}

void SearchRepeat::startFilling()
{
    if (!mPort->isOpen())
        return;
    DebugLog::write(QStringLiteral("search: no answer in %1 ms; sent again behind zero bytes").arg(kQuietMs));
    mFilling = true;
    sendPiece();
}

void SearchRepeat::sendPiece()
{
    if (!mPort->isOpen() || mPort->isWriting())
        return;
    if (mFillBytes >= kMostFillBytes) {
        DebugLog::write(QStringLiteral("search: no answer after %1 zero bytes; given up").arg(mFillBytes));
        mFilling = false;
        return;
    }
    mFillBytes += kPieceBytes;
    mPort->sendStartPacket(kPieceBytes);
}
