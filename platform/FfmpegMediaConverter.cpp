/*
 * Runs one ffmpeg job to its end and returns the outcome, blocking the caller throughout. convert
 * settles where the output is written, by Placement, and passes that path to run, which starts the
 * process, waits, and judges its exit and the file it left. Back in convert come the job's own
 * check and the rename or clean-up, and failures are logged in one place at the end.
 * FfmpegConversion uses the static helpers too, so a change to them affects both ways of running
 * ffmpeg.
 */
#include "FfmpegMediaConverter.h"

#include "DebugLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kStartWaitMs = 5000;
constexpr int kKillWaitMs = 5000;

// Splitting on runs of \r and \n makes each progress update a line of its own. With 15 lines and a
// count of 12, mid(3) keeps the last 12; fewer lines are returned as they are.
QStringList lastLines(const QByteArray& output, int count)
{
    QStringList lines = QString::fromLocal8Bit(output).split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
    if (lines.size() > count)
        lines = lines.mid(lines.size() - count);
    return lines;
}

} // namespace

bool FfmpegMediaConverter::nonEmptyFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() > 0;
}

// timeoutMs goes straight to waitForFinished, so -1 means no bound and 0 gives up at once, unlike
// in FfmpegConversion, where 0 means no bound.
FfmpegMediaConverter::FfmpegMediaConverter(int timeoutMs)
    : m_timeoutMs(timeoutMs)
{
}

// A fresh name beside the output with the output's suffix, which tells the converter the
// format to write. The file is made empty, so a non-empty one afterwards is this run's.
QString FfmpegMediaConverter::reserveFreshName(const QString& outputPath, QTemporaryFile& reserved)
{
    const QFileInfo output(outputPath);
    const QString suffix = output.suffix().isEmpty() ? QString() : QLatin1Char('.') + output.suffix();
    // For "/v/clip.final.mp4" the template is "/v/.clip.final.XXXXXX.mp4", where Qt replaces the
    // X's. The same folder matters: rename cannot move a file to another file system.
    reserved.setFileTemplate(output.absolutePath() + QStringLiteral("/.") + output.completeBaseName()
                             + QStringLiteral(".XXXXXX") + suffix);
    if (!reserved.open())
        return QString();
    // The object keeps owning the file after close and deletes it when destroyed, so the caller
    // must hold reserved until the run is over.
    reserved.close();
    return reserved.fileName();
}

QStringList FfmpegMediaConverter::commandArguments(const QStringList& jobArguments, const QString& outputPath)
{
    // "-y" is needed because reserveFreshName has already made the output file, and with
    // "-nostdin" ffmpeg cannot ask whether to overwrite it. Arguments "-i a.mov" and output
    // "b.mp4" give "-nostdin -y -i a.mov b.mp4".
    QStringList arguments{QStringLiteral("-nostdin"), QStringLiteral("-y")};
    arguments << jobArguments << outputPath;
    return arguments;
}

MediaConverter::Outcome FfmpegMediaConverter::convert(const Job& job)
{
    Outcome outcome;
    if (job.placement == Placement::InPlace) {
        if (QFileInfo::exists(job.outputPath) && !QFile::remove(job.outputPath)) {
            outcome = MediaConverter::Outcome::failed(QStringLiteral("cannot remove the old output ") + job.outputPath);
        } else {
            outcome = run(job.arguments, job.outputPath);
            if (outcome.success && job.acceptOutput && !job.acceptOutput(job.outputPath))
                outcome = MediaConverter::Outcome::failed(QStringLiteral("the output did not pass its check"), outcome.lastOutputLines);
            if (!outcome.success)
                QFile::remove(job.outputPath);
        }
    } else {
        // Goes out of scope only after the rename below: on failure that deletes the fresh file,
        // on success its name is already gone.
        QTemporaryFile reserved;
        const QString fresh = reserveFreshName(job.outputPath, reserved);
        if (fresh.isEmpty()) {
            outcome = MediaConverter::Outcome::failed(QStringLiteral("cannot write beside ") + job.outputPath + QStringLiteral(": ")
                             + reserved.errorString());
        } else {
            outcome = run(job.arguments, fresh);
            if (outcome.success && job.acceptOutput && !job.acceptOutput(fresh))
                outcome = MediaConverter::Outcome::failed(QStringLiteral("the output did not pass its check"), outcome.lastOutputLines);
            // rename(2) replaces the old output in one step.
            if (outcome.success
                && std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(job.outputPath).constData()) != 0)
                outcome = MediaConverter::Outcome::failed(QStringLiteral("cannot rename the output over ") + job.outputPath + QStringLiteral(": ")
                                 + QString::fromLocal8Bit(std::strerror(errno)));
        }
    }
    if (!outcome.success)
        DebugLog::write(QStringLiteral("media converter failed: ") + outcome.failure
                        + (outcome.lastOutputLines.isEmpty() ? QString()
                                                             : QStringLiteral(" | ") + outcome.lastOutputLines.join(QStringLiteral(" | "))));
    return outcome;
}

MediaConverter::Outcome FfmpegMediaConverter::run(const QStringList& jobArguments, const QString& writtenPath) const
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (program.isEmpty())
        return MediaConverter::Outcome::failed(QStringLiteral("ffmpeg is not on PATH"));

    QProcess process;
    process.setProgram(program);
    process.setArguments(commandArguments(jobArguments, writtenPath));
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start();
    if (!process.waitForStarted(kStartWaitMs))
        return MediaConverter::Outcome::failed(QStringLiteral("ffmpeg did not start: ") + process.errorString());
    // A converter that ended before the wait began is not running any more: that is a finish too.
    if (!process.waitForFinished(m_timeoutMs) && process.state() != QProcess::NotRunning) {
        // The second wait reaps the killed process and collects the output it still left, for
        // readAll below.
        process.kill();
        process.waitForFinished(kKillWaitMs);
        return MediaConverter::Outcome::failed(QStringLiteral("ffmpeg still ran after %1 ms and was stopped").arg(m_timeoutMs),
                      lastLines(process.readAll(), kKeptOutputLines));
    }
    // waitForFinished has been reading the pipe into QProcess's buffer, so the output is complete
    // here and a talkative converter does not stall on a full pipe.
    const QStringList lines = lastLines(process.readAll(), kKeptOutputLines);
    if (process.exitStatus() != QProcess::NormalExit)
        return MediaConverter::Outcome::failed(QStringLiteral("ffmpeg crashed"), lines);
    if (process.exitCode() != 0)
        return MediaConverter::Outcome::failed(QStringLiteral("ffmpeg ended with exit code %1").arg(process.exitCode()), lines);
    if (!FfmpegMediaConverter::nonEmptyFile(writtenPath))
        return MediaConverter::Outcome::failed(QStringLiteral("ffmpeg wrote no output to ") + writtenPath, lines);
    Outcome outcome;
    outcome.success = true;
    outcome.lastOutputLines = lines;
    return outcome;
}
