#include "DispVideoDecoder.h"

#include "DebugLog.h"
#include "MediaRate.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMutexLocker>

DispVideoDecoder::DispVideoDecoder(QObject* parent)
    : QThread(parent)
{
}

DispVideoDecoder::~DispVideoDecoder()
{
    DebugLog::write(QStringLiteral("DispVideoDecoder::~DispVideoDecoder"));
    // The thread must be gone before its object is: an owner that forgot to stop it
    // must not abort the program.
    shutDown();
}

bool DispVideoDecoder::openLocked(const QString& path)
{
    m_path = path;
    m_opened = false;
    // A frame of the file before must not pass for one of this file: a consumer that
    // still has its frameUpdated queued finds no frame until this file gives one.
    m_slot.clear();
    m_lastFrameTime = 0.0;
    const bool opened = m_stream.open(path);
    if (opened)
        m_intervalMs = m_stream.fileIntervalMs();
    m_opened = opened;
    return opened;
}

void DispVideoDecoder::setPath(const QString& path, bool force)
{
    if (!force && m_opened && path == m_path)
        return;
    QMutexLocker lock(&m_decodeLock);
    openLocked(path);
}

void DispVideoDecoder::reSetPath(const QString& path)
{
    bool opened = false;
    {
        QMutexLocker lock(&m_decodeLock);
        opened = openLocked(path);
    }
    if (opened)
        wakeUp();
}

void DispVideoDecoder::requestFrame()
{
    QMutexLocker lock(&m_requestLock);
    framePending = true;
    m_requested = true;
    m_wake.wakeAll();
}

void DispVideoDecoder::wakeUp()
{
    QMutexLocker lock(&m_requestLock);
    m_requested = true;
    m_wake.wakeAll();
}

QPixmap DispVideoDecoder::currentFrame() const
{
    return QPixmap::fromImage(m_slot.latest());
}

QImage DispVideoDecoder::currentImage() const
{
    return m_slot.latest();
}

double DispVideoDecoder::currentTime() const
{
    return m_lastFrameTime;
}

QString DispVideoDecoder::path() const
{
    return m_path;
}

bool DispVideoDecoder::isOpen() const
{
    return m_opened;
}

void DispVideoDecoder::seekTo(qint64 seconds)
{
    QMutexLocker lock(&m_decodeLock);
    m_stream.seekTo(seconds);
}

int DispVideoDecoder::getFrameCount(qint64 startSeconds, qint64 endSeconds)
{
    QMutexLocker lock(&m_decodeLock);
    return m_stream.setFrameLimit(startSeconds, endSeconds);
}

void DispVideoDecoder::frameInfo(int* width, int* height, qint64* durationSec, qint64* frames)
{
    QMutexLocker lock(&m_decodeLock);
    if (!m_stream.isOpen())
        return;
    const QSize size = m_stream.codedSize();
    const qint64 count = m_stream.streamFrames();
    // The declared count times the paced interval is no length: a raw stream declares no
    // count, a short clip truncates to 0 and a 60 fps file plays at 40 fps.
    const qint64 duration = m_stream.lengthSec();
    DebugLog::write(QStringLiteral("w=%1,h=%2,duration=%3,nr=%4").arg(size.width()).arg(size.height()).arg(duration).arg(count));
    if (width)
        *width = size.width();
    if (height)
        *height = size.height();
    if (durationSec)
        *durationSec = duration;
    if (frames)
        *frames = count;
}

void DispVideoDecoder::setFps(float fps)
{
    const double interval = MediaRate::chosenIntervalMs(fps);
    if (interval > 0.0)
        m_intervalMs = interval;
}

double DispVideoDecoder::frameIntervalMs() const
{
    return m_intervalMs;
}

void DispVideoDecoder::stop()
{
    // Cleared first: a frame in progress finishes, no new one starts.
    m_opened = false;
    QMutexLocker lock(&m_decodeLock);
    m_stream.close();
}

void DispVideoDecoder::close()
{
    QMutexLocker lock(&m_decodeLock);
    m_stream.close();
    m_opened = false;
}

bool DispVideoDecoder::shutDown()
{
    requestInterruption();
    wakeUp();
    {
        QMutexLocker lock(&m_requestLock);
        m_pauseCut.wakeAll();
    }
    quit();
    return wait();
}

// ---------------------------------------------------------------- decoder thread

bool DispVideoDecoder::takeRequest()
{
    QMutexLocker lock(&m_requestLock);
    while (!m_requested && !isInterruptionRequested())
        m_wake.wait(&m_requestLock);
    if (isInterruptionRequested())
        return false;
    m_requested = false;
    return true;
}

void DispVideoDecoder::settlePending()
{
    QMutexLocker lock(&m_requestLock);
    if (!m_requested)
        framePending = false;
}

void DispVideoDecoder::pace(qint64 elapsedMs)
{
    const qint64 restMs = qint64(m_intervalMs - double(elapsedMs));
    if (restMs <= 0)
        return;
    QDeadlineTimer deadline(restMs);
    QMutexLocker lock(&m_requestLock);
    while (!isInterruptionRequested() && !deadline.hasExpired())
        m_pauseCut.wait(&m_requestLock, deadline);
}

bool DispVideoDecoder::decodeOneFrame()
{
    if (!m_opened)
        return false;
    switch (m_stream.next(m_work, startSec)) {
    case MediaStream::Step::Frame:
        m_lastFrameTime = m_stream.lastFrameTime();
        m_slot.exchange(m_work);
        return true;
    case MediaStream::Step::Repeat:
        return true;
    case MediaStream::Step::Nothing:
        break;
    }
    return false;
}

void DispVideoDecoder::run()
{
    for (;;) {
        if (!takeRequest())
            break;
        // The pause runs from the start of this decode: frames start at least an interval
        // apart, and a consumer slower than that finds the pause over when it asks.
        QElapsedTimer clock;
        clock.start();
        bool delivered = false;
        {
            QMutexLocker lock(&m_decodeLock);
            delivered = decodeOneFrame();
        }
        // The frame stays pending until it is handed over: whoever sees the flag clear
        // (a seek waiting for the old position's frame) knows that frame is on its way.
        if (delivered)
            emit frameUpdated();
        settlePending();
        pace(clock.elapsed());
    }
    close();
    DebugLog::write(QStringLiteral("close thread, DispVideoDecoder::run"));
}
