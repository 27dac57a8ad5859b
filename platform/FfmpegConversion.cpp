/*
 * Runs ffmpeg as a child process and reports its end through the event loop. start prepares the
 * place for the output and connects the process; drainOutput feeds keepLines while it runs, and
 * onProcessFinished hands the result to judge and then to finish. Failures before or at the
 * process start go through finishLater to the same finish, which clears up, frees the object for
 * the next run and emits the outcome. m_process is null when no child is being handled, so the
 * slots test it before use.
 */
#include "FfmpegConversion.h"

#include "DebugLog.h"
#include "FfmpegMediaConverter.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

FfmpegConversion::FfmpegConversion(int timeoutMs, QObject* parent)
    : QObject(parent)
    , m_timeoutMs(timeoutMs)
{
    m_bound.setSingleShot(true);
    connect(&m_bound, &QTimer::timeout, this, &FfmpegConversion::onTimeout);
}

FfmpegConversion::~FfmpegConversion()
{
    if (m_process) {
        // Nobody is left to hear about it: no report, just no process behind.
        m_process->disconnect(this);
        m_process->kill();
        // The wait emits finished itself, so without the disconnect above onProcessFinished would
        // run inside this destructor.
        m_process->waitForFinished(-1);
        delete m_process;
    }
}

bool FfmpegConversion::start(const MediaConverter::Job& job)
{
    if (m_running)
        return false;
    m_running = true;
    m_timedOut = false;
    m_job = job;
    m_partialLine.clear();
    m_lastLines.clear();
    m_reserved.reset();

    const QString program = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (program.isEmpty()) {
        finishLater(QStringLiteral("ffmpeg is not on PATH"));
        return true;
    }
    if (job.placement == MediaConverter::Placement::InPlace) {
        if (QFileInfo::exists(job.outputPath) && !QFile::remove(job.outputPath)) {
            finishLater(QStringLiteral("cannot remove the old output ") + job.outputPath);
            return true;
        }
        m_writtenPath = job.outputPath;
    } else {
        // m_reserved must live as long as the run: destroying a QTemporaryFile deletes its file,
        // so finish resets it only after judge has had its chance to rename.
        m_reserved = std::make_unique<QTemporaryFile>();
        m_writtenPath = FfmpegMediaConverter::reserveFreshName(job.outputPath, *m_reserved);
        if (m_writtenPath.isEmpty()) {
            finishLater(QStringLiteral("cannot write beside ") + job.outputPath + QStringLiteral(": ")
                        + m_reserved->errorString());
            return true;
        }
    }

    m_process = new QProcess(this);
    m_process->setProgram(program);
    m_process->setArguments(FfmpegMediaConverter::commandArguments(job.arguments, m_writtenPath));
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    connect(m_process, &QProcess::readyRead, this, &FfmpegConversion::drainOutput);
    connect(m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &FfmpegConversion::onProcessFinished);
    connect(m_process, &QProcess::errorOccurred, this, &FfmpegConversion::onProcessError);
    m_process->start();
    // A failed start may already have set m_process to null inside the call above, so it is not
    // touched again here; a bound started after that is stopped by finish.
    if (m_timeoutMs > 0)
        m_bound.start(m_timeoutMs);
    return true;
}

void FfmpegConversion::keepLines(const QByteArray& chunk)
{
    m_partialLine += chunk;
    // ffmpeg ends its progress lines with a carriage return.
    int from = 0;
    // With "frame=1\rframe=2\r\nsp" the lines "frame=1" and "frame=2" are kept, the empty piece
    // between \r and \n is skipped, and "sp" waits in m_partialLine for the next chunk.
    for (int i = 0; i < m_partialLine.size(); ++i) {
        const char c = m_partialLine.at(i);
        if (c != '\n' && c != '\r')
            continue;
        if (i > from)
            m_lastLines.append(QString::fromLocal8Bit(m_partialLine.mid(from, i - from)));
        from = i + 1;
    }
    m_partialLine.remove(0, from);
    // A line without an end is kept whole only up to a size; the rest cannot help anyone.
    if (m_partialLine.size() > 4096)
        m_partialLine = m_partialLine.right(4096);
    while (m_lastLines.size() > FfmpegMediaConverter::kKeptOutputLines)
        m_lastLines.removeFirst();
}

void FfmpegConversion::drainOutput()
{
    if (m_process)
        keepLines(m_process->readAll());
}

void FfmpegConversion::onTimeout()
{
    if (!m_process)
        return;
    // Set before the kill, so that judge, called once finished arrives, can tell this stop from a
    // crash.
    m_timedOut = true;
    m_process->kill();
}

void FfmpegConversion::onProcessError(QProcess::ProcessError error)
{
    // A converter that never started sends no finished; every other error is followed
    // by finished, which reports it.
    if (error != QProcess::FailedToStart || !m_process)
        return;
    // The error text is read while m_process still points to the process, which is then deleted
    // later, since this slot runs inside one of its signals.
    const QString why = QStringLiteral("ffmpeg did not start: ") + m_process->errorString();
    m_process->deleteLater();
    m_process = nullptr;
    // Some start failures are told from inside QProcess::start, so from inside start.
    finishLater(why);
}

void FfmpegConversion::onProcessFinished(int exitCode, QProcess::ExitStatus status)
{
    if (!m_process)
        return;
    drainOutput();
    // A last line without an end would stay in m_partialLine and miss the outcome; an added
    // newline moves it over.
    if (!m_partialLine.isEmpty())
        keepLines("\n");
    m_process->deleteLater();
    // Null before finish runs, so that a slot of finished may call start and its new process is
    // not overwritten here.
    m_process = nullptr;
    finish(judge(exitCode, status));
}

MediaConverter::Outcome FfmpegConversion::judge(int exitCode, QProcess::ExitStatus status)
{
    // This test comes first: a killed process also reports CrashExit, which the next test would
    // call a crash.
    if (m_timedOut)
        return MediaConverter::Outcome::failed(QStringLiteral("ffmpeg still ran after %1 ms and was stopped").arg(m_timeoutMs), m_lastLines);
    if (status != QProcess::NormalExit)
        return MediaConverter::Outcome::failed(QStringLiteral("ffmpeg crashed"), m_lastLines);
    if (exitCode != 0)
        return MediaConverter::Outcome::failed(QStringLiteral("ffmpeg ended with exit code %1").arg(exitCode), m_lastLines);
    if (!FfmpegMediaConverter::nonEmptyFile(m_writtenPath))
        return MediaConverter::Outcome::failed(QStringLiteral("ffmpeg wrote no output to ") + m_writtenPath, m_lastLines);
    // The check runs on m_writtenPath before the rename, so with BesideThenRename a rejected
    // output leaves the old one untouched.
    if (m_job.acceptOutput && !m_job.acceptOutput(m_writtenPath))
        return MediaConverter::Outcome::failed(QStringLiteral("the output did not pass its check"), m_lastLines);
    // rename(2) replaces the old output in one step.
    if (m_job.placement == MediaConverter::Placement::BesideThenRename
        && std::rename(QFile::encodeName(m_writtenPath).constData(), QFile::encodeName(m_job.outputPath).constData())
               != 0)
        return MediaConverter::Outcome::failed(QStringLiteral("cannot rename the output over ") + m_job.outputPath + QStringLiteral(": ")
                          + QString::fromLocal8Bit(std::strerror(errno)),
                      m_lastLines);
    MediaConverter::Outcome outcome;
    outcome.success = true;
    outcome.lastOutputLines = m_lastLines;
    return outcome;
}

void FfmpegConversion::finishLater(const QString& failure)
{
    const MediaConverter::Outcome outcome = MediaConverter::Outcome::failed(failure, QStringList());
    // m_running stays true until this timer fires, so a second start in between is refused. The
    // timer is bound to this object and dropped if the object is destroyed first.
    QTimer::singleShot(0, this, [this, outcome] { finish(outcome); });
}

void FfmpegConversion::finish(const MediaConverter::Outcome& outcome)
{
    m_bound.stop();
    if (!outcome.success) {
        if (m_job.placement == MediaConverter::Placement::InPlace)
            QFile::remove(m_job.outputPath);
        DebugLog::write(QStringLiteral("media converter failed: ") + outcome.failure
                        + (outcome.lastOutputLines.isEmpty()
                               ? QString()
                               : QStringLiteral(" | ") + outcome.lastOutputLines.join(QStringLiteral(" | "))));
    }
    // The fresh file is gone after a rename; otherwise this removes what a failed run left.
    m_reserved.reset();
    // Cleared before the emit, so that a slot may start the next job at once.
    m_running = false;
    emit finished(outcome);
}
