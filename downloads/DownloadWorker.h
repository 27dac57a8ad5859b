#pragma once

#include "ArchiveLimits.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>

class DownloadTask;
class QFile;
class QNetworkAccessManager;

// Streams one HTTP GET response into the task's file. The bytes go to "<save path>.part"
// and are renamed onto the save path only once the transfer, the size check and the hash
// check (when the task asks for one) have passed: the save path keeps its old file until
// then, and a failure removes the partial file.
//
// Each worker ends with exactly one report: finished(), verified(...) (after a hash
// check) or error(msg). Whatever the network layer says after that is ignored. A worker
// cancelled or destroyed while it runs aborts its reply and reports nothing.
//
// No transfer writes more than the size the server announced, nor more than the byte
// ceiling (by default what one theme archive may unpack to): a server that sends more, or
// announces more than the ceiling, ends in an error before the excess reaches the disk.
//
// The reply buffers at most kReadBufferBytes and the file is written in pieces of at most
// kChunkBytes, so a large file costs little memory.
// GUI thread only (the network layer delivers its signals there).
class DownloadWorker : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 kReadBufferBytes = 512 * 1024;
    static constexpr qint64 kChunkBytes = 64 * 1024;
    static constexpr const char* kUserAgent = "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36";
    static constexpr qint64 kDefaultMaxBytes = ArchiveLimits().maxTotalBytes;

    explicit DownloadWorker(QObject* parent = nullptr);
    ~DownloadWorker() override;

    void setTransferTimeoutMs(int timeoutMs);
    void setMaxBytes(qint64 maxBytes);
    void start(DownloadTask* task);
    // Ends the worker at once and silently: the reply is aborted, the partial file removed,
    // and the task is not touched again (its user may be deleting it right now).
    void cancel();
    // The file's lower-case hex SHA-256 compared with expectedHash, case-sensitively;
    // reports verified(match, filePath), or error when the file cannot be read.
    void verifyFile(const QString& filePath, const QString& expectedHash);

    static QString partPath(const QString& savePath);

signals:
    void progress(qlonglong current, qlonglong total, qlonglong speed);
    void finished();
    void error(QString msg);
    void verified(bool success, QString filePath);

public slots:
    void onError(QNetworkReply::NetworkError code);

private:
    void onReadyRead();
    void onReplyFinished();
    void onDownloadProgress(qint64 received, qint64 total);
    void onMetaDataChanged();
    void finishTransfer();
    // Ends the worker with an error: the reply is dropped and the partial file removed.
    void fail(const QString& msg);
    void dropReply();
    void dropPartFile();
    bool closePartFile();
    bool commitPartFile();

    QNetworkAccessManager* m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    QFile* m_file = nullptr;
    DownloadTask* m_task = nullptr;
    QString m_savePath;
    QByteArray m_chunk;
    qint64 m_previousReportBytes = 0;
    qint64 m_speed = 0;
    qint64 m_writtenBytes = 0;
    qint64 m_maxBytes = kDefaultMaxBytes;
    int m_transferTimeoutMs;
    bool m_ended = false;
};
