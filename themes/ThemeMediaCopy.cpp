#include "ThemeMediaCopy.h"

#include "DebugLog.h"
#include "ThemeNames.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

constexpr qint64 kChunkBytes = 256 * 1024;

bool copyContent(QFile& in, QSaveFile& out)
{
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(kChunkBytes);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            return false;
        if (out.write(chunk) != chunk.size())
            return false;
    }
    return in.error() == QFileDevice::NoError;
}

} // namespace

ThemeMediaCopy::Result ThemeMediaCopy::copyInto(const QString& source, const QString& resFolder)
{
    Result result;
    const QString fileName = QFileInfo(source).fileName();
    const bool gone = !QFileInfo::exists(source) && !QFileInfo(source).isSymLink();
    if (ThemeNames::isSafeName(fileName) && gone) {
        DebugLog::write(QStringLiteral("ThemeMediaCopy: source gone, name kept: ") + source);
        result.status = Status::Missing;
        result.target = resFolder + QLatin1Char('/') + fileName;
        return result;
    }
    if (!ThemeNames::isSafeName(fileName) || !QFileInfo(source).isFile()) {
        DebugLog::write(QStringLiteral("ThemeMediaCopy: refused ") + source);
        result.status = Status::Refused;
        return result;
    }
    result.target = resFolder + QLatin1Char('/') + fileName;
    if (sameFile(source, result.target)) {
        result.status = Status::AlreadyThere;
        return result;
    }

    QFile in(source);
    QSaveFile out(result.target);
    // commit() alone would rename a copy whose last buffered bytes never reached the disk.
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly) || !copyContent(in, out) || !out.flush()
        || out.error() != QFileDevice::NoError || !out.commit()) {
        DebugLog::write(QStringLiteral("ThemeMediaCopy: copy failed ") + source + QStringLiteral(" => ")
                        + result.target);
        out.cancelWriting();
        result.status = Status::Failed;
        return result;
    }
    DebugLog::write(QStringLiteral("copy: ") + source + QStringLiteral(" => ") + result.target);
    result.status = Status::Copied;
    return result;
}

bool ThemeMediaCopy::sameFile(const QString& a, const QString& b)
{
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}
