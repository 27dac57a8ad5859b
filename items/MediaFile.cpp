/*
 * Opens media for FFmpeg and reads pictures through Qt, checking first that the path is a regular
 * file and then holding sizes to byte and pixel limits as soon as they are known. openInput
 * returns its context only after a successful probe, and reports failures through the caller's
 * string. readFitted logs its refusals itself and leaves the scaling to the reader.
 */
#include "MediaFile.h"

#include "DebugLog.h"

#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Demuxers that hand the whole file over as one packet: what the file holds is read into
// memory at once.
bool takesFileAsOnePicture(const AVInputFormat& format)
{
    const QLatin1String name(format.name ? format.name : "");
    return name == QLatin1String("image2") || name == QLatin1String("image2pipe") || name.endsWith(QLatin1String("_pipe"));
}

qint64 areaOf(const QSize& size)
{
    // Widened before multiplying: 65536 x 65536 would overflow an int.
    return qint64(size.width()) * qint64(size.height());
}

} // namespace

bool MediaFile::isRegularFile(const QString& path)
{
    // QFileInfo follows links and calls only S_ISREG files "files": FIFOs, sockets and
    // devices are not.
    const QFileInfo info(path);
    return !path.isEmpty() && info.isFile();
}

QSize MediaFile::withinBudget(const QSize& size, qint64 budget)
{
    if (size.isEmpty() || budget < 1 || areaOf(size) <= budget)
        return size;
    // Both sides shrink by the square root of the area ratio: 16384 x 8192 with a budget of 8192 x
    // 8192 gives a factor of about 0.707 and so 11585 x 5792.
    const double factor = std::sqrt(double(budget) / double(areaOf(size)));
    const int width = std::max(1, int(std::floor(size.width() * factor)));
    // The cap of budget / width matters once the width was raised to 1: for 1 x 100 and a budget
    // of 50 the factor alone would give a height of 70, the cap gives 50.
    const int height = int(std::max<qint64>(1, std::min<qint64>(qint64(std::floor(size.height() * factor)), budget / width)));
    return QSize(width, height);
}

bool MediaFile::decodable(const QSize& size)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= kMaxSourceSide && size.height() <= kMaxSourceSide
        && areaOf(size) <= kDecodePixelBudget;
}

FormatContextHandle MediaFile::openInput(const QString& path, QString* failure)
{
    const QString cannotOpen = QStringLiteral("Can't open file: ") + path;
    if (!isRegularFile(path)) {
        *failure = QFileInfo::exists(path) ? cannotOpen + QStringLiteral(" (not a regular file)") : cannotOpen;
        return nullptr;
    }
    // Allocated here rather than by avformat_open_input, so that the probe limits are in place
    // before the file is opened.
    AVFormatContext* opened = avformat_alloc_context();
    if (!opened) {
        *failure = cannotOpen;
        return nullptr;
    }
    opened->probesize = kProbeBytes;
    opened->max_analyze_duration = kProbeMicroseconds;
    // The file protocol, whatever the name looks like ("concat:", "a%d.png"), so the file
    // opened is the file checked above.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "pattern_type", "none", 0);
    const QByteArray url = QByteArrayLiteral("file:") + path.toUtf8();
    const int result = avformat_open_input(&opened, url.constData(), nullptr, &options);
    // The dictionary still holds the options the demuxer did not take, so it is freed on success
    // and failure alike.
    av_dict_free(&options);
    // A failed avformat_open_input has already freed the context, which is why the handle takes
    // ownership only below this check.
    if (result < 0) {
        *failure = cannotOpen;
        return nullptr;
    }
    FormatContextHandle input(opened);
    // Checked before the stream probe, because reading the first packet would bring the whole file
    // into memory.
    if (takesFileAsOnePicture(*input->iformat) && QFileInfo(path).size() > kMaxPictureBytes) {
        *failure = QStringLiteral("picture file too large: ") + path;
        return nullptr;
    }
    // The probe decodes a frame too: it allocates no picture past the budget either.
    std::vector<AVDictionary*> streamOptions(input->nb_streams, nullptr);
    for (AVDictionary*& streamOption : streamOptions)
        av_dict_set_int(&streamOption, "max_pixels", kDecodePixelBudget, 0);
    const int probed = avformat_find_stream_info(input.get(), streamOptions.data());
    // Freed before the result is looked at, so the failure path leaks none of them.
    for (AVDictionary*& streamOption : streamOptions)
        av_dict_free(&streamOption);
    if (probed < 0) {
        *failure = QStringLiteral("Can't get stream info");
        return nullptr;
    }
    return input;
}

QImage MediaFile::readFitted(const QString& path, const QSize& bound)
{
    if (!isRegularFile(path)) {
        DebugLog::write(QStringLiteral("MediaFile: not a regular file: ") + path);
        return QImage();
    }
    QImageReader reader(path);
    const QSize declared = reader.size();
    if (declared.isEmpty() || areaOf(declared) > kPicturePixelBudget) {
        DebugLog::write(QStringLiteral("MediaFile: picture of %1 x %2 not read: ").arg(declared.width()).arg(declared.height())
                        + path);
        return QImage();
    }
    // The integer scaling can round a side to 0: 4000 x 10 fitted into 100 x 100 gives 100 x 0,
    // which is raised to 100 x 1.
    reader.setScaledSize(declared.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return reader.read();
}
