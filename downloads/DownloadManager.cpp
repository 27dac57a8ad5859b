#include "DownloadManager.h"

#include "DebugLog.h"
#include "DownloadRequest.h"
#include "DownloadTask.h"
#include "DownloadWorker.h"

#include <QCoreApplication>

#include <mutex>

namespace {

// A standard mutex: its waits are visible to the thread checker, a contended QMutex's
// are not.
std::mutex theInstanceMutex;
QPointer<DownloadManager> theInstance;

// Run by the application object's destructor, in its thread.
void deleteInstance()
{
    std::lock_guard<std::mutex> lock(theInstanceMutex);
    delete theInstance.data();
}

} // namespace

DownloadManager* DownloadManager::instance()
{
    std::lock_guard<std::mutex> lock(theInstanceMutex);
    QCoreApplication* application = QCoreApplication::instance();
    if (!theInstance && application) {
        // No parent: from another thread, setting one would change the application
        // object's children while its own thread may be changing them too.
        auto* made = new DownloadManager;
        made->moveToThread(application->thread());
        qAddPostRoutine(deleteInstance);
        theInstance = made;
    }
    return theInstance;
}

DownloadManager::DownloadManager(QObject* parent)
    : QObject(parent)
    , m_transferTimeoutMs(DownloadRequest::kDefaultTransferTimeoutMs)
    , m_maxTransferBytes(DownloadWorker::kDefaultMaxBytes)
{
    qRegisterMetaType<DownloadTask*>();
}

void DownloadManager::addTask(DownloadTask* task)
{
    if (!task)
        return;
    m_tasks.removeAll(QPointer<DownloadTask>());
    m_tasks.append(task);
}

void DownloadManager::startTask(DownloadTask* task)
{
    if (m_running.contains(task)) {
        DebugLog::write(QStringLiteral("Task already running"));
        return;
    }
    if (m_running.size() >= kMaxConcurrent) {
        DebugLog::write(QStringLiteral("Max concurrent reached, waiting..."));
        return;
    }
    auto* worker = new DownloadWorker(this);
    worker->setTransferTimeoutMs(m_transferTimeoutMs);
    worker->setMaxBytes(m_maxTransferBytes);
    m_running.insert(task, worker);
    connectWorker(task, worker);
    worker->start(task);
}

void DownloadManager::connectWorker(DownloadTask* task, DownloadWorker* worker)
{
    connect(worker, &DownloadWorker::progress, this, [this, task](qlonglong current, qlonglong total, qlonglong speed) {
        emit taskProgress(task, current, total, speed);
    });
    connect(worker, &DownloadWorker::finished, this, [this, task] { reportSuccess(task); });
    connect(worker, &DownloadWorker::error, this, [this, task](const QString& msg) { reportError(task, msg); });
    connect(worker, &DownloadWorker::verified, this, [this, task](bool match, const QString& filePath) {
        if (match)
            reportSuccess(task);
        else
            reportError(task, QStringLiteral("Hash mismatch: ") + filePath);
    });
    if (task) {
        // The task's user let it go: the download stops and nothing more is said of it.
        connect(task, &QObject::destroyed, worker, [this, task] { release(task); });
    }
}

bool DownloadManager::release(DownloadTask* task)
{
    DownloadWorker* worker = m_running.take(task);
    if (!worker)
        return false;
    disconnect(worker, nullptr, this, nullptr);
    // Stopped now, not at its deferred deletion: its reply may have more queued for it,
    // and a task that was deleted must not be written to nor its file moved into place.
    worker->cancel();
    worker->deleteLater();
    return true;
}

void DownloadManager::reportSuccess(DownloadTask* task)
{
    if (!release(task))
        return;
    emit taskFinished(task, true);
}

void DownloadManager::reportError(DownloadTask* task, const QString& msg)
{
    DebugLog::write(QStringLiteral("Task error: %1 %2").arg(task ? task->name : QStringLiteral("(none)"), msg));
    if (!release(task))
        return;
    emit taskError(task, msg);
    emit taskFinished(task, false);
}

void DownloadManager::setTransferTimeoutMs(int timeoutMs)
{
    m_transferTimeoutMs = timeoutMs;
}

int DownloadManager::transferTimeoutMs() const
{
    return m_transferTimeoutMs;
}

void DownloadManager::setMaxTransferBytes(qint64 maxBytes)
{
    m_maxTransferBytes = maxBytes;
}

qint64 DownloadManager::maxTransferBytes() const
{
    return m_maxTransferBytes;
}

int DownloadManager::runningCount() const
{
    return m_running.size();
}

bool DownloadManager::isRunning(DownloadTask* task) const
{
    return m_running.contains(task);
}
