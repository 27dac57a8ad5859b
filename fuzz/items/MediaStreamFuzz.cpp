// Any bytes as a media file: opened, up to 8 frames decoded, a seek back to the start and
// one frame more. Whatever the file says about its size, rate or frame count, nothing is
// read or written past a buffer and every picture fits the pixel budget.
#include "MediaStream.h"

#include <QFile>
#include <QTemporaryFile>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" {
#include <libavutil/log.h>
}

namespace {

constexpr int kFramesPerInput = 8;

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

bool wellFormed(const QImage& picture)
{
    return !picture.isNull() && qint64(picture.width()) * picture.height() <= MediaFile::kPicturePixelBudget;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool once = [] {
        av_log_set_level(AV_LOG_QUIET);
        qInstallMessageHandler(quiet);
        return true;
    }();
    Q_UNUSED(once);

    QTemporaryFile file;
    if (!file.open())
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.flush();

    MediaStream stream;
    if (!stream.open(file.fileName()))
        return 0;
    QImage picture;
    for (int i = 0; i < kFramesPerInput; ++i) {
        const MediaStream::Step step = stream.next(picture, 0);
        if (step == MediaStream::Step::Nothing)
            break;
        if (step == MediaStream::Step::Frame && !wellFormed(picture))
            std::abort();
    }
    stream.seekTo(0);
    if (stream.next(picture, 0) == MediaStream::Step::Frame && !wellFormed(picture))
        std::abort();
    stream.setFrameLimit(0, 1);
    stream.next(picture, 0);
    return 0;
}
