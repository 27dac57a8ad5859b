#include "CdcTransport.h"

#include "DebugLog.h"
#include "PortWriter.h"
#include "SerialPortList.h"
#include "SerialProtocol.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <algorithm>

CdcTransport::CdcTransport(QObject* parent)
    : QObject(parent)
    , mPort(new QSerialPort(this))
    , mWriter(new PortWriter(this))
{
    connect(mPort, SIGNAL(readyRead()), this, SLOT(slotRead()));
    connect(mPort, SIGNAL(errorOccurred(QSerialPort::SerialPortError)), this,
            SLOT(slotSerialError(QSerialPort::SerialPortError)));
    connect(mWriter, &PortWriter::bytesWritten, this, &CdcTransport::onBytesWritten);
    connect(mWriter, &PortWriter::writeFailed, this, &CdcTransport::onWriteFailed);
}

CdcTransport::~CdcTransport()
{
    close();
}

bool CdcTransport::open(const QString& name)
{
    return openPort(name);
}

bool CdcTransport::openPort(const QString& name)
{
    if (name.isEmpty())
        return false;
    close();
    // Blocks the transport thread queued before the last connection closed belong to that
    // connection: written now they would follow the new search packet, frames the panel's
    // decoder has no picture for. Delivered to the closed port they are dropped, and
    // counted as settled, as the sender expects.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    mPort->setPortName(SerialPortList::locationOf(name));
    if (!mPort->open(QIODevice::ReadWrite))
        return failOpen();
    DebugLog::write(QStringLiteral("open ok"));
    if (!applyLineSettings())
        return failOpen();
    mWriter->attach(int(mPort->handle()));
    mOpenError.clear();
    return true;
}

bool CdcTransport::applyLineSettings()
{
    return mPort->setBaudRate(kBaudRate, QSerialPort::AllDirections)
        && mPort->setDataBits(QSerialPort::Data8) && mPort->setParity(QSerialPort::NoParity)
        && mPort->setStopBits(QSerialPort::OneStop)
        && mPort->setFlowControl(QSerialPort::NoFlowControl);
}

bool CdcTransport::failOpen()
{
    const QString error = mPort->errorString();
    mWriter->detach();
    if (mPort->isOpen())
        mPort->close();
    if (error != mOpenError)
        DebugLog::write(QStringLiteral("open error: ") + error);
    mOpenError = error;
    emit usbConnectState(false);
    return false;
}

QString CdcTransport::openError() const
{
    return mOpenError;
}

void CdcTransport::close()
{
    mWriter->detach();
    if (mPort->isOpen())
        mPort->close();
    mSearchUnwritten = 0;
    // What the port still held went with it.
    settle(mReceivedBytes - mSettledBytes.load());
}

bool CdcTransport::finishWriting()
{
    const QDeadlineTimer deadline(kFinishWritingMs);
    while (isWriting()) {
        const qint64 leftMs = deadline.remainingTime();
        // A failed write drops what was held: count it as it stood before the wait.
        const qint64 unwritten = mWriter->bytesToWrite();
        // Each wait ends when the port has written one more piece.
        if (leftMs <= 0 || !mWriter->waitForBytesWritten(int(std::min<qint64>(leftMs, kWriteStallMs)))) {
            DebugLog::write(QStringLiteral("port closed with %1 bytes unwritten").arg(unwritten));
            return false;
        }
    }
    return true;
}

bool CdcTransport::isOpen() const
{
    return mPort && mPort->isOpen();
}

void CdcTransport::sendStartPacket(int zeroLead)
{
    if (!mPort->isOpen())
        return;
    const QByteArray bytes = QByteArray(std::max(zeroLead, 0), '\0') + SerialProtocol::searchPacket();
    // Counted first: the writer tells of what it wrote before write() returns.
    mSearchUnwritten += bytes.size();
    if (mWriter->write(bytes) < 0)
        mSearchUnwritten -= bytes.size();
}

bool CdcTransport::isWriting() const
{
    return mPort->isOpen() && mWriter->bytesToWrite() > 0;
}

void CdcTransport::slotRead()
{
    const QByteArray bytes = mPort->readAll();
    if (!bytes.isEmpty())
        emit recvRead(bytes);
}

void CdcTransport::slotSerialError(QSerialPort::SerialPortError error)
{
    if (error != QSerialPort::NoError)
        emit emitError();
}

void CdcTransport::slotSendData(QByteArray dat)
{
    mReceivedBytes += dat.size();
    if (!mPort->isOpen() || mWriter->write(dat) < 0)
        settle(dat.size());
}

void CdcTransport::onBytesWritten(qint64 bytes)
{
    // The port writes in order, and the search bytes went in while it held nothing else.
    const qint64 search = std::min(bytes, mSearchUnwritten);
    mSearchUnwritten -= search;
    settle(bytes - search);
    if (mWriter->bytesToWrite() == 0)
        emit writtenOut();
}

void CdcTransport::onWriteFailed()
{
    // The writer dropped what it held, search bytes and blocks alike.
    mSearchUnwritten = 0;
    settle(mReceivedBytes - mSettledBytes.load());
    emit emitError();
}

qint64 CdcTransport::settledBytes() const
{
    return mSettledBytes.load();
}

void CdcTransport::settle(qint64 bytes)
{
    // Never past the bytes given: close() settles at once what the port still held.
    const qint64 before = mSettledBytes.load();
    const qint64 settled = std::min(before + std::max<qint64>(bytes, 0), mReceivedBytes);
    if (settled == before)
        return;
    mSettledBytes.store(settled);
    emit bytesSettled();
}
