#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

class DownloadTask;
class DownloadWorker;

// The process's download engine: starts tasks, each on its own DownloadWorker, at most
// kMaxConcurrent at once, and relays their reports. A task that cannot start because all
// places are taken is not queued: its user calls startTask again once a place is free.
//
// Each started task ends with exactly one taskFinished: true after a download that passed
// its checks, false after one taskError. A task destroyed while it runs is aborted and
// reported no more.
//
// The one instance has no parent, lives in the application object's thread and is deleted
// when the application object ends. instance() may be called first from any thread;
// everything else, and every signal, on the GUI thread.
class DownloadManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxConcurrent = 3;

    // Null when there is no application object (before it is made or after it ended).
    static DownloadManager* instance();

    void addTask(DownloadTask* task);
    void startTask(DownloadTask* task);
    // For requests sent from now on; a silent server ends in an error after this long.
    void setTransferTimeoutMs(int timeoutMs);
    int transferTimeoutMs() const;
    // For tasks started from now on: a download that would write more ends in an error.
    void setMaxTransferBytes(qint64 maxBytes);
    qint64 maxTransferBytes() const;
    int runningCount() const;
    bool isRunning(DownloadTask* task) const;

signals:
    void taskProgress(DownloadTask* task, qlonglong current, qlonglong total, qlonglong speed);
    void taskFinished(DownloadTask* task, bool success);
    void taskError(DownloadTask* task, QString msg);

private:
    explicit DownloadManager(QObject* parent = nullptr);

    void connectWorker(DownloadTask* task, DownloadWorker* worker);
    // Takes the task out of the running map and stops and releases its worker; false when
    // it was not running (an end already reported).
    bool release(DownloadTask* task);
    void reportSuccess(DownloadTask* task);
    void reportError(DownloadTask* task, const QString& msg);

    QMap<DownloadTask*, DownloadWorker*> m_running;
    QList<QPointer<DownloadTask>> m_tasks;
    int m_transferTimeoutMs;
    qint64 m_maxTransferBytes;
};
