/*
 * Builds a key from a file's path, size and modification time, and has FFmpeg describe the input
 * only when a process-wide set does not hold that key yet.
 */
#include "MediaDescriptionLog.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSet>

#include <mutex>

extern "C" {
#include <libavformat/avformat.h>
}

namespace {

std::mutex gMutex;
QSet<QString> gDescribed; // under gMutex

// The path with the size and modification time: what tells one version of a file.
QString fileKey(const QString& path)
{
    const QFileInfo info(path);
    return QStringLiteral("%1\n%2\n%3")
        .arg(info.absoluteFilePath())
        .arg(info.size())
        .arg(info.lastModified().toMSecsSinceEpoch());
}

// The lookup and the insert share one lock, so of two threads opening the same file only one gets
// true.
bool firstTime(const QString& key)
{
    std::lock_guard<std::mutex> lock(gMutex);
    if (gDescribed.contains(key))
        return false;
    if (gDescribed.size() >= MediaDescriptionLog::kMostFiles)
        gDescribed.clear();
    gDescribed.insert(key);
    return true;
}

} // namespace

void MediaDescriptionLog::describeOnce(AVFormatContext* input, const QString& path)
{
    if (firstTime(fileKey(path)))
        av_dump_format(input, 0, path.toUtf8().constData(), 0);
}
