/*
 * Reads one serialized string and refuses dot names, since percent-encoding leaves dots unchanged
 * and a URL would take such a segment as a path step.
 */
#include "MatchFile.h"

#include "ThemeStream.h"

#include <QDataStream>
#include <QUrl>

std::optional<QString> MatchFile::folderName(const QByteArray& bytes)
{
    QDataStream in(bytes);
    ThemeStream::pin(in);
    QString name;
    in >> name;
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return std::nullopt;
    return name;
}

QByteArray MatchFile::pathSegment(const QString& folderName)
{
    return QUrl::toPercentEncoding(folderName);
}
