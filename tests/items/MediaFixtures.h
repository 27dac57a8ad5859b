#pragma once

// The media files of tests/data/media (made by its make-media.sh) and how their frames
// tell which frame they are; media that lie, made in a temporary folder: FIFOs and PNGs
// whose header declares a size they do not hold.
#include <QByteArray>
#include <QColor>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QSemaphore>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <memory>

inline QString mediaFixture(const QString& name)
{
    return qEnvironmentVariable("TREVKA_SOURCE_DIR") + QStringLiteral("/tests/data/media/") + name;
}

// The indexed videos give frame i the luma 16 + 2 i (limited range grey).
inline int lumaFrameIndex(const QImage& picture)
{
    const QColor centre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    return int(std::lround(centre.red() * 219.0 / 255.0 / 2.0));
}

// The three-frame GIF: red, green, blue.
inline int colourFrameIndex(const QImage& picture)
{
    const QColor centre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    if (centre.red() > 200 && centre.green() < 50 && centre.blue() < 50)
        return 0;
    if (centre.green() > 200 && centre.red() < 50 && centre.blue() < 50)
        return 1;
    if (centre.blue() > 200 && centre.red() < 50 && centre.green() < 50)
        return 2;
    return -1;
}

inline bool makeFifo(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// Calls call on this thread; true when it returned by itself. A call that waits in open()
// on one of the FIFOs for a writer is let go, after waitMs, by writers that open and close
// their ends, so a failing test ends instead of hanging.
inline bool returnsWithoutAWriter(const QStringList& fifos, const std::function<void()>& call, int waitMs = 20000)
{
    QSemaphore returned;
    std::atomic<bool> helped{false};
    std::unique_ptr<QThread> watchdog(QThread::create([&] {
        int wait = waitMs;
        while (!returned.tryAcquire(1, wait)) {
            helped = true;
            wait = 50;
            for (const QString& fifo : fifos) {
                const int end = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (end >= 0)
                    ::close(end);
            }
        }
    }));
    watchdog->start();
    call();
    returned.release();
    watchdog->wait();
    return !helped;
}

inline quint32 pngCrc(const QByteArray& bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xffffffffu;
}

// A real one-pixel PNG whose header then declares `declared`: a few dozen bytes that ask
// whoever believes them for declared.width() x declared.height() pixels.
inline bool writeLyingPng(const QString& path, const QSize& declared)
{
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::red);
    if (!pixel.save(path, "PNG"))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    // Signature (8), IHDR length (4) and type (4), then width and height; the chunk's CRC
    // follows its 13 data bytes.
    constexpr int kTypeAt = 12;
    constexpr int kDataBytes = 13;
    QByteArray size;
    QDataStream(&size, QIODevice::WriteOnly) << quint32(declared.width()) << quint32(declared.height());
    bytes.replace(kTypeAt + 4, 8, size);
    QByteArray crc;
    QDataStream(&crc, QIODevice::WriteOnly) << pngCrc(bytes.mid(kTypeAt, 4 + kDataBytes));
    bytes.replace(kTypeAt + 4 + kDataBytes, 4, crc);
    file.seek(0);
    return file.write(bytes) == bytes.size();
}
