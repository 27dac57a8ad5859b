#include "ThemeMediaFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kMediaFolderName = QStringLiteral("res");
constexpr qint64 kChunkBytes = 256 * 1024;
// As many links as the system itself follows before it gives up (ELOOP).
constexpr int kMaxLinkHops = 40;

// A link in a theme's media folder, or a file in a media folder that is itself a link.
bool isLinkInMediaFolder(const QFileInfo& file)
{
    const QFileInfo folder(file.absolutePath());
    return folder.fileName() == kMediaFolderName && (file.isSymLink() || folder.isSymLink());
}

} // namespace

bool ThemeMediaFile::sameContent(const QString& a, const QString& b)
{
    QFile first(a);
    QFile second(b);
    if (!QFileInfo(a).isFile() || !QFileInfo(b).isFile() || first.size() != second.size())
        return false;
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly))
        return false;
    while (!first.atEnd()) {
        const QByteArray chunk = first.read(kChunkBytes);
        if (chunk.isEmpty() || chunk != second.read(chunk.size()))
            return false;
    }
    return second.atEnd();
}

bool ThemeMediaFile::isCopyable(const QString& path)
{
    // Every step of a chain of links is looked at: a link the user chose may lead on to a
    // link inside some theme's media folder.
    QFileInfo step(path);
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        if (isLinkInMediaFolder(step))
            return false;
        if (!step.isSymLink())
            return step.isFile();
        step = QFileInfo(step.symLinkTarget());
    }
    return false;
}

QString ThemeMediaFile::freeName(const QString& fileName, const std::function<bool(const QString&)>& taken)
{
    if (!taken(fileName))
        return fileName;
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? fileName.left(dot) : fileName;
    const QString suffix = dot > 0 ? fileName.mid(dot) : QString();
    for (int number = 2;; ++number) {
        const QString candidate = base + QLatin1Char('_') + QString::number(number) + suffix;
        if (!taken(candidate))
            return candidate;
    }
}
