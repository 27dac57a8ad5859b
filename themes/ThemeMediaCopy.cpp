/*
 * Copies a file after checks in a fixed order, each ending with its own status: a source that is
 * gone, a source that already is the target, a name or file that may not be copied. The bytes then
 * go in chunks into a QSaveFile, and only its commit() puts them under the target name, so an exit
 * before that leaves the target as it was. Result tells the caller what became of the file and,
 * for a failed read or write, why.
 */
#include "ThemeMediaCopy.h"

#include "DebugLog.h"
#include "FileSystemCalls.h"
#include "ThemeMediaFile.h"
#include "ThemeNames.h"
#include "WholeFileWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

constexpr qint64 kChunkBytes = 256 * 1024;

enum class CopyOutcome { Done, ReadFailed, WriteFailed };

// A 600 KiB file goes in chunks of 256, 256 and 88 KiB, so memory use does not grow with the file.
CopyOutcome copyContent(QFile& in, QSaveFile& out)
{
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(kChunkBytes);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            return CopyOutcome::ReadFailed;
        if (!WholeFileWrite::write(out, chunk.constData(), chunk.size()))
            return CopyOutcome::WriteFailed;
    }
    // A read that failed after giving part of a chunk leaves its error set; it must not pass as
    // the end of the file.
    return in.error() == QFileDevice::NoError ? CopyOutcome::Done : CopyOutcome::ReadFailed;
}

} // namespace

ThemeMediaCopy::Result ThemeMediaCopy::copyInto(const QString& source, const QString& resFolder)
{
    return copyInto(source, resFolder, QFileInfo(source).fileName());
}

ThemeMediaCopy::Result ThemeMediaCopy::copyInto(const QString& source, const QString& resFolder,
                                                const QString& targetName)
{
    Result result;
    const bool safeNames = ThemeNames::isSafeName(QFileInfo(source).fileName()) && ThemeNames::isSafeName(targetName);
    // exists() follows links and is false for one whose target is missing; such a link is still
    // there itself, so it is not treated as gone.
    const bool gone = !QFileInfo::exists(source) && !QFileInfo(source).isSymLink();
    if (safeNames && gone) {
        DebugLog::write(QStringLiteral("ThemeMediaCopy: source gone, name kept: ") + source);
        result.status = Status::Missing;
        result.target = resFolder + QLatin1Char('/') + targetName;
        return result;
    }
    const QString target = resFolder + QLatin1Char('/') + targetName;
    if (safeNames && sameFile(source, target)) {
        result.status = Status::AlreadyThere;
        result.target = target;
        return result;
    }
    if (!safeNames || !ThemeMediaFile::isCopyable(source)) {
        DebugLog::write(QStringLiteral("ThemeMediaCopy: not a regular file, left out: ") + source);
        result.status = Status::Refused;
        return result;
    }
    result.target = target;

    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        DebugLog::write(QStringLiteral("ThemeMediaCopy: cannot read, left out: ") + source);
        result.status = Status::Unreadable;
        result.error = in.errorString();
        return result;
    }
    QSaveFile out(result.target);
    // commit() alone would rename a copy whose last buffered bytes never reached the disk.
    // Unbuffered: a write the disk cuts short then reports why (WholeFileWrite).
    CopyOutcome outcome =
        out.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ? copyContent(in, out) : CopyOutcome::WriteFailed;
    // The chain stops at the first failure, so commit() does not run after a failed flush.
    if (outcome == CopyOutcome::Done && (!out.flush() || out.error() != QFileDevice::NoError || !out.commit()))
        outcome = CopyOutcome::WriteFailed;
    if (outcome != CopyOutcome::Done) {
        // Taken before cancelWriting(), which puts its own text in place of the system's.
        const QString writeError = out.errorString();
        out.cancelWriting();
        const bool unreadable = outcome == CopyOutcome::ReadFailed;
        DebugLog::write((unreadable ? QStringLiteral("ThemeMediaCopy: cannot read, left out: ")
                                    : QStringLiteral("ThemeMediaCopy: copy failed "))
                        + source + QStringLiteral(" => ") + result.target);
        result.status = unreadable ? Status::Unreadable : Status::Failed;
        result.error = unreadable ? in.errorString() : writeError;
        return result;
    }
    DebugLog::write(QStringLiteral("copy: ") + source + QStringLiteral(" => ") + result.target);
    result.status = Status::Copied;
    return result;
}

bool ThemeMediaCopy::sameFile(const QString& a, const QString& b)
{
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    // canonicalFilePath() is empty for a missing file, so without the first check two missing
    // files would compare equal. Names joined by a hard link have different canonical paths and
    // need the second test.
    return (!canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath()) || FileSystemCalls::sameFile(a, b);
}
