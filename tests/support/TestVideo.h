#pragma once

#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

// A video made by ffmpeg from one of its built-in sources (lavfi: "testsrc2=...",
// "color=..."), written to file with the given output options. False, with ffmpeg's own
// message on stderr, when ffmpeg is missing, fails or writes nothing within waitMs.
inline bool makeTestVideo(const QString& file, const QString& source, const QStringList& outputOptions, int waitMs)
{
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedChannels);
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 QStringList{QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                             QStringLiteral("-nostdin"), QStringLiteral("-y"), QStringLiteral("-f"),
                             QStringLiteral("lavfi"), QStringLiteral("-i"), source}
                     + outputOptions + QStringList{file});
    return ffmpeg.waitForFinished(waitMs) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0
           && QFileInfo(file).size() > 0;
}
