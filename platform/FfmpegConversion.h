#pragma once

#include "MediaConverter.h"

#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTimer>

#include <memory>

class QTemporaryFile;

// One run of the media converter "ffmpeg" that never blocks its caller: the converter is
// started as a child process and its end reported by finished, while the event loop goes
// on. It follows FfmpegMediaConverter's rules: "-nostdin" before the job's arguments, the
// standard input on the null device, the output drained as it comes and its last lines
// kept, and success only for a normal exit with code 0 that left a non-empty output
// passing the job's own check. With Placement::BesideThenRename the old output stays
// until the new one is complete.
//
// GUI thread (the thread that made it). Destroying it while the converter runs kills the
// converter and waits for it to end, so no process outlives its caller.
class FfmpegConversion : public QObject
{
    Q_OBJECT

public:
    // timeoutMs 0: no time bound (a long video takes as long as it takes).
    explicit FfmpegConversion(int timeoutMs = 0, QObject* parent = nullptr);
    ~FfmpegConversion() override;

    // Starts the job. False, with nothing reported, while an earlier run is going; every
    // other result, a converter that is missing or cannot start included, arrives through
    // finished, never from inside start.
    bool start(const MediaConverter::Job& job);
    bool isRunning() const { return m_running; }

signals:
    void finished(const MediaConverter::Outcome& outcome);

private:
    void drainOutput();
    void onProcessFinished(int exitCode, QProcess::ExitStatus status);
    void onProcessError(QProcess::ProcessError error);
    void onTimeout();
    MediaConverter::Outcome judge(int exitCode, QProcess::ExitStatus status);
    void finish(const MediaConverter::Outcome& outcome);
    void finishLater(const QString& failure);
    void keepLines(const QByteArray& chunk);

    MediaConverter::Job m_job;
    QString m_writtenPath;
    std::unique_ptr<QTemporaryFile> m_reserved;
    QProcess* m_process = nullptr;
    QTimer m_bound;
    const int m_timeoutMs;
    bool m_running = false;
    bool m_timedOut = false;
    QByteArray m_partialLine;
    QStringList m_lastLines;
};
